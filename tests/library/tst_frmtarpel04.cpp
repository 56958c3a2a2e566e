// The rename window: its number schemes and boxes, the clash test, renaming the
// folder and its text files (never over anything, put back whole when a file
// cannot be renamed), the sort box and closing.

#include "bas_aftarpel.h"
#include "frmtarpel01.h"
#include "frmtarpel04.h"
#include "profiel.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Bas_Aftarpel;

namespace {

// Fills each file with its own name as text, so after a rename a test can tell from the content
// which file it was and that nothing was written over it. Without a list the deal gets three text
// files that all begin with the deal's name.
void MaakSpel(const QString& naam, const QStringList& bestanden = {})
{
    const QDir map(QDir(BibliotheekMap()).filePath(naam));
    QDir().mkpath(map.path());
    // An empty list means the three standard files, so this helper cannot make a deal without
    // files; a test that needs an empty folder makes it with mkpath().
    const QStringList lijst = bestanden.isEmpty()
                                  ? QStringList{naam + " aftarpel.txt", naam + " informatie.txt", naam + " Contract.txt"}
                                  : bestanden;
    for (const QString& b : lijst) TestHulp::SchrijfBestand(map.filePath(b), b.toUtf8());
}

// Gives folders and files together, sorted by name with capitals before small letters, so
// "Notities.txt" comes before "kuf_spel 012 vraag.txt". Names pass through QString and dangling
// links are left out; where either matters a test uses Namen().
QStringList Inhoud(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Copies the rows into a string list, so that one QCOMPARE checks both the content and the order.
QStringList Lijst(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
    return uit;
}

// The main window with the deal chosen, and the rename window opened by its button.
frmTarpel04* Open(const QString& deal)
{
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    // The match is exact in letter case, which keeps "Spel 003" apart from "spel 003" when both
    // are in the library.
    const int i = Lijst(hoofd->lstSpellen).indexOf(deal);
    // A deal that is not listed gives nullptr before any button is clicked.
    if (i < 0) return nullptr;
    hoofd->lstSpellen->ZetListIndex(i);
    // The user clicks the button of a main window that is on the screen.
    TestHulp::WachtTotActief(hoofd);
    // The row has to be chosen before this: without a chosen deal the button is disabled, and
    // click() on a disabled button does nothing.
    hoofd->cmdHerbenoem->click();
    // The window is looked up by name, since the click hands nothing back. The cast gives nullptr
    // when no such window is loaded.
    return qobject_cast<frmTarpel04*>(Vensters::Geladen(QStringLiteral("frmTarpel04")));
}

// Looks the main window up anew at each call instead of keeping a pointer between steps; nullptr
// when it is not loaded.
frmTarpel01* Hoofd() { return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01"))); }

// Every entry of a folder by its bytes, hidden ones too, in byte order.
QList<QByteArray> Namen(const QString& map)
{
    // Names stay raw bytes here, because a name that is not valid UTF-8 does not survive the way
    // through QString. A folder that cannot be opened gives an empty list, just as an empty folder
    // does.
    QList<QByteArray> uit;
    if (DIR* d = ::opendir(QFile::encodeName(map).constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") && qstrcmp(e->d_name, "..")) uit.append(e->d_name);
        ::closedir(d);
    }
    // readdir() gives no fixed order, so sorting makes the lists comparable. Bytes compare
    // unsigned: "Contract" comes before "aftarpel", and a name with \xff comes after the plain
    // letters.
    std::sort(uit.begin(), uit.end());
    return uit;
}

// A file or folder that nothing may rename or remove (chattr +i), undone at the end.
struct Onveranderlijk {
    // Kept as encoded bytes for the second open() in the destructor. The item must therefore still
    // be at this path when the object goes, which holds for an item that could not be moved.
    QByteArray pad;
    // True only when the flag was really set. Setting it needs privileges and a file system that
    // knows the flag, so tests look here first and skip themselves otherwise.
    bool gelukt = false;
    // Reads the present flags, changes the one bit and writes them back, so the item's other flags
    // stay as they were. It returns false as soon as a step fails.
    static bool Zet(const QByteArray& pad, bool aan)
    {
        // Read-only is enough for the flag calls, works for folders too and still opens a file
        // that is already immutable, which opening for writing would not. O_NONBLOCK keeps a pipe
        // from holding up the open.
        const int fd = ::open(pad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        // An int, because that is the size the kernel reads and writes for these two calls.
        int vlaggen = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &vlaggen) == 0;
        vlaggen = aan ? (vlaggen | FS_IMMUTABLE_FL) : (vlaggen & ~FS_IMMUTABLE_FL);
        // Skipped when reading the flags failed; otherwise the zero start value would be written
        // and wipe the other flags.
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen) == 0;
        ::close(fd);
        return ok;
    }
    explicit Onveranderlijk(const QString& p) : pad(QFile::encodeName(p)) { gelukt = Zet(pad, true); }
    // Clears the flag only if this object set it. Objects go in reverse order of declaration, so
    // one declared after the test's Omgeving lifts its flag while that Omgeving still exists.
    ~Onveranderlijk()
    {
        if (gelukt) Zet(pad, false);
    }
};

} // namespace

// Qt Test runs the private slots as tests, feeds a test from the slot of the same name plus _data,
// and calls cleanup() after each test or data row. Apart from nummer(), which calls a static
// function, the tests first make an Omgeving, then the deals, then open the window, because the
// window reads its list of deals when it opens.
class TestFrmTarpel04 : public QObject {
    Q_OBJECT

private slots:
    // Windows closed in a test are deleted once control is back in the event loop.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The rows agree with one sum: read the number at the start of the text, add 1000 and keep the
    // last three characters. So 7 gives 1007 and "007", 1234 gives 2234 and "234", and -5 gives
    // 995. Text without a number counts as 0 and gives "000".
    void nummer_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("7") << "7" << "007";
        QTest::newRow("123") << "123" << "123";
        QTest::newRow("12") << "12" << "012";
        QTest::newRow("1234") << "1234" << "234";
        QTest::newRow("abc") << "abc" << "000";
        QTest::newRow("blanco 5") << " 5" << "005";
        QTest::newRow("-5") << "-5" << "995";
        // Blanks are skipped inside the number as well, so this reads as 12 and not as 1.
        QTest::newRow("blanco's binnenin") << "1 2" << "012";
        QTest::newRow("leeg") << "" << "000";
        QTest::newRow("12abc") << "12abc" << "012";
        // Only a sign, digits and a decimal point make the number.
        QTest::newRow("hexadecimaal") << "&H10" << "000";
        QTest::newRow("octaal") << "&O17" << "000";
        // Reading stops at the letter, so this is 1 and not 100.
        QTest::newRow("exponent") << "1e2" << "001";
        QTest::newRow("exponent d") << "2d1" << "002";
        QTest::newRow("breuk") << "1.5" << "1.5";
        // The trailing zero goes first: 1234.5 plus 1000 is 2234.5, and its last three characters
        // are "4.5", the point counting as one.
        QTest::newRow("breuk met nul") << "1234.50" << "4.5";
        QTest::newRow("alleen decimalen") << ".5" << "0.5";
        QTest::newRow("punt achteraan") << "5." << "005";
        QTest::newRow("tweede punt") << "1.2.3" << "1.2";
        QTest::newRow("plusteken") << "+42" << "042";
        QTest::newRow("min met blanco") << "- 5" << "995";
        // 1000 - 995 leaves 5, a single character; nothing pads it to three.
        QTest::newRow("min 995") << "-995" << "5";
        // 1000 - 2000 is -1000, of which the last three characters are "000"; the minus sign falls
        // off.
        QTest::newRow("onder min duizend") << "-2000" << "000";
        QTest::newRow("negatieve breuk") << "-1000.5" << "0.5";
        // A long number keeps its own last digits, and no exponent comes in.
        QTest::newRow("twintig cijfers") << "12345678901234567890" << "890";
        // A double holds about 17 digits, so a number of this length loses its last digits when it
        // passes through one. The row expects the true ending: ...9997 plus 1000 still ends in
        // 997.
        QTest::newRow("honderd cijfers") << QString(99, u'9') + u'7' << "997";
    }

    void nummer()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, nummer);
        QCOMPARE(frmTarpel04::NummerVan(tekst), nummer);
    }

    void openenEnOpschriften()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        MaakSpel(QStringLiteral("Spel 003"));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        QVERIFY(f);
        // The main window stays disabled as long as the rename window is open.
        QVERIFY(!Hoofd()->isEnabled());
        QCOMPARE(f->windowTitle(), QStringLiteral("Herbenoem"));
        QCOMPARE(f->lblOudNummer->Caption(), QStringLiteral("Herbenoem: KUF_Spel 012"));
        // The number box keeps the deal's own prefix and replaces the number only, while the
        // own-number box below builds its name on the fixed prefix "Spel ".
        QCOMPARE(f->lblSpelNummer->Caption(), QStringLiteral("Spelnummer: KUF_Spel "));
        QCOMPARE(f->lblEigenSpelnummer->Caption(), QStringLiteral("Spelnummer: Spel "));
        QCOMPARE(f->fraTarpel->Caption(), QStringLiteral("Tarpel"));
        QCOMPARE(f->fraHerbenoem->Caption(), QStringLiteral("Alleen het nummer ingeven"));
        QCOMPARE(f->fraEigenNaam->Caption(), QStringLiteral("Eigen spelnummer"));
        QCOMPARE(f->cmdTerug->Caption(), QStringLiteral("&Terug"));
        QCOMPARE(f->cmdHerbenoem->Caption(), QStringLiteral("&Herbenoem"));
        QCOMPARE(f->chkSorteerTarpel->Caption(), QStringLiteral("Sorteer hoog-&laag"));
        // Both labels end at 2520 - 32 = 2488 twips, so prefixes of different length line up on
        // the right.
        QCOMPARE(Twips::Left(f->lblSpelNummer) + Twips::Width(f->lblSpelNummer), 2520.0 - 32);
        QCOMPARE(Twips::Left(f->lblEigenSpelnummer) + Twips::Width(f->lblEigenSpelnummer), 2520.0 - 32);
        QCOMPARE(Lijst(f->lstAfTarpel), (QStringList{"KUF_Spel 012", "Spel 003"}));
        // The list runs downward: row i holds 999 - i, from "999" in row 0 to "001" in row 998.
        // The scroll bars use the same numbering.
        QCOMPARE(f->lstSpelnummers->ListCount(), 999);
        QCOMPARE(f->lstSpelnummers->List(0), QStringLiteral("999"));
        QCOMPARE(f->lstSpelnummers->List(998), QStringLiteral("001"));
        QVERIFY(!f->cmdHerbenoem->isEnabled());
        QVERIFY(f->txtSpelNummer->isEnabled() && f->txtEigenSpelnummer->isEnabled());
        QCOMPARE(f->txtSpelNummer->maxLength(), 3);
        // FoutIn names the place where an error was recorded, so empty means that opening went
        // without one.
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void cijferFilter()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        // The letter, blank, minus and point are dropped, which leaves 12345; the maximum length
        // of 3 then keeps 123.
        QTest::keyClicks(f->txtSpelNummer, QStringLiteral("1a -2.345"));
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("123"));
        QVERIFY(f->cmdHerbenoem->isEnabled());
        QVERIFY(!f->txtEigenSpelnummer->isEnabled());
        // Backspace is no digit but has to get through the filter, or a typing error could not be
        // undone.
        QTest::keyClick(f->txtSpelNummer, Qt::Key_Backspace);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("12"));
        // The own-number box takes anything.
        f->txtSpelNummer->ZetText(QString());
        QVERIFY(f->txtEigenSpelnummer->isEnabled());
        f->txtEigenSpelnummer->setFocus();
        // With the number box emptied this box is enabled again, and it takes the sign, blank and
        // letter that the other one refuses.
        QTest::keyClicks(f->txtEigenSpelnummer, QStringLiteral("-5 x"));
        QCOMPARE(f->txtEigenSpelnummer->Text(), QStringLiteral("-5 x"));
    }

    void vakkenSluitenElkaarUit_data()
    {
        QTest::addColumn<bool>("eerst");   // first the number box, else the own-number box
        QTest::addColumn<QString>("tekst");
        // The letters always come in the order N, E, H, and a missing letter means disabled. "NH"
        // is thus the number box and the button on, the own-number box off.
        QTest::addColumn<QString>("staat"); // "N" number box enabled, "E" own box, "H" rename
        QTest::newRow("nummer") << true << "12" << "NH";
        QTest::newRow("nummer leeg") << true << "" << "NE";
        // Blanks alone count as empty: both boxes stay open and there is nothing to rename.
        QTest::newRow("nummer blanco") << true << "  " << "NE";
        QTest::newRow("eigen") << false << "12" << "EH";
        QTest::newRow("eigen leeg") << false << "" << "NE";
        QTest::newRow("eigen blanco") << false << " " << "NE";
    }

    void vakkenSluitenElkaarUit()
    {
        QFETCH(bool, eerst);
        QFETCH(QString, tekst);
        QFETCH(QString, staat);
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        VbTekstRegel* vak = eerst ? f->txtSpelNummer : f->txtEigenSpelnummer;
        VbTekstRegel* ander = eerst ? f->txtEigenSpelnummer : f->txtSpelNummer;
        // Gives the other box some text first, so that its being emptied by a change in the tested
        // box can be seen.
        ander->ZetText(QStringLiteral("9"));
        vak->ZetText(QStringLiteral("x"));
        // The "x" just before makes this a real change even for an empty text; setting a text that
        // is already there gives no change signal.
        vak->ZetText(tekst);
        // The digit filter works on typing only: blanks set by code stay in the number box.
        QCOMPARE(vak->Text(), tekst);
        QCOMPARE(ander->Text(), QString());
        const QString s = QString(f->txtSpelNummer->isEnabled() ? "N" : "") + (f->txtEigenSpelnummer->isEnabled() ? "E" : "") +
                          (f->cmdHerbenoem->isEnabled() ? "H" : "");
        QCOMPARE(s, staat);
    }

    void schuifbalken()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        // The up arrow from the start shows 001, the down arrow 998.
        f->vscrSpelNummer->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("001"));
        // The bar's value is the row in the list of numbers, so 998 stands for 999 - 998 = 001.
        // One step back from 0 wraps to the end instead of stopping there.
        QCOMPARE(f->vscrSpelNummer->Value(), 998);
        f->vscrSpelNummer->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("999"));
        // One step past the last row wraps round to row 0, which is 999.
        QCOMPARE(f->vscrSpelNummer->Value(), 0);
        f->vscrSpelNummer->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("998"));
        QVERIFY(f->cmdHerbenoem->isEnabled());
        QVERIFY(!f->txtEigenSpelnummer->isEnabled());
        // The other bar takes over at once, while the number box holds text.
        f->vscrEigenSpelnummer->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Each bar keeps its own position. The number bar stands at 1 by now; had the two shared a
        // position, this step would have shown 997.
        QCOMPARE(f->txtEigenSpelnummer->Text(), QStringLiteral("998"));
        // Filling one box by its bar empties and disables the other, just as typing does.
        QCOMPARE(f->txtSpelNummer->Text(), QString());
        QVERIFY(!f->txtSpelNummer->isEnabled());
        QVERIFY(f->txtEigenSpelnummer->isEnabled());
        QVERIFY(f->cmdHerbenoem->isEnabled());
    }

    void schuifbalkenMetToetsen()
    {
        // The scroll bars are in the tab order and step their box by the arrow keys.
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        // Eight stops are noted for seven controls, so the last one shows that Tab comes round to
        // the list again.
        QList<QWidget*> volgorde;
        f->lstAfTarpel->setFocus();
        // The window's own focus widget: the window need not be the active one.
        for (int i = 0; i < 8; ++i) {
            volgorde << f->focusWidget();
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
        }
        // The rename button is missing from the order because it is disabled while both boxes are
        // empty, and Tab passes over disabled controls.
        QCOMPARE(volgorde, (QList<QWidget*>{f->lstAfTarpel, f->chkSorteerTarpel, f->txtSpelNummer, f->vscrSpelNummer,
                                            f->txtEigenSpelnummer, f->vscrEigenSpelnummer, f->cmdTerug, f->lstAfTarpel}));
        f->vscrSpelNummer->setFocus();
        QTest::keyClick(f->vscrSpelNummer, Qt::Key_Up);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("001"));
        QTest::keyClick(f->vscrSpelNummer, Qt::Key_Up);
        // Up lowers the bar's value and so raises the number: row 997 holds 999 - 997 = 002.
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("002"));
        QTest::keyClick(f->vscrSpelNummer, Qt::Key_Down);
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("001"));
        f->vscrEigenSpelnummer->setFocus();
        QTest::keyClick(f->vscrEigenSpelnummer, Qt::Key_Down);
        QCOMPARE(f->txtEigenSpelnummer->Text(), QStringLiteral("998"));
        QCOMPARE(f->txtSpelNummer->Text(), QString());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void hernoemMetNummerVak()
    {
        TestHulp::Omgeving o;
        // Of these only names that begin with the old deal name in exactly the same letters and
        // end in .txt, in any letter case, get the new number. The small-letter name, the picture
        // and the notes go along under their old names.
        MaakSpel(QStringLiteral("KUF_Spel 012"),
                 {"KUF_Spel 012 aftarpel.txt", "KUF_Spel 012 informatie.txt", "kuf_spel 012 vraag.txt",
                  "KUF_Spel 012 plaatje.bmp", "Notities.txt", "KUF_Spel 012 kopie.TXT"});
        const QDir map(QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 012")));
        // A folder whose name begins with the deal name, to show that subfolders keep theirs.
        QDir().mkpath(map.filePath(QStringLiteral("KUF_Spel 012 sub")));
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        QTest::keyClicks(f->txtSpelNummer, QStringLiteral("13"));
        f->cmdHerbenoem->click();
        const QString nieuw = QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 013"));
        QVERIFY(!QFileInfo::exists(map.path()));
        QCOMPARE(Inhoud(nieuw), (QStringList{"KUF_Spel 012 plaatje.bmp", "KUF_Spel 012 sub", "KUF_Spel 013 aftarpel.txt",
                                             "KUF_Spel 013 informatie.txt", "KUF_Spel 013 kopie.TXT", "Notities.txt",
                                             "kuf_spel 012 vraag.txt"}));
        // The content is still the old file name, so the file was renamed and not written anew.
        QCOMPARE(TestHulp::LeesBestand(QDir(nieuw).filePath(QStringLiteral("KUF_Spel 013 aftarpel.txt"))),
                 QByteArray("KUF_Spel 012 aftarpel.txt"));
        QCOMPARE(Lijst(f->lstAfTarpel), QStringList{"KUF_Spel 013"});
        QCOMPARE(f->lblOudNummer->Caption(), QStringLiteral("Herbenoem: KUF_Spel 013"));
        // After a successful rename the number box is emptied, which opens both boxes again and
        // disables the button.
        QCOMPARE(f->txtSpelNummer->Text(), QString());
        QVERIFY(f->txtSpelNummer->isEnabled() && f->txtEigenSpelnummer->isEnabled());
        QVERIFY(!f->cmdHerbenoem->isEnabled());
        // A second rename renames the same deal again.
        f->txtEigenSpelnummer->ZetText(QStringLiteral("7"));
        f->cmdHerbenoem->click();
        // The own-number box brings its own prefix, so the deal goes from "KUF_Spel 013" to "Spel
        // 007" and not to "KUF_Spel 007".
        QCOMPARE(Lijst(f->lstAfTarpel), QStringList{"Spel 007"});
        QVERIFY(QFileInfo::exists(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 007/Spel 007 aftarpel.txt"))));
        // The own-number box keeps its text; the button waits for a change.
        QCOMPARE(f->txtEigenSpelnummer->Text(), QStringLiteral("7"));
        QVERIFY(!f->cmdHerbenoem->isEnabled());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(o.berichten.isEmpty());
    }

    void botsing_data()
    {
        QTest::addColumn<QString>("ander");
        QTest::addColumn<QString>("eigen");
        // "Spel 012" itself is free, but a deal whose name begins with it already counts as a
        // clash.
        QTest::newRow("begint met") << "Spel 012 oud" << "12";
        QTest::newRow("hoofdletters tellen niet") << "spel 012" << "12";
        // No second deal is made here: 1 becomes "Spel 001", which is the deal's own present name.
        QTest::newRow("eigen naam") << "" << "1";
    }

    void botsing()
    {
        QFETCH(QString, ander);
        QFETCH(QString, eigen);
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("Spel 001"));
        if (!ander.isEmpty()) MaakSpel(ander);
        // Taken before the attempt, to show afterwards that a refused rename left the library's
        // folders as they were.
        const QStringList voor = Inhoud(BibliotheekMap());
        auto* f = Open(QStringLiteral("Spel 001"));
        f->show();
        f->activateWindow();
        // The focus check below needs an active window: QApplication::focusWidget() gives nothing
        // while the program has none.
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtEigenSpelnummer->ZetText(eigen);
        f->cmdHerbenoem->click();
        const QString nieuw = QStringLiteral("Spel ") + frmTarpel04::NummerVan(eigen);
        // A clash is only a message to the user. Both places of %1 are filled by the single arg().
        QCOMPARE(o.berichten, QStringList{QStringLiteral("Kan Spel 001 niet wijzigen in %1.\n\n%1 bestaat al.\n"
                                                         "Kies een ander nummer voor Spel 001.")
                                              .arg(nieuw)});
        QCOMPARE(o.titels, QStringList{"Herbenoem"});
        QCOMPARE(o.vragen[0].icoon, Berichten::Icoon::Informatie);
        QCOMPARE(Inhoud(BibliotheekMap()), voor);
        QVERIFY(!f->cmdHerbenoem->isEnabled());
        // The focus is back in the own-number box, its text selected.
        QCOMPARE(QApplication::focusWidget(), f->txtEigenSpelnummer);
        QCOMPARE(f->txtEigenSpelnummer->selectedText(), eigen);
        // A changed text, 12 to 120 or 1 to 10, is enough to enable the button again.
        f->txtEigenSpelnummer->ZetText(eigen + u'0');
        QVERIFY(f->cmdHerbenoem->isEnabled());
    }

    void nooitOverEenMapHeen()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 001"));
        auto* f = Open(QStringLiteral("KUF_Spel 001"));
        // Made after the list was read, in other letters: the clash test cannot see it.
        const QString bestaand = QDir(BibliotheekMap()).filePath(QStringLiteral("kuf_spel 002"));
        // On a file system that tells letter case apart "KUF_Spel 002" would be a free name, yet
        // the rename must still refuse it because of this folder.
        QDir().mkpath(bestaand);
        f->txtSpelNummer->ZetText(QStringLiteral("2"));
        f->cmdHerbenoem->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel04 - cmdHerbenoem - Click"));
        // 58 is the number recorded when a name is already taken, here for a folder and in the
        // next test for a file.
        QCOMPARE(FoutInfo.FoutNummer, 58.0);
        // Unlike a clash found beforehand, which gives a message, this failure is recorded as an
        // error and loads frmTarpel08.
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QVERIFY(Inhoud(bestaand).isEmpty());
        QCOMPARE(Inhoud(QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"))).size(), 3);
        // A failed rename leaves the typed number standing, but the button stays off.
        QCOMPARE(f->txtSpelNummer->Text(), QStringLiteral("2"));
        QVERIFY(!f->cmdHerbenoem->isEnabled());
    }

    void mislukteBestandsnaamZetAllesTerug()
    {
        TestHulp::Omgeving o;
        // The second file cannot take its new name: a file of that name is there.
        const QStringList bestanden{"KUF_Spel 001 a.txt", "KUF_Spel 001 b.txt", "KUF_Spel 002 b.txt"};
        // "a.txt" could take its new name but "b.txt" cannot, so a rename of the first has to be
        // undone. The names are written in sorted order, which lets the list be compared with
        // Inhoud() directly.
        MaakSpel(QStringLiteral("KUF_Spel 001"), bestanden);
        auto* f = Open(QStringLiteral("KUF_Spel 001"));
        f->txtSpelNummer->ZetText(QStringLiteral("2"));
        f->cmdHerbenoem->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel04 - cmdHerbenoem - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 58.0);
        QCOMPARE(Inhoud(BibliotheekMap()), QStringList{"KUF_Spel 001"});
        QCOMPARE(Inhoud(QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"))), bestanden);
        // The file that stood in the way still holds its own name as content, so nothing was moved
        // over it.
        QCOMPARE(TestHulp::LeesBestand(QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001/KUF_Spel 002 b.txt"))),
                 QByteArray("KUF_Spel 002 b.txt"));
        QCOMPARE(Lijst(f->lstAfTarpel), QStringList{"KUF_Spel 001"});
    }

    void bestandsnaamBuitenUtf8()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 012"));
        const QString map = QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 012"));
        // The bytes \xff\xfe are not valid UTF-8, so this path is built as bytes and never turned
        // into a QString.
        const QByteArray vreemd = QFile::encodeName(map) + "/KUF_Spel 012 \xff\xfe.txt";
        TestHulp::SchrijfBestand(QFile::decodeName(QFile::encodeName(map) + "/tijdelijk"), "vreemd");
        // The file is first written under a plain name, since the helper takes a QString, and only
        // then gets its odd name through the system call.
        QCOMPARE(::rename(QFile::encodeName(map + QStringLiteral("/tijdelijk")).constData(), vreemd.constData()), 0);
        auto* f = Open(QStringLiteral("KUF_Spel 012"));
        f->txtSpelNummer->ZetText(QStringLiteral("13"));
        f->cmdHerbenoem->click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        const QString nieuw = QDir(BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 013"));
        // Only the number in front changes; the odd bytes behind it come through exactly.
        QCOMPARE(Namen(nieuw), (QList<QByteArray>{"KUF_Spel 013 Contract.txt", "KUF_Spel 013 aftarpel.txt",
                                                  "KUF_Spel 013 informatie.txt", "KUF_Spel 013 \xff\xfe.txt"}));
        // Hidden entries count in Namen(), so a single name also shows that no working folder was
        // left behind.
        QCOMPARE(Namen(BibliotheekMap()), QList<QByteArray>{"KUF_Spel 013"});
    }

    void andereItemsGaanMee()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("Spel 003"));
        const QDir map(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 003")));
        TestHulp::SchrijfBestand(map.filePath(QStringLiteral(".verborgen")), "v");
        // This name would qualify for a new number, but it sits one level deeper, and only files
        // directly in the deal folder are renamed.
        TestHulp::SchrijfBestand(map.filePath(QStringLiteral("sub/Spel 003 sub.txt")), "s");
        // The link fits the rule for text files by its name; being a link is what keeps it from
        // being renamed.
        QFile::link(QStringLiteral("Spel 003 aftarpel.txt"), map.filePath(QStringLiteral("Spel 003 link.txt")));
        auto* f = Open(QStringLiteral("Spel 003"));
        f->txtEigenSpelnummer->ZetText(QStringLiteral("5"));
        f->cmdHerbenoem->click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        const QString nieuw = QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 005"));
        // A link keeps its name and what it points at; the rest goes along untouched.
        QCOMPARE(Namen(nieuw), (QList<QByteArray>{".verborgen", "Spel 003 link.txt", "Spel 005 Contract.txt",
                                                  "Spel 005 aftarpel.txt", "Spel 005 informatie.txt", "sub"}));
        // The target's file has a new name by now, so the link points at nothing. The test
        // therefore reads the target stored in the link and not a file behind it.
        QCOMPARE(QFileInfo(QDir(nieuw).filePath(QStringLiteral("Spel 003 link.txt"))).symLinkTarget().isEmpty(), false);
        QCOMPARE(TestHulp::LeesBestand(QDir(nieuw).filePath(QStringLiteral("sub/Spel 003 sub.txt"))), QByteArray("s"));
        QCOMPARE(Namen(BibliotheekMap()), QList<QByteArray>{"Spel 005"});
    }

    // A file that cannot go along leaves the deal as it was: no folder of the new
    // name, the old names exact (beside a deal equal in all but letter case), and
    // nothing of ours left in the library.
    void bestandDatNietMeeKan()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("Spel 003"));
        // Needs a file system that tells letter case apart. With this neighbour present, putting
        // the deal back must hit the exact old name.
        MaakSpel(QStringLiteral("spel 003"));
        const QString map = QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 003"));
        const QList<QByteArray> voor = Namen(map);
        Onveranderlijk vast(QDir(map).filePath(QStringLiteral("Spel 003 informatie.txt")));
        if (!vast.gelukt) QSKIP("this file system keeps no immutable flag here");
        auto* f = Open(QStringLiteral("Spel 003"));
        f->txtEigenSpelnummer->ZetText(QStringLiteral("5"));
        f->cmdHerbenoem->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel04 - cmdHerbenoem - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        // 75 is recorded when an item cannot be moved, and the error text names the file
        // concerned.
        QVERIFY2(FoutInfo.FoutNaam.contains(QStringLiteral("Spel 003 informatie.txt")), qPrintable(FoutInfo.FoutNaam));
        QCOMPARE(Namen(BibliotheekMap()), (QList<QByteArray>{"Spel 003", "spel 003"}));
        // The two other text files could have been renamed, so equal names show that the whole
        // deal was put back.
        QCOMPARE(Namen(map), voor);
        QCOMPARE(Namen(QDir(BibliotheekMap()).filePath(QStringLiteral("spel 003"))).size(), 3);
    }

    // What cannot follow once the deal has its new name is reported with where it is.
    void achtergeblevenWordtGemeld()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("Spel 003"));
        const QString map = QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 003"));
        QDir().mkpath(QDir(map).filePath(QStringLiteral("vast")));
        // An immutable folder cannot be moved, but it is no text file that needs the new number.
        // So the rename goes through and this item stays behind, where an immutable text file
        // stops everything.
        Onveranderlijk vast(QDir(map).filePath(QStringLiteral("vast")));
        if (!vast.gelukt) QSKIP("this file system keeps no immutable flag here");
        auto* f = Open(QStringLiteral("Spel 003"));
        f->txtEigenSpelnummer->ZetText(QStringLiteral("5"));
        f->cmdHerbenoem->click();
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QVERIFY2(FoutInfo.FoutNaam.contains(QStringLiteral("vast stayed in ") + map), qPrintable(FoutInfo.FoutNaam));
        // Both folders exist now: the new one holds the three text files, and the old one remains
        // only for what could not follow.
        QCOMPARE(Namen(BibliotheekMap()), (QList<QByteArray>{"Spel 003", "Spel 005"}));
        QCOMPARE(Namen(map), QList<QByteArray>{"vast"});
        QCOMPARE(Namen(QDir(BibliotheekMap()).filePath(QStringLiteral("Spel 005"))).size(), 3);
    }

    void sorteerVak()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 001"));
        MaakSpel(QStringLiteral("KUF_Spel 002"));
        MaakSpel(QStringLiteral("Spel 005"));
        auto* f = Open(QStringLiteral("KUF_Spel 002"));
        f->chkSorteerTarpel->click();
        QCOMPARE(Lijst(f->lstAfTarpel), (QStringList{"Spel 005", "KUF_Spel 002", "KUF_Spel 001"}));
        // The caption names the order that the next click will give, not the present one.
        QCOMPARE(f->chkSorteerTarpel->Caption(), QStringLiteral("Sorteer &laag-hoog"));
        // The tick is stored in the ini file as "1", yet the next opening below starts unticked
        // all the same.
        QCOMPARE(Profiel::LeesWaarde("Standaard", "chkSorteerTarpel", {}, IniBestand()), QStringLiteral("1"));
        f->cmdTerug->click();
        QCoreApplication::processEvents();
        // The next opening starts unticked and ascending.
        auto* g = Open(QStringLiteral("KUF_Spel 001"));
        QVERIFY(g);
        QCOMPARE(g->chkSorteerTarpel->Value(), 0);
        QCOMPARE(Lijst(g->lstAfTarpel).first(), QStringLiteral("KUF_Spel 001"));
    }

    void lijstKlikHoudtGeenKeuze()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 001"));
        MaakSpel(QStringLiteral("KUF_Spel 002"));
        auto* f = Open(QStringLiteral("KUF_Spel 001"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Row 5 holds 999 - 5 = 994; this fills the own-number box, which is the box that must get
        // the focus back.
        f->vscrEigenSpelnummer->ZetValue(5);
        const QRect r = f->lstAfTarpel->visualItemRect(f->lstAfTarpel->item(1));
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(f->lstAfTarpel->viewport(), Qt::LeftButton, {}, r.center());
        // The list is for looking only: the click's choice is dropped at once and the focus
        // returns to the box in use, its text selected.
        QCOMPARE(f->lstAfTarpel->ListIndex(), -1);
        QVERIFY(f->lstAfTarpel->selectedItems().isEmpty());
        QCOMPARE(QApplication::focusWidget(), f->txtEigenSpelnummer);
        QCOMPARE(f->txtEigenSpelnummer->selectedText(), QStringLiteral("994"));
    }

    void hoofdvensterWeerActief()
    {
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 001"));
        auto* f = Open(QStringLiteral("KUF_Spel 001"));
        f->txtEigenSpelnummer->ZetText(QStringLiteral("8"));
        f->cmdHerbenoem->click();
        f->cmdTerug->click();
        QCoreApplication::processEvents();
        // The main window is active again and lists the library afresh.
        QCOMPARE(Lijst(Hoofd()->lstSpellen), QStringList{"Spel 008"});
        QVERIFY(Hoofd()->isEnabled());
        // The fresh list has no chosen row, so there is nothing to rename until a deal is picked,
        // which Open() does below.
        QVERIFY(!Hoofd()->cmdHerbenoem->isEnabled());
        // Its rename button opens the window again, on the deal chosen now.
        auto* g = Open(QStringLiteral("Spel 008"));
        QVERIFY(g);
        QCOMPARE(g->lblOudNummer->Caption(), QStringLiteral("Herbenoem: Spel 008"));
    }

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
        TestHulp::Omgeving o;
        MaakSpel(QStringLiteral("KUF_Spel 001"));
        auto* f = Open(QStringLiteral("KUF_Spel 001"));
        QVERIFY(!Hoofd()->isEnabled());
        if (manier == 0) f->cmdTerug->click();
        if (manier == 1) {
            // The key goes to the text box, so this also shows that the digit filter does not
            // swallow Escape.
            QTest::keyClick(f->txtSpelNummer, Qt::Key_Escape);
        }
        if (manier == 2) f->close();
        // Gives the queued events of the closing a chance to run before the main window is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(Hoofd()->isEnabled());
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel04")));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc code has to be included after it.
REGISTREER_TEST(TestFrmTarpel04)
#include "tst_frmtarpel04.moc"
