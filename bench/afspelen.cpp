// Plays a sample deal on the player at the fastest speed (100 ms a card) with the
// real clock, and reports the total time against the nominal time and the
// processor time per tick.
//
//   bench_afspelen [--deal "KUF_Spel 004"] [--rondes 3] [--bron <sample library>]
//
// Run it under the platform to be measured, e.g. xvfb-run -a bench/bench_afspelen.

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel02.h"
#include "kaarten.h"
#include "padnamen.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

using namespace Benchhulp;

namespace {

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double ProcesCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval& v) { return double(v.tv_sec) * 1e3 + double(v.tv_usec) / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

struct Ronde {
    double totaalMs = 0;       // Start to the end of the 52nd card
    double procesCpuMs = 0;    // whole process, painting included
    QList<double> handlerCpu;  // per tick, the handler alone
    QList<double> perioden;    // wall time between ticks
    int meldingen = 0;
};

Ronde SpeelRonde(const QString& bron, const QString& deal, int interval)
{
    Ronde r;
    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    const QString dealMap = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(deal);
    // Without captions the deal plays through without a pause.
    KopieerBestanden(QDir(bron).filePath(deal), dealMap, QStringLiteral("informatie"));
    Bas_Aftarpel::SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), QString::number(interval),
                             Bas_Aftarpel::IniBestand());
    Bas_Aftarpel::SpelMap = dealMap;
    Bas_Aftarpel::DoelMap = dealMap;
    Bas_Aftarpel::SpelNaam = deal;
    Bas_Aftarpel::FoutInfo = {};

    Vensters::Toon(QStringLiteral("frmTarpel02"));
    auto* f = qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
    if (!f) {
        std::fprintf(stderr, "the player did not open\n");
        r.meldingen = 1;
        return r;
    }
    // Let the window show and paint before the clock starts.
    WachtEven(300);

    QEventLoop lus;
    QElapsedTimer klok;
    double vorige = 0;
    // The window's own connection is replaced by one that times the handler.
    QObject::disconnect(f->timSpeelKaart, &VbTimer::Timer, f, nullptr);
    QObject::connect(f->timSpeelKaart, &VbTimer::Timer, f, [&] {
        const double nu = Ms(klok);
        r.perioden << nu - vorige;
        vorige = nu;
        const double cpu0 = ThreadCpuMs();
        f->timSpeelKaart_Timer();
        r.handlerCpu << ThreadCpuMs() - cpu0;
        if (!Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) ++r.meldingen;
        if (Kaarten::GespeeldeKaarten >= 52 || !f->timSpeelKaart->Enabled()) {
            r.totaalMs = Ms(klok);
            QTimer::singleShot(0, &lus, &QEventLoop::quit);
        }
    });
    const double proces0 = ProcesCpuMs();
    klok.start();
    f->cmdStart_Click();
    lus.exec();
    r.procesCpuMs = ProcesCpuMs() - proces0;
    Vensters::Reset();
    RegistreerVensters();
    Padnamen::ZetProgrammaMap(QString());
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const SpelerOpties opties = LeesSpelerOpties(app, QStringLiteral("KUF_Spel 004"), 3);
    ZetProgrammaKlaar();

    const int interval = 100;
    const int ticks = 51; // the lead comes with Start, cards 2 to 52 with the clock
    std::printf("platform %s, deal \"%s\", interval %d ms, %d ticks a deal (nominal %d ms)\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(opties.deal), interval, ticks,
                ticks * interval);
    std::printf("%-4s %9s %8s %11s %12s %12s %12s %13s\n", "run", "total ms", "vs nom.", "period max", "handler avg",
                "handler max", "last tick", "process/tick");
    int fouten = 0;
    for (int i = 1; i <= opties.rondes; ++i) {
        const Ronde r = SpeelRonde(opties.bron, opties.deal, interval);
        fouten += r.meldingen;
        if (r.handlerCpu.size() != ticks) {
            std::printf("run %d: %lld ticks, %d error reports\n", i, qlonglong(r.handlerCpu.size()), r.meldingen);
            continue;
        }
        // The last tick also lays all four hands face up; it is shown apart.
        const QList<double> gewoon = r.handlerCpu.mid(0, ticks - 1);
        std::printf("%-4d %9.1f %+7.2f%% %11.2f %12.3f %12.3f %12.3f %13.3f\n", i, r.totaalMs,
                    100.0 * (r.totaalMs - ticks * interval) / (ticks * interval), Grootste(r.perioden),
                    Gemiddeld(gewoon), Grootste(gewoon), r.handlerCpu.last(), r.procesCpuMs / ticks);
    }
    std::printf("(ms; handler avg/max: processor time of the handler over ticks 1 to 50; last tick: the 51st,\n"
                " which also lays all four hands face up; process/tick: processor time of the whole process\n"
                " during the deal, painting included, divided by the ticks)\n");
    return fouten == 0 ? 0 : 1;
}
