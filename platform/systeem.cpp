#include "systeem.h"

#include <QDir>
#include <QListWidget>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QTextLayout>
#include <memory>

namespace Systeem {

int ZoekInLijst(const QStringList& entries, const QString& tekst, bool exact)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& e = entries[i];
        if (exact ? e.compare(tekst, Qt::CaseInsensitive) == 0 : e.startsWith(tekst, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

int ZoekInLijst(const QListWidget* lijst, const QString& tekst, bool exact)
{
    for (int i = 0; i < lijst->count(); ++i) {
        const QString e = lijst->item(i)->text();
        if (exact ? e.compare(tekst, Qt::CaseInsensitive) == 0 : e.startsWith(tekst, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QList<int> RegelBegins(const QString& tekst, const QFont& font, int breedtePx)
{
    QList<int> begins;
    int alinea = 0;
    const int n = int(tekst.size());
    while (true) {
        int eind = alinea;
        while (eind < n && tekst[eind] != u'\n' && !(tekst[eind] == u'\r' && eind + 1 < n && tekst[eind + 1] == u'\n'))
            ++eind;
        const QString stuk = tekst.mid(alinea, eind - alinea);
        if (stuk.isEmpty()) {
            begins.append(alinea);
        } else {
            QTextLayout layout(stuk, font);
            QTextOption optie;
            optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(optie);
            layout.beginLayout();
            while (true) {
                QTextLine regel = layout.createLine();
                if (!regel.isValid()) break;
                regel.setLineWidth(breedtePx);
                begins.append(alinea + regel.textStart());
            }
            layout.endLayout();
        }
        if (eind >= n) break;
        alinea = eind + (tekst[eind] == u'\r' ? 2 : 1);
        if (alinea >= n) {
            begins.append(alinea); // the empty line after a final break
            break;
        }
    }
    return begins;
}

QString SpecialeMap(int nummer)
{
    if (nummer != 38 && nummer != 42) return {};
    const auto env = QProcessEnvironment::systemEnvironment();
    QString prefix = env.value(QStringLiteral("WINEPREFIX"));
    if (prefix.isEmpty()) prefix = QDir::home().filePath(QStringLiteral(".wine"));
    const QString drive = QDir(prefix).filePath(QStringLiteral("drive_c"));
    return QDir(drive).filePath(nummer == 38 ? QStringLiteral("Program Files")
                                             : QStringLiteral("Program Files (x86)"));
}

namespace {
QString SlotPad(const QString& map) { return QDir(map).filePath(QStringLiteral(".quorvenix.lock")); }
}

QLockFile* NeemEnigeKopie(const QString& map)
{
    auto* slot = new QLockFile(SlotPad(map));
    // Never stale by age; a lock left by a copy that died is still taken over.
    slot->setStaleLockTime(0);
    if (!slot->tryLock(0)) {
        delete slot;
        return nullptr;
    }
    return slot;
}

bool HoudEnigeKopie(const QString& map)
{
    static std::unique_ptr<QLockFile> slot;
    static QString slotMap;
    if (map.isEmpty()) {
        slot.reset();
        slotMap.clear();
        return true;
    }
    const QString pad = QDir::cleanPath(QDir(map).absolutePath());
    if (slot && slotMap == pad) return true;
    auto nieuw = std::make_unique<QLockFile>(SlotPad(pad));
    nieuw->setStaleLockTime(0);
    if (!nieuw->tryLock(0)) return nieuw->error() != QLockFile::LockFailedError;
    slot = std::move(nieuw);
    slotMap = pad;
    return true;
}

} // namespace Systeem
