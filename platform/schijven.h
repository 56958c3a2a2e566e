#pragma once
// The drive layer: the mounted volumes from /proc/self/mounts, the removable flags
// from /sys/class/block and the labels from /dev/disk/by-label. A mount point
// stands for a drive root. Names read from the system (devices, labels) enter a
// path only through Padnamen::InMap, so one that begins with ":" is still a file.
// The three sources can be pointed at fixture files and folders, so tests
// describe a machine of their own.

#include <QList>
#include <QString>

namespace Schijven {

// Drive types as the system numbers them.
enum Type { Onbepaald = 0, GeenWortel = 1, Verwisselbaar = 2, Vast = 3, Extern = 4, CdRom = 5, RamDisk = 6 };

struct Volume {
    QString wortel;  // the mount point
    QString bron;    // the mounted device or share
    QString soort;   // the file system type
    int type = Onbepaald;
};

// The volumes that stand for drives, in the order of their mount points; a mount
// point mounted over keeps only its last mount. Pseudo file systems (proc, sysfs,
// cgroup and the like) are no drives.
QList<Volume> Volumes();

// One reading of the mounts file for a whole search: while one lives, Volumes()
// and the look-ups by root below answer from the volumes it read, so a search
// over many roots reads the file once. Readings nest; the outermost one reads.
class EenLezing {
public:
    EenLezing();
    ~EenLezing();
    EenLezing(const EenLezing&) = delete;
    EenLezing& operator=(const EenLezing&) = delete;
};

// The type of the volume mounted at the root; GeenWortel when none is.
int TypeVan(const QString& wortel);

// The label of the device mounted at the root; empty when it has none.
QString LabelVan(const QString& wortel);

// The file system type of the volume mounted at the root; empty when none is.
QString SoortVan(const QString& wortel);

// Whether a file system of that type can hold the name as it is: the FAT and NTFS
// family keep no trailing dot or blank and none of the characters "*/:<>?\| or
// control characters; every type keeps 255 characters at most.
bool KanNaamHouden(const QString& soort, const QString& naam);

// The device number of the file system a path lies on (the path itself is not
// followed when it is a link); -1 when it cannot be had.
qint64 ApparaatVan(const QString& pad);

// Points the three sources elsewhere; an empty text restores a source's default.
void ZetBronnen(const QString& mounts, const QString& blokMap, const QString& labelMap);

} // namespace Schijven
