#include "bestanden.h"

#include "fout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray Naam(const QString& pad) { return QFile::encodeName(pad); }

[[noreturn]] void GooiSchrijf(int fout, const QString& pad)
{
    if (fout == ENOSPC || fout == EDQUOT) Gooi(61, QStringLiteral("Disk full: %1").arg(pad));
    Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(pad));
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

namespace Bestanden {

bool IsKoppeling(const QString& pad)
{
    struct stat st {};
    return ::lstat(Naam(pad).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

void HernoemZonderVervangen(const QString& van, const QString& naar)
{
    const QFileInfo doel(naar);
    const QString map = doel.path();
    const QString naam = doel.fileName();
    const QString eigen = QFileInfo(van).fileName();
    const QStringList inhoud =
        QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : inhoud) {
        // The entry being renamed may differ from the new name only in letter case.
        if (e.compare(naam, Qt::CaseInsensitive) == 0 && !(QFileInfo(van).path() == map && e == eigen))
            Gooi(58, QStringLiteral("File already exists: %1").arg(naar));
    }
#ifdef SYS_renameat2
    // The kernel refuses to replace, so nothing that appeared meanwhile is lost.
    if (::syscall(SYS_renameat2, AT_FDCWD, Naam(van).constData(), AT_FDCWD, Naam(naar).constData(), 1u) == 0)
        return;
    if (errno == EEXIST || errno == ENOTEMPTY) Gooi(58, QStringLiteral("File already exists: %1").arg(naar));
    if (errno != EINVAL && errno != ENOSYS)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
#endif
    struct stat st {};
    if (::lstat(Naam(naar).constData(), &st) == 0) Gooi(58, QStringLiteral("File already exists: %1").arg(naar));
    if (::rename(Naam(van).constData(), Naam(naar).constData()) != 0)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
}

QStringList GewoneBestanden(const QString& map)
{
    // QDir leaves out hidden files and, without System, devices, pipes and sockets.
    return QDir(map).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

void Kopieer(const QString& van, const QString& naar, bool opSchijf)
{
    Fd bron;
    bron.fd = ::open(Naam(van).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (bron.fd < 0) {
        if (errno == ENOENT) Gooi(FoutNr::BestandNietGevonden, QStringLiteral("File not found: %1").arg(van));
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
    }
    struct stat st {};
    if (::fstat(bron.fd, &st) != 0 || !S_ISREG(st.st_mode))
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));

    const QFileInfo doel(naar);
    // The temporary name is hidden, so a copy cut short never shows as a deal file.
    static unsigned volgnummer = 0;
    const QByteArray begin = Naam(QDir(doel.path()).filePath(QStringLiteral(".%1.").arg(doel.fileName().left(100))));
    QByteArray sjabloon;
    Fd tijdelijk;
    for (int poging = 0; tijdelijk.fd < 0; ++poging) {
        sjabloon = begin + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(++volgnummer);
        tijdelijk.fd = ::open(sjabloon.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              (st.st_mode & 0777) | 0600);
        if (tijdelijk.fd < 0 && (errno != EEXIST || poging > 100)) GooiSchrijf(errno, naar);
    }
    const auto weg = [&](int fout) {
        ::close(tijdelijk.fd);
        tijdelijk.fd = -1;
        ::unlink(sjabloon.constData());
        GooiSchrijf(fout, naar);
    };
    // The kernel copies when it can; otherwise through a buffer.
    bool zelf = false;
    for (off_t rest = st.st_size; rest > 0 && !zelf;) {
        const ssize_t n = ::copy_file_range(bron.fd, nullptr, tijdelijk.fd, nullptr, size_t(rest), 0);
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) zelf = true;
        else if (n < 0 && errno == EINTR) continue;
        else if (n < 0) weg(errno);
        else if (n == 0) break;
        else rest -= n;
    }
    char buf[64 * 1024];
    while (zelf) {
        const ssize_t n = ::read(bron.fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(tijdelijk.fd);
            tijdelijk.fd = -1;
            ::unlink(sjabloon.constData());
            Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
        }
        for (ssize_t gedaan = 0; gedaan < n;) {
            const ssize_t w = ::write(tijdelijk.fd, buf + gedaan, size_t(n - gedaan));
            if (w < 0) {
                if (errno == EINTR) continue;
                weg(errno);
            }
            gedaan += w;
        }
    }
    if (opSchijf && ::fdatasync(tijdelijk.fd) != 0) weg(errno);
    const int fd = tijdelijk.fd;
    tijdelijk.fd = -1;
    if (::close(fd) != 0) {
        const int fout = errno;
        ::unlink(sjabloon.constData());
        GooiSchrijf(fout, naar);
    }
    // rename replaces the name itself: a link of that name is replaced, never followed.
    if (::rename(sjabloon.constData(), Naam(naar).constData()) != 0) {
        const int fout = errno;
        ::unlink(sjabloon.constData());
        GooiSchrijf(fout, naar);
    }
}

void NaarSchijf(const QString& map)
{
    Fd d;
    d.fd = ::open(Naam(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd < 0 || ::syncfs(d.fd) != 0)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(map));
}

} // namespace Bestanden
