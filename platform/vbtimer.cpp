/*
 * Wraps a QTimer that runs only while enabled with an interval above 0; both setters go through
 * Herstart, which also begins a running period afresh.
 */
#include "vbtimer.h"

#include "fout.h"

VbTimer::VbTimer(QObject* ouder) : QObject(ouder)
{
    m_klok.setTimerType(Qt::PreciseTimer);
    connect(&m_klok, &QTimer::timeout, this, &VbTimer::Timer);
}

void VbTimer::ZetEnabled(bool aan)
{
    m_aan = aan;
    Herstart();
}

void VbTimer::ZetInterval(int ms)
{
    if (ms < 0) Gooi(380, QStringLiteral("Invalid property value"));
    m_interval = ms;
    Herstart();
}

void VbTimer::Herstart()
{
    if (m_aan && m_interval > 0)
        m_klok.start(m_interval);
    else
        m_klok.stop();
}
