#include "mapwissen.h"

#include "fout.h"
#include "schrijven.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor that closes itself.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

[[noreturn]] void Weiger() { Gooi(FoutNr::ToegangGeweigerd); }

QByteArray Naam(const QString& naam) { return Schrijven::NaarBytes(naam); }

MapWissen::Gezien Stat(int map, const QByteArray& naam)
{
    MapWissen::Gezien g;
    struct stat st {};
    if (::fstatat(map, naam.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return g;
    g.bestaat = true;
    g.isLink = S_ISLNK(st.st_mode);
    g.isMap = S_ISDIR(st.st_mode);
    g.apparaat = quint64(st.st_dev);
    g.inode = quint64(st.st_ino);
    return g;
}

bool Zelfde(const MapWissen::Gezien& a, const MapWissen::Gezien& b)
{
    return a.bestaat && b.bestaat && a.isLink == b.isLink && a.isMap == b.isMap && a.apparaat == b.apparaat &&
           a.inode == b.inode;
}

// The entries of an open folder; split into the files to remove (plain files and
// links to a file, not hidden, as the file list shows them) and the rest.
void Lees(int map, QStringList& bestanden, QStringList& rest)
{
    const int kopie = ::dup(map);
    if (kopie < 0) Weiger();
    DIR* d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        Weiger();
    }
    while (const dirent* e = ::readdir(d)) {
        const QByteArray b(e->d_name);
        if (b == "." || b == "..") continue;
        const QString naam = Schrijven::VanBytes(b);
        // Our writers' temporaries are no part of the deal: a sweep takes them.
        if (Schrijven::IsTijdelijk(naam)) continue;
        struct stat st {};
        const bool bestand = !b.startsWith('.') && ::fstatat(map, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        (bestand ? bestanden : rest).append(naam);
    }
    ::closedir(d);
    const auto opNaam = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(bestanden.begin(), bestanden.end(), opNaam);
    std::sort(rest.begin(), rest.end(), opNaam);
}

} // namespace

namespace MapWissen {

Gezien Bekijk(const QString& ouder, const QString& naam)
{
    const Fd map(::open(Naam(ouder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (map.fd < 0) return {};
    return Stat(map.fd, Naam(naam));
}

QStringList Blijvers(const QString& pad)
{
    const Fd map(::open(Naam(pad).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (map.fd < 0) return {};
    QStringList bestanden, rest;
    Lees(map.fd, bestanden, rest);
    return rest;
}

void Verwijder(const QString& ouder, const QString& naam, const Gezien& gezien)
{
    const QByteArray n = Naam(naam);
    const Fd bib(::open(Naam(ouder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (bib.fd < 0) Gooi(FoutNr::PadNietGevonden);
    if (!Zelfde(Stat(bib.fd, n), gezien)) Weiger();
    if (::faccessat(bib.fd, ".", W_OK | X_OK, AT_EACCESS) != 0) Weiger();
    if (gezien.isLink) {
        // Only the link leaves the library, never what it points at.
        if (::unlinkat(bib.fd, n.constData(), 0) != 0) Weiger();
        return;
    }
    if (!gezien.isMap) Weiger();
    Schrijven::Map deal;
    try {
        deal = Schrijven::Map::Open(ouder).OpenIn(naam);
    } catch (const VbFout&) {
        Weiger();
    }
    const int map = deal.Fd();
    struct stat st {};
    if (::fstat(map, &st) != 0 || quint64(st.st_dev) != gezien.apparaat || quint64(st.st_ino) != gezien.inode)
        Weiger();
    if (::faccessat(map, ".", W_OK | X_OK, AT_EACCESS) != 0) Weiger();
    // What a write cut short left in the deal goes first.
    Schrijven::RuimOp(deal);
    QStringList bestanden, rest;
    Lees(map, bestanden, rest);
    // A delete that cannot finish does not start.
    if (!rest.isEmpty()) Gooi(FoutNr::ToegangGeweigerd);
    for (const QString& b : bestanden)
        if (::unlinkat(map, Naam(b).constData(), 0) != 0) Weiger();
    // The name must still be the folder just emptied.
    if (!Zelfde(Stat(bib.fd, n), gezien)) Weiger();
    if (::unlinkat(bib.fd, n.constData(), AT_REMOVEDIR) != 0) Weiger();
}

} // namespace MapWissen
