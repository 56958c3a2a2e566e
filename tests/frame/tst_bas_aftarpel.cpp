// The shared services: numbered texts, filling in, the settings file, and the file,
// folder, list and special-folder helpers.

#include "bas_aftarpel.h"
#include "besturing.h"
#include "formulier.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Bas_Aftarpel;

class TestBasAftarpel : public QObject {
    Q_OBJECT

private slots:
    void leesResString_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("1") << 1 << "Quorvenix";
        QTest::newRow("7") << 7 << "Afsluiten";
        QTest::newRow("56") << 56 << "Weet u zeker dat u spel ~ wilt wissen?";
        // Compared character for character, so the spelling and the double blank belong to the
        // expected text. The bar comes back unchanged too; turning it into a line break is left to
        // MetRegels.
        QTest::newRow("98, two blanks") << 98
                                        << "Ik heb de foutmelding in het klembord geplaats.|Open de  kladblok en kies daar voor Plakken";
        QTest::newRow("106") << 106 << "U kunt de uitkomst niet verwijderen.";
        // 10019 gives the same text as 19 in the seat rows below, while 10054 has none, just like
        // 54 in nummerZonderTekst_data.
        QTest::newRow("five digits taken whole") << 10019 << "Noord";
        // Callers compare these exactly.
        const char* letters[] = {"S", "H", "R", "K", "N", "O", "Z", "W", "A", "H", "V", "B", "T"};
        // Numbers 34 to 46: i = 0 expects "S" for 34 and i = 12 expects "T" for 46. "H" stands at
        // both 35 and 43, so a letter cannot be traced back to one number.
        for (int i = 0; i < 13; ++i)
            QTest::newRow(qPrintable(QStringLiteral("letter %1").arg(34 + i))) << 34 + i << QString::fromLatin1(letters[i]);
        const char* woorden[] = {"Noord", "Oost", "Zuid", "West"};
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("seat %1").arg(19 + i))) << 19 + i << QString::fromLatin1(woorden[i]);
        const char* kleuren[] = {"Schoppen", "Harten", "Ruiten", "Klaveren"};
        // Numbers 27 to 30, in the same suit order as the letters S, H, R, K at 34 to 37.
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("suit %1").arg(27 + i))) << 27 + i << QString::fromLatin1(kleuren[i]);
    }

    void leesResString()
    {
        QFETCH(int, n);
        QFETCH(QString, tekst);
        TestHulp::Omgeving o;
        QCOMPARE(LeesResString(n), tekst);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    // The rows probe gaps between numbers that do have a text (54 lies below 56, 99 below 106),
    // the number just past 106, zero and a negative one.
    void nummerZonderTekst_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("54") << 54;
        QTest::newRow("99") << 99;
        QTest::newRow("107") << 107;
        QTest::newRow("10054") << 10054;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -5;
    }

    void nummerZonderTekst()
    {
        QFETCH(int, n);
        TestHulp::Omgeving o;
        QCOMPARE(LeesResString(n), QString());
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Bas_Aftarpel - General - LeesResString"));
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        // The caller goes on.
        QCOMPARE(LeesResString(4), QStringLiteral("Spellen"));
        // The report window is loaded but still open. The program ends when that window closes, as
        // sluitAndereForms shows, so no end is counted yet.
        QCOMPARE(o.eindes, 0);
    }

    void vulIn_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tilde");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("uit");
        QTest::newRow("every tilde") << "~ en ~" << "A" << QString() << "A en A";
        QTest::newRow("plus kept without a value") << "~ + 1" << "A" << QString() << "A + 1";
        QTest::newRow("both") << "Kan ~ niet wijzigen in +.||+ bestaat al." << "Spel 1" << "Spel 2"
                              << "Kan Spel 1 niet wijzigen in Spel 2.||Spel 2 bestaat al.";
        // Filling in two passes would go wrong here: after ~ became "A+B", a second pass for +
        // would give "ACB / C". The next row catches the opposite order, where + becomes "~~" and
        // a later pass for ~ would give "xx / x".
        QTest::newRow("a value holding + is not filled again") << "~ / +" << "A+B" << "C" << "A+B / C";
        QTest::newRow("a value holding ~ is not filled again") << "+ / ~" << "x" << "~~" << "~~ / x";
        // The plus value is empty but not null, and that decides: the null QString() of the second
        // row leaves the + standing, the empty text removes it, so "a+b" becomes "ab".
        QTest::newRow("empty plus fills") << "a+b" << "" << "" << "ab";
    }

    void vulIn()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, tilde);
        QFETCH(QString, plus);
        QFETCH(QString, uit);
        QCOMPARE(VulIn(tekst, tilde, plus), uit);
    }

    void metRegels() { QCOMPARE(MetRegels(QStringLiteral("a|b||c")), QStringLiteral("a\nb\n\nc")); }

    void iniNieuwBestand()
    {
        TestHulp::Omgeving o;
        QVERIFY(!QFile::exists(IniBestand()));
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), QStringLiteral("500"), IniBestand());
        QFile f(IniBestand());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are compared whole: a new file starts with the section header, has CR LF line
        // ends and holds no blank line.
        QCOMPARE(f.readAll(), QByteArray("[Standaard]\r\nSnelheid=500\r\n"));
        // A value from before the call, so that a LeesIni that left the variable alone would show
        // up. iniLeeg uses it in the same way to prove that a missing key clears the old value.
        IniWaarde = QStringLiteral("oud");
        LeesIni(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), IniBestand());
        QCOMPARE(IniWaarde, QStringLiteral("500"));
        QCOMPARE(IniBestand(), o.Pad(QStringLiteral("standaardtarpel.ini")));
    }

    void iniLeeg_data()
    {
        QTest::addColumn<QByteArray>("inhoud"); // null: no file
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("waarde");
        QTest::newRow("no file") << QByteArray() << "Snelheid" << "";
        // The key does exist, but under another section; finding it there would give "5" instead
        // of an empty value.
        QTest::newRow("no section") << QByteArray("[Ander]\r\nSnelheid=5\r\n") << "Snelheid" << "";
        QTest::newRow("no key") << QByteArray("[Standaard]\r\nLaatsteZORP=Spel 1\r\n") << "Snelheid" << "";
        QTest::newRow("empty value") << QByteArray("[Standaard]\r\nSnelheid=\r\n") << "Snelheid" << "";
        // A long value is cut without a report: of the 300 characters 254 are left.
        QTest::newRow("300 characters") << QByteArray("[Standaard]\r\nLaatsteZORP=" + QByteArray(300, 'z') + "\r\n")
                                        << "LaatsteZORP" << QString(254, u'z');
    }

    void iniLeeg()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, sleutel);
        QFETCH(QString, waarde);
        TestHulp::Omgeving o;
        if (!inhoud.isNull()) TestHulp::SchrijfBestand(IniBestand(), inhoud);
        IniWaarde = QStringLiteral("oud");
        LeesIni(QStringLiteral("Standaard"), sleutel, IniBestand());
        QCOMPARE(IniWaarde, waarde);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void iniWeigertStil()
    {
        // A write the system refuses passes silently; the key keeps its old value.
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("map/standaardtarpel.ini"));
        // mkpath makes a folder at the very path of the settings file, so the file cannot be
        // opened for writing.
        QDir().mkpath(pad);
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), QStringLiteral("500"), pad);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(QFileInfo(pad).isDir());
    }

    // The answer is not a yes or no: -1 means there is no file, which includes a folder of that
    // name, and 0 means an empty file. Used as a condition, -1 would count as true and an existing
    // empty file as false.
    void bestaatBestand_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<int>("antwoord");
        QTest::newRow("missing") << "geen.txt" << -1;
        QTest::newRow("missing folder") << "geen/x.txt" << -1;
        QTest::newRow("a folder") << "map" << -1;
        QTest::newRow("empty") << "leeg.txt" << 0;
        QTest::newRow("one byte") << "een.txt" << 1;
        QTest::newRow("other case") << "EEN.TXT" << 1;
        QTest::newRow("empty path") << "" << -1;
    }

    void bestaatBestand()
    {
        QFETCH(QString, rel);
        QFETCH(int, antwoord);
        TestHulp::Omgeving o;
        QDir().mkpath(o.Pad(QStringLiteral("map")));
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("leeg.txt")), "");
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("een.txt")), "x");
        // The empty row passes an empty path itself; o.Pad of an empty name would point into the
        // environment's folder and test something else.
        QCOMPARE(int(BestaatBestand(rel.isEmpty() ? QString() : o.Pad(rel))), antwoord);
    }

    void maakMappen_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("daarna"); // the caller's variable afterwards
        QTest::addColumn<QStringList>("mappen"); // folders that exist afterwards
        QTest::newRow("two levels") << "Data/aftarpel" << "Data/aftarpel/" << QStringList{"Data", "Data/aftarpel"};
        QTest::newRow("ends in a slash") << "Data/x/" << "Data/x/" << QStringList{"Data/x"};
        QTest::newRow("all exist") << "Bestaat/al" << "Bestaat/al/" << QStringList{"Bestaat/al"};
        // The caller's variable keeps the spelling it came with, while the new folder lands inside
        // the existing "Bestaat/al".
        QTest::newRow("existing level in another case") << "bestaat/AL/nieuw" << "bestaat/AL/nieuw/"
                                                        << QStringList{"Bestaat/al/nieuw"};
    }

    void maakMappen()
    {
        QFETCH(QString, rel);
        QFETCH(QString, daarna);
        QFETCH(QStringList, mappen);
        TestHulp::Omgeving o;
        // Made for every row, so the count at the end of the test is 1 even for rows that work
        // under "Data".
        QDir().mkpath(o.Pad(QStringLiteral("Bestaat/al")));
        // MaakMappen changes its argument, adding a closing slash if there is none, so it needs a
        // variable of its own.
        QString pad = o.Pad(rel);
        MaakMappen(pad);
        QCOMPARE(pad, o.map.path() + u'/' + daarna);
        for (const QString& m : mappen) QVERIFY2(QFileInfo(o.Pad(m)).isDir(), qPrintable(m));
        // No folder in another case beside the existing one.
        QCOMPARE(QDir(o.map.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(QStringLiteral("estaat"),
                                                                                       Qt::CaseInsensitive).size(),
                 1);
    }

    void maakMappenWortel()
    {
        QString wortel = QStringLiteral("/");
        MaakMappen(wortel);
        // The root already ends in a slash and must not become "//".
        QCOMPARE(wortel, QStringLiteral("/"));
    }

    void maakMappenFaaltStil()
    {
        TestHulp::Omgeving o;
        // A plain file where a folder is needed makes the creation fail. The slash is added all
        // the same, so a caller cannot take it as proof that the folder exists.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("bestand")), "x");
        QString pad = o.Pad(QStringLiteral("bestand/onder"));
        MaakMappen(pad);
        QCOMPARE(pad, o.Pad(QStringLiteral("bestand/onder/")));
        QVERIFY(!QFileInfo::exists(o.Pad(QStringLiteral("bestand/onder"))));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void getListBoxIndex_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("index");
        QTest::newRow("exact, case ignored") << "SPEL 010" << true << 1;
        QTest::newRow("prefix") << "spel" << false << 0;
        // The first entry, "Spel 002", fails at the sixth character, so the search goes on to
        // "spel 010" at index 1.
        QTest::newRow("prefix, later entry") << "spel 01" << false << 1;
        QTest::newRow("none") << "Spel 3" << false << -1;
        QTest::newRow("exact is not a prefix") << "Spel" << true << -1;
        QTest::newRow("empty prefix") << "" << false << 0;
        // The spade sign is found as if it were "?", which leads to the entry "Spel ?" at index 2.
        QTest::newRow("outside the code page") << QStringLiteral("Spel \u2660") << true << 2;
    }

    void getListBoxIndex()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, exact);
        QFETCH(int, index);
        TestHulp::Omgeving o;
        VbList lijst;
        for (const char* s : {"Spel 002", "spel 010", "Spel ?"}) lijst.AddItem(QLatin1String(s));
        QCOMPARE(GetListBoxIndex(&lijst, tekst, exact), index);
    }

    void getListBoxIndexFout()
    {
        // A failure reports and answers -1: 0 would name the first entry.
        TestHulp::Omgeving o;
        QCOMPARE(GetListBoxIndex(nullptr, QStringLiteral("x"), true), -1);
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Bas_Aftarpel - General - GetListBoxIndex"));
        VbList leeg;
        // The empty prefix that found entry 0 in the table above has no entry to match here.
        QCOMPARE(GetListBoxIndex(&leeg, QString(), false), -1);
    }

    void getSpecialfolder_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("prefix"); // WINEPREFIX; empty: unset
        QTest::addColumn<QString>("map");    // after drive_c; empty: ""
        QTest::newRow("38") << 38 << "/opt/wijn" << "Program Files";
        QTest::newRow("42") << 42 << "/opt/wijn" << "Program Files (x86)";
        QTest::newRow("38 without prefix") << 38 << "" << "Program Files";
        QTest::newRow("unknown") << 5 << "/opt/wijn" << "";
    }

    void getSpecialfolder()
    {
        QFETCH(int, nummer);
        QFETCH(QString, prefix);
        QFETCH(QString, map);
        // The environment is shared by the whole test process, so the old value is kept and put
        // back.
        const QByteArray oud = qgetenv("WINEPREFIX");
        if (prefix.isEmpty())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", prefix.toLocal8Bit());
        const QString uit = GetSpecialfolder(nummer);
        // Restored before the first comparison, because a failing QCOMPARE returns from the test
        // at once and would leave the changed value behind for later tests.
        if (oud.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", oud);
        if (map.isEmpty()) {
            QCOMPARE(uit, QString());
            return;
        }
        // The answer has a fixed length: the path, one NUL, then blanks.
        // "/opt/wijn/drive_c/Program Files" has 31 characters, so the NUL is at index 31 and 511 -
        // 31 = 480 blanks follow, 512 in all.
        QCOMPARE(uit.size(), 512);
        const qsizetype nul = uit.indexOf(QChar(0));
        QVERIFY(nul > 0);
        QCOMPARE(uit.mid(nul + 1), QString(511 - nul, u' '));
        const QString basis = prefix.isEmpty() ? QDir::home().filePath(QStringLiteral(".wine")) : prefix;
        QCOMPARE(QString(uit).remove(QChar(0)).trimmed(), basis + QStringLiteral("/drive_c/") + map);
    }

    void sluitAndereForms()
    {
        TestHulp::Omgeving o;
        SluitAndereForms(); // nothing loaded: nothing happens
        Vensters::Geef(QStringLiteral("frmTarpel01"));
        SluitAndereForms();
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel01")));
        QCOMPARE(o.eindes, 0);
        // Every other window closes; the error report window stays, and the program
        // with it, until the user closes it.
        Vensters::Registreer(QStringLiteral("frmTarpel03"),
                             [] { return new Formulier(QStringLiteral("frmTarpel03")); });
        Vensters::Geef(QStringLiteral("frmTarpel03"));
        Vensters::Geef(QStringLiteral("frmTarpel08"));
        SluitAndereForms();
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel03")));
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QCOMPARE(o.eindes, 0);
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    }
};

REGISTREER_TEST(TestBasAftarpel)
#include "tst_bas_aftarpel.moc"
