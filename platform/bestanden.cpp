/*
 * Renames without replacing, recognises symbolic links and flushes a file system to its disk. The
 * rename and the flushes report failure through Gooi, so a normal return means the work succeeded.
 * A rename first compares the names in the target folder, then asks the kernel, and falls back on
 * a plain rename where the kernel call is unsupported.
 */
#include "bestanden.h"

#include "fout.h"
#include "schrijven.h"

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

// Closes the descriptor when the scope ends, also when Gooi throws; -1 means nothing was opened.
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
    // Within one folder "Deal" may become "deal", as the match is the source itself, but a
    // separate entry "DEAL" stops it.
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
    // EINVAL and ENOSYS mean the call or its flag is unsupported here, so the code below tries
    // instead.
    if (errno != EINVAL && errno != ENOSYS)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
#endif
    struct stat st {};
    // A dangling link also counts as a taken name, because lstat does not follow it.
    if (::lstat(Naam(naar).constData(), &st) == 0) Gooi(58, QStringLiteral("File already exists: %1").arg(naar));
    if (::rename(Naam(van).constData(), Naam(naar).constData()) != 0)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(van));
}

void NaarSchijf(const QString& map)
{
    Fd d;
    d.fd = ::open(Naam(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd < 0 || ::syncfs(d.fd) != 0)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(map));
}

void NaarSchijf(const Schrijven::Map& map)
{
    if (::syncfs(map.Fd()) != 0)
        Gooi(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error: %1").arg(map.Pad()));
}

} // namespace Bestanden
