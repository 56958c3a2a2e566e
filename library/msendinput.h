#pragma once
// The keystroke sender: a key string turned into keyboard events and handed to the
// keyboard layer in one batch, as if the user had typed them.
//
// Grammar: "+", "^", "%" hold Shift, Ctrl, Alt over the next token; "(...)" makes
// its characters one token; "{NAME n}" is a named key (or the first character of
// the braces) n times; "~" is Enter; any other character is typed through the
// keyboard layout, and one the layout cannot type goes as a Unicode character.

#include "toetsenbord.h"

#include <QList>
#include <QString>

namespace MSendInput {

using KeyEvent = Toetsenbord::Invoer;

// The parsed queue of one key string: the events in order and the number of slots
// the queue had grown to.
struct Wachtrij {
    QList<KeyEvent> events;
    int capaciteit = 0;
};

// Parses the key string without sending it.
Wachtrij ParseKeyString(const QString& keyString);

// Parses the key string and sends the events in one batch; nothing is sent for an
// empty queue. The wait flag belongs to the system's own key sender, which this
// platform has not; it is not used.
void SendKeyString(QString& keyString, bool& wachten);

// The key-name table (names in capitals): the key code, 0 for an unknown name.
int LookupKeyCode(const QString& naam);
bool IsExtendedKey(const QString& naam);
int KeyNameCount();

} // namespace MSendInput
