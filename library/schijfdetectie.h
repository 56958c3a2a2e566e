#pragma once
// Drive detection over the drive layer: the drive roots (mount points), each with
// a type name and its volume label, on the two hidden lists of a window.

#include <QString>

class Formulier;

namespace Bas_Aftarpel {

// The drive roots, each followed by a NUL, and a closing NUL; empty for none.
QString GetDriveStrings();

// Fills the window's lstDriveType with the roots and lstDriveNaam with
// "<root> [<type name>] <label>", in root order. Empty drive strings leave both
// lists as they were.
void DisplyDriveTypes(Formulier& venster, const QString& driveStrings);

// Sets the type name of the root's drive; a removable drive A: or B: leaves it.
void WatVoorDriveType(const QString& root, QString& typeNaam);

} // namespace Bas_Aftarpel
