// Times the captions editor and the deal viewer on the sample library:
//   opening a deal   a click in the editor's deal list until trick 1 is shown
//                    (files read, the 52 entries filled, the trick drawn);
//   a save           the save button with a card chosen: all 52 records written
//                    (and the atomic write of 27,664 bytes alone, for comparison);
//   a resize step    HerschaalControls over the viewer's controls after the window
//                    changed size, and the same with the window painted after it.
//
//   bench_editor [--rondes 50] [--bron <sample library>] [--map <folder for the library>]
//
// Run it under the platform to be measured, e.g. xvfb-run -a bench/bench_editor.

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel05.h"
#include "frmtarpel06.h"
#include "herschaal.h"
#include "kaarten.h"
#include "tekens.h"
#include "padnamen.h"
#include "twips.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace Benchhulp;

namespace {

void Toon(const char* wat, const QList<double>& l)
{
    std::printf("%-34s median %7.3f ms  mean %7.3f ms  best %7.3f ms  worst %7.3f ms  (%lld runs)\n", wat,
                Mediaan(l), Gemiddeld(l), Kleinste(l), Grootste(l), static_cast<long long>(l.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("50")});
    opties.addOption({QStringLiteral("bron"), QStringLiteral("sample library"), QStringLiteral("map"),
                      QStringLiteral(QUORVENIX_VOORBEELDEN)});
    opties.addOption({QStringLiteral("map"), QStringLiteral("folder the library is copied into (a disk or a RAM disk)"),
                      QStringLiteral("map"), QDir::tempPath()});
    opties.process(app);
    const int rondes = std::max(2, opties.value(QStringLiteral("rondes")).toInt());

    QTemporaryDir map(QDir(opties.value(QStringLiteral("map"))).filePath(QStringLiteral("bench_editor-XXXXXX")));
    Padnamen::ZetProgrammaMap(map.path());
    const QDir bron(opties.value(QStringLiteral("bron")));
    for (const QString& spel : bron.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        KopieerBestanden(bron.filePath(spel), QDir(Bas_Aftarpel::BibliotheekMap()).filePath(spel));
    ZetProgrammaKlaar();

    Vensters::Toon(QStringLiteral("frmTarpel05"));
    auto* editor = qobject_cast<frmTarpel05*>(Vensters::Geladen(QStringLiteral("frmTarpel05")));
    if (!editor || editor->lstSpellen->ListCount() < 2) {
        std::printf("no sample library at %s\n", qPrintable(bron.path()));
        return 1;
    }
    WachtEven(300);
    std::printf("platform %s, library in %s, %d runs each; the first run of each is left out\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(map.path()), rondes);

    // ---- opening a deal: two deals in turn, so each click opens one afresh
    QList<double> openen;
    for (int i = 0; i <= rondes; ++i) {
        QElapsedTimer klok;
        klok.start();
        editor->lstSpellen->ZetListIndex(i % 2);
        const double ms = Ms(klok);
        if (editor->txtSlag->Text() != QLatin1String("1") || !Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) {
            std::printf("opening failed (%s)\n", qPrintable(Bas_Aftarpel::FoutInfo.FoutIn));
            return 1;
        }
        if (i > 0) openen << ms;
        WachtEven(5);
    }

    // ---- a save
    QList<double> opslaan;
    editor->picYesNo_Click(6);
    for (int i = 0; i <= rondes; ++i) {
        editor->txtInformatie->ZetText(QStringLiteral("Bijschrift %1~met een tweede regel").arg(i));
        QElapsedTimer klok;
        klok.start();
        editor->cmdGebruiken_Click();
        const double ms = Ms(klok);
        if (!Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) {
            std::printf("save failed (%s)\n", qPrintable(Bas_Aftarpel::FoutInfo.FoutIn));
            return 1;
        }
        if (i > 0) opslaan << ms;
    }

    // ---- of a save, the atomic write alone (QSaveFile, flushed to disk)
    QList<double> schrijven;
    const QByteArray bytes(27664, ' ');
    const QString pad = Kaarten::DealBestand(QStringLiteral("informatie"));
    const QString proef = pad + QStringLiteral(".proef");
    for (int i = 0; i <= rondes; ++i) {
        QElapsedTimer klok;
        klok.start();
        Tekens::SchrijfBytes(proef, bytes);
        if (i > 0) schrijven << Ms(klok);
    }
    QFile::remove(proef);

    // ---- the viewer: one resize step after another between two sizes
    editor->cmdToonSpel_Click();
    auto* viewer = qobject_cast<frmTarpel06*>(Vensters::Geladen(QStringLiteral("frmTarpel06")));
    if (!viewer) {
        std::printf("the viewer did not open\n");
        return 1;
    }
    WachtEven(300);
    const QSize klein = viewer->size(), groot = klein * 3 / 2;
    QList<double> herschaal, geverfd;
    for (int i = 0; i <= rondes; ++i) {
        // The window's own resize handler is what is timed, so the size is set with
        // its events held back and the rescale called here.
        viewer->setUpdatesEnabled(false);
        {
            const QSignalBlocker blok(viewer);
            viewer->resize(i % 2 ? klein : groot);
        }
        QElapsedTimer klok;
        klok.start();
        Bas_Aftarpel::HerschaalControls(*viewer);
        const double ms = Ms(klok);
        viewer->setUpdatesEnabled(true);
        if (i > 0) herschaal << ms;
        WachtEven(5);
    }
    for (int i = 0; i <= rondes; ++i) {
        QElapsedTimer klok;
        klok.start();
        viewer->resize(i % 2 ? klein : groot);
        viewer->repaint();
        const double ms = Ms(klok);
        if (i > 0) geverfd << ms;
        WachtEven(5);
    }

    Toon("opening a deal (click to trick 1)", openen);
    Toon("a save (52 records written)", opslaan);
    Toon("  of which the atomic write", schrijven);
    Toon("a resize step (HerschaalControls)", herschaal);
    Toon("a resize step, painted", geverfd);
    std::printf("(the viewer has %lld controls; %d x %d and %d x %d pixels in turn)\n",
                static_cast<long long>(viewer->Besturingen().size()), klein.width(), klein.height(), groot.width(),
                groot.height());
    Vensters::Reset();
    Padnamen::ZetProgrammaMap(QString());
    return 0;
}
