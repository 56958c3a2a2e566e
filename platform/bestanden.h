#pragma once
// File operations that never replace, follow a link or leave half a file: renaming
// without replacing, and copying through a temporary name in the target folder.

#include <QString>
#include <QStringList>

namespace Bestanden {

// Renames a file or folder only when nothing of the new name exists, in any letter
// case. Throws VbFout 58 (file already exists) when something does, 75 when the
// file system refuses.
void HernoemZonderVervangen(const QString& van, const QString& naar);

// True when the path is a symbolic link (it is not followed to find out).
bool IsKoppeling(const QString& pad);

// The plain files of a folder by name: no hidden files, no links, no devices,
// pipes or sockets, no folders.
QStringList GewoneBestanden(const QString& map);

// Copies the file to `naar`, replacing a file of that name: the bytes go to a
// temporary name in the target folder, which takes the name only when the copy is
// whole (written and, with `opSchijf`, on the disk). A link at either end is not
// followed. Throws VbFout 53 when the source is missing, 75 when it cannot be read
// or is a link, 61 (disk full) or 75 when the target cannot be written; the target
// then keeps what it had.
void Kopieer(const QString& van, const QString& naar, bool opSchijf);

// Writes everything cached for the file system of the folder to its disk, so a
// copy that reported no error is on the stick before the stick may be pulled.
// Throws VbFout 75 when the disk reports a failed write.
void NaarSchijf(const QString& map);

} // namespace Bestanden
