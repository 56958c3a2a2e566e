// Times the main window's play button until the player's table is on the screen:
// the player created and loaded on a sample deal, shown, and its table painted
// once. Each run goes back to the main window with the back button.
//
//   bench_speler [--deal "KUF_Spel 001"] [--rondes 20] [--bron <sample library>]
//
// Run it under the platform to be measured, e.g. xvfb-run -a bench/bench_speler.

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel01.h"
#include "frmtarpel02.h"
#include "padnamen.h"
#include "vensters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace Benchhulp;

namespace {

void KopieerBibliotheek(const QString& bron, const QString& doel)
{
    const QDir b(bron);
    for (const QString& spel : b.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        KopieerBestanden(b.filePath(spel), QDir(doel).filePath(spel));
}

frmTarpel01* Hoofdvenster()
{
    return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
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
    m.geladenMs = Ms(klok);
    auto* speler = qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
    if (!speler) return m;
    if (WachtOpVerf(speler->picBack, klok, 5000)) m.getoondMs = Ms(klok);

    WachtEven(50);
    speler->cmdTerug->click();
    WachtEven(100);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const SpelerOpties opties = LeesSpelerOpties(app, QStringLiteral("KUF_Spel 001"), 20);

    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    KopieerBibliotheek(opties.bron, Bas_Aftarpel::BibliotheekMap());
    ZetProgrammaKlaar();
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    WachtEven(300);

    const QString deal = opties.deal;
    const int rondes = opties.rondes;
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
                    Mediaan(geladen), Mediaan(getoond), Grootste(getoond));
    std::printf("(loaded: the play button's handler returned, the player created, loaded and shown;\n"
                " shown: the player's table painted for the first time)\n");
    Padnamen::ZetProgrammaMap(QString());
    return mislukt == 0 ? 0 : 1;
}
