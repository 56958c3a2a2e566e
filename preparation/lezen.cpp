// Putting a deal on the preparation table: a deal of the other program, or a
// prepared deal of the library with its recorded play.

#include "frmtarpel03.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "kaarten.h"
#include "knip_tekst.h"
#include "padnamen.h"
#include "regels.h"
#include "tekens.h"
#include "twips.h"

#include <QDir>
#include <QFileInfo>

using namespace Bas_Aftarpel;
using namespace Kaarten;

namespace {
constexpr quint32 Wit = 0xFFFFFF;
constexpr quint32 LichtBlauw = 0xFFC0C0;

QString Onvolledig(const QString& naam)
{
    return MetRegels(naam + u' ' + LeesResString(33));
}
} // namespace

// ---- a deal of the other program

void frmTarpel03::lstZORP_Click()
{
    if (lstZORP->ListIndex() == -1) return;
    KiesZORPSpel(lstZORP->Text());
}

void frmTarpel03::KiesZORPSpel(const QString& naam)
{
    ++m_zorpKlikken;
    Val(QStringLiteral("frmTarpel03 - lstZORP - Click"), [&] {
        Lid::ZetTag(lstAfTarpel, QString());
        txtVraag->ZetText(QString());
        txtAntwoord->ZetText(QString());
        txtKnipText->ZetText(QString());
        lstAfTarpel->ZetListIndex(-1);
        lstKnipTekst->Clear();
        MaakLabelSchoon();
        ZetVariabelenOpNul();
        cmdOpslaan->setEnabled(false);
        m_deal = Deal();
        if (!Padnamen::IsVeiligeNaam(naam)) Gooi(52, QStringLiteral("Bad file name or number"));
        SpelNaam = naam;
        SpelMap = Padnamen::VindPad(QDir(QDir(ZORPMap).filePath(QStringLiteral("spellen"))).filePath(naam));
        m_deal.soort = Soort::ZORP;
        m_deal.naam = naam;
        m_deal.map = SpelMap;
        LeesZORPSpelIn();
        OnthoudBieding();
        ToonBieding(*this);
        UitkomstVast = true;
    });
}

void frmTarpel03::LeesZORPSpelIn()
{
    Val(QStringLiteral("frmTarpel03 - General - LeesZORPSpelIn"), [&] { LeesDeal(false); });
}

// ---- a prepared deal of the library

void frmTarpel03::lstAfTarpel_Click()
{
    if (lstAfTarpel->ListIndex() == -1) return;
    Val(QStringLiteral("frmTarpel03 - lstAftarpel - Click"), [&] {
        // The save button follows the deal now put on the table, never the last one.
        cmdOpslaan->setEnabled(false);
        MaakLabelSchoon();
        txtVraag->ZetText(QString());
        txtAntwoord->ZetText(QString());
        txtKnipText->ZetText(QString());
        lstKnipTekst->Clear();
        const QString naam = lstAfTarpel->Text();
        m_deal = Deal();
        if (!Padnamen::IsVeiligeNaam(naam)) Gooi(52, QStringLiteral("Bad file name or number"));
        SpelMap = Padnamen::VindPad(QDir(AftarpelMap).filePath(naam));
        DoelMap = SpelMap;
        SpelNaam = naam;
        Lid::ZetTag(lstAfTarpel, QString::number(lstAfTarpel->ListIndex()));
        m_deal.soort = Soort::Bibliotheek;
        m_deal.naam = naam;
        m_deal.map = SpelMap;

        const auto klaar = [&] {
            UitkomstVast = true;
            if (cmdFocus->isEnabled()) cmdFocus->setFocus();
        };
        LeesSpelIn();
        const QString spel = DealBestand(QStringLiteral("aftarpel"));
        if (BestaatBestand(spel) != 1) {
            Berichten::MsgBox(Onvolledig(naam), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
            klaar();
            return;
        }
        LeesSpel(spel);
        Herstel();
        // Only a whole deal whose play was recorded to trick 13 is offered for saving.
        cmdOpslaan->setEnabled(m_deal.compleet && RijOnderweg() > 13);
        klaar();
    });
}

void frmTarpel03::LeesSpelIn()
{
    Val(QStringLiteral("frmTarpel03 - General - LeesSpelIn"), [&] { LeesDeal(true); });
}

// The recorded play into the grid, one trick line a row; blank lines carry no
// trick.
void frmTarpel03::LeesSpel(const QString& pad)
{
    const QStringList regels = Tekens::LeesRegels(pad);
    int t = 1;
    for (const QString& regel : regels) {
        Slag slag;
        SlagFout fout;
        if (!LeesSlag(regel, slag, fout)) {
            if (fout == SlagFout::Geen) continue;
            Gooi(FoutNr::TypeFout, fout == SlagFout::TeveelVelden
                                       ? QStringLiteral("More than four cards in trick %1").arg(t)
                                       : QStringLiteral("Trick %1 holds a field that is no card").arg(t));
        }
        if (t > 13) Gooi(FoutNr::BuitenBereik);
        for (int s = 1; s <= 4; ++s) {
            msfgTarpel->ZetTextMatrix(t, s, KaartTekst(slag.kaarten[s - 1]));
        }
        if (slag.leider >= 1) {
            msfgTarpel->ZetRow(t);
            msfgTarpel->ZetCol(slag.leider);
            msfgTarpel->ZetCellBackColor(LichtBlauw);
        }
        ++t;
    }
}

// ---- the reading both kinds of deal share

void frmTarpel03::MaakTafelSchoon()
{
    for (int s = 1; s <= 4; ++s) {
        for (int k = 0; k < 4; ++k)
            for (VbLabel* l : m_kaart[s - 1][k]) {
                l->hide();
                l->ZetCaption(QString());
                l->ZetBackColor(Qt::white);
                l->setEnabled(true);
            }
        fraWind[s]->ZetBackColor(Qt::white);
    }
    msfgTarpel->hide();
    for (int r = 1; r < msfgTarpel->Rows(); ++r)
        for (int k = 1; k < msfgTarpel->Cols(); ++k) {
            msfgTarpel->ZetRow(r);
            msfgTarpel->ZetCol(k);
            msfgTarpel->ZetText(QString());
            msfgTarpel->ZetCellAlignment(VbFlexGrid::MiddenMidden);
            msfgTarpel->ZetCellBackColor(Wit);
        }
    msfgTarpel->show();
    m_uitkomstWind = 0;
    m_uitkomstKaart = 0;
}

void frmTarpel03::LeesDeal(bool bibliotheek)
{
    MaakTafelSchoon();

    if (BestaatBestand(DealBestand(QStringLiteral("Contract"))) != 1) {
        Berichten::MsgBox(Onvolledig(SpelNaam), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
        return;
    }
    const QStringList contract = Tekens::SplitsRegels(Tekens::Van1252(LeesDealBestand(QStringLiteral("Contract"))));
    lblContract->ZetCaption(contract.value(0));
    lblContract->show();

    const QStringList uitkomst = Tekens::SplitsRegels(Tekens::Van1252(LeesDealBestand(QStringLiteral("Uitkomst"))));
    ZetUitkomst(uitkomst.value(0), bibliotheek);

    if (!LeesHanden(Tekens::SplitsRegels(Tekens::Van1252(LeesDealBestand(QStringLiteral("handen")))))) return;

    // The seat after the leader is to play; the lead's label is the trick's card.
    if (m_uitkomstWind == 0) Gooi(FoutNr::ElementBestaatNiet, QStringLiteral("Control array element '0' doesn't exist"));
    // A lead that is no card of the leader would be played twice: no deal to record.
    if (!LeiderHeeftUitkomst()) {
        VerbergHanden();
        Berichten::MsgBox(Onvolledig(SpelNaam), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
        return;
    }
    lstKlaar->Clear();
    Lid::ZetTag(lstKlaar, WindLetter(VolgendeWind(m_uitkomstWind)));
    Herstel();
    // The trump comes with the contract: a question or answer that cannot be read
    // leaves a deal that records with the right winners.
    ZoekTroef();
    m_deal.compleet = true;

    const auto leesTekst = [&](const char* soort, QByteArray& bewaard) {
        bewaard = LeesDealBestand(QLatin1String(soort));
        return Tekens::SplitsRegels(Tekens::Van1252(bewaard));
    };
    txtKnipText->ZetText(QString());
    txtVraag->ZetText(QString());
    txtAntwoord->ZetText(QString());
    lstKnipTekst->Clear();
    const QStringList vraag = leesTekst("vraag", m_deal.vraag);
    QString tekst;
    for (const QString& r : vraag) tekst += QStringLiteral("\r\n") + r;
    txtVraag->ZetText(bibliotheek ? Knip(tekst) : Knip(Tekens::ZonderBlanco(tekst)));
    m_deal.vraagGetoond = txtVraag->Text();

    txtKnipText->ZetText(QString());
    txtAntwoord->ZetText(QString());
    lstKnipTekst->Clear();
    const QStringList antwoord = leesTekst("antwoord", m_deal.antwoord);
    tekst.clear();
    for (const QString& r : antwoord) tekst += QStringLiteral("\r\n") + r;
    txtAntwoord->ZetText(bibliotheek ? Knip(tekst) : Knip(Tekens::ZonderBlanco(tekst)));
    m_deal.antwoordGetoond = txtAntwoord->Text();

    if (!bibliotheek) return;
    OnthoudBieding();
    ToonBieding(*this);
}

// A file of the deal on the table, read whole and kept, under its name in the
// folder, for the save.
QByteArray frmTarpel03::LeesDealBestand(const QString& soort)
{
    const QString pad = DealBestand(soort);
    const QByteArray bytes = Tekens::LeesBytes(pad);
    m_deal.gelezen.append({QFileInfo(pad).fileName(), bytes});
    return bytes;
}

// The bidding file as the bidding box reads it; the box itself reports a file it
// cannot read.
void frmTarpel03::OnthoudBieding()
{
    try {
        if (BestaatBestand(DealBestand(QStringLiteral("bieding"))) == 1) LeesDealBestand(QStringLiteral("bieding"));
    } catch (const VbFout&) {
    }
}

// The lead is a card the leader holds: its suit's labels show its rank.
bool frmTarpel03::LeiderHeeftUitkomst() const
{
    if (m_uitkomstKaart == 0 || m_uitkomstWind < 1 || m_uitkomstWind > 4) return false;
    const QString rang = RangTeken(RangVanCode(m_uitkomstKaart));
    for (const VbLabel* l : m_kaart[m_uitkomstWind - 1][KleurVanCode(m_uitkomstKaart)])
        if (Lid::Visible(l) && l->Caption() == rang) return true;
    return false;
}

void frmTarpel03::VerbergHanden()
{
    for (int s = 1; s <= 4; ++s)
        for (int k = 0; k < 4; ++k)
            for (VbLabel* l : m_kaart[s - 1][k]) l->hide();
}

// The text cut into the lines the box shows, each ended by CR LF, without the
// empty line that the leading CR LF gives.
QString frmTarpel03::Knip(const QString& tekst)
{
    txtKnipText->ZetText(tekst);
    lstKnipTekst->Clear();
    Knip_Tekst::KnipDeTekst(txtKnipText, 3);
    QString uit;
    for (int i = 0; i < lstKnipTekst->ListCount(); ++i) uit += lstKnipTekst->List(i) + QStringLiteral("\r\n");
    if (uit.startsWith(QStringLiteral("\r\n"))) uit.remove(0, 2);
    return uit;
}

void frmTarpel03::ZetUitkomst(const QString& regel, bool bibliotheek)
{
    const Uitkomst u = LeesUitkomst(regel);
    // A line without "-" has no card: reported before any of the lead is shown.
    if (!u.heeftKaartDeel) Gooi(FoutNr::BuitenBereik);
    // A suit digit other than 0 to 3, or a rank that is no card, names no lead.
    if (u.kleur < 0) Gooi(FoutNr::OngeldigeAanroep, QStringLiteral("The opening lead names no suit"));
    picUitkomst->ZetPicture(Geef<VbPicture>(QStringLiteral("pic") + KleurLetter(u.kleur) + QStringLiteral("N"))->Picture());
    GevraagdeKleur = KleurLetter(u.kleur) + u' ';
    lblUitkomstWind->ZetCaption(u.windWoord + QStringLiteral(" - "));
    Twips::ZetLeft(picUitkomst, Twips::Left(lblUitkomstWind) + Twips::Width(lblUitkomstWind) + 32);
    lblUitkomstKaart->ZetCaption(u.rangWoord);
    Twips::ZetLeft(lblUitkomstKaart, Twips::Left(picUitkomst) + Twips::Width(picUitkomst) + 48);
    lblUitkomstWind->show();
    picUitkomst->show();
    lblUitkomstKaart->show();

    m_uitkomstWind = u.wind;
    m_uitkomstKaart = u.code;
    if (u.wind == 0) return;
    msfgTarpel->ZetRow(1);
    msfgTarpel->ZetCol(u.wind);
    msfgTarpel->ZetText(GevraagdeKleur + u.rangWoord.left(1));
    msfgTarpel->ZetCellAlignment(VbFlexGrid::MiddenMidden);
    msfgTarpel->ZetCellBackColor(LichtBlauw);
    if (bibliotheek) UitkomstVast = true;
}

bool frmTarpel03::LeesHanden(const QStringList& regels)
{
    for (int n = 0; n < 16; ++n) {
        if (n >= regels.size()) Gooi(FoutNr::InvoerVoorbijEinde);
        const QString& regel = regels[n];
        const int wind = n / 4 + 1;
        const int kleur = n % 4;
        for (qsizetype j = 0; j < regel.size(); ++j) {
            if (j > 12)
                Gooi(FoutNr::ElementBestaatNiet,
                     QStringLiteral("Control array element '%1' doesn't exist").arg(j));
            VbLabel* l = Kaart(wind, kleur, int(j));
            l->ZetCaption(regel.mid(j, 1));
            l->show();
        }
    }

    // Only a bridge deal may be recorded: 52 different cards, 13 a seat.
    bool goed = true;
    QList<int> gezien;
    for (int wind = 1; wind <= 4 && goed; ++wind) {
        int aantal = 0;
        for (int kleur = 0; kleur < 4 && goed; ++kleur) {
            const QString& regel = regels[(wind - 1) * 4 + kleur];
            for (QChar c : regel) {
                const int code = MaakKaartCode(kleur, RangVanTeken(c));
                if (code == 0 || gezien.contains(code)) goed = false;
                gezien.append(code);
                ++aantal;
            }
        }
        if (aantal != 13) goed = false;
    }
    if (goed) return true;
    VerbergHanden();
    Berichten::MsgBox(Onvolledig(SpelNaam), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
    return false;
}

void frmTarpel03::ZoekTroef()
{
    TroefKleur.clear();
    const QString contract = lblContract->Caption();
    for (int k = 0; k < 4; ++k)
        if (contract.contains(LeesResString(27 + k))) TroefKleur = LeesResString(34 + k);
}
