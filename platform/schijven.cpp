#include "schijven.h"

#include "padnamen.h"
#include "schrijven.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace {

struct Bronnen {
    QString mounts = QStringLiteral("/proc/self/mounts");
    QString blok = QStringLiteral("/sys/class/block");
    QString labels = QStringLiteral("/dev/disk/by-label");
};

Bronnen& Bron()
{
    static Bronnen b;
    return b;
}

// A field of the mounts file: blanks, tabs, newlines and backslashes come as
// three octal digits after a backslash.
QString Ontsnap(const QByteArray& veld)
{
    QByteArray uit;
    for (qsizetype i = 0; i < veld.size(); ++i) {
        if (veld[i] == '\\' && i + 3 < veld.size()) {
            bool ok = false;
            const int v = veld.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                uit += char(v);
                i += 3;
                continue;
            }
        }
        uit += veld[i];
    }
    // A mount point is a name like any other: through the same mapping, every
    // byte kept.
    return Schrijven::VanBytes(uit);
}

// udev writes a label's unsafe characters as \xNN.
QString LabelUitNaam(const QString& naam)
{
    // Bytes are gathered before decoding, as one character may take several escapes: "\xc3\xa9" is
    // the single letter "é".
    QByteArray uit;
    const QByteArray b = naam.toUtf8();
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\\' && i + 3 < b.size() && b[i + 1] == 'x') {
            bool ok = false;
            const int v = b.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                uit += char(v);
                i += 3;
                continue;
            }
        }
        uit += b[i];
    }
    return QString::fromUtf8(uit);
}

// A mount of such a kind is no volume. tmpfs is not among them, so it does come through, as a
// RamDisk.
const QSet<QString>& PseudoSoorten()
{
    static const QSet<QString> s = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "pstore", "debugfs",
        "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "bpf", "binfmt_misc", "autofs", "efivarfs",
        "rpc_pipefs", "nsfs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "squashfs"};
    return s;
}

const QSet<QString>& ExterneSoorten()
{
    static const QSet<QString> s = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph",
                                    "glusterfs", "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2", "fuse.rclone"};
    return s;
}

// The kernel name of a device path: "/dev/sdb1" gives "sdb1", a link such as
// /dev/mapper/x or /dev/disk/by-uuid/y the name of what it points at.
QString ApparaatNaam(const QString& bron)
{
    if (!bron.startsWith(QStringLiteral("/dev/"))) return {};
    const QFileInfo info(bron);
    if (info.isSymLink()) return QFileInfo(info.symLinkTarget()).fileName();
    return info.fileName();
}

// Empty when the file cannot be opened, which IsVerwisselbaar takes as "no flag here" and then
// looks further.
QString LeesRegel(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readLine(64)).trimmed();
}

// The disk a partition belongs to: sdb1 to sdb, nvme0n1p2 to nvme0n1, mmcblk0p1 to mmcblk0.
QString SchijfVanDeel(const QString& naam)
{
    QString s = naam;
    while (!s.isEmpty() && s.back().isDigit()) s.chop(1);
    // The "p" goes only when a digit stands before it: "nvme0n1p2" loses its "2" and then the "p",
    // while "sdb1" loses just the "1".
    if (s.size() < naam.size() && s.endsWith(u'p') && s.size() > 1 && s[s.size() - 2].isDigit()) s.chop(1);
    return s;
}

bool IsVerwisselbaar(const QString& apparaat)
{
    const QString eigen = Padnamen::InMap(Bron().blok, apparaat);
    if (!QFileInfo::exists(eigen)) return false;
    QString waarde = LeesRegel(Padnamen::InMap(eigen, QStringLiteral("removable")));
    if (waarde.isEmpty()) {
        // A partition has no flag of its own: its disk has.
        const QString ouder = QFileInfo(QFileInfo(eigen).canonicalFilePath()).path();
        // The entry is a link into the device tree, where sdb1 lies inside the folder of sdb, so
        // the parent of its real path is the disk.
        waarde = LeesRegel(Padnamen::InMap(ouder, QStringLiteral("removable")));
        if (waarde.isEmpty())
            waarde = LeesRegel(
                Padnamen::InMap(Padnamen::InMap(Bron().blok, SchijfVanDeel(apparaat)), QStringLiteral("removable")));
    }
    return waarde == u"1";
}

// The first match decides, so the order matters: an optical drive or a zram device also has an
// entry in the block folder and would otherwise come out as Verwisselbaar or Vast.
int BepaalType(const QString& bron, const QString& soort)
{
    if (ExterneSoorten().contains(soort) || bron.startsWith(QStringLiteral("//"))) return Schijven::Extern;
    const QString apparaat = ApparaatNaam(bron);
    if (soort == u"iso9660" || soort == u"udf" || apparaat.startsWith(QStringLiteral("sr")))
        return Schijven::CdRom;
    if (soort == u"tmpfs" || soort == u"ramfs" || apparaat.startsWith(QStringLiteral("ram")) ||
        apparaat.startsWith(QStringLiteral("zram")))
        return Schijven::RamDisk;
    if (!apparaat.isEmpty() && QFileInfo::exists(Padnamen::InMap(Bron().blok, apparaat)))
        return IsVerwisselbaar(apparaat) ? Schijven::Verwisselbaar : Schijven::Vast;
    // A source outside /dev/ has no device name and ends here unless its file system decided
    // above.
    return Schijven::Onbepaald;
}

} // namespace

namespace Schijven {

namespace {

// The mounts file of a process is small; a damaged one is read no further than this.
constexpr qint64 MountsGrens = 4 * 1024 * 1024;

QList<Volume> LeesVolumes()
{
    QFile f(Bron().mounts);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // In pieces: a file of a few lines takes a few lines of memory.
    QByteArray inhoud;
    // Files under /proc report size 0, so the end shows only as an empty read.
    while (inhoud.size() < MountsGrens) {
        const QByteArray stuk = f.read(std::min<qint64>(64 * 1024, MountsGrens - inhoud.size()));
        if (stuk.isEmpty()) break;
        inhoud += stuk;
    }
    QMap<QString, Volume> opWortel;
    for (const QByteArray& regel : inhoud.split('\n')) {
        // Fields are split before Ontsnap runs: a blank inside a path is still written "\040" here
        // and cannot split it.
        const QList<QByteArray> velden = regel.simplified().split(' ');
        if (velden.size() < 3) continue;
        Volume v;
        v.bron = Ontsnap(velden[0]);
        v.wortel = Ontsnap(velden[1]);
        v.soort = Ontsnap(velden[2]);
        // A later line with the same root is mounted over the earlier one. A pseudo file system
        // there hides the volume, so its entry goes; an autofs line followed by an nfs line leaves
        // the nfs volume.
        if (v.wortel.isEmpty() || PseudoSoorten().contains(v.soort)) {
            opWortel.remove(v.wortel);
            continue;
        }
        v.type = BepaalType(v.bron, v.soort);
        opWortel.insert(v.wortel, v);
    }
    return opWortel.values();
}

// The count of EenLezing objects alive, and the list they share; the list has meaning only while
// the count is above zero.
struct Lezing {
    int diepte = 0;
    QList<Volume> volumes;
};

Lezing& HuidigeLezing()
{
    static Lezing l;
    return l;
}

} // namespace

EenLezing::EenLezing()
{
    // Only the outermost object reads; nested ones raise the count and see that same list, even
    // when something is mounted meanwhile.
    if (HuidigeLezing().diepte++ == 0) HuidigeLezing().volumes = LeesVolumes();
}

EenLezing::~EenLezing()
{
    if (--HuidigeLezing().diepte == 0) HuidigeLezing().volumes.clear();
}

QList<Volume> Volumes()
{
    // Returned by value, so a caller may go on using the list after the last EenLezing is gone.
    return HuidigeLezing().diepte > 0 ? HuidigeLezing().volumes : LeesVolumes();
}

int TypeVan(const QString& wortel)
{
    // Roots are compared exactly as the mounts file gives them: "/media/usb/" does not match
    // "/media/usb".
    for (const Volume& v : Volumes())
        if (v.wortel == wortel) return v.type;
    return GeenWortel;
}

QString LabelVan(const QString& wortel)
{
    QString apparaat;
    // A root occurs once in the list, so at most one volume sets the device.
    for (const Volume& v : Volumes())
        if (v.wortel == wortel) apparaat = ApparaatNaam(v.bron);
    if (apparaat.isEmpty()) return {};
    const QDir labels(Bron().labels);
    const QStringList namen = labels.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                               QDir::Name);
    for (const QString& n : namen) {
        const QFileInfo link(Padnamen::InMap(Bron().labels, n));
        // Link and volume meet on the kernel name: a link to "../../sdb1" and the source
        // "/dev/sdb1" both give "sdb1".
        if (link.isSymLink() && QFileInfo(link.symLinkTarget()).fileName() == apparaat) return LabelUitNaam(n);
    }
    return {};
}

QString SoortVan(const QString& wortel)
{
    for (const Volume& v : Volumes())
        if (v.wortel == wortel) return v.soort;
    return {};
}

bool KanNaamHouden(const QString& soort, const QString& naam)
{
    // Both counts must fit, the UTF-16 units and the bytes of the name as written to disk, since
    // the two can differ.
    if (naam.size() > 255 || Schrijven::NaarBytes(naam).size() > 255) return false;
    static const QSet<QString> windows = {"vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk"};
    // For a file system outside this set the length alone decides.
    if (!windows.contains(soort)) return true;
    if (naam.endsWith(u'.') || naam.endsWith(u' ')) return false;
    // A name that is not UTF-8 (its stray bytes kept as lone surrogates) has no
    // form in the UTF-16 names of these file systems.
    for (qsizetype i = 0; i < naam.size(); ++i) {
        const QChar c = naam[i];
        if (c.unicode() < 32 || QStringView(u"\"*/:<>?\\|").contains(c)) return false;
        // Surrogates must stand in pairs, high before low. The ends of the name are tested first,
        // so no neighbour outside it is read.
        if (c.isLowSurrogate() && (i == 0 || !naam[i - 1].isHighSurrogate())) return false;
        if (c.isHighSurrogate() && (i + 1 == naam.size() || !naam[i + 1].isLowSurrogate())) return false;
    }
    return true;
}

qint64 ApparaatVan(const QString& pad)
{
    struct stat st {};
    if (::lstat(Schrijven::NaarBytes(pad).constData(), &st) != 0) return -1;
    return qint64(st.st_dev);
}

void ZetBronnen(const QString& mounts, const QString& blokMap, const QString& labelMap)
{
    // A fresh copy holds the defaults, so an empty argument restores that one place.
    const Bronnen standaard;
    Bron().mounts = mounts.isEmpty() ? standaard.mounts : mounts;
    Bron().blok = blokMap.isEmpty() ? standaard.blok : blokMap;
    Bron().labels = labelMap.isEmpty() ? standaard.labels : labelMap;
}

} // namespace Schijven
