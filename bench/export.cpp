// Export of a library of sample deal folders to a folder standing for a USB stick,
// through the USB window (all selected, the export button), beside `cp -r` of the
// same folders in the same run.
//
//   bench_export [--deals 1000] [--rondes 5] [--bron <sample library>] [--doel <folder>]
//
// The export ends with the stick's cache written to its disk (syncfs), so the
// comparison that counts is with `cp -r` followed by `sync -f`; plain `cp -r` is
// shown too. Each run copies into a fresh, empty exchange folder; the page cache holds the
// sources for both. --doel puts the library and the stick on another file system
// (a real stick, say); by default both lie in a temporary folder.

#include "benchhulp.h"
#include "bestanden.h"
#include "frmtarpel01.h"
#include "frmtarpel07.h"
#include "padnamen.h"
#include "schijven.h"
#include "systeem.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace Benchhulp;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("deals"), QStringLiteral("deal folders"), QStringLiteral("n"), QStringLiteral("1000")});
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("5")});
    opties.addOption({QStringLiteral("bron"), QStringLiteral("sample library"), QStringLiteral("map"),
                      QStringLiteral(QUORVENIX_VOORBEELDEN)});
    opties.addOption({QStringLiteral("doel"), QStringLiteral("folder for library and stick"), QStringLiteral("map")});
    opties.process(app);
    const int deals = std::max(1, opties.value(QStringLiteral("deals")).toInt());
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());

    ZetProgrammaKlaar();
    QTemporaryDir tijdelijk(opties.isSet(QStringLiteral("doel")) ? QDir(opties.value(QStringLiteral("doel"))).filePath(QStringLiteral("bench-XXXXXX"))
                                                                 : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const QDir map(tijdelijk.path());
    Padnamen::ZetProgrammaMap(map.path());

    // The library: the sample deals copied under new names, files renamed with them.
    const QDir bron(opties.value(QStringLiteral("bron")));
    const QStringList voorbeelden = bron.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (voorbeelden.isEmpty()) {
        std::fprintf(stderr, "no sample deals in %s\n", qPrintable(bron.path()));
        return 1;
    }
    const QDir bieb(map.filePath(QStringLiteral("aftarpel")));
    qint64 bytes = 0;
    int bestanden = 0;
    for (int i = 0; i < deals; ++i) {
        const QString voorbeeld = voorbeelden[i % voorbeelden.size()];
        const QString naam = QStringLiteral("KUF_Spel %1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QDir van(bron.filePath(voorbeeld));
        QDir().mkpath(bieb.filePath(naam));
        for (const QString& f : van.entryList(QDir::Files)) {
            QString doel = f;
            doel.replace(voorbeeld, naam);
            QFile::copy(van.filePath(f), bieb.filePath(naam + u'/' + doel));
            bytes += QFileInfo(van.filePath(f)).size();
            ++bestanden;
        }
    }

    // The stick: a folder standing as a mounted removable volume.
    const QString stick = map.filePath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    QDir().mkpath(map.filePath(QStringLiteral("block/sdb")));
    QDir().mkpath(map.filePath(QStringLiteral("by-label")));
    QFile r(map.filePath(QStringLiteral("block/sdb/removable")));
    if (r.open(QIODevice::WriteOnly)) r.write("1\n");
    r.close();
    QFile m(map.filePath(QStringLiteral("mounts")));
    if (m.open(QIODevice::WriteOnly)) m.write("/dev/sdb " + QFile::encodeName(stick).replace(" ", "\\040") + " vfat rw 0 0\n");
    m.close();
    Schijven::ZetBronnen(map.filePath(QStringLiteral("mounts")), map.filePath(QStringLiteral("block")),
                         map.filePath(QStringLiteral("by-label")));
    const QString usb = QDir(stick).filePath(QStringLiteral("KUF_Spellen"));

    std::printf("%d deal folders, %d files, %.1f MB\n", deals, bestanden, double(bytes) / 1e6);
    QList<double> venster, cp, cpSync;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        QDir(usb).removeRecursively();
        QDir().mkpath(usb);
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        Vensters::Geladen(QStringLiteral("frmTarpel01"))->setEnabled(false);
        Vensters::Toon(QStringLiteral("frmTarpel07"));
        auto* f = qobject_cast<frmTarpel07*>(Vensters::Geladen(QStringLiteral("frmTarpel07")));
        f->chkSelecteerExporteer->click();
        // What earlier runs left in the cache (removed folders) is not this run's work.
        Bestanden::NaarSchijf(stick);
        QElapsedTimer klok;
        klok.start();
        f->cmdExporteer->click();
        venster << Ms(klok);
        const int gekopieerd = int(QDir(usb).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        if (gekopieerd != deals) std::fprintf(stderr, "only %d deals exported\n", gekopieerd);
        Vensters::Ontlaad(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString cpDoel = map.filePath(QStringLiteral("stick/cp"));
        QDir(cpDoel).removeRecursively();
        QDir().mkpath(cpDoel);
        Bestanden::NaarSchijf(stick);
        klok.restart();
        QProcess proces;
        proces.start(QStringLiteral("cp"), {QStringLiteral("-r"), bieb.path(), cpDoel});
        proces.waitForFinished(-1);
        cp << Ms(klok);
        // The export ends by writing the stick's cache to its disk: so does this.
        proces.start(QStringLiteral("sync"), {QStringLiteral("-f"), cpDoel});
        proces.waitForFinished(-1);
        cpSync << Ms(klok);
        QDir(cpDoel).removeRecursively();
        std::printf("run %d: export %.0f ms, cp -r %.0f ms, cp -r + sync -f %.0f ms\n", ronde + 1, venster.last(),
                    cp.last(), cpSync.last());
        std::fflush(stdout);
    }
    std::printf("export (with its sync): min %.0f ms, median %.0f ms\n", Kleinste(venster), Mediaan(venster));
    std::printf("cp -r: min %.0f ms, median %.0f ms; cp -r + sync -f: min %.0f ms, median %.0f ms\n", Kleinste(cp),
                Mediaan(cp), Kleinste(cpSync), Mediaan(cpSync));
    std::printf("ratio of medians: to cp -r %.2f, to cp -r + sync -f %.2f\n", Mediaan(venster) / Mediaan(cp),
                Mediaan(venster) / Mediaan(cpSync));
    Vensters::Reset();
    Systeem::HoudEnigeKopie(QString());
    Schijven::ZetBronnen({}, {}, {});
    Padnamen::ZetProgrammaMap(QString());
    return 0;
}
