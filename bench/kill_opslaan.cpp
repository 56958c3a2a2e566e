// The preparation window's save over an existing deal, killed at random moments.
// A child saves the reopened deal "KUF_Spel 001" over itself again and again, its
// question and answer alternating between two versions; it is killed with SIGKILL
// at a random moment. After every kill the deal must be whole as one version or
// the other, every other deal as it was and nothing outside the library changed
// but for our temporaries and the killed program's single-copy lock; once the
// program has saved again, no temporary is left.
//
//   kill_opslaan [--kills 50] [--tot 100] [--map DIR] [--zonder-wissel]
//
// `--tot` is the longest wait in ms after the child is ready; `--map` the folder to
// work in (a new temporary folder by default; a stick's file system mounted there
// tries that); `--zonder-wissel` takes the way of a file system that cannot
// exchange two folders. Exit code 0 when every check held.

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel03.h"
#include "padnamen.h"
#include "schrijven.h"
#include "tekens.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

using namespace Benchhulp;

namespace {

// This one text serves as the entry to find in the window's list and as the folder name inside the
// library, so both must stay equal.
const QString Deal = QStringLiteral("KUF_Spel 001");

using Inhoud = QMap<QString, QByteArray>;

// Every entry under `map` by its relative path: a file's bytes and mode, a
// folder's and a link's kind. Entries for which `overslaan` holds are left out.
Inhoud Lees(const QString& map, const std::function<bool(const QString& rel)>& overslaan = {})
{
    Inhoud uit;
    // Hidden and System bring in dot files and broken links, which a plain listing would pass
    // over. Links to folders are not followed, so the walk stays inside `map`.
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString rel = QDir(map).relativeFilePath(pad);
        // Skipping an entry does not stop the walk from going into it. A predicate that drops a
        // folder must therefore also hold for every path below it, as `anderDeal` and `binnenBieb`
        // do with their prefix test.
        if (overslaan && overslaan(rel)) continue;
        struct stat st{};
        // lstat describes a link itself instead of its target; with stat the link branch below
        // would never be taken.
        if (::lstat(QFile::encodeName(pad).constData(), &st) != 0) continue;
        // Octal with the type bits included: a regular file with rights 644 gives "100644", so a
        // change of rights alone already makes two readings differ.
        const QByteArray modus = QByteArray::number(st.st_mode, 8);
        if (S_ISLNK(st.st_mode))
            uit[rel] = "link " + QFile::encodeName(QFileInfo(pad).symLinkTarget());
        else if (S_ISDIR(st.st_mode))
            uit[rel] = "map " + modus;
        else {
            QFile f(pad);
            f.open(QIODevice::ReadOnly);
            uit[rel] = "bestand " + modus + ' ' + f.readAll();
        }
    }
    return uit;
}

// True for a path with a component that is a temporary of the writers.
bool IsTijdelijkPad(const QString& rel)
{
    // Each component is tested, not just the last, so an ordinary file inside a temporary folder
    // counts as temporary too.
    for (const QString& deel : rel.split(u'/'))
        if (Schrijven::IsTijdelijk(deel)) return true;
    return false;
}

// The entries that differ between two readings, for the report.
void ToonVerschil(const Inhoud& voor, const Inhoud& na)
{
    QStringList namen = voor.keys() + na.keys();
    namen.removeDuplicates();
    // A missing name yields an empty value, while each recorded entry starts with "link ", "map "
    // or "bestand ". Absent and present therefore always compare as different, even for an empty
    // file.
    for (const QString& n : namen)
        if (voor.value(n) != na.value(n))
            std::fprintf(stderr, "  %s: %s\n", qPrintable(n),
                         !voor.contains(n) ? "new" : !na.contains(n) ? "gone" : "changed");
}

// Wider than IsTijdelijkPad: an entry whose own name starts with a dot is listed as well, whoever
// made it.
QStringList Tijdelijke(const QString& map)
{
    QStringList uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(map).relativeFilePath(it.next());
        if (IsTijdelijkPad(rel) || it.fileName().startsWith(u'.')) uit << rel;
    }
    return uit;
}

QString Versie(char v, const char* soort)
{
    // The first arg fills %1, the second both places of %2. 'A' with "Vraag" gives "Vraag van
    // versie A, regel een." and "Regel twee van A.". Versions A and B have equal length, so only a
    // comparison of bytes tells them apart.
    return QStringLiteral("%1 van versie %2, regel een.\r\nRegel twee van %2.\r\n").arg(QLatin1String(soort)).arg(QLatin1Char(v));
}

// ---- the child: the window on the deal, saving

int Kind(const QString& wat, const QString& programma, const QString& wijn)
{
    // The platform's notes (offscreen windows cannot be raised) are no report here.
    qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
        if (soort >= QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(tekst));
    });
    Padnamen::ZetProgrammaMap(programma);
    if (qEnvironmentVariableIsSet("KILLEN_ZONDER_WISSEL")) Schrijven::ZetZonderWissel(true);
    qputenv("WINEPREFIX", wijn.toLocal8Bit());
    ZetProgrammaKlaar();
    Berichten::ZetBeantwoorder([](const Berichten::Vraag& v) {
        return v.knoppen == Berichten::Knoppen::OK ? int(Berichten::vbOK) : int(Berichten::vbYes);
    });
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    Vensters::Toon(QStringLiteral("frmTarpel03"));
    QCoreApplication::processEvents();
    auto* f = qobject_cast<frmTarpel03*>(Vensters::Geladen(QStringLiteral("frmTarpel03")));
    int index = -1;
    for (int i = 0; f && i < f->lstAfTarpel->ListCount(); ++i)
        if (f->lstAfTarpel->List(i) == Deal) index = i;
    if (index < 0) {
        std::fprintf(stderr, "no deal %s in the library\n", qPrintable(Deal));
        return 2;
    }
    f->lstAfTarpel->ZetListIndex(index);
    if (!Bas_Aftarpel::FoutInfo.FoutIn.isEmpty() || !f->cmdOpslaan->isEnabled()) {
        std::fprintf(stderr, "reopening failed: %s\n", qPrintable(Bas_Aftarpel::FoutInfo.FoutIn));
        return 2;
    }
    const auto bewaar = [&](char v) {
        f->txtVraag->ZetText(Versie(v, "Vraag"));
        f->txtAntwoord->ZetText(Versie(v, "Antwoord"));
        f->cmdOpslaan->setEnabled(true);
        f->cmdOpslaan_Click();
        if (Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) return true;
        std::fprintf(stderr, "save failed: %s %g %s\n", qPrintable(Bas_Aftarpel::FoutInfo.FoutIn),
                     Bas_Aftarpel::FoutInfo.FoutNummer, qPrintable(Bas_Aftarpel::FoutInfo.FoutNaam));
        return false;
    };
    if (wat != QLatin1String("herhaal")) return bewaar(wat.at(0).toLatin1()) ? 0 : 3;
    std::printf("klaar\n");
    std::fflush(stdout);
    for (long i = 0;; ++i) {
        if (!bewaar(i % 2 ? 'B' : 'A')) return 3;
        std::printf("%ld\n", i + 1);
        std::fflush(stdout);
    }
}

// ---- the driver

struct Werk {
    QString wortel, programma, wijn, bieb;
};

// Runs this same executable as a child for a single save. True only if it ends by itself within 60
// seconds with exit code 0.
bool Draai(const Werk& w, const QString& wat)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--kind"), wat, QStringLiteral("--programma"), w.programma, QStringLiteral("--wijn"), w.wijn});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("kills"), QStringLiteral("kills"), QStringLiteral("n"), QStringLiteral("50")});
    opties.addOption({QStringLiteral("tot"), QStringLiteral("longest wait, ms"), QStringLiteral("ms"), QStringLiteral("100")});
    opties.addOption({QStringLiteral("map"), QStringLiteral("folder to work in"), QStringLiteral("map")});
    opties.addOption({QStringLiteral("kind"), QStringLiteral("run as the child"), QStringLiteral("wat")});
    opties.addOption({QStringLiteral("programma"), QStringLiteral("program folder"), QStringLiteral("map")});
    opties.addOption({QStringLiteral("wijn"), QStringLiteral("Wine prefix"), QStringLiteral("map")});
    opties.addOption({QStringLiteral("zonder-wissel"), QStringLiteral("the way without an exchange")});
    opties.process(app);
    if (opties.isSet(QStringLiteral("zonder-wissel"))) qputenv("KILLEN_ZONDER_WISSEL", "1");
    if (opties.isSet(QStringLiteral("kind")))
        return Kind(opties.value(QStringLiteral("kind")), opties.value(QStringLiteral("programma")),
                    opties.value(QStringLiteral("wijn")));

    const int kills = std::max(1, opties.value(QStringLiteral("kills")).toInt());
    const int tot = std::max(1, opties.value(QStringLiteral("tot")).toInt());
    QTemporaryDir tmp(opties.isSet(QStringLiteral("map")) ? QDir(opties.value(QStringLiteral("map"))).filePath(QStringLiteral("kill-XXXXXX"))
                                                          : QDir::tempPath() + QStringLiteral("/kill_opslaan-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no work folder\n");
        return 2;
    }
    Werk w;
    w.wortel = tmp.path();
    w.programma = QDir(w.wortel).filePath(QStringLiteral("programma"));
    w.wijn = QDir(w.wortel).filePath(QStringLiteral("wine"));
    w.bieb = QDir(w.programma).filePath(QStringLiteral("aftarpel"));
    const QString zorp = QDir(w.wijn).filePath(QStringLiteral("drive_c/Program Files/ZORP"));
    QDir().mkpath(QDir(zorp).filePath(QStringLiteral("spellen")));
    Tekens::SchrijfBytes(QDir(zorp).filePath(QStringLiteral("ZORP.exe")), "bench\r\n");
    KopieerBestanden(QStringLiteral(QUORVENIX_VOORBEELDEN "/../drive_c/Program Files/ZORP/spellen/Spel 001"),
                     QDir(zorp).filePath(QStringLiteral("spellen/Spel 001")));
    for (const char* d : {"KUF_Spel 001", "KUF_Spel 002", "KUF_Spel 004", "Spel 003"})
        KopieerBestanden(QStringLiteral(QUORVENIX_VOORBEELDEN "/") + QLatin1String(d), QDir(w.bieb).filePath(QLatin1String(d)));

    const QString dealMap = QDir(w.bieb).filePath(Deal);
    const Inhoud oorspronkelijk = Lees(dealMap);
    if (!Draai(w, QStringLiteral("A"))) return 2;
    const Inhoud versieA = Lees(dealMap);
    if (!Draai(w, QStringLiteral("B"))) return 2;
    const Inhoud versieB = Lees(dealMap);
    if (versieA == versieB || versieA == oorspronkelijk) {
        std::fprintf(stderr, "the two versions are not told apart\n");
        return 2;
    }
    const auto anderDeal = [](const QString& rel) { return rel == Deal || rel.startsWith(Deal + u'/') || IsTijdelijkPad(rel); };
    const Inhoud andere = Lees(w.bieb, anderDeal);
    const QString biebRel = QDir(w.wortel).relativeFilePath(w.bieb);
    const auto binnenBieb = [&](const QString& rel) {
        return rel == biebRel || rel.startsWith(biebRel + u'/') || IsTijdelijkPad(rel);
    };
    const Inhoud buiten = Lees(w.wortel, binnenBieb);

    int fouten = 0, alsA = 0, alsB = 0, metTijdelijk = 0, naVegen = 0;
    QList<double> opslagen;
    for (int k = 1; k <= kills; ++k) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), QStringLiteral("herhaal"),
                                                          QStringLiteral("--programma"), w.programma,
                                                          QStringLiteral("--wijn"), w.wijn});
        QByteArray uit;
        while (!uit.contains("klaar\n") && p.waitForReadyRead(30000)) uit += p.readAllStandardOutput();
        if (!uit.contains("klaar\n")) {
            std::fprintf(stderr, "kill %d: the child did not get ready\n", k);
            ++fouten;
            p.kill();
            p.waitForFinished();
            continue;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(tot * 1000));
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(30000);
        uit += p.readAllStandardOutput();
        const QList<QByteArray> regels = uit.trimmed().split('\n');
        opslagen << regels.last().toDouble();
        if (p.exitStatus() != QProcess::CrashExit) {
            std::fprintf(stderr, "kill %d: the child ended by itself (%d)\n", k, p.exitCode());
            ++fouten;
        }

        if (!Tijdelijke(w.wortel).isEmpty()) ++metTijdelijk;
        Inhoud nu = Lees(dealMap);
        if (nu != versieA && nu != versieB) {
            // Killed while the old deal stood aside (the way without an exchange):
            // the sweep the program makes at its next start puts it back.
            Schrijven::RuimOp(Schrijven::Map::Open(w.bieb));
            nu = Lees(dealMap);
            ++naVegen;
        }
        if (nu == versieA)
            ++alsA;
        else if (nu == versieB)
            ++alsB;
        else {
            std::fprintf(stderr, "kill %d: the deal is neither version\n", k);
            for (auto it = nu.cbegin(); it != nu.cend(); ++it)
                if (versieA.value(it.key()) != it.value() && versieB.value(it.key()) != it.value())
                    std::fprintf(stderr, "  %s\n", qPrintable(it.key()));
            ++fouten;
        }
        if (Lees(w.bieb, anderDeal) != andere) {
            std::fprintf(stderr, "kill %d: another deal of the library changed\n", k);
            ++fouten;
        }
        // The single-copy lock of a killed program stays until the next start takes it over.
        Inhoud buitenNu = Lees(w.wortel, binnenBieb);
        buitenNu.remove(QStringLiteral("programma/.quorvenix.lock"));
        if (buitenNu != buiten) {
            std::fprintf(stderr, "kill %d: something outside the library changed\n", k);
            ToonVerschil(buiten, buitenNu);
            ++fouten;
        }
    }

    // The program runs again and saves: our leftovers are swept away.
    if (!Draai(w, QStringLiteral("A"))) ++fouten;
    const QStringList over = Tijdelijke(w.wortel);
    for (const QString& t : over) std::fprintf(stderr, "left after the program ran again: %s\n", qPrintable(t));
    fouten += int(over.size());
    if (Lees(dealMap) != versieA) {
        std::fprintf(stderr, "the save after the kills did not give version A\n");
        ++fouten;
    }
    if (Lees(w.wortel, binnenBieb) != buiten) {
        std::fprintf(stderr, "something outside the library changed\n");
        ++fouten;
    }

    std::printf("save over an existing deal, %d kills at 0-%d ms after the window was ready\n", kills, tot);
    std::printf("  saves finished before a kill: min %.0f, median %.0f, max %.0f\n", Kleinste(opslagen),
                Mediaan(opslagen), Grootste(opslagen));
    std::printf("  deal whole as version A: %d, as version B: %d, neither: %d (put back by the sweep the "
                "next start makes: %d)\n",
                alsA, alsB, kills - alsA - alsB, naVegen);
    std::printf("  kills that left a temporary: %d; left after the program ran again: %lld\n", metTijdelijk,
                static_cast<long long>(over.size()));
    std::printf("  %s: %d failed checks\n", fouten ? "FAILED" : "passed", fouten);
    return fouten ? 1 : 0;
}
