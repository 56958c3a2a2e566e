// The bridge rules without a window: card codes and texts, the trick winner,
// following suit, the opening-lead line and the trick line.

#include "regels.h"
#include "testhulp.h"

#include <QtTest>

using namespace Kaarten;

// Card codes run from 2201 to 2252 in four blocks of 13, suits S, H, R, K numbered 0 to 3, each
// from two up to ace. A code is 2201 + 13 * suit + (rank - 2), so the ten of H is 2201 + 13 + 8 =
// 2222. Zero stands for no card, and for no seat where seats are numbered 1 to 4.
class TestRegels : public QObject {
    Q_OBJECT

private slots:
    void kaartTekstHeenEnTerug()
    {
        // Goes through the whole range both ways. The fixed length of three holds because the ten
        // is written T: suit letter, blank, rank.
        for (int code = EersteKaartCode; code <= LaatsteKaartCode; ++code) {
            const QString t = KaartTekst(code);
            QCOMPARE(t.size(), 3);
            QCOMPARE(KaartCodeVanTekst(t), code);
        }
        QCOMPARE(KaartTekst(2201), QStringLiteral("S 2"));
        QCOMPARE(KaartTekst(2213), QStringLiteral("S A"));
        QCOMPARE(KaartTekst(2222), QStringLiteral("H T"));
        QCOMPARE(KaartTekst(2252), QStringLiteral("K A"));
        // One past the last code and zero both give an empty text instead of a card.
        QCOMPARE(KaartTekst(2253), QString());
        QCOMPARE(KaartTekst(0), QString());
    }

    // The parser is strict: letter case, the single blank and the one-character rank must all
    // match, otherwise the result is 0.
    void geenKaartTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral(" ");
        QTest::newRow("lower suit") << QStringLiteral("s A");
        QTest::newRow("lower rank") << QStringLiteral("S a");
        QTest::newRow("ten as 10") << QStringLiteral("H 10");
        QTest::newRow("one") << QStringLiteral("H 1");
        QTest::newRow("no blank") << QStringLiteral("SA");
        QTest::newRow("other suit") << QStringLiteral("X A");
    }
    void geenKaartTekst()
    {
        QFETCH(QString, tekst);
        QCOMPARE(KaartCodeVanTekst(tekst), 0);
    }

    void rangWaarde_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("waarde");
        QTest::newRow("ace") << "S A" << 14;
        // H occurs in both places: the first is the suit, the second the king. Only the rank
        // counts here, with the ace high at 14 and 0 for anything that is no rank.
        QTest::newRow("king") << "H H" << 13;
        QTest::newRow("queen") << "R V" << 12;
        QTest::newRow("jack") << "K B" << 11;
        QTest::newRow("ten") << "K T" << 10;
        QTest::newRow("nine") << "K 9" << 9;
        QTest::newRow("two") << "K 2" << 2;
        QTest::newRow("blank") << " " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letter") << "K x" << 0;
    }
    void rangWaarde()
    {
        QFETCH(QString, tekst);
        QFETCH(int, waarde);
        QCOMPARE(RangWaarde(tekst), waarde);
    }

    // The result is the seat number in the order of the cards, 1 to 4, not the position in which
    // they were played. Trumps are compared first, then cards of the suit led; other suits never
    // count.
    void winnaar_data()
    {
        QTest::addColumn<QStringList>("kaarten"); // Noord, Oost, Zuid, West
        QTest::addColumn<QString>("troef");
        QTest::addColumn<QString>("gevraagd");
        QTest::addColumn<int>("winnaar");
        QTest::newRow("ruff wins") << QStringList{"H A", "S 2", "H H", "H 3"} << "S" << "H" << 2;
        // Three trumps worth 3, 12 and 9 were played, so the 12 in third place wins and the ace of
        // the suit led plays no part.
        QTest::newRow("higher of two trumps") << QStringList{"S 3", "H A", "S V", "S 9"} << "S" << "H" << 3;
        QTest::newRow("led suit without trump") << QStringList{"R 2", "K A", "R T", "R 9"} << "" << "R" << 3;
        QTest::newRow("off-suit ace never wins") << QStringList{"R 2", "K A", "R 3", "S A"} << "H" << "R" << 3;
        QTest::newRow("ten beats nine") << QStringList{"K 9", "K T", "K 2", "K 3"} << "" << "K" << 2;
        // The text version has to cope with the blank after the suit letter itself; the jack (11)
        // then beats the ten.
        QTest::newRow("trailing blank on led suit") << QStringList{"K 9", "K T", "K 2", "K B"} << "" << "K " << 4;
        // With neither a trump nor a card of the suit led there is no winner, and the result is 0.
        QTest::newRow("led suit not played") << QStringList{"K 9", "K T", "K 2", "K B"} << "" << "H" << 0;
        QTest::newRow("no trump played, trump suit set") << QStringList{"H V", "H H", "H A", "R A"} << "S" << "H" << 3;
    }
    void winnaar()
    {
        QFETCH(QStringList, kaarten);
        QFETCH(QString, troef);
        QFETCH(QString, gevraagd);
        QFETCH(int, winnaar);
        const std::array<QString, 4> t{kaarten[0], kaarten[1], kaarten[2], kaarten[3]};
        QCOMPARE(SlagWinnaar(t, troef, gevraagd), winnaar);
        std::array<int, 4> c{};
        for (int s = 0; s < 4; ++s) c[s] = KaartCodeVanTekst(kaarten[s]);
        // The same trick goes through the version that works on codes, which must agree. The suit
        // led is trimmed here because this version takes a suit number, not the raw text.
        QCOMPARE(SlagWinnaar(c, KleurVanLetter(troef), KleurVanLetter(gevraagd.trimmed())), winnaar);
    }

    // The hand is a list of suit numbers, not card codes, and -1 as the suit led means nothing has
    // been led yet. A different suit is refused only while the hand still holds the suit led.
    void bijspelen_data()
    {
        QTest::addColumn<int>("kleur");
        QTest::addColumn<int>("gevraagd");
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<bool>("mag");
        QTest::newRow("first card of a trick") << 2 << -1 << QList<int>{0, 1} << true;
        QTest::newRow("follows") << 1 << 1 << QList<int>{1, 0} << true;
        QTest::newRow("revokes") << 0 << 1 << QList<int>{1, 0} << false;
        QTest::newRow("void in the suit led") << 0 << 1 << QList<int>{0, 3} << true;
        QTest::newRow("empty hand") << 3 << 2 << QList<int>{} << true;
    }
    void bijspelen()
    {
        QFETCH(int, kleur);
        QFETCH(int, gevraagd);
        QFETCH(QList<int>, hand);
        QFETCH(bool, mag);
        QCOMPARE(MagBijspelen(kleur, gevraagd, hand), mag);
    }

    // The line is split at the dash: the seat on the left, a suit digit and rank word on the
    // right. The parts are judged separately, so a bad seat gives wind 0 with a valid code, and a
    // bad card gives code 0 while the rank word is kept.
    void uitkomst_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("deel");
        QTest::addColumn<int>("wind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("rangWoord");
        QTest::newRow("Noord spade ace") << "Noord - 0Aas" << true << 1 << 2213 << "Aas";
        // Suit 2 and rank ten give 2201 + 26 + 8 = 2235.
        QTest::newRow("West diamond ten") << "West - 2T" << true << 4 << 2235 << "T";
        QTest::newRow("West heart king") << "West - 1Heer" << true << 4 << 2225 << "Heer";
        QTest::newRow("blanks around") << "  Zuid  -  3Boer " << true << 3 << 2249 << "Boer";
        QTest::newRow("no blanks") << "Oost-1Vrouw" << true << 2 << 2224 << "Vrouw";
        QTest::newRow("seat in lower case") << "noord - 0Aas" << true << 0 << 2213 << "Aas";
        QTest::newRow("rank word in lower case") << "Noord - 0aas" << true << 1 << 0 << "aas";
        QTest::newRow("suit digit 4") << "Noord - 4Aas" << true << 1 << 0 << "Aas";
        QTest::newRow("no dash") << "Noord 0Aas" << false << 0 << 0 << "";
        QTest::newRow("empty") << "" << false << 0 << 0 << "";
        // A dash alone counts as having a card part, even though seat, code and rank word stay
        // empty.
        QTest::newRow("dash only") << "-" << true << 0 << 0 << "";
    }
    void uitkomst()
    {
        QFETCH(QString, regel);
        QFETCH(bool, deel);
        QFETCH(int, wind);
        QFETCH(int, code);
        QFETCH(QString, rangWoord);
        const Uitkomst u = LeesUitkomst(regel);
        QCOMPARE(u.heeftKaartDeel, deel);
        QCOMPARE(u.wind, wind);
        QCOMPARE(u.code, code);
        QCOMPARE(u.rangWoord, rangWoord);
    }

    // The lenient reader ignores letter case and takes an x in the suit place as suit 0, so "x2"
    // becomes 2201. It is stricter about the dash: without blanks around it there is no card part,
    // whereas LeesUitkomst accepts that form.
    void uitkomstRuim()
    {
        QCOMPARE(LeesUitkomstRuim(QStringLiteral("  oOST  - 1AAS ")).code, 2226);
        QCOMPARE(LeesUitkomstRuim(QStringLiteral("  oOST  - 1AAS ")).wind, 2);
        QCOMPARE(LeesUitkomstRuim(QStringLiteral("Noord - x2")).code, 2201);
        QCOMPARE(LeesUitkomstRuim(QStringLiteral("Noord - 010")).code, 0);
        QVERIFY(!LeesUitkomstRuim(QStringLiteral("Noord-0Aas")).heeftKaartDeel);
    }

    // A row holds the playing order and four card codes, separated by bars. The first digit of the
    // order is the leader, and a code of 0 is a card not played.
    void slag_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("trick");
        QTest::addColumn<int>("fout");
        QTest::addColumn<int>("leider");
        QTest::addColumn<QList<int>>("kaarten");
        QTest::newRow("complete") << "2341|2213|2210|2209|2211" << true << 0 << 2 << QList<int>{2213, 2210, 2209, 2211};
        // An empty order is still a valid trick, with leader 0.
        QTest::newRow("rewound row") << "|0|0|0|0" << true << 0 << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("half trick") << "3412|0|2201|2202|0" << true << 0 << 3 << QList<int>{0, 2201, 2202, 0};
        // A blank line is no trick but no error either, so callers must look at both the return
        // value and the error.
        QTest::newRow("blank line") << "   " << false << 0 << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("text field") << "1234|2201|x|2203|2204" << false << 1 << 0 << QList<int>{0, 0, 0, 0};
        // 2253 lies just past the last card code, so it is refused with the same error as a field
        // that is no number.
        QTest::newRow("back is no card") << "1234|2253|2202|2203|2204" << false << 1 << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("fifth field") << "1234|2201|2202|2203|2204|2205" << false << 2 << 0 << QList<int>{0, 0, 0, 0};
    }
    void slag()
    {
        QFETCH(QString, regel);
        QFETCH(bool, trick);
        QFETCH(int, fout);
        QFETCH(int, leider);
        QFETCH(QList<int>, kaarten);
        Slag s;
        SlagFout f;
        QCOMPARE(LeesSlag(regel, s, f), trick);
        QCOMPARE(int(f), fout);
        if (!trick) return;
        QCOMPARE(s.leider, leider);
        for (int i = 0; i < 4; ++i) QCOMPARE(s.kaarten[i], kaarten[i]);
        // Writing the trick back must reproduce the row exactly, so the order is rebuilt from the
        // leader alone: 2 gives 2341, and 0 gives an empty field.
        QCOMPARE(SchrijfSlag(s.leider, s.kaarten), regel);
    }

    void windVolgorde()
    {
        // Seats go round in a circle, so the step past 4 returns to 1 and the step before 1 to 4.
        QCOMPARE(VolgendeWind(4), 1);
        QCOMPARE(VorigeWind(1), 4);
        QCOMPARE(VorigeWind(2), 1);
        QCOMPARE(WindVanWoord(QStringLiteral("Zuid")), 3);
        QCOMPARE(WindVanWoord(QStringLiteral("zuid")), 0);
        QCOMPARE(WindVanLetter(QStringLiteral("W")), 4);
        QCOMPARE(VolgordeVan(2), QStringLiteral("2341"));
    }
};

REGISTREER_TEST(TestRegels)
#include "tst_regels.moc"
