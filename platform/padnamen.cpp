/*
 * Builds and checks file paths and picks the program folder. VindPad walks a path from its start,
 * corrects the letter case of each component against the disk, and joins the pieces through InMap,
 * which keeps a leading ":" from turning a name into a Qt resource path. ProgrammaMap gives one
 * folder for the run, held in static state that ZetProgrammaMap can override.
 */
#include "padnamen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& VasteMap()
{
    static QString map;
    return map;
}
}

namespace Padnamen {

QString InMap(const QString& map, const QString& naam)
{
    // With no folder the name stands alone, so ":x" becomes "./:x".
    if (map.isEmpty()) return naam.startsWith(u':') ? QStringLiteral("./") + naam : naam;
    return map.endsWith(u'/') ? map + naam : map + u'/' + naam;
}

QString VindPad(const QString& invoer)
{
    if (invoer.isEmpty()) return invoer;
    // A file path never reaches the built-in resources.
    const QString pad = invoer.startsWith(u':') ? QStringLiteral("./") + invoer : invoer;
    if (QFileInfo::exists(pad)) return pad;
    const QString schoon = QDir::cleanPath(pad);
    const bool absoluut = schoon.startsWith(u'/');
    const QStringList delen = schoon.split(u'/', Qt::SkipEmptyParts);
    QString huidig = absoluut ? QStringLiteral("/") : QStringLiteral(".");
    bool gevonden = true;
    // For "foto/A.txt" with "Foto/a.txt" on disk, the search in "." yields "Foto" and the search
    // in "Foto" yields "a.txt".
    for (qsizetype i = 0; i < delen.size(); ++i) {
        const QString& deel = delen[i];
        QString naam = deel;
        if (gevonden && deel != u"." && deel != u"..") {
            if (!QFileInfo::exists(InMap(huidig, deel))) {
                // The first equal entry in name order, found in one pass over the folder.
                naam.clear();
                QDirIterator it(huidig, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                while (it.hasNext()) {
                    it.next();
                    const QString e = it.fileName();
                    // Names compare by character code, so "README" wins from "Readme" whatever
                    // order the folder gives them in.
                    if (e.compare(deel, Qt::CaseInsensitive) == 0 && (naam.isEmpty() || e < naam)) naam = e;
                }
                // After one miss the remaining components are copied without looking, as their
                // folder does not exist.
                if (naam.isEmpty()) { naam = deel; gevonden = false; }
            }
        }
        // A relative path gets no "./" of its own; InMap adds it only before a leading ":".
        huidig = (i == 0 && !absoluut) ? InMap(QString(), naam) : InMap(huidig, naam);
    }
    return huidig;
}

bool IsVeiligeNaam(const QString& naam)
{
    if (naam.isEmpty() || naam == u"." || naam == u"..") return false;
    for (const QChar c : naam)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) return false;
    return true;
}

QString ProgrammaMap()
{
    if (!VasteMap().isEmpty()) return VasteMap();
    // Chosen once, so the library, the settings and the lock stay in one folder for
    // the whole run.
    static QString gekozen;
    // Without an application object nothing is chosen yet: the result is empty and a later call
    // tries again.
    if (gekozen.isEmpty() && QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        const QFileInfo info(exe);
        if (!exe.isEmpty() && info.isDir() && info.isWritable()) {
            gekozen = exe;
        } else {
            gekozen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            QDir().mkpath(gekozen);
        }
    }
    return gekozen;
}

void ZetProgrammaMap(const QString& pad) { VasteMap() = pad; }

} // namespace Padnamen
