#include "msendinput.h"

#include "fout.h"
#include "getal.h"
#include "tekens.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace MSendInput {

namespace {

constexpr int BeginSlots = 512;
constexpr int GroeiSlots = 511;
constexpr int Marge = 24;
// A repeat count beyond a whole 16-bit number is an overflow.
constexpr double MaxHerhaling = 32767;

enum Houder { HoudShift = 1, HoudCtrl = 2, HoudAlt = 4 };

struct Tabel {
    QHash<QString, int> KeyCodesByName;
    QHash<QString, bool> ExtendedKeysByName;
};

void RegisterKeyName(Tabel& t, int code, const QString& naam, bool uitgebreid)
{
    t.KeyCodesByName.insert(naam, code);
    if (uitgebreid) t.ExtendedKeysByName.insert(naam, true);
}

Tabel BuildKeyNameTable()
{
    Tabel t;
    const struct {
        const char* naam;
        int code;
        bool uitgebreid;
    } namen[] = {{"BACKSPACE", 8, false}, {"BS", 8, false},          {"BKSP", 8, false},
                 {"BREAK", 19, true},     {"CAPSLOCK", 20, false},   {"DELETE", 46, true},
                 {"DEL", 46, true},       {"DOWN", 40, true},        {"END", 35, true},
                 {"ENTER", 13, false},    {"ESC", 27, false},        {"HELP", 47, false},
                 {"HOME", 36, true},      {"INS", 45, true},         {"INSERT", 45, true},
                 {"LEFT", 37, true},      {"NUMLOCK", 144, true},    {"PGDN", 34, true},
                 {"PGUP", 33, true},      {"PAUSE", 19, false},      {"PRINT", 42, true},
                 {"PRTSC", 44, true},     {"PRTSCN", 44, true},      {"PRINTSCRN", 44, true},
                 {"PRINTSCREEN", 44, true}, {"RIGHT", 39, true},     {"SCROLLLOCK", 145, false},
                 {"SELECT", 41, false},   {"TAB", 9, false},         {"UP", 38, true}};
    for (const auto& n : namen) RegisterKeyName(t, n.code, QString::fromLatin1(n.naam), n.uitgebreid);
    for (int f = 1; f <= 16; ++f) RegisterKeyName(t, 111 + f, QStringLiteral("F%1").arg(f), false);
    return t;
}

// Built on first use and kept for the program's life.
const Tabel& KeyNames()
{
    static const Tabel t = BuildKeyNameTable();
    return t;
}

int HighByteOf(int v) { return (v >> 8) & 0xFF; }
int LowByteOf(int v) { return v & 0xFF; }

// The first `teken` at or after a position, asked for positions that never go
// back as the parse moves on: an answer at or past the position still stands, and
// a new search starts past the last answer. Each character is looked at once at
// most, so a string of unclosed brackets stays linear.
class Volgende {
public:
    explicit Volgende(char16_t teken) : m_teken(teken) {}
    qsizetype Zoek(const QString& s, qsizetype van)
    {
        if (m_gezocht && (m_gevonden < 0 || m_gevonden >= van)) return m_gevonden;
        m_gezocht = true;
        m_gevonden = s.indexOf(QChar(m_teken), van);
        return m_gevonden;
    }

private:
    char16_t m_teken;
    bool m_gezocht = false;
    qsizetype m_gevonden = -1; // -1: none from the last start on
};

// The parse state of one call.
struct Parser {
    QString KeyString;
    int ParsePos = 0; // from 1: the last character consumed
    QList<KeyEvent> KeyEvents;
    int KeyEventCount = 0;
    int HeldModifiers = 0;
    Volgende SluitHaakje{u')'};
    Volgende SluitAccolade{u'}'};

    void Zet(quint16 vk, quint16 scan, quint32 flags)
    {
        // A single token may queue more than the room kept free between tokens.
        if (KeyEventCount >= KeyEvents.size()) KeyEvents.resize(KeyEvents.size() + GroeiSlots);
        KeyEvent& e = KeyEvents[KeyEventCount++];
        e.wVk = vk;
        e.wScan = scan;
        e.dwFlags = flags;
    }

    void QueueModifierKey(int toets, bool los) { Zet(quint16(toets), 0, los ? Toetsenbord::Los : 0); }

    void QueueKeyPress(int toets, bool shift, bool uitgebreid, bool ctrlAlt)
    {
        const bool eigenShift = shift && !(HeldModifiers & HoudShift);
        if (eigenShift) QueueModifierKey(16, false);
        if (ctrlAlt) {
            QueueModifierKey(17, false);
            QueueModifierKey(18, false);
        }
        Zet(quint16(toets), 0, uitgebreid ? Toetsenbord::Uitgebreid : 0);
        Zet(quint16(toets), Toetsenbord::ScanCode(quint16(toets)), Toetsenbord::Los);
        if (ctrlAlt) {
            QueueModifierKey(17, true);
            QueueModifierKey(18, true);
        }
        if (eigenShift) QueueModifierKey(16, true);
    }

    void QueueUnicodeChar(char16_t c)
    {
        Zet(0, c, Toetsenbord::Unicode);
        Zet(0, c, Toetsenbord::Unicode | Toetsenbord::Los);
    }

    // The layout's key for a character through its ANSI code; -1 when it has none.
    static int ToetsVan(QChar c)
    {
        const QByteArray ansi = Tekens::Naar1252(QString(c));
        if (ansi == "?" && c != u'?') return -1;
        return Toetsenbord::ToetsVoorTeken(quint8(ansi[0]));
    }

    void QueueCharacter(QChar c)
    {
        if (c.unicode() <= 255) {
            if (c == u'~') {
                QueueKeyPress(13, false, false, false);
                return;
            }
            const int v = ToetsVan(c);
            if (v != -1) {
                const int hoog = HighByteOf(v);
                bool shift = hoog & 1;
                const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
                if (letter && Toetsenbord::IsCapsLockAan()) shift = !shift;
                QueueKeyPress(LowByteOf(v), shift, false, hoog & 6);
                return;
            }
        }
        QueueUnicodeChar(c.unicode());
    }

    static bool IsModifier(QChar c) { return c == u'+' || c == u'^' || c == u'%'; }

    // A run of modifiers, each held over the one token after the run (+^a holds
    // Shift and Ctrl around "a"), is read in a loop: a string of any length cannot
    // run the parser out of stack.
    void ParseModifiers()
    {
        std::vector<QChar> gehouden;
        bool token = false;
        for (;;) {
            const QChar teken = KeyString[ParsePos - 1];
            if (!IsModifier(teken)) {
                token = true;
                break;
            }
            QueueModifierKey(ModifierToets(teken), false);
            HeldModifiers |= MerkVan(teken);
            gehouden.push_back(teken);
            // A modifier at the very end is pressed and released on its own.
            if (ParsePos >= KeyString.size()) break;
            ++ParsePos;
        }
        if (token) ParseEnkelToken(KeyString[ParsePos - 1]);
        for (auto it = gehouden.crbegin(); it != gehouden.crend(); ++it) {
            QueueModifierKey(ModifierToets(*it), true);
            HeldModifiers &= ~MerkVan(*it);
        }
    }

    void ParseKeyGroup()
    {
        const qsizetype sluit = SluitHaakje.Zoek(KeyString, ParsePos - 1); // from the "(" on, 0-based
        if (sluit < 0 || sluit == ParsePos) return;                     // none, or "()"
        for (qsizetype i = ParsePos; i < sluit; ++i) QueueCharacter(KeyString[i]);
        ParsePos = int(sluit + 1);
    }

    void ParseBraceKey()
    {
        // From the second character after the "{", so "{}}" stands for "}".
        const qsizetype sluit = SluitAccolade.Zoek(KeyString, ParsePos + 1);
        if (sluit < 0) return;
        const QString binnen = KeyString.mid(ParsePos, sluit - ParsePos);
        ParsePos = int(sluit + 1);
        const QStringList woorden = binnen.split(u' ');
        const QString naam = woorden[0].toUpper();
        int aantal = 1;
        if (woorden.size() > 1) {
            const double v = std::nearbyint(Getal::WaardeVan(woorden[1])); // a half to the even one
            if (v > MaxHerhaling) Gooi(FoutNr::Overloop);
            if (v >= 1) aantal = int(v);
        }
        const int code = LookupKeyCode(naam);
        if (code != 0) {
            const bool uitgebreid = IsExtendedKey(naam);
            for (int k = 0; k < aantal; ++k) QueueKeyPress(code, false, uitgebreid, false);
            return;
        }
        const QChar eerste = binnen[0];
        const int v = ToetsVan(eerste);
        for (int k = 0; k < aantal; ++k) {
            // A character the layout cannot type goes as itself.
            if (v == -1)
                QueueUnicodeChar(eerste.unicode());
            else
                QueueKeyPress(LowByteOf(v), HighByteOf(v) & 1, false, HighByteOf(v) & 6);
        }
    }

    static int ModifierToets(QChar c) { return c == u'+' ? 16 : c == u'^' ? 17 : 18; }
    static int MerkVan(QChar c) { return c == u'+' ? HoudShift : c == u'^' ? HoudCtrl : HoudAlt; }

    // Any token but a modifier.
    void ParseEnkelToken(QChar c)
    {
        if (c == u'(')
            ParseKeyGroup();
        else if (c == u'{')
            ParseBraceKey();
        else
            QueueCharacter(c);
    }

    void ParseNextToken()
    {
        ++ParsePos;
        const QChar c = KeyString[ParsePos - 1];
        if (IsModifier(c))
            ParseModifiers();
        else
            ParseEnkelToken(c);
    }

    void Parse(const QString& keys)
    {
        KeyString = keys;
        SluitHaakje = Volgende(u')');
        SluitAccolade = Volgende(u'}');
        ParsePos = 0;
        KeyEventCount = 0;
        KeyEvents = QList<KeyEvent>(BeginSlots);
        while (ParsePos < KeyString.size()) {
            ParseNextToken();
            if (KeyEventCount >= KeyEvents.size() - 1 - Marge) KeyEvents.resize(KeyEvents.size() + GroeiSlots);
        }
    }
};

} // namespace

int LookupKeyCode(const QString& naam) { return KeyNames().KeyCodesByName.value(naam.toUpper(), 0); }

bool IsExtendedKey(const QString& naam) { return KeyNames().ExtendedKeysByName.value(naam.toUpper(), false); }

int KeyNameCount() { return int(KeyNames().KeyCodesByName.size()); }

Wachtrij ParseKeyString(const QString& keyString)
{
    Parser p;
    p.Parse(keyString);
    Wachtrij w;
    w.capaciteit = int(p.KeyEvents.size());
    w.events = p.KeyEvents.mid(0, p.KeyEventCount);
    for (KeyEvent& e : w.events) e.type = 1;
    return w;
}

void SendKeyString(QString& keyString, bool& wachten)
{
    Q_UNUSED(wachten)
    const Wachtrij w = ParseKeyString(keyString);
    if (!w.events.isEmpty()) Toetsenbord::Verstuur(w.events);
}

} // namespace MSendInput
