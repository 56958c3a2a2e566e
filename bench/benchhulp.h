#pragma once
// Shared by the benchmarks: the options and set-up of the player benchmarks,
// copying deals, waiting with the event loop running, and the figures over runs.

#include "berichten.h"
#include "plaatjes.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QWidget>
#include <algorithm>

namespace Benchhulp {

// ---- figures over the runs; 0 for none

inline double Gemiddeld(const QList<double>& l)
{
    double s = 0;
    for (double v : l) s += v;
    return l.isEmpty() ? 0 : s / double(l.size());
}

inline double Mediaan(QList<double> l)
{
    if (l.isEmpty()) return 0;
    std::sort(l.begin(), l.end());
    const qsizetype n = l.size();
    return n % 2 ? l[n / 2] : (l[n / 2 - 1] + l[n / 2]) / 2;
}

inline double Kleinste(const QList<double>& l) { return l.isEmpty() ? 0 : *std::min_element(l.begin(), l.end()); }
inline double Grootste(const QList<double>& l) { return l.isEmpty() ? 0 : *std::max_element(l.begin(), l.end()); }

inline double Ms(const QElapsedTimer& klok) { return double(klok.nsecsElapsed()) / 1e6; }

// ---- waiting

// Keeps the event loop running for `ms`, so windows show and paint.
inline void WachtEven(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Notes when a widget has finished a paint.
class VerfWachter : public QObject {
public:
    bool geverfd = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) geverfd = true;
        return QObject::eventFilter(o, e);
    }
};

// Runs the event loop until `w` has painted or `klok` reaches `totMs`; true when
// it painted.
inline bool WachtOpVerf(QWidget* w, const QElapsedTimer& klok, qint64 totMs)
{
    VerfWachter wachter;
    w->installEventFilter(&wachter);
    while (!wachter.geverfd && klok.elapsed() < totMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&wachter);
    return wachter.geverfd;
}

// ---- set-up

// Copies the files of folder `van` into `naar`, made if needed, leaving out those
// whose name holds `zonder` in any letter case.
inline void KopieerBestanden(const QString& van, const QString& naar, const QString& zonder = QString())
{
    const QDir bron(van);
    QDir().mkpath(naar);
    for (const QString& f : bron.entryList(QDir::Files)) {
        if (!zonder.isEmpty() && f.contains(zonder, Qt::CaseInsensitive)) continue;
        QFile::copy(bron.filePath(f), QDir(naar).filePath(f));
    }
}

struct SpelerOpties {
    QString deal;  // the sample deal
    int rondes = 1;
    QString bron;  // the sample library
};

// --deal, --rondes and --bron of the player benchmarks.
inline SpelerOpties LeesSpelerOpties(const QApplication& app, const QString& deal, int rondes)
{
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("deal"), QStringLiteral("sample deal"), QStringLiteral("naam"), deal});
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QString::number(rondes)});
    opties.addOption({QStringLiteral("bron"), QStringLiteral("sample library"), QStringLiteral("map"),
                      QStringLiteral(QUORVENIX_VOORBEELDEN)});
    opties.process(app);
    return {opties.value(QStringLiteral("deal")), std::max(1, opties.value(QStringLiteral("rondes")).toInt()),
            opties.value(QStringLiteral("bron"))};
}

// The program as main() sets it up, with every message box answered OK and the
// end of the program ignored, so runs go on unattended.
inline void ZetProgrammaKlaar()
{
    QApplication::setQuitOnLastWindowClosed(false);
    Plaatjes::MaakPlaatjes();
    RegistreerVensters();
    Berichten::ZetBeantwoorder([](const Berichten::Vraag&) { return int(Berichten::vbOK); });
    Vensters::ZetEindeHaak([] {});
}

} // namespace Benchhulp
