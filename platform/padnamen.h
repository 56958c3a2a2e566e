#pragma once
// File and folder names matched regardless of letter case, names from outside
// checked before they enter a path, and the program folder.

#include <QString>

namespace Padnamen {

// The path as it is on disk: each component the exact name when it exists, else
// the first entry of its folder that is equal when case is ignored. Components
// that match nothing are kept as given, so a path to a new file stays usable.
QString VindPad(const QString& pad);

// A name from a listing, a USB stick or the other program may become one path
// component: not empty, not "." or "..", and no "/", "\", ":", NUL or control
// character (no Windows or FAT name holds a ":"; a leading one would make a
// path into the program's built-in resources).
bool IsVeiligeNaam(const QString& naam);

// The path of an entry of a folder: the folder, "/" and the name as it is. Unlike
// QDir::filePath a name that looks absolute (a leading "/" or ":") stays inside
// the folder.
QString InMap(const QString& map, const QString& naam);

// The folder of the executable when it is writable, else the per-user data folder.
QString ProgrammaMap();
// Tests and benchmarks point the program folder elsewhere; an empty path restores it.
void ZetProgrammaMap(const QString& pad);

} // namespace Padnamen
