#pragma once
// Window rescaling: the layout of a window's controls stored once, and every
// control later set to it times the change of the window's inner size, with the
// font size capped. One layout is stored at a time.

#include <QList>
#include <QPointer>

class Formulier;

namespace Bas_Aftarpel {

// One control's stored layout in twips (a line: X1, Y1, X2 - X1, Y2 - Y1) and its
// font size in points, 0 for no font.
struct ControlMaat {
    float Links = 0;
    float Boven = 0;
    float Breedte = 0;
    float Hoogte = 0;
    float FontGrootte = 0;
};

// Slot k - 1 belongs to the window's k-th control; a skipped control keeps zeros.
inline QList<ControlMaat> ControlMaten;
inline float FormSchaalBreedte = 0;
inline float FormSchaalHoogte = 0;
// The largest font size rescaling gives; the caller sets it before storing.
inline double MaxFontGrootte = 0;

// Timers, image lists, menus, dialogs and the clock label are left alone.
bool WordtOvergeslagen(const QString& naam);

// Both ignore every error.
void BewaarControlMaten(Formulier& frm);
// Nothing while the window is minimized, or when this window's layout was not
// the one stored last.
void HerschaalControls(Formulier& frm);

} // namespace Bas_Aftarpel
