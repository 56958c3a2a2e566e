#pragma once
// What the rename and USB windows share: their white look, a folder's deal names
// into a list, and handing the main window back when they close.

#include "formulier.h"

#include <QString>

namespace Vensterhulp {

// White background on the window and on every frame, label, check box and button.
void MaakWit(QWidget* venster);

// The subfolder names of the folder list's folder into the list, first to last or
// (descending) last to first. Names that could not safely become a path component
// and linked folders are left out. The list is emptied only once the folder has
// been read (a folder that cannot be read is error 76 and leaves the list).
void VulMetMappen(VbList* lijst, VbDirList* mappen, const QString& map, bool aflopend);

// Enables the main window again, when it is loaded.
void ZetHoofdvensterAan();

// The main window's selected deal (it is loaded when it is not yet).
QString GekozenSpel();

} // namespace Vensterhulp
