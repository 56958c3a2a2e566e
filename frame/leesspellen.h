#pragma once
// The library list reader: the deal names of a folder into a window's lstSpellen.

#include <QString>

class Formulier;
class VbDirList;

namespace Kaarten {
// order 0 ascending, 1 descending.
void LeesSpellen(Formulier& frm, VbDirList* mapLijst, const QString& pad, int volgorde);
}
