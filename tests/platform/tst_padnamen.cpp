// Names matched regardless of letter case, and the check of names from outside.

#include "besturing.h"
#include "padnamen.h"
#include "testhulp.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Builds small folder trees in a temporary environment and checks what Padnamen makes of paths and
// names in them. VindPad walks a path level by level and takes over the spelling found on disk,
// while IsVeiligeNaam judges a single name without touching the disk. The environment also stands
// in for the program folder while it exists.
class TestPadnamen : public QObject {
    Q_OBJECT

private slots:
    void vindPad_data()
    {
        QTest::addColumn<QString>("vraag");
        QTest::addColumn<QString>("antwoord");
        QTest::newRow("exact") << "Aftarpel/Spel 001/Spel 001 Contract.txt"
                               << "Aftarpel/Spel 001/Spel 001 Contract.txt";
        QTest::newRow("every level in another case") << "AFTARPEL/spel 001/SPEL 001 contract.TXT"
                                                     << "Aftarpel/Spel 001/Spel 001 Contract.txt";
        // The folders take their spelling from disk; the last part matches nothing and stays as
        // asked, so a new file can be made under it.
        QTest::newRow("new file keeps its name") << "aftarpel/spel 001/Nieuw.txt"
                                                 << "Aftarpel/Spel 001/Nieuw.txt";
        // Past the missing "Geen" the rest is copied as it stands: "spel 001" keeps its small
        // letter, although a folder of that name exists one level up.
        QTest::newRow("missing level stops the search") << "aftarpel/Geen/spel 001"
                                                        << "Aftarpel/Geen/spel 001";
        QTest::newRow("exact name wins") << "Dubbel/a.txt" << "Dubbel/a.txt";
        QTest::newRow("exact name wins, other") << "Dubbel/A.txt" << "Dubbel/A.txt";
        QTest::newRow("no exact: the equal one") << "Dubbel/b.TXT" << "Dubbel/B.txt";
        // Both files match and neither exactly; a capital sorts before a small letter, so A.txt is
        // taken.
        QTest::newRow("no exact: first of two in name order") << "Dubbel/a.TXT" << "Dubbel/A.txt";
    }

    void vindPad()
    {
        QFETCH(QString, vraag);
        QFETCH(QString, antwoord);
        TestHulp::Omgeving o;
        // a.txt and A.txt must exist side by side, which needs a file system that tells case
        // apart. b.txt.bak shows that a name has to match in full.
        for (const char* f : {"Aftarpel/Spel 001/Spel 001 Contract.txt", "Dubbel/a.txt", "Dubbel/A.txt",
                              "Dubbel/B.txt", "Dubbel/b.txt.bak"})
            TestHulp::SchrijfBestand(o.Pad(QLatin1String(f)), "x");
        QCOMPARE(Padnamen::VindPad(o.Pad(vraag)), o.Pad(antwoord));
    }

    void veiligeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("veilig");
        QTest::newRow("deal") << "KUF_Spel 001" << true;
        QTest::newRow("accents") << "Spel é" << true;
        // Only one or two dots have a special meaning as a path; three are an ordinary name.
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "..\\x" << false;
        // The NUL is added as a QChar because a plain C string would end at it.
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("DEL") << "a\x7f" << false;
        QTest::newRow("C1 control") << QStringLiteral("a\u0085") << false;
        QTest::newRow("colon alone") << ":" << false;
        QTest::newRow("leading colon") << ":teksten.txt" << false;
        QTest::newRow("colon inside") << "Spel:001" << false;
    }

    void veiligeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(bool, veilig);
        QCOMPARE(Padnamen::IsVeiligeNaam(naam), veilig);
    }

    void nooitInDeBronnen()
    {
        // A name with a leading ":" stays a file name: no path built from it
        // reaches the built-in resources (":/teksten.txt" is one).
        TestHulp::Omgeving o;
        const QString map = o.Pad(QStringLiteral("aftarpel"));
        QVERIFY(QDir().mkpath(map + QStringLiteral("/:")));
        QDir().mkpath(QDir(map).filePath(QStringLiteral("Spel 001")));
        QCOMPARE(Padnamen::InMap(map, QStringLiteral(":")), map + QStringLiteral("/:"));
        // A name that starts with a slash is still joined under the folder; the doubled slash
        // shows it was not taken as an absolute path.
        QCOMPARE(Padnamen::InMap(map + u'/', QStringLiteral("/teksten.txt")), map + QStringLiteral("//teksten.txt"));
        QCOMPARE(Padnamen::VindPad(map + QStringLiteral("/:/x.txt")), map + QStringLiteral("/:/x.txt"));
        QVERIFY(!QFileInfo::exists(Padnamen::VindPad(QStringLiteral(":/teksten.txt"))));
        // Proves that the check above means something: the resource exists, yet the path from
        // VindPad does not reach it.
        QVERIFY(QFileInfo::exists(QStringLiteral(":/teksten.txt"))); // the resource is there
        VbDirList lijst;
        lijst.ZetPath(map);
        QCOMPARE(lijst.ListCount(), 2);
        // The colon sorts before the S of "Spel 001", so this folder comes first, given as a full
        // path.
        QCOMPARE(lijst.List(0), map + QStringLiteral("/:"));
    }

    void programmaMapVoorTests()
    {
        // Read before the environment exists, to compare with after its end.
        const QString echt = Padnamen::ProgrammaMap();
        {
            TestHulp::Omgeving o;
            QCOMPARE(Padnamen::ProgrammaMap(), o.map.path());
        }
        // The end of the block destroyed the environment, which must put the real folder back for
        // later tests.
        QCOMPARE(Padnamen::ProgrammaMap(), echt);
        QVERIFY(!echt.isEmpty());
    }
};

REGISTREER_TEST(TestPadnamen)
#include "tst_padnamen.moc"
