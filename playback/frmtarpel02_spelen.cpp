// Playback on the player: Start, one card per tick, Verder after a caption, and
// closing back to the main window.

#include "frmtarpel02.h"

#include "bas_aftarpel.h"
#include "kaarten.h"
#include "regels.h"
#include "twips.h"
#include "vensters.h"

#include <QStringList>
#include <array>
#include <cmath>

using namespace Bas_Aftarpel;
using namespace Kaarten;

namespace {

// The number in a trick line's card field; 0 when it holds no card.
int KaartVeld(const QString& veld)
{
    // Range first: a field past an int (or past a double) is no card either.
    const double w = KaartWaarde(veld);
    return (w >= 0 && w <= 9999 && w == std::floor(w) && IsKaartCode(int(w))) ? int(w) : 0;
}

void TelSlag(VbLabel* teller)
{
    teller->ZetCaption(QString::number(teller->Caption().trimmed().toInt() + 1));
    teller->repaint();
}

// Credits the trick just played to the side of its winning card: the highest trump,
// else the highest card of the suit led. For a complete recording it is the last line.
void TelLaatsteSlag(Formulier& frm)
{
    const QStringList delen = SlagVelden(frm.Geef<VbList>(QStringLiteral("lstAfTarpel"))->List(SlagNummer));
    std::array<int, 4> kaart{0, 0, 0, 0};
    for (int s = 1; s <= 4 && s < delen.size(); ++s) kaart[s - 1] = KaartVeld(delen[s]);
    const int leider = LeiderVan(delen[0]);
    const int gevraagd = (leider >= 1 && leider <= 4) ? KleurVanCode(kaart[leider - 1]) : -1;
    const int winnaar = SlagWinnaar(kaart, KleurVanLetter(Troef), gevraagd);
    if (winnaar == 1 || winnaar == 3) TelSlag(frm.Geef<VbLabel>(QStringLiteral("lblSlagenNZ")));
    if (winnaar == 2 || winnaar == 4) TelSlag(frm.Geef<VbLabel>(QStringLiteral("lblSlagenOW")));
}

} // namespace

void frmTarpel02::cmdStart_Click()
{
    Val(Label("cmdStart", "Click"), [&] {
        txtInformatie->ZetBorderStyle(0);
        cmdStart->hide();
        txtVraag->ZetText(QString());
        txtVraag->hide();
        Twips::Move(fraSlagen, Twips::Left(fraBieding), Twips::Top(fraBieding) + Twips::Height(fraBieding) + 128);
        fraSlagen->show();
        const QWidget* oost13 = Geef<VbPicture>(QStringLiteral("picKaartOost"), 13);
        Twips::ZetWidth(txtInformatie, Twips::Width(txtVraag));
        Twips::Move(txtInformatie, Twips::Left(txtVraag), Twips::Top(oost13) + Twips::Height(oost13) + 128);

        PlaatdeUitkomst(*this);
        ToonKaartenDummy(*this);
        ToonKaartenLeider(*this);

        timSpeelKaart->ZetInterval(Snelheid);
        if (Lid::Visible(cmdVerder)) return;
        timSpeelKaart->ZetEnabled(true);
    });
}

void frmTarpel02::timSpeelKaart_Timer()
{
    const auto stop = [this] {
        timSpeelKaart->ZetEnabled(false);
        AfspelenGestopt = true;
    };
    Val(Label("timSpeelKaart", "Timer"), [&] {
        // After an error or the last card there is nothing left to play.
        if (AfspelenGestopt || GespeeldeKaarten >= 52) {
            timSpeelKaart->ZetEnabled(false);
            return;
        }
        GespeeldeKaarten += 1;
        SpelerAanZet += 1;
        if (SpelerAanZet == 5) SpelerAanZet = 1;
        if (KaartInSlag > 3) {
            KaartInSlag = 0;
            for (int s = 1; s <= 4; ++s) {
                VbPicture* plek = Geef<VbPicture>(QStringLiteral("picPlay"), s);
                plek->WisPicture();
                plek->ZetBorderStyle(1);
            }
            SlagNummer += 1;
            // The leader of the new trick won the one before.
            const int leider = LeiderVan(Geef<VbList>(QStringLiteral("lstAfTarpel"))->List(SlagNummer));
            if (leider == 1 || leider == 3) TelSlag(Geef<VbLabel>(QStringLiteral("lblSlagenNZ")));
            if (leider == 2 || leider == 4) TelSlag(Geef<VbLabel>(QStringLiteral("lblSlagenOW")));
            SpelerAanZet = qint16(leider);
        }
        PlaatsKaart(*this);
        if (GespeeldeKaarten < 52) return;

        timSpeelKaart->ZetEnabled(false);
        cmdVerder->hide();
        TelLaatsteSlag(*this);
        for (int s = 1; s <= 4; ++s) Geef<VbPicture>(QStringLiteral("picPlay"), s)->WisPicture();
        NoordZijnKaarten(*this);
        OostZijnKaarten(*this);
        ZuidZijnKaarten(*this);
        WestZijnKaarten(*this);
    }, stop);
}

void frmTarpel02::cmdVerder_Click()
{
    Val(Label("cmdVerder", "Click"), [&] {
        txtInformatie->ZetBorderStyle(0);
        cmdVerder->hide();
        lstKnipTekst->Clear();
        txtKnipTekst->ZetText(QString());
        txtInformatie->ZetText(QString());
        picBack->repaint();
        timSpeelKaart_Timer();
        if (!Lid::Visible(cmdVerder) && GespeeldeKaarten < 52 && !AfspelenGestopt) timSpeelKaart->ZetEnabled(true);
    });
}

void frmTarpel02::cmdTerug_Click()
{
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
}

void frmTarpel02::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    if (toets != 27) return;
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
}

void frmTarpel02::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    // The main window's activation unloads this window, which asks once more.
    if (m_sluit) return;
    m_sluit = true;
    Val(Label("Form", "QueryUnload"), [&] {
        timSpeelKaart->ZetEnabled(false);
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        Vensters::Ontlaad(this);
    });
    m_sluit = false;
}
