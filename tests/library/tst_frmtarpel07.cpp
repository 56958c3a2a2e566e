// The USB window on a made-up machine whose stick is a folder: finding the stick,
// both lists with their sort and select boxes, export and import of whole deal
// folders, and what a copy does with links, hidden files, a full, read-only,
// pulled or replaced stick.

#include "bas_aftarpel.h"
#include "frmtarpel01.h"
#include "frmtarpel07.h"
#include "machinehulp.h"
#include "mapwissen.h"
#include "schrijven.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QtTest>

#include <dirent.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Bas_Aftarpel;
using Machinehulp::Machine;

namespace {

// Shared by the opening search without a stick and by an export after the stick is gone, so both
// tests hold the window to the same wording.
const QString Geen = QStringLiteral("Kan geen USB-Drive vinden!");

// Writes three files whose names repeat the deal name, as in "Spel 010/Spel 010 Contract.txt". The
// content is the given text plus the suffix, here "stick Contract.txt" for the text "stick", so a
// later check can tell both which file it reads and which side it came from.
void MaakSpel(const QString& map, const QString& naam, const QByteArray& inhoud = "inhoud")
{
    for (const char* soort : {" aftarpel.txt", " informatie.txt", " Contract.txt"})
        TestHulp::SchrijfBestand(QDir(map).filePath(naam + u'/' + naam + QLatin1String(soort)), inhoud + soort);
}

// Looks one level deep. Hidden and system entries are asked for as well, so leftovers starting
// with a dot and dangling links would show up in a count. The name order puts capitals first,
// which is why " Contract.txt" comes before " aftarpel.txt" in the expected lists.
QStringList Inhoud(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Keeps the order on screen, so a comparison with it checks the sorting as well as the names.
QStringList Lijst(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
    return uit;
}

// The result follows the order of the list, not the order of the clicks.
QStringList Gekozen(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->item(i)->isSelected()) uit << l->List(i);
    return uit;
}

// Every entry under a folder, hidden ones too, by its bytes, with "/" after a folder.
QStringList Alles(const QString& map, const QString& voor = {})
{
    QStringList uit;
    // Goes through the directory calls of the system instead of QDir because some tests use names
    // that are not valid UTF-8, and these must be seen too.
    const QByteArray pad = QFile::encodeName(map);
    // A folder that is missing or cannot be opened gives an empty list, the same as an empty
    // folder.
    if (DIR* d = ::opendir(pad.constData())) {
        while (const dirent* e = ::readdir(d)) {
            // Without this skip the recursion would enter the folder itself and its parent again
            // and again.
            if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
            const QString naam = voor + Schrijven::VanBytes(e->d_name);
            // A link has its own entry type, so it is listed by name and not entered, even when it
            // points to a folder.
            if (e->d_type == DT_DIR) {
                uit << naam + u'/';
                // The prefix grows with the depth while the path is opened separately, so names
                // stay relative to the first folder, such as "Spel 003/Spel 003 aftarpel.txt".
                // That lets the trees of two different folders be compared directly.
                uit << Alles(map + u'/' + Schrijven::VanBytes(e->d_name), naam + u'/');
            } else {
                uit << naam;
            }
        }
        ::closedir(d);
    }
    // Directory reads come in no fixed order; sorting makes two results comparable.
    std::sort(uit.begin(), uit.end());
    return uit;
}

// Tests each part of each path, so a temporary folder counts as much as a temporary file, at
// whatever depth it lies.
bool HeeftTijdelijk(const QString& map)
{
    for (const QString& naam : Alles(map))
        for (const QString& deel : naam.split(u'/'))
            if (Schrijven::IsTijdelijk(deel)) return true;
    return false;
}

// Takes the path as bytes, so a name that is not UTF-8 reaches the file system unchanged. The
// checks inside return from this helper only: a failure is recorded, but the calling test runs on.
void SchrijfBytes(const QByteArray& pad, const QByteArray& inhoud)
{
    const int fd = ::open(pad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, inhoud.constData(), size_t(inhoud.size())), ssize_t(inhoud.size()));
    ::close(fd);
}

// Reads at most 256 bytes, enough for the short texts used here. A file that cannot be opened
// gives an empty array, so compare against text that is not empty.
QByteArray LeesBytes(const QByteArray& pad)
{
    char buf[256];
    const int fd = ::open(pad.constData(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd < 0 ? 0 : ::read(fd, buf, sizeof buf);
    if (fd >= 0) ::close(fd);
    // A failed read returns -1, which must not be passed on as a length.
    return QByteArray(buf, n > 0 ? n : 0);
}

// Removes the writers' step hook whatever way a test ends.
struct Haak {
    // The hooks in these tests capture locals by reference. Declare the Haak after those locals:
    // it is then destroyed before them, and no later write can call a hook whose variables are
    // gone.
    explicit Haak(std::function<void(const char*)> h) { Schrijven::ZetStapHaak(std::move(h)); }
    ~Haak() { Schrijven::ZetStapHaak({}); }
};

// Takes the route of a user: show the main window, click its import/export button, then look the
// new window up by name. The first search for a stick has run by the time this returns, so the
// machine and the folders must be set up before the call.
frmTarpel07* Open()
{
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    hoofd->cmdImportExport->click();
    return qobject_cast<frmTarpel07*>(Vensters::Geladen(QStringLiteral("frmTarpel07")));
}

frmTarpel01* Hoofd() { return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01"))); }

// Sends real mouse clicks, and a click toggles: naming an item that is already chosen unchooses
// it. Several tests depend on that. Each name must be in the list at the moment of its click.
void Kies(VbList* l, const QStringList& namen)
{
    for (const QString& n : namen) {
        const int i = Lijst(l).indexOf(n);
        // The rectangle of an item is given in coordinates of the viewport, so the click goes
        // there and not to the list widget.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
}

// The starting point of each test: three deals in the library and, unless told otherwise, a stick
// with an empty exchange folder. Tests build it first and change it before or after Open,
// depending on whether the window should see the change in its first search.
struct Opzet {
    TestHulp::Omgeving o;
    Machine m;
    QString stick;
    QString usb;
    // With metStick false, both paths stay empty. With metMap false the exchange folder is not
    // made, but usb still holds its path, so a test can make it later or check that an export did.
    explicit Opzet(bool metStick = true, bool metMap = true)
    {
        if (metStick) {
            stick = m.Stick(QStringLiteral("stick"), QStringLiteral("sdb"), QStringLiteral("STICK"));
            usb = QDir(stick).filePath(QStringLiteral("KUF_Spellen"));
            if (metMap) QDir().mkpath(usb);
        }
        // An ordinary disk holding the root is present with or without a stick. The test without a
        // stick thereby also shows that this disk is not taken for one.
        m.Schijf(QStringLiteral("vda"), false);
        m.Mount(QStringLiteral("/dev/vda"), QStringLiteral("/"), QStringLiteral("ext4"));
        for (const char* n : {"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}) MaakSpel(BibliotheekMap(), QLatin1String(n));
    }
    // The text the window shows for the stick: mount path, fixed middle part, volume label. It is
    // put together at each call, so it is also right for a test that fills in the stick path later
    // on.
    QString Entry() const { return stick + QStringLiteral(" [USB-Drive] STICK"); }
};

} // namespace

class TestFrmTarpel07 : public QObject {
    Q_OBJECT

private slots:
    // Windows closed in a test are deleted once control is back in the event loop.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Follows one window through three states: no stick at opening, still none after a new search,
    // then a stick that the search finds. The window is not reopened in between, so captions,
    // button and lists must all be brought up to date by the search itself.
    void zonderStick()
    {
        Opzet z(false);
        auto* f = Open();
        QVERIFY(f);
        // The main window stays disabled as long as this one is open; the closing tests check that
        // it comes back.
        QVERIFY(!Hoofd()->isEnabled());
        QCOMPARE(z.o.berichten, QStringList{Geen});
        QCOMPARE(z.o.titels, QStringList{"Import/Export"});
        QVERIFY(Lid::Visible(f->cmdCheckVoorUSB));
        QCOMPARE(f->lblUSBDrive->Caption(), QStringLiteral("Geen"));
        QCOMPARE(f->fraImporteer->Caption(), QStringLiteral("Importeer van Geen"));
        QCOMPARE(f->lstImporteer->ListCount(), 0);
        // The export list comes from the library and is filled even when there is no stick to copy
        // to.
        QCOMPARE(Lijst(f->lstExporteer), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QVERIFY(!f->cmdExporteer->isEnabled() && !f->cmdImporteer->isEnabled());
        // Still none: the message again and the button back.
        f->cmdCheckVoorUSB->click();
        // Counts messages since the start: one from opening the window, one from this click.
        QCOMPARE(z.o.berichten.size(), 2);
        QVERIFY(Lid::Visible(f->cmdCheckVoorUSB));
        // The stick put in: the search finds it and lists it.
        z.stick = z.m.Stick(QStringLiteral("stick"), QStringLiteral("sdb"), QStringLiteral("STICK"));
        MaakSpel(QDir(z.stick).filePath(QStringLiteral("KUF_Spellen")), QStringLiteral("Spel 009"));
        f->cmdCheckVoorUSB->click();
        QVERIFY(!Lid::Visible(f->cmdCheckVoorUSB));
        QCOMPARE(f->USBDrive, z.Entry());
        QCOMPARE(f->lblUSBDrive->Caption(), z.Entry());
        QCOMPARE(f->fraImporteer->Caption(), QStringLiteral("Importeer van ") + z.Entry());
        QCOMPARE(Lijst(f->lstImporteer), QStringList{"Spel 009"});
        // Finding no stick is told by a message and does not count as an error.
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void opschriften()
    {
        Opzet z;
        auto* f = Open();
        const QString programma = QDir::toNativeSeparators(z.o.map.path());
        QCOMPARE(f->windowTitle(), QStringLiteral("Import/Export"));
        QCOMPARE(f->fraExporTeer->Caption(), QStringLiteral("Exporteer van ") + programma);
        QCOMPARE(f->lblUSBStick->Caption(), QStringLiteral("Naar USB-Stick:"));
        // The second label starts 32 twips past the right edge of the first. With a left of 100
        // and a width of 1000 it would start at 1132.
        QCOMPARE(Twips::Left(f->lblUSBDrive), Twips::Left(f->lblUSBStick) + Twips::Width(f->lblUSBStick) + 32);
        QCOMPARE(f->lblNaar->Caption(), QStringLiteral("Naar: ") + programma);
        QCOMPARE(f->cmdCheckVoorUSB->Caption(), QStringLiteral("&Zoek USB-Stick"));
        QCOMPARE(f->cmdExporteer->Caption(), QStringLiteral("Exporteer"));
        QCOMPARE(f->cmdImporteer->Caption(), QStringLiteral("Importeer"));
        QCOMPARE(f->chkSelecteerImporteer->Caption(), QStringLiteral("Selecteer alles"));
        QCOMPARE(f->chkSorteerImporteer->Caption(), QStringLiteral("Sorteer hoog-&laag"));
        QCOMPARE(f->cmdTerug->Caption(), QStringLiteral("&Terug"));
        QVERIFY(!Lid::Visible(f->cmdCheckVoorUSB));
        QVERIFY(z.o.berichten.isEmpty());
    }

    // A stick without the exchange folder is still a usable stick. The window says that it holds
    // no deals, and the first export makes the folder and refills the import list.
    void stickZonderMap()
    {
        Opzet z(true, false);
        auto* f = Open();
        QCOMPARE(z.o.berichten, QStringList{QStringLiteral("Er staan geen spellen op ") + z.Entry()});
        Kies(f->lstExporteer, {"KUF_Spel 002"});
        QVERIFY(f->cmdExporteer->isEnabled());
        f->cmdExporteer->click();
        QCOMPARE(Lijst(f->lstImporteer), QStringList{"KUF_Spel 002"});
        QCOMPARE(Inhoud(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 002"))).size(), 3);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    // The stick on sdc is added first, yet the one on sdb is taken, so the order of adding does
    // not decide. Both path and device name put the chosen one first; this test does not tell
    // which of the two counts.
    void eersteStickTelt()
    {
        Opzet z(false);
        z.m.Stick(QStringLiteral("f"), QStringLiteral("sdc"), QStringLiteral("TWEE"));
        const QString e = z.m.Stick(QStringLiteral("e"), QStringLiteral("sdb"), QStringLiteral("EEN"));
        auto* f = Open();
        QCOMPARE(f->USBDrive, e + QStringLiteral(" [USB-Drive] EEN"));
    }

    void allesExporteren()
    {
        Opzet z;
        // Hidden files and subfolders stay behind (a link is reported: below); a
        // linked deal is not offered.
        const QString eerste = QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"));
        TestHulp::SchrijfBestand(QDir(eerste).filePath(QStringLiteral(".verborgen")), "x");
        TestHulp::SchrijfBestand(QDir(eerste).filePath(QStringLiteral("sub/KUF_Spel 001 sub.txt")), "x");
        QFile::link(z.o.map.path(), QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 004 link")));
        auto* f = Open();
        QCOMPARE(Lijst(f->lstExporteer), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        f->chkSelecteerExporteer->click();
        QCOMPARE(f->chkSelecteerExporteer->Caption(), QStringLiteral("De-selecteer alles"));
        QCOMPARE(Gekozen(f->lstExporteer).size(), 3);
        QVERIFY(f->cmdExporteer->isEnabled());
        QCOMPARE(f->lstExporteer->currentRow(), -1);
        f->cmdExporteer->click();
        QCOMPARE(Inhoud(z.usb), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QCOMPARE(Inhoud(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 001"))),
                 (QStringList{"KUF_Spel 001 Contract.txt", "KUF_Spel 001 aftarpel.txt", "KUF_Spel 001 informatie.txt"}));
        QCOMPARE(TestHulp::LeesBestand(QDir(z.usb).filePath(QStringLiteral("Spel 003/Spel 003 aftarpel.txt"))),
                 QByteArray("inhoud aftarpel.txt"));
        QVERIFY(Gekozen(f->lstExporteer).isEmpty());
        QCOMPARE(f->chkSelecteerExporteer->Caption(), QStringLiteral("Selecteer alles"));
        QCOMPARE(f->chkSelecteerExporteer->Value(), 0);
        QVERIFY(!f->cmdExporteer->isEnabled());
        QCOMPARE(Lijst(f->lstImporteer), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The stick's files start with "stick" and the library's with "inhoud", so the content shows
    // where an imported file came from.
    void drieImporteren()
    {
        Opzet z;
        for (const char* n : {"Spel 010", "Spel 011", "Spel 012", "Spel 013"}) MaakSpel(z.usb, QLatin1String(n), "stick");
        // Names from the stick that could not be a path component are not offered.
        QDir().mkpath(QDir(z.usb).filePath(QStringLiteral("slecht\x01naam")));
        auto* f = Open();
        QCOMPARE(Lijst(f->lstImporteer), (QStringList{"Spel 010", "Spel 011", "Spel 012", "Spel 013"}));
        Kies(f->lstImporteer, {"Spel 010", "Spel 012", "Spel 013"});
        QCOMPARE(Gekozen(f->lstImporteer).size(), 3);
        QVERIFY(f->cmdImporteer->isEnabled());
        // A click on a chosen item unchooses it.
        Kies(f->lstImporteer, {"Spel 012"});
        QCOMPARE(Gekozen(f->lstImporteer), (QStringList{"Spel 010", "Spel 013"}));
        // Unchoosing the last two items leaves nothing selected, and the button must follow at
        // once. The next two calls then choose 010 and 013 again and add 012, so three deals are
        // imported and 011 stays behind.
        Kies(f->lstImporteer, {"Spel 010", "Spel 013"});
        QVERIFY(!f->cmdImporteer->isEnabled());
        Kies(f->lstImporteer, {"Spel 010", "Spel 013"});
        Kies(f->lstImporteer, {"Spel 012"});
        f->cmdImporteer->click();
        QCOMPARE(Lijst(f->lstExporteer),
                 (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003", "Spel 010", "Spel 012", "Spel 013"}));
        QCOMPARE(TestHulp::LeesBestand(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 012/Spel 012 Contract.txt"))),
                 QByteArray("stick Contract.txt"));
        QVERIFY(Gekozen(f->lstImporteer).isEmpty());
        QVERIFY(!f->cmdImporteer->isEnabled());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    // Sorting refills or reorders the list, and the selection has to survive that. The first half
    // sorts with everything chosen, the second half with nothing chosen, so a sort may neither
    // lose a selection nor bring an old one back.
    void sorteren()
    {
        Opzet z;
        auto* f = Open();
        f->chkSelecteerExporteer->click();
        f->chkSorteerExporteer->click();
        QCOMPARE(Lijst(f->lstExporteer), (QStringList{"Spel 003", "KUF_Spel 002", "KUF_Spel 001"}));
        QCOMPARE(f->chkSorteerExporteer->Caption(), QStringLiteral("Sorteer &laag-hoog"));
        QCOMPARE(Gekozen(f->lstExporteer).size(), 3);
        QVERIFY(f->cmdExporteer->isEnabled());
        f->chkSelecteerExporteer->click();
        f->chkSorteerExporteer->click();
        QCOMPARE(Lijst(f->lstExporteer).first(), QStringLiteral("KUF_Spel 001"));
        QVERIFY(Gekozen(f->lstExporteer).isEmpty());
        QVERIFY(!f->cmdExporteer->isEnabled());
    }

    void sorterenZonderStick()
    {
        Opzet z(false);
        auto* f = Open();
        // Drops the message from opening the window, so the check at the end sees only what the
        // sort box causes. Sorting an empty import list must not complain about the stick again.
        z.o.berichten.clear();
        f->chkSorteerImporteer->click();
        QCOMPARE(f->chkSorteerImporteer->Caption(), QStringLiteral("Sorteer &laag-hoog"));
        QCOMPARE(f->lstImporteer->ListCount(), 0);
        QVERIFY(z.o.berichten.isEmpty());
    }

    // An export into a deal that is already there merges: files of the same name are replaced, and
    // a file that only the stick has is kept. Three replaced files and one extra make four.
    void overBestaandSpel()
    {
        Opzet z;
        MaakSpel(z.usb, QStringLiteral("KUF_Spel 001"), "oud");
        TestHulp::SchrijfBestand(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 001/KUF_Spel 001 extra.txt")), "extra");
        auto* f = Open();
        Kies(f->lstExporteer, {"KUF_Spel 001"});
        f->cmdExporteer->click();
        const QDir deal(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 001")));
        QCOMPARE(TestHulp::LeesBestand(deal.filePath(QStringLiteral("KUF_Spel 001 aftarpel.txt"))),
                 QByteArray("inhoud aftarpel.txt"));
        QCOMPARE(TestHulp::LeesBestand(deal.filePath(QStringLiteral("KUF_Spel 001 extra.txt"))), QByteArray("extra"));
        QCOMPARE(Inhoud(deal.path()).size(), 4);
    }

    void linkInHetSpel_data()
    {
        QTest::addColumn<bool>("export_");
        QTest::newRow("export") << true;
        QTest::newRow("import") << false;
    }

    void linkInHetSpel()
    {
        // A file of the deal that is a link is never followed: it is reported by name
        // before anything of the deal is copied, and the target's deal stays as it was.
        QFETCH(bool, export_);
        Opzet z;
        const QString bron = export_ ? BibliotheekMap() : z.usb;
        const QString doel = export_ ? z.usb : BibliotheekMap();
        const QString deal = QStringLiteral("KUF_Spel 001");
        MaakSpel(bron, deal, "nieuw");
        MaakSpel(doel, deal, "oud");
        TestHulp::SchrijfBestand(z.o.Pad(QStringLiteral("geheim.txt")), "geheim");
        const QString link = QDir(bron).filePath(deal + QStringLiteral("/KUF_Spel 001 informatie.txt"));
        QFile::remove(link);
        QFile::link(z.o.Pad(QStringLiteral("geheim.txt")), link);
        const QStringList voor = Alles(doel);
        auto* f = Open();
        Kies(export_ ? f->lstExporteer : f->lstImporteer, {deal});
        (export_ ? f->cmdExporteer : f->cmdImporteer)->click();
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QVERIFY(FoutInfo.FoutNaam.contains(QStringLiteral("KUF_Spel 001 informatie.txt")));
        QCOMPARE(Alles(doel), voor);
        QCOMPARE(TestHulp::LeesBestand(QDir(doel).filePath(deal + QStringLiteral("/KUF_Spel 001 aftarpel.txt"))),
                 QByteArray("oud aftarpel.txt"));
        FoutInfo = {};
        Vensters::Ontlaad(QStringLiteral("frmTarpel08"));
    }

    void geenLinkGevolgd()
    {
        Opzet z;
        // On the stick: a deal folder that is a link, and a file link in a deal.
        const QString buiten = z.o.Pad(QStringLiteral("buiten"));
        QDir().mkpath(buiten);
        // Has the name of a library deal, so an export of that deal would land in the outside
        // folder if the link were followed.
        QFile::link(buiten, QDir(z.usb).filePath(QStringLiteral("KUF_Spel 002")));
        MaakSpel(z.usb, QStringLiteral("Spel 003"));
        QFile::link(z.o.Pad(QStringLiteral("buiten/doel.txt")), QDir(z.usb).filePath(QStringLiteral("Spel 003/Spel 003 aftarpel.txt")));
        auto* f = Open();
        QCOMPARE(Lijst(f->lstImporteer), QStringList{"Spel 003"});
        // Export over them: the linked folder is reported and nothing lands outside.
        Kies(f->lstExporteer, {"KUF_Spel 002"});
        f->cmdExporteer->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel07 - cmdExporteer - Click"));
        QVERIFY(Inhoud(buiten).isEmpty());
        // A deal that was not copied stays selected, so the user can try again without choosing it
        // anew.
        QCOMPARE(Gekozen(f->lstExporteer), QStringList{"KUF_Spel 002"});
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // A file link of that name is replaced by the file, never written through.
        FoutInfo = {};
        Vensters::Ontlaad(QStringLiteral("frmTarpel08"));
        // The first name is still selected from the refused export, so this click takes it out and
        // only "Spel 003" is exported.
        Kies(f->lstExporteer, {"KUF_Spel 002", "Spel 003"});
        f->cmdExporteer->click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(!QFileInfo::exists(z.o.Pad(QStringLiteral("buiten/doel.txt"))));
        const QString kopie = QDir(z.usb).filePath(QStringLiteral("Spel 003/Spel 003 aftarpel.txt"));
        QVERIFY(!QFileInfo(kopie).isSymLink());
        QCOMPARE(TestHulp::LeesBestand(kopie), QByteArray("inhoud aftarpel.txt"));
    }

    // The stick is looked for again at the moment of copying, not just when the window opens. When
    // it is gone, the user gets the message, and the captions, the selection and the button stay
    // as they were.
    void stickEruit()
    {
        Opzet z;
        auto* f = Open();
        z.m.Ontkoppel();
        Kies(f->lstExporteer, {"KUF_Spel 001"});
        f->cmdExporteer->click();
        QCOMPARE(z.o.berichten, QStringList{Geen});
        QVERIFY(f->cmdExporteer->isEnabled());
        QCOMPARE(f->lblUSBDrive->Caption(), z.Entry());
        QCOMPARE(f->fraImporteer->Caption(), QStringLiteral("Importeer van ") + z.Entry());
        QVERIFY(!Lid::Visible(f->cmdCheckVoorUSB));
        // The copy must not go ahead on the old path once nothing is mounted there.
        QVERIFY(Inhoud(z.usb).isEmpty());
    }

    // The path alone does not identify a stick. The new one has the same mount point but another
    // device and label, so the list on screen describes a stick that is gone, and the import must
    // be refused before anything reaches the library.
    void andereStick()
    {
        Opzet z;
        MaakSpel(z.usb, QStringLiteral("Spel 010"), "stick");
        auto* f = Open();
        Kies(f->lstImporteer, {"Spel 010"});
        // Another stick in the same place: its names are not those listed.
        z.m.Ontkoppel();
        z.m.Mount(QStringLiteral("/dev/vda"), QStringLiteral("/"), QStringLiteral("ext4"));
        z.m.Label(QStringLiteral("ANDER"), QStringLiteral("sdc1"));
        z.m.Schijf(QStringLiteral("sdc"), true);
        z.m.Deel(QStringLiteral("sdc1"));
        z.m.Mount(QStringLiteral("/dev/sdc1"), z.stick, QStringLiteral("vfat"));
        f->cmdImporteer->click();
        // There is a stick, so the message about finding none would be misleading; the refusal
        // arrives as an error instead.
        QVERIFY(z.o.berichten.isEmpty());
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel07 - cmdImporteer - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 76.0);
        QVERIFY(!QFileInfo::exists(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 010"))));
        QCOMPARE(Gekozen(f->lstImporteer), QStringList{"Spel 010"});
    }

    void mapNietMeerOpDeStick()
    {
        Opzet z;
        // Mounted before the window opens, and declared after z so that it is destroyed before the
        // folders it lies on.
        Machinehulp::EchteMount ander(z.usb, "size=64k");
        if (!ander.gelukt) QSKIP("this machine mounts no file system for a test");
        // KUF_Spellen lies on another file system than the stick's root.
        auto* f = Open();
        Kies(f->lstExporteer, {"KUF_Spel 001"});
        f->cmdExporteer->click();
        // The same number as for a swapped stick: in both cases the place to copy to is not the
        // one that belongs to the stick found.
        QCOMPARE(FoutInfo.FoutNummer, 76.0);
        QVERIFY(Inhoud(z.usb).isEmpty());
    }

    // One deal is 3 times 6000 bytes, already more than the 16384 bytes of the mount, so the space
    // runs out within the first deal. The test does not fix how many files arrive, only that each
    // one that did is complete.
    void volleStick()
    {
        Opzet z(true, false);
        Machinehulp::EchteMount klein(z.stick, "size=16k");
        if (!klein.gelukt) QSKIP("this machine mounts no file system for a test");
        // Made after mounting: a folder made earlier would be hidden beneath the mount.
        QDir().mkpath(z.usb);
        const QByteArray groot(6000, 'x');
        for (const char* n : {"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}) MaakSpel(BibliotheekMap(), QLatin1String(n), groot);
        auto* f = Open();
        f->chkSelecteerExporteer->click();
        f->cmdExporteer->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel07 - cmdExporteer - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 61.0);
        // Every file on the stick is whole; no temporary file is left; what was
        // not copied stays selected.
        int bestanden = 0;
        for (const QString& deal : Inhoud(z.usb)) {
            for (const QString& b : Inhoud(QDir(z.usb).filePath(deal))) {
                QVERIFY2(!b.startsWith(u'.'), qPrintable(b));
                QCOMPARE(TestHulp::LeesBestand(QDir(z.usb).filePath(deal + u'/' + b)),
                         TestHulp::LeesBestand(QDir(BibliotheekMap()).filePath(deal + u'/' + b)));
                ++bestanden;
            }
        }
        QVERIFY(bestanden < 9);
        QVERIFY(!Gekozen(f->lstExporteer).isEmpty());
        QVERIFY(Gekozen(f->lstExporteer).size() <= 3);
        // Deals are copied in list order, so the last one cannot have been reached and must still
        // be selected.
        QCOMPARE(Gekozen(f->lstExporteer).last(), QStringLiteral("Spel 003"));
    }

    // Uses a real read-only mount where the machine allows one, and otherwise takes the write
    // permission off the exchange folder. Both ways must give the same error and leave the
    // selection alone.
    void alleenLezen()
    {
        Opzet z;
        Machinehulp::EchteMount ro(z.stick, "size=64k");
        if (ro.gelukt) {
            // The fresh mount is empty, so the folder has to be made before writing is switched
            // off.
            QDir().mkpath(z.usb);
            ro.Alleenlezen();
        } else {
            if (::geteuid() == 0) QSKIP("as root a read-only folder is still written");
            // Read and execute are kept so that the folder can still be listed; only making
            // entries in it is refused.
            QFile::setPermissions(z.usb, QFile::ReadOwner | QFile::ExeOwner);
        }
        auto* f = Open();
        Kies(f->lstExporteer, {"KUF_Spel 001"});
        f->cmdExporteer->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel07 - cmdExporteer - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QVERIFY(Inhoud(z.usb).isEmpty());
        QCOMPARE(Gekozen(f->lstExporteer), QStringList{"KUF_Spel 001"});
        if (!ro.gelukt) QFile::setPermissions(z.usb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A plain file holds the name the deal folder needs. The copy must stop there and not remove
    // or overwrite it to make room.
    void naamDieDeStickNietHoudt()
    {
        Opzet z;
        // A file where the deal folder should go: reported, nothing mangled.
        TestHulp::SchrijfBestand(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 001")), "een bestand");
        auto* f = Open();
        Kies(f->lstExporteer, {"KUF_Spel 001"});
        f->cmdExporteer->click();
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QCOMPARE(TestHulp::LeesBestand(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 001"))), QByteArray("een bestand"));
    }

    // A folder swapped for a link while a copy runs is never followed: what the
    // copy writes stays on the stick, and nothing lands in the folder linked to.
    void linkTijdensKopie_data()
    {
        // The first column is the path, counted from the stick, that is swapped for a link. The
        // second is the error the export itself must end with; 0 means that the copy succeeds and
        // the error comes only from listing the stick afterwards.
        QTest::addColumn<QString>("wat");
        QTest::addColumn<double>("fout");
        QTest::newRow("bestaand spel") << "KUF_Spellen/KUF_Spel 001" << 75.0;
        QTest::newRow("nieuw spel") << "KUF_Spellen/KUF_Spel 002" << 75.0;
        QTest::newRow("uitwisselmap") << "KUF_Spellen" << 0.0;
    }

    void linkTijdensKopie()
    {
        QFETCH(QString, wat);
        QFETCH(double, fout);
        Opzet z;
        MaakSpel(z.usb, QStringLiteral("KUF_Spel 001"), "oud");
        const QString buiten = z.o.Pad(QStringLiteral("buiten"));
        QDir().mkpath(buiten);
        auto* f = Open();
        Kies(f->lstExporteer, {"KUF_Spel 001", "KUF_Spel 002"});
        const QString pad = QDir(z.stick).filePath(wat);
        bool gedaan = false;
        const Haak haak([&](const char* stap) {
            // Acts once, at the first step called "tijdelijk", so the swap falls in the middle of
            // the copy. Later steps run undisturbed.
            if (gedaan || std::strcmp(stap, "tijdelijk") != 0) return;
            gedaan = true;
            // For the new deal there is normally nothing to move, and the link simply takes the
            // place the deal was meant for. In the other rows the real folder lives on as "echt",
            // where the checks below find it.
            if (QFileInfo::exists(pad)) QVERIFY(QDir().rename(pad, QDir(z.stick).filePath(QStringLiteral("echt"))));
            QVERIFY(QFile::link(buiten, pad));
        });
        f->cmdExporteer->click();
        // Without this check the test could pass although no swap ever happened.
        QVERIFY(gedaan);
        // The exchange folder as a link is refused when the stick is listed again.
        QCOMPARE(FoutInfo.FoutIn, fout ? QStringLiteral("frmTarpel07 - cmdExporteer - Click")
                                       : QStringLiteral("frmTarpel07 - General - LeesImporteer"));
        // A row with 0 expects 75 here too, but then from reading the import list, as the place
        // checked above shows.
        QCOMPARE(FoutInfo.FoutNummer, fout ? fout : 75.0);
        QCOMPARE(Alles(buiten), QStringList());
        QVERIFY(QFileInfo(pad).isSymLink());
        QVERIFY(!HeeftTijdelijk(z.stick));
        if (wat.endsWith(QStringLiteral("001"))) {
            // The deal that was there is whole, wherever it was moved.
            QCOMPARE(TestHulp::LeesBestand(QDir(z.stick).filePath(QStringLiteral("echt/KUF_Spel 001 aftarpel.txt"))),
                     QByteArray("oud aftarpel.txt"));
        }
        if (fout == 0.0) {
            // The copy went on into the folder it had opened.
            QCOMPARE(Alles(QDir(z.stick).filePath(QStringLiteral("echt"))).size(), 8);
        }
    }

    // A copy cut short leaves every deal on the stick as it was or whole as copied.
    void afgebrokenKopie_data()
    {
        // The name of the writers' step at which the second deal is broken off. Each row stops the
        // copy at a different moment and expects the same outcome.
        QTest::addColumn<QString>("stap");
        QTest::newRow("geschreven") << "geschreven";
        QTest::newRow("op schijf") << "op schijf";
    }

    void afgebrokenKopie()
    {
        QFETCH(QString, stap);
        Opzet z;
        MaakSpel(z.usb, QStringLiteral("KUF_Spel 002"), "oud");
        TestHulp::SchrijfBestand(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 002/KUF_Spel 002 extra.txt")), "extra");
        // Taken before the copy, so the names in the interrupted deal can be compared with what
        // was there, the extra file included.
        const QStringList voor = Alles(z.usb);
        auto* f = Open();
        f->chkSelecteerExporteer->click();
        int keer = 0;
        const Haak haak([&](const char* s) {
            // The first deal goes through; the second, already on the stick, fails.
            if (s == stap && ++keer == 2) Gooi(FoutNr::ToegangGeweigerd);
        });
        f->cmdExporteer->click();
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QStringList na = Alles(z.usb);
        QCOMPARE(na.filter(QStringLiteral("KUF_Spel 002")), voor.filter(QStringLiteral("KUF_Spel 002")));
        QCOMPARE(TestHulp::LeesBestand(QDir(z.usb).filePath(QStringLiteral("KUF_Spel 002/KUF_Spel 002 aftarpel.txt"))),
                 QByteArray("oud aftarpel.txt"));
        // The finished deal counts as one folder entry and three files.
        QCOMPARE(na.filter(QStringLiteral("KUF_Spel 001")).size(), 4);
        QVERIFY(na.filter(QStringLiteral("Spel 003")).isEmpty());
        QVERIFY(!HeeftTijdelijk(z.stick));
        // Only the finished deal leaves the selection. The failed one and the one never started
        // stay chosen for a new try.
        QCOMPARE(Gekozen(f->lstExporteer), (QStringList{"KUF_Spel 002", "Spel 003"}));
    }

    // Every file a copy cannot carry is named, and nothing of its deal is copied.
    void bestandDatNietMeeKan_data()
    {
        // The trailing underscore is needed because export is a C++ keyword. The name column holds
        // bytes, not text, since two rows use a name that is not valid UTF-8. The last column
        // tells whether the file is expected to come along.
        QTest::addColumn<bool>("export_");
        QTest::addColumn<QByteArray>("naam");
        QTest::addColumn<bool>("mee");
        QTest::newRow("dubbele punt") << true << QByteArray(":x.txt") << false;
        QTest::newRow("backslash") << true << QByteArray("a\\b.txt") << false;
        QTest::newRow("stuurteken") << true << QByteArray("c\x01.txt") << false;
        QTest::newRow("vraagteken") << true << QByteArray("q?.txt") << false;
        QTest::newRow("geen utf-8") << true << QByteArray("\xff\xfe.txt") << false;
        // Combines a backslash, a colon and a control character, each refused towards the stick in
        // the rows above. Towards the library the same characters are accepted.
        QTest::newRow("naar de bibliotheek") << false << QByteArray("a\\b:\x01.txt") << true;
        QTest::newRow("geen utf-8 naar de bibliotheek") << false << QByteArray("\xff\xfe.txt") << true;
    }

    void bestandDatNietMeeKan()
    {
        QFETCH(bool, export_);
        QFETCH(QByteArray, naam);
        QFETCH(bool, mee);
        Opzet z;
        const QString deal = QStringLiteral("Spel 010");
        // The direction decides which folder is source and which is target; the rest of the test
        // is the same for both.
        const QString van = QDir(export_ ? BibliotheekMap() : z.usb).filePath(deal);
        const QString naar = QDir(export_ ? z.usb : BibliotheekMap()).filePath(deal);
        MaakSpel(QFileInfo(van).path(), deal);
        // Adds a fourth file to an otherwise ordinary deal, so a refusal can be seen to hold back
        // the three good files as well.
        SchrijfBytes(QFile::encodeName(van) + '/' + naam, "vreemd");
        auto* f = Open();
        Kies(export_ ? f->lstExporteer : f->lstImporteer, {deal});
        (export_ ? f->cmdExporteer : f->cmdImporteer)->click();
        if (mee) {
            QVERIFY(FoutInfo.FoutIn.isEmpty());
            QCOMPARE(Alles(naar), Alles(van));
            QCOMPARE(LeesBytes(QFile::encodeName(naar) + '/' + naam), QByteArray("vreemd"));
        } else {
            QCOMPARE(FoutInfo.FoutNummer, 75.0);
            QVERIFY2(FoutInfo.FoutNaam.contains(Schrijven::VanBytes(naam)), qPrintable(FoutInfo.FoutNaam));
            // Not even an empty deal folder may remain, so the names have to be judged before the
            // target is made.
            QVERIFY(!QFileInfo::exists(naar));
            QVERIFY(!HeeftTijdelijk(z.stick));
        }
    }

    // A name of 253 bytes, the most a file system holds but two, is copied.
    void langeNaam()
    {
        Opzet z;
        QString naam;
        // Each of these characters takes three bytes in UTF-8: 83 times 3 is 249, and the four of
        // ".txt" make 253. A temporary name made by adding more than two bytes to the real one
        // would pass the usual limit of 255.
        for (int i = 0; i < 83; ++i) naam += QChar(0x4E00 + i);
        naam += QStringLiteral(".txt");
        QCOMPARE(naam.toUtf8().size(), 253);
        TestHulp::SchrijfBestand(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 003/") + naam), "lang");
        auto* f = Open();
        Kies(f->lstExporteer, {"Spel 003"});
        f->cmdExporteer->click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(TestHulp::LeesBestand(QDir(z.usb).filePath(QStringLiteral("Spel 003/") + naam)), QByteArray("lang"));
        QCOMPARE(Inhoud(QDir(z.usb).filePath(QStringLiteral("Spel 003"))).size(), 4);
    }

    // Two deals of one copy equal but for letter case: neither goes into the other.
    void hoofdletterBotsing()
    {
        Opzet z;
        // Needs a file system that tells capitals from small letters, so that both folders can
        // exist side by side.
        MaakSpel(z.usb, QStringLiteral("KUF_Spel 061"), "groot");
        MaakSpel(z.usb, QStringLiteral("kuf_spel 061"), "klein");
        auto* f = Open();
        f->chkSelecteerImporteer->click();
        f->cmdImporteer->click();
        QCOMPARE(FoutInfo.FoutNummer, 58.0);
        QVERIFY2(FoutInfo.FoutNaam.contains(QStringLiteral("KUF_Spel 061")) &&
                     FoutInfo.FoutNaam.contains(QStringLiteral("kuf_spel 061")),
                 qPrintable(FoutInfo.FoutNaam));
        // The clash is found before copying starts: neither of the two deals has arrived, not even
        // the first.
        QCOMPARE(Inhoud(BibliotheekMap()), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QCOMPARE(Gekozen(f->lstImporteer).size(), 2);
        // One of them alone goes into a deal of that name in any letter case.
        FoutInfo = {};
        Vensters::Ontlaad(QStringLiteral("frmTarpel08"));
        MaakSpel(BibliotheekMap(), QStringLiteral("KUF_Spel 061"), "bieb");
        // Both are still selected after the refusal, so this click takes the capital one out and
        // the small-letter one is what gets imported. That is why the content checked below is
        // "klein".
        Kies(f->lstImporteer, {"KUF_Spel 061"});
        f->cmdImporteer->click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        // The existing folder and file keep their own spelling while the content is replaced, so
        // letter case is ignored for the files in a deal as well as for its folder.
        QCOMPARE(TestHulp::LeesBestand(QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 061/KUF_Spel 061 aftarpel.txt"))),
                 QByteArray("klein aftarpel.txt"));
        QVERIFY(!QFileInfo::exists(QDir(BibliotheekMap()).filePath(QStringLiteral("kuf_spel 061"))));
    }

    // A deal that holds only what a write cut short left of ours can be deleted.
    void tijdelijkeResten()
    {
        Opzet z;
        const QString deal = QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 003"));
        // One leftover file and one leftover folder, both recognisable by the writers' prefix, are
        // put next to the three text files of the deal.
        TestHulp::SchrijfBestand(deal + QStringLiteral("/") + QLatin1String(Schrijven::Voorvoegsel) + QStringLiteral("1-1"), "rest");
        QDir().mkpath(deal + QStringLiteral("/") + QLatin1String(Schrijven::Voorvoegsel) + QStringLiteral("1-2"));
        QVERIFY(MapWissen::Blijvers(deal).isEmpty());
        // The deletion is handed the state seen here, so looking comes first and nothing should
        // change the folder in between.
        const MapWissen::Gezien gezien = MapWissen::Bekijk(BibliotheekMap(), QStringLiteral("Spel 003"));
        MapWissen::Verwijder(BibliotheekMap(), QStringLiteral("Spel 003"), gezien);
        QVERIFY(!QFileInfo::exists(deal));
    }

    void hoofdvensterWeerActief()
    {
        Opzet z;
        MaakSpel(z.usb, QStringLiteral("Spel 010"), "stick");
        auto* f = Open();
        f->chkSelecteerImporteer->click();
        f->cmdImporteer->click();
        // Closes the window, so f must not be used from here on.
        QTest::keyClick(f->lstExporteer, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(Hoofd()->isEnabled());
        // The main window has to read the library again when it comes back; otherwise the imported
        // deal would be missing from its list.
        QCOMPARE(Lijst(Hoofd()->lstSpellen), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003", "Spel 010"}));
        // Opened again: afresh, with a new search.
        auto* g = Open();
        QVERIFY(g);
        QCOMPARE(g->chkSelecteerImporteer->Caption(), QStringLiteral("Selecteer alles"));
        QCOMPARE(Lijst(g->lstImporteer), QStringList{"Spel 010"});
    }

    // Three ways to close the window: its own button, the Escape key and the close box. Each must
    // leave the main window usable again.
    void sluiten_data()
    {
        QTest::addColumn<int>("manier");
        QTest::newRow("terug") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("sluitvak") << 2;
    }

    void sluiten()
    {
        QFETCH(int, manier);
        Opzet z;
        auto* f = Open();
        QVERIFY(!Hoofd()->isEnabled());
        if (manier == 0) f->cmdTerug->click();
        // The key goes to a list and not to the window, so Escape must work while another control
        // has the focus.
        if (manier == 1) QTest::keyClick(f->lstImporteer, Qt::Key_Escape);
        if (manier == 2) f->close();
        QCoreApplication::processEvents();
        QVERIFY(Hoofd()->isEnabled());
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel07")));
    }
};

// The moc file is included below because the class with Q_OBJECT stands in a source file; without
// it the meta-object code would not be linked in.
REGISTREER_TEST(TestFrmTarpel07)
#include "tst_frmtarpel07.moc"
