// Playback on the player window: Start, the ticks, the trick counters, the end of
// the deal, captions and Verder, the speed during a pause, closing, and damaged
// trick lines.

#include "afspeelhulp.h"
#include "plaatjes.h"
#include "twips.h"

#include <QSet>

using namespace Afspeelhulp;
using namespace Dealhulp;
using namespace Kaarten;

namespace {

// Seat numbers are the digits of a trick line's order field: 1 Noord, 2 Oost, 3 Zuid, 4 West.
// Index 0 of the table has no name, so wind must lie between 1 and 4. The card index i also counts
// from 1, up to 13.
VbPicture* Kaart(Formulier* f, int wind, int i)
{
    const char* handen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};
    return f->Geef<VbPicture>(QLatin1String(handen[wind]), i);
}

// The spot on the table in front of a seat. The tests read an empty spot as Picture 0 with
// BorderStyle 1, and a played card as its code with BorderStyle 0.
VbPicture* Plek(Formulier* f, int wind) { return f->Geef<VbPicture>(QStringLiteral("picPlay"), wind); }

// The score is read back from the label's text. toInt gives 0 for text that is no number, so a
// blank counter counts as no tricks.
int Slagen(Formulier* f, const char* teller) { return f->Geef<VbLabel>(QLatin1String(teller))->Caption().toInt(); }

// A complete play: lines 1 to 12 hold the other 48 cards in code order, each led
// by Noord; line 13 is the given last trick.
QStringList SpelMetLaatsteSlag(const QString& laatste)
{
    QSet<int> over;
    for (int c = 2201; c <= 2252; ++c) over.insert(c);
    // mid(1) skips the seat order, so that "4123" is not taken for a card. The last trick must
    // hold four different codes from the deck: then 48 cards remain and the highest index used
    // below, 4 * 11 + 3 = 47, just fits.
    for (const QString& d : laatste.split(u'|').mid(1)) over.remove(d.toInt());
    QList<int> rest(over.begin(), over.end());
    // A QSet has no fixed order. Without the sort the twelve tricks could differ from run to run.
    std::sort(rest.begin(), rest.end());
    QStringList regels;
    for (int t = 0; t < 12; ++t)
        regels << QStringLiteral("1234|%1|%2|%3|%4")
                      .arg(rest[4 * t])
                      .arg(rest[4 * t + 1])
                      .arg(rest[4 * t + 2])
                      .arg(rest[4 * t + 3]);
    regels << laatste;
    return regels;
}

} // namespace

class TestAfspelen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;

private slots:
    void initTestCase() { Plaatjes::MaakPlaatjes(); }
    void init() { env = std::make_unique<TestHulp::Omgeving>(); }
    void cleanup() { env.reset(); }

    // The first four seats are the order field of trick 1, the fifth is the leader of trick 2. For
    // KUF_Spel 001 the order "4123" gives 4, 1, 2, 3, and Noord then leads trick 2.
    void slagVolgorde_data()
    {
        QTest::addColumn<QString>("spel");
        QTest::addColumn<QList<int>>("winden"); // seats of cards 1 to 5
        QTest::newRow("lead by Noord") << "Spel 003" << QList<int>{1, 2, 3, 4, 4};
        QTest::newRow("lead by West") << "KUF_Spel 001" << QList<int>{4, 1, 2, 3, 1};
        QTest::newRow("lead by Oost") << "KUF_Spel 002" << QList<int>{2, 3, 4, 1, 2};
    }

    void slagVolgorde()
    {
        QFETCH(QString, spel);
        QFETCH(QList<int>, winden);
        Voorbeeld(spel);
        // A null byte array leaves the deal without a caption file. The sample captions would
        // otherwise stop the timer, in KUF_Spel 001 already at card 1.
        Zet(QStringLiteral("informatie"), QByteArray());
        const QStringList regels = SlagRegels();
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        // Start plays card 1 itself, so the loop below ticks from card 2 on.
        f->cmdStart_Click();
        QVERIFY(f->timSpeelKaart->Enabled());
        for (int n = 1; n <= 5; ++n) {
            if (n > 1) f->timSpeelKaart->Tik();
            const int wind = winden[n - 1];
            QCOMPARE(int(GespeeldeKaarten), n);
            QCOMPARE(int(SpelerAanZet), wind);
            // Cards 1 to 4 come from the first line and card 5 from the second. The field number
            // within the line is the seat, not the turn: field 0 holds the order and field 4 is
            // West's card, also when West leads.
            const int slag = n <= 4 ? 0 : 1;
            QCOMPARE(Plek(f, wind)->Picture(), regels[slag].split(u'|')[wind].toInt());
            QCOMPARE(Plek(f, wind)->BorderStyle(), 0);
        }
        // The fifth card opened trick 2: the other spots were emptied.
        for (int s = 1; s <= 4; ++s) {
            if (s == winden[4]) continue;
            QCOMPARE(Plek(f, s)->Picture(), 0);
            QCOMPARE(Plek(f, s)->BorderStyle(), 1);
        }
        // Trick 1 is counted by the time card 5 lies on the table. The sum is compared, so this
        // check does not say which side won it.
        QCOMPARE(Slagen(f, "lblSlagenNZ") + Slagen(f, "lblSlagenOW"), 1);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    // nz and ow add up to 13 in each row. The pauses are the card numbers that carry a caption in
    // the sample, and an empty list means the timer runs through to the end.
    void heelSpel_data()
    {
        QTest::addColumn<QString>("spel");
        QTest::addColumn<QList<int>>("pauzes");
        QTest::addColumn<int>("nz");
        QTest::addColumn<int>("ow");
        QTest::newRow("KUF_Spel 001") << "KUF_Spel 001" << QList<int>{1, 5, 9, 19} << 11 << 2;
        QTest::newRow("KUF_Spel 002") << "KUF_Spel 002" << QList<int>{4, 12, 16} << 9 << 4;
        QTest::newRow("KUF_Spel 004") << "KUF_Spel 004" << QList<int>{} << 12 << 1;
        QTest::newRow("Spel 003") << "Spel 003" << QList<int>{5, 13, 23} << 3 << 10;
    }

    void heelSpel()
    {
        QFETCH(QString, spel);
        QFETCH(QList<int>, pauzes);
        QFETCH(int, nz);
        QFETCH(int, ow);
        Voorbeeld(spel);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        // SpeelAf does the starting as well, so no Start click comes before it. It returns the
        // cards at which play paused and the number of errors reported on the way.
        const Verloop v = SpeelAf(f);

        QCOMPARE(v.meldingen, 0);
        QCOMPARE(v.pauzes, pauzes);
        QCOMPARE(int(GespeeldeKaarten), 52);
        QCOMPARE(Slagen(f, "lblSlagenNZ"), nz);
        QCOMPARE(Slagen(f, "lblSlagenOW"), ow);
        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(!Lid::Visible(f->cmdStart));
        QVERIFY(!Lid::Visible(f->cmdVerder));
        // After card 52 the hands are laid out again on the 4 x 13 places. A set drops duplicates,
        // so 52 different pictures mean that no card is missing or shown twice. The card back,
        // 2253, is excluded separately because it would count as a picture too.
        QSet<int> kaarten;
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(Plek(f, s)->Picture(), 0);
            for (int i = 1; i <= 13; ++i) {
                QVERIFY(Lid::Visible(Kaart(f, s, i)));
                kaarten.insert(Kaart(f, s, i)->Picture());
            }
        }
        QCOMPARE(kaarten.size(), 52);
        QVERIFY(!kaarten.contains(2253));
        // East lies clear of the trick record, which stands under the bidding box.
        const double grens = Twips::Left(f->fraSlagen) - 128;
        // The right edge of each card of Oost must stay 128 twips clear of the frame. With the
        // frame at 13484 the limit is 13356.
        for (int i = 1; i <= 13; ++i) QVERIFY(Twips::Left(Kaart(f, 2, i)) + Twips::Width(Kaart(f, 2, i)) <= grens);
        QCOMPARE(Twips::Left(f->fraSlagen), 13484.0);
        for (int r = 1; r <= 13; ++r) QVERIFY(Lid::Visible(f->Geef<VbLabel>(QStringLiteral("lblW"), r)));
    }

    void veertienSlagen()
    {
        // A play file with a fourteenth trick: each seat keeps its first 13 cards,
        // the excess is reported at the load, and the deal plays as a whole deal.
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QStringList regels = SlagRegels();
        QCOMPARE(regels.size(), 13);
        regels << regels.first();
        ZetSlagRegels(regels);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - VerdeelDeKaarten"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 9.0);
        // The entry made at the load stays in FoutInfo until it is cleared. Left there, it would
        // make the check after the play fail.
        Bas_Aftarpel::FoutInfo = {};
        for (int s = 1; s <= 4; ++s) QCOMPARE(f->Geef<VbList>(QStringLiteral("lstHand"), s)->ListCount(), 13);

        f->cmdStart_Click();
        // Dummy Noord and declarer Zuid turn face up.
        for (int i = 1; i <= 13; ++i) {
            // A card that lies face up has a filled Tag, and a hidden card has an empty one.
            QVERIFY(!Lid::Tag(Kaart(f, 1, i)).isEmpty());
            QVERIFY(!Lid::Tag(Kaart(f, 3, i)).isEmpty());
        }
        // Start has played card 1 and this deal has no captions, so the ticks alone bring it to
        // card 52. The limit of 100 ends the loop if the timer should fail to stop.
        for (int stap = 0; stap < 100 && f->timSpeelKaart->Enabled(); ++stap) f->timSpeelKaart->Tik();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(int(GespeeldeKaarten), 52);
        QSet<int> kaarten;
        for (int s = 1; s <= 4; ++s)
            for (int i = 1; i <= 13; ++i) {
                QVERIFY(Lid::Visible(Kaart(f, s, i)));
                kaarten.insert(Kaart(f, s, i)->Picture());
            }
        QCOMPARE(kaarten.size(), 52);
    }

    // The winner of tricks 1 to 12 follows from who leads the next line, but the last trick has no
    // next line and must be decided by its cards and the trump in the contract. Before it the
    // score is 11 to 1, so each row ends at 12-1 or 11-2.
    void laatsteSlag_data()
    {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("laatste");
        QTest::addColumn<int>("nz");
        QTest::addColumn<int>("ow");
        // Trick 12 goes to West, who leads the last; tricks 1 to 11 to Noord.
        QTest::newRow("ruff in harten") << "Zuid 4 Harten" << "4123|2215|2201|2240|2213" << 12 << 1;
        // West leads 2213, Noord ruffs with 2215 and Oost goes over it with 2221, so the trick is
        // for Oost and West: 11 and 2.
        QTest::newRow("ruff and over-ruff in harten") << "Zuid 4 Harten" << "4123|2215|2221|2240|2213" << 11 << 2;
        // Without a trump the suit led decides. Zuid's 2212 beats West's 2211, while the 2252 of
        // Oost is the highest code but a discard from another suit.
        QTest::newRow("sa, higher discard") << "Noord 3 SA" << "4123|2201|2252|2212|2211" << 12 << 1;
        QTest::newRow("no trump in the trick") << "Zuid 4 Harten" << "4123|2201|2252|2212|2211" << 12 << 1;
        // The same trick as above but for Oost's 2240, which is a klaveren and here a trump. It
        // wins although 2252 lost as a discard, since the contract now makes its suit count.
        QTest::newRow("klaveren ruff") << "Zuid 5 Klaveren" << "4123|2201|2240|2212|2211" << 11 << 2;
        QTest::newRow("leader keeps it") << "Oost 2 Ruiten" << "4123|2201|2202|2203|2213" << 11 << 2;
    }

    void laatsteSlag()
    {
        QFETCH(QString, contract);
        QFETCH(QString, laatste);
        QFETCH(int, nz);
        QFETCH(int, ow);
        // The new deal must exist before its files are written, because the lines below put them
        // in the deal made last.
        NieuwSpel(QStringLiteral("Spel 20"));
        ZetSlagRegels(SpelMetLaatsteSlag(laatste));
        Zet(QStringLiteral("contract"), contract.toLatin1() + "\r\n");
        Zet(QStringLiteral("uitkomst"), "Noord - 0Aas\r\n");
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        const Verloop v = SpeelAf(f);

        QCOMPARE(v.meldingen, 0);
        QCOMPARE(int(GespeeldeKaarten), 52);
        QCOMPARE(Slagen(f, "lblSlagenNZ"), nz);
        QCOMPARE(Slagen(f, "lblSlagenOW"), ow);
    }

    void bijschriften_data()
    {
        QTest::addColumn<QList<int>>("kaarten");
        QTest::addColumn<QList<int>>("pauzes");
        QTest::newRow("the lead") << QList<int>{1} << QList<int>{1};
        QTest::newRow("two in a row") << QList<int>{3, 4} << QList<int>{3, 4};
        QTest::newRow("card 51") << QList<int>{51} << QList<int>{51};
        // A caption on card 52 is shown but gives no pause, as there is no card left for Verder to
        // play.
        QTest::newRow("card 52") << QList<int>{52} << QList<int>{};
        QTest::newRow("cards 51 and 52") << QList<int>{51, 52} << QList<int>{51};
        QTest::newRow("last trick begins") << QList<int>{48, 49} << QList<int>{48, 49};
    }

    void bijschriften()
    {
        QFETCH(QList<int>, kaarten);
        QFETCH(QList<int>, pauzes);
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QMap<int, QString> teksten;
        for (int n : kaarten) teksten.insert(n, QStringLiteral("Kaart %1").arg(n));
        // Blank captions and a second record of a card do not pause.
        teksten.insert(7, QStringLiteral("     "));
        QByteArray info = Bijschriften(teksten);
        // This overwrites record 10 with a second record for card 1. Records are found by the
        // number before the bar and the first match counts, even a blank one, so card 1 does not
        // pause for "Tweede" and card 10 is left without a caption.
        info.replace(532 * 9, 532, Tekens::Naar1252(AlsRecord(QStringLiteral("1|Tweede"))));
        Zet(QStringLiteral("informatie"), info);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        const Verloop v = SpeelAf(f);

        QCOMPARE(v.meldingen, 0);
        QCOMPARE(v.pauzes, pauzes);
        // Verder starts the timer again unless its card paused or the deal ended.
        for (int i = 0; i < v.pauzes.size(); ++i) {
            const int volgende = v.pauzes[i] + 1;
            // With captions at 3 and 4, Verder after card 3 plays card 4 and pauses again, so the
            // timer stays off. After card 4 it plays card 5 and the timer runs. After card 51 it
            // plays the last card and the timer stays off as well.
            QCOMPARE(v.loopNaVerder[i], !kaarten.contains(volgende) && volgende < 52);
        }
        QCOMPARE(int(GespeeldeKaarten), 52);
        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(!Lid::Visible(f->cmdVerder));
        QVERIFY(!Lid::Visible(f->cmdStart));
        const bool laatsteTekst = kaarten.contains(52);
        // The text of the last card stays on view after the deal has ended, where it is the only
        // sign that its caption was read.
        QCOMPARE(f->txtInformatie->Text().startsWith(QStringLiteral("Kaart 52")), laatsteTekst);
        if (laatsteTekst) QVERIFY(Lid::Visible(f->txtInformatie));
    }

    void pauzeBijUitkomst_data()
    {
        QTest::addColumn<int>("toets"); // 0: the button clicked
        QTest::newRow("clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void pauzeBijUitkomst()
    {
        QFETCH(int, toets);
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        f->cmdStart_Click();

        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(Lid::Visible(f->cmdVerder));
        QVERIFY(!Lid::Visible(f->cmdStart));
        // The focus lies on Verder as soon as play pauses, so that Enter goes on without the
        // mouse.
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->cmdVerder));
        QVERIFY(Lid::Visible(f->txtInformatie));
        QCOMPARE(Twips::Height(f->txtInformatie), 2827.0);
        QVERIFY(f->txtInformatie->Text().startsWith(QStringLiteral("West komt uit met Ruiten Vrouw")));
        // The lead is on the table, dummy Noord and declarer Zuid face up.
        QCOMPARE(Plek(f, 4)->Picture(), 2237);
        // The lead came from West's thirteenth place, which is hidden while the card lies on the
        // table.
        QVERIFY(!Lid::Visible(Kaart(f, 4, 13)));
        QVERIFY(!Lid::Tag(Kaart(f, 1, 1)).isEmpty());
        QVERIFY(!Lid::Tag(Kaart(f, 3, 13)).isEmpty());
        QVERIFY(Lid::Tag(Kaart(f, 2, 1)).isEmpty());

        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter with
        // the keypad modifier, so the button must accept both.
        if (toets == 0)
            QTest::mouseClick(f->cmdVerder, Qt::LeftButton);
        else
            QTest::keyClick(f->cmdVerder, Qt::Key(toets), toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // Verder plays card 2 itself instead of waiting for a tick. Card 2 has no caption, so the
        // timer runs again and the old text is gone.
        QCOMPARE(int(GespeeldeKaarten), 2);
        QVERIFY(f->timSpeelKaart->Enabled());
        QVERIFY(!Lid::Visible(f->cmdVerder));
        QCOMPARE(f->txtInformatie->Text(), QString());
    }

    void bijschriftRegels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("one tilde") << "Kort~Ook kort" << "Kort\r\nOok kort\r\n";
        // Blanks before a break stay: the line is trimmed before its CR goes.
        QTest::newRow("blanks around lines") << "  Een  ~  Twee  " << "Een  \r\nTwee\r\n";
        QTest::newRow("CR LF kept") << "Een\r\nTwee" << "Een\r\nTwee\r\n";
        // In the file the record reads "2|Voor|na". The caption is the field between the first and
        // second bar, and what follows is dropped.
        QTest::newRow("cut at the second bar") << "Voor|na" << "Voor\r\n";
    }

    void bijschriftRegels()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, getoond);
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        Zet(QStringLiteral("informatie"), Bijschriften({{2, tekst}}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        f->cmdStart_Click();
        f->timSpeelKaart->Tik();

        QVERIFY(Lid::Visible(f->cmdVerder));
        QCOMPARE(f->txtInformatie->Text(), getoond);
    }

    void langBijschriftWordtAfgebroken()
    {
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        const QString zin = QStringLiteral("Dit is een lange zin die niet op een regel van het vak past, zeker niet.");
        Zet(QStringLiteral("informatie"), Bijschriften({{2, zin + u' ' + zin}}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        f->cmdStart_Click();
        f->timSpeelKaart->Tik();

        const QStringList regels = f->txtInformatie->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(regels.size() >= 2);
        // Joining the lines with a blank gives back the whole text, so each break takes the place
        // of one blank and no word is split or lost.
        QCOMPARE(regels.join(u' '), zin + u' ' + zin);
    }

    void recordZonderStreep()
    {
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QByteArray info = Bijschriften({{3, QStringLiteral("Eerder")}});
        // Record 7 starts at byte 532 * 6 = 3192. It opens with the right number but has no bar,
        // so no caption can be split off.
        info.replace(532 * 6, 532, Tekens::Naar1252(AlsRecord(QStringLiteral("7 zonder streep"))));
        Zet(QStringLiteral("informatie"), info);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        f->cmdStart_Click();
        f->timSpeelKaart->Tik();
        f->timSpeelKaart->Tik();
        // Card 3 paused, so Verder plays card 4 and the two ticks after it play 5 and 6. The next
        // tick is the one that meets the damaged record.
        f->cmdVerder_Click();
        for (int n = 5; n <= 6; ++n) f->timSpeelKaart->Tik();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());

        f->timSpeelKaart->Tik();

        // The card itself is played before its caption is looked up, so a bad record costs the
        // caption and not the card. The timer goes on, and the text of card 3 does not come back.
        QCOMPARE(int(GespeeldeKaarten), 7);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("Kaarten - General - PlaatsInformatie"));
        QVERIFY(f->timSpeelKaart->Enabled());
        QVERIFY(!Lid::Visible(f->cmdVerder));
        QCOMPARE(f->txtInformatie->Text(), QString());
        QCOMPARE(f->txtKnipTekst->Text(), QString());
        Bas_Aftarpel::FoutInfo = {};
        f->timSpeelKaart->Tik();
        QCOMPARE(int(GespeeldeKaarten), 8);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void snelheidInPauze()
    {
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        f->cmdStart_Click();
        QVERIFY(Lid::Visible(f->cmdVerder));

        // Position 29 gives 100 ms and position 0 gives 3000 ms, which fits 100 ms less for each
        // step. Setting a new interval during a pause must not start the timer, or cards would be
        // played behind the caption.
        f->vscrSnelHeid->ZetValue(29);

        QCOMPARE(f->timSpeelKaart->Interval(), 100);
        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(!f->timSpeelKaart->Loopt());
        QVERIFY(Lid::Visible(f->cmdVerder));
        QCOMPARE(int(GespeeldeKaarten), 1);

        f->cmdVerder_Click();
        QVERIFY(f->timSpeelKaart->Loopt());
        f->vscrSnelHeid->ZetValue(0);
        QCOMPARE(f->timSpeelKaart->Interval(), 3000);
        QVERIFY(f->timSpeelKaart->Loopt());
    }

    void sluiten_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::addColumn<bool>("pauze");
        QTest::newRow("Escape in a pause") << "escape" << true;
        QTest::newRow("Escape while playing") << "escape" << false;
        QTest::newRow("Terug in a pause") << "terug" << true;
        QTest::newRow("close box while playing") << "sluitknop" << false;
    }

    void sluiten()
    {
        QFETCH(QString, hoe);
        QFETCH(bool, pauze);
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QPointer<frmTarpel02> speler(f);
        f->cmdStart_Click();
        // Card 1 of this deal pauses, so the rows that close during play first go on with Verder
        // and one tick, to card 3, which has no caption.
        if (!pauze) {
            f->cmdVerder_Click();
            f->timSpeelKaart->Tik();
            QVERIFY(f->timSpeelKaart->Enabled());
        }
        // Kept apart because the window is no longer in the list of loaded windows after closing.
        // The timer can still be read then, as the window object is deleted later, by the event
        // sent below.
        VbTimer* timer = f->timSpeelKaart;

        if (hoe == u"escape")
            QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
        else if (hoe == u"terug")
            f->cmdTerug_Click();
        else
            f->close();

        QVERIFY(!timer->Enabled());
        QCOMPARE(Vensters::Geladen(QStringLiteral("frmTarpel02")), nullptr);
        Formulier* hoofd = Vensters::Geladen(QStringLiteral("frmTarpel01"));
        QVERIFY(hoofd);
        QVERIFY(hoofd->isVisible());
        QCOMPARE(env->eindes, 0);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        // Deferred deletes wait for the event loop, which does not run here. Sending them by hand
        // removes the window, and the QPointer turns null to show it. The timer must not be used
        // past this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(speler.isNull());
    }

    void laatsteSlagGeenKaart_data()
    {
        QTest::addColumn<QString>("regel");
        // Trick 13 of KUF_Spel 004 is "3412|2233|2239|2246|2236".
        QTest::newRow("past a double") << "3412|2233|1e999|2246|2236";
        QTest::newRow("below a double") << "3412|2233|-1e999|2246|2236";
        QTest::newRow("exponent d") << "3412|2243d2217|2239|2246|2236";
        QTest::newRow("past an int") << "3412|2233|2239|2246|99999999999";
    }

    void laatsteSlagGeenKaart()
    {
        // A field of the last trick that no number of a card can be is reported as
        // no card (326), never as an overflow, and the trick count stays sound.
        QFETCH(QString, regel);
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QStringList regels = SlagRegels();
        regels[12] = regel;
        ZetSlagRegels(regels);
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        const Verloop v = SpeelAf(f);

        QVERIFY(v.meldingen >= 1);
        for (int n : v.nummers) QCOMPARE(n, 326);
        QVERIFY(!f->timSpeelKaart->Enabled());
    }

    // Trick 5 holds cards 17 to 20, played in the order of its first field: Zuid 17, West 18,
    // Noord 19, Oost 20. A bad field therefore fails at its seat's turn and not at the start of
    // the trick, unless the order itself cannot be read for the first seat.
    void beschadigdeRegel_data()
    {
        QTest::addColumn<int>("regel"); // 0-based line of KUF_Spel 004 that is changed
        QTest::addColumn<QString>("inhoud"); // empty: the line is dropped
        QTest::addColumn<int>("bijschrift"); // a card with a caption, 0 for none
        QTest::addColumn<int>("kaart"); // the card number that fails
        QTest::addColumn<QString>("waar");
        const QString kaartspel = QStringLiteral("Kaarten - General - PlaatsKaart");
        // Trick 5 is "3412|2212|2202|2203|2208": Zuid, West, Noord, Oost. The damaged
        // cards belong to the defenders, whose hands stay face down.
        QTest::newRow("seat missing from the order") << 4 << "341|2212|2202|2203|2208" << 0 << 20 << kaartspel;
        // The last field is West's card. West plays second, so the failure comes at 16 + 2 = 18,
        // after Zuid's card was placed.
        QTest::newRow("card 0") << 4 << "3412|2212|2202|2203|0" << 0 << 18 << kaartspel;
        QTest::newRow("card missing") << 4 << "3412|2212|2202|2203" << 0 << 18 << kaartspel;
        QTest::newRow("no card face") << 4 << "3412|2212|2115|2203|2208" << 0 << 20 << kaartspel;
        QTest::newRow("card beyond the deck") << 4 << "3412|2212|2202|2203|2253" << 0 << 18 << kaartspel;
        QTest::newRow("empty order") << 4 << "|2212|2202|2203|2208" << 0 << 17 << kaartspel;
        QTest::newRow("order beyond the seats") << 4 << "5412|2212|2202|2203|2208" << 0 << 17 << kaartspel;
        // With twelve lines left the play is sound up to card 48. Card 49 then has no line to come
        // from, and the tick reports it itself.
        QTest::newRow("line 13 missing") << 12 << "" << 0 << 49 << "frmTarpel02 - timSpeelKaart - Timer";
        // The caption on card 17 pauses play, so the damaged card 18 is reached through Verder
        // instead of a tick. The outcome must be the same.
        QTest::newRow("Verder plays the damaged card") << 4 << "3412|2212|2202|2203|0" << 17 << 18 << kaartspel;
        QTest::newRow("Verder reaches the missing line") << 12 << "" << 48 << 49
                                                         << "frmTarpel02 - timSpeelKaart - Timer";
    }

    void beschadigdeRegel()
    {
        QFETCH(int, regel);
        QFETCH(QString, inhoud);
        QFETCH(int, bijschrift);
        QFETCH(int, kaart);
        QFETCH(QString, waar);
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        QStringList regels = SlagRegels();
        if (inhoud.isEmpty())
            regels.removeAt(regel);
        else
            regels[regel] = inhoud;
        ZetSlagRegels(regels);
        if (bijschrift) Zet(QStringLiteral("informatie"), Bijschriften({{bijschrift, QStringLiteral("Let op")}}));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);

        const Verloop v = SpeelAf(f);

        QCOMPARE(v.meldingen, 1);
        QCOMPARE(v.melding, waar);
        QCOMPARE(v.pauzes, bijschrift ? QList<int>{bijschrift} : QList<int>{});
        QCOMPARE(int(GespeeldeKaarten), kaart);
        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(!Lid::Visible(f->cmdVerder));
        int opTafel = 0;
        for (int s = 1; s <= 4; ++s) opTafel += Plek(f, s)->Picture() != 0;
        // The failing card is counted in GespeeldeKaarten but does not reach the table. At card 18
        // one spot is filled, at card 20 three, and at 17 or 49 none, because the trick before was
        // cleared away first.
        QCOMPARE(opTafel, (kaart - 1) % 4);
        // A tick that comes anyway plays nothing and reports nothing.
        f->timSpeelKaart->Tik();
        QCOMPARE(int(GespeeldeKaarten), kaart);
        // The failure was handed over in v.melding, so an entry found here could come from the
        // late tick alone.
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }
};

REGISTREER_TEST(TestAfspelen)
#include "tst_afspelen.moc"
