#include "systeem.h"

#include <QDir>
#include <QHash>
#include <QListWidget>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QFontMetricsF>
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

namespace {

// The line starts of a piece of text laid out at the width, as offsets into it.
QList<qsizetype> LegUit(const QString& stuk, const QFont& font, int breedtePx, QTextOption::WrapMode wijze)
{
    QList<qsizetype> starts;
    QTextLayout layout(stuk, font);
    QTextOption optie;
    optie.setWrapMode(wijze);
    layout.setTextOption(optie);
    layout.beginLayout();
    while (true) {
        QTextLine regel = layout.createLine();
        if (!regel.isValid()) break;
        regel.setLineWidth(breedtePx);
        starts.append(regel.textStart());
    }
    layout.endLayout();
    return starts;
}

// Where an unbroken run, too wide for one line, is broken: whole graphemes as long
// as they fit, at least one a line, measured by their advances (a run of this
// length is no word; shaping it whole would cost more than the lines are worth).
// Blanks at its end hang on its last line. Offsets into the run; one start only
// when it fits on one line.
QList<qsizetype> BreekRun(const QString& run, const QFontMetricsF& maat, int breedtePx)
{
    QHash<QStringView, qreal> breedtes;
    QList<qsizetype> starts{0};
    qsizetype eind = run.size();
    while (eind > 0 && run[eind - 1].isSpace()) --eind;
    QTextBoundaryFinder tekens(QTextBoundaryFinder::Grapheme, run);
    qreal x = 0;
    qsizetype van = 0;
    for (qsizetype tot = tekens.toNextBoundary(); tot > 0 && van < eind; van = tot, tot = tekens.toNextBoundary()) {
        const QStringView teken = QStringView(run).sliced(van, tot - van);
        auto it = breedtes.constFind(teken);
        if (it == breedtes.constEnd()) it = breedtes.insert(teken, maat.horizontalAdvance(teken.toString()));
        if (x + it.value() > breedtePx && van > starts.last()) {
            starts.append(van);
            x = 0;
        }
        x += it.value();
    }
    return starts;
}

// Line starts of one paragraph (no hard break in it), added to `begins` as
// indexes into the whole text.
//
// QTextLayout measures a word to its end before it decides whether it fits, so an
// unbroken run wider than the box would cost the rest of the run at every line it
// fills: quadratic. Such a run always begins a line, fills whole lines broken
// anywhere and leaves a tail that the next words follow. So the text before it is
// laid out on its own, the run broken by itself, and its tail starts the next
// piece: every character is laid out once.
void AlineaBegins(const QString& tekst, qsizetype van, qsizetype lengte, const QFont& font, int breedtePx,
                  QList<int>& begins)
{
    constexpr qsizetype LangeRun = 256; // shorter runs cost Qt little
    const QString alinea = tekst.mid(van, lengte);
    const QFontMetricsF maat(font);
    const auto voegToe = [&](qsizetype stukBegin, const QList<qsizetype>& starts, qsizetype aantal) {
        for (qsizetype i = 0; i < aantal; ++i) begins.append(int(van + stukBegin + starts[i]));
    };
    qsizetype stukBegin = 0;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Line, alinea);
    qsizetype vorige = 0;
    for (qsizetype p = grenzen.toNextBoundary(); p >= 0; vorige = p, p = grenzen.toNextBoundary()) {
        if (p - vorige <= LangeRun) continue;
        const QList<qsizetype> run = BreekRun(alinea.sliced(vorige, p - vorige), maat, breedtePx);
        if (run.size() < 2) continue;
        if (vorige > stukBegin) {
            const auto starts = LegUit(alinea.sliced(stukBegin, vorige - stukBegin), font, breedtePx,
                                       QTextOption::WrapAtWordBoundaryOrAnywhere);
            voegToe(stukBegin, starts, starts.size());
        }
        voegToe(vorige, run, run.size() - 1);
        stukBegin = vorige + run.last();
    }
    const auto starts = LegUit(alinea.sliced(stukBegin), font, breedtePx, QTextOption::WrapAtWordBoundaryOrAnywhere);
    voegToe(stukBegin, starts, starts.size());
}

} // namespace

QList<int> RegelBegins(const QString& tekst, const QFont& font, int breedtePx)
{
    QList<int> begins;
    int alinea = 0;
    const int n = int(tekst.size());
    while (true) {
        int eind = alinea;
        while (eind < n && tekst[eind] != u'\n' && !(tekst[eind] == u'\r' && eind + 1 < n && tekst[eind + 1] == u'\n'))
            ++eind;
        if (eind == alinea)
            begins.append(alinea);
        else
            AlineaBegins(tekst, alinea, eind - alinea, font, breedtePx, begins);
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
