#pragma once
// Helpers of the captions editor: reading a caption file into its 52 entries,
// reading one trick line, and the typing limit of its text boxes.

#include "regels.h"

#include <QString>
#include <QStringList>

class VbTextBox;

namespace Editorhulp {

// One trick line read as the player reads it, held to what showing a trick needs.
// Throws the trapped error for a damaged line: a first field that does not begin
// with a seat digit 1 to 4 (340), fewer than five fields (9), a card field that is
// no card face 2201 to 2252 (326). Fields past the fifth are not read.
Kaarten::Slag LeesSlagRegel(const QString& regel);

// The 52 entries of a caption file, each "<n>|<caption>" padded to a record, in
// play order: entry n - 1 is the first record numbered n, so a card keeps the
// caption the player shows for it. A missing or empty file, a record past the end
// of a short file, and a record without "|" or with no card number 1 to 52 give
// no caption. Throws when the file is there but cannot be read.
QStringList LeesBijschriften(const QString& pad);

// Typing that would make the box's text longer than `max` characters (a line
// break counting two) is undone, and a "|" typed or pasted is left out; text set
// from code may be longer.
void BeperkGetypt(VbTextBox* vak, int max);

} // namespace Editorhulp
