// The bridge rules: pure functions of their arguments, no window and no file.

#include "regels.h"

#include "tekens.h"

#include <QStringList>

namespace Kaarten {

namespace {

// The index is the suit number inside a KaartCode, so the order S, H, R, K is fixed: KleurLetter
// and KleurVanLetter both read this table, and swapping two entries would change the meaning of
// existing codes.
const char16_t* const KleurLetters[4] = {u"S", u"H", u"R", u"K"};
// Index 0 is a placeholder, so seats 1 to 4 index directly. The searches start at 1, so an empty
// text finds no seat.
const char16_t* const WindWoorden[5] = {u"", u"Noord", u"Oost", u"Zuid", u"West"};
const char16_t* const WindLetters[5] = {u"", u"N", u"O", u"Z", u"W"};
// Rank characters for the ranks 2 .. 14.
const char16_t RangTekens[] = u"23456789TBVHA";

// Looks at the first character only: "1Aas" gives 1, while "4" or an empty text gives -1, which
// MaakKaartCode turns into code 0.
int KleurCijfer(const QString& deel)
{
    if (deel.isEmpty()) return -1;
    const char16_t c = deel[0].unicode();
    return (c >= u'0' && c <= u'3') ? int(c - u'0') : -1;
}

} // namespace

// Suit 1 with rank 14 gives 2200 + 13 + 13 = 2226. The range check matters because rank 15 of suit
// 0 would otherwise come out as 2214, the 2 of suit 1.
int MaakKaartCode(int kleur, int rang)
{
    if (kleur < 0 || kleur > 3 || rang < 2 || rang > 14) return 0;
    return 2200 + 13 * kleur + rang - 1;
}

// Counts from the first code, so each suit is a block of 13: 2226 - 2201 = 25, and 25 / 13 = 1.
int KleurVanCode(int code) { return IsKaartCode(code) ? (code - EersteKaartCode) / 13 : -1; }

// The remainder is the place within the suit, counted from rank 2: 25 % 13 + 2 = 14.
int RangVanCode(int code) { return IsKaartCode(code) ? (code - EersteKaartCode) % 13 + 2 : 0; }

QString KleurLetter(int kleur) { return (kleur >= 0 && kleur <= 3) ? QString::fromUtf16(KleurLetters[kleur]) : QString(); }

int KleurVanLetter(const QString& letter)
{
    for (int k = 0; k < 4; ++k)
        if (letter == QStringView(KleurLetters[k])) return k;
    return -1;
}

QString RangTeken(int rang) { return (rang >= 2 && rang <= 14) ? QString(QChar(RangTekens[rang - 2])) : QString(); }

int RangVanTeken(QChar teken)
{
    for (int r = 2; r <= 14; ++r)
        if (teken.unicode() == RangTekens[r - 2]) return r;
    return 0;
}

QString KaartTekst(int code)
{
    if (!IsKaartCode(code)) return QString();
    return KleurLetter(KleurVanCode(code)) + u' ' + RangTeken(RangVanCode(code));
}

int KaartCodeVanTekst(const QString& tekst)
{
    // Wrong letters need no test here: they become suit -1 or rank 0, and MaakKaartCode answers 0
    // for either.
    if (tekst.size() != 3 || tekst[1] != u' ') return 0;
    return MaakKaartCode(KleurVanLetter(tekst.left(1)), RangVanTeken(tekst[2]));
}

int RangWaarde(const QString& tekst)
{
    if (tekst.isEmpty()) return 0;
    const QChar c = tekst.back();
    const int r = RangVanTeken(c);
    // Ranks 2 to 9 fall through to the digit rule below, which gives them the same value.
    if (r >= 10) return r;
    // Any decimal digit counts by its value, "0" and "1" included.
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

QString WindWoord(int wind) { return (wind >= 1 && wind <= 4) ? QString::fromUtf16(WindWoorden[wind]) : QString(); }

QString WindLetter(int wind) { return (wind >= 1 && wind <= 4) ? QString::fromUtf16(WindLetters[wind]) : QString(); }

int WindVanWoord(const QString& woord, Qt::CaseSensitivity hoofdletters)
{
    for (int s = 1; s <= 4; ++s)
        if (woord.compare(QStringView(WindWoorden[s]), hoofdletters) == 0) return s;
    return 0;
}

int WindVanLetter(const QString& letter)
{
    for (int s = 1; s <= 4; ++s)
        if (letter == QStringView(WindLetters[s])) return s;
    return 0;
}

// One suit decides the trick: trump as soon as one is played, else the suit led. With trump 1, led
// suit 0 and cards 2213, 2214, 2212, 0, the 2 of suit 1 makes seat 2 the winner.
int SlagWinnaar(const std::array<int, 4>& kaarten, int troefKleur, int gevraagdeKleur)
{
    bool troefGespeeld = false;
    // An empty seat has suit -1, just like "no trump", so without the test on troefKleur an
    // incomplete no-trump trick would count as trumped and return 0.
    for (int k : kaarten)
        if (troefKleur >= 0 && KleurVanCode(k) == troefKleur) troefGespeeld = true;
    const int telt = troefGespeeld ? troefKleur : gevraagdeKleur;
    if (telt < 0) return 0;
    int winnaar = 0;
    int beste = 0;
    for (int s = 0; s < 4; ++s) {
        if (KleurVanCode(kaarten[s]) != telt) continue;
        const int r = RangVanCode(kaarten[s]);
        // The first of equal ranks keeps the trick (a damaged deal can hold two).
        if (r > beste) {
            beste = r;
            winnaar = s + 1;
        }
    }
    return winnaar;
}

int SlagWinnaar(const std::array<QString, 4>& kaarten, const QString& troef, const QString& gevraagd)
{
    std::array<int, 4> codes{};
    // A text that is no card becomes code 0 and so counts as an empty seat. A trump text that is
    // no suit letter becomes -1, which plays as no trump.
    for (int s = 0; s < 4; ++s) codes[s] = KaartCodeVanTekst(kaarten[s]);
    return SlagWinnaar(codes, KleurVanLetter(Tekens::ZonderBlanco(troef)), KleurVanLetter(Tekens::ZonderBlanco(gevraagd)));
}

bool MagBijspelen(int kleur, int gevraagdeKleur, const QList<int>& handKleuren)
{
    if (gevraagdeKleur < 0 || kleur == gevraagdeKleur) return true;
    return !handKleuren.contains(gevraagdeKleur);
}

Uitkomst LeesUitkomst(const QString& regel)
{
    Uitkomst u;
    // A split yields at least one part, even for an empty line, so delen[0] exists. "Noord - 1Aas"
    // gives seat 1, suit 1, rank 14 and code 2226.
    const QStringList delen = regel.split(u'-');
    u.windDeel = delen[0];
    u.windWoord = Tekens::ZonderBlanco(delen[0]);
    u.wind = WindVanWoord(u.windWoord);
    if (delen.size() < 2) return u;
    u.heeftKaartDeel = true;
    u.kaartDeel = Tekens::ZonderBlanco(delen[1]);
    u.kleur = KleurCijfer(u.kaartDeel);
    u.rangWoord = u.kaartDeel.mid(1);
    u.rang = u.rangWoord.isEmpty() ? 0 : RangVanTeken(u.rangWoord[0]);
    u.code = MaakKaartCode(u.kleur, u.rang);
    return u;
}

Uitkomst LeesUitkomstRuim(const QString& regel)
{
    Uitkomst u;
    // The blanks belong to the separator: "Noord-1Aas" has no card part here, although
    // LeesUitkomst does find one in it.
    const QStringList delen = regel.split(QStringLiteral(" - "));
    u.windDeel = delen[0];
    u.windWoord = Tekens::ZonderBlanco(delen[0]);
    u.wind = WindVanWoord(u.windWoord, Qt::CaseInsensitive);
    if (delen.size() < 2) return u;
    u.heeftKaartDeel = true;
    u.kaartDeel = delen[1];
    // A suit that is no digit reads as 0; a digit above 3 is no suit.
    const QChar c = u.kaartDeel.isEmpty() ? QChar(u'0') : u.kaartDeel[0];
    u.kleur = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    if (u.kleur > 3) u.kleur = -1;
    u.rangWoord = Tekens::ZonderBlanco(u.kaartDeel.mid(1));
    static const char16_t* const Woorden[13] = {u"2", u"3", u"4", u"5",    u"6",     u"7",    u"8",
                                                u"9", u"t", u"boer", u"vrouw", u"heer", u"aas"};
    // The table is in lower case, so the word is lowered before comparing. Only whole words match:
    // "v" leaves rang at 0, and the code then becomes 0 too.
    const QString klein = u.rangWoord.toLower();
    for (int r = 2; r <= 14; ++r)
        if (klein == QStringView(Woorden[r - 2])) u.rang = r;
    u.code = MaakKaartCode(u.kleur, u.rang);
    return u;
}

// The seats in playing order from the leader on: leader 3 gives "3412".
QString VolgordeVan(int leider)
{
    static const char16_t* const Volgordes[5] = {u"", u"1234", u"2341", u"3412", u"4123"};
    return (leider >= 1 && leider <= 4) ? QString::fromUtf16(Volgordes[leider]) : QString();
}

bool LeesSlag(const QString& regel, Slag& slag, SlagFout& fout)
{
    // Both results are reset first, so nothing of an earlier line remains. After a false return,
    // fout tells a blank line (Geen) from a bad one.
    slag = Slag();
    fout = SlagFout::Geen;
    if (Tekens::ZonderBlanco(regel).isEmpty()) return false;
    const QStringList delen = regel.split(u'|');
    slag.volgorde = delen[0];
    const QString volgorde = Tekens::ZonderBlanco(delen[0]);
    // A position past the end of the order, or a character outside "1" to "4", reads as 0, so a
    // short or empty order is no error.
    const auto cijfer = [&](qsizetype i) {
        if (i >= volgorde.size()) return 0;
        const char16_t c = volgorde[i].unicode();
        return (c >= u'1' && c <= u'4') ? int(c - u'0') : 0;
    };
    slag.leider = cijfer(0);
    slag.laatste = cijfer(3);
    slag.velden = int(delen.size()) - 1;
    // This must come before the loop: kaarten has four places, and a fifth field would be written
    // past its end.
    if (slag.velden > 4) {
        fout = SlagFout::TeveelVelden;
        return false;
    }
    for (int s = 1; s <= slag.velden; ++s) {
        const QString veld = Tekens::ZonderBlanco(delen[s]);
        if (veld.isEmpty() || veld == u"0") continue;
        bool ok = false;
        const int code = veld.toInt(&ok);
        if (!ok || !IsKaartCode(code)) {
            fout = SlagFout::GeenKaart;
            return false;
        }
        slag.kaarten[s - 1] = code;
    }
    return true;
}

QString SchrijfSlag(int leider, const std::array<int, 4>& kaarten)
{
    // Leader 3 with cards 2213, 0, 0, 2226 gives "3412|2213|0|0|2226", which LeesSlag reads back
    // to the same leader and cards.
    QString regel = VolgordeVan(leider);
    for (int k : kaarten) regel += u'|' + QString::number(IsKaartCode(k) ? k : 0);
    return regel;
}

} // namespace Kaarten
