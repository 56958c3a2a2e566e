/*
 * Delivers batches of keyboard records as QKeyEvents to the focused control, and answers key-code
 * and scan-code lookups for a US layout. Verstuur gives the batch to the receiver set with
 * ZetOntvanger, if there is one. Otherwise it walks the records in order, tracks the modifiers,
 * gets the character from TekenVanToets and the Qt key from QtToets, and asks Doel for the target.
 * The Caps Lock flag outlives a batch but the modifiers do not, so a batch must contain the press
 * of any modifier it relies on.
 */
#include "toetsenbord.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>

namespace {

// The program's own toggle: it starts off, whatever state the real key is in.
bool capsLock = false;

// The function-local static is built on first use, so a receiver can be set even during static
// initialisation.
std::function<void(const QList<Toetsenbord::Invoer>&)>& Ontvanger()
{
    static std::function<void(const QList<Toetsenbord::Invoer>&)> o;
    return o;
}

// The punctuation of the US layout: the key code, the character without and with Shift.
struct Leesteken {
    quint16 toets;
    char gewoon;
    char shift;
};
constexpr std::array<Leesteken, 11> kLeestekens{{{0xBA, ';', ':'},
                                                 {0xBB, '=', '+'},
                                                 {0xBC, ',', '<'},
                                                 {0xBD, '-', '_'},
                                                 {0xBE, '.', '>'},
                                                 {0xBF, '/', '?'},
                                                 {0xC0, '`', '~'},
                                                 {0xDB, '[', '{'},
                                                 {0xDC, '\\', '|'},
                                                 {0xDD, ']', '}'},
                                                 {0xDE, '\'', '"'}}};
// Shift with the digit keys 0 to 9.
constexpr char kCijferShift[] = ")!@#$%^&*(";

// The character a key gives, with or without Shift; 0 for none.
QChar TekenVanToets(quint16 toets, bool shift)
{
    // Letter and digit key codes equal the ASCII capitals and digits; lower case lies 32 higher,
    // so 0x41 without Shift gives 'a'.
    if (toets >= 'A' && toets <= 'Z') return QChar(shift ? toets : toets + 32);
    if (toets >= '0' && toets <= '9') return QChar(shift ? kCijferShift[toets - '0'] : char(toets));
    if (toets == 0x20) return QChar(u' ');
    for (const auto& l : kLeestekens)
        if (l.toets == toets) return QChar(shift ? l.shift : l.gewoon);
    return QChar();
}

// The table goes first; teken, with Shift and Caps Lock already applied, decides only for keys
// outside it. The function keys run on from 112, so 123 gives F12.
int QtToets(quint16 toets, QChar teken)
{
    switch (toets) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 16: return Qt::Key_Shift;
    case 17: return Qt::Key_Control;
    case 18: return Qt::Key_Alt;
    case 19: return Qt::Key_Pause;
    case 20: return Qt::Key_CapsLock;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 33: return Qt::Key_PageUp;
    case 34: return Qt::Key_PageDown;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 41: return Qt::Key_Select;
    case 42: return Qt::Key_Print;
    case 44: return Qt::Key_Print;
    case 45: return Qt::Key_Insert;
    case 46: return Qt::Key_Delete;
    case 47: return Qt::Key_Help;
    case 144: return Qt::Key_NumLock;
    case 145: return Qt::Key_ScrollLock;
    default: break;
    }
    if (toets >= 112 && toets <= 127) return Qt::Key_F1 + (toets - 112);
    // Qt names a printable key by the character it gives, letters in capitals.
    if (!teken.isNull()) return teken.toUpper().unicode();
    return Qt::Key_unknown;
}

// Navigation keys sent without the extended flag are those of the number pad.
bool IsBlokToets(quint16 toets) { return (toets >= 33 && toets <= 40) || toets == 45 || toets == 46; }

// The focused control of the window that holds the keyboard. A window just shown
// may not be active yet while the one that opened it, disabled, still is: a
// disabled window takes no keys, so the one enabled window that has a focused
// control takes them.
QWidget* Doel()
{
    QWidget* w = QApplication::focusWidget();
    if (w && w->window()->isEnabled()) return w;
    QWidget* enige = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isWindow() || !t->isVisible() || !t->isEnabled() || !t->focusWidget()) continue;
        // Two candidates leave no clear target, so the event is dropped rather than sent to
        // either.
        if (enige) return nullptr;
        enige = t->focusWidget();
    }
    return enige;
}

} // namespace

namespace Toetsenbord {

// Packs the shift state above the key code: 'a' gives 0x41, 'A' gives 0x141 and '!' gives 0x131.
qint16 ToetsVoorTeken(quint8 c)
{
    if (c >= 'a' && c <= 'z') return qint16(c - 32);
    if (c >= 'A' && c <= 'Z') return qint16(0x100 | c);
    if (c >= '0' && c <= '9') return qint16(c);
    // Stops at ten entries; going on to the string's terminator would make character 0 match.
    for (int i = 0; i < 10; ++i)
        if (kCijferShift[i] == char(c)) return qint16(0x100 | ('0' + i));
    for (const auto& l : kLeestekens) {
        if (l.gewoon == char(c)) return qint16(l.toets);
        if (l.shift == char(c)) return qint16(0x100 | l.toets);
    }
    switch (c) {
    case ' ': return 0x20;
    case 8: return 0x08;
    case 9: return 0x09;
    case 13: return 0x0D;
    case 10: return 0x020D; // Ctrl+Enter
    case 27: return 0x02DB; // Ctrl+[
    case 28: return 0x02DC;
    case 29: return 0x02DD;
    default: break;
    }
    if (c >= 1 && c <= 26) return qint16(0x200 | ('A' + c - 1)); // Ctrl with a letter
    return -1;
}

quint16 ScanCode(quint16 toets)
{
    // The two tables run in parallel, by keyboard row: 'A' stands at index 10 and so gets 0x1E.
    // The scan codes jump between rows, so they cannot be computed from the letter.
    static const char* const rijLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const quint16 rijScans[26] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
                                         0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26,
                                         0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    if (toets >= 'A' && toets <= 'Z')
        for (int i = 0; i < 26; ++i)
            if (rijLetters[i] == char(toets)) return rijScans[i];
    // 1 to 9 run up from 0x02 to 0x0A; 0 sits to the right of 9 on the keyboard and follows as
    // 0x0B.
    if (toets >= '1' && toets <= '9') return quint16(0x02 + (toets - '1'));
    if (toets == '0') return 0x0B;
    if (toets >= 112 && toets <= 121) return quint16(0x3B + (toets - 112)); // F1 .. F10
    switch (toets) {
    case 8: return 0x0E;
    case 9: return 0x0F;
    case 13: return 0x1C;
    case 16: return 0x2A;
    case 17: return 0x1D;
    case 18: return 0x38;
    case 19: return 0x45;
    case 20: return 0x3A;
    case 27: return 0x01;
    case 32: return 0x39;
    case 33: return 0x49;
    case 34: return 0x51;
    case 35: return 0x4F;
    case 36: return 0x47;
    case 37: return 0x4B;
    case 38: return 0x48;
    case 39: return 0x4D;
    case 40: return 0x50;
    case 44: return 0x54;
    case 45: return 0x52;
    case 46: return 0x53;
    case 122: return 0x57; // F11
    case 123: return 0x58; // F12
    case 124: return 0x64;
    case 125: return 0x65;
    case 126: return 0x66;
    case 127: return 0x67;
    case 144: return 0x45;
    case 145: return 0x46;
    case 0xBA: return 0x27;
    case 0xBB: return 0x0D;
    case 0xBC: return 0x33;
    case 0xBD: return 0x0C;
    case 0xBE: return 0x34;
    case 0xBF: return 0x35;
    case 0xC0: return 0x29;
    case 0xDB: return 0x1A;
    case 0xDC: return 0x2B;
    case 0xDD: return 0x1B;
    case 0xDE: return 0x28;
    default: return 0;
    }
}

bool IsCapsLockAan() { return capsLock; }
void ZetCapsLock(bool aan) { capsLock = aan; }

void ZetOntvanger(std::function<void(const QList<Invoer>&)> ontvanger) { Ontvanger() = std::move(ontvanger); }

void Verstuur(const QList<Invoer>& invoer)
{
    // With a receiver set nothing below runs, so a Caps Lock record in the batch does not switch
    // the toggle either.
    if (Ontvanger()) {
        Ontvanger()(invoer);
        return;
    }
    Qt::KeyboardModifiers mods;
    // A character outside the BMP comes as two Unicode keys, its high half and then
    // its low half; it is delivered whole, on the low half's press and release. A
    // half without its partner is no character and is dropped.
    char16_t hoog = 0;
    for (const Invoer& e : invoer) {
        if (e.type != 1) continue;
        const bool los = e.dwFlags & Los;
        const QEvent::Type soort = los ? QEvent::KeyRelease : QEvent::KeyPress;
        int key = Qt::Key_unknown;
        QString tekst;
        if (e.dwFlags & Unicode) {
            const QChar c(e.wScan);
            if (c.isHighSurrogate()) {
                // The release of the same high half keeps it. The low half may therefore come
                // after the high half's release as well as between its press and release.
                if (!los) hoog = e.wScan;
                else if (hoog != e.wScan) hoog = 0;
                continue;
            }
            if (c.isLowSurrogate()) {
                if (!hoog) continue;
                tekst = QString(QChar(hoog)) + c;
                // Kept through the press so that the release carries the same text, then cleared
                // so that it cannot pair with a later low half.
                if (los) hoog = 0;
            } else {
                hoog = 0;
                tekst = QString(c);
            }
        } else {
            hoog = 0;
            const Qt::KeyboardModifier mod = e.wVk == 16   ? Qt::ShiftModifier
                                             : e.wVk == 17 ? Qt::ControlModifier
                                             : e.wVk == 18 ? Qt::AltModifier
                                                           : Qt::NoModifier;
            // Updated before the event is built, so a modifier's own press already carries its
            // flag and its release no longer does.
            if (mod != Qt::NoModifier) mods.setFlag(mod, !los);
            // Only the press toggles; acting on the release too would undo it.
            if (e.wVk == 20 && !los) capsLock = !capsLock;
            bool shift = mods.testFlag(Qt::ShiftModifier);
            QChar teken = TekenVanToets(e.wVk, shift);
            // Caps Lock reverses Shift for letters only: with both on, A gives 'a', while the 1
            // key still gives '!'.
            if (capsLock && teken.isLetter()) teken = shift ? teken.toLower() : teken.toUpper();
            key = QtToets(e.wVk, teken);
            // Ctrl alone leaves the text empty, so Ctrl+C does not type a c; VbTekstRegel then
            // works out code 3 from the key. Ctrl together with Alt keeps the character.
            const bool ctrlAlleen = mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
            if (!teken.isNull() && !ctrlAlleen) tekst = QString(teken);
            else if (e.wVk == 8) tekst = QStringLiteral("\b");
            else if (e.wVk == 9) tekst = QStringLiteral("\t");
            else if (e.wVk == 13) tekst = QStringLiteral("\r");
            else if (e.wVk == 27) tekst = QString(QChar(27));
        }
        Qt::KeyboardModifiers m = mods;
        if (!(e.dwFlags & (Uitgebreid | Unicode)) && IsBlokToets(e.wVk) && !los) m |= Qt::KeypadModifier;
        // Looked up again for each event, since handling one key may move the focus or close the
        // window. The modifier and Caps Lock state above has changed even when there is no target.
        QWidget* doel = Doel();
        if (!doel) continue;
        // sendEvent returns only after the control has handled the event, so the event can live on
        // the stack.
        QKeyEvent ev(soort, key, m, e.wScan, e.wVk, 0, tekst);
        QCoreApplication::sendEvent(doel, &ev);
    }
}

} // namespace Toetsenbord
