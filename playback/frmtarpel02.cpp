// The player: its design, its load (the card table laid out face down), the speed
// setting and the focus rules.

#include "frmtarpel02.h"

#include "bas_aftarpel.h"
#include "biedingsvak.h"
#include "kaarten.h"
#include "twips.h"
#include "vensters.h"

#include <QColor>
#include <cmath>

using namespace Bas_Aftarpel;

namespace {


const QColor Tafelkleur(0, 112, 56);
const QColor Wit(Qt::white);
// The trick record's seat heads: &H00C0C0FF.
const QColor Kopkleur(0xFF, 0xC0, 0xC0);

void ZetAchtergrond(QWidget* w, const QColor& kleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kleur);
    w->setPalette(p);
    // Without this a plain child widget shows its parent's background, and the palette colour set
    // above would not be seen.
    w->setAutoFillBackground(true);
}

} // namespace

// The controls must exist before Form_Load runs, since the load looks them up by name and then
// fills and moves them.
frmTarpel02::frmTarpel02() : Formulier(QStringLiteral("frmTarpel02"))
{
    MaakBesturingen();
}

void frmTarpel02::MaakBesturingen()
{
    const QString zes = QStringLiteral("      ");

    // ---- the table surface; every card-table control lies on it
    picBack = Maak<VbPicture>(this, QStringLiteral("picBack"), 0, 0, 19065, 10275);
    picBack->ZetBorderStyle(1);
    ZetAchtergrond(picBack, Tafelkleur);

    // ---- hands: element 1 of each seat; the load creates 2 to 13
    for (const char* hand : {"picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"}) {
        auto* p = Maak<VbPicture>(picBack, QLatin1String(hand), 1, 0, 0, 1560, 2340);
        p->hide();
    }
    // ---- played-card spots: element 1; OverigeStartPositie creates 2 to 4
    Maak<VbPicture>(picBack, QStringLiteral("picPlay"), 1, 0, 0, 1560, 2340)->hide();

    // ---- the hidden lists behind the table
    for (const char* kleur : {"lstSchoppen", "lstHarten", "lstRuiten", "lstKlaveren"})
        for (int s = 1; s <= 4; ++s) VerborgenLijst(QLatin1String(kleur), s, true);
    for (int s = 1; s <= 4; ++s) VerborgenLijst(QStringLiteral("lstHand"), s, true);
    VerborgenLijst(QStringLiteral("lstAfTarpel"), -1, false);
    VerborgenLijst(QStringLiteral("lstInformatie"), -1, false);
    lstKaarten = VerborgenLijst(QStringLiteral("lstKaarten"), -1, false);
    lstKnipTekst = VerborgenLijst(QStringLiteral("lstKnipTekst"), -1, false);
    lstSnelheid = VerborgenLijst(QStringLiteral("lstSnelheid"), -1, false);

    // ---- cut box, question box, caption box
    txtKnipTekst = Maak<VbTextBox>(picBack, QStringLiteral("txtKnipTekst"), 0, 0, 5325, 1000);
    txtKnipTekst->ZetLettertype(QStringLiteral("Verdana"), 12);
    // Borderless like the boxes it cuts for, so it breaks at the same places.
    txtKnipTekst->ZetBorderStyle(0);
    txtKnipTekst->hide();
    txtVraag = Maak<VbTextBox>(picBack, QStringLiteral("txtVraag"), 13484, 3300, 5325, 1080);
    txtVraag->ZetLettertype(QStringLiteral("Verdana"), 12);
    txtVraag->setReadOnly(true);
    txtVraag->hide();
    txtInformatie = Maak<VbTextBox>(picBack, QStringLiteral("txtInformatie"), 13484, 8000, 5325, 1080);
    txtInformatie->ZetLettertype(QStringLiteral("Verdana"), 12);
    txtInformatie->setReadOnly(true);
    txtInformatie->hide();

    // ---- bidding box: heads, row labels and the cells of nine rows
    fraBieding = Maak<VbFrame>(picBack, QStringLiteral("fraBieding"), 13484, 172, 5325, 3030);
    fraBieding->ZetBackColor(Wit);
    Kaarten::MaakBiedingsvak(*this, fraBieding, {750, 1950, 3150, 4350}, QString(), QString());

    // ---- trick record, shown at Start under the bidding box
    fraSlagen = Maak<VbFrame>(picBack, QStringLiteral("fraSlagen"), 13484, 3400, 5625, 3795);
    fraSlagen->ZetBackColor(Wit);
    fraSlagen->setFlat(true);
    fraSlagen->setStyleSheet(QStringLiteral("QGroupBox#fraSlagen { border: none; margin: 0; padding: 0; background-color: white; }"));
    fraSlagen->hide();
    const double slagKolom[4] = {900, 2100, 3300, 4500};
    for (int k = 0; k < 4; ++k) {
        auto* kop = MaakOpschrift(fraSlagen, QStringLiteral("lblWind"), k, slagKolom[k], 90, 885, 225,
                                  LeesResString(19 + k));
        kop->ZetLettertype(QStringLiteral("Verdana"), 8.25, true);
        kop->ZetBorderStyle(1);
        kop->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        kop->ZetBackColor(Kopkleur);
    }
    const double labelTop[13] = {360, 615, 885, 1140, 1410, 1665, 1935, 2190, 2460, 2715, 2985, 3240, 3510};
    const char* const celPlaatjes[4] = {"picN", "picO", "picZ", "picW"};
    const char* const celLabels[4] = {"lblN", "lblO", "lblZ", "lblW"};
    for (int r = 1; r <= 13; ++r) {
        const bool breed = r >= 10;
        auto* slag = MaakOpschrift(fraSlagen, QStringLiteral("lblSlag"), r, breed ? 90 : 150, labelTop[r - 1],
                                   breed ? 780 : 720, breed ? 210 : 225, QStringLiteral("Slag %1:").arg(r));
        slag->ZetLettertype(QStringLiteral("Verdana"), 9);
        slag->setAlignment(Qt::AlignRight | Qt::AlignTop);
        slag->ZetBackColor(Wit);
        slag->hide();
        for (int k = 0; k < 4; ++k) {
            auto* cel = Maak<VbPicture>(fraSlagen, QLatin1String(celPlaatjes[k]), r, slagKolom[k],
                                        390 + 260 * (r - 1), 210, 210);
            cel->hide();
            auto* woord = MaakOpschrift(fraSlagen, QLatin1String(celLabels[k]), r, slagKolom[k] + 270,
                                        labelTop[r - 1], 180, 225, QString());
            woord->ZetLettertype(QStringLiteral("Verdana"), 9);
            woord->ZetAutoSize(true);
            woord->hide();
        }
    }
    // The symbols the cells copy: 1 schoppen, 2 harten, 3 ruiten, 4 klaveren.
    const int symbool[4] = {109, 108, 107, 106};
    for (int i = 1; i <= 4; ++i) {
        auto* p = Maak<VbPicture>(fraSlagen, QStringLiteral("picSym"), i, 0, 300 * (i - 1), 210, 210);
        p->ZetBorderStyle(0);
        p->ZetAutoSize(true);
        p->ZetPicture(symbool[i - 1]);
        p->hide();
    }

    // ---- counters, deal number, contract and lead headers
    for (int k = 0; k < 2; ++k) {
        auto* t = MaakOpschrift(picBack, QStringLiteral("lblToonSlagen"), k, 300, 2040 + 323 * k, 1680, 195,
                                k == 0 ? QStringLiteral("Slagen Noord-Zuid:") : QStringLiteral("Slagen Oost-West:"));
        t->ZetBackColor(Wit);
        if (k == 1) t->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    for (int k = 0; k < 2; ++k) {
        auto* t = MaakOpschrift(picBack, k == 0 ? QStringLiteral("lblSlagenNZ") : QStringLiteral("lblSlagenOW"), -1,
                                2012, 2040 + 323 * k, 165, 225, QStringLiteral("0"));
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        t->ZetBackColor(Wit);
    }
    auto* spel = MaakOpschrift(picBack, QStringLiteral("lblSpel"), -1, 150, 480, 810, 225, QStringLiteral("Spel:"));
    spel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    spel->ZetBackColor(Wit);
    auto* nummer = MaakOpschrift(picBack, QStringLiteral("lblNummer"), -1, 1024, 300, 1005, 645, QString());
    nummer->ZetLettertype(QStringLiteral("Verdana"), 24);
    nummer->ZetBorderStyle(1);
    nummer->setAlignment(Qt::AlignCenter);
    nummer->ZetBackColor(Wit);
    for (int k = 0; k < 2; ++k) {
        auto* info = MaakOpschrift(picBack, QStringLiteral("lblInfo"), k, 150, 1200 + 330 * k, 810, 195,
                                   k == 0 ? QStringLiteral("Contract:") : QStringLiteral("Uitkomst:"));
        info->ZetBackColor(Wit);
        info->ZetAutoSize(true);
    }
    for (const char* n : {"lblContractWie", "lblUitkomstWind", "lblUitkomstKaart"}) {
        auto* t = MaakOpschrift(picBack, QLatin1String(n), -1, 1000, 1200, 600, 285, zes);
        t->ZetLettertype(QStringLiteral("Verdana"), 12);
        // On the cloth itself, so the blank design caption shows nothing.
        t->ZetForeColor(Wit);
        t->ZetAutoSize(true);
    }
    Twips::ZetTop(Geef<VbLabel>(QStringLiteral("lblUitkomstWind")), 1530);
    Twips::ZetTop(Geef<VbLabel>(QStringLiteral("lblUitkomstKaart")), 1530);
    // Shown with the lead's rank word.
    Geef<VbLabel>(QStringLiteral("lblUitkomstKaart"))->hide();
    for (const char* n : {"picContract", "picUitkomst"}) {
        auto* p = Maak<VbPicture>(picBack, QLatin1String(n), 1700, 1200, 210, 210);
        p->ZetBorderStyle(0);
        p->ZetAutoSize(true);
        p->hide();
    }

    // ---- buttons and the speed panel under the table
    cmdTerug = Maak<VbButton>(this, QStringLiteral("cmdTerug"), 0, 10400, 1425, 585);
    cmdStart = Maak<VbButton>(this, QStringLiteral("cmdStart"), 17640, 10400, 1425, 585);
    cmdVerder = Maak<VbButton>(this, QStringLiteral("cmdVerder"), 17640, 10400, 1425, 585);
    cmdVerder->hide();
    // Takes the focus from the display-only boxes; the load moves it off the screen.
    cmdFocus = MaakFocusKnop(0, 10400, 1425, 585);
    timSpeelKaart = new VbTimer(this);
    Registreer(timSpeelKaart, QStringLiteral("timSpeelKaart"));

    picSnelheid = Maak<VbPicture>(this, QStringLiteral("picSnelheid"), 13447, 10400, 4065, 585);
    picSnelheid->ZetBorderStyle(1);
    lblSnelHeid = MaakOpschrift(picSnelheid, QStringLiteral("lblSnelHeid"), -1, 1950, 180, 1410, 195, QString());
    lblSnelHeid->setAlignment(Qt::AlignRight | Qt::AlignTop);
    txtSnelHeid = Maak<VbTextBox>(picSnelheid, QStringLiteral("txtSnelHeid"), 3390, 150, 525, 285);
    txtSnelHeid->ZetGecentreerd(true);
    txtSnelHeid->setReadOnly(true);
    txtSnelHeid->document()->setDocumentMargin(1);
    vscrSnelHeid = Maak<VbScroll>(picSnelheid, QStringLiteral("vscrSnelHeid"), 3720, 90, 285, 375);
    vscrSnelHeid->ZetMin(-1);
    vscrSnelHeid->ZetMax(1000);
    vscrSnelHeid->ZetValue(0);

    // ---- events
    connect(cmdStart, &VbButton::Click, this, &frmTarpel02::cmdStart_Click);
    connect(cmdVerder, &VbButton::Click, this, &frmTarpel02::cmdVerder_Click);
    connect(cmdTerug, &VbButton::Click, this, &frmTarpel02::cmdTerug_Click);
    connect(timSpeelKaart, &VbTimer::Timer, this, &frmTarpel02::timSpeelKaart_Timer);
    connect(vscrSnelHeid, &VbScroll::Change, this, &frmTarpel02::vscrSnelHeid_Change);
    // The display-only boxes are out of the Tab chain, as cmdFocus is: a click
    // still hands their focus to cmdFocus, and Tab walks the buttons and the
    // speed bar instead of landing on a box that gives the focus away.
    for (VbTextBox* vak : {txtInformatie, txtSnelHeid, txtVraag}) vak->setFocusPolicy(Qt::ClickFocus);
    connect(txtInformatie, &VbTextBox::GotFocus, this, &frmTarpel02::txtInformatie_GotFocus);
    connect(txtSnelHeid, &VbTextBox::GotFocus, this, &frmTarpel02::txtSnelHeid_GotFocus);
    connect(txtVraag, &VbTextBox::GotFocus, this, &frmTarpel02::txtVraag_GotFocus);
}

// Resets the shared playing state, sizes the window to the screen, and then fills and places the
// controls. The order matters, because later positions are read from controls placed earlier:
// picBack is centred before the buttons take its edges, and cmdStart is placed before the speed
// panel is set beside it.
void frmTarpel02::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        // Ten twips beyond the right edge of the screen. The button is out of sight but not
        // hidden, so it can still hold the focus.
        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        Twips::ZetHeight(picBack, 10275);
        Twips::ZetWidth(picBack, 19065);

        KaartRug = 2253;
        Kaarten::ZetVariabelenOpNul();
        // Every deal starts without trump: a deal whose contract names no strain
        // must not inherit the previous deal's.
        Kaarten::Troef.clear();

        // Qt hides a window whose flags change, so one that is already on screen has to be shown
        // again afterwards.
        setWindowFlag(Qt::FramelessWindowHint, true);
        setWindowTitle(LeesResString(1));
        move(0, 0);
        // Without a window manager maximising does nothing: cover the screen anyway.
        resize(Twips::NaarPixels(Twips::SchermBreedte()), Twips::NaarPixels(Twips::SchermHoogte()));
        setWindowState(windowState() | Qt::WindowMaximized);

        // Centres the table, dropping the fraction. A screen 1920 pixels wide is 28800 twips, so
        // the left edge is (28800 - 19065) / 2 = 4867. On a screen 1024 pixels wide it is -1852,
        // and the table sticks out on both sides alike.
        Twips::Move(picBack, double(Twips::Div(Twips::SchermBreedte() - Twips::Width(picBack), 2)),
                    double(Twips::Div(Twips::SchermHoogte() - Twips::Height(picBack), 2)));
        picBack->ZetBorderStyle(1);
        picBack->show();
        // Paints at once instead of waiting for the event loop, so the table can be seen while the
        // rest of the load runs.
        if (isVisible()) repaint();
        setWindowState(windowState() | Qt::WindowMaximized);

        Geef<VbList>(QStringLiteral("lstAfTarpel"))->Clear();
        lstKnipTekst->Clear();
        txtVraag->ZetText(QString());
        txtInformatie->ZetText(QString());
        txtKnipTekst->ZetText(QString());

        Geef<VbLabel>(QStringLiteral("lblSpel"))->ZetCaption(LeesResString(13) + u':');
        Geef<VbLabel>(QStringLiteral("lblInfo"), 0)->ZetCaption(LeesResString(14) + u':');
        Geef<VbLabel>(QStringLiteral("lblInfo"), 1)->ZetCaption(LeesResString(15) + u':');
        Geef<VbLabel>(QStringLiteral("lblToonSlagen"), 0)->ZetCaption(LeesResString(16) + u':');
        Geef<VbLabel>(QStringLiteral("lblToonSlagen"), 1)->ZetCaption(LeesResString(17) + u':');
        // The ampersand marks the caption's first letter as the button's access key.
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        cmdStart->ZetCaption(u'&' + LeesResString(23));
        cmdVerder->ZetCaption(u'&' + LeesResString(24));

        for (int i = 2; i <= 13; ++i)
            for (const char* hand : {"picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"})
                LaadElement(QLatin1String(hand), i);

        Twips::Move(cmdTerug, Twips::Left(picBack), Twips::Top(picBack) + Twips::Height(picBack) + 128);
        // Makes the right-hand buttons end at the table's right edge. With the table at 4867 this
        // is 4867 + 19065 - 1425 = 22507.
        const double startLinks = Twips::Left(picBack) + Twips::Width(picBack) - Twips::Width(cmdStart);
        Twips::Move(cmdStart, startLinks, Twips::Top(cmdTerug));
        Twips::Move(cmdVerder, startLinks, Twips::Top(cmdTerug));

        // The empty entry at index 0 lets the cards count from 1: the first "2" is 1, the first
        // "Aas" is 13 and the last one is 52. Without it each word would sit one index too low.
        lstKaarten->AddItem(QString());
        for (int kleur = 0; kleur < 4; ++kleur)
            for (const char* woord : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "Boer", "Vrouw", "Heer", "Aas"})
                lstKaarten->AddItem(QLatin1String(woord));

        // North sets the height of each row. The other seats copy its Top in twips, so rounding
        // cannot put them a pixel apart.
        for (int r = 1; r <= 13; ++r) {
            const QWidget* noordCel = Geef<VbPicture>(QStringLiteral("picN"), r);
            const QWidget* noordWoord = Geef<VbLabel>(QStringLiteral("lblN"), r);
            for (const char* n : {"picN", "picO", "picZ", "picW"}) Geef<VbPicture>(QLatin1String(n), r)->hide();
            for (const char* n : {"lblN", "lblO", "lblZ", "lblW"}) Geef<VbLabel>(QLatin1String(n), r)->hide();
            for (const char* n : {"picO", "picW", "picZ"})
                Twips::ZetTop(Geef<VbPicture>(QLatin1String(n), r), Twips::Top(noordCel));
            for (const char* n : {"lblO", "lblW", "lblZ"})
                Twips::ZetTop(Geef<VbLabel>(QLatin1String(n), r), Twips::Top(noordWoord));
        }

        Kaarten::ZetGeometrie();

        Kaarten::LeesInformatie(*this);
        Kaarten::NoordStartPositie(*this);
        Kaarten::ZuidStartPositie(*this);
        Kaarten::OostStartPositie(*this);
        Kaarten::WestStartPositie(*this);
        Kaarten::OverigeStartPositie(*this);
        Kaarten::ZetPositieBieding(*this);
        Kaarten::ToonBieding(*this);
        Kaarten::LeesKartenBestandIn(*this);
        Kaarten::VerdeelDeKaarten(*this);
        Kaarten::LeesVraag(*this);

        // Setting the scroll bar's value and range can raise Change. While this flag is on the
        // handler returns at once, so loading neither wraps the value nor writes the setting back
        // to the ini file.
        BezigMetLaden = true;
        Snelheid = 1000;
        // The answer arrives in IniWaarde; when it is empty, the 1000 set above stays in force.
        LeesIni(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), IniBestand());
        if (!IniWaarde.isEmpty()) Snelheid = Kaarten::AlsInteger(Kaarten::NumeriekeWaarde(IniWaarde));
        // Makes thirty entries, fastest last, with index (3000 - v) / 100, so 1000 stands at index
        // 20. A stored speed between two steps, such as 1250, matches none: the scroll bar keeps
        // its position while the text box shows 1250.
        for (int v = 3000; v >= 100; v -= 100) {
            lstSnelheid->AddItem(QString::number(v));
            if (v == Snelheid) vscrSnelHeid->ZetValue(lstSnelheid->ListCount() - 1);
        }
        // The range runs one position past the list at both ends, -1 and 30 for indexes 0 to 29.
        // Without these extra positions the Change handler could not tell that the user stepped
        // beyond an end.
        vscrSnelHeid->ZetMax(lstSnelheid->ListCount());
        vscrSnelHeid->ZetMin(-1);
        txtSnelHeid->ZetText(QString::number(Snelheid));
        BezigMetLaden = false;

        lblSnelHeid->ZetCaption(LeesResString(68) + u':');
        if (lblSnelHeid->isVisible()) lblSnelHeid->repaint();

        // Works from right to left, since each control is placed against the one to its right.
        // With the design widths the scroll bar lands at 4065 - 285 - 60 = 3720, the box at 3165
        // and the label at 1725.
        Twips::ZetLeft(vscrSnelHeid, Twips::Width(picSnelheid) - Twips::Width(vscrSnelHeid) - 60);
        Twips::ZetLeft(txtSnelHeid, Twips::Left(vscrSnelHeid) - Twips::Width(txtSnelHeid) - 30);
        Twips::ZetLeft(lblSnelHeid, Twips::Left(txtSnelHeid) - Twips::Width(lblSnelHeid) - 30);
        Twips::Move(picSnelheid, Twips::Left(cmdStart) - Twips::Width(picSnelheid) - 128, Twips::Top(cmdStart));
    });
}

// Chooses the focus by what is visible. cmdTerug comes last as the fallback, since it is built
// visible and stays so through the load.
void frmTarpel02::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] {
        raise();
        activateWindow();
        // After Start the start button is gone; the focus goes to whichever button
        // playback shows, so a later activation does not fail.
        if (Lid::Visible(cmdStart))
            Lid::SetFocus(cmdStart);
        else if (Lid::Visible(cmdVerder))
            Lid::SetFocus(cmdVerder);
        else
            Lid::SetFocus(cmdTerug);
    });
}

// The display-only boxes never keep the focus.
void frmTarpel02::txtInformatie_GotFocus() { cmdFocus->setFocus(Qt::OtherFocusReason); }
void frmTarpel02::txtSnelHeid_GotFocus() { cmdFocus->setFocus(Qt::OtherFocusReason); }
void frmTarpel02::txtVraag_GotFocus() { cmdFocus->setFocus(Qt::OtherFocusReason); }

// Takes the scroll value as an index into the list, so one position higher means 100 less: 20
// gives 1000 and 21 gives 900. Position 30 wraps to 0 and gives 3000. The text box, the ini file,
// Snelheid and the timer all follow from that one list entry.
void frmTarpel02::vscrSnelHeid_Change()
{
    if (BezigMetLaden) return;
    Val(Label("vscrSnelHeid", "Change"), [&] {
        const int laatste = lstSnelheid->ListCount() - 1;
        // One step beyond an end wraps to the other; setting the value runs this
        // handler again in full, and this run then ends with the same result.
        if (vscrSnelHeid->Value() < 0)
            vscrSnelHeid->ZetValue(laatste);
        else if (vscrSnelHeid->Value() > laatste)
            vscrSnelHeid->ZetValue(0);
        // Reads the value again, because the wrap above may have changed it.
        txtSnelHeid->ZetText(lstSnelheid->List(vscrSnelHeid->Value()));
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("Snelheid"), txtSnelHeid->Text(), IniBestand());
        Snelheid = Kaarten::AlsInteger(Kaarten::NumeriekeWaarde(txtSnelHeid->Text()));
        // A running timer begins a full new wait at the new speed; a disabled one only remembers
        // the interval and stays stopped.
        timSpeelKaart->ZetInterval(Snelheid);
    });
}
