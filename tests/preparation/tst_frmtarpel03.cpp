// The preparation window: its load, the deal lists, reading a deal, the card
// clicks with their refusals, taking back, rewinding, saving, and damaged input.

#include "plaatjes.h"
#include "twips.h"
#include "voorbereidhulp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>

using namespace Voorbereidhulp;
using namespace Kaarten;
using Bas_Aftarpel::LeesResString;

namespace {

// A digest of every file and folder name and content under a folder.
QByteArray Vingerafdruk(const QString& map)
{
    // The digest covers full paths and contents, not times or rights, so it is for comparing one
    // folder before and after a step.
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Hidden and system entries are included, so that a leftover temporary file also changes the
    // digest.
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList namen;
    while (it.hasNext()) namen << it.next();
    // The iterator promises no order; without sorting, an unchanged folder could give two
    // different digests.
    namen.sort();
    for (const QString& n : namen) {
        // Names are hashed too, so that a rename or a new empty file is noticed.
        h.addData(n.toUtf8());
        h.addData(TestHulp::LeesBestand(n));
    }
    return h.result();
}

// Four seats in the order Noord, Oost, Zuid, West, each with spades, hearts, diamonds and clubs. A
// row's index is 4 * (seat - 1) + suit: West's diamonds are at 4 * 3 + 2 = 14, "VBT9".
const QStringList HandenSpel001 = {"762", "H953", "AH742", "5", "HT83", "2", "63", "T98642",
                                   "AV4", "AVBT6", "85", "H73", "B95", "874", "VBT9", "AVB"};

} // namespace

class TestFrmTarpel03 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;
    // Built on *env. Being declared after it, this member is destroyed before it.
    std::unique_ptr<Wijn> wijn;

    // The first n cards of Spel 001's recorded play clicked after the lead.
    bool Speel(frmTarpel03* f, int n)
    {
        // Always starts at trick 1, whatever is already on the table. A second call clicks the
        // finished cards again, which is harmless because green cards are ignored. It therefore
        // works after completed tricks, with n counted from the start of the play.
        const QStringList regels = Speelregels();
        int gedaan = 0;
        for (int t = 1; t <= 13; ++t) {
            Slag s;
            SlagFout fout;
            LeesSlag(regels[t - 1], s, fout);
            int wind = s.leider;
            // Seats count from 1 and the card array from 0, hence wind - 1. The turn starts at the
            // trick's leader and goes round with VolgendeWind.
            for (int i = 0; i < 4; ++i, wind = VolgendeWind(wind)) {
                // Choosing the deal has already put the lead in the grid, so it is neither clicked
                // nor counted.
                if (t == 1 && i == 0) continue;
                // Tested before the click, so that n = 0 clicks nothing. Since the lead is left
                // out, n = 3 completes trick 1 and n = 7 completes trick 2.
                if (gedaan == n) return true;
                if (!KlikKaart(f, wind, s.kaarten[wind - 1])) return false;
                ++gedaan;
            }
        }
        return true;
    }

private slots:
    void initTestCase() { Plaatjes::MaakPlaatjes(); }
    // Qt calls this before every test and cleanup after it, so files, settings and messages do not
    // carry over from one case to the next.
    void init() { BeginVoorbereiding(env, wijn); }
    void cleanup()
    {
        EindVoorbereiding(env, wijn);
    }

    // ---- load

    void laden()
    {
        frmTarpel03* f = Open();
        QCOMPARE(f->windowTitle(), LeesResString(25));
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 12; ++i) {
                    // Each suit row of each hand has thirteen labels, because one hand may hold a
                    // whole suit. That makes 4 * 4 * 13 = 208 labels, hidden until a deal is read.
                    VbLabel* l = f->Kaart(s, k, i);
                    QVERIFY(!Lid::Visible(l));
                    QCOMPARE(Kleur(l), quint32(0xFFFFFF));
                    // Cards are 315 apart and suits 300 apart, so the last label of a row is at
                    // 420 + 315 * 12 = 4200.
                    QCOMPARE(Twips::Left(l), 420.0 + 315 * i);
                    QCOMPARE(Twips::Top(l), 300.0 + 300 * k);
                    // Kaart and a lookup by array name must lead to the same object, or clicks and
                    // checks would address different labels.
                    QCOMPARE(f->Geef<VbLabel>(frmTarpel03::ReeksNaam(s, k), i), l);
                }
        for (int k = 1; k <= 4; ++k) QCOMPARE(f->msfgTarpel->TextMatrix(0, k), LeesResString(18 + k));
        for (int r = 1; r <= 13; ++r) QCOMPARE(f->msfgTarpel->TextMatrix(r, 0), QString::number(r));
        QCOMPARE(f->lstZORP->ListCount(), 2);
        QCOMPARE(f->lstZORP->List(0), QStringLiteral("Spel 001"));
        QCOMPARE(f->lstAfTarpel->ListCount(), 0);
        QCOMPARE(Bas_Aftarpel::AftarpelMap, Bas_Aftarpel::BibliotheekMap());
        QVERIFY(!f->cmdOpslaan->isEnabled());
        QVERIFY(env->berichten.isEmpty());
        QCOMPARE(f->Geef<VbList>(QStringLiteral("lstKlaar"))->isVisible(), false);
    }

    void sorteerUitInstelling()
    {
        TestHulp::SchrijfBestand(Bas_Aftarpel::IniBestand(), "[Standaard]\r\nchkSorteerZORP=1\r\n");
        // The bytes are kept to show that ticking the box from the stored setting, during the
        // load, does not write the setting back.
        const QByteArray voor = TestHulp::LeesBestand(Bas_Aftarpel::IniBestand());
        frmTarpel03* f = Open();
        QCOMPARE(f->chkSorteerZORP->Value(), 1);
        // The value 1 means descending order, so the second of the two deals comes first.
        QCOMPARE(f->lstZORP->List(0), QStringLiteral("Spel 002"));
        QCOMPARE(f->chkSorteerZORP->Caption(), LeesResString(10));
        QCOMPARE(TestHulp::LeesBestand(Bas_Aftarpel::IniBestand()), voor);
        // Two clicks: the first order again and the setting matching the box.
        f->chkSorteerZORP->click();
        // The click takes the box from 1 to 0. That restores the ascending order and stores "0",
        // which LeesIni leaves in IniWaarde.
        QCOMPARE(f->lstZORP->List(0), QStringLiteral("Spel 001"));
        Bas_Aftarpel::LeesIni(QStringLiteral("Standaard"), QStringLiteral("chkSorteerZORP"), Bas_Aftarpel::IniBestand());
        QCOMPARE(Bas_Aftarpel::IniWaarde, QStringLiteral("0"));
    }

    // The stored name is shown in lower case, with each blank turned into a colon and a blank:
    // "Spel 012" becomes "spel: 012". A name without a blank gets no colon.
    void laatsteSpel_data()
    {
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("toon");
        QTest::newRow("word and number") << "Spel 012" << "Laatst gebruikte spel: 012";
        QTest::newRow("no blank") << "ABC" << "Laatst gebruikte abc";
        QTest::newRow("two blanks") << "A B C" << "Laatst gebruikte a: b: c";
    }
    void laatsteSpel()
    {
        QFETCH(QString, waarde);
        QFETCH(QString, toon);
        // Stored before the window opens, because the caption is read right after the load.
        Bas_Aftarpel::SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("LaatsteZORP"), waarde, Bas_Aftarpel::IniBestand());
        frmTarpel03* f = Open();
        QCOMPARE(f->lblLaatste->Caption(), toon);
    }

    void andereProgrammaZoeken()
    {
        // Only under the 32-bit folder: found there.
        wijn.reset();
        // The first installation is removed completely; otherwise its two deals could still be
        // found and the count of 1 would prove nothing.
        QDir(env->Pad(QStringLiteral("wine"))).removeRecursively();
        wijn = std::make_unique<Wijn>(*env, QStringLiteral("Program Files (x86)"));
        wijn->Voorbeeld(QStringLiteral("Spel 002"));
        frmTarpel03* f = Open();
        QCOMPARE(f->lstZORP->ListCount(), 1);
        // The window is unloaded so that the next Open searches again.
        Vensters::Ontlaad(f);

        // Under neither: empty lists, no message, the library folder not set.
        wijn.reset();
        QDir(env->Pad(QStringLiteral("wine"))).removeRecursively();
        wijn = std::make_unique<Wijn>(*env, QString());
        f = Open();
        QCOMPARE(f->lstZORP->ListCount(), 0);
        QCOMPARE(f->lstAfTarpel->ListCount(), 0);
        QVERIFY(Bas_Aftarpel::AftarpelMap.isEmpty());
        QVERIFY(env->berichten.isEmpty());
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        // Sorting a list that has no folder behind it must also pass without an error.
        f->chkSorteerTarpel->click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void legeZorpExeTeltNiet()
    {
        // The deals are still there, but a program file of zero bytes does not count as an
        // installation, so the list stays empty.
        TestHulp::SchrijfBestand(QDir(wijn->zorp).filePath(QStringLiteral("ZORP.exe")), "");
        frmTarpel03* f = Open();
        QCOMPARE(f->lstZORP->ListCount(), 0);
    }

    void nieuwSpelKnop()
    {
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        auto* hoofd = Vensters::Geladen(QStringLiteral("frmTarpel01"));
        QTest::mouseClick(hoofd->Geef<VbButton>(QStringLiteral("cmdNieuwSpel")), Qt::LeftButton);
        auto* f = qobject_cast<frmTarpel03*>(Vensters::Geladen(QStringLiteral("frmTarpel03")));
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // The preparation window does not block the main window, which stays enabled behind it.
        QVERIFY(hoofd->isEnabled());
        QCOMPARE(f->lstZORP->ListCount(), 2);
    }

    void escapeSluit()
    {
        frmTarpel03* f = Open();
        QPointer<frmTarpel03> p(f);
        // The key goes to a text box and not to the window, so this also shows that the box lets
        // Escape through.
        f->txtVraag->setFocus();
        QTest::keyClick(f->txtVraag, Qt::Key_Escape);
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel03")));
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    }

    void tabRonde_data()
    {
        QTest::addColumn<bool>("terug");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void tabRonde()
    {
        // With a deal on the table, Tab goes from the focus button the activation
        // left the focus on round every shown control and back, never to the
        // focus button; the question and the answer keep their text.
        QFETCH(bool, terug);
        frmTarpel03* f = Open();
        QVERIFY(TestHulp::WachtTotActief(f));
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        const QString vraag = f->txtVraag->Text();
        const QString antwoord = f->txtAntwoord->Text();
        QCOMPARE(QApplication::focusWidget(), f->cmdFocus);
        QTest::keyClick(f->cmdFocus, Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* eerste = QApplication::focusWidget();
        QVERIFY(eerste && eerste != f->cmdFocus);
        const QList<QWidget*> ronde = TestHulp::TabRonde(f, terug);
        QVERIFY(!ronde.isEmpty());
        QCOMPARE(ronde.last(), eerste);
        QVERIFY(!ronde.contains(f->cmdFocus));
        for (QWidget* c : std::initializer_list<QWidget*>{f->txtVraag, f->txtAntwoord, f->lstZORP, f->chkSorteerZORP,
                                                          f->lstAfTarpel, f->chkSorteerTarpel, f->cmdTerug})
            QVERIFY2(ronde.contains(c), qPrintable(c->objectName()));
        const QList<QWidget*> baar = TestHulp::TabBaar(f);
        QCOMPARE(QSet<QWidget*>(ronde.cbegin(), ronde.cend()), QSet<QWidget*>(baar.cbegin(), baar.cend()));
        QCOMPARE(f->txtVraag->Text(), vraag);
        QCOMPARE(f->txtAntwoord->Text(), antwoord);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    // ---- reading a deal of the other program

    void spelKiezen()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("Spel 001"));
        QCOMPARE(f->lblContract->Caption(), QStringLiteral("Zuid 4 Harten"));
        QCOMPARE(f->lblUitkomstWind->Caption(), QStringLiteral("West - "));
        QCOMPARE(f->lblUitkomstKaart->Caption(), QStringLiteral("Vrouw"));
        QCOMPARE(f->TroefKleur, QStringLiteral("H"));
        // The row's cells are Noord, Oost, Zuid and West. Three empty cells and "R V" mean that
        // West has led the queen of diamonds.
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        // The cell of the trick's leader is coloured, here West in column 4.
        QCOMPARE(f->msfgTarpel->BackColorVan(1, 4), quint32(0xFFC0C0));
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        QCOMPARE(f->GevraagdeKleur.trimmed(), QStringLiteral("R"));
        // 2237 - 2201 = 36 = 13 * 2 + 10: suit 2 is diamonds and rank 10 the queen.
        QCOMPARE(Kleur(LabelVan(f, 4, 2237)), quint32(0xFFC0C0));
        QCOMPARE(Lid::Tag(f->lstAfTarpel), QString());
        QVERIFY(frmTarpel03::UitkomstVast);
        // Splits the row index back into seat and suit: n = 14 gives seat 4 and suit 2, West's
        // diamonds.
        for (int n = 0; n < 16; ++n) {
            const int s = n / 4 + 1, k = n % 4;
            for (int i = 0; i <= 12; ++i) {
                VbLabel* l = f->Kaart(s, k, i);
                // A row fills from the left. With "VBT9", labels 0 to 3 are visible and 4 to 12
                // stay hidden.
                QCOMPARE(Lid::Visible(l), i < HandenSpel001[n].size());
                if (i < HandenSpel001[n].size()) QCOMPARE(l->Caption(), HandenSpel001[n].mid(i, 1));
            }
        }
        QVERIFY(f->txtVraag->Text().startsWith(QStringLiteral("Zuid speelt 4 Harten.")));
        QVERIFY(f->txtVraag->Text().endsWith(QStringLiteral("\r\n")));
        QVERIFY(f->txtAntwoord->Text().startsWith(QStringLiteral("Neem de eerste slag")));
        // The bidding box carries each bid's suit code.
        QVERIFY(Lid::Visible(f->fraBieding));
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblBN"), 1)->Caption(), QStringLiteral("3"));
        QCOMPARE(Lid::Tag(f->Geef<VbLabel>(QStringLiteral("lblBN"), 1)), QStringLiteral("2"));
    }

    void biedingsvak_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<int>("plaatje");
        QTest::newRow("no trump") << "1~4~" << 110;
        QTest::newRow("spades") << "2~3~" << 109;
        QTest::newRow("clubs with note") << "3~0~*" << 106;
    }

    void biedingsvak()
    {
        // Each symbol cell takes its picture's size, so "1SA" shows whole; the
        // row labels stand at left 150 in Verdana 12, the symbol 180 right of
        // the column's edge and the note 450.
        QFETCH(QString, cel);
        QFETCH(int, plaatje);
        QStringList regels = {QStringLiteral("Bieding"), cel};
        for (int i = 1; i < 36; ++i) regels << QStringLiteral("~~");
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("bieding"), Dealhulp::Regels(regels));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        VbPicture* sym = f->Geef<VbPicture>(QStringLiteral("picBN"), 0);
        QVERIFY(Lid::Visible(sym));
        QCOMPARE(sym->Picture(), plaatje);
        QCOMPARE(sym->size(), Plaatjes::Plaatje(plaatje).size());
        QCOMPARE(Twips::Left(sym), 540.0 + 180);
        QCOMPARE(Twips::Left(f->Geef<VbLabel>(QStringLiteral("lblAN"), 0)), 540.0 + 450);
        VbLabel* num = f->Geef<VbLabel>(QStringLiteral("lblNum"), 0);
        QVERIFY(Lid::Visible(num));
        QCOMPARE(num->Caption(), QStringLiteral("1:"));
        QCOMPARE(Twips::Left(num), 150.0);
        QCOMPARE(num->FontName(), QStringLiteral("Verdana"));
        QCOMPARE(num->FontSize(), 12.0);
        QVERIFY(!Lid::Visible(f->Geef<VbLabel>(QStringLiteral("lblNum"), 1)));
        // The whole label fits its caption.
        QVERIFY(QFontMetrics(num->font()).horizontalAdvance(num->Caption()) <= num->width());
    }

    // The suit words are matched with their capital, so "schoppen" sets no trump. When two suit
    // words occur, the later one in the text counts: "Harten Klaveren" gives K.
    void troef_data()
    {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("troef");
        QTest::newRow("hearts") << "Zuid 4 Harten" << "H";
        QTest::newRow("no trump") << "Noord 3 SA" << "";
        QTest::newRow("no trump lower") << "Noord 3 sa" << "";
        QTest::newRow("lower-case suit word") << "West 4 schoppen" << "";
        QTest::newRow("later word wins") << "Harten Klaveren" << "K";
    }
    void troef()
    {
        QFETCH(QString, contract);
        QFETCH(QString, troef);
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("Contract"), Dealhulp::Regels({contract}));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QCOMPARE(f->TroefKleur, troef);
    }

    // After the dash comes a suit digit and then the rank, as a figure, a letter or a word: "2T"
    // is the ten of diamonds and "07" the seven of spades. Blanks round the dash may be absent.
    // The turn passes to the next seat, so after Zuid it is West's.
    void uitkomst_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("rij1");
        QTest::addColumn<QString>("tag");
        QTest::newRow("West diamond ten") << "West - 2T" << ",,,R T" << "N";
        QTest::newRow("Noord spade seven") << "Noord - 07" << "S 7,,," << "O";
        QTest::newRow("no blanks") << "Zuid-1Aas" << ",,H A," << "W";
    }
    void uitkomst()
    {
        QFETCH(QString, regel);
        QFETCH(QString, rij1);
        QFETCH(QString, tag);
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("Uitkomst"), Dealhulp::Regels({regel}));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(Rij(f, 1).join(u','), rij1);
        QCOMPARE(Lid::Tag(f->lstKlaar), tag);
    }

    // ---- clicks

    void weigeringen()
    {
        // The steps below build on each other: the lock must first hold, then be released, and
        // only then can the lead be taken back. KlikKaart returns true for a refused click too, so
        // the messages and the grid show the outcome.
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        // The locked lead cannot be taken back, the message titled with text 1.
        QVERIFY(KlikKaart(f, 4, 2237));
        QCOMPARE(env->berichten.last(), LeesResString(106));
        QCOMPARE(env->titels.last(), LeesResString(1));
        // Out of turn: Zuid's card while Noord is to play; the lock stays.
        QVERIFY(KlikKaart(f, 3, 2213));
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::MetRegels(Bas_Aftarpel::VulIn(LeesResString(32), QStringLiteral("Noord"))));
        QCOMPARE(env->titels.last(), LeesResString(25));
        // A card out of turn leaves the lead locked; the next click, by the seat whose turn it is,
        // ends the lock even though that card is refused.
        QVERIFY(frmTarpel03::UitkomstVast);
        // Noord holds diamonds: a spade is refused, and the lock is over.
        QVERIFY(KlikKaart(f, 1, 2201 + 5)); // spade seven
        // The message names the suit that was led, diamonds, which Noord must follow.
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::VulIn(LeesResString(31), QStringLiteral("Ruiten")));
        QVERIFY(!frmTarpel03::UitkomstVast);
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        // The lead may be taken back now: West is to play again, no suit led.
        const int voor = env->berichten.size();
        // The same click that was refused at the start now succeeds, and without a message.
        QVERIFY(KlikKaart(f, 4, 2237));
        QCOMPARE(env->berichten.size(), voor);
        QCOMPARE(Rij(f, 1).join(QString()), QString());
        // With the trick empty again, the turn goes back to West and any suit may be led.
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("W"));
        QCOMPARE(f->GevraagdeKleur, QString());
        QCOMPARE(Kleur(LabelVan(f, 4, 2237)), quint32(0xFFFFFF));
        // A green card is ignored without a word.
        QVERIFY(KlikKaart(f, 4, 2237));
        // The lead was just clicked again by hand, so three more cards complete the trick and turn
        // its cards green.
        QVERIFY(Speel(f, 3));
        const int na = env->berichten.size();
        QCOMPARE(Kleur(LabelVan(f, 4, 2237)), quint32(0x00FF00));
        QVERIFY(KlikKaart(f, 4, 2237));
        QCOMPARE(env->berichten.size(), na);
    }

    void middelsteKaartTerug()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        // Trick 1: West R V, Noord R A, Oost R 3; Noord's ace taken back takes Oost's card too.
        QVERIFY(Speel(f, 2));
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral("R A,R 3,,R V"));
        // 2239 - 2201 = 38 = 13 * 2 + 12, the ace of diamonds. Oost played after Noord, so Oost's
        // card cannot stay once the ace is gone.
        QVERIFY(KlikKaart(f, 1, 2239));
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        // West's lead is still in the trick, so diamonds remain the suit to follow.
        QCOMPARE(f->GevraagdeKleur.trimmed(), QStringLiteral("R"));
        QCOMPARE(Kleur(LabelVan(f, 2, 2228)), quint32(0xFFFFFF));
        QCOMPARE(Kleur(LabelVan(f, 1, 2239)), quint32(0xFFFFFF));
        // Recorded again, the trick ends as before and is won by Noord's ace.
        QVERIFY(Speel(f, 3));
        // The winner leads the next trick, so Noord's cell in row 2 gets the leader's colour.
        QCOMPARE(f->msfgTarpel->BackColorVan(2, 1), quint32(0xFFC0C0));
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        QCOMPARE(f->lblSlagenTellerNZ->Caption(), QStringLiteral("1"));
    }

    void rijVoorbijSlagOnderweg()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(Speel(f, 3 + 4 + 2)); // tricks 1 and 2 and half of trick 3
        // Row 9 lies beyond the trick being played. The click is taken as a rewind to trick 3: its
        // two cards are cleared, and tricks 1 and 2 stay.
        KlikCel(f, 9, 1);
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::VulIn(LeesResString(47), QStringLiteral("3")));
        QCOMPARE(Rij(f, 3).join(QString()), QString());
        QVERIFY(!Rij(f, 2).contains(QString()));
        // The two counters together equal the number of complete tricks, whichever side won them.
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 2);
    }

    void terugspoelenVoordatNoordSpeelde()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 002"));
        // Read from the example deal directly, because Speelregels gives the play of Spel 001.
        const QStringList regels = Tekens::LeesRegels(
            QDir(Dealhulp::VoorbeeldMap()).filePath(QStringLiteral("KUF_Spel 002/KUF_Spel 002 aftarpel.txt")));
        Slag s;
        SlagFout fout;
        QVERIFY(LeesSlag(regels[0], s, fout));
        QCOMPARE(s.leider, 2);
        // Oost leads this deal, so Zuid and West follow and Noord plays last. Trick 1 is now three
        // cards long with column 1 still empty.
        QVERIFY(KlikKaart(f, 3, s.kaarten[2]));
        QVERIFY(KlikKaart(f, 4, s.kaarten[3]));
        const int voor = env->berichten.size();
        KlikCel(f, 1, 3);
        // There is nothing earlier to go back to, so no question is asked; the grid's current cell
        // moves to row 1, column 1.
        QCOMPARE(env->berichten.size(), voor);
        QCOMPARE(f->msfgTarpel->Row(), 1);
        QCOMPARE(f->msfgTarpel->Col(), 1);
        // The take-back still works on the trick under way.
        QVERIFY(KlikKaart(f, 4, s.kaarten[3]));
        QCOMPARE(f->msfgTarpel->TextMatrix(1, 4), QString());
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("W"));
    }

    void terugspoelenNee()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(Speel(f, 7));
        // The answer has to be set before the click, because the question is answered while the
        // click is being handled.
        env->antwoord = Berichten::vbNo;
        KlikCel(f, 2, 3);
        QVERIFY(!Rij(f, 2).contains(QString()));
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 2);
        // The take-back still finds the trick under way.
        env->antwoord = Berichten::vbYes;
        // The first seven clicks hit green cards and do nothing; the eighth leads trick 3. One
        // cell text such as "K 7" is three characters long, so the row holds exactly one card.
        QVERIFY(Speel(f, 8));
        QCOMPARE(Rij(f, 3).join(QString()).size(), 3);
    }

    // ---- the deal on the table keeps its identity

    void herSorterenNaOpnemen()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, Speelregels()));
        f->chkSorteerZORP->click();
        // Sorting drops the selected row. The save and the rewind below must therefore use the
        // remembered deal name and not the list.
        QCOMPARE(f->lstZORP->ListIndex(), -1);
        f->cmdOpslaan_Click();
        QVERIFY(QFileInfo::exists(QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001/KUF_Spel 001 aftarpel.txt"))));
        // A folder with the bare prefix is what a save with an empty name would leave.
        QVERIFY(!QFileInfo::exists(QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_"))));
        Bas_Aftarpel::LeesIni(QStringLiteral("Standaard"), QStringLiteral("LaatsteZORP"), Bas_Aftarpel::IniBestand());
        QCOMPARE(Bas_Aftarpel::IniWaarde, QStringLiteral("Spel 001"));
        // Back to trick 1 reads the same deal again.
        KlikCel(f, 1, 1);
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("Spel 001"));
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        // The play is back to the lead alone, so there is no complete play to save.
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }

    // ---- saving

    void mislukteOpslagLaatNietsAchter()
    {
        // A copy that cannot be read (over the size limit) fails the save.
        TestHulp::SchrijfBestand(QDir(wijn->DealMap(QStringLiteral("Spel 001"))).filePath(QStringLiteral("Spel 001 groot.txt")),
                                 QByteArray(Tekens::MaxBestandsGrootte + 1, 'x'));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, Speelregels()));
        f->cmdOpslaan_Click();
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel03 - cmdOpslaan - Click"));
        // Hidden folders are listed too: neither the deal's folder nor a temporary one may remain
        // after the failure.
        QCOMPARE(QDir(Bas_Aftarpel::BibliotheekMap()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void alleenGewoneBestandenGekopieerd()
    {
        const QDir bron(wijn->DealMap(QStringLiteral("Spel 001")));
        const QString buiten = env->Pad(QStringLiteral("geheim.txt"));
        TestHulp::SchrijfBestand(buiten, "geheim\r\n");
        // A link with a fitting name that points outside the deal folder; it must not bring that
        // file's text into the library.
        QVERIFY(QFile::link(buiten, bron.filePath(QStringLiteral("Spel 001 link.txt"))));
        // A folder whose name looks like a text file, to show that the name alone does not get an
        // entry copied.
        QDir().mkpath(bron.filePath(QStringLiteral("sub.txt")));
        // Taken after the extra entries are in place and before the window opens, so that it
        // covers reading, playing and saving.
        const QByteArray voor = Vingerafdruk(wijn->zorp);
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, Speelregels()));
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const QDir doel(QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001")));
        // Copies get the prefix "KUF_" in front of their name, so these are the names the two
        // entries would have had.
        QVERIFY(!doel.exists(QStringLiteral("KUF_Spel 001 link.txt")));
        QVERIFY(!doel.exists(QStringLiteral("KUF_sub.txt")));
        QCOMPARE(doel.entryList(QDir::Files).size(), 8);
        // Nothing under the other program's folder was written.
        QCOMPARE(Vingerafdruk(wijn->zorp), voor);
    }

    void opslaanNeeSchrijftNiets()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, Speelregels()));
        f->cmdOpslaan_Click();
        const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"));
        const QByteArray voor = Vingerafdruk(map);
        // The saved deal is reopened from the library list, so saving it again would overwrite
        // existing files. That is what the question is about.
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        f->txtVraag->ZetText(QStringLiteral("anders"));
        env->antwoord = Berichten::vbNo;
        f->cmdOpslaan_Click();
        QCOMPARE(Vingerafdruk(map), voor);
        QVERIFY(!f->cmdOpslaan->isEnabled());
        // Yes writes the changed question into the one question file.
        env->antwoord = Berichten::vbYes;
        // Refusing left the button disabled, so it is enabled by hand before the second attempt.
        f->cmdOpslaan->setEnabled(true);
        f->cmdOpslaan_Click();
        const QStringList vragen = QDir(map).entryList({QStringLiteral("*vraag.txt")}, QDir::Files);
        // The name pattern would also catch a second question file written under another name
        // beside the first.
        QCOMPARE(vragen.size(), 1);
        QCOMPARE(TestHulp::LeesBestand(QDir(map).filePath(vragen[0])), QByteArray("anders\r\n"));
    }

    // ---- reopening damaged or partial prepared deals

    void nulVeldIsLegeCel()
    {
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        QStringList regels = Speelregels();
        // Index 4 is trick 5, so tricks 5 to 13 become unplayed lines, with an empty playing order
        // and four zeros.
        for (int t = 4; t < 13; ++t) regels[t] = QStringLiteral("|0|0|0|0");
        // The first field is the order of play: Zuid, West, Noord, Oost. The cards stand in seat
        // order, so 2245 is Zuid's seven of clubs and 2250 West's queen, while Noord and Oost have
        // yet to play.
        regels[3] = QStringLiteral("3412|0|0|2245|2250");
        Dealhulp::Zet(QStringLiteral("aftarpel"), Dealhulp::Regels(regels));
        frmTarpel03* f = Open();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(Rij(f, 4).join(u','), QStringLiteral(",,K 7,K V"));
        for (int t = 5; t <= 13; ++t) QCOMPARE(Rij(f, t).join(QString()), QString());
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        QCOMPARE(f->GevraagdeKleur, QStringLiteral("K"));
        // The half-played fourth trick is not counted.
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 3);
        QCOMPARE(Kleur(LabelVan(f, 3, 2245)), quint32(0xFFC0C0));
        // Saved as it stands, the play is the same lines.
        f->cmdOpslaan_Click();
        // Zero fields are shown as empty cells but must return as zeros, in the same places, when
        // the deal is saved.
        QCOMPARE(Tekens::LeesRegels(QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001/KUF_Spel 001 aftarpel.txt"))),
                 regels);
    }

    void zonderSpelbestandGeenDubbeleUitkomst()
    {
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Dealhulp::Zet(QStringLiteral("aftarpel"), QByteArray());
        frmTarpel03* f = Open();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        // A missing play file is reported, yet the deal stays usable: the lead comes from its own
        // file and all thirteen tricks can be recorded.
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::MetRegels(QStringLiteral("KUF_Spel 001 ") + LeesResString(33)));
        // The lead is the trick's card, locked: it cannot be played a second time.
        QCOMPARE(Kleur(LabelVan(f, 4, 2237)), quint32(0xFFC0C0));
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        QVERIFY(KlikKaart(f, 4, 2237));
        QCOMPARE(env->berichten.last(), LeesResString(106));
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        QVERIFY(SpeelAf(f, Speelregels()));
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 13);
    }

    void zonderContractNietOpslaan()
    {
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Dealhulp::Zet(QStringLiteral("Contract"), QByteArray());
        frmTarpel03* f = Open();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::MetRegels(QStringLiteral("KUF_Spel 001 ") + LeesResString(33)));
        // Without a contract the deal cannot be completed here, so saving stays off and even the
        // question is not shown.
        QVERIFY(!f->cmdOpslaan->isEnabled());
        QCOMPARE(f->txtVraag->Text(), QString());
    }

    // ---- damaged deals of the other program

    void ontbrekendContract_data()
    {
        // A null array leaves the file out and an empty one makes a file without content. Both
        // must end in the same refusal.
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
    }
    void ontbrekendContract()
    {
        QFETCH(QByteArray, inhoud);
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("Contract"), inhoud);
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        // One message and no recorded error: a missing contract is treated as an incomplete deal,
        // not as a failure of the load.
        QCOMPARE(env->berichten.size(), 1);
        QCOMPARE(env->berichten[0], QStringLiteral("Spel 001 is niet compleet\nKan het spel niet gebruiken"));
        QCOMPARE(env->titels[0], LeesResString(25));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k) QVERIFY(!Lid::Visible(f->Kaart(s, k, 0)));
        QVERIFY(Lid::Visible(f->fraBieding));
        QVERIFY(frmTarpel03::UitkomstVast);
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }

    // The two flags show how far the load came before it failed. The lead is split first, then the
    // hands are shown, then the trump is set, and the question and answer come last. A seat in
    // lower case gets past the split and fails after the hands are visible.
    void slechteInvoer_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("handenZichtbaar");
        QTest::addColumn<bool>("troefGezet");
        QTest::newRow("lead missing") << "Uitkomst" << QByteArray() << false << false;
        QTest::newRow("lead empty") << "Uitkomst" << QByteArray("") << false << false;
        QTest::newRow("lead without dash") << "Uitkomst" << QByteArray("West 2Vrouw\r\n") << false << false;
        QTest::newRow("lead seat lower case") << "Uitkomst" << QByteArray("west - 2Vrouw\r\n") << true << false;
        QTest::newRow("lead suit digit 7") << "Uitkomst" << QByteArray("West - 7Vrouw\r\n") << false << false;
        QTest::newRow("hands missing") << "handen" << QByteArray() << false << false;
        // Two lines are enough to show Noord's first suits; the load fails at the third.
        QTest::newRow("hands short") << "handen" << QByteArray("762\r\nH953\r\n") << true << false;
        QTest::newRow("question missing") << "vraag" << QByteArray() << true << true;
        QTest::newRow("answer missing") << "antwoord" << QByteArray() << true << true;
    }
    void slechteInvoer()
    {
        QFETCH(QString, soort);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, handenZichtbaar);
        QFETCH(bool, troefGezet);
        wijn->Zet(QStringLiteral("Spel 001"), soort, inhoud);
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel03 - General - LeesZORPSpelIn"));
        QCOMPARE(Lid::Visible(f->Kaart(1, 0, 0)), handenZichtbaar);
        // An empty trump here means that the load stopped before reading the contract's suit, as
        // the contract itself is intact.
        QCOMPARE(f->TroefKleur.isEmpty(), !troefGezet);
        QVERIFY(frmTarpel03::UitkomstVast);
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }

    void handenRegelVan14()
    {
        QStringList handen = HandenSpel001;
        // Fourteen characters for a row of thirteen labels, 0 to 12. The first thirteen are shown,
        // the last one has no label, and the load stops before Noord's diamonds.
        handen[1] = QStringLiteral("AHVBT98765432H");
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("handen"), Dealhulp::Regels(handen));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel03 - General - LeesZORPSpelIn"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 340.0);
        QVERIFY(Lid::Visible(f->Kaart(1, 1, 12)));
        QVERIFY(!Lid::Visible(f->Kaart(1, 2, 0)));
    }

    // Each row replaces one line of good hands. "HT83A" gives Oost fourteen cards, "76" leaves
    // Noord twelve, and "AV7" keeps Zuid at thirteen but repeats Noord's seven of spades. "7x2"
    // has the right length with a character that is no rank. Counting characters alone would miss
    // the last two.
    void geenBridgeSpel_data()
    {
        QTest::addColumn<int>("regel");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("a card twice") << 4 << "HT83A"; // Oost's spades take Noord's... a fourteenth card
        QTest::newRow("twelve cards") << 0 << "76";
        QTest::newRow("the same card in two hands") << 8 << "AV7";
        QTest::newRow("no rank") << 0 << "7x2";
    }
    void geenBridgeSpel()
    {
        QFETCH(int, regel);
        QFETCH(QString, tekst);
        QStringList handen = HandenSpel001;
        handen[regel] = tekst;
        wijn->Zet(QStringLiteral("Spel 001"), QStringLiteral("handen"), Dealhulp::Regels(handen));
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QCOMPARE(env->berichten.last(), QStringLiteral("Spel 001 is niet compleet\nKan het spel niet gebruiken"));
        // Unlike a row that is too long for its labels, these hands are refused with a message and
        // without a recorded error.
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 12; ++i) QVERIFY(!Lid::Visible(f->Kaart(s, k, i)));
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }

    void willekeurigeBestandenBreekNiets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nul") << QByteArray(1, '\0');
        QTest::newRow("bars") << QByteArray("||||||||\r\n-|-|-\r\n");
        // The length is given because the text contains a zero byte, at which the array would
        // otherwise end.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01-\x80\x81", 7);
        QTest::newRow("long") << QByteArray(5000, '-');
    }
    void willekeurigeBestandenBreekNiets()
    {
        QFETCH(QByteArray, bytes);
        // Every file of the deal gets the same bytes, so the first reader to meet them may be any
        // of the load's steps.
        for (const char* soort : {"Contract", "Uitkomst", "handen", "vraag", "antwoord", "bieding"})
            wijn->Zet(QStringLiteral("Spel 001"), QLatin1String(soort), bytes);
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        for (const char* soort : {"Contract", "Uitkomst", "handen", "vraag", "antwoord", "aftarpel"})
            Dealhulp::Zet(QLatin1String(soort), bytes);
        // The library deal was added after the window opened, so the list has to be read again
        // before it can be chosen.
        f->LeesAftarpelSpellen();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        // A rewind to trick 1 reads the damaged deal once more, by another route than the list.
        KlikCel(f, 1, 1);
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }
};

REGISTREER_TEST(TestFrmTarpel03)
#include "tst_frmtarpel03.moc"
