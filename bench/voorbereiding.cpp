// The preparation window with 1,000 deals of the other program and 10,000 in the
// library: its load, choosing a deal, one card click, reopening a recorded deal and
// the saves: a new deal, the same deal saved over, and the reopened deal saved
// over itself.
//
//   bench_voorbereiding [--rondes 7] [--bibliotheek 10000]
//
// Each figure is min / median over the runs, in ms, with the window shown; run it
// offscreen (QT_QPA_PLATFORM=offscreen) or under xvfb-run.

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel03.h"
#include "padnamen.h"
#include "regels.h"
#include "tekens.h"

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <cstdio>

using namespace Benchhulp;
using namespace Kaarten;

namespace {

QString MinEnMediaan(const QList<double>& ms)
{
    return QStringLiteral("%1 / %2").arg(Kleinste(ms), 0, 'f', 2).arg(Mediaan(ms), 0, 'f', 2);
}

// Looked up again each round, because the loop unloads the window at its end; null when the loaded
// window is of another type.
frmTarpel03* Venster() { return qobject_cast<frmTarpel03*>(Vensters::Geladen(QStringLiteral("frmTarpel03"))); }

// Compares the whole text, row by row; the first match wins and -1 means the text is not in the
// list.
int Index(const VbList* l, const QString& tekst)
{
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i) == tekst) return i;
    return -1;
}

} // namespace

// The folders are made and the main window shown once, untimed. Each round then loads, uses and
// unloads the preparation window, and leaves the library with the same folders it began with.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("7")});
    opties.addOption({QStringLiteral("bibliotheek"), QStringLiteral("deals in the library"), QStringLiteral("n"),
                      QStringLiteral("10000")});
    opties.process(app);
    // Text that is not a number reads as 0, which leaves the recorded deal as the library's only
    // one.
    const int biebGrootte = std::max(0, opties.value(QStringLiteral("bibliotheek")).toInt());
    // At least one round, so that every list of times has a value to take the minimum and median
    // of.
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());

    QTemporaryDir tmp;
    Padnamen::ZetProgrammaMap(tmp.path());
    // The part below "wine" follows the layout of a Wine prefix; WINEPREFIX is pointed at that
    // same folder further down.
    const QString zorp = QDir(tmp.path()).filePath(QStringLiteral("wine/drive_c/Program Files/ZORP"));
    const QString bron = QStringLiteral(QUORVENIX_VOORBEELDEN "/../drive_c/Program Files/ZORP/spellen/Spel 001");
    QDir().mkpath(zorp);
    Tekens::SchrijfBytes(QDir(zorp).filePath(QStringLiteral("ZORP.exe")), "bench\r\n");
    for (int i = 1; i <= 1000; ++i) {
        const QString naam = QStringLiteral("Spel %1").arg(i, 4, 10, QLatin1Char('0'));
        const QString map = QDir(zorp).filePath(QStringLiteral("spellen/") + naam);
        QDir().mkpath(map);
        // Only the first 20 deals get files; the other 980 are empty folders that just make the
        // list long.
        if (i > 20) continue;
        for (const QString& f : QDir(bron).entryList(QDir::Files)) {
            // The deal's name is part of its file names, so for deal 1 "Spel 001" in a name
            // becomes "Spel 0001". The contents are copied unchanged.
            QString doel = f;
            doel.replace(QStringLiteral("Spel 001"), naam);
            QFile::copy(QDir(bron).filePath(f), QDir(map).filePath(doel));
        }
    }
    const QDir bieb(QDir(tmp.path()).filePath(QStringLiteral("aftarpel")));
    QDir().mkpath(bieb.path());
    // Empty folders, numbered from 5001: with 10,000 they run from "Spel 05001" to "Spel 15000",
    // so none has the name of a four-digit deal of the other program.
    for (int i = 1; i <= biebGrootte; ++i) bieb.mkdir(QStringLiteral("Spel %1").arg(i + 5000, 5, 10, QLatin1Char('0')));
    KopieerBestanden(QStringLiteral(QUORVENIX_VOORBEELDEN "/KUF_Spel 001"), bieb.filePath(QStringLiteral("KUF_Spel 001")));
    qputenv("WINEPREFIX", QDir(tmp.path()).filePath(QStringLiteral("wine")).toLocal8Bit());
    ZetProgrammaKlaar();
    // Nobody is there to answer, so a box with just an OK button gets OK and any other question
    // gets Yes; a save can then run to its end.
    Berichten::ZetBeantwoorder([](const Berichten::Vraag& v) {
        return v.knoppen == Berichten::Knoppen::OK ? int(Berichten::vbOK) : int(Berichten::vbYes);
    });
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    WachtEven(50);

    const QStringList regels = Tekens::LeesRegels(bieb.filePath(QStringLiteral("KUF_Spel 001/KUF_Spel 001 aftarpel.txt")));
    QList<double> lijst, laden, kiezen, klik, heropenen, opslaanNieuw, opslaanOver, opslaanHeropend;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        QElapsedTimer klok;
        klok.start();
        Vensters::Toon(QStringLiteral("frmTarpel03"));
        // Handles the events already waiting inside the timed part, so that work the load has
        // queued counts too.
        QCoreApplication::processEvents();
        laden << Ms(klok);
        frmTarpel03* f = Venster();
        WachtEven(20);

        // The row is searched before the clock restarts, so the time is that of the choice alone.
        const int spel = Index(f->lstZORP, QStringLiteral("Spel 0001"));
        klok.restart();
        f->lstZORP->ZetListIndex(spel);
        QCoreApplication::processEvents();
        kiezen << Ms(klok);

        // The whole play clicked; every click timed.
        Slag s;
        SlagFout fout;
        for (int t = 1; t <= 13; ++t) {
            LeesSlag(regels[t - 1], s, fout);
            // Starts at the trick's leader and goes round in playing order. Winds count from 1,
            // hence the wind - 1 into the trick's cards.
            int wind = s.leider;
            for (int i = 0; i < 4; ++i, wind = VolgendeWind(wind)) {
                // The opening card is not clicked, so a round has 13 * 4 - 1 = 51 clicks, and
                // seven rounds give 357.
                if (t == 1 && i == 0) continue;
                const int code = s.kaarten[wind - 1];
                // A card's place within its suit is not known from its code, so the captions are
                // searched for its rank, outside the timed part.
                int index = -1;
                for (int j = 0; j <= 12 && index < 0; ++j)
                    if (f->Kaart(wind, KleurVanCode(code), j)->Caption() == RangTeken(RangVanCode(code))) index = j;
                klok.restart();
                f->KaartKlik(wind, KleurVanCode(code), index);
                QCoreApplication::processEvents();
                klik << Ms(klok);
            }
        }

        // A new deal saved (its folder removed after each run), then saved over.
        klok.restart();
        f->cmdOpslaan_Click();
        opslaanNieuw << Ms(klok);
        f->cmdOpslaan->setEnabled(true);
        klok.restart();
        f->cmdOpslaan_Click();
        opslaanOver << Ms(klok);

        // Searched after the saves, not kept from before them, because listing the library again
        // can move the rows.
        const int terug = Index(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        klok.restart();
        f->lstAfTarpel->ZetListIndex(terug);
        QCoreApplication::processEvents();
        heropenen << Ms(klok);

        // The reopened deal saved over itself, its question changed.
        f->txtVraag->ZetText(QStringLiteral("Ronde %1\r\n").arg(ronde));
        // The round number makes the text differ from what the round before saved in this same
        // folder; setting it is not timed.
        klok.restart();
        f->cmdOpslaan_Click();
        opslaanHeropend << Ms(klok);
        // A failed save ends the bench with exit code 1 before any figures are printed.
        if (!Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(Bas_Aftarpel::FoutInfo.FoutIn));
            return 1;
        }

        klok.restart();
        // The listing on its own, to show its share of a save. The new deal's folder is still
        // there, so it is listed as well.
        f->LeesAftarpelSpellen();
        lijst << Ms(klok);
        // Were this folder left, the next round's first save would be a save over an existing deal
        // and spoil the "new deal" figure.
        QDir(bieb.filePath(QStringLiteral("KUF_Spel 0001"))).removeRecursively();
        // Unloaded so that the next round times a full load, not the showing of a window that
        // already exists.
        Vensters::Ontlaad(f);
        WachtEven(20);
    }
    std::printf("preparation window, 1,000 deals of the other program, %d in the library (min / median ms, %d runs)\n",
                biebGrootte + 1, rondes);
    std::printf("  load:              %s\n", qPrintable(MinEnMediaan(laden)));
    std::printf("  choosing a deal:   %s\n", qPrintable(MinEnMediaan(kiezen)));
    // The maximum is printed too, because one slow click among hundreds would not show in the
    // minimum or the median.
    std::printf("  one card click:    %s  (max %.2f over %lld clicks)\n", qPrintable(MinEnMediaan(klik)), Grootste(klik),
                static_cast<long long>(klik.size()));
    std::printf("  reopening a deal:  %s\n", qPrintable(MinEnMediaan(heropenen)));
    std::printf("  save, new deal:    %s\n", qPrintable(MinEnMediaan(opslaanNieuw)));
    std::printf("  (of which listing the library again: %s)\n", qPrintable(MinEnMediaan(lijst)));
    std::printf("  save, overwrite:   %s\n", qPrintable(MinEnMediaan(opslaanOver)));
    std::printf("  save over the reopened deal: %s\n", qPrintable(MinEnMediaan(opslaanHeropend)));
    return 0;
}
