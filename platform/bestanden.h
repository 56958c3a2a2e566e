#pragma once
// File operations beside the writers (schrijven.h): renaming without replacing,
// telling a link, and writing a file system's cache to its disk.

#include <QString>
#include <QStringList>

namespace Schrijven {
class Map;
}

namespace Bestanden {

// Renames a file or folder only when nothing of the new name exists, in any letter
// case. Throws VbFout 58 (file already exists) when something does, 75 when the
// file system refuses.
void HernoemZonderVervangen(const QString& van, const QString& naar);

// True when the path is a symbolic link (it is not followed to find out).
bool IsKoppeling(const QString& pad);

// Writes everything cached for the file system of the folder to its disk, so a
// copy that reported no error is on the stick before the stick may be pulled.
// Throws VbFout 75 when the disk reports a failed write.
void NaarSchijf(const QString& map);
void NaarSchijf(const Schrijven::Map& map);

} // namespace Bestanden
