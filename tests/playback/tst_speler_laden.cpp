// The player's load: the window over the screen with its table centred, the
// buttons and speed panel under the table, the rank words and the trick record
// ready, the speed setting read and changed, the focus rules, and the main
// window's play button opening the chosen deal.

#include "dealhulp.h"
#include "frmtarpel01.h"
#include "kaarten.h"
#include "profiel.h"
#include "twips.h"
#include "vensterlijst.h"

#include <QApplication>
#include <QtTest>

using namespace Dealhulp;

namespace {

QString Snelheid()
{
    return Profiel::LeesWaarde(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), QStringLiteral("<none>"),
                               Bas_Aftarpel::IniBestand(), 255);
}

// Writes the same section and key that Snelheid reads. The load takes the speed from here, so the
// cases call this after creating their Omgeving and before OpenSpeler.
void ZetSnelheid(const QString& waarde)
{
    Profiel::SchrijfWaarde(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), waarde, Bas_Aftarpel::IniBestand());
}

// The player on a deal without captions, so Start runs the timer at once.
frmTarpel02* SpelerZonderBijschriften()
{
    // The deal is put in place first, because Zet names no deal and changes the one chosen here.
    // Its information file must be emptied before the player opens.
    Voorbeeld(QStringLiteral("KUF_Spel 002"));
    Zet(QStringLiteral("informatie"), QByteArray());
    return OpenSpeler();
}

} // namespace

class TestSpelerLaden : public QObject {
    Q_OBJECT

private slots:
    void windowAndTable()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        // A load that fails can still leave a window behind, as speedBeyondSixteenBits shows, so a
        // non-null pointer alone does not prove a good load.
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Quorvenix"));
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f->windowState() & Qt::WindowMaximized);

        // The screen is measured at run time, so the expected places hold for whatever screen the
        // test runs on.
        const double sw = Twips::SchermBreedte(), sh = Twips::SchermHoogte();
        QCOMPARE(Twips::Width(f->picBack), 19065.0);
        QCOMPARE(Twips::Height(f->picBack), 10275.0);
        // Half of the width the table leaves free: a screen 20065 twips wide would put the left
        // edge at 500.
        QCOMPARE(Twips::Left(f->picBack), double(Twips::Div(sw - 19065, 2)));
        QCOMPARE(Twips::Top(f->picBack), double(Twips::Div(sh - 10275, 2)));
        QCOMPARE(f->picBack->BorderStyle(), 1);
        // Ten twips past the right edge of the screen, the button is out of sight but can still
        // hold the focus. The display boxes hand their focus to it.
        QCOMPARE(Twips::Left(f->cmdFocus), sw + 10);

        // The common top of the buttons and the speed panel: the table's bottom edge plus a gap of
        // 128.
        const double onder = Twips::Top(f->picBack) + 10275 + 128;
        QCOMPARE(Twips::Left(f->cmdTerug), Twips::Left(f->picBack));
        QCOMPARE(Twips::Top(f->cmdTerug), onder);
        // Start and Verder occupy the same spot, 1425 before the table's right edge, so just one
        // of them may be visible at a time. After the load that is Start.
        for (VbButton* b : {f->cmdStart, f->cmdVerder}) {
            QCOMPARE(Twips::Left(b), Twips::Left(f->picBack) + 19065 - 1425);
            QCOMPARE(Twips::Top(b), onder);
        }
        QCOMPARE(f->cmdTerug->Caption(), QStringLiteral("&Terug"));
        QCOMPARE(f->cmdStart->Caption(), QStringLiteral("&Start"));
        QCOMPARE(f->cmdVerder->Caption(), QStringLiteral("&Verder"));
        QVERIFY(Lid::Visible(f->cmdStart));
        QVERIFY(!Lid::Visible(f->cmdVerder));
        // The load leaves the timer off and without an interval; the speed reaches it when Start
        // is clicked.
        QVERIFY(!f->timSpeelKaart->Enabled());
        QCOMPARE(f->timSpeelKaart->Interval(), 0);

        // The speed panel, laid out from its right edge, left of Start.
        QCOMPARE(Twips::Left(f->vscrSnelHeid), 4065.0 - 285 - 60);
        // Each left edge follows from the one before: the bar is at 4065 - 285 - 60 = 3720, the
        // text box at 3720 - 525 - 30 = 3165 and the label at 3165 - 1410 - 30 = 1725.
        QCOMPARE(Twips::Left(f->txtSnelHeid), 3720.0 - 525 - 30);
        QCOMPARE(Twips::Left(f->lblSnelHeid), 3165.0 - 1410 - 30);
        QCOMPARE(Twips::Left(f->picSnelheid), Twips::Left(f->cmdStart) - 4065 - 128);
        QCOMPARE(Twips::Top(f->picSnelheid), onder);
        QCOMPARE(f->lblSnelHeid->Caption(), QStringLiteral("Afspeelsnelheid:"));

        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblSpel"))->Caption(), QStringLiteral("Spel:"));
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblInfo"), 0)->Caption(), QStringLiteral("Contract:"));
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblInfo"), 1)->Caption(), QStringLiteral("Uitkomst:"));
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblToonSlagen"), 0)->Caption(), QStringLiteral("Slagen Noord-Zuid:"));
        // The number is shown without its leading zeros: "KUF_Spel 004" gives "4".
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblNummer"))->Caption(), QStringLiteral("4"));
    }

    // The list holds thirteen ranks per suit, from two to ace, after a blank row 0. The queen is
    // the eleventh rank and hearts follow the 13 spades, so her row is 13 + 11 = 24; the ten of
    // clubs is at 39 + 9 = 48.
    void rankWords_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("woord");
        QTest::newRow("none for 0") << 0 << "";
        QTest::newRow("two of spades") << 1 << "2";
        QTest::newRow("ten of spades") << 9 << "10";
        QTest::newRow("ace of spades") << 13 << "Aas";
        QTest::newRow("queen of hearts") << 24 << "Vrouw";
        QTest::newRow("ten of clubs") << 48 << "10";
        QTest::newRow("ace of clubs") << 52 << "Aas";
    }

    void rankWords()
    {
        QFETCH(int, index);
        QFETCH(QString, woord);
        TestHulp::Omgeving omgeving;
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        // The blank row 0 plus 52 cards. Without that row every index would be one too high.
        QCOMPARE(f->lstKaarten->ListCount(), 53);
        QCOMPARE(f->lstKaarten->List(index), woord);
    }

    void trickRecordReady()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(!Lid::Visible(f->fraSlagen));
        QCOMPARE(Twips::Width(f->fraSlagen), 5625.0);
        QCOMPARE(Twips::Height(f->fraSlagen), 3795.0);
        // The first and last rows, and the pair where the trick number grows from one digit to
        // two.
        for (int r : {1, 9, 10, 13}) {
            const double picTop = Twips::Top(f->Geef<VbPicture>(QStringLiteral("picN"), r));
            const double lblTop = Twips::Top(f->Geef<VbLabel>(QStringLiteral("lblN"), r));
            // Rows are 260 apart: row 1 starts at 390 and row 13 at 390 + 260 * 12 = 3510, still
            // inside the frame's height of 3795. The other three seats are then compared with
            // North's row.
            QCOMPARE(picTop, 390.0 + 260 * (r - 1));
            for (const char* n : {"picN", "picO", "picZ", "picW"}) {
                VbPicture* p = f->Geef<VbPicture>(QLatin1String(n), r);
                QVERIFY(!Lid::Visible(p));
                QCOMPARE(Twips::Top(p), picTop);
            }
            for (const char* n : {"lblN", "lblO", "lblZ", "lblW"}) {
                VbLabel* l = f->Geef<VbLabel>(QLatin1String(n), r);
                QVERIFY(!Lid::Visible(l));
                QCOMPARE(Twips::Top(l), lblTop);
            }
            VbLabel* slag = f->Geef<VbLabel>(QStringLiteral("lblSlag"), r);
            QVERIFY(!Lid::Visible(slag));
            QCOMPARE(slag->Caption(), QStringLiteral("Slag %1:").arg(r));
        }
        QCOMPARE(Twips::Left(f->Geef<VbLabel>(QStringLiteral("lblW"), 4)), 4770.0);
        // The symbols the cells copy: schoppen, harten, ruiten, klaveren.
        const int symbool[5] = {0, 109, 108, 107, 106};
        // Element 0 is filler, so that the array index equals the index of picSym, which is
        // checked from 1 to 4.
        for (int i = 1; i <= 4; ++i) QCOMPARE(f->Geef<VbPicture>(QStringLiteral("picSym"), i)->Picture(), symbool[i]);
    }

    // The list runs from 3000 at row 0 down to 100 at row 29, so the bar stands at (3000 - speed)
    // / 100: 1000 gives row 20 and 2500 gives row 5. A speed that is not in the list is kept, but
    // leaves the bar at 0.
    void speedAtLoad_data()
    {
        QTest::addColumn<QString>("opgeslagen");
        QTest::addColumn<int>("snelheid");
        QTest::addColumn<int>("balk");
        // A null string means that nothing is stored, and speedAtLoad then skips the write. The
        // player falls back on 1000.
        QTest::newRow("no setting") << QString() << 1000 << 20;
        QTest::newRow("one of the list") << "2500" << 2500 << 5;
        QTest::newRow("fastest") << "100" << 100 << 29;
        QTest::newRow("not in the list") << "1550" << 1550 << 0;
        QTest::newRow("rounded") << "199.5" << 200 << 28;
        // Text that is no number counts as speed 0, which is not in the list either.
        QTest::newRow("not a number") << "snel" << 0 << 0;
    }

    void speedAtLoad()
    {
        QFETCH(QString, opgeslagen);
        QFETCH(int, snelheid);
        QFETCH(int, balk);
        TestHulp::Omgeving omgeving;
        if (!opgeslagen.isNull()) ZetSnelheid(opgeslagen);
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(int(frmTarpel02::Snelheid), snelheid);
        QCOMPARE(f->vscrSnelHeid->Value(), balk);
        // The range goes one step past both ends of the 30 rows. Those extra positions, -1 and 30,
        // are what let a step beyond the list be noticed and wrapped round.
        QCOMPARE(f->vscrSnelHeid->Min(), -1);
        QCOMPARE(f->vscrSnelHeid->Max(), 30);
        QCOMPARE(f->txtSnelHeid->Text(), QString::number(snelheid));
        QCOMPARE(f->lstSnelheid->ListCount(), 30);
        QCOMPARE(f->lstSnelheid->List(0), QStringLiteral("3000"));
        QCOMPARE(f->lstSnelheid->List(29), QStringLiteral("100"));
        // While this flag is set a move of the bar stores nothing, so it has to be off once the
        // load is done.
        QVERIFY(!f->BezigMetLaden);
        // Loading reads the setting and writes nothing.
        QCOMPARE(Snelheid(), opgeslagen.isNull() ? QStringLiteral("<none>") : opgeslagen);
    }

    // 40000 is above 32767, the largest signed 16-bit value. The load records an error instead of
    // taking the speed or cutting it down.
    void speedBeyondSixteenBits()
    {
        TestHulp::Omgeving omgeving;
        ZetSnelheid(QStringLiteral("40000"));
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel02 - Form - Load"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, 6.0);
        // The load stops in the speed step: the bar stays inert and the panel undone.
        QVERIFY(f->BezigMetLaden);
        QVERIFY(f->lblSnelHeid->Caption().isEmpty());
        // With the loading flag still set, moving the bar must leave the stored text alone.
        f->vscrSnelHeid->ZetValue(3);
        QCOMPARE(Snelheid(), QStringLiteral("40000"));
        QVERIFY(Lid::Visible(f->txtVraag));
    }

    // A step down moves to the next row, which is 100 less; row 29 + 1 wraps to 0 and row 0 - 1
    // wraps to 29. From 1550 the bar starts at 0, so one step down gives row 1, 2900, and not
    // 1450.
    void speedSteps_data()
    {
        QTest::addColumn<QString>("opgeslagen");
        QTest::addColumn<int>("stap");
        QTest::addColumn<QString>("getoond");
        QTest::addColumn<int>("balk");
        QTest::newRow("down from 1000") << "1000" << 1 << "900" << 21;
        QTest::newRow("up from 1000") << "1000" << -1 << "1100" << 19;
        QTest::newRow("down from 100 wraps") << "100" << 1 << "3000" << 0;
        QTest::newRow("up from 3000 wraps") << "3000" << -1 << "100" << 29;
        QTest::newRow("down from 1550") << "1550" << 1 << "2900" << 1;
        QTest::newRow("up from 1550 wraps") << "1550" << -1 << "100" << 29;
    }

    void speedSteps()
    {
        QFETCH(QString, opgeslagen);
        QFETCH(int, stap);
        QFETCH(QString, getoond);
        QFETCH(int, balk);
        TestHulp::Omgeving omgeving;
        ZetSnelheid(opgeslagen);
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        // The load leaves the interval at 0. Setting it to the old speed shows that the step
        // itself replaces it.
        f->timSpeelKaart->ZetInterval(opgeslagen.toInt());
        // One click on an arrow, as the user gives it.
        f->vscrSnelHeid->triggerAction(stap > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                : QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f->vscrSnelHeid->Value(), balk);
        QCOMPARE(f->txtSnelHeid->Text(), getoond);
        QCOMPARE(Snelheid(), getoond);
        QCOMPARE(int(frmTarpel02::Snelheid), getoond.toInt());
        QCOMPARE(f->timSpeelKaart->Interval(), getoond.toInt());
        // A new interval must not start a timer that was off.
        QVERIFY(!f->timSpeelKaart->Enabled());
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void speedChangeKeepsTheTimerRunning()
    {
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = SpelerZonderBijschriften();
        QVERIFY(f);
        f->cmdStart_Click();
        QVERIFY(f->timSpeelKaart->Enabled());
        QCOMPARE(f->timSpeelKaart->Interval(), 1000);
        // Nothing is stored, so the speed is 1000 at row 20; five rows further, row 25 holds 500.
        // The timer must take the new interval without being stopped.
        f->vscrSnelHeid->ZetValue(f->vscrSnelHeid->Value() + 5);
        QCOMPARE(f->timSpeelKaart->Interval(), 500);
        QVERIFY(f->timSpeelKaart->Enabled());
    }

    void speedReadAtNextLoad()
    {
        TestHulp::Omgeving omgeving;
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        f->vscrSnelHeid->ZetValue(5);
        QCOMPARE(Snelheid(), QStringLiteral("2500"));
        // All windows are dropped and registered again before the second opening. The old pointer
        // is not used after this; f is assigned anew.
        Vensters::Reset();
        RegistreerVensters();
        // The speed is static and outlives the window. Putting it back to 1000 means 2500 can come
        // from nowhere but the stored setting.
        frmTarpel02::Snelheid = 1000;
        f = OpenSpeler();
        QVERIFY(f);
        QCOMPARE(int(frmTarpel02::Snelheid), 2500);
        QCOMPARE(f->vscrSnelHeid->Value(), 5);
        QCOMPARE(f->txtSnelHeid->Text(), QStringLiteral("2500"));
    }

    void displayBoxesGiveUpTheFocus_data()
    {
        QTest::addColumn<QString>("vak");
        QTest::newRow("question") << "txtVraag";
        QTest::newRow("caption") << "txtInformatie";
        QTest::newRow("speed") << "txtSnelHeid";
    }

    void displayBoxesGiveUpTheFocus()
    {
        QFETCH(QString, vak);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        // Qt reports no focus widget while the application is inactive, so the focus checks have
        // to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        VbTextBox* box = f->Geef<VbTextBox>(vak);
        // The box is made visible first, whatever the deal shows at this moment, so that the click
        // has a target.
        box->show();
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->cmdFocus);
        // Escape still reaches the window from there and closes it.
        QTest::keyClick(f->cmdFocus, Qt::Key_Escape);
        QTRY_VERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel02")));
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    }

    void tabWalksTheVisibleControls_data()
    {
        QTest::addColumn<bool>("terug");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void tabWalksTheVisibleControls()
    {
        // Tab goes round the buttons and the speed bar, past the off-screen
        // focus button and the display-only boxes, and comes back.
        QFETCH(bool, terug);
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 004"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(TestHulp::WachtTotActief(f));
        QCOMPARE(QApplication::focusWidget(), f->cmdStart);
        const QList<QWidget*> ronde = TestHulp::TabRonde(f, terug);
        QVERIFY(!ronde.isEmpty());
        QCOMPARE(ronde.last(), f->cmdStart);
        QCOMPARE(QSet<QWidget*>(ronde.cbegin(), ronde.cend()),
                 (QSet<QWidget*>{f->cmdTerug, f->cmdStart, f->vscrSnelHeid}));
        const QList<QWidget*> baar = TestHulp::TabBaar(f);
        QCOMPARE(QSet<QWidget*>(ronde.cbegin(), ronde.cend()), QSet<QWidget*>(baar.cbegin(), baar.cend()));
        // After an action the focus stands on cmdFocus: Tab goes on from there to
        // a shown control, and Tab never lands on it again.
        f->cmdFocus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f->cmdFocus, Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(baar.contains(QApplication::focusWidget()));
        QVERIFY(!TestHulp::TabRonde(f, terug).contains(f->cmdFocus));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void speedBarStepsByArrows()
    {
        // The speed bar, reached by Tab, steps one entry per arrow and keeps the
        // focus for the next one; up raises the shown number.
        TestHulp::Omgeving omgeving;
        NieuwSpel(QStringLiteral("Spel 1"));
        frmTarpel02* f = OpenSpeler();
        QVERIFY(f);
        QVERIFY(TestHulp::WachtTotActief(f));
        for (int i = 0; i < 5 && QApplication::focusWidget() != f->vscrSnelHeid; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->vscrSnelHeid);
        const struct {
            Qt::Key toets;
            const char* getoond;
        } stappen[] = {{Qt::Key_Up, "1100"}, {Qt::Key_Up, "1200"}, {Qt::Key_Down, "1100"}, {Qt::Key_Down, "1000"},
                       {Qt::Key_Down, "900"}};
        for (const auto& stap : stappen) {
            QTest::keyClick(QApplication::focusWidget(), stap.toets);
            QCOMPARE(f->txtSnelHeid->Text(), QLatin1String(stap.getoond));
            QCOMPARE(QApplication::focusWidget(), f->vscrSnelHeid);
        }
        QCOMPARE(Snelheid(), QStringLiteral("900"));
        QCOMPARE(f->timSpeelKaart->Interval(), 900);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    // Runs the activation handler by hand once play has started, when the window is no longer in
    // the state the load left.
    void laterActivationDoesNotFail()
    {
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = SpelerZonderBijschriften();
        QVERIFY(f);
        f->cmdStart_Click();
        f->Form_Activate();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void playButtonOpensTheChosenDeal()
    {
        TestHulp::Omgeving omgeving;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Voorbeeld(QStringLiteral("Spel 003"));
        // The name is cleared so that the deal can come from the list choice alone, not from the
        // setup above. Two deals are present, so a wrong choice would show.
        Bas_Aftarpel::SpelNaam.clear();
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
        QVERIFY(hoofd);
        const int index = Bas_Aftarpel::GetListBoxIndex(hoofd->lstSpellen, QStringLiteral("Spel 003"), true);
        QVERIFY(index >= 0);
        hoofd->lstSpellen->ZetListIndex(index);
        hoofd->lstSpellen_Click();
        hoofd->cmdTarpel->click();
        auto* f = qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
        QVERIFY(f);
        // The main window is unloaded, not merely covered by the player.
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel01")));
        QCOMPARE(f->Geef<VbLabel>(QStringLiteral("lblNummer"))->Caption(), QStringLiteral("3"));
        QCOMPARE(f->Geef<VbList>(QStringLiteral("lstAfTarpel"))->ListCount(), 13);
        QVERIFY(f->isVisible());
    }
};

REGISTREER_TEST(TestSpelerLaden)
#include "tst_speler_laden.moc"
