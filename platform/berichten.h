#pragma once
// Every message box goes through here, so tests can read and answer them.

#include <QString>
#include <functional>

class QWidget;

namespace Berichten {

enum class Knoppen { OK, JaNee };
enum class Icoon { Informatie, Vraag, Uitroep, Kritiek };
enum Antwoord { vbOK = 1, vbYes = 6, vbNo = 7 };

struct Vraag {
    QString tekst;
    Knoppen knoppen;
    Icoon icoon;
    QString titel;
};

int MsgBox(const QString& tekst, Knoppen knoppen, Icoon icoon, const QString& titel);

// The window a box opened now belongs to: the window kept in front while one
// is shown (the error report), so that a window manager stacks the box above
// it; nullptr when none is.
QWidget* Eigenaar();

// A test answers every message box with this instead of showing it.
void ZetBeantwoorder(std::function<int(const Vraag&)> beantwoorder);

} // namespace Berichten
