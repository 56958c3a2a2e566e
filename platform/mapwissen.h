#pragma once
// Removing a folder of plain files, relative to the folder that holds it and
// without following links, so that what is removed is the folder that was looked
// at: a folder swapped (for a link or another folder) in between is refused.

#include <QString>
#include <QStringList>

namespace MapWissen {

// An entry of a folder as it was seen, its link not followed.
struct Gezien {
    bool bestaat = false;
    bool isLink = false;
    bool isMap = false;
    quint64 apparaat = 0;
    quint64 inode = 0;
};

// Looks at entry `naam` of folder `ouder`.
Gezien Bekijk(const QString& ouder, const QString& naam);

// What stands in the folder that the delete would leave: hidden entries, folders,
// links that lead to no file, anything but a file (names in name order). Our
// writers' temporaries are not among them: the delete sweeps them.
QStringList Blijvers(const QString& map);

// Removes entry `naam` of `ouder`, which must still be the entry `gezien` saw: a
// link only as the link itself; a folder with every file in it (in name order,
// letter case ignored) and then the folder. Nothing is removed when the entry
// changed, when the folder holds anything that would be left (Blijvers) or when
// it may not be changed. Throws VbFout 75 when it refuses or a removal fails
// (the files removed before that stay removed).
void Verwijder(const QString& ouder, const QString& naam, const Gezien& gezien);

} // namespace MapWissen
