// The deal readers and the face-down table on the player: where the hands, spots,
// counters and headers stand, what the bidding, question, caption and play files
// give, and how damaged or missing files are met.

#include "biedingsvak.h"
#include "kaarten.h"
#include "plaatjes.h"
#include "tafelhulp.h"
#include "twips.h"
#include "vensterlijst.h"

#include <QtTest>

using namespace Kaarten;
using namespace Dealhulp;
using namespace Tafelhulp;

namespace {

// Lbl, Pic and Lijst share one convention: a negative index looks up a control by name alone, and
// an index of 0 or higher looks up an element of a control array. Indexes are passed on as given,
// so zero-based arrays such as lblNum and one-based ones such as picKaartNoord both work.
VbLabel* Lbl(Formulier* f, const char* naam, int index = -1)
{
    return index < 0 ? f->Geef<VbLabel>(QLatin1String(naam)) : f->Geef<VbLabel>(QLatin1String(naam), index);
}

VbPicture* Pic(Formulier* f, const char* naam, int index = -1)
{
    return index < 0 ? f->Geef<VbPicture>(QLatin1String(naam)) : f->Geef<VbPicture>(QLatin1String(naam), index);
}

VbList* Lijst(Formulier* f, const char* naam, int index = -1)
{
    return index < 0 ? f->Geef<VbList>(QLatin1String(naam)) : f->Geef<VbList>(QLatin1String(naam), index);
}

// Copies the entries in list order, so a whole list can be compared in one QCOMPARE and a failure
// shows where the two differ.
QStringList Inhoud(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
    return uit;
}

// Indexed by seat number, 1 Noord to 4 West, the same order as lstHand and picPlay. Element 0 is a
// null filler and must not be looked up.
const char* const Handen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};

// The bidding box alone, made as the windows make it, with the preparation
// window's column edges.
class Biedkast : public Formulier {
    Q_OBJECT
public:
    Biedkast() : Formulier(QStringLiteral("frmBiedkast"))
    {
        auto* kader = Maak<VbFrame>(this, QStringLiteral("fraBieding"), 100, 100, 4035, 3030);
        kader->hide();
        MaakBiedingsvak(*this, kader, {540, 1500, 2340, 3180}, QStringLiteral("1"), QStringLiteral("*"));
    }
};

// Hands cut short: North has four pictures, East six.
class Halve : public Formulier {
    Q_OBJECT
public:
    // The counts are chosen to break the layout loops at a known point. Noord fails at its fifth
    // card, and Oost at its seventh, which is in the second row because the first row holds four
    // cards.
    Halve() : Formulier(QStringLiteral("frmHalve"))
    {
        const struct {
            const char* hand;
            int aantal;
        } handen[2] = {{"picKaartNoord", 4}, {"picKaartOost", 6}};
        for (const auto& h : handen)
            for (int i = 1; i <= h.aantal; ++i) {
                auto* p = new VbPicture(this);
                p->hide();
                Registreer(p, QLatin1String(h.hand), i);
            }
    }
};

} // namespace

class TestKaarten : public QObject {
    Q_OBJECT

private slots:
    // ---- the face-down table

    void handen_data()
    {
        // Noord and Zuid lie in one row with a step of 570: Noord 13 is at 3200 + 12 * 570 =
        // 10040. Oost and West lie in rows of 4, 3, 3 and 3 cards, each row 500 lower. Card 5
        // therefore opens row two, card 8 row three and card 11 row four, and Oost 13 is the third
        // card of the last row: 9660 + 2 * 570 = 10800 across, 3300 + 3 * 500 = 4800 down.
        QTest::addColumn<int>("wind");
        QTest::addColumn<int>("kaart");
        QTest::addColumn<double>("links");
        QTest::addColumn<double>("boven");
        QTest::newRow("Noord 1") << 1 << 1 << 3200.0 << 300.0;
        QTest::newRow("Noord 13") << 1 << 13 << 10040.0 << 300.0;
        QTest::newRow("Zuid 1") << 3 << 1 << 2800.0 << 7680.0;
        QTest::newRow("Zuid 13") << 3 << 13 << 9640.0 << 7680.0;
        QTest::newRow("Oost 1") << 2 << 1 << 9660.0 << 3300.0;
        QTest::newRow("Oost 4") << 2 << 4 << 11370.0 << 3300.0;
        QTest::newRow("Oost 5") << 2 << 5 << 9660.0 << 3800.0;
        QTest::newRow("Oost 8") << 2 << 8 << 9660.0 << 4300.0;
        QTest::newRow("Oost 13") << 2 << 13 << 10800.0 << 4800.0;
        QTest::newRow("West 1") << 4 << 1 << 1140.0 << 3300.0;
        QTest::newRow("West 7") << 4 << 7 << 2280.0 << 3800.0;
        QTest::newRow("West 11") << 4 << 11 << 1140.0 << 4800.0;
    }

    void handen()
    {
        QFETCH(int, wind);
        QFETCH(int, kaart);
        QFETCH(double, links);
        QFETCH(double, boven);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(f->UBound(QLatin1String(Handen[wind])), 13);
        VbPicture* p = Pic(f, Handen[wind], kaart);
        QCOMPARE(Twips::Left(p), links);
        QCOMPARE(Twips::Top(p), boven);
        // The deal is already read at this point, yet the card shows 2253 and not the number of
        // the card it holds: the hands stay face down after loading.
        QCOMPARE(p->Picture(), 2253);
        QCOMPARE(p->BorderStyle(), 0);
        QVERIFY(Lid::Visible(p));
        // The row tops are globals that the layout moves down while it places the rows. After a
        // complete layout they must be back at 3300, although the last row stood at 4800, or a
        // following layout would start too low.
        QCOMPARE(OostBoven, 3300.0);
        QCOMPARE(WestBoven, 3300.0);
        QVERIFY(omgeving.berichten.isEmpty());
        QVERIFY(FoutInfoLeeg());
    }

    // Neighbouring cards overlap, so the stacking order decides which corner stays readable. Qt
    // paints sibling widgets in the order of the parent's child list, later ones on top, so
    // comparing positions in that list is enough. The pair 4 and 5 covers the step from the first
    // row to the second.
    void higherCardLiesOnTop()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        const QObjectList broers = Pic(f, "picKaartOost", 1)->parentWidget()->children();
        QVERIFY(broers.indexOf(Pic(f, "picKaartOost", 13)) > broers.indexOf(Pic(f, "picKaartOost", 12)));
        QVERIFY(broers.indexOf(Pic(f, "picKaartOost", 5)) > broers.indexOf(Pic(f, "picKaartOost", 4)));
    }

    void plekkenEnTellers()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(f->UBound(QStringLiteral("picPlay")), 4);
        // Spots in seat order from 1, with an unused element 0. They form a cross around (6255,
        // 3990): Oost and West are 1717 to either side, Noord and Zuid 1222 above and below.
        const QPointF plek[5] = {{}, {6255, 2768}, {7972, 3990}, {6255, 5212}, {4538, 3990}};
        for (int s = 1; s <= 4; ++s) {
            VbPicture* p = Pic(f, "picPlay", s);
            QCOMPARE(QPointF(Twips::Left(p), Twips::Top(p)), plek[s]);
            QVERIFY(Lid::Visible(p));
            // The spots are visible from the start but hold no picture yet, so what marks a spot
            // as unplayed is picture 0 and not its visibility.
            QCOMPARE(p->Picture(), 0);
        }
        QCOMPARE(Twips::Left(Lbl(f, "lblSlagenNZ")), 2012.0);
        QCOMPARE(Twips::Left(Lbl(f, "lblSlagenOW")), 2012.0);
        QCOMPARE(Twips::Top(Lbl(f, "lblSlagenNZ")), 2040.0);
        QCOMPARE(Twips::Top(Lbl(f, "lblSlagenOW")), 2363.0);
        QCOMPARE(Lbl(f, "lblSlagenNZ")->Caption(), QStringLiteral("0"));
        QCOMPARE(Lbl(f, "lblToonSlagen", 1)->Caption(), QStringLiteral("Slagen Oost-West:"));
        QCOMPARE(Twips::Left(Lbl(f, "lblNummer")), 1024.0);
        QCOMPARE(Twips::Top(Lbl(f, "lblNummer")), 300.0);
        QCOMPARE(Twips::Top(Lbl(f, "lblSpel")), 480.0);
    }

    // The header shows a number taken out of the deal name, as a value and not as text, so "007"
    // becomes "7". Letters may stand before or after the digits, and a name without digits gives
    // "0" instead of an empty caption or an error. NumeriekeWaarde on the whole name would not do:
    // it gives 0 for text that starts with a letter, so the digits have to be found first.
    void spelNummer_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("leading zeros") << "Spel 007" << "7";
        QTest::newRow("prefix of the other program") << "KUF_Spel 012" << "12";
        QTest::newRow("letters after the number") << "Spel 12b" << "12";
        QTest::newRow("no number") << "Spel x" << "0";
        QTest::newRow("no blank") << "12Oefen" << "12";
    }

    void spelNummer()
    {
        QFETCH(QString, naam);
        QFETCH(QString, nummer);
        TestHulp::Omgeving omgeving;
        NieuwSpel(naam);
        Zet(QStringLiteral("Contract"), Regels({QStringLiteral("Zuid 4 Harten")}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Lbl(f, "lblNummer")->Caption(), nummer);
        // The name stays the folder's, so the deal's own files are still found.
        QCOMPARE(Bas_Aftarpel::SpelNaam, naam);
        QCOMPARE(Lbl(f, "lblContractWie")->Caption(), QStringLiteral("Zuid: 4"));
    }

    // The name is cleared after the deal is made current, so just the name is missing.
    // OverigeStartPositie has already set the trick counters to "0" when it fails, while the
    // contract header keeps its six blanks. This pins the order of the steps inside that
    // procedure.
    void emptyNameStopsBeforeTheHeaders()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Bas_Aftarpel::SpelNaam.clear();
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - OverigeStartPositie"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 9.0);
        QVERIFY(!Lid::Visible(Pic(f, "picContract")));
        QCOMPARE(Lbl(f, "lblContractWie")->Caption(), QStringLiteral("      "));
        QCOMPARE(Lbl(f, "lblSlagenOW")->Caption(), QStringLiteral("0"));
    }

    // The first line is split on blanks into seat, level and strain. Seat and level become "Zuid:
    // 4"; the strain is matched without regard to case and gives picture 106 for clubs, 107
    // diamonds, 108 hearts, 109 spades and 110 no trump. Troef gets K, R, H or S, and stays empty
    // for no trump. Words after the strain are ignored, and an unknown strain gives picture 0 and
    // no trump suit without an error.
    void contract_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("plaatje");
        QTest::addColumn<QString>("troef");
        QTest::newRow("hearts") << "Zuid 4 Harten" << "Zuid: 4" << 108 << "H";
        QTest::newRow("no trump, lower case") << "Noord 3 sa" << "Noord: 3" << 110 << "";
        QTest::newRow("no trump") << "Noord 3 SA" << "Noord: 3" << 110 << "";
        QTest::newRow("clubs") << "West 5 KLAVEREN" << "West: 5" << 106 << "K";
        QTest::newRow("diamonds") << "Oost 2 Ruiten" << "Oost: 2" << 107 << "R";
        QTest::newRow("spades, more words") << "Oost 6 Schoppen gedoubleerd" << "Oost: 6" << 109 << "S";
        QTest::newRow("unknown strain") << "Oost 2 Sans" << "Oost: 2" << 0 << "";
    }

    void contract()
    {
        QFETCH(QString, regel);
        QFETCH(QString, wie);
        QFETCH(int, plaatje);
        QFETCH(QString, troef);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        // The second line shows that just the first line of the contract file counts.
        Zet(QStringLiteral("contract"), Regels({regel, QStringLiteral("ignored")}));
        // A trump left from the deal before never carries over.
        Troef = QStringLiteral("S");
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(Lbl(f, "lblContractWie")->Caption(), wie);
        QCOMPARE(Pic(f, "picContract")->Picture(), plaatje);
        // This holds for the unknown strain too: the control is shown even though it has no
        // picture.
        QVERIFY(Lid::Visible(Pic(f, "picContract")));
        QCOMPARE(Troef, troef);
        // The header hangs off the deal number: right edge on "Spel:", 256 below the number.
        VbLabel* info0 = Lbl(f, "lblInfo", 0);
        // The label's width depends on the font, so the right edge is checked by adding left and
        // width instead of expecting a fixed left position.
        QCOMPARE(Twips::Left(info0) + Twips::Width(info0), 960.0);
        QCOMPARE(Twips::Top(info0), 1201.0);
        VbLabel* wieLabel = Lbl(f, "lblContractWie");
        QCOMPARE(Twips::Left(wieLabel), Twips::Left(info0) + Twips::Width(info0) + 32);
        QCOMPARE(Twips::Top(wieLabel), 1185.0);
        QCOMPARE(Twips::Left(Pic(f, "picContract")), Twips::Left(wieLabel) + Twips::Width(wieLabel) + 32);
    }

    // With two words the seat and level are written before the strain is asked for, so "Noord: 3"
    // stays while the picture remains hidden. The error ends OverigeStartPositie but not the load,
    // because the other readers are separate procedures that run after it.
    void contractTooShort()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("contract"), Regels({QStringLiteral("Noord 3")}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - OverigeStartPositie"));
        QCOMPARE(Lbl(f, "lblContractWie")->Caption(), QStringLiteral("Noord: 3"));
        QVERIFY(!Lid::Visible(Pic(f, "picContract")));
        // The lead header is not done at all, the rest of the load is.
        QCOMPARE(Lbl(f, "lblUitkomstWind")->Caption(), QStringLiteral("      "));
        QVERIFY(Lid::Visible(f->fraBieding));
        QCOMPARE(Lijst(f, "lstAfTarpel")->ListCount(), 13);
    }

    // Troef is a global and outlives the window. The first deal leaves "H" in it; the second has
    // no contract file and must still end with an empty Troef, or the new deal would be played
    // with the old trump suit.
    void noContractNoTrump()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        QVERIFY(OpenSpeler());
        QCOMPARE(Troef, QStringLiteral("H"));
        // The window registry is emptied and filled again so that the second OpenSpeler loads a
        // new player instead of finding the one already open.
        Vensters::Reset();
        RegistreerVensters();
        Voorbeeld(QStringLiteral("Spel 003"));
        // A null QByteArray means no file, whereas QByteArray("") means a file without content.
        // The data rows of the other tests use the same distinction.
        Zet(QStringLiteral("contract"), QByteArray());
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Troef, QString());
        QVERIFY(!Lid::Visible(Pic(f, "picContract")));
        QVERIFY(FoutInfoLeeg());
    }

    // The line is cut at " - ". Behind it stand one suit digit and the rank, which is trimmed. The
    // digit counts down from spades, so the picture is 109 minus the digit: 0 gives 109, 1 gives
    // 108 and 3 gives 106. This is the reverse of the bidding files, where the code counts up from
    // clubs. A digit without a suit gives picture 0, and the rank is still shown.
    void uitkomst_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<int>("plaatje");
        QTest::addColumn<QString>("kaart");
        QTest::newRow("spades") << "West - 0Heer" << "West - " << 109 << "Heer";
        QTest::newRow("clubs") << "Oost - 3T" << "Oost - " << 106 << "T";
        QTest::newRow("no such suit") << "Oost - 5T" << "Oost - " << 0 << "T";
        QTest::newRow("blanks around the rank") << "Zuid - 1 Aas " << "Zuid - " << 108 << "Aas";
    }

    void uitkomst()
    {
        QFETCH(QString, regel);
        QFETCH(QString, wind);
        QFETCH(int, plaatje);
        QFETCH(QString, kaart);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("uitkomst"), Regels({regel}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        VbLabel* w = Lbl(f, "lblUitkomstWind");
        VbPicture* p = Pic(f, "picUitkomst");
        VbLabel* k = Lbl(f, "lblUitkomstKaart");
        QCOMPARE(w->Caption(), wind);
        QCOMPARE(p->Picture(), plaatje);
        QCOMPARE(k->Caption(), kaart);
        QVERIFY(Lid::Visible(p) && Lid::Visible(k));
        VbLabel* info0 = Lbl(f, "lblInfo", 0);
        VbLabel* info1 = Lbl(f, "lblInfo", 1);
        // The two header labels share their right edge, and the seat, symbol and rank follow from
        // left to right, each placed from the edge of the one before. The expected values are
        // built from measured widths, so they hold for any font. A change to one caption or gap
        // moves what stands to its right.
        QCOMPARE(Twips::Left(info1) + Twips::Width(info1), Twips::Left(info0) + Twips::Width(info0));
        QCOMPARE(Twips::Top(info1), Twips::Top(info0) + Twips::Height(info0) + 128);
        QCOMPARE(Twips::Left(w), Twips::Left(info1) + Twips::Width(info1) + 32);
        QCOMPARE(Twips::Left(p), Twips::Left(w) + Twips::Width(w) + 3);
        QCOMPARE(Twips::Left(k), Twips::Left(p) + Twips::Width(p) + 32);
        QCOMPARE(Twips::Top(k), Twips::Top(w));
    }

    // Without " - " the whole line is taken for the seat and the separator is added to it, giving
    // "West 0Heer - ". The part with suit and rank is then absent and the procedure stops there,
    // so the symbol and the rank label stay hidden and the rank keeps its six blanks.
    void uitkomstWithoutSeparator()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("Uitkomst"), Regels({QStringLiteral("West 0Heer")}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - OverigeStartPositie"));
        QCOMPARE(Lbl(f, "lblUitkomstWind")->Caption(), QStringLiteral("West 0Heer - "));
        QVERIFY(!Lid::Visible(Pic(f, "picUitkomst")));
        QVERIFY(!Lid::Visible(Lbl(f, "lblUitkomstKaart")));
        QCOMPARE(Lbl(f, "lblUitkomstKaart")->Caption(), QStringLiteral("      "));
        QCOMPARE(Twips::Top(Lbl(f, "lblInfo", 1)), 1530.0);
    }

    // An empty lead file is no error. The seat label keeps its blanks and stands directly against
    // its header, without the gap of 32 that a real lead gets.
    void noLeadFile()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("uitkomst"), QByteArray(""));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        VbLabel* info1 = Lbl(f, "lblInfo", 1);
        VbLabel* w = Lbl(f, "lblUitkomstWind");
        QCOMPARE(w->Caption(), QStringLiteral("      "));
        QCOMPARE(Twips::Left(w), Twips::Left(info1) + Twips::Width(info1));
        QCOMPARE(Twips::Top(w), Twips::Top(info1));
        QVERIFY(!Lid::Visible(Pic(f, "picUitkomst")));
    }

    // ---- bidding box

    void bieding_data()
    {
        // The box is 3030 high for nine rows and loses 260 for each row not counted: four rows
        // give 3030 - 5 * 260 = 1730, three give 1470 and none gives 690. In the four-row case
        // Oost has two bids and Noord four, and Noord's number decides.
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<double>("hoogte");
        QTest::addColumn<int>("rijen");
        QTest::newRow("no file") << QByteArray() << 690.0 << 0;
        QTest::newRow("empty file") << QByteArray("") << 690.0 << 0;
        QTest::newRow("four rows") << Bieding({"1~0~", "2~4~", "Pas~~", "4~3~!"}, {"Pas~~", "Pas~~"}) << 1730.0
                                   << 4;
        QTest::newRow("sample, three rows") << QByteArray("voorbeeld") << 1470.0 << 3;
        QTest::newRow("nine rows") << Bieding(QStringList(9, QStringLiteral("Pas~~"))) << 3030.0 << 9;
    }

    void bieding()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(double, hoogte);
        QFETCH(int, rijen);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        if (bestand != "voorbeeld") Zet(QStringLiteral("bieding"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(Twips::Left(f->fraBieding), 13484.0);
        QCOMPARE(Twips::Top(f->fraBieding), 172.0);
        QCOMPARE(Twips::Height(f->fraBieding), hoogte);
        QVERIFY(Lid::Visible(f->fraBieding));
        for (int i = 0; i <= 8; ++i) {
            QCOMPARE(Lid::Visible(Lbl(f, "lblNum", i)), i < rijen);
            QCOMPARE(Lbl(f, "lblNum", i)->Caption(), QString::number(i + 1) + u':');
            QCOMPARE(Twips::Left(Lbl(f, "lblNum", i)), 150.0);
            QCOMPARE(Lbl(f, "lblNum", i)->FontSize(), 12.0);
        }
        QCOMPARE(Lbl(f, "lblBieding", 2)->Caption(), QStringLiteral("Zuid"));
    }

    // A cell reads bid~code~note. Codes 0 to 4 give picture 106 plus the code, so 3 gives 109 for
    // spades and 4 gives 110 for no trump. An empty code, 5 or 12 hides the symbol. A code that is
    // no number, or -1, does neither: the control is shown with the picture it already had, which
    // is none in a new window. Parts after the third are dropped, so "extra" is not taken for a
    // note.
    void biedCellen_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("bod");
        QTest::addColumn<bool>("bodZichtbaar");
        QTest::addColumn<int>("plaatje");
        QTest::addColumn<bool>("symboolZichtbaar");
        QTest::addColumn<bool>("nootZichtbaar");
        QTest::newRow("spades, no note") << "1~3~" << "1" << true << 109 << true << false;
        QTest::newRow("clubs with note") << "2~0~*" << "2" << true << 106 << true << true;
        QTest::newRow("no trump") << "3~4~" << "3" << true << 110 << true << false;
        QTest::newRow("code 5") << "5~5~" << "5" << true << 0 << false << false;
        QTest::newRow("code x keeps the picture") << "1~x~" << "1" << true << 0 << true << false;
        QTest::newRow("code -1 keeps the picture") << "1~-1~" << "1" << true << 0 << true << false;
        QTest::newRow("two digits") << "1~12~" << "1" << true << 0 << false << false;
        QTest::newRow("further parts ignored") << "Pas~~~extra" << "Pas" << true << 0 << false << false;
    }

    void biedCellen()
    {
        QFETCH(QString, cel);
        QFETCH(QString, bod);
        QFETCH(bool, bodZichtbaar);
        QFETCH(int, plaatje);
        QFETCH(bool, symboolZichtbaar);
        QFETCH(bool, nootZichtbaar);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        // The cell under test is Oost's second row.
        Zet(QStringLiteral("bieding"), Bieding({"Pas~~", "Pas~~"}, {"Pas~~", cel}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(Lbl(f, "lblBO", 1)->Caption(), bod);
        QCOMPARE(Lid::Visible(Lbl(f, "lblBO", 1)), bodZichtbaar);
        QCOMPARE(Pic(f, "picBO", 1)->Picture(), plaatje);
        QCOMPARE(Lid::Visible(Pic(f, "picBO", 1)), symboolZichtbaar);
        QCOMPARE(Lid::Visible(Lbl(f, "lblAO", 1)), nootZichtbaar);
        // The bid label carries the cell's suit code as it stands in the file.
        QCOMPARE(Lid::Tag(Lbl(f, "lblBO", 1)), cel.split(u'~').value(1));
        // The symbol stands 180 right of the column edge, the note 450.
        QCOMPARE(Twips::Left(Pic(f, "picBO", 1)), 1950.0 + 180);
        QCOMPARE(Twips::Left(Lbl(f, "lblAO", 1)), 1950.0 + 450);
        // The symbol cell takes its picture's size: the no-trump symbol shows whole.
        if (plaatje != 0) QCOMPARE(Pic(f, "picBO", 1)->size(), Plaatjes::Plaatje(plaatje).size());
    }

    // The rows are counted by Noord's filled cells, not by the lowest row in use. Noord is empty
    // in the first row and bids in the second, which makes one counted row and a height of 3030 -
    // 8 * 260 = 950.
    void rowWithoutNorthCounts()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("bieding"),
            Bieding({"~~", "Pas~~"}, {"1~2~", "Pas~~"}, {"Pas~~", "Pas~~"}, {"2~1~", "Pas~~"}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Twips::Height(f->fraBieding), 3030.0 - 8 * 260);
        // The row number follows Noord's cell in its own row: hidden for row 0, where Noord has no
        // bid, and shown for row 1. The other seats' bids in row 0 are visible all the same.
        QVERIFY(!Lid::Visible(Lbl(f, "lblNum", 0)));
        QVERIFY(Lid::Visible(Lbl(f, "lblNum", 1)));
        QVERIFY(Lid::Visible(Lbl(f, "lblBO", 0)));
    }

    void damagedBidding_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("fout");
        // Bieding builds 37 lines: one that is skipped and four times nine cells. Without the
        // first line, the reader skips Noord's "1~0~" in its place, every cell moves up by one,
        // and the read for the last cell finds the end of the file, which is error 62. Noord's
        // first cell is then empty, which is why the visibility check below exempts that case.
        QByteArray kort = Bieding({"1~0~"});
        kort = kort.mid(kort.indexOf('\n') + 1); // 36 lines: the first one missing
        QTest::newRow("36 lines") << kort << 62;
        // "Pas~" splits into two parts and an empty line into one, while a cell needs three. Both
        // give error 9, and both come after Noord's column, so Noord's first bid is already on the
        // screen by then.
        QByteArray tweeDelen = Bieding({"1~0~"}, {"Pas~"});
        QTest::newRow("two parts") << tweeDelen << 9;
        QTest::newRow("empty line") << Bieding({"1~0~"}, {"Pas~~", ""}) << 9;
    }

    void damagedBidding()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(int, fout);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("bieding"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - ToonBieding"));
        QCOMPARE(int(Bas_Aftarpel::FoutInfo.FoutNummer), fout);
        // The cells read so far stay; the box is not sized and stays hidden.
        QVERIFY(Lid::Visible(Lbl(f, "lblBN", 0)) || fout == 62);
        // Sizing and showing the box come after the last cell, so an error on the way leaves it
        // hidden even though some of its labels are filled.
        QVERIFY(!Lid::Visible(f->fraBieding));
        // The load goes on past the error.
        QCOMPARE(Lijst(f, "lstAfTarpel")->ListCount(), 13);
        QVERIFY(Lid::Visible(f->txtVraag));
    }

    // ToonBieding does not clear what an earlier deal left. In the player this goes unnoticed
    // because each deal gets a new window, but a window that stays open keeps the old bids,
    // symbols and height when the next deal has no bidding file.
    void preparationWindowKeepsEarlierBidding()
    {
        TestHulp::Omgeving omgeving;
        Biedkast kast;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        ToonBieding(kast);
        QVERIFY(FoutInfoLeeg());
        VbLabel* bod = kast.Geef<VbLabel>(QStringLiteral("lblBN"), 0);
        QCOMPARE(bod->Caption(), QStringLiteral("1"));
        QCOMPARE(kast.Geef<VbPicture>(QStringLiteral("picBN"), 0)->Picture(), 110);
        // The bid label is not moved: it stays on the column edge where the form placed it, and
        // the symbol and note are positioned from there.
        QCOMPARE(Twips::Left(bod), 540.0);
        QCOMPARE(Twips::Height(kast.Geef<QWidget>(QStringLiteral("fraBieding"))), 3030.0 - 7 * 260);
        QVERIFY(Lid::Visible(kast.Geef<QWidget>(QStringLiteral("fraBieding"))));

        // The same window is used again for a deal without a bidding file. The height still
        // belongs to the two rows of the first deal, 3030 - 7 * 260 = 1210.
        NieuwSpel(QStringLiteral("Zonder bieding"));
        ToonBieding(kast);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(bod->Caption(), QStringLiteral("1"));
        QVERIFY(Lid::Visible(bod));
        QCOMPARE(Twips::Height(kast.Geef<QWidget>(QStringLiteral("fraBieding"))), 3030.0 - 7 * 260);
    }

    // ---- question box

    void vraag_data()
    {
        // The question is broken into lstKnipTekst first, and an empty line is added at the end.
        // The text box gets these lines joined by CR LF plus one CR at the very end, so
        // "Eerst~Dan" becomes the list Eerst, Dan and an empty line, and the text
        // "Eerst\r\nDan\r\n\r". Without a file the list still has the empty line and the text is a
        // single CR.
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no file") << QByteArray() << QStringList{""} << "\r";
        QTest::newRow("one short line") << QByteArray("Wat speel je?\r\n") << QStringList{"Wat speel je?", ""}
                                        << "Wat speel je?\r\n\r";
        QTest::newRow("a tilde breaks the line") << QByteArray("Eerst~Dan") << QStringList{"Eerst", "Dan", ""}
                                                 << "Eerst\r\nDan\r\n\r";
        QTest::newRow("two lines, Windows-1252") << QByteArray("Caf\xe9\r\nTwee\r\n")
                                                 << QStringList{QStringLiteral("Caf\u00e9"), "Twee", ""}
                                                 << QStringLiteral("Caf\u00e9\r\nTwee\r\n\r");
    }

    void vraag()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QStringList, regels);
        QFETCH(QString, tekst);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("vraag"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(Inhoud(f->lstKnipTekst), regels);
        QCOMPARE(f->txtVraag->Text(), tekst);
        // The height is 180 per line plus five lines extra, counted over the list with its closing
        // empty line: a one-line question has 2 entries and gives 180 * 7 = 1260.
        QCOMPARE(Twips::Height(f->txtVraag), 180.0 * (regels.size() + 5));
        QVERIFY(Lid::Visible(f->txtVraag));
        QCOMPARE(f->txtVraag->BorderStyle(), 0);
        QCOMPARE(Twips::Left(f->txtVraag), 13484.0);
        QCOMPARE(Twips::Top(f->txtVraag), 3300.0);
        QCOMPARE(Twips::Width(f->txtVraag), 5325.0);
        QVERIFY(!Lid::Visible(f->txtInformatie));
        QCOMPARE(f->txtInformatie->BorderStyle(), 0);
        QCOMPARE(f->txtInformatie->Text(), QString());
    }

    void questionBoxEndsAtTheTable()
    {
        // Thousands of lines: the box ends at the table's bottom edge instead of
        // growing millions of pixels high.
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        // 20000 tildes separate 20001 empty lines, and the closing line makes 20002 entries. At
        // 180 per line the box would be 180 * 20007 = 3601260 twips high without the limit.
        Zet(QStringLiteral("vraag"), QByteArray(20000, '~'));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        // The limit applies to the height of the box and not to the text: the list still holds
        // every line.
        QCOMPARE(f->lstKnipTekst->ListCount(), 20002);
        QCOMPARE(Twips::Top(f->txtVraag) + Twips::Height(f->txtVraag), Twips::Height(f->picBack));
        QVERIFY(Lid::Visible(f->txtVraag));
    }

    void longQuestionIsBroken()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        // Two long lines of the sample, each broken where the box breaks it.
        const QStringList regels = Inhoud(f->lstKnipTekst);
        // Two source lines and the closing empty one would give exactly three entries, so more
        // than three proves that at least one line was broken.
        QVERIFY(regels.size() > 3);
        QCOMPARE(regels.last(), QString());
        const QFontMetrics fm(f->txtVraag->font());
        for (const QString& r : regels) {
            // Measured in the box's own font against its own line width. If the breaking used
            // another font or width, the box would wrap lines a second time and the height, which
            // is based on the line count, would no longer fit.
            QVERIFY2(fm.horizontalAdvance(r) <= f->txtVraag->RegelBreedte(), qPrintable(r));
            QVERIFY(!r.endsWith(u' '));
        }
        // Joining the pieces again must give the original sentence. A word lost, doubled or cut in
        // two at a break would show up here.
        QCOMPARE(regels.join(u' ').simplified(),
                 QStringLiteral("Zuid speelt 4 Harten. West komt uit met Ruiten Vrouw. Hoe maakt de leider zijn "
                                "slagen? Denk aan het troeven in de blinde \u00e9n aan de snit."));
        QCOMPARE(Twips::Height(f->txtVraag), 180.0 * (regels.size() + 5));
    }

    // ---- captions

    void captions_data()
    {
        // A caption file has 52 records of 532 bytes, 27664 in all, without line ends between
        // them; record n starts at 532 * (n - 1). The short file ends 100 bytes into record 7.
        // That is enough for "7|Snit!", and the list still gets 52 entries. A deal without the
        // file gets an empty list.
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("zeven");
        QByteArray vol;
        for (int n = 1; n <= 52; ++n)
            vol += Tekens::Naar1252(AlsRecord(QString::number(n) + u'|' + (n == 7 ? QStringLiteral("Snit!") : "")));
        QTest::newRow("full file") << vol << 52 << "7|Snit!";
        QTest::newRow("no file") << QByteArray() << 0 << "";
        QTest::newRow("short file") << vol.left(532 * 6 + 100) << 52 << "7|Snit!";
    }

    void captions()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(int, aantal);
        QFETCH(QString, zeven);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("informatie"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        const VbList* info = Lijst(f, "lstInformatie");
        QCOMPARE(info->ListCount(), aantal);
        // Entries keep the full record length, padding included, so code that uses them has to
        // trim. This also holds for the records that a short file does not reach.
        for (int i = 0; i < aantal; ++i) QCOMPARE(info->List(i).size(), RecordLengte);
        if (aantal) {
            QCOMPARE(info->List(6).trimmed(), zeven);
            // In the short file record 52 lies past the end and comes back as blanks, without even
            // its number.
            QCOMPARE(info->List(51).trimmed(), bestand.size() == 27664 ? QStringLiteral("52|") : QString());
        }
    }

    void sampleCaptionFile()
    {
        TestHulp::Omgeving omgeving;
        const QString map = Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QCOMPARE(QFileInfo(QDir(map).filePath(QStringLiteral("KUF_Spel 004 informatie.txt"))).size(), 27664);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        const VbList* info = Lijst(f, "lstInformatie");
        QCOMPARE(info->ListCount(), 52);
        // Record i + 1 carries its own number before the bar, so a shift of even one byte in the
        // reading would fail here.
        for (int i = 0; i < 52; ++i) QVERIFY(info->List(i).startsWith(QString::number(i + 1) + u'|'));
    }

    void oversizedFileRefused()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        // One byte over the limit, the smallest size that must be refused.
        Zet(QStringLiteral("informatie"), QByteArray(Tekens::MaxBestandsGrootte + 1, ' '));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - LeesInformatie"));
        // The refusal is recorded as error 7 by LeesInformatie before anything reaches the list,
        // and the window still loads.
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 7.0);
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QCOMPARE(Lijst(f, "lstInformatie")->ListCount(), 0);
        // The rest of the table is laid out all the same.
        QVERIFY(Lid::Visible(Pic(f, "picKaartZuid", 13)));
        QCOMPARE(Lijst(f, "lstAfTarpel")->ListCount(), 13);
    }

    void recordBufferKeepsItsLength_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << QString();
        QTest::newRow("short") << QStringLiteral("3|Snit");
        QTest::newRow("exactly a record") << QString(RecordLengte, u'x');
        QTest::newRow("longer than a record") << QString(RecordLengte + 40, u'y');
    }

    // A new record is all blanks. Assigning text pads it on the right or cuts it, so the length
    // never depends on the content. The file format needs this, since a record is found by
    // multiplying its index by the length.
    void recordBufferKeepsItsLength()
    {
        QFETCH(QString, tekst);
        InfoRecord r;
        QCOMPARE(r.Tekst(), QString(RecordLengte, u' '));
        r = tekst;
        QCOMPARE(r.Tekst().size(), RecordLengte);
        QCOMPARE(r.Tekst(), tekst.left(RecordLengte).leftJustified(RecordLengte, u' '));
    }

    void captionFileWrittenWhole()
    {
        TestHulp::Omgeving omgeving;
        const QString map = Voorbeeld(QStringLiteral("Spel 003"));
        const QString pad = QDir(map).filePath(QStringLiteral("Spel 003 informatie.txt"));
        QStringList entries = LegeInformatie();
        QCOMPARE(entries.size(), 52);
        QCOMPARE(entries.first(), QStringLiteral("1|"));
        QCOMPARE(entries.last(), QStringLiteral("52|"));
        // Line ends and tildes, which have a meaning in the other deal files, are plain content
        // here: records are found by position, so they come back unchanged. The entry with 600
        // letters is too long on purpose.
        entries[6] = QStringLiteral("7|Caf\u00e9 \u20ac\r\nregel twee~drie");
        entries[8] = QStringLiteral("9|") + QString(600, u'z');
        SchrijfInformatieBestand(pad, entries);
        const QByteArray bytes = TestHulp::LeesBestand(pad);
        QCOMPARE(bytes.size(), 27664);
        // Windows-1252 stores é and the euro sign in one byte each, so the number of characters
        // equals the number of bytes and the offsets stay right. The text takes 25 bytes, and the
        // five blanks after it are the start of the padding.
        QCOMPARE(bytes.mid(532 * 6, 30), QByteArray("7|Caf\xe9 \x80\r\nregel twee~drie     "));
        // Cut to 532 bytes: the two characters "9|" and 530 of the 600 letters. The surplus does
        // not run into record 10.
        QCOMPARE(bytes.mid(532 * 8, 532), QByteArray("9|") + QByteArray(530, 'z'));
        QVERIFY(bytes.mid(532 * 51).startsWith("52|   "));

        // The player reads back what was written, record by record.
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        const VbList* info = Lijst(f, "lstInformatie");
        QCOMPARE(info->ListCount(), 52);
        QCOMPARE(info->List(6).trimmed(), QStringLiteral("7|Caf\u00e9 \u20ac\r\nregel twee~drie"));
    }

    // With 51 entries the writer throws error 5 and the old content is still there, so a wrong
    // list does not cost the user the existing captions.
    void captionFileNeeds52Entries()
    {
        TestHulp::Omgeving omgeving;
        const QString pad = omgeving.Pad(QStringLiteral("x informatie.txt"));
        TestHulp::SchrijfBestand(pad, "oud");
        QStringList entries = LegeInformatie();
        entries.removeLast();
        QCOMPARE(TestHulp::FoutVan([&] { SchrijfInformatieBestand(pad, entries); }), 5);
        QCOMPARE(TestHulp::LeesBestand(pad), QByteArray("oud"));
    }

    // Unlike the readers, which record their errors in FoutInfo, the writer throws to its caller.
    // The target is a folder with something in it, so it can be neither replaced nor removed, and
    // it must be intact after error 75.
    void failedCaptionWriteIsReported()
    {
        TestHulp::Omgeving omgeving;
        // A folder of the file's name: the write cannot take its place.
        const QString pad = omgeving.Pad(QStringLiteral("x informatie.txt"));
        QVERIFY(QDir().mkpath(QDir(pad).filePath(QStringLiteral("binnen"))));
        QCOMPARE(TestHulp::FoutVan([&] { SchrijfInformatieBestand(pad, LegeInformatie()); }), 75);
        QVERIFY(QFileInfo(pad).isDir());
        QVERIFY(QFileInfo::exists(QDir(pad).filePath(QStringLiteral("binnen"))));
    }

    // ---- the recorded play and the hands

    void sampleDeal()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        const VbList* spel = Lijst(f, "lstAfTarpel");
        QCOMPARE(spel->ListCount(), 13);
        // A line holds four digits and then four cards in fixed seat order, Noord, Oost, Zuid,
        // West. The digits do not change which seat a card belongs to: the second field is Noord's
        // here as well, although the digits start with 4.
        QCOMPARE(spel->List(0), QStringLiteral("4123|2239|2228|2230|2237"));
        QCOMPARE(Inhoud(Lijst(f, "lstSchoppen", 1)), (QStringList{"2201", "2205", "2206"}));
        // The cards are stored twice, by suit and by hand. Both counts must reach 13 for each
        // seat, so a card that fell outside the suit ranges would be noticed.
        for (int h = 1; h <= 4; ++h) {
            int n = 0;
            for (const char* k : {"lstSchoppen", "lstHarten", "lstRuiten", "lstKlaveren"})
                n += Lijst(f, k, h)->ListCount();
            QCOMPARE(n, 13);
            QCOMPARE(Lijst(f, "lstHand", h)->ListCount(), 13);
        }
    }

    void speelRegels_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<QStringList>("noordSchoppen");
        QTest::addColumn<QStringList>("noordKlaveren");
        QTest::newRow("blank lines skipped, leading blank kept")
            << QByteArray("1234|2213|2214|2227|2240\r\n   \r\n\r\n 1234|2201|2215|2228|2241")
            << QStringList{"1234|2213|2214|2227|2240", " 1234|2201|2215|2228|2241"} << QStringList{"2201", "2213"}
            << QStringList{};
        QTest::newRow("LF and lone CR end lines")
            << QByteArray("1234|2213|2214|2227|2240\n2341|2252|2215|2228|2241\r")
            << QStringList{"1234|2213|2214|2227|2240", "2341|2252|2215|2228|2241"} << QStringList{"2213"}
            << QStringList{"2252"};
        QTest::newRow("unfinished recording")
            << QByteArray("|0|2214|0|2240\r\n") << QStringList{"|0|2214|0|2240"} << QStringList{"0"}
            << QStringList{};
        QTest::newRow("no file") << QByteArray() << QStringList{} << QStringList{} << QStringList{};
        // A number past a double is no card and sorts beyond them all, as 99999 does.
        QTest::newRow("numbers past a double")
            << QByteArray("1234|1e999|2214|2227|2240\r\n1234|-1e999|2215|2228|2241\r\n1234|2243d2217|2216|2229|2242")
            << QStringList{"1234|1e999|2214|2227|2240", "1234|-1e999|2215|2228|2241",
                           "1234|2243d2217|2216|2229|2242"}
            << QStringList{"-1e999"} << QStringList{"1e999", "2243d2217"};
    }

    void speelRegels()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QStringList, lijst);
        QFETCH(QStringList, noordSchoppen);
        QFETCH(QStringList, noordKlaveren);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("aftarpel"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(FoutInfoLeeg());
        QCOMPARE(Inhoud(Lijst(f, "lstAfTarpel")), lijst);
        QCOMPARE(Inhoud(Lijst(f, "lstSchoppen", 1)), noordSchoppen);
        QCOMPARE(Inhoud(Lijst(f, "lstKlaveren", 1)), noordKlaveren);
    }

    void lastLineWithoutLineEnd()
    {
        TestHulp::Omgeving omgeving;
        const QString map = Voorbeeld(QStringLiteral("Spel 003"));
        QFile bron(QDir(map).filePath(QStringLiteral("Spel 003 aftarpel.txt")));
        QVERIFY(bron.open(QIODevice::ReadOnly));
        QByteArray inhoud = bron.readAll();
        bron.close();
        QVERIFY(inhoud.endsWith("\r\n"));
        // Removes the final CR LF. West's last card is the field that touches the end of the file,
        // so the count of lstHand(4) shows whether that card is still read.
        inhoud.chop(2);
        Zet(QStringLiteral("aftarpel"), inhoud);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Lijst(f, "lstAfTarpel")->ListCount(), 13);
        QCOMPARE(Lijst(f, "lstHand", 4)->ListCount(), 13);
    }

    void damagedPlay_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("noordHand");
        QTest::addColumn<int>("westHand");
        QTest::addColumn<int>("schoppen"); // Noord's spade list
        QTest::addColumn<int>("fout");
        // Field k goes to lstHand(k), so a fifth card asks for a fifth list that does not exist,
        // error 340. The four cards before it were already dealt, which gives each seat two. The
        // suits are filled after the hands are complete, so the spade list is still empty.
        QTest::newRow("fifth card") << QByteArray("1234|2201|2202|2203|2204\r\n1234|2205|2206|2207|2208|2209\r\n")
                                    << 2 << 2 << 0 << 340;
        QByteArray veertien;
        // Card 14 goes beyond the 13 places of a hand and gives error 9. The same four cards are
        // repeated on every line, and the reader accepts this: Noord gets 2201 thirteen times.
        for (int i = 0; i < 14; ++i) veertien += "1234|2201|2202|2203|2204\r\n";
        // The first 13 cards of each seat are dealt to the suits as well.
        QTest::newRow("fourteenth card") << veertien << 13 << 13 << 13 << 9;
    }

    void damagedPlay()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(int, noordHand);
        QFETCH(int, westHand);
        QFETCH(int, schoppen);
        QFETCH(int, fout);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Zet(QStringLiteral("aftarpel"), bestand);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - VerdeelDeKaarten"));
        QCOMPARE(int(Bas_Aftarpel::FoutInfo.FoutNummer), fout);
        // What was dealt stays in the hand lists.
        QCOMPARE(Lijst(f, "lstHand", 1)->ListCount(), noordHand);
        QCOMPARE(Lijst(f, "lstHand", 4)->ListCount(), westHand);
        QCOMPARE(Lijst(f, "lstSchoppen", 1)->ListCount(), schoppen);
        // The question still follows.
        QVERIFY(Lid::Visible(f->txtVraag));
    }

    // ---- files: case, and never written

    void kindFoundWhateverItsCase()
    {
        // DealBestand compares without regard to case and returns the name as it is spelled on
        // disk, so "contract" gives "Contract.txt". On a file system that distinguishes case, a
        // path built from the requested spelling would not open.
        TestHulp::Omgeving omgeving;
        const QString map = Voorbeeld(QStringLiteral("KUF_Spel 002"));
        QCOMPARE(DealBestand(QStringLiteral("contract")),
                 QDir(map).filePath(QStringLiteral("KUF_Spel 002 Contract.txt")));
        QCOMPARE(DealBestand(QStringLiteral("VRAAG")), QDir(map).filePath(QStringLiteral("KUF_Spel 002 vraag.txt")));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Lbl(f, "lblContractWie")->Caption(), QStringLiteral("Noord: 3"));
        QCOMPARE(Lbl(f, "lblUitkomstKaart")->Caption(), QStringLiteral("Heer"));
    }

    // A deal name is used as part of a file name and may not contain path parts. The name is
    // refused with error 52, which is thrown, rather than followed to whatever folder it leads to.
    void nameThatIsNoFileName()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        Bas_Aftarpel::SpelNaam = QStringLiteral("../Spel 003/Spel 003");
        // Stays false both when nothing is thrown and when another error number arrives, so the
        // one check at the end covers both cases.
        bool gefaald = false;
        try {
            DealBestand(QStringLiteral("vraag"));
        } catch (const VbFout& fout) {
            gefaald = fout.Nummer == 52;
        }
        QVERIFY(gefaald);
    }

    void readingWritesNothing()
    {
        TestHulp::Omgeving omgeving;
        const QString map = Voorbeeld(QStringLiteral("KUF_Spel 004"));
        const QStringList voor = Afdruk(map);
        // Afdruk includes the modification time in milliseconds. The pause makes sure that a file
        // rewritten with the same content would get a later time and not pass unnoticed.
        QTest::qWait(20);
        QVERIFY(OpenSpeler());
        QCOMPARE(Afdruk(map), voor);
    }

    // ---- procedures on a window that lacks controls

    void missingElementReportedOnce()
    {
        // Calls the layout procedures directly on a form with too few cards. They do not throw:
        // the error is recorded in FoutInfo with the procedure's name, and the cards before the
        // gap stay placed and visible.
        TestHulp::Omgeving omgeving;
        Halve halve;
        // The coordinates are globals, so they are set to their start values first and the outcome
        // does not depend on the tests that ran before.
        ZetGeometrie();
        NoordStartPositie(halve);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - NoordStartPositie"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 340.0);
        for (int i = 1; i <= 4; ++i) {
            QWidget* p = halve.Geef<VbPicture>(QStringLiteral("picKaartNoord"), i);
            QCOMPARE(Twips::Left(p), 2630.0 + 570 * i);
            QVERIFY(Lid::Visible(p));
        }
        // Cleared in between, so that the second pair of checks can be met only by an error from
        // OostStartPositie.
        Bas_Aftarpel::FoutInfo = {};
        // East's row top stays where the loop left it when a placement fails.
        OostStartPositie(halve);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - OostStartPositie"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 340.0);
        QCOMPARE(OostBoven, 3800.0);
        QCOMPARE(Twips::Top(halve.Geef<VbPicture>(QStringLiteral("picKaartOost"), 6)), 3800.0);
        // OostBoven still stands at 3800 after the failure. Without this reset the tests that
        // follow would lay out Oost 500 too low.
        ZetGeometrie();
    }

    // The load has already created the spots in the middle, so a second call of
    // OverigeStartPositie fails with error 360 when it creates them again. Card 3 of West, given a
    // face just before, shows 2253 again, which proves that the cards are turned before the spots
    // are made.
    void secondLayoutFailsAtTheSpots()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("Spel 003"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        Pic(f, "picKaartWest", 3)->ZetPicture(2201);
        OverigeStartPositie(*f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 360.0);
        QCOMPARE(Pic(f, "picKaartWest", 3)->Picture(), 2253);
    }

    // The reset clears the counters of the play, Dummy and Leider, but leaves Troef and the
    // coordinates alone. Troef is set from the contract while a deal is loaded, and the
    // coordinates belong to ZetGeometrie, which is called at the end because NoordLinks was
    // changed to 1 here.
    void resetLeavesTrump()
    {
        TestHulp::Omgeving omgeving;
        GespeeldeKaarten = 12;
        KaartInSlag = 3;
        SlagNummer = 2;
        SpelerAanZet = 4;
        Dummy = QStringLiteral("Noord");
        Leider = QStringLiteral("Zuid");
        Troef = QStringLiteral("R");
        NoordLinks = 1;
        Bas_Aftarpel::ZetVariabelenOpNulHaak();
        QCOMPARE(GespeeldeKaarten + KaartInSlag + SlagNummer + SpelerAanZet, 0);
        QVERIFY(Dummy.isEmpty() && Leider.isEmpty());
        QCOMPARE(Troef, QStringLiteral("R"));
        QCOMPARE(NoordLinks, 1.0);
        ZetGeometrie();
    }

    // Reads the longest number at the start of the text after skipping blanks, with sign, fraction
    // and exponent, and ignores the rest. Text that does not begin with a number gives 0 and no
    // error, so a result of 0 does not tell whether a number was there.
    void numbersFromText_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("waarde");
        QTest::newRow("digits") << "007" << 7.0;
        QTest::newRow("leading blanks, trailing letters") << "  12b" << 12.0;
        QTest::newRow("sign and fraction") << "-1.5x" << -1.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("none") << "x12" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void numbersFromText()
    {
        QFETCH(QString, tekst);
        QFETCH(double, waarde);
        QCOMPARE(NumeriekeWaarde(tekst), waarde);
    }

private:
    // Procedures that fail during the load leave their name in FoutIn, so an empty string means
    // that no error was recorded. An error stays there until it is cleared, and a test that
    // provokes two in a row has to reset FoutInfo in between.
    static bool FoutInfoLeeg() { return Bas_Aftarpel::FoutInfo.FoutIn.isEmpty(); }
};

// The .moc include has to stay below the classes: they use Q_OBJECT inside a source file, and the
// generated code needs their full definitions.
REGISTREER_TEST(TestKaarten)
#include "tst_kaarten.moc"
