// The card play on a small card table built here: the opening lead, a card leaving
// its hand, the trick record, damaged trick lines and the hands turned face up.

#include "bas_aftarpel.h"
#include "formulier.h"
#include "kaarten.h"
#include "plaatjes.h"
#include "testhulp.h"
#include "twips.h"

#include <QDir>
#include <QtTest>

using namespace Kaarten;

namespace {

// Just the controls the card play reaches, named as on the player.
class Tafel : public Formulier {
    Q_OBJECT
public:
    // Creation order matters: the pictures are made seat by seat, Noord, Oost, Zuid, West, and Qt
    // stacks later children on top. oostEinde relies on this when it checks that Oost's cards have
    // been brought in front of West's.
    Tafel() : Formulier(QStringLiteral("frmTafel"))
    {
        const char* handen[4] = {"picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};
        for (int s = 0; s < 4; ++s)
            for (int i = 1; i <= 13; ++i) {
                auto* p = new VbPicture(this);
                // Neighbouring pictures are 570 twips apart but 1560 wide, so each covers most of
                // the one before it. Picture 7 of Noord, for instance, starts at 1000 + 7 * 570 =
                // 4990.
                Twips::Move(p, 1000 + 570 * i, 300 + 2500 * s, 1560, 2340);
                p->ZetPicture(2253);
                p->ZetBorderStyle(0);
                p->show();
                Registreer(p, QLatin1String(handen[s]), i);
            }
        for (int s = 1; s <= 4; ++s) {
            auto* p = new VbPicture(this);
            // An empty place on the table reads as picture 0. No border is set here, unlike on the
            // hand pictures: the tests take border 1 for an empty place and 0 for one with a card.
            p->WisPicture();
            p->show();
            Registreer(p, QStringLiteral("picPlay"), s);
        }
        const char* kleuren[4] = {"lstSchoppen", "lstHarten", "lstRuiten", "lstKlaveren"};
        for (const char* k : kleuren)
            for (int s = 1; s <= 4; ++s) {
                auto* l = new VbList(this);
                // The lists sort as text. All card codes have four digits, so text order is also
                // number order; a "0" lands in front of them.
                l->ZetSorted(true);
                Registreer(l, QLatin1String(k), s);
            }
        for (const char* n : {"lstAfTarpel", "lstInformatie", "lstKaarten", "lstKnipTekst"}) {
            auto* l = new VbList(this);
            l->hide();
            Registreer(l, QLatin1String(n));
        }
        auto* woorden = Geef<VbList>(QStringLiteral("lstKaarten"));
        // The empty first row makes the row number equal to the card code minus 2200. Code 2224 is
        // row 24: 13 spades, then the 11th heart word, "Vrouw". Without it every card would be one
        // word off.
        woorden->AddItem(QString());
        for (int kleur = 0; kleur < 4; ++kleur)
            for (const char* w : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "Boer", "Vrouw", "Heer", "Aas"})
                woorden->AddItem(QLatin1String(w));
        // One symbol picture per suit, in the order of the card codes: spades 109, hearts 108,
        // diamonds 107, clubs 106. slagCel expects these same numbers in the trick record.
        const int symbolen[4] = {109, 108, 107, 106};
        for (int i = 1; i <= 4; ++i) {
            auto* p = new VbPicture(this);
            p->ZetPicture(symbolen[i - 1]);
            p->hide();
            Registreer(p, QStringLiteral("picSym"), i);
        }
        for (const char* n : {"picN", "picO", "picZ", "picW", "lblN", "lblO", "lblZ", "lblW", "lblSlag"})
            for (int r = 1; r <= 13; ++r) {
                // The first letter of the name picks the class: "picN" becomes a picture, "lblN"
                // or "lblSlag" a label. All cells start hidden, so a test can tell which ones the
                // play has filled.
                QWidget* w = n[0] == 'p' ? static_cast<QWidget*>(new VbPicture(this)) : new VbLabel(this);
                w->hide();
                Registreer(w, QLatin1String(n), r);
            }
        for (const char* n : {"txtKnipTekst", "txtInformatie"}) Registreer(new VbTextBox(this), QLatin1String(n));
        for (const char* n : {"cmdStart", "cmdVerder", "cmdFocus"}) Registreer(new VbButton(this), QLatin1String(n));
        timer = new VbTimer(this);
        Registreer(timer, QStringLiteral("timSpeelKaart"));
        auto* slagen = new VbFrame(this);
        // The left edge, 13484, is the right-hand limit for Oost's cards. oostEinde moves the
        // frame to other values to try that limit.
        Twips::Move(slagen, 13484, 5000, 5625, 3795);
        Registreer(slagen, QStringLiteral("fraSlagen"));
    }

    // Seats count from 1, Noord, to 4, West, and pictures from 1 to 13. Slot 0 of the table is
    // only a filler, so wind must be 1 to 4.
    VbPicture* Kaart(int wind, int i) const
    {
        const char* handen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};
        return Geef<VbPicture>(QLatin1String(handen[wind]), i);
    }
    VbPicture* Plek(int wind) const { return Geef<VbPicture>(QStringLiteral("picPlay"), wind); }
    VbList* Lijst(const char* naam) const { return Geef<VbList>(QLatin1String(naam)); }
    // Deals a seat's cards into its suit lists as the reader does.
    void Deel(int wind, const QList<int>& codes)
    {
        for (int c : codes) {
            // The limits are the first codes of the next suit: spades 2201 to 2213, hearts up to
            // 2226, diamonds up to 2239, clubs from 2240. So 2224 goes to lstHarten, and a 0 ends
            // up among the spades, which openVolgorde uses.
            const char* naam = c < 2214 ? "lstSchoppen" : c < 2227 ? "lstHarten" : c < 2240 ? "lstRuiten" : "lstKlaveren";
            Geef<VbList>(QLatin1String(naam), wind)->AddItem(QString::number(c));
        }
    }
    // "1" for every picture of the seat shown, "0" for a hidden one.
    QString Zichtbaar(int wind) const
    {
        // Picture 1 is the leftmost character, so the result can be compared directly with the
        // strings in the data rows.
        QString uit;
        for (int i = 1; i <= 13; ++i) uit += Lid::Visible(Kaart(wind, i)) ? u'1' : u'0';
        return uit;
    }
    QList<int> Beelden(int wind) const
    {
        QList<int> uit;
        for (int i = 1; i <= 13; ++i) uit << Kaart(wind, i)->Picture();
        return uit;
    }

    // Kept as a member because beschadigdeSlagRegel starts it and then checks that it has been
    // stopped. The form is its parent.
    VbTimer* timer;
};

// The position in the play is held in globals that the play functions read and change, so a test
// sets all four before its call. SlagNummer counts from 0: value 4 means the fifth trick line and
// row 5 of the record. The seat in aanZet counts from 1.
void ZetStand(int gespeeld, int inSlag, int slag, int aanZet)
{
    GespeeldeKaarten = qint16(gespeeld);
    KaartInSlag = qint16(inSlag);
    SlagNummer = qint16(slag);
    SpelerAanZet = qint16(aanZet);
}

// Both ends are included, and the run goes down when van is above tot: Reeks(2213, 2201) gives 13
// codes from the ace to the two. Equal ends give one code.
QList<int> Reeks(int van, int tot)
{
    QList<int> uit;
    for (int c = van; van <= tot ? c <= tot : c >= tot; c += van <= tot ? 1 : -1) uit << c;
    return uit;
}

} // namespace

class TestKaartspel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;
    // Declared after env, so it is also destroyed before env when the test object itself goes.
    std::unique_ptr<Tafel> tafel;

    // Points the game's globals at a folder inside the test environment. The folder is made even
    // when bestand is false, so that case is about a missing file and not a missing folder. The
    // file name has to begin with SpelNaam.
    void SchrijfUitkomst(const QByteArray& regel, bool bestand)
    {
        Bas_Aftarpel::SpelMap = env->Pad(QStringLiteral("aftarpel/Spel 9"));
        Bas_Aftarpel::SpelNaam = QStringLiteral("Spel 9");
        QDir().mkpath(Bas_Aftarpel::SpelMap);
        if (bestand)
            TestHulp::SchrijfBestand(QDir(Bas_Aftarpel::SpelMap).filePath(QStringLiteral("Spel 9 Uitkomst.txt")),
                                     regel + "\r\n");
    }

private slots:
    // Runs once, before the first Tafel is built, since its constructor already asks for pictures
    // by number.
    void initTestCase() { Plaatjes::MaakPlaatjes(); }

    // Runs before each data row, not just each test. The play state is global and would otherwise
    // carry over from the row before; AfspelenGestopt, for one, is left true by
    // beschadigdeSlagRegel.
    void init()
    {
        env = std::make_unique<TestHulp::Omgeving>();
        tafel = std::make_unique<Tafel>();
        ZetVariabelenOpNul();
        AfspelenGestopt = false;
    }

    void cleanup()
    {
        // The form goes first, while the environment it was built in still exists.
        tafel.reset();
        env.reset();
    }

    void uitkomst_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<int>("code"); // 0: no lead placed
        // The seat that leads the first card, as a number. This is not the seat in the global
        // Leider, which leiderWoord holds.
        QTest::addColumn<int>("leider");
        QTest::addColumn<QString>("dummy");
        // The dummy is the next seat after the one that leads, and Leider names the seat opposite
        // the dummy. When West leads, the dummy is Noord and Leider is Zuid.
        QTest::addColumn<QString>("leiderWoord");
        // The digit is the suit, counted from 0 in code order, followed by the rank word. "2Vrouw"
        // gives 2200 + 2 * 13 + 11 = 2237.
        QTest::newRow("West ruiten vrouw") << QByteArray("West - 2Vrouw") << 2237 << 4 << "Noord" << "Zuid";
        QTest::newRow("Zuid klaveren tien") << QByteArray("Zuid - 3t") << 2248 << 3 << "West" << "Oost";
        QTest::newRow("Noord schoppen aas") << QByteArray("Noord - 0Aas") << 2213 << 1 << "Oost" << "West";
        QTest::newRow("case and blanks") << QByteArray("  oOST  - 1AAS ") << 2226 << 2 << "Zuid" << "Noord";
        QTest::newRow("blank before the rank") << QByteArray("Oost - 3 heer") << 2251 << 2 << "Zuid" << "Noord";
        // A suit that is not a digit counts as 0, so "x2" is the two of spades, 2201. A digit
        // outside 0 to 3 is refused instead, as the "suit digit 4" row shows.
        QTest::newRow("suit not a digit") << QByteArray("Noord - x2") << 2201 << 1 << "Oost" << "West";
        // The ten is written "t" in this file, as in "3t" above, although the word list shows it
        // as "10".
        QTest::newRow("10 is no rank word") << QByteArray("Noord - 010") << 0 << 0 << "" << "";
        QTest::newRow("suit digit 4") << QByteArray("Noord - 4Aas") << 0 << 0 << "" << "";
        // The separator is a dash with a blank on both sides; extra blanks around the seat or at
        // the end do no harm.
        QTest::newRow("no separator") << QByteArray("Noord-0Aas") << 0 << 0 << "" << "";
        // The seat must match as a whole word, so a name that merely starts with "Noord" is
        // refused.
        QTest::newRow("unknown seat") << QByteArray("Noordwest - 0Aas") << 0 << 0 << "" << "";
        QTest::newRow("empty line") << QByteArray("") << 0 << 0 << "" << "";
        QTest::newRow("no file") << QByteArray("no file") << 0 << 0 << "" << "";
    }

    void uitkomst()
    {
        QFETCH(QByteArray, regel);
        QFETCH(int, code);
        QFETCH(int, leider);
        QFETCH(QString, dummy);
        QFETCH(QString, leiderWoord);
        // The text "no file" is only a marker in the data. With it the folder stays empty and the
        // line is not written.
        SchrijfUitkomst(regel, regel != "no file");
        // The trick record takes the recorded play's card, whatever the lead file says.
        tafel->Lijst("lstAfTarpel")->AddItem(QStringLiteral("1234|2202|2215|2228|2241"));

        PlaatdeUitkomst(*tafel);

        for (int s = 1; s <= 4; ++s) {
            // In the failing rows leider is 0, which matches no seat, so all four places must
            // still be empty.
            QCOMPARE(tafel->Plek(s)->Picture(), s == leider ? code : 0);
            QCOMPARE(tafel->Plek(s)->BorderStyle(), s == leider ? 0 : 1);
        }
        QCOMPARE(Dummy, dummy);
        QCOMPARE(Leider, leiderWoord);
        QCOMPARE(int(SpelerAanZet), leider);
        // The opening lead counts as a played card and as the first card in the trick. After a
        // failure both counters stay at 0.
        QCOMPARE(int(GespeeldeKaarten), code ? 1 : 0);
        QCOMPARE(int(KaartInSlag), code ? 1 : 0);
        if (code) {
            QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
            const char* cellen[5] = {nullptr, "lblN", "lblO", "lblZ", "lblW"};
            auto* cel = tafel->Geef<VbLabel>(QLatin1String(cellen[leider]), 1);
            // The recorded line holds a three for each seat, and none of the leads in the data is
            // a three. The caption "3" therefore proves that the word came from the trick line.
            QCOMPARE(cel->Caption(), QStringLiteral("3"));
            QVERIFY(Lid::Visible(cel));
        } else {
            QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - PlaatdeUitkomst"));
            QVERIFY(!Lid::Visible(tafel->Geef<VbLabel>(QStringLiteral("lblSlag"), 1)));
        }
    }

    void kaartUitHand_data()
    {
        QTest::addColumn<int>("tagPlek"); // picture whose Tag holds the card; 0 for a face-down hand
        QTest::addColumn<QString>("voor");
        QTest::addColumn<QString>("na");
        QTest::newRow("face up, by its Tag") << 5 << "1111111111111" << "1111011111111";
        // The Tag decides even when its picture is already hidden: no other card may be taken away
        // in its place.
        QTest::newRow("face up, Tag on a hidden picture") << 5 << "1111011111111" << "1111011111111";
        QTest::newRow("face down, last shown") << 0 << "1111111111110" << "1111111111100";
        // Without Tags the last picture still showing goes, here number 10, and the earlier gap at
        // 2 is left alone.
        QTest::newRow("face down, gaps") << 0 << "1011111111000" << "1011111110000";
        QTest::newRow("face down, nothing left") << 0 << "0000000000000" << "0000000000000";
    }

    void kaartUitHand()
    {
        QFETCH(int, tagPlek);
        QFETCH(QString, voor);
        QFETCH(QString, na);
        tafel->Lijst("lstAfTarpel")->AddItem(QStringLiteral("2341|2202|2213|2228|2241"));
        if (tagPlek) {
            // Each picture first gets a Tag other than 2213, so the one set next is the only
            // match. For a face-down hand the Tags are left unset.
            for (int i = 1; i <= 13; ++i) Lid::ZetTag(tafel->Kaart(2, i), QString::number(2240 + i));
            Lid::ZetTag(tafel->Kaart(2, tagPlek), QStringLiteral("2213"));
        }
        for (int i = 1; i <= 13; ++i) tafel->Kaart(2, i)->setVisible(voor[i - 1] == u'1');
        // First trick, one card already on the table, Oost to play. Oost's card is the second card
        // field of the line, 2213, wherever Oost stands in the order.
        ZetStand(2, 1, 0, 2);

        PlaatsKaart(*tafel);

        QCOMPARE(tafel->Zichtbaar(2), na);
        QCOMPARE(tafel->Plek(2)->Picture(), 2213);
        QCOMPARE(tafel->Plek(2)->BorderStyle(), 0);
        QCOMPARE(int(KaartInSlag), 2);
        QCOMPARE(tafel->Geef<VbLabel>(QStringLiteral("lblO"), 1)->Caption(), QStringLiteral("Aas"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        // Only the seat that plays may lose a card.
        QCOMPARE(tafel->Zichtbaar(1), QStringLiteral("1111111111111"));
    }

    void slagRegelLezen_data()
    {
        // The trick line as the player and the editor both read it: the leader, and
        // per seat its card or the error that stops the trick.
        QTest::addColumn<QString>("regel");
        QTest::addColumn<int>("leider");
        QTest::addColumn<QList<int>>("kaarten"); // a negative entry: that error number
        // The first digit of the order is the leader. The cards stand in fixed seat order, Noord
        // to West, whatever the order says, so "3412" changes the leader and not who holds which
        // card.
        QTest::newRow("whole") << "3412|2202|2215|2228|2241" << 3 << QList<int>{2202, 2215, 2228, 2241};
        QTest::newRow("a trailing bar") << "1234|2202|2215|2228|2241|" << 1 << QList<int>{2202, 2215, 2228, 2241};
        QTest::newRow("more fields") << "1234|2202|2215|2228|2241|x|9" << 1 << QList<int>{2202, 2215, 2228, 2241};
        // A field that is not there gives error 9, a field with an unusable number error 326.
        // Either one affects only its own seat; the others can still be read.
        QTest::newRow("four fields") << "1234|2202|2215|2228" << 1 << QList<int>{2202, 2215, 2228, -9};
        QTest::newRow("card 0") << "1234|2202|0|2228|2241" << 1 << QList<int>{2202, -326, 2228, 2241};
        QTest::newRow("blanks before a card") << "1234| 2202|2215|2228|2241" << 1 << QList<int>{2202, 2215, 2228, 2241};
        // Blanks are accepted in front of a card but not in front of the order. The first
        // character is then no seat digit, so the leader is 0.
        QTest::newRow("blank before the order") << " 1234|2202|2215|2228|2241" << 0 << QList<int>{2202, 2215, 2228, 2241};
        QTest::newRow("empty line") << "" << 0 << QList<int>{-9, -9, -9, -9};
    }

    void slagRegelLezen()
    {
        QFETCH(QString, regel);
        QFETCH(int, leider);
        QFETCH(QList<int>, kaarten);
        const QStringList velden = SlagVelden(regel);
        // Field 0 is read without a check, so SlagVelden has to return at least one field, even
        // for an empty line.
        QCOMPARE(LeiderVan(velden[0]), leider);
        for (int w = 1; w <= 4; ++w) {
            // The sign tells the two cases apart: positive is a card to be returned, negative is
            // the number of the error that must be raised.
            const int verwacht = kaarten[w - 1];
            if (verwacht > 0)
                QCOMPARE(KaartVanWind(velden, w), verwacht);
            else
                QCOMPARE(TestHulp::FoutVan([&] { KaartVanWind(velden, w); }), -verwacht);
        }
    }

    void kaartVelden_data()
    {
        // One card field as the player and the editor read it: the card, or 326 for
        // a field that is no card, whatever number it holds.
        QTest::addColumn<QString>("veld");
        QTest::addColumn<int>("kaart"); // a negative entry: that error number
        QTest::newRow("first card") << "2201" << 2201;
        QTest::newRow("last card") << "2252" << 2252;
        QTest::newRow("blanks before") << "   2213" << 2213;
        QTest::newRow("tab before") << "\t2213" << 2213;
        QTest::newRow("plus sign") << "+2213" << 2213;
        QTest::newRow("letters after") << "2213abc" << 2213;
        QTest::newRow("whole fraction") << "2213.0" << 2213;
        QTest::newRow("exponent") << "2.213e3" << 2213;
        QTest::newRow("d exponent") << "2213D0" << 2213;
        QTest::newRow("point first") << ".2213e4" << 2213;
        QTest::newRow("minus sign") << "-2213" << -326;
        QTest::newRow("fraction") << "2213.5" << -326;
        QTest::newRow("blank inside") << "22 13" << -326;
        QTest::newRow("hexadecimal") << "&H8A0" << -326;
        QTest::newRow("blanks only") << "   " << -326;
        QTest::newRow("empty") << "" << -326;
        QTest::newRow("zero") << "0" << -326;
        QTest::newRow("below the cards") << "2200" << -326;
        QTest::newRow("the back") << "2253" << -326;
        QTest::newRow("five digits") << "99999" << -326;
        QTest::newRow("past 64 bits") << "99999999999999999999" << -326;
        QTest::newRow("largest double") << "1.7e308" << -326;
        QTest::newRow("past a double") << "1e999" << -326;
        QTest::newRow("past a double, d exponent") << "2243d2217" << -326;
        QTest::newRow("past a double, negative") << "-1e999" << -326;
        QTest::newRow("below a double") << "2213e-999" << -326;
        QTest::newRow("zero past a double") << "0e99999" << -326;
    }

    void kaartVelden()
    {
        QFETCH(QString, veld);
        QFETCH(int, kaart);
        const QStringList velden = SlagVelden(QStringLiteral("1234|") + veld + QStringLiteral("|2215|2228|2241"));
        if (kaart > 0)
            QCOMPARE(KaartVanWind(velden, 1), kaart);
        else
            QCOMPARE(TestHulp::FoutVan([&] { KaartVanWind(velden, 1); }), -kaart);
        QCOMPARE(KaartVanWind(velden, 2), 2215);
    }

    void beschadigdeSlagRegel_data()
    {
        QTest::addColumn<QString>("regel"); // trick 1; Oost is to play
        // Oost's own card is sound here, but seat 2 is missing from the order, and that alone must
        // stop the play.
        QTest::newRow("seat missing from the order") << "134|2202|2215|2228|2241";
        QTest::newRow("empty order") << "|2202|2215|2228|2241";
        QTest::newRow("card 0") << "2341|2202|0|2228|2241";
        QTest::newRow("empty card") << "2341|2202||2228|2241";
        QTest::newRow("card missing") << "2341|2202";
        // Codes outside 2201 to 2252 are refused on both sides: 2115 lies below, and 2253, the
        // picture of a face-down card, lies just above.
        QTest::newRow("small face, no card") << "2341|2202|2115|2228|2241";
        QTest::newRow("beyond the cards") << "2341|2202|2253|2228|2241";
        // A null string, unlike an empty one, means that no line is added to the list at all.
        QTest::newRow("no line") << QString();
    }

    void beschadigdeSlagRegel()
    {
        QFETCH(QString, regel);
        if (!regel.isNull()) tafel->Lijst("lstAfTarpel")->AddItem(regel);
        ZetStand(2, 1, 0, 2);
        // The timer is switched on first, because its being off afterwards would otherwise prove
        // nothing.
        tafel->timer->ZetInterval(100);
        tafel->timer->ZetEnabled(true);

        PlaatsKaart(*tafel);

        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - PlaatsKaart"));
        QCOMPARE(tafel->Plek(2)->Picture(), 0);
        QCOMPARE(tafel->Plek(2)->BorderStyle(), 1);
        // A bad line must leave the table as it was: the counter is not raised, no card leaves the
        // hand and no cell is filled.
        QCOMPARE(int(KaartInSlag), 1);
        QCOMPARE(tafel->Zichtbaar(2), QStringLiteral("1111111111111"));
        QVERIFY(!Lid::Visible(tafel->Geef<VbLabel>(QStringLiteral("lblO"), 1)));
        QVERIFY(!tafel->timer->Enabled());
        QVERIFY(AfspelenGestopt);
    }

    void slagCel_data()
    {
        QTest::addColumn<int>("kaart");
        QTest::addColumn<int>("symbool");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<bool>("rood");
        // The rows take the lowest and highest cards around the suit borders, where a shift of one
        // would give the wrong symbol, word or colour.
        QTest::newRow("schoppen 2") << 2201 << 109 << "2" << false;
        QTest::newRow("schoppen aas") << 2213 << 109 << "Aas" << false;
        QTest::newRow("harten 2") << 2214 << 108 << "2" << true;
        QTest::newRow("harten vrouw") << 2224 << 108 << "Vrouw" << true;
        QTest::newRow("ruiten 2") << 2227 << 107 << "2" << true;
        QTest::newRow("ruiten aas") << 2239 << 107 << "Aas" << true;
        QTest::newRow("klaveren 2") << 2240 << 106 << "2" << false;
        QTest::newRow("klaveren 10") << 2248 << 106 << "10" << false;
    }

    void slagCel()
    {
        QFETCH(int, kaart);
        QFETCH(int, symbool);
        QFETCH(QString, woord);
        QFETCH(bool, rood);
        auto* lijst = tafel->Lijst("lstAfTarpel");
        for (int t = 1; t <= 3; ++t) lijst->AddItem(QStringLiteral("1234|2202|2215|2228|2241"));
        // Row 4 of Oost holds a card of the other colour, in the same column.
        lijst->AddItem(QStringLiteral("2341|2202|%1|2228|2241").arg(rood ? 2201 : 2214));
        lijst->AddItem(QStringLiteral("2341|2202|%1|2228|2241").arg(kaart));
        // SlagNummer 3 reads the fourth line and fills row 4; 4 then does the same for row 5. The
        // three lines added first only make these positions exist.
        ZetStand(0, 0, 3, 2);
        ToonGespeeldeKaart(*tafel);
        ZetStand(0, 0, 4, 2);
        ToonGespeeldeKaart(*tafel);

        auto* beeld = tafel->Geef<VbPicture>(QStringLiteral("picO"), 5);
        auto* label = tafel->Geef<VbLabel>(QStringLiteral("lblO"), 5);
        QCOMPARE(beeld->Picture(), symbool);
        QCOMPARE(beeld->BorderStyle(), 0);
        QVERIFY(Lid::Visible(beeld));
        QCOMPARE(label->Caption(), woord);
        QCOMPARE(label->ForeColor(), rood ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // Both colours are checked in one column, so the colour has to be set for each cell and
        // cannot be left over from the row above.
        QCOMPARE(tafel->Geef<VbLabel>(QStringLiteral("lblO"), 4)->ForeColor(), rood ? QColor(0, 0, 0) : QColor(255, 0, 0));
        QVERIFY(Lid::Visible(label));
        QVERIFY(Lid::Visible(tafel->Geef<VbLabel>(QStringLiteral("lblSlag"), 5)));
        QVERIFY(!Lid::Visible(tafel->Geef<VbLabel>(QStringLiteral("lblSlag"), 6)));
        QVERIFY(!Lid::Visible(tafel->Geef<VbLabel>(QStringLiteral("lblN"), 5)));
    }

    void openVolgorde_data()
    {
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<QList<int>>("beelden"); // pictures 1 to 13 afterwards
        QTest::addColumn<bool>("fout");
        // The suits are laid spades, hearts, clubs, diamonds, each from high to low, so clubs come
        // before diamonds although their codes are higher. An empty suit leaves no gap: clubs
        // follow the spades from picture 4.
        QTest::newRow("void in harten")
            << QList<int>{2201, 2213, 2205, 2240, 2252, 2245, 2241, 2239, 2227, 2230, 2233, 2236, 2238}
            << QList<int>{2213, 2205, 2201, 2252, 2245, 2241, 2240, 2239, 2238, 2236, 2233, 2230, 2227} << false;
        QTest::newRow("13 schoppen") << Reeks(2201, 2213) << Reeks(2213, 2201) << false;
        QTest::newRow("all four suits")
            << QList<int>{2214, 2215, 2216, 2201, 2202, 2203, 2227, 2228, 2229, 2240, 2241, 2242, 2243}
            << QList<int>{2203, 2202, 2201, 2216, 2215, 2214, 2243, 2242, 2241, 2240, 2229, 2228, 2227} << false;
        // The "0" of an unfinished recording is sorted first among the spades.
        QTest::newRow("unfinished recording")
            << QList<int>{0, 2213, 2214, 2215, 2216, 2217, 2218, 2219, 2220, 2221, 2222, 2223, 2224}
            << QList<int>{2213, 2253, 2253, 2253, 2253, 2253, 2253, 2253, 2253, 2253, 2253, 2253, 2253} << true;
        // A short hand is no error. The twelve cards fill pictures 1 to 12 and number 13 stays
        // face down.
        QTest::newRow("twelve cards")
            << Reeks(2214, 2225) << QList<int>{2225, 2224, 2223, 2222, 2221, 2220, 2219, 2218, 2217, 2216, 2215, 2214, 2253}
            << false;
    }

    void openVolgorde()
    {
        QFETCH(QList<int>, hand);
        QFETCH(QList<int>, beelden);
        QFETCH(bool, fout);
        tafel->Deel(1, hand);
        Dummy = QStringLiteral("Noord");

        ToonKaartenDummy(*tafel);

        QCOMPARE(tafel->Beelden(1), beelden);
        for (int i = 1; i <= 13; ++i) {
            const QString tag = Lid::Tag(tafel->Kaart(1, i));
            // The Tag must hold the same code as the picture, since that is how a face-up card is
            // found when it is played. A face-down picture has none.
            QCOMPARE(tag, beelden[i - 1] == 2253 ? QString() : QString::number(beelden[i - 1]));
        }
        QCOMPARE(tafel->Zichtbaar(1), QStringLiteral("1111111111111"));
        // In the unfinished recording 2213 is laid first, then the 0 raises the error. The hearts
        // after it are not reached, so pictures 2 to 13 stay at 2253.
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty(), !fout);
    }

    void startHanden_data()
    {
        QTest::addColumn<QString>("dummy");
        QTest::addColumn<QString>("leider");
        QTest::addColumn<int>("open1");     // seats laid face up, 0 for none
        QTest::addColumn<int>("open2");
        QTest::addColumn<int>("uitkomst"); // seat whose picture 13 goes, 0 for none
        // The dummy and the seat opposite are laid open. The seat before the dummy has led, so it
        // loses its last picture: with dummy Noord that is West, seat 4.
        QTest::newRow("dummy Noord") << "Noord" << "Zuid" << 1 << 3 << 4;
        QTest::newRow("dummy Oost") << "Oost" << "West" << 2 << 4 << 1;
        // Case and surrounding blanks in the seat words do not matter. Unknown words, in the last
        // row, open nothing and raise no error.
        QTest::newRow("dummy Zuid") << " zuid " << "NOORD" << 3 << 1 << 2;
        QTest::newRow("dummy West") << "West" << "Oost" << 4 << 2 << 3;
        QTest::newRow("no seat words") << "" << "" << 0 << 0 << 0;
        QTest::newRow("unknown words") << "Noordoost" << "Zuidwest" << 0 << 0 << 0;
    }

    void startHanden()
    {
        QFETCH(QString, dummy);
        QFETCH(QString, leider);
        QFETCH(int, open1);
        QFETCH(int, open2);
        QFETCH(int, uitkomst);
        // Each seat gets one whole suit, seat 2 for instance 2214 to 2226, so a hand laid at the
        // wrong seat shows up at once.
        for (int s = 1; s <= 4; ++s) tafel->Deel(s, Reeks(2201 + 13 * (s - 1), 2213 + 13 * (s - 1)));
        Dummy = dummy;
        Leider = leider;

        ToonKaartenDummy(*tafel);
        ToonKaartenLeider(*tafel);

        for (int s = 1; s <= 4; ++s) {
            const bool open = s == open1 || s == open2;
            QCOMPARE(tafel->Kaart(s, 1)->Picture(), open ? 2213 + 13 * (s - 1) : 2253);
            QCOMPARE(Lid::Tag(tafel->Kaart(s, 13)), open ? QString::number(2201 + 13 * (s - 1)) : QString());
            QCOMPARE(tafel->Zichtbaar(s), s == uitkomst ? QStringLiteral("1111111111110") : QStringLiteral("1111111111111"));
        }
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void westEinde()
    {
        ZetGeometrie();
        // Four spades, no hearts, five clubs and four diamonds. The missing suit keeps its row:
        // the tops go from 3300 to 4300 and then 4800, with the place for hearts left open.
        tafel->Deel(4, {2201, 2205, 2209, 2213, 2240, 2242, 2244, 2246, 2248, 2227, 2230, 2233, 2236});
        for (int i = 1; i <= 13; ++i) tafel->Kaart(4, i)->hide();

        WestZijnKaarten(*tafel);

        const double boven[14] = {0, 3300, 3300, 3300, 3300, 4300, 4300, 4300, 4300, 4300, 4800, 4800, 4800, 4800};
        const int kolom[14] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4};
        for (int i = 1; i <= 13; ++i) {
            QCOMPARE(Twips::Top(tafel->Kaart(4, i)), boven[i]);
            // The column starts again at 1 for each suit. The fifth club, picture 9, therefore
            // stands at 570 + 5 * 570 = 3420.
            QCOMPARE(Twips::Left(tafel->Kaart(4, i)), 570 + 570.0 * kolom[i]);
        }
        QCOMPARE(Twips::Left(tafel->Kaart(4, 9)), 3420.0);
        QCOMPARE(tafel->Beelden(4),
                 (QList<int>{2213, 2209, 2205, 2201, 2248, 2246, 2244, 2242, 2240, 2236, 2233, 2230, 2227}));
        QCOMPARE(tafel->Zichtbaar(4), QStringLiteral("1111111111111"));
        QCOMPARE(WestBoven, 4800.0);
    }

    void oostEinde_data()
    {
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<double>("rand"); // left of the trick record
        QTest::addColumn<double>("links");
        const QList<int> vier = {2201, 2202, 2203, 2204, 2214, 2215, 2216, 2227, 2228, 2229, 2240, 2241, 2242};
        // The longest suit sets the right end: 9090 + 4 * 570 + 1560 = 12930. The limit is 13484 -
        // 128 = 13356, so nothing has to move.
        QTest::newRow("4-3-3-3") << vier << 13484.0 << 9090.0;
        QTest::newRow("right end on the bound") << vier << 13058.0 << 9090.0;
        // The limit is now 12929, one less than the right end, so the start moves left by one
        // whole card step: 9090 - 570 = 8520.
        QTest::newRow("one twip over the bound") << vier << 13057.0 << 8520.0;
        QTest::newRow("five spades") << QList<int>{2201, 2202, 2203, 2204, 2205, 2214, 2215, 2216, 2227, 2228, 2240, 2241, 2242}
                                     << 13484.0 << 8520.0;
        QTest::newRow("six hearts") << QList<int>{2201, 2202, 2214, 2215, 2216, 2217, 2218, 2219, 2227, 2228, 2240, 2241, 2242}
                                    << 13484.0 << 7950.0;
        // The longest suit is the last one laid here, yet it must still count for the shared left
        // edge.
        QTest::newRow("five diamonds last")
            << QList<int>{2201, 2202, 2203, 2214, 2215, 2216, 2240, 2241, 2227, 2228, 2229, 2230, 2231} << 13484.0
            << 8520.0;
        // Nine cards more than four take nine steps of 570, so the start becomes 3960 and the
        // right end is 12930 again.
        QTest::newRow("thirteen clubs") << Reeks(2240, 2252) << 13484.0 << 9090.0 - 9 * 570;
    }

    void oostEinde()
    {
        QFETCH(QList<int>, hand);
        QFETCH(double, rand);
        QFETCH(double, links);
        ZetGeometrie();
        Twips::ZetLeft(tafel->Geef<QWidget>(QStringLiteral("fraSlagen")), rand);
        tafel->Deel(2, hand);
        for (int i = 1; i <= 13; ++i) tafel->Kaart(2, i)->hide();

        OostZijnKaarten(*tafel);

        QCOMPARE(OostLinks, links);
        QCOMPARE(OostBoven, 4800.0);
        double rechts = 0;
        for (int i = 1; i <= 13; ++i) {
            const VbPicture* p = tafel->Kaart(2, i);
            QVERIFY(Twips::Left(p) > links);
            rechts = std::max(rechts, Twips::Left(p) + Twips::Width(p));
        }
        QVERIFY(rechts <= rand - 128);
        // The hand may not move further than needed: one step less to the left would have crossed
        // the limit.
        QVERIFY(rechts > rand - 128 - 570);
        QCOMPARE(tafel->Zichtbaar(2), QStringLiteral("1111111111111"));
        // Brought to the front: over West's pictures, which were made after East's.
        const QObjectList& kinderen = tafel->children();
        // Raising a widget in Qt moves it to the end of its parent's child list, so a higher index
        // means further to the front.
        QVERIFY(kinderen.indexOf(tafel->Kaart(2, 1)) > kinderen.indexOf(tafel->Kaart(4, 13)));
        // Within the hand, later cards must lie over earlier ones, or the overlap would hide the
        // wrong side.
        QVERIFY(kinderen.indexOf(tafel->Kaart(2, 13)) > kinderen.indexOf(tafel->Kaart(2, 1)));
    }

    void noordEnZuidHeel()
    {
        tafel->Deel(1, Reeks(2201, 2213));
        tafel->Deel(3, Reeks(2240, 2252));
        // Noord has gaps and Zuid is hidden completely; both must come back with all 13 cards.
        for (int i : {2, 7, 13}) tafel->Kaart(1, i)->hide();
        for (int i = 1; i <= 13; ++i) tafel->Kaart(3, i)->hide();
        const double links7 = Twips::Left(tafel->Kaart(1, 7));

        NoordZijnKaarten(*tafel);
        ZuidZijnKaarten(*tafel);

        QCOMPARE(tafel->Beelden(1), Reeks(2213, 2201));
        QCOMPARE(tafel->Beelden(3), Reeks(2252, 2240));
        QCOMPARE(tafel->Zichtbaar(1), QStringLiteral("1111111111111"));
        QCOMPARE(tafel->Zichtbaar(3), QStringLiteral("1111111111111"));
        // Noord's hand is filled again where it stands; its pictures are not moved.
        QCOMPARE(Twips::Left(tafel->Kaart(1, 7)), links7);
    }
};

// The moc include below brings in the generated code for the Q_OBJECT classes of this source file,
// and so has to come after their definitions.
REGISTREER_TEST(TestKaartspel)
#include "tst_kaartspel.moc"
