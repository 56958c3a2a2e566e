#include "frmtarpel04.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "bestanden.h"
#include "getal.h"
#include "msendinput.h"
#include "padnamen.h"
#include "schrijven.h"
#include "vensterhulp.h"
#include "vensters.h"

#include <QApplication>
#include <QDir>
#include <QSignalBlocker>
#include <algorithm>


using namespace Bas_Aftarpel;

namespace {

// Spaces alone count as empty, but a tab does not: trimmed() would drop it, so it is looked for
// separately.
bool IsLeeg(const QString& tekst) { return tekst.trimmed().isEmpty() && !tekst.contains(u'\t'); }

// Empties the other box without running its own change handling, which would undo
// the change that caused it.
void Leeg(VbTekstRegel* vak)
{
    // The blocker lasts until the end of the function and then puts the signals back as they were.
    const QSignalBlocker blok(vak);
    vak->ZetText(QString());
}

// Whole numbers written as digits, for N worked out exactly: a long number keeps
// its own last digits, and no number is ever written with an exponent.
QString ZonderVoorloopNullen(const QString& cijfers)
{
    // The last digit stays whatever it is, so "000" gives "0" and not an empty text; an empty text
    // stays empty.
    qsizetype i = 0;
    while (i + 1 < cijfers.size() && cijfers[i] == u'0') ++i;
    return cijfers.mid(i);
}

// Below zero, zero or above zero, as a is smaller than, equal to or larger than b. Without leading
// zeros the longer number is the larger one, and at equal length the order of the text is the
// order of the numbers.
int Vergelijk(const QString& a, const QString& b)
{
    const QString x = ZonderVoorloopNullen(a), y = ZonderVoorloopNullen(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// Adds from the last digit back, a missing digit counting as 0. The loop runs on while there is a
// carry, so "999" and "1" give "1000".
QString Som(const QString& a, const QString& b)
{
    QString uit;
    int over = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) || over; ++i) {
        const int d = over + (i < a.size() ? a[a.size() - 1 - i].digitValue() : 0) +
                      (i < b.size() ? b[b.size() - 1 - i].digitValue() : 0);
        uit.prepend(QChar(u'0' + d % 10));
        over = d / 10;
    }
    return uit;
}

// a - b for a not below b.
QString Verschil(const QString& a, const QString& b)
{
    // The result keeps the length of a, leading zeros included: "1000" less "5" gives "0995".
    // Digits of b beyond that length are not read; as b is not larger than a, they can only be
    // zeros.
    QString uit;
    int leen = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        int d = a[a.size() - 1 - i].digitValue() - leen - (i < b.size() ? b[b.size() - 1 - i].digitValue() : 0);
        // A digit below zero borrows ten from the next place: for 0 - 5 it writes 5, and the next
        // place starts one lower.
        leen = d < 0;
        if (d < 0) d += 10;
        uit.prepend(QChar(u'0' + d));
    }
    return uit;
}

// Puts the label's right edge 32 twips left of the box. The label's width is read here, so its
// caption has to be set first.
void ZetNaastVak(VbLabel* label, QWidget* vak)
{
    Twips::ZetLeft(label, Twips::Left(vak) - Twips::Width(label) - 32);
}

} // namespace

frmTarpel04::frmTarpel04() : Formulier(QStringLiteral("frmTarpel04"))
{
    ZetClientGrootte(4020, 6735);
    setFixedSize(size());

    fraTarpel = Maak<VbFrame>(this, QStringLiteral("fraTarpel"), 90, 150, 3825, 3765);
    lstAfTarpel = Maak<VbList>(fraTarpel, QStringLiteral("lstAfTarpel"), 120, 330, 3555, 2985);
    chkSorteerTarpel = Maak<VbCheck>(fraTarpel, QStringLiteral("chkSorteerTarpel"), 120, 3360, 3195, 285);
    dirAftarpel = new VbDirList(fraTarpel);
    Registreer(dirAftarpel, QStringLiteral("dirAftarpel"));

    lblOudNummer = Maak<VbLabel>(this, QStringLiteral("lblOudNummer"), 1215, 4020, 1575, 195);
    lblOudNummer->ZetLettertype(QStringLiteral("Verdana"), 8.25, true);
    lblOudNummer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblOudNummer->ZetAutoSize(true);

    fraHerbenoem = Maak<VbFrame>(this, QStringLiteral("fraHerbenoem"), 90, 4320, 3825, 825);
    lblSpelNummer = Maak<VbLabel>(fraHerbenoem, QStringLiteral("lblSpelNummer"), 0, 420, 1215, 195);
    lblSpelNummer->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblSpelNummer->ZetAutoSize(true);
    txtSpelNummer = Maak<VbTekstRegel>(fraHerbenoem, QStringLiteral("txtSpelNummer"), 2520, 390, 525, 285);
    txtSpelNummer->ZetMaxLength(3);
    txtSpelNummer->ZetGecentreerd(true);
    vscrSpelNummer = Maak<VbScroll>(fraHerbenoem, QStringLiteral("vscrSpelNummer"), 3090, 330, 285, 375);

    fraEigenNaam = Maak<VbFrame>(this, QStringLiteral("fraEigenNaam"), 90, 5220, 3825, 825);
    lblEigenSpelnummer = Maak<VbLabel>(fraEigenNaam, QStringLiteral("lblEigenSpelnummer"), 0, 390, 1215, 195);
    lblEigenSpelnummer->ZetAutoSize(true);
    txtEigenSpelnummer = Maak<VbTekstRegel>(fraEigenNaam, QStringLiteral("txtEigenSpelnummer"), 2520, 360, 525, 285);
    txtEigenSpelnummer->ZetMaxLength(255);
    txtEigenSpelnummer->ZetGecentreerd(true);
    vscrEigenSpelnummer = Maak<VbScroll>(fraEigenNaam, QStringLiteral("vscrEigenSpelnummer"), 3090, 300, 285, 375);
    for (VbScroll* s : {vscrSpelNummer, vscrEigenSpelnummer}) {
        s->ZetMin(-1);
        s->ZetMax(1000);
        s->ZetValue(0);
    }

    cmdTerug = Maak<VbButton>(this, QStringLiteral("cmdTerug"), 90, 6150, 1335, 495);
    cmdHerbenoem = Maak<VbButton>(this, QStringLiteral("cmdHerbenoem"), 2580, 6150, 1335, 495);
    cmdHerbenoem->setEnabled(false);
    cmdFocus = MaakFocusKnop(0, 0, 1215, 375);
    lstSpelnummers = Maak<VbList>(this, QStringLiteral("lstSpelnummers"), 0, 0, 1215, 1000);
    lstSpelnummers->hide();
    filSpellen = new VbFileList(this);
    Registreer(filSpellen, QStringLiteral("filSpellen"));

    Vensterhulp::MaakWit(this);

    setTabOrder(lstAfTarpel, chkSorteerTarpel);
    setTabOrder(chkSorteerTarpel, txtSpelNummer);
    setTabOrder(txtSpelNummer, vscrSpelNummer);
    setTabOrder(vscrSpelNummer, txtEigenSpelnummer);
    setTabOrder(txtEigenSpelnummer, vscrEigenSpelnummer);
    setTabOrder(vscrEigenSpelnummer, cmdHerbenoem);
    setTabOrder(cmdHerbenoem, cmdTerug);

    connect(cmdHerbenoem, &VbButton::Click, this, &frmTarpel04::cmdHerbenoem_Click);
    connect(cmdTerug, &VbButton::Click, this, &frmTarpel04::cmdTerug_Click);
    connect(chkSorteerTarpel, &VbCheck::Click, this, &frmTarpel04::chkSorteerTarpel_Click);
    connect(lstAfTarpel, &VbList::Click, this, &frmTarpel04::lstAfTarpel_Click);
    connect(txtSpelNummer, &VbTekstRegel::Change, this, &frmTarpel04::txtSpelNummer_Change);
    connect(txtSpelNummer, &VbTekstRegel::KeyPress, this, &frmTarpel04::txtSpelNummer_KeyPress);
    connect(txtEigenSpelnummer, &VbTekstRegel::Change, this, &frmTarpel04::txtEigenSpelnummer_Change);
    connect(vscrSpelNummer, &VbScroll::Change, this, &frmTarpel04::vscrSpelNummer_Change);
    connect(vscrEigenSpelnummer, &VbScroll::Change, this, &frmTarpel04::vscrEigenSpelnummer_Change);
}

// Works on digit texts, scaled to whole numbers. For "1.5" there is one decimal: 15 and 10000 add
// up to 10015, which is written as "1001.5" and gives "1.5". For "-5" it is 1000 less 5, "0995",
// which gives "995".
QString frmTarpel04::NummerVan(const QString& tekst)
{
    const QString getal = Getal::DecimaalBegin(tekst);
    const bool negatief = getal.startsWith(u'-');
    QString cijfers = (getal.startsWith(u'-') || getal.startsWith(u'+')) ? getal.mid(1) : getal;
    const qsizetype punt = cijfers.indexOf(u'.');
    // Zeros at the end of the fraction would only make the scale larger: "1.50" is worked out as
    // "1.5".
    QString breuk = punt < 0 ? QString() : cijfers.mid(punt + 1);
    while (breuk.endsWith(u'0')) breuk.chop(1);
    const qsizetype plaatsen = breuk.size();
    // The number and 1000, both times 10 to the number of decimals.
    const QString waarde = (punt < 0 ? cijfers : cijfers.left(punt)) + breuk;
    const QString duizend = QStringLiteral("1000") + QString(plaatsen, u'0');
    QString som;
    bool min = false;
    if (!negatief) {
        // The three branches keep the larger number first, as Verschil needs; the sign is kept
        // apart in min.
        som = Som(waarde, duizend);
    } else if (Vergelijk(waarde, duizend) <= 0) {
        som = Verschil(duizend, waarde);
    } else {
        som = Verschil(waarde, duizend);
        min = true;
    }
    // Written in decimal in its shortest form: 1007 as "1007", 1001.5 as "1001.5".
    som = som.rightJustified(plaatsen + 1, u'0');
    // The last `plaatsen` digits are the fraction, what stands before them is the whole part.
    // Verschil can leave zeros in front, which would otherwise end up among the last three
    // characters.
    QString heel = ZonderVoorloopNullen(som.left(som.size() - plaatsen));
    QString decimalen = som.right(plaatsen);
    while (decimalen.endsWith(u'0')) decimalen.chop(1);
    const QString geschreven = (min ? QStringLiteral("-") : QString()) + heel +
                               (decimalen.isEmpty() ? QString() : u'.' + decimalen);
    return geschreven.right(3);
}

void frmTarpel04::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        setWindowTitle(LeesResString(53));
        fraTarpel->ZetCaption(LeesResString(6));
        chkSorteerTarpel->ZetCaption(LeesResString(9));
        lblSpelNummer->ZetCaption(LeesResString(49) + QStringLiteral(": KUF_") + LeesResString(13) + u' ');
        // After the caption, because the label sizes itself to its text and is placed by its
        // width.
        ZetNaastVak(lblSpelNummer, txtSpelNummer);
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        cmdHerbenoem->ZetCaption(u'&' + LeesResString(53));
        // This caption is also where the old name is kept: cmdHerbenoem_Click takes what follows
        // the first ": ". The text in front of it must therefore not contain ": " itself.
        lblOudNummer->ZetCaption(LeesResString(53) + QStringLiteral(": ") + Vensterhulp::GekozenSpel());
        fraHerbenoem->ZetCaption(LeesResString(73));
        fraEigenNaam->ZetCaption(LeesResString(74));
        lblEigenSpelnummer->ZetCaption(LeesResString(49) + QStringLiteral(": ") + LeesResString(13) + u' ');
        ZetNaastVak(lblEigenSpelnummer, txtEigenSpelnummer);
        // Beyond the width of the screen: the button is there to take the focus, not to be seen.
        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        LeesAfTarpelSpellen();
        lstSpelnummers->setUpdatesEnabled(false);
        // Row v holds 999 - v in three digits: row 0 is "999", row 998 is "001". VerwerkScroll
        // uses the bar's value as the row, so the limits there belong to this count.
        for (int v = 0; v < 999; ++v) lstSpelnummers->AddItem(QStringLiteral("%1").arg(999 - v, 3, 10, QChar(u'0')));
        lstSpelnummers->setUpdatesEnabled(true);
    });
}

VbTekstRegel* frmTarpel04::VakInGebruik() const
{
    // With both boxes empty both are enabled, and the first one is taken.
    return txtSpelNummer->isEnabled() ? txtSpelNummer : txtEigenSpelnummer;
}

void frmTarpel04::SelecteerVakInGebruik()
{
    VbTekstRegel* vak = VakInGebruik();
    // The focus goes first, since the keys sent below are meant for this box.
    Lid::SetFocus(vak);
    // From the start, so Shift+End takes the whole number.
    vak->setCursorPosition(0);
    QString toetsen = QStringLiteral("+{END}");
    bool wachten = false;
    MSendInput::SendKeyString(toetsen, wachten);
    // Handles the keys before the caller goes on. Other waiting events are handled too, so
    // handlers of this window can run inside this call.
    QCoreApplication::processEvents();
}

void frmTarpel04::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] {
        Centreer();
        SelecteerVakInGebruik();
    });
}

void frmTarpel04::LeesAfTarpelSpellen()
{
    Val(QStringLiteral("frmTarpel04 - General - LeesAfTarpelSpellen"), [&] {
        QString map = BibliotheekMap();
        MaakMappen(map);
        // The order and the caption both follow the value of the box, so reading the list again
        // never turns the order round.
        const bool aflopend = chkSorteerTarpel->Value() == 1;
        chkSorteerTarpel->ZetCaption(LeesResString(aflopend ? 10 : 9));
        Vensterhulp::VulMetMappen(lstAfTarpel, dirAftarpel, BibliotheekMap(), aflopend);
    });
}

void frmTarpel04::chkSorteerTarpel_Click()
{
    Val(Label("chkSorteerTarpel", "Click"), [&] {
        if (Lid::Visible(cmdFocus)) Lid::SetFocus(cmdFocus);
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("chkSorteerTarpel"),
                   QString::number(chkSorteerTarpel->Value()), IniBestand());
        LeesAfTarpelSpellen();
    });
}

void frmTarpel04::lstAfTarpel_Click()
{
    // Removing the selection raises the click again; once is enough.
    if (m_inLijstKlik) return;
    m_inLijstKlik = true;
    Val(Label("lstAfTarpel", "Click"), [&] {
        // The list only shows which names are taken: a row that is clicked loses its selection at
        // once, and the focus returns to the number.
        if (lstAfTarpel->ListIndex() != -1) lstAfTarpel->ZetListIndex(-1);
        SelecteerVakInGebruik();
    });
    m_inLijstKlik = false;
}

void frmTarpel04::txtSpelNummer_Change()
{
    Val(Label("txtSpelNummer", "Change"), [&] {
        // The other box is emptied with its signals blocked; its own handler would otherwise empty
        // this box again.
        Leeg(txtEigenSpelnummer);
        if (!IsLeeg(txtSpelNummer->Text())) {
            txtSpelNummer->setEnabled(true);
            txtEigenSpelnummer->setEnabled(false);
            cmdHerbenoem->setEnabled(true);
        } else {
            // An empty box gives the choice back: both boxes are open and there is nothing to
            // rename to.
            txtEigenSpelnummer->setEnabled(true);
            cmdHerbenoem->setEnabled(false);
        }
    });
}

// The mirror of txtSpelNummer_Change; a change to the rules of one belongs in the other too.
void frmTarpel04::txtEigenSpelnummer_Change()
{
    Val(Label("txtEigenSpelnummer", "Change"), [&] {
        Leeg(txtSpelNummer);
        if (!IsLeeg(txtEigenSpelnummer->Text())) {
            txtEigenSpelnummer->setEnabled(true);
            txtSpelNummer->setEnabled(false);
            cmdHerbenoem->setEnabled(true);
        } else {
            txtSpelNummer->setEnabled(true);
            cmdHerbenoem->setEnabled(false);
        }
    });
}

void frmTarpel04::txtSpelNummer_KeyPress(int& toets)
{
    const bool cijfer = toets >= '0' && toets <= '9';
    // Backspace (8), tab (9) and enter (13) pass beside the digits; any other key is turned into 0
    // through the reference.
    if (!cijfer && toets != 8 && toets != 13 && toets != 9) toets = 0;
}

void frmTarpel04::VerwerkScroll(VbScroll* balk, VbTekstRegel* eigen, VbTekstRegel* ander)
{
    // Past either end the bar wraps round; setting the value runs this again.
    if (balk->Value() < 0) {
        balk->ZetValue(998);
        return;
    }
    if (balk->Value() > 998) {
        balk->ZetValue(0);
        return;
    }
    // Value 3 gives "996". A new text runs the change handler of the box, and that is what enables
    // the rename button; the lines below set only the boxes.
    eigen->ZetText(lstSpelnummers->List(balk->Value()));
    Leeg(ander);
    ander->setEnabled(false);
    eigen->setEnabled(true);
}

void frmTarpel04::vscrSpelNummer_Change()
{
    Val(Label("vscrSpelNummer", "Change"), [&] { VerwerkScroll(vscrSpelNummer, txtSpelNummer, txtEigenSpelnummer); });
}

void frmTarpel04::vscrEigenSpelnummer_Change()
{
    Val(Label("vscrEigenSpelnummer", "Change"),
        [&] { VerwerkScroll(vscrEigenSpelnummer, txtEigenSpelnummer, txtSpelNummer); });
}

void frmTarpel04::HernoemSpel(const QString& oud, const QString& nieuw)
{
    // The deal's text files carry its name; its other files keep theirs.
    Schrijven::HernoemMap(Schrijven::Map::Open(BibliotheekMap()), oud, nieuw, [&](const QString& naam) {
        // Replaces the old name wherever it stands in the file name, in exact letter case, while
        // the ending may be in any case. With "Spel 007" renamed to "Spel 012", "Spel 007.TXT"
        // becomes "Spel 012.TXT"; a text file without the old name in it keeps its own.
        return naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? QString(naam).replace(oud, nieuw) : naam;
    });
}

void frmTarpel04::cmdHerbenoem_Click()
{
    Val(Label("cmdHerbenoem", "Click"), [&] {
        const QString caption = lblOudNummer->Caption();
        const qsizetype dubbelepunt = caption.indexOf(QStringLiteral(": "));
        const QString oud = (dubbelepunt < 0 ? QString() : caption.mid(dubbelepunt + 2)).trimmed();
        // Off during the rename, and still off when the new name turns out to be taken: it takes a
        // change of the number to enable it again.
        cmdHerbenoem->setEnabled(false);
        // The box that holds text decides the scheme: "7" gives "KUF_Spel 007" in the first box
        // and "Spel 007" in the other.
        const QString nieuw = !txtSpelNummer->Text().isEmpty()
                                  ? QStringLiteral("KUF_Spel ") + NummerVan(txtSpelNummer->Text())
                                  : QStringLiteral("Spel ") + NummerVan(txtEigenSpelnummer->Text());
        // Looks in the list as it was last read, not on the disk; -1 means the name is not there.
        if (GetListBoxIndex(lstAfTarpel, nieuw, false) != -1) {
            Berichten::MsgBox(MetRegels(VulIn(LeesResString(55), oud, nieuw)), Berichten::Knoppen::OK,
                              Berichten::Icoon::Informatie, windowTitle());
            SelecteerVakInGebruik();
            return;
        }
        // The old name comes out of a caption, so it is checked before it is used as the name of a
        // folder. Gooi does not return, and nothing has been renamed yet.
        if (!Padnamen::IsVeiligeNaam(oud)) Gooi(FoutNr::PadNietGevonden);
        HernoemSpel(oud, nieuw);
        // Read again so that the check for a taken name knows the new name at the next rename.
        LeesAfTarpelSpellen();
        // The deal now carries the new name: a second rename starts from it.
        lblOudNummer->ZetCaption(LeesResString(53) + QStringLiteral(": ") + nieuw);
        // When this box held the number, emptying it runs its change handler, which opens both
        // boxes and keeps the rename button off.
        txtSpelNummer->ZetText(QString());
    });
}

void frmTarpel04::cmdTerug_Click()
{
    Val(Label("cmdTerug", "Click"), [&] { Vensters::Ontlaad(this); });
}

void frmTarpel04::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    Val(Label("Form", "KeyUp"), [&] {
        // 27 is the Escape key, which closes the window as the button cmdTerug does.
        if (toets == 27) Vensters::Ontlaad(this);
    });
}

// Leaves `cancel` as it came, so this handler does not hold up the closing.
void frmTarpel04::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    Val(Label("Form", "QueryUnload"), [&] { Vensterhulp::ZetHoofdvensterAan(); });
}
