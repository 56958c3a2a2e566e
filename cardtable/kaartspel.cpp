// The card play of the card table: the opening lead, every later card, its cell in
// the trick record, the caption pause, and the hands turned face up.

#include "kaarten.h"
#include "regels.h"

#include "bas_aftarpel.h"
#include "formulier.h"
#include "knip_tekst.h"
#include "tekens.h"
#include "twips.h"

#include <QColor>
#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Bas_Aftarpel;

namespace Kaarten {

namespace {

// The same table stands in the unnamed namespace of kaarten.cpp; both must go on naming the same
// controls in the same seat order.
const char* const HandNamen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};
// The trick record's columns per seat: suit picture and rank label.
const char* const CelPlaatjes[5] = {nullptr, "picN", "picO", "picZ", "picW"};
const char* const CelLabels[5] = {nullptr, "lblN", "lblO", "lblZ", "lblW"};
// The face-up order reads the suits spades, hearts, clubs, diamonds.
const char* const OpenVolgorde[4] = {"lstSchoppen", "lstHarten", "lstKlaveren", "lstRuiten"};

// The 52 faces are numbered without gaps, which lets a suit and a rank be worked out from the
// distance to the first code.
constexpr int EersteKaart = 2201;
constexpr int LaatsteKaart = 2252;

// Takes the wide type so that HeelGetal's result, including its -1 for no usable number, can be
// tested before it is narrowed to int.
bool IsKaart(qint64 code) { return code >= EersteKaart && code <= LaatsteKaart; }

// 1 to 4 for "Noord", "Oost", "Zuid", "West" in any case and with blanks around; 0 otherwise.
int ZoekWind(const QString& woord)
{
    // The names come from resource texts 19 to 22, the same ones Dummy and Leider are filled from.
    // An empty name matches none of them, and the 0 that follows makes the callers do nothing.
    const QString w = Tekens::ZonderBlanco(woord).toLower();
    for (int s = 1; s <= 4; ++s)
        if (w == LeesResString(18 + s).toLower()) return s;
    return 0;
}

VbPicture* HandKaart(Formulier& frm, int wind, int i) { return frm.Geef<VbPicture>(QLatin1String(HandNamen[wind]), i); }

// A card face from data: a code that is no card has no face.
void ZetKaartBeeld(VbPicture* p, qint64 code)
{
    // Checked before the picture is touched, so the old face stays when a code is refused.
    if (!IsKaart(code))
        Gooi(FoutNr::ResourceNietGevonden, QStringLiteral("Resource with identifier '%1' not found").arg(code));
    p->ZetPicture(int(code));
}

// The fields of a trick line; a missing line is an error.
QStringList SlagDelen(Formulier& frm, int slag)
{
    return SlagVelden(frm.Geef<VbList>(QStringLiteral("lstAfTarpel"))->List(slag));
}

// Lays a seat's dealt cards over its pictures in the face-up order; card k goes to
// picture k. plaats(picture, column, suit row) follows each picture, and
// plaats(nullptr, cards in the row, suit row) each suit; false from it stops.
template <class F> void LegOpen(Formulier& frm, int wind, bool metTag, F&& plaats)
{
    // The count runs on across the suits: after five spades and three hearts the first club goes
    // to picture 9. A hand may therefore hold at most 13 cards, a limit VerdeelDeKaarten keeps.
    int k = 0;
    for (int rij = 0; rij < 4; ++rij) {
        const VbList* lijst = frm.Geef<VbList>(QLatin1String(OpenVolgorde[rij]), wind);
        int kolom = 0;
        // Read from the end, so the last entry of a suit list takes the leftmost place in its row.
        for (int e = lijst->ListCount() - 1; e >= 0; --e) {
            ++k;
            ++kolom;
            VbPicture* p = HandKaart(frm, wind, k);
            const qint64 code = HeelGetal(lijst->List(e));
            ZetKaartBeeld(p, code);
            // PlaatsKaart looks for this tag to take the very card that is played out of a face-up
            // hand.
            if (metTag) Lid::ZetTag(p, QString::number(code));
            plaats(p, kolom, rij);
        }
        // Called for an empty suit as well, with a count of 0, so a void still gets its row.
        // Stopping here leaves the pictures of the later suits as they were.
        if (!plaats(nullptr, kolom, rij)) return;
    }
}

// For hands whose pictures keep their places: only the faces change, and the tags if asked.
void LegOpen(Formulier& frm, int wind, bool metTag)
{
    LegOpen(frm, wind, metTag, [](VbPicture*, int, int) { return true; });
}

void ToonHand(Formulier& frm, int wind)
{
    // Brings back the pictures that play has hidden, so the whole hand of 13 can be seen.
    for (int i = 1; i <= 13; ++i) HandKaart(frm, wind, i)->show();
}

} // namespace

// Empty fields are kept, so a field's index stays equal to its seat number. Even an empty line
// gives one field, which is why PlaatsKaart can read field 0 without a check.
QStringList SlagVelden(const QString& regel) { return regel.split(u'|'); }

int LeiderVan(const QString& regel)
{
    if (regel.isEmpty()) return 0;
    const QChar c = regel[0];
    // Digits 5 to 9 come back as they are, so a caller must still check that the result is a seat.
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

int KaartVanWind(const QStringList& velden, int wind)
{
    // A missing field or a field that is no card is an error before anything is shown.
    if (wind < 0 || wind >= velden.size()) Gooi(FoutNr::BuitenBereik);
    // Seat 0 passes the bounds test but reads the order field; an order such as 1234 is no card
    // face and ends in the error below.
    const qint64 code = HeelGetal(velden[wind]);
    if (!IsKaart(code))
        Gooi(FoutNr::ResourceNietGevonden, QStringLiteral("Resource with identifier '%1' not found").arg(code));
    return int(code);
}

qint64 HeelGetal(const QString& tekst)
{
    const double w = KaartWaarde(tekst);
    return (w == std::floor(w) && std::abs(w) < 1e12) ? qint64(w) : -1;
}

qint64 GetalWaarde(const QString& tekst)
{
    const double w = std::trunc(NumeriekeWaarde(tekst));
    // Cuts toward zero, so "3.9" gives 3 and "-3.9" gives -3. The clamp comes before the
    // conversion because converting a double outside the integer's range is undefined in C++.
    return qint64(std::clamp(w, -1e15, 1e15));
}

void PlaatdeUitkomst(Formulier& frm)
{
    Val(Label("PlaatdeUitkomst"), [&] {
        AfspelenGestopt = false;
        const QString bestand = DealBestand(QStringLiteral("uitkomst"));
        // Without a lead the deal cannot start as recorded.
        if (BestaatBestand(bestand) != 1) Gooi(FoutNr::BestandNietGevonden);
        const QStringList regels = Tekens::LeesRegels(bestand);
        const QString regel = regels.isEmpty() ? QString() : regels.first();

        const Uitkomst u = LeesUitkomstRuim(regel);
        if (!u.heeftKaartDeel) Gooi(FoutNr::BuitenBereik);
        // Card and leader are both checked before the table is changed, so a bad opening lead
        // leaves the spots and the play state as they were, apart from the cleared stop flag.
        const int code = u.code;
        if (code == 0) Gooi(FoutNr::ResourceNietGevonden, QStringLiteral("Resource with identifier '0' not found"));

        const int leider = u.wind;
        if (leider == 0) Gooi(FoutNr::ElementBestaatNiet, QStringLiteral("Control array element '0' doesn't exist"));

        VbPicture* plek = frm.Geef<VbPicture>(QStringLiteral("picPlay"), leider);
        plek->ZetPicture(code);
        plek->ZetBorderStyle(0);

        // Dummy is the next seat clockwise, declarer the one before the leader.
        Dummy = LeesResString(18 + leider % 4 + 1);
        // The modulo wraps around the table. When Oost (2) leads, dummy is 18 + 2 + 1 = 21, Zuid,
        // and declarer 18 + 0 + 1 = 19, Noord. When West (4) leads, these become 19, Noord, and
        // 21, Zuid.
        Leider = LeesResString(18 + (leider + 2) % 4 + 1);
        // Must be set before the next call, which takes the seat from this variable and the card
        // from the trick line at SlagNummer, not from the lead file. ZetVariabelenOpNul should
        // have run first, so that this is the first trick.
        SpelerAanZet = qint16(leider);

        ToonGespeeldeKaart(frm);
        // Set before PlaatsInformatie, which looks up the caption by this number.
        GespeeldeKaarten = 1;
        KaartInSlag += 1;
        PlaatsInformatie(frm);
    });
}

void PlaatsKaart(Formulier& frm)
{
    // A damaged trick line stops playback at its first report.
    const auto stop = [&frm] {
        // The flag is set first, so it holds even when the timer cannot be reached; the catch
        // keeps this handler from raising an error of its own.
        AfspelenGestopt = true;
        try {
            frm.Geef<VbTimer>(QStringLiteral("timSpeelKaart"))->ZetEnabled(false);
        } catch (...) {
        }
    };
    Val(Label("PlaatsKaart"), [&] {
        // SlagNummer, SpelerAanZet and GespeeldeKaarten must already stand at the card to be
        // played; of the counters, only KaartInSlag is moved on here.
        const QStringList delen = SlagDelen(frm, SlagNummer);
        const int wind = SpelerAanZet;
        // Tests only that the seat's digit occurs in the order field, not its place: seat 3 is
        // accepted in "2341".
        if (!delen[0].contains(QString::number(wind)))
            Gooi(FoutNr::OngeldigeAanroep,
                 QStringLiteral("Seat %1 missing from the order of trick %2").arg(wind).arg(SlagNummer + 1));
        // Read before the first picture changes, so a damaged line stops play with the table still
        // showing the last good card.
        const int kaart = KaartVanWind(delen, wind);

        if (wind >= 1 && wind <= 4) {
            VbPicture* plek = frm.Geef<VbPicture>(QStringLiteral("picPlay"), wind);
            plek->ZetPicture(kaart);
            plek->ZetBorderStyle(0);
        }
        KaartInSlag += 1;
        if (wind < 1 || wind > 4) Gooi(FoutNr::ElementBestaatNiet);

        // A face-up hand gives the card by its Tag; a face-down one its last card shown.
        const QString naam = QLatin1String(HandNamen[wind]);
        const int boven = frm.UBound(naam);
        bool weg = false;
        // Finds the card by its tag. Face-down hands that were never tagged find nothing here and
        // fall through to the second loop.
        for (int i = 1; i <= boven && !weg; ++i) {
            VbPicture* p = frm.Geef<VbPicture>(naam, i);
            const QString tag = Lid::Tag(p);
            if (!Tekens::ZonderBlanco(tag).isEmpty() && HeelGetal(tag) == kaart) {
                p->hide();
                weg = true;
            }
        }
        // Runs from the high end, so a face-down hand shrinks from picture 13 downward.
        // ToonKaartenDummy has already hidden the opening leader's 13, so that seat's next card
        // takes 12.
        for (int i = boven; i >= 1 && !weg; --i) {
            VbPicture* p = frm.Geef<VbPicture>(naam, i);
            if (Lid::Visible(p)) {
                p->hide();
                weg = true;
            }
        }

        ToonGespeeldeKaart(frm);
        PlaatsInformatie(frm);
    }, stop);
}

void ToonGespeeldeKaart(Formulier& frm)
{
    Val(Label("ToonGespeeldeKaart"), [&] {
        const QStringList delen = SlagDelen(frm, SlagNummer);
        // Tricks count from 0 but the record's rows from 1: SlagNummer 0 fills row 1.
        const int rij = SlagNummer + 1;
        const int wind = SpelerAanZet;
        if (wind >= 1 && wind <= 4) {
            const int k = KaartVanWind(delen, wind) - 2200;
            // The same suit borders as in VerdeelDeKaarten, less 2200: card 2214 gives k = 14,
            // which is hearts and symbol 2. The same k, from 1 to 52, picks the rank text from
            // lstKaarten.
            const int symbool = k < 14 ? 1 : k < 27 ? 2 : k < 40 ? 3 : 4;
            VbPicture* cel = frm.Geef<VbPicture>(QLatin1String(CelPlaatjes[wind]), rij);
            VbLabel* tekst = frm.Geef<VbLabel>(QLatin1String(CelLabels[wind]), rij);
            const VbPicture* sym = frm.Geef<VbPicture>(QStringLiteral("picSym"), symbool);
            cel->ZetPicture(sym->pixmap(), sym->Picture());
            tekst->ZetForeColor(symbool == 2 || symbool == 3 ? QColor(255, 0, 0) : QColor(0, 0, 0));
            tekst->ZetCaption(frm.Geef<VbList>(QStringLiteral("lstKaarten"))->List(k));
            cel->ZetBorderStyle(0);
            cel->show();
            tekst->show();
        }
        frm.Geef<VbLabel>(QStringLiteral("lblSlag"), rij)->show();
    });
}

void PlaatsInformatie(Formulier& frm)
{
    Val(Label("PlaatsInformatie"), [&] {
        const VbList* info = frm.Geef<VbList>(QStringLiteral("lstInformatie"));
        int gevonden = -1;
        // The caption is found by the number its record begins with, not by its place in the list;
        // the first match counts. Without a match play goes on unpaused.
        for (int i = 0; i < info->ListCount() && gevonden < 0; ++i)
            if (HeelGetal(info->List(i)) == GespeeldeKaarten) gevonden = i;
        if (gevonden < 0) return;

        auto* knip = frm.Geef<VbTextBox>(QStringLiteral("txtKnipTekst"));
        auto* knipLijst = frm.Geef<VbList>(QStringLiteral("lstKnipTekst"));
        auto* tekstVak = frm.Geef<VbTextBox>(QStringLiteral("txtInformatie"));
        // Cleared before the caption is tested for blanks, so a card without a caption does not
        // leave the previous text in the box.
        knip->ZetText(QString());
        knipLijst->Clear();
        tekstVak->ZetText(QString());

        // Only the second field is shown, so a bar inside a caption ends it there.
        const QStringList delen = info->List(gevonden).split(u'|');
        if (delen.size() < 2) Gooi(FoutNr::BuitenBereik);
        const QString bijschrift = delen[1];
        if (Tekens::ZonderBlanco(bijschrift).isEmpty()) return;

        // A caption that is not blank halts the play timer; cmdVerder, shown below, takes the
        // place of cmdStart while the text is read.
        frm.Geef<VbTimer>(QStringLiteral("timSpeelKaart"))->ZetEnabled(false);
        QString regels = bijschrift;
        regels.replace(u'~', QStringLiteral("\r\n"));
        knip->ZetText(regels);
        knipLijst->Clear();
        Knip_Tekst::KnipDeTekst(knip, 2);
        QString getoond;
        for (int i = 0; i < knipLijst->ListCount(); ++i) getoond += knipLijst->List(i) + QStringLiteral("\r\n");
        tekstVak->ZetText(getoond);
        Twips::ZetHeight(tekstVak, 2827);
        tekstVak->show();

        // Focus is moved away before cmdStart is hidden, since Qt would otherwise hand it to
        // another control by itself. It goes to cmdVerder only after that button is shown.
        Lid::SetFocus(frm.Geef<VbButton>(QStringLiteral("cmdFocus")));
        frm.Geef<VbButton>(QStringLiteral("cmdStart"))->hide();
        auto* verder = frm.Geef<VbButton>(QStringLiteral("cmdVerder"));
        verder->show();
        Lid::SetFocus(verder);
    });
}

void ToonKaartenDummy(Formulier& frm)
{
    Val(Label("ToonKaartenDummy"), [&] {
        // Dummy is empty until PlaatdeUitkomst has named the seat, so an earlier call changes
        // nothing.
        const int d = ZoekWind(Dummy);
        if (d == 0) return;
        // Tagged, because play goes on from this open hand. With Zuid (3) as dummy, the leader
        // whose picture 13 disappears below is seat 2, Oost.
        LegOpen(frm, d, true);
        // The card just led leaves the opening leader's face-down hand here.
        HandKaart(frm, d == 1 ? 4 : d - 1, 13)->hide();
    });
}

void ToonKaartenLeider(Formulier& frm)
{
    Val(Label("ToonKaartenLeider"), [&] {
        const int l = ZoekWind(Leider);
        if (l == 0) return;
        // The tags let PlaatsKaart hide declarer's cards one by one by face instead of from the
        // end of the hand.
        LegOpen(frm, l, true);
    });
}

void NoordZijnKaarten(Formulier& frm)
{
    Val(Label("NoordZijnKaarten"), [&] {
        // No tags are written here; the full hand is shown again, including cards already played.
        LegOpen(frm, 1, false);
        ToonHand(frm, 1);
    });
}

void ZuidZijnKaarten(Formulier& frm)
{
    Val(Label("ZuidZijnKaarten"), [&] {
        LegOpen(frm, 3, false);
        ToonHand(frm, 3);
    });
}

void WestZijnKaarten(Formulier& frm)
{
    Val(Label("WestZijnKaarten"), [&] {
        // One row per suit, with a step after the first three. WestBoven therefore ends three
        // steps lower, 3300 to 4800, and must be put back before the hand is laid out again.
        LegOpen(frm, 4, false, [&](VbPicture* p, int kolom, int rij) {
            if (p) {
                Twips::Move(p, WestLinks + kolom * KaartStap, WestBoven);
            } else if (rij < 3) {
                WestBoven += RijStap;
            }
            return true;
        });
        ToonHand(frm, 4);
    });
}

void OostZijnKaarten(Formulier& frm)
{
    Val(Label("OostZijnKaarten"), [&] {
        const double boven0 = OostBoven;
        // The rows have to stay clear of the trick record: its left edge less a margin is the
        // furthest a card may reach.
        const double grens = Twips::Left(frm.Geef<QWidget>(QStringLiteral("fraSlagen"))) - 128;
        const double breedte = Twips::Width(HandKaart(frm, 2, 1));
        bool past = false;
        // Each try lays the hand from the top again. With cards 1000 wide and a limit of 13000, a
        // row of six from 9090 reaches 9090 + 3420 + 1000 = 13510; one step left gives 8520 and
        // 12940, which fits.
        while (!past) {
            OostBoven = boven0;
            past = true;
            LegOpen(frm, 2, false, [&](VbPicture* p, int kolom, int rij) {
                if (p) {
                    Twips::Move(p, OostLinks + kolom * KaartStap, OostBoven);
                    Lid::ZOrder(p);
                    return true;
                }
                if (OostLinks + kolom * KaartStap + breedte > grens) {
                    // Without a step to the left the rows would never fit.
                    if (KaartStap <= 0) Gooi(FoutNr::OngeldigeAanroep);
                    // The shift stays in the global after the hand is laid, so a later call starts
                    // from the moved position until ZetGeometrie resets it.
                    OostLinks -= KaartStap;
                    past = false;
                    return false;
                }
                if (rij < 3) OostBoven += RijStap;
                return true;
            });
        }
        ToonHand(frm, 2);
    });
}

} // namespace Kaarten
