#include "schrijven.h"

#include "fout.h"
#include "padnamen.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
// Headers that lack the renameat2 flags get the kernel's own values, since Hernoem makes the
// system call directly.
#define RENAME_NOREPLACE (1 << 0)
#endif
#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace {

// The hook is a static inside a function, so it exists from its first use, whatever the order in
// which other statics are set up.
std::function<void(const char*)>& Haak()
{
    static std::function<void(const char*)> haak;
    return haak;
}

// Reports a named point in a write to the hook; without a hook it does nothing. The hook may
// throw, which is why the constructors below call it inside a try block.
void Stap(const char* stap)
{
    if (Haak()) Haak()(stap);
}

// Temporaries this process is writing now: a sweep leaves them alone.
QSet<QByteArray>& Levend()
{
    static QSet<QByteArray> namen;
    return namen;
}

// The process number keeps running processes apart and the counter keeps the names within one
// process apart: process 4711 gets Voorvoegsel followed by 4711-1, then 4711-2. A name that is
// taken all the same is refused by O_EXCL or mkdirat, not overwritten.
QByteArray NieuweTijdelijkeNaam()
{
    static unsigned teller = 0;
    return QByteArray(Schrijven::Voorvoegsel) + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(++teller);
}

// A folder put aside has a mark beside it, its temporary name with this ending: it
// names what takes the folder's place, so a sweep puts the folder back when that
// never came, or finishes it when it did.
const QByteArray MerkEinde = ".merk";

[[noreturn]] void Weiger(const QString& pad)
{
    Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(pad));
}

// Maps a failed write to an error: no space left or a used-up quota becomes 61, and every other
// errno becomes the access error. Callers pass errno in at once or from a saved copy, because
// later calls may change it.
[[noreturn]] void GooiSchrijf(int fout, const QString& pad)
{
    if (fout == ENOSPC || fout == EDQUOT) Gooi(61, QStringLiteral("Disk full: %1").arg(pad));
    Weiger(pad);
}

// Names are bytes on disk. A name that is not UTF-8 keeps each stray byte as a
// lone surrogate U+DC80..U+DCFF, so it comes back to the same bytes.
int Utf8Lengte(const unsigned char* p, qsizetype rest)
{
    // Gives the length of the UTF-8 sequence at p, or 0 when the bytes there form none. It reads
    // p[0] unasked, so rest must be at least 1. C3 A9 gives n = 2 and the value (3 << 6) | 0x29 =
    // 0xE9, which is not below 0x80, so the answer is 2.
    const unsigned char c = p[0];
    int n = 0;
    unsigned minimum = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2, minimum = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, minimum = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, minimum = 0x10000;
    else return 0;
    // A sequence cut off by the end of the name is no sequence; this check also keeps the loop
    // below inside the buffer.
    if (rest < n) return 0;
    // The shift leaves just the value bits of the first byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    unsigned waarde = c & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        waarde = (waarde << 6) | (p[i] & 0x3F);
    }
    // Overlong forms and encoded surrogates are refused, because they would not come back as the
    // same bytes. E0 80 80 has the right shape, but its value 0 lies below 0x800.
    if (waarde < minimum || waarde > 0x10FFFF || (waarde >= 0xD800 && waarde <= 0xDFFF)) return 0;
    return n;
}

// The entries of an open folder, but "." and "..".
template <typename F> void Doorloop(int fd, F&& elk)
{
    // Opening "." anew gives a descriptor with a read position of its own, so each walk starts at
    // the first entry and fd itself stays open and unmoved. A dup would share the position.
    const int kopie = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kopie < 0) Gooi(FoutNr::ToegangGeweigerd);
    DIR* d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        Gooi(FoutNr::ToegangGeweigerd);
    }
    // All names are gathered and the folder is closed before the first call of elk. So elk may
    // remove or rename entries without disturbing the reading, and may throw without leaking the
    // stream.
    std::vector<QByteArray> namen;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray b(e->d_name);
        if (b != "." && b != "..") namen.push_back(b);
    }
    ::closedir(d);
    for (const QByteArray& b : namen) elk(b);
}

// Removes an entry and, for a folder, everything in it, never following a link.
bool WisAlles(int ouder, const QByteArray& naam, int diepte = 0)
{
    struct stat st {};
    // An entry that is already gone counts as removed, so callers can wipe a name without first
    // asking whether it exists.
    if (::fstatat(ouder, naam.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(ouder, naam.constData(), 0) == 0;
    // Limits the recursion, and with it the number of descriptors held open: the entry named by
    // the caller has depth 0, and a folder at depth 9 is left standing with false as the answer.
    if (diepte > 8) return false;
    const int fd = ::openat(ouder, naam.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool goed = true;
    try {
        // The recursive call stands before && so that one failure does not stop the rest from
        // being removed; goed still remembers it.
        Doorloop(fd, [&](const QByteArray& b) { goed = WisAlles(fd, b, diepte + 1) && goed; });
    } catch (const VbFout&) {
        goed = false;
    }
    ::close(fd);
    return goed && ::unlinkat(ouder, naam.constData(), AT_REMOVEDIR) == 0;
}

// When set, DealMap::Bewaar skips the exchange and takes the route by way of ZetOpzij, even where
// the file system could exchange.
bool& ZonderWissel()
{
    static bool aan = false;
    return aan;
}

bool& ZonderVlaggen()
{
    static bool aan = false;
    return aan;
}

bool Hernoem(int van, const QByteArray& a, int naar, const QByteArray& b, unsigned vlag)
{
    if (ZonderVlaggen() && vlag != 0) {
        errno = EINVAL;
        return false;
    }
#ifdef SYS_renameat2
    return ::syscall(SYS_renameat2, van, a.constData(), naar, b.constData(), vlag) == 0;
#else
    errno = EINVAL;
    return false;
#endif
}

// Tells a real failure from a flag that the kernel or file system does not support. It is
// meaningful only for the errno of a Hernoem that has just failed.
bool KentVlag(int fout) { return fout != EINVAL && fout != ENOSYS && fout != EOPNOTSUPP; }

// A rename that never replaces: by the kernel where the file system knows how,
// else after a look that the name is free (our writers are the only ones making
// names of this form in a folder).
bool HernoemNieuw(int van, const QByteArray& a, int naar, const QByteArray& b)
{
    if (Hernoem(van, a, naar, b, RENAME_NOREPLACE)) return true;
    if (KentVlag(errno)) return false;
    struct stat st {};
    if (::fstatat(naar, b.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(van, a.constData(), naar, b.constData()) == 0;
}

// A folder's entries on the disk: false (errno set) when the flush fails.
bool SpoelMap(int fd) { return ::fsync(fd) == 0; }

// Read-only means that no write bit is set for owner, group or others: 0444 is read-only, 0464 is
// not.
bool AlleenLezen(const struct stat& st) { return (st.st_mode & 0222) == 0; }

// A folder we may not change, or that is marked read-only, whoever runs the program.
bool MapAlleenLezen(int fd)
{
    struct stat st {};
    // The mode bits are tested apart from faccessat because root passes the access check even on a
    // folder without write bits. A folder whose state cannot be read counts as read-only.
    return ::fstat(fd, &st) != 0 || AlleenLezen(st) || ::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) != 0;
}

void SchrijfAlles(int fd, const char* data, qint64 lengte, const QString& pad)
{
    // One write may take fewer bytes than offered, so the loop moves on by what was taken. Each
    // call offers at most 1 << 30 bytes, and a call broken off by a signal is repeated.
    while (lengte > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(lengte, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            GooiSchrijf(errno, pad);
        }
        data += n;
        lengte -= n;
    }
}

// Copies an open file to another through the kernel when it can, else a buffer.
void KopieerInhoud(int bron, int doel, qint64 grootte, const QString& van, const QString& naar)
{
    bool zelf = false;
    for (qint64 rest = grootte; rest > 0 && !zelf;) {
        // With null offsets the call uses and advances the positions of both descriptors, so each
        // round goes on where the last one ended. The result 0 means the source ended before
        // grootte bytes, and what was copied stands.
        const ssize_t n = ::copy_file_range(bron, nullptr, doel, nullptr, size_t(rest), 0);
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) zelf = true;
        else if (n < 0 && errno == EINTR) continue;
        else if (n < 0) GooiSchrijf(errno, naar);
        else if (n == 0) break;
        else rest -= n;
    }
    if (!zelf) return;
    // The kernel copy may give up after some rounds, so both files go back to their start and the
    // target is emptied before the buffer copy begins from the first byte.
    if (::lseek(bron, 0, SEEK_SET) < 0 || ::ftruncate(doel, 0) != 0 || ::lseek(doel, 0, SEEK_SET) < 0) Weiger(van);
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(bron, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Weiger(van);
        }
        SchrijfAlles(doel, buf, n, naar);
    }
}

// Owns a descriptor and closes it at the end of the scope, also when an error is thrown. It
// accepts -1, so the result of an open call can go in unchecked and be tested through fd.
struct Handvat {
    int fd = -1;
    explicit Handvat(int f) : fd(f) {}
    ~Handvat()
    {
        if (fd >= 0) ::close(fd);
    }
    Handvat(const Handvat&) = delete;
    Handvat& operator=(const Handvat&) = delete;
};

// A name the writers can hold: one entry, and one line of a mark.
void ControleerNaam(const QString& naam, const QString& map)
{
    if (naam.isEmpty() || naam == u"." || naam == u".." || naam.contains(u'/') || naam.contains(QChar(0)) ||
        naam.contains(u'\n'))
        Gooi(52, QStringLiteral("Bad file name or number: %1").arg(Padnamen::InMap(map, naam)));
}

} // namespace

namespace Schrijven {

// The reverse of VanBytes. A name without characters in U+DC80..U+DCFF takes the short way through
// toUtf8; otherwise the text between the stray bytes is converted piece by piece, and U+DCE9
// becomes the single byte E9.
QByteArray NaarBytes(const QString& naam)
{
    bool los = false;
    for (const QChar c : naam)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) los = true;
    if (!los) return naam.toUtf8();
    QByteArray uit;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < naam.size(); ++i) {
        const char16_t c = naam[i].unicode();
        // A low surrogate after a high one is the second half of an ordinary character, not a
        // stray byte, and must stay in the piece that toUtf8 converts.
        const bool paar = i > 0 && QChar::isHighSurrogate(naam[i - 1].unicode());
        if (c >= 0xDC80 && c <= 0xDCFF && !paar) {
            uit += naam.mid(begin, i - begin).toUtf8();
            uit += char(c - 0xDC00);
            begin = i + 1;
        }
    }
    uit += naam.mid(begin).toUtf8();
    return uit;
}

QString VanBytes(const QByteArray& bytes)
{
    // Decoded here, not by a converter: every character stands, a byte order mark
    // anywhere in the name too.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    QString uit;
    uit.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = Utf8Lengte(p + i, bytes.size() - i);
        if (n == 0) {
            uit += QChar(char16_t(0xDC00 + p[i]));
            ++i;
            continue;
        }
        char32_t waarde = n == 1 ? p[i] : p[i] & (0x7F >> n);
        for (int k = 1; k < n; ++k) waarde = (waarde << 6) | (p[i + k] & 0x3F);
        uit += QChar::fromUcs4(waarde);
        i += n;
    }
    return uit;
}

namespace {
bool Cijfers(QByteArrayView s)
{
    if (s.isEmpty() || s.size() > 10 || s[0] == '0') return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The exact form of our temporaries: the prefix, the process, "-", the counter,
// and for a mark its ending. Nothing else of the prefix is ours.
bool IsTijdelijkeNaam(QByteArrayView b)
{
    if (!b.startsWith(QByteArrayView(Voorvoegsel))) return false;
    b = b.sliced(qsizetype(sizeof Voorvoegsel - 1));
    if (b.endsWith(QByteArrayView(MerkEinde))) b.chop(MerkEinde.size());
    const qsizetype streep = b.indexOf('-');
    return streep > 0 && Cijfers(b.first(streep)) && Cijfers(b.sliced(streep + 1));
}
} // namespace

bool IsTijdelijk(const QString& naam)
{
    return naam.startsWith(QLatin1String(Voorvoegsel)) && IsTijdelijkeNaam(NaarBytes(naam));
}

// ---- Map

Map Map::Open(const QString& pad)
{
    const QString echt = pad.startsWith(u':') ? QStringLiteral("./") + pad : pad;
    // O_NOFOLLOW refuses a link as the last part of the path, while links in the parts before it
    // are followed. Only a missing path gets its own error; a link or a plain file ends in the
    // access error.
    const int fd = ::open(NaarBytes(echt).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) Gooi(FoutNr::PadNietGevonden, QStringLiteral("Path not found: %1").arg(pad));
        Weiger(pad);
    }
    return Map(fd, pad);
}

Map Map::OpenIn(const QString& naam) const
{
    ControleerNaam(naam, m_pad);
    const int fd = ::openat(m_fd, NaarBytes(naam).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) Gooi(FoutNr::PadNietGevonden, QStringLiteral("Path not found: %1").arg(PadVan(naam)));
        Weiger(PadVan(naam));
    }
    return Map(fd, PadVan(naam));
}

Map Map::MaakIn(const QString& naam) const
{
    ControleerNaam(naam, m_pad);
    // A name that already exists is accepted here; OpenIn then refuses it if it is not a real
    // folder.
    if (::mkdirat(m_fd, NaarBytes(naam).constData(), 0777) != 0 && errno != EEXIST) GooiSchrijf(errno, PadVan(naam));
    return OpenIn(naam);
}

// The source gives up its descriptor, so that just one of the two objects closes it.
Map::Map(Map&& ander) noexcept : m_fd(ander.m_fd), m_pad(std::move(ander.m_pad)) { ander.m_fd = -1; }

Map& Map::operator=(Map&& ander) noexcept
{
    if (this != &ander) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = ander.m_fd;
        m_pad = std::move(ander.m_pad);
        ander.m_fd = -1;
    }
    return *this;
}

Map::~Map()
{
    if (m_fd >= 0) ::close(m_fd);
}

QString Map::PadVan(const QString& naam) const { return Padnamen::InMap(m_pad, naam); }

QString Map::Vind(const QString& naam) const
{
    const QByteArray exact = NaarBytes(naam);
    struct stat st {};
    const bool staat = ::fstatat(m_fd, exact.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (staat) {
        // Found as asked. A file system that ignores case finds it under the name in
        // other letters too: then the name that stands is the one in the folder.
        QString ander = naam;
        for (QChar& c : ander) c = c.isUpper() ? c.toLower() : c.toUpper();
        struct stat st2 {};
        if (ander == naam || ::fstatat(m_fd, NaarBytes(ander).constData(), &st2, AT_SYMLINK_NOFOLLOW) != 0) return naam;
    }
    struct stat map {};
    ::fstat(m_fd, &map);
    if (!m_gelezen || map.st_mtim.tv_sec != m_stand[0] || map.st_mtim.tv_nsec != m_stand[1]) {
        m_namen.clear();
        m_alle.clear();
        Doorloop(m_fd, [&](const QByteArray& b) { Onthoud(VanBytes(b)); });
        m_gelezen = true;
        m_stand[0] = map.st_mtim.tv_sec;
        m_stand[1] = map.st_mtim.tv_nsec;
    }
    const QString gevonden = m_namen.value(naam.toCaseFolded());
    if (staat) return m_alle.contains(naam) || gevonden.isEmpty() ? naam : gevonden;
    // Gone since the folder was read (a folder that has no such entry any more).
    if (!gevonden.isEmpty() && ::fstatat(m_fd, NaarBytes(gevonden).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        m_namen.remove(naam.toCaseFolded());
        m_alle.remove(gevonden);
        return QString();
    }
    return gevonden;
}

// Called after a change of our own: it takes over the folder's new modification time, so Vind does
// not read the whole folder again for it. A name that was added is passed in; one that was removed
// may stay in the list, since Vind checks each hit on disk.
void Map::Eigen(const QString& erbij) const
{
    if (!m_gelezen) return;
    if (!erbij.isEmpty()) Onthoud(erbij);
    struct stat map {};
    if (::fstat(m_fd, &map) != 0) {
        // Without a modification time the list cannot be trusted to match, so the next look-up
        // reads the folder again.
        m_gelezen = false;
        return;
    }
    m_stand[0] = map.st_mtim.tv_sec;
    m_stand[1] = map.st_mtim.tv_nsec;
}

void Map::Onthoud(const QString& naam) const
{
    if (IsTijdelijk(naam)) return;
    m_alle.insert(naam);
    QString& e = m_namen[naam.toCaseFolded()];
    if (e.isEmpty() || naam < e) e = naam;
}

namespace {
enum class Soorten { Bestanden, Mappen, Links };

QStringList Soort(const Map& map, Soorten soort)
{
    QStringList namen;
    Doorloop(map.Fd(), [&](const QByteArray& b) {
        if (b.startsWith('.')) return;
        struct stat st {};
        if (::fstatat(map.Fd(), b.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        if (soort == Soorten::Mappen ? S_ISDIR(st.st_mode)
            : soort == Soorten::Links ? S_ISLNK(st.st_mode)
                                      : S_ISREG(st.st_mode))
            namen << VanBytes(b);
    });
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return namen;
}
} // namespace

QStringList Map::Bestanden() const { return Soort(*this, Soorten::Bestanden); }
QStringList Map::Mappen() const { return Soort(*this, Soorten::Mappen); }
QStringList Map::Links() const { return Soort(*this, Soorten::Links); }

QByteArray Map::Lees(const QString& naam, qint64 grens) const
{
    ControleerNaam(naam, m_pad);
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the check on a regular
    // file then refuses the pipe.
    const Handvat f(::openat(m_fd, NaarBytes(naam).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (f.fd < 0) {
        if (errno == ENOENT) Gooi(FoutNr::BestandNietGevonden, QStringLiteral("File not found: %1").arg(PadVan(naam)));
        Weiger(PadVan(naam));
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) Weiger(PadVan(naam));
    // The limit is tested before the buffer is made, so an oversized file costs no memory.
    if (st.st_size > grens) Gooi(FoutNr::BestandTeGroot);
    QByteArray data;
    data.resize(qsizetype(st.st_size));
    qint64 gelezen = 0;
    while (gelezen < st.st_size) {
        const ssize_t n = ::read(f.fd, data.data() + gelezen, size_t(st.st_size - gelezen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Weiger(PadVan(naam));
        // A file that became shorter since fstat ends the loop early, and truncate drops the part
        // that was not filled. Bytes added after fstat are not read.
        if (n == 0) break;
        gelezen += n;
    }
    data.truncate(qsizetype(gelezen));
    return data;
}

// Hands out a bare descriptor that the caller must close. It reports every failure as -1 instead
// of throwing, also for a link or anything else that is not a regular file.
int Map::OpenBestand(const QString& naam) const
{
    const int fd = ::openat(m_fd, NaarBytes(naam).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Map::Wis(const QString& naam) const
{
    ControleerNaam(naam, m_pad);
    // A file that is not there is no error: the wanted state is already reached.
    if (::unlinkat(m_fd, NaarBytes(naam).constData(), 0) != 0 && errno != ENOENT) Weiger(PadVan(naam));
    Eigen();
}

// ---- the sweep

namespace {

// The lines of a mark: the names of what takes the folder's place, and after them
// "/<old>/<new>" for a file that went along as a copy under a new name.
QList<QByteArray> MerkRegels(int ouder, const QByteArray& opzij)
{
    const Handvat merk(::openat(ouder, (opzij + MerkEinde).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (merk.fd < 0) return {};
    QByteArray inhoud;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(merk.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || inhoud.size() > (1 << 20)) break;
        inhoud.append(buf, n);
    }
    return inhoud.split('\n');
}

// A name of a mark's line: one entry, not hidden.
bool IsGewoneNaam(const QByteArray& naam) { return !naam.isEmpty() && !naam.contains('/') && !naam.startsWith('.'); }

// The names a folder put aside was marked with, those a deal can stand under.
QList<QByteArray> Merk(int ouder, const QByteArray& opzij)
{
    QList<QByteArray> namen;
    for (const QByteArray& naam : MerkRegels(ouder, opzij))
        if (IsGewoneNaam(naam)) namen << naam;
    return namen;
}

// The copies of a mark: the old name of each file and the name its copy took.
QHash<QByteArray, QByteArray> MerkKopieen(int ouder, const QByteArray& opzij)
{
    QHash<QByteArray, QByteArray> kopieen;
    for (const QByteArray& regel : MerkRegels(ouder, opzij)) {
        if (!regel.startsWith('/')) continue;
        const QList<QByteArray> delen = regel.mid(1).split('/');
        if (delen.size() == 2 && IsGewoneNaam(delen[0]) && IsGewoneNaam(delen[1])) kopieen.insert(delen[0], delen[1]);
    }
    return kopieen;
}

// Whether a file is immutable or append-only: it cannot leave its folder, so no
// copy stands in for it.
bool IsVastgezet(int map, const QByteArray& naam)
{
    const Handvat f(::openat(map, naam.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    int vlaggen = 0;
    return f.fd >= 0 && ::ioctl(f.fd, FS_IOC_GETFLAGS, &vlaggen) == 0 && (vlaggen & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}

// Whether two entries are plain files with the same bytes.
bool ZelfdeBytes(int mapA, const QByteArray& a, int mapB, const QByteArray& b)
{
    const Handvat fa(::openat(mapA, a.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const Handvat fb(::openat(mapB, b.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat sa {}, sb {};
    if (fa.fd < 0 || fb.fd < 0 || ::fstat(fa.fd, &sa) != 0 || ::fstat(fb.fd, &sb) != 0) return false;
    if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size) return false;
    char ba[64 * 1024], bb[64 * 1024];
    for (off_t rest = sa.st_size; rest > 0;) {
        const ssize_t n = ::read(fa.fd, ba, size_t(std::min<off_t>(rest, sizeof ba)));
        if (n <= 0) return false;
        for (ssize_t gelezen = 0; gelezen < n;) {
            const ssize_t m = ::read(fb.fd, bb + gelezen, size_t(n - gelezen));
            if (m <= 0) return false;
            gelezen += m;
        }
        if (std::memcmp(ba, bb, size_t(n)) != 0) return false;
        rest -= n;
    }
    return true;
}

bool Bestaat(int map, const QByteArray& naam)
{
    struct stat st {};
    return ::fstatat(map, naam.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Folders brought back into sight under a recovered name since they were last asked for.
QStringList& Hersteld()
{
    static QStringList namen;
    return namen;
}

// Brings a folder put aside back into sight under a name that shows it was
// recovered: "<basis> hersteld", or "Hersteld" when nothing names it, with a
// number when that is taken. Empty when it cannot.
QString Herstel(int o, const QByteArray& opzij, const QByteArray& basis)
{
    const QString stam = basis.isEmpty() ? QStringLiteral("Hersteld") : VanBytes(basis) + QStringLiteral(" hersteld");
    for (int i = 1; i < 1000; ++i) {
        const QString naam = i == 1 ? stam : stam + u' ' + QString::number(i);
        // Free in any letter case: the next lookup must not take it for another deal.
        bool bezet = false;
        Doorloop(o, [&](const QByteArray& b) { bezet = bezet || VanBytes(b).compare(naam, Qt::CaseInsensitive) == 0; });
        if (bezet) continue;
        if (HernoemNieuw(o, opzij, o, NaarBytes(naam))) {
            Hersteld() << naam;
            return naam;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) return {};
    }
    return {};
}

// What a folder put aside left behind, and the folder in sight that holds it.
struct Achter {
    QStringList namen;
    QString map;
};

// Finishes a folder put aside: back under its first name when none of its names
// stands, else what it holds moves into the first that stands (an entry of the
// same file, or of the same name in any letter case, there wins) and it goes.
// It is never removed unless that deal stands: whatever cannot move stays in
// sight, in the folder put back under its first name when that is free, else
// under a recovered name; so does a folder whose mark names nothing. The mark goes
// last, once the folder is gone or in sight on the disk.
Achter Afmaken(const Map& ouder, const QByteArray& opzij)
{
    const int o = ouder.Fd();
    const QByteArray merk = opzij + MerkEinde;
    const QList<QByteArray> namen = Merk(o, opzij);
    const QHash<QByteArray, QByteArray> kopieen = MerkKopieen(o, opzij);
    const Handvat d(::openat(o, opzij.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Achter achter;
    if (d.fd >= 0) {
        QByteArray doel;
        for (const QByteArray& naam : namen)
            if (doel.isEmpty() && Bestaat(o, naam)) doel = naam;
        const Handvat t(doel.isEmpty() ? -1
                                       : ::openat(o, doel.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (namen.isEmpty()) {
            achter.map = Herstel(o, opzij, {});
        } else if (doel.isEmpty()) {
            if (HernoemNieuw(o, opzij, o, namen.first())) achter.map = VanBytes(namen.first());
            else achter.map = Herstel(o, opzij, namen.first());
        } else if (t.fd < 0) {
            // What stands under the name is no folder it can go into.
            achter.map = Herstel(o, opzij, namen.first());
        } else {
            QSet<QPair<quint64, quint64>> bestanden;
            QSet<QString> daar;
            Doorloop(t.fd, [&](const QByteArray& b) {
                struct stat st {};
                if (::fstatat(t.fd, b.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    bestanden.insert({quint64(st.st_dev), quint64(st.st_ino)});
                daar.insert(VanBytes(b).toCaseFolded());
            });
            // The deal that took its place is on the disk before anything of this one
            // goes; when it cannot be flushed, a later sweep finishes this one.
            if (::fsync(t.fd) != 0 || ::fsync(o) != 0) return achter;
            Doorloop(d.fd, [&](const QByteArray& b) {
                struct stat st {};
                if (::fstatat(d.fd, b.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
                // A file that went along as a copy goes once the copy stands whole
                // under its new name in another deal than its own.
                const bool zelfde = bestanden.contains({quint64(st.st_dev), quint64(st.st_ino)}) ||
                                    (doel != namen.first() && kopieen.contains(b) &&
                                     ZelfdeBytes(d.fd, b, t.fd, kopieen.value(b)));
                if (zelfde || daar.contains(VanBytes(b).toCaseFolded()) || IsTijdelijkeNaam(b)) {
                    if (!WisAlles(d.fd, b)) achter.namen << VanBytes(b);
                } else if (!HernoemNieuw(d.fd, b, t.fd, b)) {
                    achter.namen << VanBytes(b);
                }
            });
            ::fsync(t.fd);
            if (achter.namen.isEmpty() && ::unlinkat(o, opzij.constData(), AT_REMOVEDIR) == 0) {
            } else if (!Bestaat(o, namen.first()) && HernoemNieuw(o, opzij, o, namen.first())) {
                achter.map = VanBytes(namen.first());
            } else {
                achter.map = Herstel(o, opzij, namen.first());
            }
            if (achter.namen.isEmpty() && !achter.map.isEmpty()) achter.namen << achter.map;
        }
    }
    // A folder that is still put aside keeps its mark for a later sweep.
    if (Bestaat(o, opzij)) return achter;
    if (::fsync(o) == 0) ::unlinkat(o, merk.constData(), 0);
    return achter;
}

} // namespace

QStringList RuimOp(const Map& map)
{
    if (!map.IsOpen()) return {};
    map.m_geveegd = true;
    const qsizetype eerder = Hersteld().size();
    try {
        // Folders put aside are finished first, then every other leftover of ours
        // goes; a folder with a mark never goes with them.
        QList<QByteArray> rest;
        QSet<QByteArray> gemerkt;
        Doorloop(map.Fd(), [&](const QByteArray& b) {
            if (!IsTijdelijkeNaam(b) || Levend().contains(b)) return;
            if (b.endsWith(MerkEinde)) gemerkt.insert(b.left(b.size() - MerkEinde.size()));
            else rest << b;
        });
        for (const QByteArray& opzij : std::as_const(gemerkt))
            if (!Levend().contains(opzij)) Afmaken(map, opzij);
        for (const QByteArray& b : rest)
            if (!gemerkt.contains(b)) WisAlles(map.Fd(), b);
    } catch (const VbFout&) {
        // A folder that cannot be read now is swept at a later write.
    }
    // A deal put back is a name the next lookup must see.
    map.m_gelezen = false;
    return Hersteld().mid(eerder);
}

QStringList NeemHersteld()
{
    const QStringList namen = Hersteld();
    Hersteld().clear();
    return namen;
}

QByteArray ZetOpzij(const Map& ouder, const QString& naam, const QStringList& namen,
                    const QList<QPair<QString, QString>>& kopieen)
{
    const QString pad = ouder.PadVan(naam);
    ControleerNaam(naam, ouder.Pad());
    for (const QString& m : namen) ControleerNaam(m, ouder.Pad());
    const QByteArray opzij = NieuweTijdelijkeNaam();
    const QByteArray merk = opzij + MerkEinde;
    QByteArray inhoud;
    for (const QString& m : namen) inhoud += NaarBytes(m) + '\n';
    for (const auto& [van, naar] : kopieen) {
        ControleerNaam(van, pad);
        ControleerNaam(naar, pad);
        inhoud += '/' + NaarBytes(van) + '/' + NaarBytes(naar) + '\n';
    }
    Levend().insert(opzij);
    Levend().insert(merk);
    const auto weg = [&] {
        ::unlinkat(ouder.Fd(), merk.constData(), 0);
        Levend().remove(opzij);
        Levend().remove(merk);
    };
    const auto terug = [&](int fout) {
        weg();
        GooiSchrijf(fout, pad);
    };
    {
        // The mark is on the disk, and so is the folder's entry for it, before the
        // folder steps aside: a pulled stick never leaves a folder put aside unmarked.
        const Handvat f(
            ::openat(ouder.Fd(), merk.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (f.fd < 0) terug(errno);
        try {
            SchrijfAlles(f.fd, inhoud.constData(), inhoud.size(), pad);
        } catch (...) {
            weg();
            throw;
        }
        if (::fdatasync(f.fd) != 0) terug(errno);
    }
    if (!SpoelMap(ouder.Fd())) terug(errno);
    if (::renameat(ouder.Fd(), NaarBytes(naam).constData(), ouder.Fd(), opzij.constData()) != 0) terug(errno);
    ouder.Eigen();
    if (!SpoelMap(ouder.Fd())) {
        const int fout = errno;
        RondAf(ouder, opzij);
        GooiSchrijf(fout, pad);
    }
    Stap("opzij");
    return opzij;
}

Rest RondAf(const Map& ouder, const QByteArray& opzij)
{
    const Achter achter = Afmaken(ouder, opzij);
    Levend().remove(opzij);
    Levend().remove(opzij + MerkEinde);
    ouder.m_gelezen = false;
    return {achter.namen, achter.map};
}

// ---- Bestand

Bestand::Bestand(const Map& map, const QString& naam) : m_map(map)
{
    ControleerNaam(naam, map.Pad());
    if (!map.m_geveegd) RuimOp(map);
    // An existing file keeps its spelling: writing "deal.txt" where "Deal.txt" stands replaces
    // that one instead of adding a second file.
    const QString gevonden = map.Vind(naam);
    m_naam = gevonden.isEmpty() ? naam : gevonden;
    const QString pad = map.PadVan(m_naam);
    if (MapAlleenLezen(map.Fd())) Weiger(pad);
    struct stat st {};
    mode_t modus = 0;
    if (::fstatat(map.Fd(), NaarBytes(m_naam).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // A link is replaced by a file of our own; a read-only file is not replaced.
        if (S_ISREG(st.st_mode)) {
            if (AlleenLezen(st)) Weiger(pad);
            modus = st.st_mode & 07777;
        } else if (!S_ISLNK(st.st_mode)) {
            Weiger(pad);
        }
    }
    m_tijdelijk = NieuweTijdelijkeNaam();
    m_fd = ::openat(map.Fd(), m_tijdelijk.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) GooiSchrijf(errno, pad);
    map.Eigen();
    Levend().insert(m_tijdelijk);
    // The mode is set afterwards because the one given to openat is reduced by the process's
    // umask. Here 0 stands for no regular file to replace, and the new file then keeps its default
    // mode.
    if (modus) ::fchmod(m_fd, modus);
    try {
        Stap("tijdelijk");
    } catch (...) {
        ::close(m_fd);
        ::unlinkat(map.Fd(), m_tijdelijk.constData(), 0);
        Levend().remove(m_tijdelijk);
        throw;
    }
}

Bestand::~Bestand()
{
    if (m_fd >= 0) ::close(m_fd);
    // The temporary's name is still set only if Bewaar did not get as far as the rename; then the
    // target is untouched and only the temporary goes.
    if (!m_tijdelijk.isEmpty()) {
        ::unlinkat(m_map.Fd(), m_tijdelijk.constData(), 0);
        Levend().remove(m_tijdelijk);
        m_map.Eigen();
    }
}

void Bestand::Schrijf(const char* data, qint64 lengte)
{
    if (m_fd < 0) Weiger(m_map.PadVan(m_naam));
    SchrijfAlles(m_fd, data, lengte, m_map.PadVan(m_naam));
}

void Bestand::Bewaar(bool opSchijf)
{
    const QString pad = m_map.PadVan(m_naam);
    if (m_fd < 0) Weiger(pad);
    Stap("geschreven");
    if (opSchijf && ::fdatasync(m_fd) != 0) GooiSchrijf(errno, pad);
    Stap("op schijf");
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) GooiSchrijf(errno, pad);
    // Made read-only while we wrote: it stays as it is.
    struct stat st {};
    const QByteArray naam = NaarBytes(m_naam);
    if (::fstatat(m_map.Fd(), naam.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        AlleenLezen(st))
        Weiger(pad);
    if (::renameat(m_map.Fd(), m_tijdelijk.constData(), m_map.Fd(), naam.constData()) != 0) GooiSchrijf(errno, pad);
    Levend().remove(m_tijdelijk);
    m_tijdelijk.clear();
    m_map.Eigen(m_naam);
    if (opSchijf && !SpoelMap(m_map.Fd())) GooiSchrijf(errno, pad);
    Stap("hernoemd");
}

void SchrijfBestand(const Map& map, const QString& naam, const QByteArray& bytes, bool opSchijf)
{
    Bestand b(map, naam);
    b.Schrijf(bytes);
    b.Bewaar(opSchijf);
}

void SchrijfBestand(const QString& pad, const QByteArray& bytes, bool opSchijf)
{
    const qsizetype streep = pad.lastIndexOf(u'/');
    // "a/b.txt" splits into "a" and "b.txt", "b.txt" uses the current folder, and "/b.txt" uses
    // the root. A path that ends in a slash leaves an empty name, which the Bestand constructor
    // refuses.
    const QString map = streep < 0 ? QStringLiteral(".") : streep == 0 ? QStringLiteral("/") : pad.left(streep);
    Map m;
    try {
        m = Map::Open(Padnamen::VindPad(map));
    } catch (const VbFout& f) {
        // A file that cannot be made where it should stand is an access error.
        if (f.Nummer == FoutNr::PadNietGevonden) Weiger(pad);
        throw;
    }
    SchrijfBestand(m, pad.mid(streep + 1), bytes, opSchijf);
}

// ---- DealMap

DealMap::DealMap(const Map& ouder, const QString& naam) : m_ouder(ouder)
{
    ControleerNaam(naam, ouder.Pad());
    if (IsTijdelijk(naam)) Weiger(ouder.PadVan(naam));
    if (!ouder.m_geveegd) RuimOp(ouder);
    const QString gevonden = ouder.Vind(naam);
    m_naam = gevonden.isEmpty() ? naam : gevonden;
    const QString pad = ouder.PadVan(m_naam);
    if (MapAlleenLezen(ouder.Fd())) Weiger(pad);
    struct stat st {};
    if (::fstatat(ouder.Fd(), NaarBytes(m_naam).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISDIR(st.st_mode)) Weiger(pad);
        // The old folder stays open while the new one is filled: NaamVoor, OudeModus and NeemOver
        // read from it, and Bewaar compares it with what then stands under the name.
        m_oud = ouder.OpenIn(m_naam);
        if (MapAlleenLezen(m_oud.Fd())) Weiger(pad);
    }
    m_tijdelijk = NieuweTijdelijkeNaam();
    if (::mkdirat(ouder.Fd(), m_tijdelijk.constData(), 0777) != 0) GooiSchrijf(errno, pad);
    ouder.Eigen();
    Levend().insert(m_tijdelijk);
    try {
        m_werk = ouder.OpenIn(QString::fromLatin1(m_tijdelijk));
        Stap("tijdelijk");
    } catch (...) {
        // The working folder is closed before it is wiped, and the member is left empty.
        m_werk = Map();
        WisAlles(ouder.Fd(), m_tijdelijk);
        Levend().remove(m_tijdelijk);
        throw;
    }
}

DealMap::~DealMap()
{
    m_werk = Map();
    if (!m_tijdelijk.isEmpty()) {
        WisAlles(m_ouder.Fd(), m_tijdelijk);
        Levend().remove(m_tijdelijk);
        m_ouder.Eigen();
    }
}

// Picks the spelling for a file: one already written in this deal, else the one in the old folder,
// else the name as given. With "Foto.jpg" in the old folder, "foto.JPG" is written as "Foto.jpg",
// so no two files differ only in case.
QString DealMap::NaamVoor(const QString& bestand) const
{
    for (const QString& g : m_geschreven)
        if (g.compare(bestand, Qt::CaseInsensitive) == 0) return g;
    if (m_oud.IsOpen()) {
        const QString oud = m_oud.Vind(bestand);
        if (!oud.isEmpty()) return oud;
    }
    return bestand;
}

namespace {

// The mode of the old file a new one replaces (0 when there is none); a read-only
// old file is refused unless it is only carried over.
mode_t OudeModus(const Map& oud, const QString& naam, bool overnemen)
{
    if (!oud.IsOpen()) return 0;
    struct stat st {};
    if (::fstatat(oud.Fd(), NaarBytes(naam).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    // A file cannot take the name of a subfolder in the old deal, so this is refused even when
    // files are only carried over.
    if (S_ISDIR(st.st_mode)) Weiger(oud.PadVan(naam));
    if (!S_ISREG(st.st_mode)) return 0;
    if (AlleenLezen(st) && !overnemen) Weiger(oud.PadVan(naam));
    return st.st_mode & 07777;
}

} // namespace

// Writes into the working folder only; nothing shows under the deal's name until Bewaar. Setting
// the same file twice is allowed: O_TRUNC empties the first version and the last one counts.
void DealMap::Zet(const QString& bestand, const QByteArray& bytes)
{
    ControleerNaam(bestand, m_naam);
    if (IsTijdelijk(bestand)) Weiger(bestand);
    const QString naam = NaamVoor(bestand);
    const mode_t modus = OudeModus(m_oud, naam, false);
    const QString pad = m_ouder.PadVan(Padnamen::InMap(m_naam, naam));
    const Handvat f(::openat(m_werk.Fd(), NaarBytes(naam).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                        0666));
    if (f.fd < 0) GooiSchrijf(errno, pad);
    SchrijfAlles(f.fd, bytes.constData(), bytes.size(), pad);
    if (modus) ::fchmod(f.fd, modus);
    // NeemOver skips the names in this list and Bewaar syncs them, so a name is added only once
    // its file is complete.
    if (!m_geschreven.contains(naam)) m_geschreven << naam;
}

namespace {
// Copies plain file `b` of folder `van`, no link followed, as file `doel` of folder
// `naar`, opened with `vlag` besides (O_TRUNC or O_EXCL); `modus` is set on it when
// it is not -1.
void KopieerTussen(int van, const QByteArray& b, int naar, const QByteArray& doel, int vlag, int modus,
                   const QString& vanPad, const QString& naarPad)
{
    const Handvat uit(::openat(van, b.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (uit.fd < 0) {
        if (errno == ENOENT) Gooi(FoutNr::BestandNietGevonden, QStringLiteral("File not found: %1").arg(vanPad));
        Weiger(vanPad);
    }
    struct stat st {};
    if (::fstat(uit.fd, &st) != 0 || !S_ISREG(st.st_mode)) Weiger(vanPad);
    const Handvat in(::openat(naar, doel.constData(), O_WRONLY | O_CREAT | vlag | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (in.fd < 0) GooiSchrijf(errno, naarPad);
    KopieerInhoud(uit.fd, in.fd, st.st_size, vanPad, naarPad);
    if (modus >= 0) ::fchmod(in.fd, mode_t(modus));
}

// A plain file of `bron` into the folder being built; `modus` 0: the umask's.
void KopieerBestand(const Map& werk, const Map& bron, const QString& bestand, const QString& naam, mode_t modus,
                    const QString& pad)
{
    KopieerTussen(bron.Fd(), NaarBytes(bestand), werk.Fd(), NaarBytes(naam), O_TRUNC, modus ? int(modus) : -1,
                  bron.PadVan(bestand), pad);
}
} // namespace

// The source name is taken exactly as given, while the target name goes through NaamVoor and
// follows an existing spelling.
void DealMap::Kopieer(const Map& bron, const QString& bestand, const QString& naar)
{
    ControleerNaam(bestand, bron.Pad());
    ControleerNaam(naar, m_naam);
    if (IsTijdelijk(naar)) Weiger(naar);
    const QString naam = NaamVoor(naar);
    const mode_t modus = OudeModus(m_oud, naam, false);
    KopieerBestand(m_werk, bron, bestand, naam, modus, m_ouder.PadVan(Padnamen::InMap(m_naam, naam)));
    if (!m_geschreven.contains(naam)) m_geschreven << naam;
}

namespace {

// Carries entry `b` of folder `van` into folder `naar` under its own name: a plain
// file as a copy with its mode, a link as the same link, a folder with all it
// holds (our own temporaries left out). Anything else is refused by name.
void NeemMee(int van, int naar, const QByteArray& b, const QString& pad, int diepte)
{
    struct stat st {};
    if (::fstatat(van, b.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) Weiger(pad);
    if (S_ISREG(st.st_mode)) {
        KopieerTussen(van, b, naar, b, O_EXCL, int(st.st_mode & 07777), pad, pad);
    } else if (S_ISLNK(st.st_mode)) {
        // A link stays the same link, pointing where it pointed.
        char doel[4096];
        const ssize_t n = ::readlinkat(van, b.constData(), doel, sizeof doel - 1);
        if (n < 0) Weiger(pad);
        doel[n] = 0;
        if (::symlinkat(doel, naar, b.constData()) != 0) GooiSchrijf(errno, pad);
    } else if (S_ISDIR(st.st_mode) && diepte < 16) {
        const Handvat bron(::openat(van, b.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (bron.fd < 0) Weiger(pad);
        if (::mkdirat(naar, b.constData(), 0700) != 0) GooiSchrijf(errno, pad);
        const Handvat map(::openat(naar, b.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (map.fd < 0) GooiSchrijf(errno, pad);
        Doorloop(bron.fd, [&](const QByteArray& e) {
            if (!IsTijdelijkeNaam(e)) NeemMee(bron.fd, map.fd, e, Padnamen::InMap(pad, VanBytes(e)), diepte + 1);
        });
        ::fchmod(map.fd, st.st_mode & 07777);
    } else {
        Weiger(pad);
    }
}

// Every file and folder under an open folder on the disk, the folder last; false
// (errno set) when a flush fails.
bool SpoelAlles(int fd, int diepte = 0)
{
    bool goed = true;
    int fout = 0;
    Doorloop(fd, [&](const QByteArray& b) {
        struct stat st {};
        if (!goed || ::fstatat(fd, b.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return;
        const Handvat f(::openat(fd, b.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (f.fd < 0) {
            goed = false;
        } else if (S_ISREG(st.st_mode)) {
            goed = ::fdatasync(f.fd) == 0;
        } else {
            goed = diepte < 16 && SpoelAlles(f.fd, diepte + 1);
        }
        if (!goed && !fout) fout = errno;
    });
    if (goed && ::fsync(fd) != 0) {
        goed = false;
        fout = errno;
    }
    if (!goed) errno = fout ? fout : EIO;
    return goed;
}

} // namespace

void DealMap::NeemOver()
{
    if (!m_oud.IsOpen() || m_overgenomen) return;
    // Every entry of the old folder not written, hidden ones and folders too.
    Doorloop(m_oud.Fd(), [&](const QByteArray& b) {
        if (IsTijdelijkeNaam(b)) return;
        const QString naam = VanBytes(b);
        for (const QString& g : m_geschreven)
            if (g.compare(naam, Qt::CaseInsensitive) == 0) return;
        NeemMee(m_oud.Fd(), m_werk.Fd(), b, m_ouder.PadVan(Padnamen::InMap(m_naam, naam)), 0);
        m_geschreven << naam;
    });
    m_overgenomen = true;
}

void DealMap::Bewaar(bool opSchijf)
{
    const QString pad = m_ouder.PadVan(m_naam);
    if (m_bewaard || !m_werk.IsOpen()) Weiger(pad);
    // A replace carries every entry of the old folder, or refuses naming it.
    NeemOver();
    Stap("geschreven");
    bool gespoeld = false;
    const auto spoel = [&] {
        if (!gespoeld && !SpoelAlles(m_werk.Fd())) GooiSchrijf(errno, pad);
        gespoeld = true;
    };
    if (opSchijf) spoel();
    Stap("op schijf");
    const QByteArray naam = NaarBytes(m_naam);
    const int o = m_ouder.Fd();
    const auto klaar = [&] {
        Levend().remove(m_tijdelijk);
        m_tijdelijk.clear();
        m_bewaard = true;
    };
    if (!m_oud.IsOpen()) {
        // A new deal appears whole or not at all, and never over one that came meanwhile.
        if (!m_ouder.Vind(m_naam).isEmpty()) Gooi(58, QStringLiteral("File already exists: %1").arg(pad));
        if (!HernoemNieuw(o, m_tijdelijk, o, naam)) {
            if (errno == EEXIST || errno == ENOTEMPTY) Gooi(58, QStringLiteral("File already exists: %1").arg(pad));
            GooiSchrijf(errno, pad);
        }
        m_ouder.Eigen(m_naam);
        if (opSchijf && !SpoelMap(o)) {
            // Not on the disk: it goes back to being a temporary, when it can.
            const int fout = errno;
            m_ouder.m_gelezen = false;
            if (::renameat(o, naam.constData(), o, m_tijdelijk.constData()) == 0) GooiSchrijf(fout, pad);
            klaar();
            GooiSchrijf(fout, pad);
        }
        klaar();
        Stap("hernoemd");
        return;
    }
    // The name must still be the folder that was read.
    struct stat nu {}, oud {};
    if (::fstatat(o, naam.constData(), &nu, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(m_oud.Fd(), &oud) != 0 ||
        nu.st_dev != oud.st_dev || nu.st_ino != oud.st_ino)
        Weiger(pad);
    if (!ZonderWissel() && Hernoem(o, m_tijdelijk, o, naam, RENAME_EXCHANGE)) {
        m_ouder.Eigen();
        if (opSchijf && !SpoelMap(o)) {
            // The old deal back; should that fail too, the new one holds all it held.
            const int fout = errno;
            if (Hernoem(o, m_tijdelijk, o, naam, RENAME_EXCHANGE)) GooiSchrijf(fout, pad);
        }
        m_bewaard = true;
        Stap("gewisseld");
    } else {
        if (!ZonderWissel() && KentVlag(errno)) GooiSchrijf(errno, pad);
        // No exchange on this file system: the old folder steps aside, marked so a
        // sweep puts it back if the new one never takes its place. The new one is
        // on the disk first, whatever the caller asked: the old one goes once the
        // new one stands.
        spoel();
        m_oud = Map();
        const QByteArray opzij = ZetOpzij(m_ouder, m_naam, {m_naam});
        if (::renameat(o, m_tijdelijk.constData(), o, naam.constData()) != 0) {
            const int fout = errno;
            RondAf(m_ouder, opzij);
            GooiSchrijf(fout, pad);
        }
        if (!SpoelMap(o)) {
            const int fout = errno;
            if (::renameat(o, naam.constData(), o, m_tijdelijk.constData()) == 0) {
                RondAf(m_ouder, opzij);
                GooiSchrijf(fout, pad);
            }
        }
        klaar();
        Stap("gewisseld");
        const Rest rest = RondAf(m_ouder, opzij);
        m_ouder.Eigen();
        Stap("opgeruimd");
        if (!rest.namen.isEmpty())
            Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1 is replaced, but %2 stayed in %3")
                                               .arg(pad, rest.namen.join(QStringLiteral(", ")),
                                                    rest.map.isEmpty() ? pad : m_ouder.PadVan(rest.map)));
        return;
    }
    m_ouder.Eigen();
    m_oud = Map();
    WisAlles(o, m_tijdelijk);
    m_ouder.Eigen();
    klaar();
    Stap("opgeruimd");
}

void HernoemMap(const Map& ouder, const QString& oud, const QString& nieuw,
                const std::function<QString(const QString&)>& bestandsNaam)
{
    ControleerNaam(nieuw, ouder.Pad());
    if (IsTijdelijk(nieuw) || IsTijdelijk(oud)) Weiger(ouder.PadVan(nieuw));
    if (!ouder.m_geveegd) RuimOp(ouder);
    // The files of a linked folder lie outside the folder: they are not renamed.
    const Map deal = ouder.OpenIn(oud);
    const QString nieuwPad = ouder.PadVan(nieuw);
    if (!ouder.Vind(nieuw).isEmpty()) Gooi(58, QStringLiteral("File already exists: %1").arg(nieuwPad));
    // The plain files, not hidden, in the file list's order.
    QStringList bestanden;
    Doorloop(deal.Fd(), [&](const QByteArray& b) {
        struct stat st {};
        if (!b.startsWith('.') && ::fstatat(deal.Fd(), b.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            bestanden << VanBytes(b);
    });
    std::sort(bestanden.begin(), bestanden.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });

    // The files that went along as copies, where no hard link could be made: the
    // mark names them, so that their old names go once the renamed deal stands.
    QList<QPair<QString, QString>> gekopieerd;
    const QByteArray tijdelijk = NieuweTijdelijkeNaam();
    if (::mkdirat(ouder.Fd(), tijdelijk.constData(), 0777) != 0) Weiger(nieuwPad);
    ouder.Eigen();
    const auto terug = [&] {
        WisAlles(ouder.Fd(), tijdelijk);
        ouder.Eigen();
    };
    try {
        const Map werk = ouder.OpenIn(QString::fromLatin1(tijdelijk));
        QStringList genomen;
        for (const QString& naam : bestanden) {
            const QString naar = bestandsNaam(naam);
            const QString pad = Padnamen::InMap(nieuwPad, naar);
            ControleerNaam(naar, nieuwPad);
            for (const QString& g : genomen)
                if (g.compare(naar, Qt::CaseInsensitive) == 0) Gooi(58, QStringLiteral("File already exists: %1").arg(pad));
            const bool gelinkt =
                ZonderVlaggen() ? (errno = EPERM, false)
                                : ::linkat(deal.Fd(), NaarBytes(naam).constData(), werk.Fd(), NaarBytes(naar).constData(), 0) == 0;
            if (!gelinkt) {
                if (errno == EEXIST) Gooi(58, QStringLiteral("File already exists: %1").arg(pad));
                // A file system without hard links (FAT, exFAT) gets a copy with the
                // file's mode; the old folder still holds the deal until the copy stands.
                if ((errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK && errno != EXDEV) ||
                    IsVastgezet(deal.Fd(), NaarBytes(naam)))
                    Weiger(deal.PadVan(naam));
                struct stat st {};
                if (::fstatat(deal.Fd(), NaarBytes(naam).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                    Weiger(deal.PadVan(naam));
                KopieerBestand(werk, deal, naam, naar, st.st_mode & 07777, pad);
                gekopieerd.append({naam, naar});
            }
            genomen << naar;
        }
        // Copies are on the disk with the folder; links were there already.
        if (!(gekopieerd.isEmpty() ? SpoelMap(werk.Fd()) : SpoelAlles(werk.Fd())) || !SpoelMap(ouder.Fd()))
            GooiSchrijf(errno, nieuwPad);
    } catch (...) {
        // Only links of our own were made: the deal is untouched.
        terug();
        throw;
    }

    // A kill between the two steps is mended by the next sweep, which puts the old
    // folder back.
    QByteArray opzij;
    try {
        opzij = ZetOpzij(ouder, oud, {oud, nieuw}, gekopieerd);
    } catch (...) {
        terug();
        throw;
    }
    if (!HernoemNieuw(ouder.Fd(), tijdelijk, ouder.Fd(), NaarBytes(nieuw))) {
        const int fout = errno;
        RondAf(ouder, opzij);
        terug();
        if (fout == EEXIST || fout == ENOTEMPTY) Gooi(58, QStringLiteral("File already exists: %1").arg(nieuwPad));
        Weiger(nieuwPad);
    }
    ouder.Eigen(nieuw);
    // The renamed deal is on the disk before anything of the old folder goes.
    if (!SpoelMap(ouder.Fd())) {
        const int fout = errno;
        if (::renameat(ouder.Fd(), NaarBytes(nieuw).constData(), ouder.Fd(), tijdelijk.constData()) == 0) {
            RondAf(ouder, opzij);
            terug();
            GooiSchrijf(fout, nieuwPad);
        }
    }
    Stap("hernoemd");
    // The old names are links to the deal's own files, or their copies, and go with
    // the old folder.
    const Rest achter = RondAf(ouder, opzij);
    if (!achter.namen.isEmpty())
        Gooi(FoutNr::ToegangGeweigerd,
             QStringLiteral("Path/File access error: %1 is renamed %2, but %3 stayed in %4")
                 .arg(ouder.PadVan(oud), nieuwPad, achter.namen.join(QStringLiteral(", ")),
                      ouder.PadVan(achter.map.isEmpty() ? oud : achter.map)));
}

// An empty function switches the reports off again.
void ZetStapHaak(std::function<void(const char*)> haak) { Haak() = std::move(haak); }

void ZetZonderWissel(bool aan) { ZonderWissel() = aan; }

void ZetZonderVlaggen(bool aan) { ZonderVlaggen() = aan; }

} // namespace Schrijven
