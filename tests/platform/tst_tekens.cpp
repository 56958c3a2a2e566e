// Windows-1252 files: the byte mapping, line splitting, reading limits and the
// atomic writes that replace a file of another letter case.

#include "fout.h"
#include "tekens.h"
#include "testhulp.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using TestHulp::FoutVan;
using TestHulp::LeesBestand;

// Exercises the Windows-1252 side of Tekens: trimming, conversion both ways, line splitting, and
// reading and writing files. Qt Test runs a slot once per row of the slot with the same name plus
// _data, and QFETCH picks up that row's columns by name. The file tests each build their own
// TestHulp::Omgeving and take their paths from its Pad, so rows share no files. Expected failures
// go through FoutVan, which gives the error number as a value to compare, 0 when nothing was
// raised.
class TestTekens : public QObject {
    Q_OBJECT

private slots:
    void zonderBlanco_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("uit");
        QTest::newRow("blanks around") << "  Noord  " << "Noord";
        QTest::newRow("blanks inside stay") << " Ruiten Vrouw " << "Ruiten Vrouw";
        // Only the space character is trimmed. QString::trimmed() would also take the tab here and
        // the CR LF in the next row.
        QTest::newRow("a tab stays") << "\tOost " << "\tOost";
        QTest::newRow("CR LF stay") << "Zuid\r\n " << "Zuid\r\n";
        QTest::newRow("blanks only") << "    " << "";
        QTest::newRow("empty") << "" << "";
    }

    void zonderBlanco()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, uit);
        QCOMPARE(Tekens::ZonderBlanco(tekst), uit);
    }

    void elkeByteHeenEnTerug()
    {
        QByteArray alle;
        // Covers the five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90 and 9D) too: each
        // needs a character of its own that maps back to the same byte, or a file read and
        // rewritten would change.
        for (int b = 0; b < 256; ++b) alle.append(char(b));
        QCOMPARE(Tekens::Naar1252(Tekens::Van1252(alle)), alle);
    }

    void tekens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");
        // Bytes 80 to 9F are where Windows-1252 departs from Latin-1, which has control characters
        // there; a plain Latin-1 conversion would fail this row and the next two.
        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("\u20AC");
        QTest::newRow("quotes") << QByteArray("\x93q\x94") << QStringLiteral("\u201Cq\u201D");
        QTest::newRow("Y diaeresis") << QByteArray("\x9F") << QStringLiteral("\u0178");
        QTest::newRow("accents") << QByteArray("\xE9\xEB\xEF") << QStringLiteral("éëï");
        QTest::newRow("nbsp") << QByteArray("\xA0") << QStringLiteral("\u00A0");
    }

    void tekens()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        QCOMPARE(Tekens::Van1252(bytes), tekst);
        QCOMPARE(Tekens::Naar1252(tekst), bytes);
    }

    void onbekendTekenWordtVraagteken()
    {
        // Neither the spade nor the Chinese character exists in Windows-1252. Each turns into
        // exactly one question mark, so four characters stay four bytes and later positions do not
        // shift.
        QCOMPARE(Tekens::Naar1252(QStringLiteral("a\u2660b\u4E2D")), QByteArray("a?b?"));
    }

    void splitsRegels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("mixed") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
        // A line end closes a line and does not open a new one: "a\r\n" gives one line, not a
        // second empty one. By the same rule a text of just "\r\n" gives one empty line, while an
        // empty text gives none.
        QTest::newRow("final end") << "a\r\n" << QStringList{"a"};
        QTest::newRow("empty line kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        // CR and LF count as one end only in that order; reversed, the LF ends "a" and the CR ends
        // an empty line.
        QTest::newRow("LF then CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only an end") << "\r\n" << QStringList{""};
        QTest::newRow("no end") << "abc" << QStringList{"abc"};
    }

    void splitsRegels()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, regels);
        QCOMPARE(Tekens::SplitsRegels(tekst), regels);
    }

    void schrijfRegelsMetCrLf()
    {
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("x.txt"));
        Tekens::SchrijfRegels(pad, {QStringLiteral("Café"), QString(), QStringLiteral("€")});
        // The last line gets its CR LF as well, and the empty string becomes a bare CR LF. The é
        // and the € take one byte each, E9 and 80, where UTF-8 would need two and three.
        QCOMPARE(LeesBestand(pad), QByteArray("Caf\xE9\r\n\r\n\x80\r\n"));
        QCOMPARE(Tekens::LeesRegels(pad), (QStringList{"Café", "", "€"}));
    }

    void schrijvenVervangtAndereLetterkast()
    {
        TestHulp::Omgeving o;
        const QString oud = o.Pad(QStringLiteral("Spel 001 Contract.TXT"));
        TestHulp::SchrijfBestand(oud, "oud");
        Tekens::SchrijfBytes(o.Pad(QStringLiteral("spel 001 contract.txt")), "nieuw");
        const QStringList namen = QDir(o.map.path()).entryList(QDir::Files);
        // On a case-sensitive file system a plain write would leave two files. The single entry
        // shows that the existing file was replaced and kept its own spelling.
        QCOMPARE(namen, QStringList{"Spel 001 Contract.TXT"});
        QCOMPARE(LeesBestand(oud), QByteArray("nieuw"));
    }

    void mislukteSchrijfactieLaatMapHeel_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::newRow("missing folder") << QStringLiteral("nergens/x.txt");
        QTest::newRow("a folder in the way") << QStringLiteral("map");
    }

    void mislukteSchrijfactieLaatMapHeel()
    {
        QFETCH(QString, rel);
        TestHulp::Omgeving o;
        QDir().mkpath(o.Pad(QStringLiteral("map")));
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("map/binnen.txt")), "blijft");
        // Both rows must give the same error number, whether the parent folder is missing or the
        // target name belongs to a folder.
        QCOMPARE(FoutVan([&] { Tekens::SchrijfBytes(o.Pad(rel), "x"); }), FoutNr::ToegangGeweigerd);
        QCOMPARE(LeesBestand(o.Pad(QStringLiteral("map/binnen.txt"))), QByteArray("blijft"));
        // QSaveFile leaves no temporary file behind.
        QCOMPARE(QDir(o.map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void lezen_data()
    {
        QTest::addColumn<QString>("vraag"); // the name asked for
        QTest::addColumn<qint64>("grootte"); // -1: no file is made
        QTest::addColumn<int>("fout");
        QTest::newRow("exact") << "deal.txt" << qint64(3) << 0;
        QTest::newRow("other case") << "DEAL.TXT" << qint64(3) << 0;
        // The file deal.txt is made in this row as well; the read fails because another name is
        // asked for.
        QTest::newRow("missing") << "ander.txt" << qint64(3) << FoutNr::BestandNietGevonden;
        QTest::newRow("a folder") << "map" << qint64(3) << FoutNr::ToegangGeweigerd;
        // The limit is inclusive: a file of exactly MaxBestandsGrootte bytes is read, one byte
        // more is refused.
        QTest::newRow("at the limit") << "deal.txt" << Tekens::MaxBestandsGrootte << 0;
        QTest::newRow("over the limit") << "deal.txt" << Tekens::MaxBestandsGrootte + 1 << FoutNr::BestandTeGroot;
    }

    void lezen()
    {
        QFETCH(QString, vraag);
        QFETCH(qint64, grootte);
        QFETCH(int, fout);
        TestHulp::Omgeving o;
        QDir().mkpath(o.Pad(QStringLiteral("map")));
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("deal.txt")), QByteArray(grootte, 'a'));
        QByteArray gelezen;
        QCOMPARE(FoutVan([&] { gelezen = Tekens::LeesBytes(o.Pad(vraag)); }), fout);
        // After an error the assignment in the lambda never happened and gelezen is still empty,
        // so the size says something only when no error is expected.
        if (fout == 0) QCOMPARE(gelezen.size(), grootte);
    }
};

REGISTREER_TEST(TestTekens)
#include "tst_tekens.moc"
