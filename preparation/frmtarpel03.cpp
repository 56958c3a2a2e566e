// The preparation window: its controls, its load (card labels, grid headings, sort
// settings, the search for the other program, both deal lists, the last deal
// used), activation, closing, and the two deal lists with their sort boxes.

#include "frmtarpel03.h"

#include "bas_aftarpel.h"
#include "biedingsvak.h"
#include "kaarten.h"
#include "padnamen.h"
#include "regels.h"
#include "twips.h"
#include "vensters.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStyle>

using namespace Bas_Aftarpel;
using namespace Kaarten;

namespace {


// Suits count 0 to 3 in this order in the names, letters, SymboolVan, KaartKleur and m_kaart
// alike; a changed order here would give suits the wrong picture or colour.
const char* const KleurNamen[4] = {"Schoppen", "Harten", "Ruiten", "Klaveren"};
// Seats count from 1, so slot 0 is a filler; m_kaart has no filler and is indexed with seat - 1.
const char* const WindNamen[5] = {"", "Noord", "Oost", "Zuid", "West"};
const char* const WindLetters[5] = {"", "N", "O", "Z", "W"};
const char* const KleurLetters[4] = {"S", "H", "R", "K"};
// Suit pictures: schoppen 109, harten 108, ruiten 107, klaveren 106.
int SymboolVan(int kleur) { return 109 - kleur; }

const QColor Wit(Qt::white);

// Caption colour of a suit: dark red for hearts and diamonds.
QColor KaartKleur(int kleur) { return (kleur == 1 || kleur == 2) ? VbKleur::Van(0x0000C0) : QColor(Qt::black); }

} // namespace

// Builds the array name from seat and suit: wind 1 and kleur 0 give "lblSchoppenNoord".
// MaakBesturingen makes element 0 under this name and Form_Load asks LaadElement for the others by
// the same name, so both depend on this spelling. The indexes are not checked: wind must be 1 to
// 4, kleur 0 to 3.
QString frmTarpel03::ReeksNaam(int wind, int kleur)
{
    return QStringLiteral("lbl") + QLatin1String(KleurNamen[kleur]) + QLatin1String(WindNamen[wind]);
}

frmTarpel03::frmTarpel03() : Formulier(QStringLiteral("frmTarpel03"))
{
    MaakBesturingen();
}

void frmTarpel03::MaakBesturingen()
{
    ZetClientGrootte(16950, 9570);
    QPalette p = palette();
    p.setColor(QPalette::Window, Wit);
    setPalette(p);
    setAutoFillBackground(true);
    const QString zes = QStringLiteral("      ");

    // ---- off-screen focus button, first in the tab order
    cmdFocus = MaakFocusKnop(0, 0, 105, 105);

    // ---- the four seat frames with their suit pictures and label element 0
    const double frameL[5] = {0, 5580, 7980, 5580, 2970};
    const double frameT[5] = {0, 120, 1890, 3660, 1890};
    const double frameW[5] = {0, 4725, 4695, 4695, 4695};
    for (int s = 1; s <= 4; ++s) {
        auto* fra = Maak<VbFrame>(this, QStringLiteral("fra") + QLatin1String(WindNamen[s]), frameL[s], frameT[s],
                                  frameW[s], 1665);
        fra->ZetCaption(QLatin1String(WindNamen[s]));
        fra->ZetBackColor(Wit);
        fraWind[s] = fra;
        for (int k = 0; k < 4; ++k) {
            auto* sym = Maak<VbPicture>(fra, QStringLiteral("pic") + QLatin1String(KleurLetters[k]) +
                                                 QLatin1String(WindLetters[s]),
                                        s == 4 ? 120 : 150, 330 + 300 * k, 210, 210);
            sym->ZetBorderStyle(0);
            sym->ZetPicture(SymboolVan(k));
            auto* lbl = Maak<VbLabel>(fra, ReeksNaam(s, k), 0, 420, 300, 315, 300);
            lbl->ZetLettertype(QStringLiteral("Verdana"), 12);
            lbl->ZetBorderStyle(1);
            lbl->setAlignment(Qt::AlignCenter);
            lbl->ZetForeColor(KaartKleur(k));
            lbl->ZetBackColor(Wit);
            lbl->hide();
            m_kaart[s - 1][k][0] = lbl;
        }
    }

    // ---- trick grid
    msfgTarpel = Maak<VbFlexGrid>(this, QStringLiteral("msfgTarpel"), 2940, 5460, 5745, 4035);
    msfgTarpel->setFont(Twips::Lettertype(QStringLiteral("Verdana"), 9.75));
    msfgTarpel->ZetRows(14);
    msfgTarpel->ZetCols(5);
    msfgTarpel->ZetKolomBreedte(0, 705);
    for (int k = 1; k <= 4; ++k) msfgTarpel->ZetKolomBreedte(k, 1245);
    msfgTarpel->ZetRijHoogte(285);

    // ---- contract, lead and counters
    for (int k = 0; k < 2; ++k) {
        auto* info = MaakOpschrift(this, QStringLiteral("lblInfo"), k, 2970, 240 + 300 * k, 810, 195,
                                   k == 0 ? QStringLiteral("Contract:") : QStringLiteral("Uitkomst:"));
        info->ZetAutoSize(true);
    }
    lblContract = MaakOpschrift(this, QStringLiteral("lblContract"), -1, 3840, 240, 600, 195, zes);
    lblContract->ZetAutoSize(true);
    lblContract->hide();
    lblUitkomstWind = MaakOpschrift(this, QStringLiteral("lblUitkomstWind"), -1, 3840, 540, 600, 195, zes);
    lblUitkomstWind->ZetAutoSize(true);
    lblUitkomstWind->hide();
    picUitkomst = Maak<VbPicture>(this, QStringLiteral("picUitkomst"), 4290, 540, 210, 210);
    picUitkomst->ZetBorderStyle(0);
    picUitkomst->hide();
    lblUitkomstKaart = MaakOpschrift(this, QStringLiteral("lblUitkomstKaart"), -1, 4590, 510, 600, 285, zes);
    lblUitkomstKaart->ZetLettertype(QStringLiteral("Verdana"), 12);
    lblUitkomstKaart->ZetAutoSize(true);
    lblUitkomstKaart->hide();
    auto* nz = MaakOpschrift(this, QStringLiteral("lblSlagenNZ"), -1, 2940, 1080, 1680, 195,
                             QStringLiteral("Slagen Noord-Zuid:"));
    nz->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblSlagenTellerNZ = MaakOpschrift(this, QStringLiteral("lblSlagenTellerNZ"), -1, 4680, 1080, 345, 195,
                                      QStringLiteral("0"));
    lblSlagenTellerNZ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* ow = MaakOpschrift(this, QStringLiteral("lblSlagenOW"), -1, 2940, 1350, 1680, 195,
                             QStringLiteral("Slagen Oost-West:"));
    ow->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblSlagenTellerOW = MaakOpschrift(this, QStringLiteral("lblSlagenTellerOW"), -1, 4680, 1350, 345, 195,
                                      QStringLiteral("0"));
    lblSlagenTellerOW->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // ---- bidding box
    fraBieding = Maak<VbFrame>(this, QStringLiteral("fraBieding"), 12780, 150, 4035, 3105);
    fraBieding->ZetBackColor(Wit);
    MaakBiedingsvak(*this, fraBieding, {540, 1500, 2340, 3180}, QStringLiteral("1"), QStringLiteral("*"));
    // Until a deal is read the box shows its heads alone.
    for (int i = 0; i <= 8; ++i) Geef<VbLabel>(QStringLiteral("lblNum"), i)->hide();

    // ---- question, answer and the cutter's hidden box
    txtVraag = Maak<VbTextBox>(this, QStringLiteral("txtVraag"), 8730, 5430, 8115, 1965);
    txtAntwoord = Maak<VbTextBox>(this, QStringLiteral("txtAntwoord"), 8730, 7440, 8115, 2025);
    for (VbTextBox* t : {txtVraag, txtAntwoord}) t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The cut box wraps where the shown boxes wrap: their width less the scroll bar.
    const double balk = Twips::VanPixels(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    txtKnipText = Maak<VbTextBox>(this, QStringLiteral("txtKnipText"), 8730, 5430, 8115 - balk, 1965);
    txtKnipText->hide();
    lstKnipTekst = VerborgenLijst(QStringLiteral("lstKnipTekst"));

    // ---- deal lists
    fraZORP = Maak<VbFrame>(this, QStringLiteral("fraZORP"), 90, 150, 2745, 4305);
    fraZORP->ZetBackColor(Wit);
    lstZORP = Maak<VbList>(fraZORP, QStringLiteral("lstZORP"), 120, 300, 2505, 3375);
    chkSorteerZORP = Maak<VbCheck>(fraZORP, QStringLiteral("chkSorteerZORP"), 120, 3720, 2565, 285);
    lblLaatste = MaakOpschrift(fraZORP, QStringLiteral("lblLaatste"), -1, 120, 3990, 600, 195, zes);
    lblLaatste->ZetAutoSize(true);
    dirZORP = new VbDirList(this);
    Registreer(dirZORP, QStringLiteral("dirZORP"));
    fraTarpel = Maak<VbFrame>(this, QStringLiteral("fraTarpel"), 90, 4560, 2745, 4245);
    fraTarpel->ZetBackColor(Wit);
    lstAfTarpel = Maak<VbList>(fraTarpel, QStringLiteral("lstAfTarpel"), 120, 330, 2505, 3375);
    chkSorteerTarpel = Maak<VbCheck>(fraTarpel, QStringLiteral("chkSorteerTarpel"), 120, 3870, 2565, 285);
    dirAftarpel = new VbDirList(this);
    Registreer(dirAftarpel, QStringLiteral("dirAftarpel"));

    // ---- buttons
    cmdOpslaan = Maak<VbButton>(this, QStringLiteral("cmdOpslaan"), 2970, 4830, 1245, 525);
    cmdOpslaan->setEnabled(false);
    cmdTerug = Maak<VbButton>(this, QStringLiteral("cmdTerug"), 90, 8955, 1605, 525);

    // ---- hidden helpers
    lstKlaar = VerborgenLijst(QStringLiteral("lstKlaar"));
    lstAnderKleur = VerborgenLijst(QStringLiteral("lstAnderKleur"));
    lstOpslaan = VerborgenLijst(QStringLiteral("lstOpslaan"));
    lstInformatie = VerborgenLijst(QStringLiteral("lstInformatie"));
    filSpellen = new VbFileList(this);
    Registreer(filSpellen, QStringLiteral("filSpellen"));

    connect(cmdTerug, &VbButton::Click, this, &frmTarpel03::cmdTerug_Click);
    connect(cmdOpslaan, &VbButton::Click, this, &frmTarpel03::cmdOpslaan_Click);
    connect(lstZORP, &VbList::Click, this, &frmTarpel03::lstZORP_Click);
    connect(lstAfTarpel, &VbList::Click, this, &frmTarpel03::lstAfTarpel_Click);
    connect(chkSorteerZORP, &VbCheck::Click, this, &frmTarpel03::chkSorteerZORP_Click);
    connect(chkSorteerTarpel, &VbCheck::Click, this, &frmTarpel03::chkSorteerTarpel_Click);
    connect(msfgTarpel, &VbFlexGrid::Click, this, &frmTarpel03::msfgTarpel_Click);
}

// Order matters here: the label elements must exist before they are cleared and placed, and the
// sort boxes and both folders must be set before the lists are filled, because filling reads them.
void frmTarpel03::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        setWindowTitle(LeesResString(25));
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        // Beyond the right screen edge the button is out of sight yet still able to take the
        // focus, which a hidden widget cannot.
        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        Twips::Move(cmdTerug, 90, 9570 - Twips::Height(cmdTerug) - 90);
        fraZORP->ZetCaption(LeesResString(26));
        fraTarpel->ZetCaption(LeesResString(6));
        chkSorteerZORP->ZetCaption(LeesResString(9));
        chkSorteerTarpel->ZetCaption(LeesResString(9));
        cmdOpslaan->ZetCaption(u'&' + LeesResString(48));

        // Elements 1 to 12 of every card-label array, each beside the one before.
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k) {
                const QString naam = ReeksNaam(s, k);
                for (int i = 1; i <= 12; ++i) {
                    auto* lbl = Als<VbLabel>(LaadElement(naam, i));
                    lbl->setAlignment(Qt::AlignCenter);
                    lbl->ZetForeColor(KaartKleur(k));
                    m_kaart[s - 1][k][i] = lbl;
                }
                // Element 0 gets its connection here as well. Seat, suit and index are captured by
                // value, so one handler can tell the 208 labels apart.
                for (int i = 0; i <= 12; ++i)
                    connect(m_kaart[s - 1][k][i], &VbLabel::Click, this, [this, s, k, i] { KaartKlik(s, k, i); });
            }
        MaakLabelSchoon();

        // Rows stand 300 apart from 300; the labels of a row abut from left 420.
        const double links = Twips::Left(m_kaart[0][0][0]);
        const double boven = Twips::Top(m_kaart[0][0][0]);
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k) {
                VbLabel* nul = m_kaart[s - 1][k][0];
                // Reads the row above, already placed because k rises, so rows stay stacked on the
                // labels' real height: 300, 600, 900, 1200 at a height of 300.
                const double top = k == 0 ? boven : Twips::Top(m_kaart[s - 1][k - 1][0]) + Twips::Height(m_kaart[s - 1][k - 1][0]);
                Twips::Move(nul, links, top);
                for (int i = 1; i <= 12; ++i) {
                    // Placement goes left to right since a label starts where its neighbour ends:
                    // at width 315 element 1 stands at 735 and element 12 at 4200, ending at 4515
                    // inside the 4695 frame.
                    VbLabel* vorige = m_kaart[s - 1][k][i - 1];
                    Twips::Move(m_kaart[s - 1][k][i], Twips::Left(vorige) + Twips::Width(vorige), top);
                    m_kaart[s - 1][k][i]->hide();
                }
            }

        // Grid headings.
        msfgTarpel->ZetRow(0);
        // Text and alignment go to the cell selected by ZetRow and ZetCol, so the selection comes
        // first. Columns 1 to 4 take resource strings 19 to 22.
        for (int k = 1; k <= 4; ++k) {
            msfgTarpel->ZetCol(k);
            msfgTarpel->ZetText(LeesResString(18 + k));
            msfgTarpel->ZetCellAlignment(VbFlexGrid::MiddenMidden);
        }
        msfgTarpel->ZetCol(0);
        for (int r = 1; r < msfgTarpel->Rows(); ++r) {
            msfgTarpel->ZetRow(r);
            msfgTarpel->ZetText(QString::number(r));
            msfgTarpel->ZetCellAlignment(VbFlexGrid::MiddenMidden);
        }

        // Sort settings: setting a box here is no click.
        for (auto [box, sleutel] : {std::pair{chkSorteerZORP, "chkSorteerZORP"}, std::pair{chkSorteerTarpel, "chkSorteerTarpel"}}) {
            // The value read arrives in the shared IniWaarde and must be used before the next
            // LeesIni. An empty one leaves the box as it is.
            LeesIni(QStringLiteral("Standaard"), QLatin1String(sleutel), IniBestand());
            if (!IniWaarde.isEmpty()) {
                // A Click from here would run SorteerKlik, which writes the setting back and fills
                // a list before the folders are known.
                const QSignalBlocker blok(box);
                box->ZetValue(int(GetalWaarde(IniWaarde)) != 0 ? 1 : 0);
            }
        }

        // The other program: a non-empty ZORP.exe in the program files folder, else
        // in the 32-bit one.
        const auto zoek = [](int nummer) {
            QString map = GetSpecialfolder(nummer);
            map.remove(QChar(0));
            map = map.trimmed();
            if (!map.isEmpty() && BestaatBestand(QDir(map).filePath(QStringLiteral("ZORP/ZORP.exe"))) != 1) map.clear();
            return map;
        };
        ZORPMap = zoek(38);
        if (ZORPMap.isEmpty()) ZORPMap = zoek(42);
        // Without the other program the load ends here: neither list is filled, not even the
        // window's own, and lblLaatste keeps its blanks.
        if (ZORPMap.isEmpty()) return;
        // From here on ZORPMap names the ZORP folder itself instead of its parent;
        // LaatZORPSpellenZien looks for "spellen" directly under it.
        ZORPMap = Padnamen::VindPad(QDir(ZORPMap).filePath(QStringLiteral("ZORP")));
        AftarpelMap = BibliotheekMap();

        LaatZORPSpellenZien();
        LeesAftarpelSpellen();

        LeesIni(QStringLiteral("Standaard"), QStringLiteral("LaatsteZORP"), IniBestand());
        if (IniWaarde.isEmpty()) return;
        QString laatste = IniWaarde;
        // A blank becomes a colon and a blank: "Spel 12" is shown as "Laatst gebruikte spel: 12".
        laatste.replace(u' ', QStringLiteral(": "));
        lblLaatste->ZetCaption(QStringLiteral("Laatst gebruikte ") + laatste.toLower());
    });
}

void frmTarpel03::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] {
        // Parks the focus on the off-screen button, so no list or box holds it when the window
        // comes up.
        if (cmdFocus->isEnabled()) cmdFocus->setFocus();
        Centreer();
    });
}

void frmTarpel03::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    Val(Label("Form", "KeyUp"), [&] {
        if (toets != 27) return;
        bool cancel = false;
        Form_QueryUnload(cancel, 0);
    });
}

void frmTarpel03::cmdTerug_Click()
{
    Val(Label("cmdTerug", "Click"), [&] {
        bool cancel = false;
        Form_QueryUnload(cancel, 0);
    });
}

void frmTarpel03::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    // The main window's activation unloads this window, which asks once more.
    if (m_sluit) return;
    // Raised before Toon, since the nested call comes while the main window is being activated; it
    // then returns at the check above instead of unloading a second time.
    m_sluit = true;
    Val(Label("Form", "QueryUnload"), [&] {
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        Vensters::Ontlaad(this);
    });
    m_sluit = false;
}

// Brings the card labels back to their blank state: no caption, hidden, white. The colour is reset
// too, or a reused label would keep the one it was last given.
void frmTarpel03::MaakLabelSchoon()
{
    Val(QStringLiteral("frmTarpel03 - General - MaakLabelSchoon"), [&] {
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (VbLabel* l : m_kaart[s - 1][k]) {
                    if (!l) continue;
                    l->ZetCaption(QString());
                    l->hide();
                    l->ZetBackColor(Wit);
                }
    });
}

// ---- deal lists

void frmTarpel03::VulLijst(VbList* lijst, VbDirList* mapLijst, const QString& map, VbCheck* sorteer)
{
    mapLijst->ZetPath(map);
    // A ticked box means the reverse of the directory list's own order, and its caption switches
    // between strings 9 and 10 to match.
    const bool omlaag = sorteer->Value() == 1;
    sorteer->ZetCaption(LeesResString(omlaag ? 10 : 9));
    const int n = mapLijst->ListCount();
    QStringList namen;
    namen.reserve(n);
    for (int k = 0; k < n; ++k) {
        // Reversed, n = 5 reads entries 4, 3, 2, 1, 0. The last part after "/" is kept, so
        // "a/b/Spel 3" gives "Spel 3".
        const QString naam = mapLijst->List(omlaag ? n - 1 - k : k).section(u'/', -1);
        // A name that cannot safely become part of a path is left out.
        if (Padnamen::IsVeiligeNaam(naam)) namen.append(naam);
    }
    lijst->setUpdatesEnabled(false);
    lijst->Clear();
    {
        // Holds back the list's signals while the names are added, so no Click can start opening a
        // deal; the inner block ends it before painting resumes.
        const QSignalBlocker blok(lijst);
        lijst->addItems(namen);
    }
    lijst->setUpdatesEnabled(true);
}

void frmTarpel03::LaatZORPSpellenZien()
{
    Val(QStringLiteral("frmTarpel03 - General - LaatZORPSpellenZien"), [&] {
        // Set before the early returns, so the box reads right even when no list can be filled.
        chkSorteerZORP->ZetCaption(LeesResString(chkSorteerZORP->Value() == 1 ? 10 : 9));
        if (ZORPMap.isEmpty()) return;
        // Nothing under the other program's folder is written: a missing deal folder
        // is an empty list.
        const QString map = Padnamen::VindPad(QDir(ZORPMap).filePath(QStringLiteral("spellen")));
        if (!QFileInfo(map).isDir()) {
            lstZORP->Clear();
            return;
        }
        VulLijst(lstZORP, dirZORP, map, chkSorteerZORP);
    });
}

void frmTarpel03::LeesAftarpelSpellen()
{
    Val(QStringLiteral("frmTarpel03 - General - LeesAftarpelSpellen"), [&] {
        chkSorteerTarpel->ZetCaption(LeesResString(chkSorteerTarpel->Value() == 1 ? 10 : 9));
        if (AftarpelMap.isEmpty()) return;
        QString map = AftarpelMap;
        MaakMappen(map);
        VulLijst(lstAfTarpel, dirAftarpel, AftarpelMap, chkSorteerTarpel);
    });
}

void frmTarpel03::SorteerKlik(VbCheck* box, const char* sleutel, bool zorp)
{
    if (Lid::Visible(cmdFocus) && cmdFocus->isEnabled()) cmdFocus->setFocus();
    // Saved under the key Form_Load reads, so the choice holds at the next load; the refill then
    // takes the order from the box, not from the settings.
    SchrijfINI(QStringLiteral("Standaard"), QLatin1String(sleutel), QString::number(box->Value()), IniBestand());
    if (zorp)
        LaatZORPSpellenZien();
    else
        LeesAftarpelSpellen();
}

// Key and flag belong together: the key must match the one in Form_Load, and true picks the other
// program's list.
void frmTarpel03::chkSorteerZORP_Click()
{
    Val(Label("chkSorteerZORP", "Click"), [&] { SorteerKlik(chkSorteerZORP, "chkSorteerZORP", true); });
}

void frmTarpel03::chkSorteerTarpel_Click()
{
    Val(Label("chkSorteerTarpel", "Click"), [&] { SorteerKlik(chkSorteerTarpel, "chkSorteerTarpel", false); });
}
