// The card table's readers of a prepared deal and the face-down layout: captions,
// recorded play, the hands dealt into suit lists, the table furniture, the bidding
// box and the question. Nothing here writes into a deal folder.

#include "kaarten.h"
#include "regels.h"

#include "bas_aftarpel.h"
#include "formulier.h"
#include "knip_tekst.h"
#include "padnamen.h"
#include "tekens.h"
#include "twips.h"

#include <QDir>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>

using namespace Bas_Aftarpel;

namespace Kaarten {

namespace {

// Index 0 is null so that a seat number, 1 to 4 for Noord, Oost, Zuid and West, picks its control
// name directly; a seat of 0 must be refused before it gets here.
const char* const HandNamen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};

[[noreturn]] void BuitenBereik() { Gooi(FoutNr::BuitenBereik); }

// The part at an index of a split: error 9 beyond it, trapped by the reader.
const QString& Deel(const QStringList& delen, qsizetype index)
{
    // Both ends are checked here because the list's own index operator checks only by assertion.
    // The returned reference points into the split, so that list must outlive it.
    if (index < 0 || index >= delen.size()) BuitenBereik();
    return delen[index];
}

// Split where an empty text has no parts at all, so its first part is error 9.
QStringList Splits(const QString& tekst, const QString& scheiding)
{
    // Qt's split turns an empty text into a list with one empty part; returning no parts is what
    // lets Deel report an empty line at index 0.
    if (tekst.isEmpty()) return {};
    return tekst.split(scheiding);
}

// The first line of a deal file; the caller has seen that the file is not empty.
QString EersteRegel(const QString& pad)
{
    const QStringList regels = Tekens::LeesRegels(pad);
    if (regels.isEmpty()) Gooi(FoutNr::InvoerVoorbijEinde);
    return regels.front();
}

VbPicture* Hand(Formulier& frm, int wind, int i) { return frm.Geef<VbPicture>(QLatin1String(HandNamen[wind]), i); }

// One seat's face-down hand: 13 pictures in rows; the column of picture i and the
// row step come from the layout of the seat.
void LegHand(Formulier& frm, int wind, double links, double& boven, bool inRijen)
{
    // The column starts at 1, so the first card lies one KaartStap to the right of links: Noord's
    // first picture comes at 2630 + 570 = 3200.
    for (int i = 1; i <= 13; ++i) {
        int kolom = i;
        if (inRijen) {
            // The row steps are added to the caller's own variable: three steps of 500 take a
            // start of 3300 to 4800, and the caller has to put it back.
            if (i == 5 || i == 8 || i == 11) boven += RijStap;
            // Makes rows of 4, 3, 3 and 3 cards: picture 4 ends the first row in column 4, picture
            // 5 starts the second in column 1, and picture 13 lands in column 3 of the last.
            kolom = i <= 4 ? i : i <= 7 ? i - 4 : i <= 10 ? i - 7 : i - 10;
        }
        VbPicture* p = Hand(frm, wind, i);
        Twips::Move(p, links + kolom * KaartStap, boven);
        Lid::ZOrder(p);
        p->show();
    }
}

// Shorthands that keep the layout sums below in twips, the unit of the geometry variables and of
// margins such as 128.
double L(const QWidget* w) { return Twips::Left(w); }
double T(const QWidget* w) { return Twips::Top(w); }
double W(const QWidget* w) { return Twips::Width(w); }
double H(const QWidget* w) { return Twips::Height(w); }

} // namespace

// These are working values, not constants: OostZijnKaarten shifts OostLinks and OostBoven, and
// WestZijnKaarten moves WestBoven down. This call puts the starting layout back; the figures
// repeat the header's initial values and the two sets must stay alike.
void ZetGeometrie()
{
    NoordLinks = 2630;
    NoordBoven = 300;
    OostLinks = 9090;
    OostBoven = 3300;
    ZuidLinks = 2230;
    ZuidBoven = 7680;
    WestLinks = 570;
    WestBoven = 3300;
    KaartStap = 570;
    RijStap = 500;
}

// Both steps are needed: leftJustified pads a short text but leaves a longer one whole, so left
// cuts first. An empty text becomes 532 blanks.
QString AlsRecord(const QString& tekst) { return tekst.left(RecordLengte).leftJustified(RecordLengte, u' '); }

void SchrijfInformatieBestand(const QString& pad, const QStringList& entries)
{
    // The bytes are complete before the write begins, so a wrong number of entries throws while
    // the existing file is still untouched.
    Tekens::SchrijfBytes(pad, InformatieBytes(entries));
}

QByteArray InformatieBytes(const QStringList& entries)
{
    // LeesInformatie finds a record by its offset alone, so a file with too few or too many
    // entries may not be built: 52 records of 532 bytes make 27,664.
    if (entries.size() != AantalRecords) Gooi(FoutNr::OngeldigeAanroep);
    QByteArray bytes;
    bytes.reserve(qsizetype(AantalRecords) * RecordLengte);
    for (const QString& entry : entries) {
        // The assignment pads or cuts the entry to record length. The buffer is shared by the
        // module and still holds the last entry afterwards.
        InfoSchrijven = entry;
        // One Windows-1252 byte per character, so each record is 532 bytes.
        bytes += Tekens::Naar1252(InfoSchrijven);
    }
    return bytes;
}

QStringList LegeInformatie()
{
    QStringList entries;
    entries.reserve(AantalRecords);
    // The number before the bar is what PlaatsInformatie searches for, and the blank field behind
    // it makes that procedure return without pausing play. As a record, "7|" is followed by 530
    // blanks.
    for (int n = 1; n <= AantalRecords; ++n) entries << QString::number(n) + u'|';
    return entries;
}

QString DealBestand(const QString& soort)
{
    // With SpelNaam "Spel 12" and the kind "contract" the name becomes "Spel 12 contract.txt". The
    // files are found through the deal's name, so SpelNaam and SpelMap must be set before a reader
    // runs.
    const QString naam = SpelNaam + u' ' + soort + QStringLiteral(".txt");
    // The name becomes one path component and nothing more.
    if (!Padnamen::IsVeiligeNaam(naam)) Gooi(52, QStringLiteral("Bad file name or number"));
    return Padnamen::VindPad(Padnamen::InMap(SpelMap, naam));
}

namespace {

// The number a text begins with; `binnen` false when its exponent takes it past a
// double, which then gives an infinity with the number's sign, or 0 when too small.
double BeginGetal(const QString& tekst, bool& binnen)
{
    static const QRegularExpression getal(QStringLiteral("[ \\t]*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eEdD][+-]?\\d+)?)"));
    binnen = true;
    const QRegularExpressionMatch m = getal.match(tekst, 0, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch()) return 0;
    QString s = m.captured(1);
    s.replace(u'd', u'e').replace(u'D', u'e');
    return s.toDouble(&binnen);
}

} // namespace

double NumeriekeWaarde(const QString& tekst)
{
    bool binnen = false;
    const double v = BeginGetal(tekst, binnen);
    if (binnen) return v;
    // An exponent too large for a double.
    Gooi(FoutNr::Overloop);
}

double KaartWaarde(const QString& veld)
{
    bool binnen = false;
    return BeginGetal(veld, binnen);
}

qint16 AlsInteger(double waarde)
{
    // Rounding comes before the range test, so 32767.4 passes as 32767 while 32767.5 rounds to
    // 32768 and overflows. The finite test is needed for a NaN, which would slip through both
    // comparisons.
    const double r = std::nearbyint(waarde);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) Gooi(FoutNr::Overloop);
    return qint16(r);
}

void ZetVariabelenOpNul()
{
    // SlagNummer counts from 0, so zero means the first trick. Troef and AfspelenGestopt are left
    // alone here: OverigeStartPositie sets the first from the contract, and PlaatdeUitkomst clears
    // the second.
    Val(Label("ZetVariabelenOpNul"), [] {
        KaartInSlag = 0;
        GespeeldeKaarten = 0;
        SlagNummer = 0;
        SpelerAanZet = 0;
        Dummy.clear();
        Leider.clear();
    });
}

// ---- reading a deal

void LeesInformatie(Formulier& frm)
{
    Val(Label("LeesInformatie"), [&] {
        VbList* lijst = frm.Geef<VbList>(QStringLiteral("lstInformatie"));
        // Emptied before the file is looked for, so a deal without captions leaves an empty list
        // instead of the captions of the deal before it.
        lijst->Clear();
        const QString pad = DealBestand(QStringLiteral("informatie"));
        if (BestaatBestand(pad) != 1) return;
        const QByteArray bytes = Tekens::LeesBytes(pad);
        // One byte is one character, so a record is 532 bytes; a record past the end
        // of a short file reads as blanks, which no reader takes for a caption.
        for (int k = 0; k < 52; ++k) {
            // Record k starts at k times 532, so the third one (k = 2) starts at byte 1064.
            // Comparing with the size first gives records past the end an empty piece.
            const qsizetype van = qsizetype(k) * RecordLengte;
            const QByteArray stuk = van < bytes.size() ? bytes.mid(van, RecordLengte) : QByteArray();
            // Going through InfoLezen pads a piece cut short by the end of the file, so the list
            // rows are 532 characters long whatever the file's length.
            InfoLezen = Tekens::Van1252(stuk);
            lijst->AddItem(InfoLezen);
        }
    });
}

void LeesKartenBestandIn(Formulier& frm)
{
    Val(Label("LeesKartenBestandIn"), [&] {
        VbList* lijst = frm.Geef<VbList>(QStringLiteral("lstAfTarpel"));
        lijst->Clear();
        const QString pad = DealBestand(QStringLiteral("aftarpel"));
        if (BestaatBestand(pad) != 1) return;
        // Blank lines are dropped because a row's index in this list is the trick number: row 0 is
        // trick 1, and a blank row kept in between would shift the later tricks.
        for (const QString& regel : Tekens::LeesRegels(pad))
            if (!Tekens::ZonderBlanco(regel).isEmpty()) lijst->AddItem(regel);
    });
}

void VerdeelDeKaarten(Formulier& frm)
{
    Val(Label("VerdeelDeKaarten"), [&] {
        VbList* handen[5] = {nullptr};
        for (int h = 1; h <= 4; ++h) {
            handen[h] = frm.Geef<VbList>(QStringLiteral("lstHand"), h);
            handen[h]->Clear();
        }
        const VbList* spel = frm.Geef<VbList>(QStringLiteral("lstAfTarpel"));
        bool teVeel = false;
        for (int r = 0; r < spel->ListCount(); ++r) {
            const QStringList delen = spel->List(r).split(u'|');
            for (qsizetype k = 1; k < delen.size(); ++k) {
                // A fifth card field has no hand list: the lookup itself is the error.
                VbList* hand = k <= 4 ? handen[k] : frm.Geef<VbList>(QStringLiteral("lstHand"), int(k));
                // A hand holds 13 cards, one for each picture: a seat keeps its first
                // 13, so the table shows a whole deal, and the excess is reported
                // once the hands are dealt.
                if (hand->ListCount() >= 13) {
                    teVeel = true;
                    continue;
                }
                hand->AddItem(delen[k]);
            }
        }
        static const char* const Kleuren[4] = {"lstSchoppen", "lstHarten", "lstRuiten", "lstKlaveren"};
        for (int h = 1; h <= 4; ++h) {
            VbList* kleur[4];
            for (int k = 0; k < 4; ++k) kleur[k] = frm.Geef<VbList>(QLatin1String(Kleuren[k]), h);
            for (int i = 0; i < handen[h]->ListCount(); ++i) {
                const QString kaart = handen[h]->List(i);
                const double code = KaartWaarde(kaart);
                const int k = code < 2214 ? 0 : code < 2227 ? 1 : code < 2240 ? 2 : 3;
                kleur[k]->AddItem(kaart);
            }
        }
        if (teVeel) BuitenBereik();
    });
}

// ---- hands face down and the table furniture

void NoordStartPositie(Formulier& frm)
{
    Val(Label("NoordStartPositie"), [&] {
        // A local copy will do: a single row takes no row steps, and NoordBoven stays as it was.
        double boven = NoordBoven;
        LegHand(frm, 1, NoordLinks, boven, false);
    });
}

void ZuidStartPositie(Formulier& frm)
{
    Val(Label("ZuidStartPositie"), [&] {
        double boven = ZuidBoven;
        LegHand(frm, 3, ZuidLinks, boven, false);
    });
}

void OostStartPositie(Formulier& frm)
{
    Val(Label("OostStartPositie"), [&] {
        // The global itself is passed, so it stands three row steps lower when the hand has been
        // laid.
        LegHand(frm, 2, OostLinks, OostBoven, true);
        // Back to the top row, because OostZijnKaarten starts from this value. It must equal the
        // one in ZetGeometrie.
        OostBoven = 3300;
    });
}

void WestStartPositie(Formulier& frm)
{
    Val(Label("WestStartPositie"), [&] {
        LegHand(frm, 4, WestLinks, WestBoven, true);
        // WestZijnKaarten starts its first suit row here, so the three steps just taken have to be
        // undone.
        WestBoven = 3300;
    });
}

void OverigeStartPositie(Formulier& frm)
{
    // The four hands must be laid before this runs: the played-card spots and the deal number are
    // placed by measuring the hand pictures. Later positions here lean on earlier ones, so the
    // order of the moves matters too.
    Val(Label("OverigeStartPositie"), [&] {
        for (int i = 1; i <= 13; ++i) {
            VbPicture* p[4];
            for (int wind = 1; wind <= 4; ++wind) {
                p[wind - 1] = Hand(frm, wind, i);
                p[wind - 1]->ZetPicture(KaartRug);
            }
            for (VbPicture* kaart : p) kaart->ZetBorderStyle(0);
        }

        // Spots 2 to 4 are created while the form runs and must exist before they are fetched
        // below.
        for (int s = 2; s <= 4; ++s) frm.LaadElement(QStringLiteral("picPlay"), s);
        // repaint draws at once instead of waiting for the event loop, so the card backs can
        // appear before the rest is placed.
        if (frm.isVisible()) frm.repaint();

        // Played-card spots between the hands.
        const QWidget* west4 = Hand(frm, 4, 4);
        const QWidget* oost1 = Hand(frm, 2, 1);
        const QWidget* noord1 = Hand(frm, 1, 1);
        const QWidget* zuid1 = Hand(frm, 3, 1);
        VbPicture* plek[5] = {nullptr};
        for (int s = 1; s <= 4; ++s) plek[s] = frm.Geef<VbPicture>(QStringLiteral("picPlay"), s);
        // West's first row is its widest, four cards, so picture 4 gives the hand's right edge.
        const double wr = L(west4) + W(west4);
        // Centres the spot between West's right edge and East's first card. With pictures 1000
        // wide, West ends at 2850 + 1000 = 3850 and East starts at 9660; (5810 - 1000) / 2 = 2405
        // puts the spot at 6255.
        const double x = wr + double(Twips::Div((L(oost1) - wr) - W(plek[1]), 2));
        Twips::Move(plek[1], x, T(noord1) + H(noord1) + 128);
        plek[1]->show();
        Twips::Move(plek[3], x, T(zuid1) - H(plek[3]) - 128);
        plek[3]->show();
        // Halfway between the top of Noord's spot and the bottom of Zuid's, less half a spot, so
        // both must already be placed. With tops 1500 and 5000 and height 1400, that is 3950 - 700
        // = 3250.
        const double y = double(Twips::Div(T(plek[1]) + T(plek[3]) + H(plek[3]), 2) - Twips::Div(H(plek[4]), 2));
        Twips::Move(plek[4], wr + 128, y);
        plek[4]->show();
        Twips::Move(plek[2], L(oost1) - W(plek[2]) - 128, y);
        plek[2]->show();

        // Trick counters.
        VbLabel* toon0 = frm.Geef<VbLabel>(QStringLiteral("lblToonSlagen"), 0);
        VbLabel* toon1 = frm.Geef<VbLabel>(QStringLiteral("lblToonSlagen"), 1);
        Twips::Move(toon0, 300, 2040);
        // Lines the second label up with the first one's right edge, whatever their widths; the
        // two counters then take their places from these labels.
        Twips::Move(toon1, L(toon0) + W(toon0) - W(toon1), T(toon0) + H(toon0) + 128);
        VbLabel* nz = frm.Geef<VbLabel>(QStringLiteral("lblSlagenNZ"));
        VbLabel* ow = frm.Geef<VbLabel>(QStringLiteral("lblSlagenOW"));
        Twips::Move(nz, L(toon0) + W(toon0) + 32, T(toon0));
        Twips::Move(ow, L(nz), T(toon1));
        nz->ZetCaption(QStringLiteral("0"));
        ow->ZetCaption(QStringLiteral("0"));

        // Deal number, from a copy of the name: the files stay named after the folder.
        VbLabel* spel = frm.Geef<VbLabel>(QStringLiteral("lblSpel"));
        VbLabel* nummer = frm.Geef<VbLabel>(QStringLiteral("lblNummer"));
        Twips::Move(spel, 150, T(noord1) + 180);
        Twips::Move(nummer, L(spel) + W(spel) + 64, T(spel) - 180);
        QStringList woorden = Splits(SpelNaam, QStringLiteral(" "));
        // A name without blanks, such as "12", gives one part, so resource text 13 is put in front
        // to make the number part 1 again, as in "Spel 12". That resource text must be a single
        // word, or part 1 would be its own second word.
        if (woorden.size() == 1) woorden = Splits(LeesResString(13) + u' ' + SpelNaam, QStringLiteral(" "));
        // Passing through a number drops leading zeros and trailing text: "007" is shown as 7.
        nummer->ZetCaption(QString::number(NumeriekeWaarde(Deel(woorden, 1)), 'g', 15));

        // Contract header.
        VbLabel* info0 = frm.Geef<VbLabel>(QStringLiteral("lblInfo"), 0);
        const QString contract = DealBestand(QStringLiteral("contract"));
        if (BestaatBestand(contract) == 1) {
            // The line holds seat, bid and suit word: "Noord 3 harten" shows "Noord: 3" with
            // picture 108 and sets Troef to "H". With fewer than three words, error 9 ends the
            // procedure here, before the opening lead is drawn.
            const QStringList w = Splits(EersteRegel(contract), QStringLiteral(" "));
            VbLabel* wie = frm.Geef<VbLabel>(QStringLiteral("lblContractWie"));
            wie->ZetCaption(Deel(w, 0) + QStringLiteral(": ") + Deel(w, 1));
            const QString kleur = Deel(w, 2).toLower();
            VbPicture* pic = frm.Geef<VbPicture>(QStringLiteral("picContract"));
            // "sa" has a picture but an empty trump letter. A word that is not in the table
            // matches no row, and then the picture and Troef keep the values they had.
            static const struct {
                const char* woord;
                int plaatje;
                const char* troef;
            } Kleuren[5] = {{"klaveren", 106, "K"}, {"ruiten", 107, "R"}, {"harten", 108, "H"},
                            {"schoppen", 109, "S"}, {"sa", 110, ""}};
            for (const auto& k : Kleuren)
                if (kleur == QLatin1String(k.woord)) {
                    pic->ZetPicture(k.plaatje);
                    Troef = QLatin1String(k.troef);
                }
            Twips::Move(info0, L(spel) + W(spel) - W(info0), T(nummer) + H(nummer) + 256);
            // Each move measures the control placed just before it, so the chain has to run from
            // info0 through wie to pic.
            Twips::Move(wie, L(info0) + W(info0) + 32, T(info0) - 16);
            Twips::Move(pic, L(wie) + W(wie) + 32, T(wie) + 16);
            pic->show();
        }

        // Opening-lead header.
        VbLabel* info1 = frm.Geef<VbLabel>(QStringLiteral("lblInfo"), 1);
        VbLabel* wind = frm.Geef<VbLabel>(QStringLiteral("lblUitkomstWind"));
        Twips::Move(wind, L(info1) + W(info1), T(info1));
        const QString uitkomst = DealBestand(QStringLiteral("uitkomst"));
        if (BestaatBestand(uitkomst) == 1) {
            const QString regel = EersteRegel(uitkomst);
            // An empty line has no parts at all.
            if (regel.isEmpty()) BuitenBereik();
            const Uitkomst u = LeesUitkomstRuim(regel);
            // Shown before the card is checked, so a line that names only a seat still gives that
            // seat on the table.
            wind->ZetCaption(u.windDeel + QStringLiteral(" - "));
            if (!u.heeftKaartDeel) BuitenBereik();
            VbPicture* pic = frm.Geef<VbPicture>(QStringLiteral("picUitkomst"));
            // Suits 0 to 3 count down from 109 to 106, the same pictures as in the contract table:
            // suit 1 gives 108, harten. A negative suit leaves the picture alone.
            if (u.kleur >= 0) pic->ZetPicture(109 - u.kleur);
            Twips::Move(info1, L(info0) + W(info0) - W(info1), T(info0) + H(info0) + 128);
            Twips::Move(wind, L(info1) + W(info1) + 32, T(info1) - 16);
            Twips::Move(pic, L(wind) + W(wind) + 3, T(wind) + 16);
            VbLabel* rang = frm.Geef<VbLabel>(QStringLiteral("lblUitkomstKaart"));
            rang->ZetCaption(u.rangWoord);
            Twips::Move(rang, L(pic) + W(pic) + 32, T(wind));
            pic->show();
            rang->show();
        }
    });
}

// ---- bidding box

void ZetPositieBieding(Formulier& frm)
{
    Val(Label("ZetPositieBieding"), [&] {
        QWidget* kader = frm.Geef<QWidget>(QStringLiteral("fraBieding"));
        kader->hide();
        const QWidget* tafel = frm.Geef<QWidget>(QStringLiteral("picBack"));
        // Against the table's right edge with a margin of 256, and a little above Noord's first
        // card, so Noord must have been laid before.
        Twips::Move(kader, W(tafel) - W(kader) - 256, T(Hand(frm, 1, 1)) - 128);
        // Resource texts 19 to 22 are the seat names, the same ones ZoekWind compares with.
        for (int k = 0; k <= 3; ++k) frm.Geef<VbLabel>(QStringLiteral("lblBieding"), k)->ZetCaption(LeesResString(19 + k));
        // Rows 0 to 8 are cleared in the four columns of bid, suit picture and note. The frame
        // stays hidden until ToonBieding has filled it.
        for (int i = 0; i <= 8; ++i) {
            frm.Geef<VbLabel>(QStringLiteral("lblNum"), i)->hide();
            for (const char* w : {"N", "O", "Z", "W"}) {
                frm.Geef<VbLabel>(QStringLiteral("lblB") + QLatin1String(w), i)->ZetCaption(QString());
                frm.Geef<VbPicture>(QStringLiteral("picB") + QLatin1String(w), i)->WisPicture();
                frm.Geef<VbLabel>(QStringLiteral("lblA") + QLatin1String(w), i)->ZetCaption(QString());
            }
        }
    });
}

void ToonBieding(Formulier& frm)
{
    Val(Label("ToonBieding"), [&] {
        const QString pad = DealBestand(QStringLiteral("bieding"));
        if (BestaatBestand(pad) == 1) {
            const QStringList regels = Tekens::LeesRegels(pad);
            qsizetype volgende = 1; // the first line is not used
            for (const char* w : {"N", "O", "Z", "W"}) {
                const QString seat = QLatin1String(w);
                const int hoogste = frm.UBound(QStringLiteral("lblB") + seat);
                for (int i = frm.LBound(QStringLiteral("lblB") + seat); i <= hoogste; ++i) {
                    if (volgende >= regels.size()) Gooi(FoutNr::InvoerVoorbijEinde);
                    // A cell reads "bid~code~note". The three parts must be there even when blank;
                    // Deel raises error 9 for a missing one, which is why delen can be indexed
                    // directly further on.
                    const QStringList delen = Splits(regels[volgende++], QStringLiteral("~"));
                    VbLabel* bod = frm.Geef<VbLabel>(QStringLiteral("lblB") + seat, i);
                    VbPicture* sym = frm.Geef<VbPicture>(QStringLiteral("picB") + seat, i);
                    VbLabel* noot = frm.Geef<VbLabel>(QStringLiteral("lblA") + seat, i);
                    bod->ZetCaption(Deel(delen, 0));
                    const QString& code = Deel(delen, 1);
                    Lid::ZetTag(bod, code);
                    // Only the five codes name a picture; anything else leaves the cell's.
                    if (code.size() == 1 && code[0] >= u'0' && code[0] <= u'4') sym->ZetPicture(106 + (code[0].unicode() - u'0'));
                    noot->ZetCaption(Deel(delen, 2));
                    bod->setVisible(!delen[0].isEmpty());
                    // An empty text also counts as 0, so emptiness is tested separately; a code of
                    // 5 or more hides the picture.
                    sym->setVisible(!code.isEmpty() && NumeriekeWaarde(code) < 5);
                    noot->setVisible(!delen[2].isEmpty());
                }
            }
        }
        int hoogte = 3030;
        // Noord's bid label decides whether a row counts, and each row without one takes 260 off
        // the frame: with four such rows, 3030 - 1040 = 1990.
        for (int i = frm.UBound(QStringLiteral("lblNum")); i >= 0; --i) {
            VbLabel* num = frm.Geef<VbLabel>(QStringLiteral("lblNum"), i);
            if (!Lid::Visible(frm.Geef<VbLabel>(QStringLiteral("lblBN"), i))) {
                hoogte -= 260;
                num->hide();
            } else {
                num->show();
            }
        }
        QWidget* kader = frm.Geef<QWidget>(QStringLiteral("fraBieding"));
        Twips::ZetHeight(kader, hoogte);
        kader->show();
    });
}

// ---- question box

void LeesVraag(Formulier& frm)
{
    Val(Label("LeesVraag"), [&] {
        VbTextBox* info = frm.Geef<VbTextBox>(QStringLiteral("txtInformatie"));
        info->hide();
        info->ZetBorderStyle(0);
        info->ZetText(QString());
        VbTextBox* vraag = frm.Geef<VbTextBox>(QStringLiteral("txtVraag"));
        vraag->ZetBorderStyle(0);
        vraag->ZetText(QString());
        // These two controls are a shared workbench: the text goes into txtKnipTekst and its cut
        // lines are read back from lstKnipTekst. PlaatsInformatie uses the same pair, so both are
        // emptied first.
        VbTextBox* knip = frm.Geef<VbTextBox>(QStringLiteral("txtKnipTekst"));
        knip->ZetText(QString());
        VbList* lijst = frm.Geef<VbList>(QStringLiteral("lstKnipTekst"));
        lijst->Clear();

        const QWidget* kader = frm.Geef<QWidget>(QStringLiteral("fraBieding"));
        // The question takes its width and left side from the bidding frame and its top from
        // East's first card, so both must be in place by now.
        Twips::ZetWidth(vraag, W(kader));
        Twips::Move(vraag, L(kader), T(Hand(frm, 2, 1)));

        const QString pad = DealBestand(QStringLiteral("vraag"));
        if (BestaatBestand(pad) == 1) {
            QString tekst;
            // Taken by value because the line is changed: "a~b" becomes two lines, each closed
            // with CR LF.
            for (QString regel : Tekens::LeesRegels(pad)) {
                regel.replace(u'~', QStringLiteral("\r\n"));
                tekst += regel + QStringLiteral("\r\n");
            }
            knip->ZetText(tekst);
        }
        Knip_Tekst::KnipDeTekst(knip, 2);

        QString getoond;
        for (int i = 0; i < lijst->ListCount(); ++i) getoond += lijst->List(i) + QStringLiteral("\r\n");
        // One character off, the final LF: the text ends in a lone CR.
        getoond.chop(1);
        vraag->ZetText(getoond);
        // A question longer than the table ends at the table's edge: a box never
        // grows past what can be seen of it.
        double hoogte = vraag->FontSize() * (double(lijst->ListCount()) + 5) * 15;
        // Font size 10 and 7 lines give 10 * (7 + 5) * 15 = 1800; with only 1000 between the box's
        // top and the table's bottom it becomes 1000. The inner max keeps the height from going
        // negative when the box starts below that edge. The box must have been moved before this.
        if (const QWidget* tafel = vraag->parentWidget())
            hoogte = std::min(hoogte, std::max(0.0, Twips::Height(tafel) - Twips::Top(vraag)));
        Twips::ZetHeight(vraag, hoogte);
        vraag->show();
    });
}

} // namespace Kaarten
