#pragma once
// The keyboard layer: a US key layout (character to key code and shift state, key
// code to scan code) and a sink that delivers a batch of keyboard events as
// QKeyEvents to the focused control of the program's own window.

#include <QList>
#include <QtGlobal>
#include <functional>

namespace Toetsenbord {

// One keyboard event in the layout of a keyboard INPUT record.
struct Invoer {
    quint32 type = 0;    // 1 keyboard input
    quint16 wVk = 0;     // key code; 0 for a Unicode character
    quint16 wScan = 0;   // scan code, or the UTF-16 code unit of a Unicode character
    quint32 dwFlags = 0; // Uitgebreid, Los, Unicode
    quint32 time = 0;
    quint32 dwExtraInfo = 0;
};

constexpr quint32 Uitgebreid = 1; // extended key
constexpr quint32 Los = 2;        // key release
constexpr quint32 Unicode = 4;    // a character, not a key

// The key of an ANSI character: low byte the key code, high byte the shift state
// (1 Shift, 2 Ctrl, 4 Alt); -1 when the layout has no key for it.
qint16 ToetsVoorTeken(quint8 ansi);

// The scan code of a key code; 0 when the key has none.
quint16 ScanCode(quint16 toets);

// The Caps Lock toggle as the program knows it: switched by the Caps Lock events
// the sink delivers, and settable (tests).
bool IsCapsLockAan();
void ZetCapsLock(bool aan);

// Delivers the events in order to the focused control of the active window of
// this program; events without such a control are lost, as the system does.
void Verstuur(const QList<Invoer>& invoer);

// Tests receive the batch instead of having it delivered; empty restores delivery.
void ZetOntvanger(std::function<void(const QList<Invoer>&)> ontvanger);

} // namespace Toetsenbord
