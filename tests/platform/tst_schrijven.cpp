// The two writers: a whole file and a whole deal folder. Each case runs against a
// small folder; a kill at every step is a forked child ended by SIGKILL from the
// step hook, after which the old or the new content must stand whole and a sweep
// must leave no temporary.

#include "fout.h"
#include "schrijven.h"
#include "testhulp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using TestHulp::FoutVan;
using TestHulp::LeesBestand;
using TestHulp::SchrijfBestand;

namespace {

// Every entry under a folder (hidden ones too), folders marked with a "/" value.
QMap<QString, QByteArray> Inhoud(const QString& map)
{
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(map).relativeFilePath(it.filePath());
        const QFileInfo fi = it.fileInfo();
        if (fi.isSymLink()) uit[rel] = "->" + QFile::encodeName(fi.symLinkTarget());
        else if (fi.isDir()) uit[rel] = "/";
        else if (!fi.isFile()) uit[rel] = "|"; // a pipe: never opened
        else uit[rel] = LeesBestand(it.filePath());
    }
    return uit;
}

// Tests every part of each path, so a temporary is found at any depth, as is a file that lies
// inside a temporary folder.
bool HeeftTijdelijk(const QString& map)
{
    for (const QString& naam : Inhoud(map).keys())
        for (const QString& deel : naam.split(u'/'))
            if (Schrijven::IsTijdelijk(deel)) return true;
    return false;
}

// lstat looks at a link itself and not at its target. The mask drops the file type and keeps the
// permission bits, and the zeroed struct gives 0 when the path cannot be read.
mode_t Modus(const QString& pad)
{
    struct stat st {};
    ::lstat(QFile::encodeName(pad).constData(), &st);
    return st.st_mode & 07777;
}

// The mask can only be read by setting another, so it is 0 for a moment and then put back. It
// holds for the whole process. With 022, a new file gets 0666 & ~022 = 0644.
mode_t Umask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// Runs `doe` in a child that the hook kills at `stap`; true when it was killed.
bool DoodBij(const char* stap, const std::function<void()>& doe)
{
    // The child works on a copy of the memory, so the hook it sets is not set in the test process.
    // Only what it does on disk remains.
    const pid_t kind = ::fork();
    if (kind == 0) {
        // SIGKILL cannot be caught, so no destructor or clean-up code runs. What lies on disk at
        // that step is what the next process finds.
        Schrijven::ZetStapHaak([stap](const char* s) {
            if (std::strcmp(s, stap) == 0) ::raise(SIGKILL);
        });
        // The child has to end here by _exit. Returning would run the rest of the tests a second
        // time in the child, and a normal exit would flush buffers copied from the parent.
        try {
            doe();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    // A step that is never reached lets the child end with 0, and an exception ends it with 3.
    // Both give false, so a misspelt step name fails the test instead of passing unnoticed.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Stapfout : std::exception {};

// The ways a replace can go: the exchange, the old folder moved aside, and that
// on a file system with no rename flags at all (exFAT through FUSE).
void ZetWeg(int weg)
{
    Schrijven::ZetZonderWissel(weg >= 1);
    Schrijven::ZetZonderVlaggen(weg == 2);
}

// The mark beside a folder put aside, emptied as a pulled stick may leave it.
bool MaakMerkLeeg(const QString& map)
{
    bool gevonden = false;
    for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden))
        if (naam.endsWith(QStringLiteral(".merk")) && Schrijven::IsTijdelijk(naam)) {
            QFile f(QDir(map).filePath(naam));
            gevonden = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        }
    return gevonden;
}

// A real exFAT file system through FUSE on a loop device, where the machine lets
// root make one: the sticks' way (letter case ignored, no rename flags, no links).
struct Exfat {
    QString map;
    QString lus;
    bool gelukt = false;
    Exfat(const QString& waar, const QString& beeld)
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("mount.exfat-fuse"), {"/usr/sbin", "/sbin"}).isEmpty())
            return;
        QFile b(beeld);
        if (!b.open(QIODevice::WriteOnly) || !b.resize(16 * 1024 * 1024)) return;
        b.close();
        if (QProcess::execute(QStringLiteral("/usr/sbin/mkfs.exfat"), {QStringLiteral("-q"), beeld}) != 0 &&
            QProcess::execute(QStringLiteral("/usr/sbin/mkfs.exfat"), {beeld}) != 0)
            return;
        QProcess l;
        l.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), beeld});
        if (!l.waitForFinished() || l.exitCode() != 0) return;
        lus = QString::fromUtf8(l.readAllStandardOutput()).trimmed();
        QDir().mkpath(waar);
        if (QProcess::execute(QStringLiteral("/usr/sbin/mount.exfat-fuse"), {QStringLiteral("-o"), QStringLiteral("noatime"), lus, waar}) != 0)
            return;
        map = waar;
        gelukt = true;
    }
    ~Exfat()
    {
        if (gelukt) QProcess::execute(QStringLiteral("umount"), {map});
        if (!lus.isEmpty()) QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), lus});
    }
};

} // namespace

class TestSchrijven : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString Pad(const QString& rel) const { return m_map.filePath(rel); }

private slots:
    void init()
    {
        // The folder is removed and made again under the same path, so m_map still points to it
        // and deletes it at the end.
        QDir(m_map.path()).removeRecursively();
        QDir().mkpath(m_map.path());
    }

    void cleanup()
    {
        Schrijven::ZetStapHaak({});
        Schrijven::ZetZonderWissel(false);
        Schrijven::ZetZonderVlaggen(false);
        Schrijven::NeemHersteld();
        // Leave nothing the temporary folder cannot remove.
        QDirIterator it(m_map.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) ::chmod(QFile::encodeName(it.next()).constData(), 0755);
    }

    void namenAlsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("Spel 001 vraag.txt");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE6\xBC\xA2.txt");
        QTest::newRow("latin-1 byte") << QByteArray("caf\xE9.txt");
        QTest::newRow("stray continuation") << QByteArray("a\x80\xBF" "b");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF.txt");
        QTest::newRow("surrogate in utf-8") << QByteArray("\xED\xA0\x80x");
        QTest::newRow("cut short") << QByteArray("x\xE6\xBC");
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x82\xA1");
        QTest::newRow("byte order mark first") << QByteArray("\xEF\xBB\xBFSpel 001 vraag.txt");
        QTest::newRow("byte order mark after a stray byte") << QByteArray("a\x80\xEF\xBB\xBF" "b");
        QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF");
    }

    void namenAlsBytes()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(Schrijven::NaarBytes(Schrijven::VanBytes(bytes)), bytes);
    }

    void lijstZietElkeNaam()
    {
        const QByteArray raar("Spel 1 caf\xE9.txt");
        SchrijfBestand(Pad("gewoon.txt"), "a");
        // The path is put together as bytes and opened with fopen, because E9 on its own is not
        // valid UTF-8 and a name given as text would be encoded differently.
        const QByteArray pad = QFile::encodeName(m_map.path()) + '/' + raar;
        FILE* p = std::fopen(pad.constData(), "w");
        QVERIFY(p);
        std::fputs("b", p);
        std::fclose(p);
        SchrijfBestand(Pad(".verborgen"), "c");
        SchrijfBestand(Pad(QString::fromLatin1(Schrijven::Voorvoegsel) + "1-1"), "d");
        QDir().mkdir(Pad("map"));
        QFile::link(Pad("gewoon.txt"), Pad("link.txt"));
        const Schrijven::Map map = Schrijven::Map::Open(m_map.path());
        const QStringList namen = map.Bestanden();
        // Six entries were made. The hidden file, the temporary, the folder and the link are left
        // out of the list of files.
        QCOMPARE(namen.size(), 2);
        // The expected order puts gewoon before Spel, although a capital S has a lower code than a
        // small g.
        QCOMPARE(namen[0], QStringLiteral("gewoon.txt"));
        QCOMPARE(Schrijven::NaarBytes(namen[1]), raar);
        QCOMPARE(map.Lees(namen[1], 10), QByteArray("b"));
        QCOMPARE(map.Mappen(), QStringList{QStringLiteral("map")});
        // The link points to a file that can be read, yet it is refused for being a link.
        QCOMPARE(FoutVan([&] { map.Lees("link.txt", 10); }), FoutNr::ToegangGeweigerd);
        QCOMPARE(FoutVan([&] { map.Lees("weg.txt", 10); }), FoutNr::BestandNietGevonden);
        // The file holds one byte, which is already over a limit of 0.
        QCOMPARE(FoutVan([&] { map.Lees("gewoon.txt", 0); }), FoutNr::BestandTeGroot);
        ::unlink(pad.constData());
    }

    void naamMetBomErnaast()
    {
        // A name with a byte order mark is a name of its own, beside the one without.
        const QByteArray met("\xEF\xBB\xBFSpel 001 vraag.txt");
        SchrijfBestand(Pad("Spel 001 vraag.txt"), "zonder");
        FILE* p = std::fopen((QFile::encodeName(m_map.path()) + '/' + met).constData(), "w");
        QVERIFY(p);
        std::fputs("met", p);
        std::fclose(p);
        const Schrijven::Map map = Schrijven::Map::Open(m_map.path());
        const QStringList namen = map.Bestanden();
        QCOMPARE(namen.size(), 2);
        const QString bom = Schrijven::NaarBytes(namen[0]) == met ? namen[0] : namen[1];
        QCOMPARE(Schrijven::NaarBytes(bom), met);
        QCOMPARE(map.Lees(bom, 10), QByteArray("met"));
        QCOMPARE(map.Lees("Spel 001 vraag.txt", 10), QByteArray("zonder"));
        map.Wis(bom);
        QCOMPARE(map.Bestanden(), QStringList{QStringLiteral("Spel 001 vraag.txt")});
    }

    void tijdelijkeNamen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("tijdelijk");
        QTest::newRow("temporary") << ".~qvx-4711-3" << true;
        QTest::newRow("mark") << ".~qvx-4711-3.merk" << true;
        QTest::newRow("a user's file") << ".~qvx-mijn notities.txt" << false;
        QTest::newRow("a user's folder") << ".~qvx-reserve" << false;
        QTest::newRow("more after the counter") << ".~qvx-4711-3x" << false;
        QTest::newRow("no process") << ".~qvx--3" << false;
        QTest::newRow("no counter") << ".~qvx-4711-" << false;
        QTest::newRow("leading zero") << ".~qvx-04711-3" << false;
        QTest::newRow("two endings") << ".~qvx-4711-3.merk.merk" << false;
        QTest::newRow("a deal") << "Spel 1" << false;
    }

    void tijdelijkeNamen()
    {
        QFETCH(QString, naam);
        QFETCH(bool, tijdelijk);
        QCOMPARE(Schrijven::IsTijdelijk(naam), tijdelijk);
    }

    void opruimenLaatAndereNamen()
    {
        // The sweep takes our own leftovers only: a user's names that begin the same stay.
        SchrijfBestand(Pad(".~qvx-mijn notities.txt"), "notities");
        SchrijfBestand(Pad(".~qvx-reserve/x.txt"), "reserve");
        SchrijfBestand(Pad(".~qvx-99-1"), "rest");
        SchrijfBestand(Pad(".~qvx-99-2/KUF_Spel 1 vraag.txt"), "half");
        SchrijfBestand(Pad(".~qvx-99-3.merk"), "Spel 9\n");
        QVERIFY(Schrijven::RuimOp(Schrijven::Map::Open(m_map.path())).isEmpty());
        QCOMPARE(Inhoud(m_map.path()), (QMap<QString, QByteArray>{{".~qvx-mijn notities.txt", "notities"},
                                                                  {".~qvx-reserve", "/"},
                                                                  {".~qvx-reserve/x.txt", "reserve"}}));
    }

    void naamGeweigerd_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("slash") << "KUF_Spel 9/x";
        QTest::newRow("nul") << QString(QStringLiteral("KUF_Spel 9") + QChar(0) + QStringLiteral("x"));
        QTest::newRow("line feed") << "X\nKUF_Spel 001";
    }

    void naamGeweigerd()
    {
        // No writer takes a name it cannot hold as one entry and one line of a mark,
        // whoever calls it.
        QFETCH(QString, naam);
        SchrijfBestand(Pad("Spel 1/.verborgen"), "eigen");
        SchrijfBestand(Pad("Spel 1/Spel 1 vraag.txt"), "vraag");
        SchrijfBestand(Pad("KUF_Spel 001/KUF_Spel 001 vraag.txt"), "ander");
        const QMap<QString, QByteArray> voor = Inhoud(m_map.path());
        const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
        const Schrijven::Map deal = bieb.OpenIn("Spel 1");
        QCOMPARE(FoutVan([&] { Schrijven::SchrijfBestand(deal, naam, "x"); }), 52);
        QCOMPARE(FoutVan([&] { Schrijven::DealMap d(bieb, naam); }), 52);
        QCOMPARE(FoutVan([&] {
                     Schrijven::DealMap d(bieb, "Spel 1");
                     d.Zet(naam, "x");
                 }),
                 52);
        QCOMPARE(FoutVan([&] { Schrijven::HernoemMap(bieb, "Spel 1", naam, [](const QString& n) { return n; }); }), 52);
        QCOMPARE(FoutVan([&] {
                     Schrijven::HernoemMap(bieb, "Spel 1", "Spel 2", [&](const QString&) { return naam; });
                 }),
                 52);
        QCOMPARE(Inhoud(m_map.path()), voor);
    }

    void mapOpenen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("fout");
        QTest::newRow("folder") << "map" << 0;
        QTest::newRow("missing") << "weg" << FoutNr::PadNietGevonden;
        QTest::newRow("link to a folder") << "link" << FoutNr::ToegangGeweigerd;
        QTest::newRow("file") << "bestand" << FoutNr::ToegangGeweigerd;
    }

    // Each kind is opened twice, by full path and by name inside a folder that is already open,
    // and both ways must give the same error. An expected 0 stands for no error.
    void mapOpenen()
    {
        QFETCH(QString, soort);
        QFETCH(int, fout);
        QDir().mkdir(Pad("map"));
        SchrijfBestand(Pad("bestand"), "x");
        QFile::link(Pad("map"), Pad("link"));
        QCOMPARE(FoutVan([&] { Schrijven::Map::Open(Pad(soort)); }), fout);
        const Schrijven::Map bovenste = Schrijven::Map::Open(m_map.path());
        QCOMPARE(FoutVan([&] { bovenste.OpenIn(soort); }), fout);
        // A name that climbs out of the folder gives 52 in every row.
        QCOMPARE(FoutVan([&] { bovenste.OpenIn("../map"); }), 52);
    }

    // ---- the whole-file writer

    void bestand_data()
    {
        // geval chooses what bestand prepares. An error of -1 marks the row in which the step hook
        // throws; bestand then expects 75.
        QTest::addColumn<QString>("geval");
        QTest::addColumn<int>("fout");
        QTest::addColumn<QString>("naam");      // the name the file stands under afterwards
        QTest::addColumn<QByteArray>("daarna"); // its bytes afterwards
        QTest::newRow("new") << "nieuw" << 0 << "Spel vraag.txt" << QByteArray("nieuw");
        QTest::newRow("overwrite") << "oud" << 0 << "Spel vraag.txt" << QByteArray("nieuw");
        // The file keeps the spelling it already had, with no second file beside it.
        QTest::newRow("other letter case") << "hoofdletters" << 0 << "SPEL VRAAG.TXT" << QByteArray("nieuw");
        QTest::newRow("read-only file") << "alleen lezen" << FoutNr::ToegangGeweigerd << "Spel vraag.txt"
                                        << QByteArray("oud");
        QTest::newRow("read-only folder") << "map alleen lezen" << FoutNr::ToegangGeweigerd << "Spel vraag.txt"
                                          << QByteArray("oud");
        // The link is replaced by a real file and not written through; buiten.txt must keep its
        // contents.
        QTest::newRow("link as file") << "link" << 0 << "Spel vraag.txt" << QByteArray("nieuw");
        QTest::newRow("dangling link") << "losse link" << 0 << "Spel vraag.txt" << QByteArray("nieuw");
        QTest::newRow("a folder of the name") << "map" << FoutNr::ToegangGeweigerd << "Spel vraag.txt"
                                              << QByteArray("/");
        QTest::newRow("fails while writing") << "stapfout" << -1 << "Spel vraag.txt" << QByteArray("oud");
    }

    void bestand()
    {
        QFETCH(QString, geval);
        QFETCH(int, fout);
        QFETCH(QString, naam);
        QFETCH(QByteArray, daarna);
        QDir().mkpath(Pad("deal"));
        SchrijfBestand(Pad("buiten.txt"), "buiten");
        const QString doel = Pad("deal/Spel vraag.txt");
        if (geval == "oud" || geval == "alleen lezen" || geval == "map alleen lezen" || geval == "stapfout")
            SchrijfBestand(doel, "oud");
        // A mode that differs from what a new file would get under a mask of 022, which is 0644,
        // so the check at the end shows that the old mode was carried over.
        if (geval == "oud") ::chmod(QFile::encodeName(doel).constData(), 0640);
        if (geval == "hoofdletters") SchrijfBestand(Pad("deal/SPEL VRAAG.TXT"), "oud");
        if (geval == "alleen lezen") ::chmod(QFile::encodeName(doel).constData(), 0444);
        // The mode is changed after the old file is in place, since a folder without write
        // permission takes no new entries.
        if (geval == "map alleen lezen") ::chmod(QFile::encodeName(Pad("deal")).constData(), 0555);
        if (geval == "link") QFile::link(Pad("buiten.txt"), doel);
        if (geval == "losse link") QFile::link(Pad("nergens.txt"), doel);
        if (geval == "map") QDir().mkpath(doel);
        if (geval == "stapfout")
            Schrijven::ZetStapHaak([](const char* s) {
                // The throw comes after the contents are written and before the rename, so the old
                // file must still stand and the temporary must be gone.
                if (std::strcmp(s, "geschreven") == 0) throw VbFout(75, QString());
            });

        const int gekregen = FoutVan([&] { Schrijven::SchrijfBestand(Pad("deal/Spel vraag.txt"), "nieuw"); });
        QCOMPARE(gekregen, fout < 0 ? 75 : fout);
        const QMap<QString, QByteArray> na = Inhoud(Pad("deal"));
        // A single entry rules out both a leftover temporary and a second spelling of the name.
        QCOMPARE(na.size(), 1);
        QCOMPARE(na.firstKey(), naam);
        QCOMPARE(na.first(), daarna);
        QCOMPARE(LeesBestand(Pad("buiten.txt")), QByteArray("buiten"));
        // Writing through the dangling link would have created this file.
        QVERIFY(!QFileInfo::exists(Pad("nergens.txt")));
        // For a link too, the mode is that of a new file, because nothing is taken over from the
        // link or its target.
        if (geval == "nieuw" || geval == "link") QCOMPARE(Modus(doel), mode_t(0666 & ~Umask()));
        if (geval == "oud") QCOMPARE(Modus(doel), mode_t(0640));
    }

    // A file system of 64 KB meets contents of 1 MB, so the write runs out of space partway. Both
    // writers must report 61 and leave just the old file behind.
    void bestandSchijfVol()
    {
        if (::geteuid() != 0) QSKIP("a small file system is mounted as root only");
        QDir().mkpath(Pad("vol"));
        if (::mount("tmpfs", QFile::encodeName(Pad("vol")).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no file system can be mounted here");
        // Unmounts on every way out, including a failed check. It is declared before vol and so
        // runs after that folder is closed; MNT_DETACH lets go even when something is still open.
        const auto los = qScopeGuard([&] { ::umount2(QFile::encodeName(Pad("vol")).constData(), MNT_DETACH); });
        SchrijfBestand(Pad("vol/Spel vraag.txt"), "oud");
        const QByteArray groot(1024 * 1024, 'x');
        QCOMPARE(FoutVan([&] { Schrijven::SchrijfBestand(Pad("vol/Spel vraag.txt"), groot); }), 61);
        QCOMPARE(Inhoud(Pad("vol")).keys(), QStringList{QStringLiteral("Spel vraag.txt")});
        QCOMPARE(LeesBestand(Pad("vol/Spel vraag.txt")), QByteArray("oud"));

        const Schrijven::Map vol = Schrijven::Map::Open(Pad("vol"));
        {
            // The inner block ends the deal without Bewaar, so its destructor has cleared the
            // half-built folder before the contents are listed.
            Schrijven::DealMap deal(vol, "Spel 1");
            QCOMPARE(FoutVan([&] { deal.Zet("Spel 1 vraag.txt", groot); }), 61);
        }
        QCOMPARE(Inhoud(Pad("vol")).keys(), QStringList{QStringLiteral("Spel vraag.txt")});
    }

    // The rename is the turning point: killed before it, the old contents stand; killed after it,
    // the new.
    void bestandGedood_data()
    {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<bool>("nieuw");
        QTest::newRow("temporary made") << "tijdelijk" << false;
        QTest::newRow("written") << "geschreven" << false;
        QTest::newRow("on the disk") << "op schijf" << false;
        QTest::newRow("renamed") << "hernoemd" << true;
    }

    void bestandGedood()
    {
        QFETCH(QString, stap);
        QFETCH(bool, nieuw);
        const QString doel = Pad("deal/Spel informatie.txt");
        SchrijfBestand(doel, "oud");
        // Kept in a variable of its own because the hook holds only the pointer to these
        // characters.
        const QByteArray s = stap.toLatin1();
        QVERIFY(DoodBij(s.constData(), [&] { Schrijven::SchrijfBestand(doel, "nieuw"); }));
        QCOMPARE(LeesBestand(doel), nieuw ? QByteArray("nieuw") : QByteArray("oud"));
        // The kill gave the writer no chance to remove its temporary. By now the child has been
        // waited for, so the sweep finds a temporary whose maker is dead.
        Schrijven::RuimOp(Schrijven::Map::Open(Pad("deal")));
        QCOMPARE(Inhoud(Pad("deal")).keys(), QStringList{QStringLiteral("Spel informatie.txt")});
    }

    void bestandAfgebroken()
    {
        const Schrijven::Map map = Schrijven::Map::Open(m_map.path());
        {
            // Nothing completes this file, so leaving the block must remove the temporary and
            // x.txt must never appear.
            Schrijven::Bestand b(map, "x.txt");
            b.Schrijf("half");
            QVERIFY(HeeftTijdelijk(m_map.path()));
            // A sweep during the write leaves the live temporary alone.
            Schrijven::RuimOp(map);
            QVERIFY(HeeftTijdelijk(m_map.path()));
        }
        QVERIFY(Inhoud(m_map.path()).isEmpty());
    }

    // ---- the whole-deal-folder writer

    void dealMap_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<int>("fout");
        QTest::addColumn<int>("weg");
        for (const int zonder : {0, 1, 2}) {
            const char* w = zonder == 2 ? " (no rename flags)" : zonder ? " (moved aside)" : "";
            QTest::newRow(qPrintable(QStringLiteral("new%1").arg(w))) << "nieuw" << 0 << zonder;
            QTest::newRow(qPrintable(QStringLiteral("overwrite%1").arg(w))) << "oud" << 0 << zonder;
            QTest::newRow(qPrintable(QStringLiteral("other letter case%1").arg(w))) << "hoofdletters" << 0 << zonder;
            QTest::newRow(qPrintable(QStringLiteral("read-only file replaced%1").arg(w)))
                << "alleen lezen" << FoutNr::ToegangGeweigerd << zonder;
            QTest::newRow(qPrintable(QStringLiteral("read-only file carried over%1").arg(w)))
                << "alleen lezen overgenomen" << 0 << zonder;
            QTest::newRow(qPrintable(QStringLiteral("read-only folder%1").arg(w)))
                << "map alleen lezen" << FoutNr::ToegangGeweigerd << zonder;
            QTest::newRow(qPrintable(QStringLiteral("hidden file and subfolder carried%1").arg(w)))
                << "eigen" << 0 << zonder;
            QTest::newRow(qPrintable(QStringLiteral("an entry that cannot be carried%1").arg(w)))
                << "pijp" << FoutNr::ToegangGeweigerd << zonder;
        }
        QTest::newRow("link as folder") << "link" << FoutNr::ToegangGeweigerd << 0;
        QTest::newRow("file as folder") << "bestand" << FoutNr::ToegangGeweigerd << 0;
        QTest::newRow("read-only library") << "bibliotheek alleen lezen" << FoutNr::ToegangGeweigerd << 0;
        QTest::newRow("source file a link") << "bron link" << FoutNr::ToegangGeweigerd << 0;
        QTest::newRow("fails before the rename") << "stapfout" << 75 << 0;
    }

    void dealMap()
    {
        QFETCH(QString, geval);
        QFETCH(int, fout);
        QFETCH(int, weg);
        ZetWeg(weg);
        QDir().mkpath(Pad("bieb"));
        QDir().mkpath(Pad("bron"));
        QDir().mkpath(Pad("buiten"));
        SchrijfBestand(Pad("bron/handen.txt"), "handen");
        SchrijfBestand(Pad("buiten/x.txt"), "buiten");
        QString oudeNaam = "KUF_Spel 1";
        if (geval == "hoofdletters") oudeNaam = "kuf_spel 1";
        const bool oud = geval != "nieuw" && geval != "link" && geval != "bestand" && geval != "bibliotheek alleen lezen" &&
                         geval != "bron link";
        if (oud) {
            SchrijfBestand(Pad("bieb/" + oudeNaam + "/" + oudeNaam + " aftarpel.txt"), "oude slagen");
            SchrijfBestand(Pad("bieb/" + oudeNaam + "/" + oudeNaam + " vraag.txt"), "oude vraag");
        }
        if (geval == "oud") QFile::link(Pad("buiten/x.txt"), Pad("bieb/KUF_Spel 1/KUF_Spel 1 bieding.txt"));
        if (geval == "alleen lezen")
            ::chmod(QFile::encodeName(Pad("bieb/KUF_Spel 1/KUF_Spel 1 aftarpel.txt")).constData(), 0444);
        if (geval == "alleen lezen overgenomen")
            ::chmod(QFile::encodeName(Pad("bieb/KUF_Spel 1/KUF_Spel 1 vraag.txt")).constData(), 0444);
        if (geval == "map alleen lezen") ::chmod(QFile::encodeName(Pad("bieb/KUF_Spel 1")).constData(), 0555);
        if (geval == "link") QFile::link(Pad("buiten"), Pad("bieb/KUF_Spel 1"));
        if (geval == "bestand") SchrijfBestand(Pad("bieb/KUF_Spel 1"), "x");
        if (geval == "eigen") {
            SchrijfBestand(Pad("bieb/KUF_Spel 1/.mijn notities"), "notities");
            SchrijfBestand(Pad("bieb/KUF_Spel 1/plaatjes/p1.txt"), "p1");
            QFile::link("p1.txt", Pad("bieb/KUF_Spel 1/plaatjes/p2.txt"));
            ::chmod(QFile::encodeName(Pad("bieb/KUF_Spel 1/plaatjes")).constData(), 0750);
        }
        if (geval == "pijp") QCOMPARE(::mkfifo(QFile::encodeName(Pad("bieb/KUF_Spel 1/pijp")).constData(), 0644), 0);
        if (geval == "bron link") {
            QFile::remove(Pad("bron/handen.txt"));
            QFile::link(Pad("buiten/x.txt"), Pad("bron/handen.txt"));
        }
        if (geval == "stapfout")
            Schrijven::ZetStapHaak([](const char* s) {
                if (std::strcmp(s, "op schijf") == 0) throw VbFout(75, QString());
            });
        const QMap<QString, QByteArray> voor = Inhoud(Pad("bieb"));
        if (geval == "bibliotheek alleen lezen") ::chmod(QFile::encodeName(Pad("bieb")).constData(), 0555);

        const int gekregen = FoutVan([&] {
            const Schrijven::Map bieb = Schrijven::Map::Open(Pad("bieb"));
            const Schrijven::Map bron = Schrijven::Map::Open(Pad("bron"));
            Schrijven::DealMap deal(bieb, "KUF_Spel 1");
            deal.Zet("KUF_Spel 1 aftarpel.txt", "nieuwe slagen");
            deal.Kopieer(bron, "handen.txt", "KUF_Spel 1 handen.txt");
            deal.NeemOver();
            deal.Bewaar();
        });
        QCOMPARE(gekregen, fout);
        ::chmod(QFile::encodeName(Pad("bieb")).constData(), 0755);
        QCOMPARE(Inhoud(Pad("buiten")), (QMap<QString, QByteArray>{{"x.txt", "buiten"}}));
        if (fout) {
            QCOMPARE(Inhoud(Pad("bieb")), voor);
            return;
        }
        const QString m = "bieb/" + oudeNaam + "/";
        QMap<QString, QByteArray> verwacht{{oudeNaam, "/"},
                                           {oudeNaam + "/KUF_Spel 1 aftarpel.txt", "nieuwe slagen"},
                                           {oudeNaam + "/KUF_Spel 1 handen.txt", "handen"}};
        if (geval == "hoofdletters") {
            verwacht.remove(oudeNaam + "/KUF_Spel 1 aftarpel.txt");
            verwacht[oudeNaam + "/kuf_spel 1 aftarpel.txt"] = "nieuwe slagen";
        }
        if (oud) verwacht[oudeNaam + "/" + oudeNaam + " vraag.txt"] = "oude vraag";
        if (geval == "oud") verwacht["KUF_Spel 1/KUF_Spel 1 bieding.txt"] = "->" + QFile::encodeName(Pad("buiten/x.txt"));
        if (geval == "eigen") {
            verwacht["KUF_Spel 1/.mijn notities"] = "notities";
            verwacht["KUF_Spel 1/plaatjes"] = "/";
            verwacht["KUF_Spel 1/plaatjes/p1.txt"] = "p1";
            verwacht["KUF_Spel 1/plaatjes/p2.txt"] = "->" + QFile::encodeName(Pad("bieb/KUF_Spel 1/plaatjes/p1.txt"));
            QCOMPARE(Modus(Pad("bieb/KUF_Spel 1/plaatjes")), mode_t(0750));
        }
        QCOMPARE(Inhoud(Pad("bieb")), verwacht);
        QCOMPARE(Modus(Pad(m + "KUF_Spel 1 handen.txt")), mode_t(0666 & ~Umask()));
        QCOMPARE(Modus(Pad("bieb/" + oudeNaam)), mode_t(0777 & ~Umask()));
        if (geval == "alleen lezen overgenomen") QCOMPARE(Modus(Pad(m + "KUF_Spel 1 vraag.txt")), mode_t(0444));
    }

    void dealMapNaamBezet()
    {
        // A deal of the name that came while the new one was built is kept.
        const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
        Schrijven::DealMap deal(bieb, "Spel 1");
        deal.Zet("Spel 1 vraag.txt", "mijn");
        // Made after the DealMap exists, so the clash can only be noticed at the save. The name
        // differs in letter case alone and still counts as taken.
        SchrijfBestand(Pad("SPEL 1/SPEL 1 vraag.txt"), "ander");
        QCOMPARE(FoutVan([&] { deal.Bewaar(false); }), 58);
        QCOMPARE(LeesBestand(Pad("SPEL 1/SPEL 1 vraag.txt")), QByteArray("ander"));
    }

    void afgebrokenBijBegin()
    {
        // A writer that fails as its temporary is made leaves nothing, and a later
        // sweep in the same process is not held back by it.
        Schrijven::ZetStapHaak([](const char* s) {
            if (std::strcmp(s, "tijdelijk") == 0) throw VbFout(75, QString());
        });
        const Schrijven::Map map = Schrijven::Map::Open(m_map.path());
        QCOMPARE(FoutVan([&] { Schrijven::SchrijfBestand(map, "x.txt", "x"); }), 75);
        // When a constructor throws, C++ does not run the destructor, so the temporary folder has
        // to be removed by other means.
        QCOMPARE(FoutVan([&] { Schrijven::DealMap deal(map, "Spel 1"); }), 75);
        QVERIFY(Inhoud(m_map.path()).isEmpty());
        // Without this the hook would throw again for the deal below.
        Schrijven::ZetStapHaak({});
        Schrijven::DealMap deal(map, "Spel 1");
        deal.Zet("Spel 1 vraag.txt", "v");
        deal.Bewaar(false);
        QCOMPARE(Inhoud(m_map.path()).keys(), (QStringList{"Spel 1", "Spel 1/Spel 1 vraag.txt"}));
    }

    void dealMapLangeNaam()
    {
        // A temporary name is short whatever the name it stands for.
        const QString lang = QString(83, QChar(0x6F22)) + ".txt";
        // 83 characters of three bytes and four for ".txt". Common file systems allow 255 bytes,
        // so a temporary name made by adding to this one would be too long.
        QCOMPARE(lang.toUtf8().size(), 253);
        const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
        Schrijven::DealMap deal(bieb, lang);
        deal.Zet(lang, "x");
        deal.Bewaar(false);
        QCOMPARE(LeesBestand(Pad(lang + "/" + lang)), QByteArray("x"));
        // One byte longer, 254, which tries the whole-file writer on the same point.
        Schrijven::SchrijfBestand(bieb, lang + "x", "y", false);
    }

    void opzijMerkLeeg_data()
    {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<int>("weg");
        QTest::addColumn<bool>("bezet"); // a folder "Hersteld" is there already
        QTest::newRow("replace, moved aside") << "vervang" << 1 << false;
        QTest::newRow("replace, no rename flags") << "vervang" << 2 << false;
        QTest::newRow("rename") << "hernoem" << 0 << false;
        QTest::newRow("rename, no rename flags") << "hernoem" << 2 << false;
        QTest::newRow("rename, the recovered name taken") << "hernoem" << 0 << true;
    }

    void opzijMerkLeeg()
    {
        // Killed right after the step aside, its mark left empty (a pulled stick):
        // the next sweep brings the deal back into sight under a recovered name,
        // never removes it.
        QFETCH(QString, wat);
        QFETCH(int, weg);
        QFETCH(bool, bezet);
        ZetWeg(weg);
        SchrijfBestand(Pad("Spel 003/Spel 003 aftarpel.txt"), "slagen");
        SchrijfBestand(Pad("Spel 003/Spel 003 vraag.txt"), "vraag");
        SchrijfBestand(Pad("Spel 003/.mijn notities"), "notities");
        SchrijfBestand(Pad("Spel 003/plaatjes/p1.txt"), "p1");
        if (bezet) SchrijfBestand(Pad("hersteld/x.txt"), "x");
        QVERIFY(DoodBij("opzij", [&] {
            const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
            if (wat == "hernoem") {
                Schrijven::HernoemMap(bieb, "Spel 003", "Spel 004",
                                      [](const QString& n) { return QString(n).replace("003", "004"); });
            } else {
                Schrijven::DealMap deal(bieb, "Spel 003");
                deal.Zet("Spel 003 aftarpel.txt", "nieuw");
                deal.Bewaar(false);
            }
        }));
        QVERIFY(MaakMerkLeeg(m_map.path()));
        const QString naam = bezet ? "Hersteld 2" : "Hersteld";
        QCOMPARE(Schrijven::RuimOp(Schrijven::Map::Open(m_map.path())), QStringList{naam});
        QCOMPARE(Schrijven::NeemHersteld(), QStringList{naam});
        QVERIFY(!HeeftTijdelijk(m_map.path()));
        QMap<QString, QByteArray> verwacht{{naam, "/"},
                                           {naam + "/Spel 003 aftarpel.txt", "slagen"},
                                           {naam + "/Spel 003 vraag.txt", "vraag"},
                                           {naam + "/.mijn notities", "notities"},
                                           {naam + "/plaatjes", "/"},
                                           {naam + "/plaatjes/p1.txt", "p1"}};
        if (bezet) verwacht.insert({{"hersteld", "/"}, {"hersteld/x.txt", "x"}});
        QCOMPARE(Inhoud(m_map.path()), verwacht);
    }

    void hernoemd_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("links") << 0;
        QTest::newRow("moved aside") << 1;
        QTest::newRow("no hard links, copies") << 2;
    }

    void hernoemd()
    {
        // Every way renames the deal whole: its files with their bytes and modes, and
        // what else the user kept in it.
        QFETCH(int, weg);
        ZetWeg(weg);
        SchrijfBestand(Pad("Spel 003/Spel 003 aftarpel.txt"), "slagen");
        SchrijfBestand(Pad("Spel 003/Spel 003 vraag.txt"), "vraag");
        SchrijfBestand(Pad("Spel 003/.mijn notities"), "notities");
        SchrijfBestand(Pad("Spel 003/plaatjes/p1.txt"), "p1");
        QVERIFY(QFile::setPermissions(Pad("Spel 003/Spel 003 vraag.txt"), QFile::ReadOwner | QFile::ReadGroup));
        const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
        Schrijven::HernoemMap(bieb, "Spel 003", "Spel 004", [](const QString& n) { return QString(n).replace("003", "004"); });
        QCOMPARE(Inhoud(m_map.path()), (QMap<QString, QByteArray>{{"Spel 004", "/"},
                                                                  {"Spel 004/Spel 004 aftarpel.txt", "slagen"},
                                                                  {"Spel 004/Spel 004 vraag.txt", "vraag"},
                                                                  {"Spel 004/.mijn notities", "notities"},
                                                                  {"Spel 004/plaatjes", "/"},
                                                                  {"Spel 004/plaatjes/p1.txt", "p1"}}));
        QCOMPARE(Modus(Pad("Spel 004/Spel 004 vraag.txt")), mode_t(0440));
    }

    void dealMapRestGemeld()
    {
        // What the old folder put aside still holds once the new deal stands and
        // cannot go is never removed: it stays in sight under a recovered name, and
        // the replace reports it.
        Schrijven::ZetZonderWissel(true);
        SchrijfBestand(Pad("KUF_Spel 1/KUF_Spel 1 vraag.txt"), "oud");
        const QString diep = "diep/1/2/3/4/5/6/7/8/9";
        Schrijven::ZetStapHaak([&](const char* stap) {
            if (std::strcmp(stap, "gewisseld") != 0) return;
            // Deeper than the writers remove, in the folder put aside and in the new deal.
            for (const QString& n : QDir(m_map.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
                if (Schrijven::IsTijdelijk(n)) SchrijfBestand(Pad(n + "/" + diep + "/x.txt"), "x");
            QDir().mkpath(Pad("KUF_Spel 1/diep"));
        });
        const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
        QString tekst;
        try {
            Schrijven::DealMap deal(bieb, "KUF_Spel 1");
            deal.Zet("KUF_Spel 1 aftarpel.txt", "nieuw");
            deal.Bewaar(false);
        } catch (const VbFout& f) {
            QCOMPARE(f.Nummer, int(FoutNr::ToegangGeweigerd));
            tekst = f.Tekst;
        }
        QVERIFY2(tekst.contains("diep") && tekst.contains("KUF_Spel 1 hersteld"), qPrintable(tekst));
        QCOMPARE(LeesBestand(Pad("KUF_Spel 1/KUF_Spel 1 aftarpel.txt")), QByteArray("nieuw"));
        QCOMPARE(LeesBestand(Pad("KUF_Spel 1/KUF_Spel 1 vraag.txt")), QByteArray("oud"));
        QCOMPARE(LeesBestand(Pad("KUF_Spel 1 hersteld/" + diep + "/x.txt")), QByteArray("x"));
        QVERIFY(!HeeftTijdelijk(m_map.path()));
        QCOMPARE(Schrijven::NeemHersteld(), QStringList{"KUF_Spel 1 hersteld"});
    }

    void opExfat()
    {
        // The sticks' own file system, where the machine can make one: the name that
        // stands is kept whatever case the library gives, a replace carries what the
        // user kept, and the rename, with no hard links there, copies the files.
        const Exfat stick(Pad("stick"), m_map.filePath("../" + QFileInfo(m_map.path()).fileName() + ".exfat"));
        const auto weg = qScopeGuard([&] { QFile::remove(m_map.filePath("../" + QFileInfo(m_map.path()).fileName() + ".exfat")); });
        if (!stick.gelukt) QSKIP("no exFAT file system can be made here");
        SchrijfBestand(Pad("stick/SPEL 5/SPEL 5 vraag.txt"), "oude vraag");
        SchrijfBestand(Pad("stick/SPEL 5/SPEL 5 extra.txt"), "extra");
        SchrijfBestand(Pad("stick/SPEL 5/.mijn notities"), "notities");
        SchrijfBestand(Pad("stick/SPEL 5/plaatjes/p1.txt"), "p1");
        SchrijfBestand(Pad("stick/INFO.TXT"), "oud");
        const Schrijven::Map usb = Schrijven::Map::Open(stick.map);
        {
            Schrijven::DealMap deal(usb, "Spel 5");
            QCOMPARE(deal.Naam(), QStringLiteral("SPEL 5"));
            deal.Zet("Spel 5 vraag.txt", "nieuwe vraag");
            deal.Zet("Spel 5 aftarpel.txt", "slagen");
            deal.Bewaar(false);
        }
        Schrijven::SchrijfBestand(usb, "info.txt", "nieuw");
        QCOMPARE(Inhoud(stick.map), (QMap<QString, QByteArray>{{"INFO.TXT", "nieuw"},
                                                               {"SPEL 5", "/"},
                                                               {"SPEL 5/.mijn notities", "notities"},
                                                               {"SPEL 5/SPEL 5 extra.txt", "extra"},
                                                               {"SPEL 5/SPEL 5 vraag.txt", "nieuwe vraag"},
                                                               {"SPEL 5/Spel 5 aftarpel.txt", "slagen"},
                                                               {"SPEL 5/plaatjes", "/"},
                                                               {"SPEL 5/plaatjes/p1.txt", "p1"}}));
        Schrijven::HernoemMap(usb, "SPEL 5", "Spel 6", [](const QString& n) { return QString(n).replace("5", "6"); });
        QCOMPARE(Inhoud(stick.map), (QMap<QString, QByteArray>{{"INFO.TXT", "nieuw"},
                                                               {"Spel 6", "/"},
                                                               {"Spel 6/.mijn notities", "notities"},
                                                               {"Spel 6/SPEL 6 extra.txt", "extra"},
                                                               {"Spel 6/SPEL 6 vraag.txt", "nieuwe vraag"},
                                                               {"Spel 6/Spel 6 aftarpel.txt", "slagen"},
                                                               {"Spel 6/plaatjes", "/"},
                                                               {"Spel 6/plaatjes/p1.txt", "p1"}}));
    }

    // Goes through the combinations and leaves out steps that cannot occur, which gives 15 rows: 4
    // for a new deal, 5 for a swap and 6 for a deal moved aside.
    void dealMapGedood_data()
    {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<bool>("bestond");
        QTest::addColumn<bool>("zonderWissel");
        QTest::addColumn<bool>("nieuw"); // the new deal stands afterwards
        const char* stappen[] = {"tijdelijk", "geschreven", "op schijf", "hernoemd", "gewisseld", "opzij", "opgeruimd"};
        for (const bool bestond : {false, true})
            for (const bool zonder : {false, true})
                for (const char* stap : stappen) {
                    // A new deal has no old one to swap, move aside or clear away.
                    if (!bestond && (std::strcmp(stap, "gewisseld") == 0 || std::strcmp(stap, "opzij") == 0 ||
                                     std::strcmp(stap, "opgeruimd") == 0))
                        continue;
                    // A deal that replaces another passes gewisseld where a new one passes
                    // hernoemd.
                    if (bestond && std::strcmp(stap, "hernoemd") == 0) continue;
                    if (!zonder && std::strcmp(stap, "opzij") == 0) continue;
                    if (!bestond && zonder) continue;
                    // Killed at opzij, the new deal does not count as saved: after the sweep the
                    // old one must stand under its own name again.
                    const bool nieuw = std::strcmp(stap, "hernoemd") == 0 || std::strcmp(stap, "gewisseld") == 0 ||
                                       std::strcmp(stap, "opgeruimd") == 0;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2%3")
                                                 .arg(bestond ? "replacing" : "new", stap, zonder ? ", moved aside" : "")))
                        << QString(stap) << bestond << zonder << nieuw;
                }
    }

    void dealMapGedood()
    {
        QFETCH(QString, stap);
        QFETCH(bool, bestond);
        QFETCH(bool, zonderWissel);
        QFETCH(bool, nieuw);
        Schrijven::ZetZonderWissel(zonderWissel);
        const QMap<QString, QByteArray> oud{{"Spel 2", "/"},
                                            {"Spel 2/Spel 2 aftarpel.txt", "oud"},
                                            {"Spel 2/Spel 2 vraag.txt", "oude vraag"}};
        // A replaced deal keeps its old vraag, because only a new one sets that file itself.
        const QMap<QString, QByteArray> na{{"Spel 2", "/"},
                                           {"Spel 2/Spel 2 aftarpel.txt", "nieuw"},
                                           {"Spel 2/Spel 2 vraag.txt", bestond ? "oude vraag" : "nieuwe vraag"}};
        if (bestond) {
            SchrijfBestand(Pad("Spel 2/Spel 2 aftarpel.txt"), "oud");
            SchrijfBestand(Pad("Spel 2/Spel 2 vraag.txt"), "oude vraag");
        }
        const QByteArray s = stap.toLatin1();
        // The library is opened inside the child, so its open folder and everything the deal holds
        // end with the kill.
        QVERIFY(DoodBij(s.constData(), [&] {
            const Schrijven::Map bieb = Schrijven::Map::Open(m_map.path());
            Schrijven::DealMap deal(bieb, "Spel 2");
            deal.Zet("Spel 2 aftarpel.txt", "nieuw");
            if (!bestond) deal.Zet("Spel 2 vraag.txt", "nieuwe vraag");
            deal.NeemOver();
            deal.Bewaar();
        }));
        // The next write into the library sweeps what the kill left.
        Schrijven::RuimOp(Schrijven::Map::Open(m_map.path()));
        QVERIFY(!HeeftTijdelijk(m_map.path()));
        const QMap<QString, QByteArray> nu = Inhoud(m_map.path());
        // No mixture is accepted: the whole new deal, the whole old one or, for a deal that did
        // not exist before, nothing at all.
        if (nieuw) QCOMPARE(nu, na);
        else if (bestond) QCOMPARE(nu, oud);
        else QVERIFY(nu.isEmpty());
    }
};

REGISTREER_TEST(TestSchrijven)
#include "tst_schrijven.moc"
