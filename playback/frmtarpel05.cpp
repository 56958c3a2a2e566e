// The captions editor: its design, its load, the deal list, opening a deal,
// walking its tricks, the cell marks, choosing a card, closing, and the viewer.

#include "frmtarpel05.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "frmtarpel05_hulp.h"
#include "kaarten.h"
#include "leesspellen.h"
#include "tekens.h"
#include "twips.h"
#include "vensters.h"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPainterPath>

using namespace Bas_Aftarpel;
using namespace Editorhulp;
using Tekens::ZonderBlanco;

namespace {

// Builds and runs a window in which a user picks a deal, steps through its 13 tricks and selects
// one of 52 cards to edit its caption. The constructor makes the controls and connects the events,
// and Form_Load adds texts, the deal list and the starting state. Choosing a deal fills two hidden
// lists, one with a line per trick and one with a "number|text" entry per card. The trick scroll
// bar and the card cells then read those lists, so a deal must be loaded before either has
// anything to show. NegeerSlagWijziging and BehoudTekst are shared flags that keep the scroll
// bar's handler from running, or from clearing the caption, when code moves the bar.
const QColor Wit(Qt::white);

// Starts from the widget's own palette, so its text and other colours stay as they were. Both
// roles are set because plain widgets paint their background from Window and buttons from Button.
void MaakWit(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Wit);
    p.setColor(QPalette::Button, Wit);
    w->setPalette(p);
}

// The three cell marks, 32 x 32 pixels: a caption (a green check), none (an empty
// grey ring) and the card being edited (an orange pencil).
QPixmap Merkteken(int soort)
{
    // A new QPixmap has undefined contents, so it is cleared before the painter opens; the
    // transparent fill also lets the cell show around the round marks.
    QPixmap beeld(32, 32);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    if (soort == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9E, 0x44));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        QPainterPath vink;
        vink.moveTo(9, 16.5);
        vink.lineTo(14, 21.5);
        vink.lineTo(23, 10.5);
        p.drawPath(vink);
    } else if (soort == 1) {
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 4, 24, 24));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xA5, 0x00));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
        // The pencil is drawn upright around the origin, then turned 45 degrees clockwise and
        // placed on the middle of the square. The translation has to come before the rotation, or
        // the centre itself would swing away. The tip at (0, 11) ends near (8, 24), the lower left
        // corner.
        p.translate(16, 16);
        p.rotate(45);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-3, -11, 6, 17));
        QPainterPath punt;
        punt.moveTo(-3, 6);
        punt.lineTo(3, 6);
        punt.lineTo(0, 11);
        punt.closeSubpath();
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawPath(punt);
    }
    return beeld;
}

} // namespace

frmTarpel05::frmTarpel05() : Formulier(QStringLiteral("frmTarpel05"))
{
    MaakBesturingen();
}

void frmTarpel05::MaakBesturingen()
{
    setAutoFillBackground(true);
    MaakWit(this);
    ZetClientGrootte(16245, 6645);
    setFixedSize(size());

    // ---- the deal library
    fraSpellen = Maak<VbFrame>(this, QStringLiteral("fraSpellen"), 90, 120, 2355, 6405);
    fraSpellen->ZetBackColor(Wit);
    lstSpellen = Maak<VbList>(fraSpellen, QStringLiteral("lstSpellen"), 150, 360, 2055, 4935);
    chkSorteer = Maak<VbCheck>(fraSpellen, QStringLiteral("chkSorteer"), 150, 5340, 2085, 315);
    MaakWit(chkSorteer);
    cmdTerug = Maak<VbButton>(fraSpellen, QStringLiteral("cmdTerug"), 150, 5760, 1185, 525);
    MaakWit(cmdTerug);
    lstAfTarpel = Maak<VbList>(fraSpellen, QStringLiteral("lstAfTarpel"), 150, 360, 2055, 1000);
    lstAfTarpel->hide();

    // ---- the shown trick
    fraSlag = Maak<VbFrame>(this, QStringLiteral("fraSlag"), 2520, 120, 5745, 6405);
    fraSlag->ZetBackColor(Wit);
    fraSlag->setEnabled(false);
    lblSlag = MaakOpschrift(fraSlag, QStringLiteral("lblSlag"), -1, 150, 360, 600, 225);
    lblSlag->ZetAutoSize(true);
    txtSlag = Maak<VbTextBox>(fraSlag, QStringLiteral("txtSlag"), 840, 330, 525, 285);
    txtSlag->ZetGecentreerd(true);
    txtSlag->setReadOnly(true);
    txtSlag->document()->setDocumentMargin(1);
    vscrSlag = Maak<VbScroll>(fraSlag, QStringLiteral("vscrSlag"), 1410, 270, 285, 375);
    vscrSlag->ZetMin(-1);
    vscrSlag->ZetMax(13);
    lblUit = MaakOpschrift(fraSlag, QStringLiteral("lblUit"), -1, 1920, 360, 600, 225);
    lblUit->ZetAutoSize(true);
    const double kaartPlek[5][2] = {{0, 0}, {2040, 990}, {3990, 2130}, {2040, 3840}, {150, 2100}};
    const double nummerPlek[5][2] = {{0, 0}, {2040, 720}, {3990, 1830}, {2040, 3570}, {150, 1830}};
    for (int s = 1; s <= 4; ++s) {
        picKaart[s] = Maak<VbPicture>(fraSlag, QStringLiteral("picKaart"), s, kaartPlek[s][0], kaartPlek[s][1], 1560,
                                      2340);
        picKaart[s]->ZetBorderStyle(0);
        lblKaartNummer[s] = MaakOpschrift(fraSlag, QStringLiteral("lblKaartNummer"), s, nummerPlek[s][0],
                                          nummerPlek[s][1], 1560, 225);
        lblKaartNummer[s]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    picKaart[0] = nullptr;
    lblKaartNummer[0] = nullptr;
    cmdToonSpel = Maak<VbButton>(fraSlag, QStringLiteral("cmdToonSpel"), 4170, 5760, 1485, 525);
    MaakWit(cmdToonSpel);
    cmdToonSpel->setEnabled(false);

    // ---- the 52 cards and the caption box
    fraKaartMetTekst = Maak<VbFrame>(this, QStringLiteral("fraKaartMetTekst"), 8340, 120, 7815, 6405);
    fraKaartMetTekst->ZetBackColor(Wit);
    fraKaartMetTekst->setEnabled(false);
    for (int i = 0; i < 52; ++i) {
        const int r = i / 13, c = i % 13;
        picYesNo[i] = Maak<VbPicture>(fraKaartMetTekst, QStringLiteral("picYesNo"), i, 240 + 570 * c, 510 + 840 * r,
                                      510, 510);
        picYesNo[i]->setAlignment(Qt::AlignCenter);
        picYesNo[i]->setCursor(Qt::PointingHandCursor);
        lblYesNo[i] = MaakOpschrift(fraKaartMetTekst, QStringLiteral("lblYesNo"), i, 255 + 570 * c, 270 + 840 * r,
                                    480, 195);
        lblYesNo[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblYesNo[i]->ZetAutoSize(true);
    }
    const QPixmap merk[3] = {Merkteken(0), Merkteken(1), Merkteken(2)};
    VbPicture** merkVak[3] = {&picJa, &picNee, &picBezig};
    const char* const merkNaam[3] = {"picJa", "picNee", "picBezig"};
    for (int m = 0; m < 3; ++m) {
        VbPicture* p = Maak<VbPicture>(fraKaartMetTekst, QLatin1String(merkNaam[m]), 240 + 570 * m, 3690, 480, 480);
        p->ZetBorderStyle(0);
        p->ZetPicture(merk[m]);
        p->hide();
        *merkVak[m] = p;
    }
    lstInformatie = Maak<VbList>(fraKaartMetTekst, QStringLiteral("lstInformatie"), 240, 510, 2000, 1000);
    lstInformatie->hide();
    txtInformatie = Maak<VbTextBox>(fraKaartMetTekst, QStringLiteral("txtInformatie"), 210, 3690, 7425, 1935);
    txtInformatie->ZetLettertype(QStringLiteral("Verdana"), 12);
    BeperkGetypt(txtInformatie, 255);
    cmdWissen = Maak<VbButton>(fraKaartMetTekst, QStringLiteral("cmdWissen"), 180, 5760, 1485, 525);
    cmdVoorBeeld = Maak<VbButton>(fraKaartMetTekst, QStringLiteral("cmdVoorBeeld"), 1740, 5760, 1665, 525);
    cmdGebruiken = Maak<VbButton>(fraKaartMetTekst, QStringLiteral("cmdGebruiken"), 6120, 5760, 1485, 525);
    for (VbButton* b : {cmdWissen, cmdVoorBeeld, cmdGebruiken}) {
        MaakWit(b);
        b->setEnabled(false);
    }
    lblDezeKaart = MaakOpschrift(fraKaartMetTekst, QStringLiteral("lblDezeKaart"), -1, 4500, 5910, 1200, 240);
    lblDezeKaart->ZetLettertype(QStringLiteral("Verdana"), 9.75, true);
    lblDezeKaart->ZetAutoSize(true);

    // ---- the preview, over the right part of the caption frame
    frmVoorbeeld = Maak<VbFrame>(this, QStringLiteral("frmVoorbeeld"), 10590, 2820, 5565, 3705);
    frmVoorbeeld->ZetBackColor(Wit);
    frmVoorbeeld->hide();
    txtVoorbeeld = Maak<VbTextBox>(frmVoorbeeld, QStringLiteral("txtVoorbeeld"), 120, 180, 5325, 2827);
    txtVoorbeeld->ZetLettertype(QStringLiteral("Verdana"), 12);
    // Borderless like the player's caption box, so its lines break where the player's do.
    txtVoorbeeld->ZetBorderStyle(0);
    {
        // Dark blue text on the box's own background.
        QPalette p = txtVoorbeeld->palette();
        p.setColor(QPalette::Text, QColor(0, 0, 0xC0));
        txtVoorbeeld->setPalette(p);
    }
    BeperkGetypt(txtVoorbeeld, 253);
    cmdSluiten = Maak<VbButton>(frmVoorbeeld, QStringLiteral("cmdSluiten"), 3780, 3090, 1665, 525);
    MaakWit(cmdSluiten);
    txtKnipTekst = Maak<VbTextBox>(frmVoorbeeld, QStringLiteral("txtKnipTekst"), 0, 0, 5325, 1000);
    txtKnipTekst->ZetLettertype(QStringLiteral("Verdana"), 12);
    txtKnipTekst->ZetBorderStyle(0);
    txtKnipTekst->hide();
    lstKnipTekst = Maak<VbList>(frmVoorbeeld, QStringLiteral("lstKnipTekst"), 0, 0, 1000, 1000);
    lstKnipTekst->hide();

    lstSlag = Maak<VbList>(this, QStringLiteral("lstSlag"), 0, 0, 1000, 1000);
    lstSlag->hide();
    dirSpellen = new VbDirList(this);
    Registreer(dirSpellen, QStringLiteral("dirSpellen"));
    cmdFocus = MaakFocusKnop(0, 0, 1000, 375);

    // ---- events
    connect(cmdTerug, &VbButton::Click, this, &frmTarpel05::cmdTerug_Click);
    connect(chkSorteer, &VbCheck::Click, this, &frmTarpel05::chkSorteer_Click);
    connect(lstSpellen, &VbList::Click, this, &frmTarpel05::lstSpellen_Click);
    connect(vscrSlag, &VbScroll::Change, this, &frmTarpel05::vscrSlag_Change);
    for (int s = 1; s <= 4; ++s) {
        connect(picKaart[s], &VbPicture::Click, this, [this, s] { picKaart_Click(s); });
        connect(lblKaartNummer[s], &VbLabel::Click, this, [this, s] { lblKaartNummer_Click(s); });
    }
    for (int i = 0; i < 52; ++i) {
        connect(picYesNo[i], &VbPicture::Click, this, [this, i] { picYesNo_Click(i); });
        connect(lblYesNo[i], &VbLabel::Click, this, [this, i] { lblYesNo_Click(i); });
    }
    connect(cmdToonSpel, &VbButton::Click, this, &frmTarpel05::cmdToonSpel_Click);
    connect(txtInformatie, &VbTextBox::Change, this, &frmTarpel05::txtInformatie_Change);
    connect(cmdGebruiken, &VbButton::Click, this, &frmTarpel05::cmdGebruiken_Click);
    connect(cmdWissen, &VbButton::Click, this, &frmTarpel05::cmdWissen_Click);
    connect(cmdVoorBeeld, &VbButton::Click, this, &frmTarpel05::cmdVoorBeeld_Click);
    connect(cmdSluiten, &VbButton::Click, this, &frmTarpel05::cmdSluiten_Click);
}

// Parks the focus on cmdFocus, which Form_Load moves off the screen; it stays visible to Qt, since
// a hidden or disabled widget cannot take the focus.
void frmTarpel05::Focus()
{
    if (!cmdFocus->isHidden() && cmdFocus->isEnabled()) cmdFocus->setFocus(Qt::OtherFocusReason);
}

void frmTarpel05::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        setWindowTitle(LeesResString(57));
        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        Centreer();

        fraSpellen->ZetCaption(LeesResString(4));
        chkSorteer->ZetCaption(LeesResString(9));
        lblSlag->ZetCaption(LeesResString(52));
        fraSlag->ZetCaption(LeesResString(57));
        lblUit->ZetCaption(LeesResString(59) + u':');
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        cmdWissen->ZetCaption(u'&' + LeesResString(5));
        fraKaartMetTekst->ZetCaption(LeesResString(63));
        cmdGebruiken->ZetCaption(u'&' + LeesResString(64));
        cmdToonSpel->ZetCaption(LeesResString(65));
        cmdVoorBeeld->ZetCaption(u'&' + LeesResString(103));
        cmdSluiten->ZetCaption(u'&' + LeesResString(104));

        // Gets the size of the preview box and already has its font and lack of border, so the
        // same text breaks into the same lines in both.
        Twips::Move(txtKnipTekst, 2490, 0, Twips::Width(txtVoorbeeld), Twips::Height(txtVoorbeeld));

        Kaarten::LeesSpellen(*this, dirSpellen, BibliotheekMap(), chkSorteer->Value());

        // The list runs downwards: row 0 holds "13" and row 12 holds "1". A scroll value is a row
        // in this list, so trick t is at value 13 - t.
        for (int t = 13; t >= 1; --t) lstSlag->AddItem(QString::number(t));
        // No deal is loaded yet, so the handler must not run. Otherwise it would wrap this value,
        // 13, to 0 and try to show trick 13 from an empty list.
        NegeerSlagWijziging = true;
        vscrSlag->ZetValue(lstSlag->ListCount());
        NegeerSlagWijziging = false;

        ToonRuggen();
        ZetCellenLeeg();
        PasVakAan();
    });
}

// These captions carry no number after a colon, and that is how lblKaartNummer_Click knows there
// is no card to choose.
void frmTarpel05::ToonRuggen()
{
    for (int s = 1; s <= 4; ++s) {
        picKaart[s]->ZetPicture(KaartRug);
        lblKaartNummer[s]->ZetCaption(LeesResString(60));
    }
}

// The numbers 1 to 52 are more than decoration: picYesNo_Click uses the cell's caption as the key
// to find the entry in lstInformatie.
void frmTarpel05::ZetCellenLeeg()
{
    for (int i = 0; i < 52; ++i) {
        lblYesNo[i]->ZetCaption(QString::number(i + 1));
        picYesNo[i]->ZetPicture(picNee->pixmap(), picNee->Picture());
    }
}

void frmTarpel05::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] { Lid::SetFocus(cmdFocus); });
}

void frmTarpel05::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    if (toets != 27) return;
    bool cancel = false;
    Form_QueryUnload(cancel, 1);
}

void frmTarpel05::cmdTerug_Click()
{
    bool cancel = false;
    Form_QueryUnload(cancel, 1);
}

// Closing cannot be refused here, as cancel is never set. The main window is enabled before this
// one goes, so that it can take input again. Ontlaad must leave the object alive until this method
// returns, because m_sluit is written afterwards.
void frmTarpel05::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    // Unloading asks once more; the first question does the work.
    if (m_sluit) return;
    m_sluit = true;
    Val(Label("Form", "QueryUnload"), [&] {
        if (Formulier* hoofd = Vensters::Geladen(QStringLiteral("frmTarpel01"))) hoofd->setEnabled(true);
        Vensters::Ontlaad(this);
    });
    m_sluit = false;
}

void frmTarpel05::chkSorteer_Click()
{
    Val(Label("chkSorteer", "Click"), [&] {
        // The caption itself is the state that is toggled: it switches between texts 9 and 10 on
        // each click, while the order of the list comes from the box's value.
        chkSorteer->ZetCaption(chkSorteer->Caption() == LeesResString(9) ? LeesResString(10) : LeesResString(9));
        Kaarten::LeesSpellen(*this, dirSpellen, BibliotheekMap(), chkSorteer->Value());
        Focus();
    });
}

// Loads the chosen deal from its folder, where the files are named after the deal plus a kind,
// such as "contract" or "aftarpel". If the contract or play file is not found, a message appears
// and the tricks and captions on screen stay. The caption file is read last, over a set of empty
// entries.
void frmTarpel05::lstSpellen_Click()
{
    Val(Label("lstSpellen", "Click"), [&] {
        if (lstSpellen->ListIndex() < 0) return;
        const QString deal = lstSpellen->Text();
        const QString map = QDir(BibliotheekMap()).filePath(deal);
        DoelMap = map;
        const auto bestand = [&](const char* soort) {
            return QDir(map).filePath(deal + u' ' + QLatin1String(soort) + QStringLiteral(".txt"));
        };
        const auto meld = [&](const QString& naam) {
            Berichten::MsgBox(MetRegels(VulIn(LeesResString(62), naam, map)), Berichten::Knoppen::OK,
                              Berichten::Icoon::Informatie, windowTitle());
            Focus();
        };

        const QString contract = bestand("contract");
        if (BestaatBestand(contract) != 1) {
            meld(u'(' + deal + QStringLiteral(" contract.txt)"));
            return;
        }
        // value(0) gives an empty caption when the file has no lines, where plain indexing would
        // fail.
        fraSlag->ZetCaption(Tekens::LeesRegels(contract).value(0));

        const QString spel = bestand("aftarpel");
        if (BestaatBestand(spel) != 1) {
            meld(deal + QStringLiteral(" aftarpel.txt"));
            return;
        }
        // Read whole before the list changes: a file that cannot be read leaves the
        // deal on screen as it was.
        const QStringList regels = Tekens::LeesRegels(spel);
        lstAfTarpel->Clear();
        for (const QString& r : regels) lstAfTarpel->AddItem(r);

        // From here the entries belong to no caption file until this one is read.
        m_infoMap.clear();
        PasVakAan();
        lstInformatie->Clear();
        for (const QString& e : Kaarten::LegeInformatie()) lstInformatie->AddItem(e);
        ToonRuggen();
        ZetCellenLeeg();

        // If this read throws, the 52 empty entries remain and m_infoMap stays empty, so the
        // entries are not tied to a caption file. The loop below relies on 52 entries both here
        // and in the list.
        const QStringList gelezen = LeesBijschriften(bestand("informatie"));
        for (int i = 0; i < 52; ++i) lstInformatie->item(i)->setText(gelezen[i]);

        SpelMap = map;
        SpelNaam = deal;
        m_infoMap = map;
        m_infoNaam = deal;
        PasVakAan();

        // The bar is first put on 0 silently, so that moving it to 12 is a real change even if it
        // already stood there. That change makes vscrSlag_Change draw trick 1 of the new deal.
        NegeerSlagWijziging = true;
        vscrSlag->ZetValue(0);
        NegeerSlagWijziging = false;
        vscrSlag->ZetValue(lstSlag->ListCount() - 1);

        txtSlag->ZetText(QStringLiteral("1"));
        fraSlag->setEnabled(true);
        fraKaartMetTekst->setEnabled(true);
        cmdToonSpel->setEnabled(true);
    });
}

// Shows the trick at the bar's position: it wraps the value, turns it into a trick number through
// lstSlag, reads that trick's line and fills in the leader, card numbers and cards.
void frmTarpel05::vscrSlag_Change()
{
    if (NegeerSlagWijziging) return;
    Val(Label("vscrSlag", "Change"), [&] {
        // picYesNo_Click sets BehoudTekst when it moves the bar itself, because it has just filled
        // the box with the caption of the chosen card.
        if (!BehoudTekst) txtInformatie->ZetText(QString());
        // Correcting the value would call this handler again from within itself. Going past trick
        // 1 gives 13, which becomes 0, trick 13; going past trick 13 gives -1, which becomes 12,
        // trick 1.
        NegeerSlagWijziging = true;
        if (vscrSlag->Value() < 0)
            vscrSlag->ZetValue(12);
        else if (vscrSlag->Value() > 12)
            vscrSlag->ZetValue(0);
        NegeerSlagWijziging = false;

        const QString nummer = lstSlag->List(vscrSlag->Value());
        const int t = nummer.toInt();
        txtSlag->ZetText(nummer);
        // Number of the first card of the trick, counted over the whole deal: trick 5 starts at 4
        // * 4 + 1 = 17.
        EersteKaart = qint16((t - 1) * 4 + 1);

        // A damaged line shows nothing of this trick, so no card of another
        // trick stays on screen under its number.
        Kaarten::Slag slag;
        try {
            // A trick the play file lacks reads as an empty line.
            slag = LeesSlagRegel(t >= 1 && t - 1 < lstAfTarpel->ListCount() ? lstAfTarpel->List(t - 1) : QString());
        } catch (...) {
            lblUit->ZetCaption(LeesResString(59) + u':');
            for (int s = 1; s <= 4; ++s) {
                lblKaartNummer[s]->ZetLettertype(QStringLiteral("Verdana"), 8.25, false);
                lblKaartNummer[s]->ZetForeColor(Qt::black);
            }
            ToonRuggen();
            throw;
        }

        lblUit->ZetCaption(LeesResString(59) + u':' + LeesResString(18 + slag.leider));
        for (int s = 1; s <= 4; ++s) {
            lblKaartNummer[s]->ZetLettertype(QStringLiteral("Verdana"), 8.25, false);
            lblKaartNummer[s]->ZetForeColor(Qt::black);
        }
        // Numbers follow the order of play, not the seats. If seat 3 leads trick 5, its label gets
        // 17 and the seats that VolgendeWind returns after it get 18, 19 and 20. The leader must
        // be 1 to 4, as slot 0 is null.
        int s = slag.leider;
        for (int k = 0; k < 4; ++k) {
            lblKaartNummer[s]->ZetCaption(LeesResString(60) + QStringLiteral(": ") + QString::number(EersteKaart + k));
            s = Kaarten::VolgendeWind(s);
        }
        lblKaartNummer[slag.leider]->ZetLettertype(QStringLiteral("Verdana"), 8.25, true);
        lblKaartNummer[slag.leider]->ZetForeColor(QColor(0, 0, 0xFF));
        for (int w = 1; w <= 4; ++w) picKaart[w]->ZetPicture(slag.kaarten[w - 1]);

        ZetJaNeePic();
    });
}

// Marks each cell by whether its entry has text after the bar. Row i of the list belongs to cell
// i. A blank entry leaves its cell untouched, and one without a bar raises an error. The pencil is
// not known here, so picYesNo_Click has to put it back afterwards.
void frmTarpel05::ZetJaNeePic()
{
    Val(Label("General", "ZetJaNeePic"), [&] {
        for (int i = 0; i < lstInformatie->ListCount() && i < 52; ++i) {
            const QString entry = lstInformatie->List(i);
            if (ZonderBlanco(entry).isEmpty()) continue;
            const QStringList delen = entry.split(u'|');
            if (delen.size() < 2) Gooi(FoutNr::BuitenBereik);
            const VbPicture* merk = ZonderBlanco(delen[1]).isEmpty() ? picNee : picJa;
            picYesNo[i]->ZetPicture(merk->pixmap(), merk->Picture());
        }
    });
}

// Opens a card for editing: index 0 to 51 stands for card 1 to 52. The choice is kept in the
// frame's Tag, the caption goes into the box, and the trick holding the card is brought into view.
void frmTarpel05::picYesNo_Click(int index)
{
    Val(Label("picYesNo", "Click"), [&] {
        if (index < 0 || index > 51) Gooi(FoutNr::ElementBestaatNiet);
        Lid::ZetTag(fraKaartMetTekst, QString::number(index));
        PasVakAan();
        // The bar is part of the key, so that card 1 is looked up as "1|" and is not confused with
        // 10 or 11.
        const int gevonden = GetListBoxIndex(lstInformatie, lblYesNo[index]->Caption() + u'|', false);
        const QStringList delen = lstInformatie->List(gevonden).split(u'|');
        if (delen.size() < 2) Gooi(FoutNr::BuitenBereik);
        QString tekst = delen[1];
        // An entry is a single line, so line breaks in a caption are stored as "~" and restored
        // here.
        tekst.replace(u'~', QStringLiteral("\r\n"));
        txtInformatie->ZetText(tekst);

        lblDezeKaart->ZetCaption(LeesResString(60) + QStringLiteral(": ") + lblYesNo[index]->Caption());
        // Done after the caption is set, because the label sizes itself to its text and is placed
        // by its right edge, 128 twips before the button.
        Twips::ZetLeft(lblDezeKaart, Twips::Left(cmdGebruiken) - Twips::Width(lblDezeKaart) - 128);

        BehoudTekst = true;
        // Index 17 gives 17 / 4 = 4, so value 8, where lstSlag holds "5": trick 5, cards 17 to 20.
        vscrSlag->ZetValue(12 - index / 4);
        BehoudTekst = false;

        // Needed even though the scroll handler does this too: a card in the trick already shown
        // does not move the bar, and the previous card would keep its pencil.
        ZetJaNeePic();
        picYesNo[index]->ZetPicture(picBezig->pixmap(), picBezig->Picture());

        txtInformatie->ZetText(ZonderBlanco(txtInformatie->Text()));
        Lid::SetFocus(txtInformatie);
    });
    // An error inside the block can skip the reset there. A flag left on would keep an old caption
    // in the box when the user scrolls to another trick.
    BehoudTekst = false;
}

void frmTarpel05::lblYesNo_Click(int index) { picYesNo_Click(index); }

// Reads the card number back from the label that vscrSlag_Change wrote, so both must use the same
// ": " separator. A caption ending in ": 18" selects cell 17.
void frmTarpel05::lblKaartNummer_Click(int index)
{
    if (index < 1 || index > 4) return;
    const QString caption = lblKaartNummer[index]->Caption();
    const qsizetype na = caption.indexOf(QStringLiteral(": "));
    // Before a trick is shown the label holds no number: there is no card to choose.
    if (na < 0) return;
    const qint64 k = Kaarten::GetalWaarde(caption.mid(na + 2));
    if (k < 1 || k > 52) return;
    picYesNo_Click(int(k - 1));
}

void frmTarpel05::picKaart_Click(int index)
{
    Val(Label("picKaart", "Click"), [&] {
        // Before the first card is chosen the box takes no focus; the choice gives it.
        if (txtInformatie->isEnabled()) Lid::SetFocus(txtInformatie);
        lblKaartNummer_Click(index);
    });
}

// This window is disabled first, so it takes no input while the other is open. AanroepForm is set
// before Toon so that it is already in place when frmTarpel06 loads.
void frmTarpel05::cmdToonSpel_Click()
{
    Val(Label("cmdToonSpel", "Click"), [&] {
        setEnabled(false);
        AanroepForm = 5;
        Vensters::Toon(QStringLiteral("frmTarpel06"));
    });
}
