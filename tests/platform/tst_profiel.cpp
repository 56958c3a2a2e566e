// The profile-file reader and writer: the system's matching rules, and a rewrite
// that leaves every line it does not change as it was, byte for byte.

#include "profiel.h"
#include "tekens.h"
#include "testhulp.h"

#include <QFile>
#include <QtTest>

using TestHulp::LeesBestand;

class TestProfiel : public QObject {
    Q_OBJECT

private slots:
    // The section asked for is Standaard in every row. A row that expects an empty value is one
    // where nothing is found, since lezen passes an empty default.
    void lezen_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("waarde");
        QTest::newRow("plain") << QByteArray("[Standaard]\r\nSnelheid=500\r\n") << "Snelheid" << "500";
        QTest::newRow("case") << QByteArray("[STANDAARD]\r\nsnelHEID=500\r\n") << "Snelheid" << "500";
        // Blanks go from around the section name, the key and the value, and also from the key
        // that is asked for. The blank inside "5 0" stays.
        QTest::newRow("blanks") << QByteArray("  [ Standaard ]  \r\n  Snelheid   =  5 0  \r\n") << " Snelheid " << "5 0";
        QTest::newRow("quotes dropped") << QByteArray("[Standaard]\r\nk=\"a b\"\r\n") << "k" << "a b";
        QTest::newRow("single quotes") << QByteArray("[Standaard]\r\nk='x'\r\n") << "k" << "x";
        // A quote is dropped only as one of a pair around the value; a lone opening quote belongs
        // to the value.
        QTest::newRow("one quote kept") << QByteArray("[Standaard]\r\nk=\"x\r\n") << "k" << "\"x";
        QTest::newRow("equals in value") << QByteArray("[Standaard]\r\nk=a=b\r\n") << "k" << "a=b";
        QTest::newRow("first key wins") << QByteArray("[Standaard]\r\nk=1\r\nk=2\r\n") << "k" << "1";
        QTest::newRow("missing key") << QByteArray("[Standaard]\r\nj=1\r\n") << "k" << "";
        QTest::newRow("missing section") << QByteArray("[Ander]\r\nk=1\r\n") << "k" << "";
        QTest::newRow("key before any section") << QByteArray("k=1\r\n[Standaard]\r\n") << "k" << "";
        // The search ends with the first section of the name, so k in the second one is not found.
        QTest::newRow("first section of the name only")
            << QByteArray("[Standaard]\r\na=1\r\n[X]\r\n[Standaard]\r\nk=2\r\n") << "k" << "";
        QTest::newRow("LF ends") << QByteArray("[Standaard]\nk=1\n") << "k" << "1";
        QTest::newRow("CR ends") << QByteArray("[Standaard]\rk=1") << "k" << "1";
        // None of these lines ends the section or matches k. "[kapot" has no closing bracket and
        // so starts no new section, which keeps k=ok within reach.
        QTest::newRow("odd lines") << QByteArray("rommel\r\n[Standaard]\r\n;k=nee\r\n=leeg\r\nzonder\r\n"
                                                 "[kapot\r\n\x01\x02\r\nk=ok\r\n")
                                   << "k" << "ok";
        QTest::newRow("Windows-1252") << QByteArray("[Standaard]\r\nk=caf\xE9\r\n") << "k" << "café";
        // A value is cut at 254 characters, so 46 of the 300 are lost.
        QTest::newRow("300 characters give 254")
            << QByteArray("[Standaard]\r\nk=" + QByteArray(300, 'x') + "\r\n") << "k" << QString(254, u'x');
        QTest::newRow("empty file") << QByteArray("") << "k" << "";
    }

    void lezen()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, sleutel);
        QFETCH(QString, waarde);
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        // The bytes go in as they are, so the line ends and the Windows-1252 byte of a row reach
        // the reader unchanged.
        TestHulp::SchrijfBestand(pad, inhoud);
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), sleutel, QString(), pad), waarde);
    }

    // Asked whole, the value comes back as it stands, blanks inside included;
    // asked with a buffer, it is cut to it.
    void heleWaarde()
    {
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        const QString waarde = QString(47, u'a') + QString(2100, u' ') + QStringLiteral("en meer");
        TestHulp::SchrijfBestand(pad, "[Standaard]\r\nk= " + waarde.toLatin1() + " \r\n");
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QString(), pad, 0), waarde);
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QString(), pad, 2050),
                 waarde.left(2049));
    }

    // The default is not empty here, which tells a returned default apart from an empty result.
    void ontbrekendBestandGeeftStandaard()
    {
        TestHulp::Omgeving o;
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QStringLiteral("d"),
                                     o.Pad(QStringLiteral("geen.ini"))),
                 QStringLiteral("d"));
    }

    void schrijven_data()
    {
        QTest::addColumn<QByteArray>("voor"); // null: no file yet
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QByteArray>("na");
        QTest::newRow("new file") << QByteArray() << "Snelheid" << "500"
                                  << QByteArray("[Standaard]\r\nSnelheid=500\r\n");
        // Only the Snelheid line changes. It loses the blanks around its equals sign but keeps its
        // LF end, and the last line keeps its lone CR.
        QTest::newRow("replace, other lines byte for byte")
            << QByteArray("; kop\n[Standaard]\nSnelheid = 100\nchkSorteerTarpel=1\n  rommel \r") << "Snelheid" << "500"
            << QByteArray("; kop\n[Standaard]\nSnelheid=500\nchkSorteerTarpel=1\n  rommel \r");
        // The section and key keep the letter case found in the file, while the blanks around the
        // key and value go.
        QTest::newRow("key keeps its spelling") << QByteArray("[standaard]\r\n  SNELHEID  = 1 \r\n") << "Snelheid" << "2"
                                                << QByteArray("[standaard]\r\nSNELHEID=2\r\n");
        // The new key goes after the last filled line of the section, before the blank line that
        // sets off the next one.
        QTest::newRow("added at the end of its section")
            << QByteArray("[Standaard]\r\na=1\r\n\r\n[Ander]\r\nb=2\r\n") << "k" << "v"
            << QByteArray("[Standaard]\r\na=1\r\nk=v\r\n\r\n[Ander]\r\nb=2\r\n");
        QTest::newRow("empty section") << QByteArray("[Standaard]\r\n[Ander]\r\n") << "k" << "v"
                                       << QByteArray("[Standaard]\r\nk=v\r\n[Ander]\r\n");
        // The last line first gets an end of its own. Without it the new section header would be
        // glued to b=2.
        QTest::newRow("section added after a last line without end") << QByteArray("[Ander]\r\nb=2") << "k" << "v"
                                                                     << QByteArray("[Ander]\r\nb=2\r\n[Standaard]\r\nk=v\r\n");
        QTest::newRow("key of another section untouched") << QByteArray("[Ander]\r\nk=1\r\n") << "k" << "2"
                                                          << QByteArray("[Ander]\r\nk=1\r\n[Standaard]\r\nk=2\r\n");
        QTest::newRow("value trimmed") << QByteArray() << "k" << "  7 " << QByteArray("[Standaard]\r\nk=7\r\n");
        // CR and LF each turn into a blank, which gives the two blanks in "a  [X]". Written as
        // they are, they would start a section X.
        QTest::newRow("line end in value cannot start a line")
            << QByteArray() << "k" << "a\r\n[X]" << QByteArray("[Standaard]\r\nk=a  [X]\r\n");
        QTest::newRow("Windows-1252") << QByteArray() << "k" << "café" << QByteArray("[Standaard]\r\nk=caf\xE9\r\n");
    }

    void schrijven()
    {
        QFETCH(QByteArray, voor);
        QFETCH(QString, sleutel);
        QFETCH(QString, waarde);
        QFETCH(QByteArray, na);
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        // A null array stands for no file at all, which differs from an empty array; the writer
        // then has to create the file.
        if (!voor.isNull()) TestHulp::SchrijfBestand(pad, voor);
        QVERIFY(Profiel::SchrijfWaarde(QStringLiteral("Standaard"), sleutel, waarde, pad));
        QCOMPARE(LeesBestand(pad), na);
    }

    void bestandInAndereLetterkast()
    {
        TestHulp::Omgeving o;
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("StandaardTarpel.INI")), "[Standaard]\r\nk=1\r\n");
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        QVERIFY(Profiel::SchrijfWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QStringLiteral("2"), pad));
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QString(), pad),
                 QStringLiteral("2"));
        // A second file beside the old one would show up here, even though the value read back
        // above would be right.
        QCOMPARE(QDir(o.map.path()).entryList(QDir::Files), QStringList{"StandaardTarpel.INI"});
    }

    void teGrootBestandWordtNietHerschreven()
    {
        // Rewriting what could only be read in part would lose the rest.
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        // The section and key take 18 bytes and the semicolons fill the whole limit, so the file
        // is 18 bytes too large. The key stands at the very start, so the refusal comes from the
        // size and not from a key out of reach.
        const QByteArray groot = "[Standaard]\r\nk=1\r\n" + QByteArray(Tekens::MaxBestandsGrootte, ';');
        TestHulp::SchrijfBestand(pad, groot);
        QVERIFY(!Profiel::SchrijfWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QStringLiteral("2"), pad));
        QCOMPARE(LeesBestand(pad), groot);
    }

    void mapInPlaatsVanBestand()
    {
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("standaardtarpel.ini"));
        // Makes a folder under the very name of the profile file. The write must report failure,
        // the read must give the default, and the folder must survive both.
        QDir().mkpath(pad);
        QVERIFY(!Profiel::SchrijfWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QStringLiteral("2"), pad));
        QCOMPARE(Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("k"), QString(), pad), QString());
        QVERIFY(QFileInfo(pad).isDir());
    }
};

REGISTREER_TEST(TestProfiel)
#include "tst_profiel.moc"
