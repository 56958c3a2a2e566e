#pragma once
// The card table: the readers of a prepared deal's files and the procedures that
// draw a deal on the window they are handed. Each procedure reaches the window's
// controls by name and traps its own errors under "Kaarten - General - <name>".

#include <QString>
#include <QStringList>

class Formulier;

namespace Kaarten {

// The trap's label of a procedure of the module: "Kaarten - General - <name>".
inline QString Label(const char* procedure) { return QStringLiteral("Kaarten - General - ") + QLatin1String(procedure); }

// ---- play state
inline qint16 GespeeldeKaarten = 0;
inline qint16 KaartInSlag = 0;
inline qint16 SlagNummer = 0;
inline qint16 SpelerAanZet = 0;
inline QString Dummy;
inline QString Leider;
// Trump letter "S", "H", "R", "K" or empty; set from the contract.
inline QString Troef;
// True once playback stopped on an error (a damaged trick line): no further card
// is played. The opening lead clears it.
inline bool AfspelenGestopt = false;

// ---- table geometry in twips, set by the player's load
inline double NoordLinks = 2630, NoordBoven = 300;
inline double OostLinks = 9090, OostBoven = 3300;
inline double ZuidLinks = 2230, ZuidBoven = 7680;
inline double WestLinks = 570, WestBoven = 3300;
inline double KaartStap = 570;
inline double RijStap = 500;
void ZetGeometrie();

// ---- caption records: exactly 532 characters
constexpr int RecordLengte = 532;
constexpr int AantalRecords = 52;
// Left-aligned, padded with blanks and cut at 532 characters.
QString AlsRecord(const QString& tekst);

// A caption record buffer: whatever is put in, it holds exactly 532 characters,
// so no writer can forget to pad or cut.
class InfoRecord {
public:
    InfoRecord() : m_tekst(AlsRecord(QString())) {}
    InfoRecord& operator=(const QString& tekst)
    {
        m_tekst = AlsRecord(tekst);
        return *this;
    }
    const QString& Tekst() const { return m_tekst; }
    operator const QString&() const { return m_tekst; }

private:
    QString m_tekst;
};
inline InfoRecord InfoLezen;
inline InfoRecord InfoSchrijven;

// Writes a whole caption file in one atomic write: the 52 entries as records 1 to
// 52, each through InfoSchrijven (27,664 bytes). A failed write leaves the old file
// whole and throws error 75; not exactly 52 entries is error 5.
void SchrijfInformatieBestand(const QString& pad, const QStringList& entries);
// The bytes of that file, for a writer of a whole deal.
QByteArray InformatieBytes(const QStringList& entries);
// The entries of a caption file without captions: "1|" to "52|".
QStringList LegeInformatie();

// The path of a file of the current deal: SpelMap / "<SpelNaam> <kind>.txt".
QString DealBestand(const QString& soort);

void ZetVariabelenOpNul();

// ---- reading a deal
void LeesInformatie(Formulier& frm);
void LeesKartenBestandIn(Formulier& frm);
void VerdeelDeKaarten(Formulier& frm);

// ---- hands face down and the table furniture
void NoordStartPositie(Formulier& frm);
void OostStartPositie(Formulier& frm);
void ZuidStartPositie(Formulier& frm);
void WestStartPositie(Formulier& frm);
void OverigeStartPositie(Formulier& frm);

// ---- bidding box and question
void ZetPositieBieding(Formulier& frm);
void ToonBieding(Formulier& frm);
void LeesVraag(Formulier& frm);

// ---- playing the cards
// The whole number a text begins with, leading blanks skipped; 0 when it begins with none.
qint64 GetalWaarde(const QString& tekst);
// The whole number a text begins with, as card numbers and codes are read; -1 when
// it is a fraction or too large to be one, a number past a double included.
qint64 HeelGetal(const QString& tekst);
// The decimal number a text begins with (sign, digits, a decimal point and an
// exponent), leading blanks skipped; 0 when it begins with none. Error 6 for an
// exponent past a double.
double NumeriekeWaarde(const QString& tekst);
// The value of a card field, read as NumeriekeWaarde reads it; a number past a
// double is no error but stands beyond every card (an infinity with its sign), and
// one too small for a double is 0.
double KaartWaarde(const QString& veld);
// Rounded half to even into 16 bits; error 6 (overflow) outside -32768 .. 32767.
qint16 AlsInteger(double waarde);
// A trick line of the recorded play, "<order>|<Noord>|<Oost>|<Zuid>|<West>", read
// alike by the player and the captions editor. Its fields split at "|"; fields
// past the fifth (a trailing "|") are not read and do no harm.
QStringList SlagVelden(const QString& regel);
// The seat that leads the trick: the value of the line's first character, 0 when
// it is no digit.
int LeiderVan(const QString& regel);
// The card of seat 1 to 4: the whole number its field begins with. Error 9 when
// the line has no field for the seat (fewer than five fields), 326 when the number
// is no card face 2201 to 2252.
int KaartVanWind(const QStringList& velden, int wind);
void PlaatdeUitkomst(Formulier& frm);
void PlaatsKaart(Formulier& frm);
void ToonGespeeldeKaart(Formulier& frm);
void PlaatsInformatie(Formulier& frm);

// ---- the preparation window's trick counters
// Counts the tricks of frmTarpel03's trick grid (frm is accepted and not used): every
// leader cell of rows 2 to 13 is a trick won by its side; the winner of trick 13 is
// added by the caller that decided it.
void SlagenTeller(Formulier& frm);

// ---- hands face up
void ToonKaartenDummy(Formulier& frm);
void ToonKaartenLeider(Formulier& frm);
void NoordZijnKaarten(Formulier& frm);
void ZuidZijnKaarten(Formulier& frm);
void OostZijnKaarten(Formulier& frm);
void WestZijnKaarten(Formulier& frm);

} // namespace Kaarten
