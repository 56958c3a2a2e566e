#pragma once
// A timer driven by Enabled and Interval, as the windows' handlers expect: an
// interval of 0 never ticks, and changing the interval neither starts nor stops it.

#include <QObject>
#include <QTimer>

class VbTimer : public QObject {
    Q_OBJECT
public:
    explicit VbTimer(QObject* ouder = nullptr);

    bool Enabled() const { return m_aan; }
    void ZetEnabled(bool aan);
    int Interval() const { return m_interval; }
    // A negative interval is refused with error 380 (invalid property value).
    void ZetInterval(int ms);

    // Runs one tick now, as the clock would; tests drive the timer with it.
    void Tik() { emit Timer(); }
    // True while the clock would tick.
    bool Loopt() const { return m_klok.isActive(); }

signals:
    void Timer();

private:
    void Herstart();
    QTimer m_klok;
    bool m_aan = false;
    int m_interval = 0;
};
