// Times the main window's play button until the player's table is on the screen:
// the player created and loaded on a sample deal, shown, and its table painted
// once. Each run goes back to the main window with the back button.
//
//   bench_speler [--deal "KUF_Spel 001"] [--rondes 20] [--bron <sample library>]
//
// Run it under the platform to be measured, e.g. xvfb-run -a bench/bench_speler.

#include "bas_aftarpel.h"
#include "berichten.h"
#include "frmtarpel01.h"
#include "frmtarpel02.h"
#include "padnamen.h"
#include "plaatjes.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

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

void KopieerBibliotheek(const QString& bron, const QString& doel)
{
    const QDir b(bron);
    for (const QString& spel : b.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir van(b.filePath(spel));
        const QString naar = QDir(doel).filePath(spel);
        QDir().mkpath(naar);
        for (const QString& f : van.entryList(QDir::Files)) QFile::copy(van.filePath(f), QDir(naar).filePath(f));
    }
}

frmTarpel01* Hoofdvenster()
{
    return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
}

void WachtEven(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Meting {
    double geladenMs = -1; // the button's handler returned: player loaded and shown
    double getoondMs = -1; // the table painted
};

Meting Ronde(const QString& deal)
{
    Meting m;
    frmTarpel01* hoofd = Hoofdvenster();
    if (!hoofd) return m;
    const int index = Bas_Aftarpel::GetListBoxIndex(hoofd->lstSpellen, deal, true);
    if (index < 0) return m;
    hoofd->lstSpellen->ZetListIndex(index);
    WachtEven(100);

    QElapsedTimer klok;
    klok.start();
    hoofd->cmdTarpel->click();
    m.geladenMs = double(klok.nsecsElapsed()) / 1e6;
    auto* speler = qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
    if (!speler) return m;
    VerfWachter wachter;
    speler->picBack->installEventFilter(&wachter);
    while (!wachter.geverfd && klok.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (wachter.geverfd) m.getoondMs = double(klok.nsecsElapsed()) / 1e6;
    speler->picBack->removeEventFilter(&wachter);

    WachtEven(50);
    speler->cmdTerug->click();
    WachtEven(100);
    return m;
}

double Mediaan(QList<double> l)
{
    if (l.isEmpty()) return 0;
    std::sort(l.begin(), l.end());
    return l[l.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("deal"), QStringLiteral("sample deal"), QStringLiteral("naam"),
                      QStringLiteral("KUF_Spel 001")});
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("20")});
    opties.addOption({QStringLiteral("bron"), QStringLiteral("sample library"), QStringLiteral("map"),
                      QStringLiteral(QUORVENIX_VOORBEELDEN)});
    opties.process(app);

    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    KopieerBibliotheek(opties.value(QStringLiteral("bron")), Bas_Aftarpel::AftarpelMap());
    Plaatjes::MaakPlaatjes();
    RegistreerVensters();
    Berichten::ZetBeantwoorder([](const Berichten::Vraag&) { return int(Berichten::vbOK); });
    Vensters::ZetEindeHaak([] {});
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    WachtEven(300);

    const QString deal = opties.value(QStringLiteral("deal"));
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());
    std::printf("platform %s, deal \"%s\", %d runs\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(deal), rondes);
    std::printf("%-6s %12s %12s\n", "run", "loaded ms", "shown ms");
    QList<double> geladen, getoond;
    int mislukt = 0;
    for (int i = 1; i <= rondes; ++i) {
        Bas_Aftarpel::FoutInfo = {};
        const Meting m = Ronde(deal);
        if (m.getoondMs < 0 || !Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) {
            std::printf("run %d: the player did not open cleanly (%s)\n", i,
                        qPrintable(Bas_Aftarpel::FoutInfo.FoutIn));
            ++mislukt;
            continue;
        }
        std::printf("%-6d %12.1f %12.1f\n", i, m.geladenMs, m.getoondMs);
        // The first run also draws the fonts and pictures for the first time.
        if (i > 1) {
            geladen << m.geladenMs;
            getoond << m.getoondMs;
        }
    }
    if (!getoond.isEmpty())
        std::printf("median of runs 2 to %d: loaded %.1f ms, shown %.1f ms (worst %.1f ms)\n", rondes,
                    Mediaan(geladen), Mediaan(getoond), *std::max_element(getoond.begin(), getoond.end()));
    std::printf("(loaded: the play button's handler returned, the player created, loaded and shown;\n"
                " shown: the player's table painted for the first time)\n");
    Padnamen::ZetProgrammaMap(QString());
    return mislukt == 0 ? 0 : 1;
}
