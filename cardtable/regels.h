#pragma once
// The bridge rules as pure functions: card codes and card texts, the trick winner,
// following suit, the opening-lead line and the trick line. The player, the
// preparation window and the captions editor all decide with these, never with
// copies of their own.

#include <QChar>
#include <QList>
#include <QString>
#include <array>

namespace Kaarten {

// ---- cards
// A KaartCode is 2200 + 13 * suit + (rank - 1): suit 0 schoppen .. 3 klaveren, rank 2 .. 14.
constexpr int EersteKaartCode = 2201;
constexpr int LaatsteKaartCode = 2252;
inline bool IsKaartCode(int code) { return code >= EersteKaartCode && code <= LaatsteKaartCode; }
int MaakKaartCode(int kleur, int rang); // 0 when either is out of range
int KleurVanCode(int code);             // 0 .. 3; -1 for a code that is no card
int RangVanCode(int code);              // 2 .. 14; 0 for a code that is no card

// Suit letters "S", "H", "R", "K" and the rank characters "A", "H", "V", "B", "T", "9" .. "2".
QString KleurLetter(int kleur);         // "" outside 0 .. 3
int KleurVanLetter(const QString& letter); // exact, one letter; -1 otherwise
QString RangTeken(int rang);            // "" outside 2 .. 14
int RangVanTeken(QChar teken);          // exact (capitals); 0 for anything else

// The card text of the trick grid: suit letter, one blank, rank character ("S A").
QString KaartTekst(int code); // "" for a code that is no card
// The KaartCode of a card text; 0 when the text is no card text.
int KaartCodeVanTekst(const QString& tekst);
// The rank worth of a text by its last character: "A" 14 .. "T" 10, a digit its
// value, anything else (a blank, an empty text) 0.
int RangWaarde(const QString& tekst);

// ---- seats
// 1 Noord, 2 Oost, 3 Zuid, 4 West.
QString WindWoord(int wind);  // "" outside 1 .. 4
QString WindLetter(int wind); // "N", "O", "Z", "W"; "" outside 1 .. 4
int WindVanWoord(const QString& woord, Qt::CaseSensitivity hoofdletters = Qt::CaseSensitive);
int WindVanLetter(const QString& letter);
inline int VolgendeWind(int wind) { return wind % 4 + 1; }
inline int VorigeWind(int wind) { return (wind + 2) % 4 + 1; }
inline bool IsNoordZuid(int wind) { return wind == 1 || wind == 3; }

// ---- the trick
// The seat (1 .. 4) that wins a trick of four cards (index 0 Noord .. 3 West; 0 for a
// seat without a card): the highest trump, else the highest card of the suit led.
// 0 when no card is a trump or of the suit led.
int SlagWinnaar(const std::array<int, 4>& kaarten, int troefKleur, int gevraagdeKleur);
// The same from card texts, trump and led suit as letters (blanks around ignored).
int SlagWinnaar(const std::array<QString, 4>& kaarten, const QString& troef, const QString& gevraagd);

// Following suit: a card of `kleur` may be played when no suit is led yet, when it
// is of the suit led, or when the hand holds no card of the suit led.
// `handKleuren` are the suits of the cards the seat can still play.
bool MagBijspelen(int kleur, int gevraagdeKleur, const QList<int>& handKleuren);

// ---- the opening-lead line: "<seat word> - <suit digit><rank word>"
struct Uitkomst {
    bool heeftKaartDeel = false; // the line has a part after "-"
    QString windDeel;            // the first part as it stands
    QString windWoord;           // the first part, blanks around removed
    QString kaartDeel;           // the second part, blanks around removed
    int wind = 0;                // the seat whose word is windWoord exactly; 0 none
    int kleur = -1;              // from the suit digit "0" .. "3"; -1 otherwise
    QString rangWoord;           // kaartDeel from its second character on
    int rang = 0;                // rank of the rank word's first character; 0 none
    int code = 0;                // the led card, 0 when kleur or rang is missing
};
// The line as the preparation window reads it: split at "-", each part trimmed of
// blanks, the seat word exact, the rank by the rank word's first character.
Uitkomst LeesUitkomst(const QString& regel);
// The line as the player reads it: split at " - ", the seat word in any letter case,
// the rank word whole ("Aas", "Heer", "Vrouw", "Boer", "T", "9" .. "2") in any case,
// a suit that is no digit counts as schoppen.
Uitkomst LeesUitkomstRuim(const QString& regel);

// ---- the trick line: "<order>|<Noord>|<Oost>|<Zuid>|<West>"
struct Slag {
    QString volgorde;                  // "1234", "2341", "3412", "4123" or "" (no leader)
    int leider = 0;                    // first digit of the order, 0 when none
    int laatste = 0;                   // fourth digit of the order, 0 when none
    std::array<int, 4> kaarten{0, 0, 0, 0}; // KaartCode per seat, 0 for "0" or no field
    int velden = 0;                    // number of card fields in the line
};
enum class SlagFout { Geen, GeenKaart, TeveelVelden };
// A line that is empty or blanks only is no trick (returns false, fout Geen). A card
// field that is neither "0", empty nor a KaartCode, or a fifth card field, is an error.
bool LeesSlag(const QString& regel, Slag& slag, SlagFout& fout);
// The line of a trick as it is saved: an empty order for leader 0, "0" for a missing card.
QString SchrijfSlag(int leider, const std::array<int, 4>& kaarten);
QString VolgordeVan(int leider); // "1234" .. "4123"; "" outside 1 .. 4

} // namespace Kaarten
