// Kills the real export, import and rename at random moments and checks what is
// left. Each round builds a small library and stick, starts this program again as
// a child that does one copy or rename through its window, and ends the child by
// SIGKILL at a random moment of that work. Then it checks that every deal is whole
// as before or as after, that nothing was written outside the library and the
// stick's exchange folder, and, once the child has run again and swept the folders
// it writes into, that no temporary is left.
//
//   bench_killen [--rondes 50] [--deals 30] [--soort export,import,hernoem]
//                [--zonder-wissel] [--zonder-vlaggen] [--merk-leeg]
//
// --zonder-wissel takes the way of a file system that cannot exchange two folders
// (the old deal steps aside under a mark); --zonder-vlaggen that of one with no
// rename flags and no hard links at all (exFAT: a rename copies). --merk-leeg empties every mark a kill
// left, as a pulled stick may: a deal put aside must then come back under a
// recovered name, whole ("hersteld"), never be lost.
//
// The deals are judged once the program has run again (it sweeps the library as it
// starts): a rename killed after the old folder stepped aside is put back then.
// Both deals standing would be counted apart ("beide").

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "frmtarpel01.h"
#include "frmtarpel04.h"
#include "frmtarpel07.h"
#include "padnamen.h"
#include "schijven.h"
#include "schrijven.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace Benchhulp;

namespace {

using Inhoud = QMap<QString, QByteArray>;

// Every entry under a folder, hidden ones too, by its path inside it; a folder
// shows as "/", a link as "->" and its target.
Inhoud Lees(const QString& map)
{
    Inhoud uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = QDir(map).relativeFilePath(it.filePath());
        if (fi.isSymLink()) uit[rel] = "->" + QFile::encodeName(fi.symLinkTarget());
        else if (fi.isDir()) uit[rel] = "/";
        else {
            QFile f(it.filePath());
            uit[rel] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
        }
    }
    return uit;
}

bool IsTijdelijk(const QString& rel)
{
    for (const QString& deel : rel.split(u'/'))
        if (Schrijven::IsTijdelijk(deel)) return true;
    return false;
}

// The entries of one deal folder of a listing, by file name.
Inhoud Deal(const Inhoud& alles, const QString& deal)
{
    Inhoud uit;
    const QString voor = deal + u'/';
    for (auto it = alles.cbegin(); it != alles.cend(); ++it)
        if (it.key().startsWith(voor)) uit[it.key().mid(voor.size())] = it.value();
    return uit;
}

QStringList Deals(const Inhoud& alles)
{
    QStringList uit;
    for (auto it = alles.cbegin(); it != alles.cend(); ++it)
        if (!it.key().contains(u'/') && it.value() == "/" && !IsTijdelijk(it.key())) uit << it.key();
    return uit;
}

Inhoud ZonderTijdelijk(const Inhoud& alles)
{
    Inhoud uit;
    for (auto it = alles.cbegin(); it != alles.cend(); ++it)
        if (!IsTijdelijk(it.key())) uit[it.key()] = it.value();
    return uit;
}

void Schrijf(const QString& pad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The fixture: a program folder with a library, and a stick as a folder with its
// own mounts file. Half the deals of the copy are already on the target side, with
// other content and a file of their own.
struct Opzet {
    QString map, bieb, stick, usb, buiten;
    Opzet(const QString& m, const QString& soort, int deals, const QString& voorbeelden) : map(m)
    {
        bieb = QDir(map).filePath(QStringLiteral("aftarpel"));
        stick = QDir(map).filePath(QStringLiteral("stick"));
        usb = QDir(stick).filePath(QStringLiteral("KUF_Spellen"));
        buiten = QDir(map).filePath(QStringLiteral("buiten"));
        QDir().mkpath(bieb);
        QDir().mkpath(usb);
        QDir().mkpath(buiten);
        Schrijf(QDir(buiten).filePath(QStringLiteral("niet aanraken.txt")), "buiten");
        Schrijf(QDir(map).filePath(QStringLiteral("block/sdb/removable")), "1\n");
        QDir().mkpath(QDir(map).filePath(QStringLiteral("by-label")));
        Schrijf(QDir(map).filePath(QStringLiteral("mounts")),
                "/dev/sdb " + QFile::encodeName(stick).replace(" ", "\\040") + " vfat rw 0 0\n");
        const QDir bron(voorbeelden);
        const QStringList namen = bron.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        const bool naarStick = soort != QLatin1String("import");
        for (int i = 0; i < deals; ++i) {
            const QString naam = QStringLiteral("KUF_Spel %1").arg(i + 1, 4, 10, QLatin1Char('0'));
            const QString voorbeeld = namen[i % namen.size()];
            const QDir van(bron.filePath(voorbeeld));
            const QString bronMap = QDir(naarStick ? bieb : usb).filePath(naam);
            const QString doelMap = QDir(naarStick ? usb : bieb).filePath(naam);
            for (const QString& f : van.entryList(QDir::Files)) {
                QFile in(van.filePath(f));
                in.open(QIODevice::ReadOnly);
                QString doel = f;
                doel.replace(voorbeeld, naam);
                const QByteArray inhoud = in.readAll();
                Schrijf(QDir(bronMap).filePath(doel), inhoud);
                if (soort != QLatin1String("hernoem") && i % 2 == 1)
                    Schrijf(QDir(doelMap).filePath(doel), "oud " + inhoud.left(40));
            }
            if (soort != QLatin1String("hernoem") && i % 2 == 1)
                Schrijf(QDir(doelMap).filePath(naam + QStringLiteral(" eigen.txt")), "van het doel");
        }
    }
};

// ---- the child: one copy or rename through the windows, or the sweep

int Kind(const QString& soort, const QString& map)
{
    ZetProgrammaKlaar();
    Padnamen::ZetProgrammaMap(map);
    if (qEnvironmentVariableIsSet("KILLEN_ZONDER_WISSEL")) Schrijven::ZetZonderWissel(true);
    if (qEnvironmentVariableIsSet("KILLEN_ZONDER_VLAGGEN")) {
        Schrijven::ZetZonderWissel(true);
        Schrijven::ZetZonderVlaggen(true);
    }
    Schijven::ZetBronnen(QDir(map).filePath(QStringLiteral("mounts")), QDir(map).filePath(QStringLiteral("block")),
                         QDir(map).filePath(QStringLiteral("by-label")));
    if (soort == QLatin1String("veeg")) {
        // What the program does before it writes into a folder again.
        Schrijven::RuimOp(Schrijven::Map::Open(QDir(map).filePath(QStringLiteral("aftarpel"))));
        Schrijven::RuimOp(Schrijven::Map::Open(QDir(map).filePath(QStringLiteral("stick/KUF_Spellen"))));
        return 0;
    }
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    QElapsedTimer klok;
    if (soort == QLatin1String("hernoem")) {
        hoofd->lstSpellen->ZetListIndex(0);
        hoofd->cmdHerbenoem->click();
        auto* f = qobject_cast<frmTarpel04*>(Vensters::Geladen(QStringLiteral("frmTarpel04")));
        f->txtEigenSpelnummer->ZetText(QStringLiteral("5"));
        std::printf("klaar\n");
        std::fflush(stdout);
        klok.start();
        f->cmdHerbenoem->click();
    } else {
        hoofd->setEnabled(false);
        Vensters::Toon(QStringLiteral("frmTarpel07"));
        auto* f = qobject_cast<frmTarpel07*>(Vensters::Geladen(QStringLiteral("frmTarpel07")));
        const bool export_ = soort == QLatin1String("export");
        (export_ ? f->chkSelecteerExporteer : f->chkSelecteerImporteer)->click();
        std::printf("klaar\n");
        std::fflush(stdout);
        klok.start();
        (export_ ? f->cmdExporteer : f->cmdImporteer)->click();
    }
    std::printf("gedaan %lld\n", klok.nsecsElapsed() / 1000);
    std::fflush(stdout);
    return Bas_Aftarpel::FoutInfo.FoutIn.isEmpty() ? 0 : 2;
}

struct Uitkomst {
    bool gedood = false;
    qint64 duur = 0; // the work alone, in microseconds
};

// Starts the child and kills it `na` microseconds after it began its work (never
// when `na` < 0).
Uitkomst Start(const QString& soort, const QString& map, qint64 na)
{
    int pijp[2];
    if (::pipe(pijp) != 0) return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(pijp[1], 1);
        ::close(pijp[0]);
        ::close(pijp[1]);
        const QByteArray zelf = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray s = soort.toUtf8(), m = QFile::encodeName(map);
        ::execl(zelf.constData(), zelf.constData(), "--kind", s.constData(), m.constData(), "-platform", "offscreen",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pijp[1]);
    FILE* uit = ::fdopen(pijp[0], "r");
    char regel[256];
    Uitkomst u;
    while (std::fgets(regel, sizeof regel, uit)) {
        if (qstrncmp(regel, "klaar", 5) == 0 && na >= 0) {
            if (na > 0) ::usleep(useconds_t(na));
            ::kill(kind, SIGKILL);
        }
        if (qstrncmp(regel, "gedaan ", 7) == 0) u.duur = QByteArray(regel + 7).trimmed().toLongLong();
    }
    std::fclose(uit);
    int status = 0;
    ::waitpid(kind, &status, 0);
    u.gedood = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return u;
}

struct Telling {
    int rondes = 0, gedood = 0, voor = 0, na = 0, beide = 0, half = 0, buiten = 0, resten = 0, tijdelijkNaKill = 0;
    int merkLeeg = 0, hersteld = 0;
};

// The deals brought back under a recovered name.
QStringList Hersteld(const Inhoud& alles)
{
    QStringList uit;
    for (const QString& d : Deals(alles))
        if (d.startsWith(QLatin1String("Hersteld")) || d.contains(QLatin1String(" hersteld"))) uit << d;
    return uit;
}

// True when one of the recovered deals holds `inhoud` whole.
bool IsHersteld(const Inhoud& alles, const Inhoud& inhoud)
{
    for (const QString& h : Hersteld(alles))
        if (Deal(alles, h) == inhoud) return true;
    return false;
}

// Empties every mark beside a folder put aside; the number emptied.
int MaakMerkenLeeg(const QStringList& mappen)
{
    int n = 0;
    for (const QString& map : mappen)
        for (const QString& naam : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (Schrijven::IsTijdelijk(naam) && naam.endsWith(QLatin1String(".merk"))) {
                QFile f(QDir(map).filePath(naam));
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) ++n;
            }
    return n;
}

// Each deal of the target side as it was or as the copy makes it.
void KeurKopie(const Opzet& o, bool export_, const Inhoud& doelVoor, const Inhoud& bronVoor, Telling& t)
{
    const QString doelMap = export_ ? o.usb : o.bieb;
    const Inhoud doel = Lees(doelMap);
    int voor = 0, na = 0;
    for (const QString& deal : Deals(bronVoor)) {
        const Inhoud nu = Deal(ZonderTijdelijk(doel), deal);
        const Inhoud eerst = Deal(doelVoor, deal);
        Inhoud daarna = eerst;
        for (auto it = daarna.begin(); it != daarna.end();) it = it.value() == "/" ? daarna.erase(it) : ++it;
        const Inhoud bron = Deal(bronVoor, deal);
        for (auto it = bron.cbegin(); it != bron.cend(); ++it) daarna[it.key()] = it.value();
        if (nu == eerst) ++voor;
        else if (nu == daarna) ++na;
        else if (nu.isEmpty() && IsHersteld(doel, eerst)) ++t.hersteld;
        else {
            ++t.half;
            std::fprintf(stderr, "torn: %s\n", qPrintable(deal));
        }
    }
    if (voor && !na) ++t.voor;
    else if (na && !voor) ++t.na;
    else ++t.beide; // some deals copied, the rest not yet: each whole
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--kind") == 0) {
        QApplication app(argc, argv);
        return Kind(QString::fromUtf8(argv[2]), QFile::decodeName(argv[3]));
    }
    QCoreApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("kills per kind"), QStringLiteral("n"), QStringLiteral("50")});
    opties.addOption({QStringLiteral("deals"), QStringLiteral("deals per copy"), QStringLiteral("n"), QStringLiteral("30")});
    opties.addOption({QStringLiteral("soort"), QStringLiteral("export,import,hernoem"), QStringLiteral("lijst"),
                      QStringLiteral("export,import,hernoem")});
    opties.addOption({QStringLiteral("zonder-wissel"), QStringLiteral("the way without an exchange")});
    opties.addOption({QStringLiteral("zonder-vlaggen"), QStringLiteral("the way without rename flags or hard links")});
    opties.addOption({QStringLiteral("merk-leeg"), QStringLiteral("empty the marks a kill left")});
    opties.process(app);
    if (opties.isSet(QStringLiteral("zonder-wissel"))) qputenv("KILLEN_ZONDER_WISSEL", "1");
    if (opties.isSet(QStringLiteral("zonder-vlaggen"))) qputenv("KILLEN_ZONDER_VLAGGEN", "1");
    const bool merkLeeg = opties.isSet(QStringLiteral("merk-leeg"));
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());
    const int deals = std::max(2, opties.value(QStringLiteral("deals")).toInt());
    const QString voorbeelden = QStringLiteral(QUORVENIX_VOORBEELDEN);
    bool goed = true;
    for (const QString& soort : opties.value(QStringLiteral("soort")).split(u',')) {
        // The length of the work unkilled: the kills fall within it.
        qint64 duur = 0;
        for (int keer = 0; keer < 3; ++keer) {
            QTemporaryDir t(QDir::tempPath() + QStringLiteral("/killen-XXXXXX"));
            Opzet o(t.path(), soort, deals, voorbeelden);
            const qint64 d = std::max<qint64>(1, Start(soort, t.path(), -1).duur);
            duur = keer == 0 ? d : std::min(duur, d);
        }
        Telling tel;
        for (int r = 0; r < rondes; ++r) {
            QTemporaryDir t(QDir::tempPath() + QStringLiteral("/killen-XXXXXX"));
            Opzet o(t.path(), soort, deals, voorbeelden);
            const Inhoud allesVoor = Lees(t.path());
            const Inhoud biebVoor = Lees(o.bieb), usbVoor = Lees(o.usb);
            const qint64 na = qint64(QRandomGenerator::global()->bounded(quint64(duur * 11 / 10 + 1)));
            const Uitkomst u = Start(soort, t.path(), na);
            ++tel.rondes;
            if (u.gedood) ++tel.gedood;
            // Nothing outside the library and the exchange folder changed, but the
            // lock the program holds on its own folder.
            Inhoud allesNa = Lees(t.path());
            Inhoud buitenVoor = allesVoor, buitenNa = allesNa;
            for (Inhoud* i : {&buitenVoor, &buitenNa})
                for (auto it = i->begin(); it != i->end();)
                    it = it.key().startsWith(QLatin1String("aftarpel")) || it.key().startsWith(QLatin1String("stick/KUF_Spellen")) ||
                                 it.key() == QLatin1String(".quorvenix.lock")
                             ? i->erase(it)
                             : ++it;
            if (buitenVoor != buitenNa) {
                ++tel.buiten;
                for (auto it = buitenNa.cbegin(); it != buitenNa.cend(); ++it)
                    if (buitenVoor.value(it.key()) != it.value()) std::fprintf(stderr, "outside: %s\n", qPrintable(it.key()));
                for (auto it = buitenVoor.cbegin(); it != buitenVoor.cend(); ++it)
                    if (!buitenNa.contains(it.key())) std::fprintf(stderr, "gone outside: %s\n", qPrintable(it.key()));
            }
            bool tijdelijk = false;
            for (auto it = allesNa.cbegin(); it != allesNa.cend(); ++it) tijdelijk = tijdelijk || IsTijdelijk(it.key());
            if (tijdelijk) ++tel.tijdelijkNaKill;
            if (merkLeeg && MaakMerkenLeeg({o.bieb, o.usb}) > 0) ++tel.merkLeeg;
            // The program run again sweeps as it starts and before it writes: what a
            // kill left is mended, and nothing of ours stays.
            Start(QStringLiteral("veeg"), t.path(), -1);
            if (soort == QLatin1String("hernoem")) {
                const Inhoud bieb = ZonderTijdelijk(Lees(o.bieb));
                const QString oud = QStringLiteral("KUF_Spel 0001"), nieuw = QStringLiteral("Spel 005");
                Inhoud verwacht;
                for (auto it = biebVoor.cbegin(); it != biebVoor.cend(); ++it) {
                    if (!it.key().startsWith(oud + u'/')) continue;
                    QString naam = it.key().mid(oud.size() + 1);
                    naam.replace(oud, nieuw);
                    verwacht[naam] = it.value();
                }
                const bool heeftOud = Deals(bieb).contains(oud), heeftNieuw = Deals(bieb).contains(nieuw);
                const bool oudHeel = Deal(bieb, oud) == Deal(biebVoor, oud);
                const bool nieuwHeel = Deal(bieb, nieuw) == verwacht;
                if (heeftOud && heeftNieuw && oudHeel && nieuwHeel) ++tel.beide;
                else if (heeftOud && !heeftNieuw && oudHeel) ++tel.voor;
                else if (!heeftOud && heeftNieuw && nieuwHeel) ++tel.na;
                else if (!heeftOud && !heeftNieuw && IsHersteld(bieb, Deal(biebVoor, oud))) ++tel.hersteld;
                else ++tel.half;
            } else {
                const bool export_ = soort == QLatin1String("export");
                KeurKopie(o, export_, export_ ? usbVoor : biebVoor, export_ ? biebVoor : usbVoor, tel);
            }

            const Inhoud geveegd = Lees(t.path());
            for (auto it = geveegd.cbegin(); it != geveegd.cend(); ++it)
                if (IsTijdelijk(it.key())) {
                    ++tel.resten;
                    std::fprintf(stderr, "left: %s\n", qPrintable(it.key()));
                    break;
                }
        }
        std::printf("%s: %d runs (work %.1f ms unkilled), %d killed; deals as before %d, as after %d, %s %d, torn %d; "
                    "written outside %d; temporaries right after the kill %d, after running again %d; "
                    "marks emptied %d, deals recovered whole %d\n",
                    qPrintable(soort), tel.rondes, double(duur) / 1000, tel.gedood, tel.voor, tel.na,
                    soort == QLatin1String("hernoem") ? "both standing" : "part copied, each whole", tel.beide,
                    tel.half, tel.buiten, tel.tijdelijkNaKill, tel.resten, tel.merkLeeg, tel.hersteld);
        std::fflush(stdout);
        goed = goed && tel.half == 0 && tel.buiten == 0 && tel.resten == 0;
    }
    std::printf("%s\n", goed ? "every deal whole, nothing outside, no temporary left" : "FAULTS FOUND");
    return goed ? 0 : 1;
}
