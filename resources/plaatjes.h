#pragma once
// The numbered pictures of the program (cards, suit symbols, window pictures),
// drawn once by our own code instead of being read from a resource file.

#include <QPixmap>

namespace Plaatjes {
void MaakPlaatjes();                 // draws every numbered picture once (idempotent); needs a QGuiApplication
const QPixmap& Plaatje(int nummer);  // the picture with that number; an unknown number throws VbFout(326) via Gooi(FoutNr::ResourceNietGevonden)
bool BestaatPlaatje(int nummer);
}
