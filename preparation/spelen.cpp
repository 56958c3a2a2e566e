// Recording the play: a card click with its turn and follow-suit tests, the card
// into the trick grid, the trick decided, a card taken back, the play rewound.

#include "frmtarpel03.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "kaarten.h"
#include "regels.h"
#include "tekens.h"

#include <QDir>

using namespace Bas_Aftarpel;
using namespace Kaarten;

namespace {
// These colours hold the state of the play. A card label is white in the hand, light blue in the
// trick under way and green once its trick is complete; in the grid the one coloured cell of a row
// marks the seat that led it.
constexpr quint32 Wit = 0xFFFFFF;
constexpr quint32 LichtBlauw = 0xFFC0C0;
constexpr quint32 Groen = 0x00FF00;

quint32 Kleur(const VbLabel* l) { return VbKleur::Naar(l->palette().color(QPalette::Window)); }
void ZetKleur(VbLabel* l, quint32 k)
{
    // A label that does not fill its background can have the right palette colour without showing
    // it, so that case is set again too.
    if (Kleur(l) != k || !l->autoFillBackground()) l->ZetBackColor(VbKleur::Van(k));
}
} // namespace

// ---- one card click

void frmTarpel03::KaartKlik(int wind, int kleur, int index)
{
    Val(QStringLiteral("frmTarpel03 - %1 - Click").arg(ReeksNaam(wind, kleur)), [&] {
        VbLabel* l = Kaart(wind, kleur, index);
        const quint32 k = Kleur(l);
        // A card of a completed trick cannot be clicked back; only a click on the grid rewinds
        // that far.
        if (k == Groen) return;
        if (k == LichtBlauw) {
            // Set when a library deal is rewound to its first trick: the lead read from the file
            // then stays on the table and the click only gives a message.
            if (UitkomstVast) {
                Berichten::MsgBox(LeesResString(106), Berichten::Knoppen::OK, Berichten::Icoon::Informatie,
                                  LeesResString(1));
                return;
            }
            NeemTerug(wind);
            return;
        }
        // The tag of lstKlaar is the letter of the seat to play, kept up to date by VolgendeKaart,
        // Herstel and NeemTerug. A card of another seat changes nothing.
        if (Lid::Tag(lstKlaar) != WindLetter(wind)) {
            QString wie = WindLetter(wind);
            AanDeBeurt(wie);
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
            return;
        }
        UitkomstVast = false;
        // The first card of a trick sets the suit asked. It then equals its own suit, so the test
        // below cannot refuse a lead.
        if (GevraagdeKleur.isEmpty()) GevraagdeKleur = KleurLetter(kleur);
        MoetBekennen = false;
        // The letter may carry a trailing blank, as after a rewind to a library deal's lead, and
        // is stripped before the lookup.
        const int gevraagd = KleurVanLetter(Tekens::ZonderBlanco(GevraagdeKleur));
        if (gevraagd >= 0 && gevraagd != kleur) MoetBekennen = !MagBijspelen(kleur, gevraagd, SpeelbareKleuren(wind));
        if (MoetBekennen) {
            // The suit names are strings 27 to 30 in suit order, so suit 2 is named by string 29.
            Berichten::MsgBox(VulIn(LeesResString(31), LeesResString(27 + gevraagd)), Berichten::Knoppen::OK,
                              Berichten::Icoon::Informatie, windowTitle());
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
            return;
        }
        // Suit letter, blank, rank: MarkeerLabel finds the label again by the first and last
        // character of this text, so the rank must stay one character.
        VolgendeKaart(wind, KleurLetter(kleur) + u' ' + l->Caption(), index);
    });
}

// The suits of the cards the seat can still play: shown, enabled and white.
QList<int> frmTarpel03::SpeelbareKleuren(int wind) const
{
    // One entry for each card, not for each suit: three playable cards of suit 1 add 1 three
    // times. Played cards are blue or green and so drop out.
    QList<int> hand;
    for (int k = 0; k < 4; ++k)
        for (const VbLabel* l : m_kaart[wind - 1][k])
            if (Lid::Visible(l) && l->isEnabled() && Kleur(l) == Wit) hand.append(k);
    return hand;
}

// ---- the card into the grid, and the trick decided at its fourth card

void frmTarpel03::VolgendeKaart(int hand, const QString& kaart, int index)
{
    Val(QStringLiteral("frmTarpel03 - General - VolgendeKaart"), [&] {
        int r = 13;
        if (hand >= 1 && hand <= 4) {
            // The card takes the first empty row of its seat's column. A seat outside 1 to 4
            // places nothing, and row 13 is then looked at.
            for (int t = 1; t <= 13; ++t)
                if (msfgTarpel->TextMatrix(t, hand).isEmpty()) {
                    r = t;
                    msfgTarpel->ZetTextMatrix(t, hand, kaart);
                    break;
                }
            const int kleur = KleurVanLetter(kaart.left(1));
            if (kleur >= 0 && index >= 0 && index <= 12) ZetKleur(Kaart(hand, kleur, index), LichtBlauw);
        }
        std::array<QString, 4> slag;
        lstKlaar->Clear();
        bool heel = true;
        for (int s = 1; s <= 4; ++s) {
            slag[s - 1] = msfgTarpel->TextMatrix(r, s);
            lstKlaar->AddItem(slag[s - 1]);
            if (slag[s - 1].isEmpty()) heel = false;
        }
        msfgTarpel->ZetRow(r);
        // The trick waits for more cards: the turn passes to the next seat and the suit asked
        // stays.
        if (!heel) {
            msfgTarpel->ZetCol(4);
            if (hand >= 1 && hand <= 4) Lid::ZetTag(lstKlaar, WindLetter(VolgendeWind(hand)));
            return;
        }
        const int winnaar = SlagWinnaar(slag, TroefKleur, GevraagdeKleur);
        // Without a winner the previous value stays.
        if (winnaar > 0) WinnaarSlag = winnaar;
        // Only the trick just completed has light blue cards, so all seats can be swept without
        // looking up its four.
        for (auto& seat : m_kaart)
            for (auto& kleur : seat)
                for (VbLabel* l : kleur)
                    if (Kleur(l) == LichtBlauw) ZetKleur(l, Groen);
        if (WinnaarSlag < 1 || WinnaarSlag > 4) return;
        msfgTarpel->ZetCol(WinnaarSlag);
        // The winner leads the next trick. Colouring its cell records that in the grid, where
        // Herstel, NeemTerug and the save look for the leader; the suit asked is emptied for the
        // next lead to set.
        if (r < 13) {
            msfgTarpel->ZetRow(r + 1);
            msfgTarpel->ZetCellBackColor(LichtBlauw);
            GevraagdeKleur.clear();
            Lid::ZetTag(lstKlaar, WindLetter(WinnaarSlag));
            SlagenTeller(*this);
            return;
        }
        // After trick 13 there is no next row to show who won, so that trick is added to the
        // winning side's counter by hand: 8 becomes 9.
        SlagenTeller(*this);
        VbLabel* teller = IsNoordZuid(WinnaarSlag) ? lblSlagenTellerNZ : lblSlagenTellerOW;
        teller->ZetCaption(QString::number(GetalWaarde(teller->Caption()) + 1));
        Berichten::MsgBox(LeesResString(88), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
        cmdOpslaan->setEnabled(m_deal.compleet);
    });
}

void frmTarpel03::AanDeBeurt(QString& wie)
{
    // The caller's text is only a fallback: it is replaced by the seat's word when the tag names a
    // seat.
    Val(QStringLiteral("frmTarpel03 - General - AanDeBeurt"), [&] {
        const int w = WindVanLetter(Lid::Tag(lstKlaar));
        if (w) wie = WindWoord(w);
        Berichten::MsgBox(MetRegels(VulIn(LeesResString(32), wie)), Berichten::Knoppen::OK,
                          Berichten::Icoon::Informatie, windowTitle());
    });
}

// ---- the state of the table from the grid

// The first trick with fewer than four cards; 14 when all 13 are complete.
int frmTarpel03::RijOnderweg() const
{
    for (int t = 1; t <= 13; ++t)
        for (int s = 1; s <= 4; ++s)
            if (msfgTarpel->TextMatrix(t, s).isEmpty()) return t;
    return 14;
}

void frmTarpel03::MarkeerLabel(int wind, const QString& kaart, quint32 kleur)
{
    const int k = KleurVanLetter(kaart.left(1));
    // Herstel also passes the empty cells of a trick under way; these and unknown suits mark
    // nothing.
    if (k < 0 || wind < 1 || wind > 4 || kaart.isEmpty()) return;
    const QString rang = kaart.right(1);
    for (VbLabel* l : m_kaart[wind - 1][k])
        if (l->Caption() == rang) {
            ZetKleur(l, kleur);
            return;
        }
}

void frmTarpel03::Herstel()
{
    // Everything is rebuilt from the grid's texts and leader colours: label colours, suit asked,
    // turn, last winner and counters. Starting from white returns cards no longer in the grid to
    // their hands.
    for (auto& seat : m_kaart)
        for (auto& kleur : seat)
            for (VbLabel* l : kleur) ZetKleur(l, Wit);

    const auto leiderVan = [&](int t) {
        for (int s = 1; s <= 4; ++s)
            if (msfgTarpel->BackColorVan(t, s) != Wit) return s;
        return 0;
    };
    // Without a coloured cell in row 1 the seat of the opening lead is used. If that is 0 too, the
    // walk is skipped and only the rows below the first are emptied.
    int leider = leiderVan(1);
    if (leider == 0) leider = m_uitkomstWind;
    bool heel = false;
    int t = 1;
    for (; t <= 13 && leider >= 1; ++t) {
        // The leader's cell alone is coloured in its row.
        for (int s = 1; s <= 4; ++s)
            if (s != leider && msfgTarpel->BackColorVan(t, s) != Wit) {
                msfgTarpel->ZetRow(t);
                msfgTarpel->ZetCol(s);
                msfgTarpel->ZetCellBackColor(Wit);
            }
        msfgTarpel->ZetRow(t);
        msfgTarpel->ZetCol(leider);
        if (msfgTarpel->CellBackColor() != LichtBlauw) msfgTarpel->ZetCellBackColor(LichtBlauw);

        std::array<QString, 4> slag;
        int kaarten = 0;
        for (int s = 1; s <= 4; ++s) {
            slag[s - 1] = msfgTarpel->TextMatrix(t, s);
            if (!slag[s - 1].isEmpty()) ++kaarten;
        }
        const QString gevraagd = slag[leider - 1].left(1);
        if (kaarten < 4) {
            // The trick under way: its cards light blue, the first seat without a card
            // in playing order to play.
            for (int s = 1; s <= 4; ++s) MarkeerLabel(s, slag[s - 1], LichtBlauw);
            GevraagdeKleur = gevraagd;
            // If the leader and the seat after it have played, the search stops at the third seat
            // in playing order.
            int aan = leider;
            for (int i = 0; i < 4; ++i, aan = VolgendeWind(aan))
                if (slag[aan - 1].isEmpty()) break;
            Lid::ZetTag(lstKlaar, WindLetter(aan));
            break;
        }
        for (int s = 1; s <= 4; ++s) MarkeerLabel(s, slag[s - 1], Groen);
        GevraagdeKleur = gevraagd;
        const int winnaar = SlagWinnaar(slag, TroefKleur, gevraagd);
        if (winnaar > 0) WinnaarSlag = winnaar;
        // Stopping here keeps t at 13, so no row 14 is asked for a leader.
        if (t == 13) {
            heel = true;
            break;
        }
        // A leader already coloured in the next row goes before the winner worked out here.
        const int volgende = leiderVan(t + 1);
        leider = volgende ? volgende : WinnaarSlag;
        GevraagdeKleur.clear();
        Lid::ZetTag(lstKlaar, WindLetter(leider));
    }
    // Nothing stands after the trick under way.
    for (int r = t + 1; r <= 13; ++r)
        for (int s = 1; s <= 4; ++s) {
            msfgTarpel->ZetTextMatrix(r, s, QString());
            msfgTarpel->ZetRow(r);
            msfgTarpel->ZetCol(s);
            if (msfgTarpel->CellBackColor() != Wit) msfgTarpel->ZetCellBackColor(Wit);
        }
    SlagenTeller(*this);
    if (heel) {
        VbLabel* teller = IsNoordZuid(WinnaarSlag) ? lblSlagenTellerNZ : lblSlagenTellerOW;
        teller->ZetCaption(QString::number(GetalWaarde(teller->Caption()) + 1));
    }
    msfgTarpel->ZetRow(std::min(t, 13));
    msfgTarpel->ZetCol(4);
}

// ---- taking a card of the trick under way back

void frmTarpel03::NeemTerug(int wind)
{
    const int r = RijOnderweg();
    if (r > 13) return;
    int leider = 0;
    for (int s = 1; s <= 4 && !leider; ++s)
        if (msfgTarpel->BackColorVan(r, s) != Wit) leider = s;
    // With no coloured leader the clicked seat counts as the leader, so the whole trick goes back.
    if (leider == 0) leider = wind;
    // The card and every card played after it in the trick go back to their hands,
    // so the trick stays a trick in playing order.
    int plaats = 0;
    // The number of seats that play before this one. For the second seat it is 1: the loop below
    // then clears three seats and leaves the lead.
    for (int s = leider; s != wind; s = VolgendeWind(s)) ++plaats;
    int s = wind;
    for (int i = plaats; i < 4; ++i, s = VolgendeWind(s)) {
        const QString kaart = msfgTarpel->TextMatrix(r, s);
        if (kaart.isEmpty()) continue;
        MarkeerLabel(s, kaart, Wit);
        msfgTarpel->ZetTextMatrix(r, s, QString());
    }
    Lid::ZetTag(lstKlaar, WindLetter(wind));
    // Only when the lead itself goes back is the suit asked open again.
    if (plaats == 0) GevraagdeKleur.clear();
    msfgTarpel->ZetRow(r);
    msfgTarpel->ZetCol(wind);
}

// ---- rewinding to a trick

void frmTarpel03::msfgTarpel_Click()
{
    Val(QStringLiteral("frmTarpel03 - msfgTarpel - Click"), [&] {
        // A row below the trick under way is that trick's row.
        const int r = std::clamp(std::min(msfgTarpel->Row(), RijOnderweg()), 1, 13);
        // The clicked row is already in r, because this test moves the selection. An empty first
        // cell ends the click without a question.
        msfgTarpel->ZetRow(1);
        msfgTarpel->ZetCol(1);
        if (msfgTarpel->Text().isEmpty()) {
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
            return;
        }
        msfgTarpel->ZetRow(r);
        const int antwoord = Berichten::MsgBox(MetRegels(VulIn(LeesResString(47), QString::number(r))),
                                               Berichten::Knoppen::JaNee, Berichten::Icoon::Vraag, windowTitle());
        if (antwoord != Berichten::vbYes) {
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
            return;
        }
        if (r == 1 && m_deal.soort == Soort::Bibliotheek) {
            for (auto& seat : m_kaart)
                for (auto& kleur : seat)
                    for (VbLabel* l : kleur) ZetKleur(l, Wit);
            for (int t = 13; t >= 1; --t)
                for (int s = 1; s <= 4; ++s) {
                    msfgTarpel->ZetTextMatrix(t, s, QString());
                    msfgTarpel->ZetRow(t);
                    msfgTarpel->ZetCol(s);
                    msfgTarpel->ZetCellBackColor(Wit);
                }
            // Saving points these two elsewhere, so they are set back to the deal on the table
            // before its lead file is looked up.
            SpelMap = m_deal.map;
            SpelNaam = m_deal.naam;
            const QString pad = DealBestand(QStringLiteral("uitkomst"));
            if (BestaatBestand(pad) != 1) Gooi(FoutNr::BestandNietGevonden);
            const Uitkomst u = LeesUitkomst(Tekens::LeesRegels(pad).value(0));
            // A lead without a seat or suit stops here, before either is used as a column or suit
            // number.
            if (u.wind == 0 || u.kleur < 0) Gooi(FoutNr::ElementBestaatNiet);
            m_uitkomstWind = u.wind;
            msfgTarpel->ZetRow(1);
            msfgTarpel->ZetCol(u.wind);
            msfgTarpel->ZetText(KleurLetter(u.kleur) + u' ' + u.rangWoord.left(1));
            msfgTarpel->ZetCellBackColor(LichtBlauw);
            Herstel();
            // This must follow Herstel, which sets the suit asked itself.
            GevraagdeKleur = KleurLetter(u.kleur) + u' ';
            UitkomstVast = true;
        } else if (r == 1) {
            const QString naam = m_deal.naam;
            // If choosing the deal in the list leaves this counter unchanged, the deal was not
            // read that way and is read directly below.
            const int klikken = m_zorpKlikken;
            lstZORP->ZetListIndex(-1);
            const int i = GetListBoxIndex(lstZORP, naam, true);
            if (i >= 0 && lstZORP->List(i) == naam) lstZORP->ZetListIndex(i);
            // The deal on the table is read again also when the list no longer shows it.
            if (m_zorpKlikken == klikken) KiesZORPSpel(naam);
        } else {
            // Trick r itself is emptied too. For r = 5, tricks 1 to 4 stay and Herstel gives the
            // lead of trick 5 to the winner of trick 4.
            for (int t = 13; t >= r; --t)
                for (int s = 1; s <= 4; ++s) {
                    msfgTarpel->ZetTextMatrix(t, s, QString());
                    msfgTarpel->ZetRow(t);
                    msfgTarpel->ZetCol(s);
                    msfgTarpel->ZetCellBackColor(Wit);
                }
            Herstel();
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
            // Herstel has already counted the tricks that remain, so the zeroing below is passed
            // by.
            return;
        }
        lblSlagenTellerNZ->ZetCaption(QStringLiteral("0"));
        lblSlagenTellerOW->ZetCaption(QStringLiteral("0"));
    });
}
