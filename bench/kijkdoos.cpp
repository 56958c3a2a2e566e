// A walk through the rename and USB windows as a user would take it, on a copy of
// the sample library and a folder standing as a mounted USB stick, with a picture
// of the screen after each step. Not a benchmark: a driver for looking.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/kijkdoos <folder for pictures>

#include "benchhulp.h"
#include "frmtarpel01.h"
#include "frmtarpel04.h"
#include "frmtarpel07.h"
#include "padnamen.h"
#include "schijven.h"
#include "systeem.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace Benchhulp;

namespace {

// Shared by the Foto calls: main() sets the folder before the first picture, and the number rises
// by one per picture, padded to two digits so that the files sort in the order of the walk.
QString fotoMap;
int fotoNummer = 0;

void Foto(const char* naam)
{
    // The event loop runs during the wait, so windows opened or changed by the last step get
    // painted. The whole screen is taken, which brings message boxes into the picture too.
    WachtEven(400);
    const QString pad = QDir(fotoMap).filePath(QStringLiteral("%1-%2.png").arg(++fotoNummer, 2, 10, QLatin1Char('0')).arg(QLatin1String(naam)));
    QGuiApplication::primaryScreen()->grabWindow(0).save(pad);
    std::printf("%s\n", qPrintable(pad));
}

// Copies a deal folder and puts the new name wherever the old folder name occurs in a file name:
// with "Spel 003" to "Spel 020", "Spel 003 x.txt" becomes "Spel 020 x.txt". Other file names stay
// as they are, and an equal name makes it a plain copy.
void KopieerSpel(const QString& van, const QString& naar, const QString& nieuweNaam)
{
    const QString oud = QFileInfo(van).fileName();
    QDir().mkpath(naar);
    for (const QString& f : QDir(van).entryList(QDir::Files)) {
        QString n = f;
        n.replace(oud, nieuweNaam);
        QFile::copy(QDir(van).filePath(f), QDir(naar).filePath(n));
    }
}

// Clicks the entry whose whole text equals `tekst`, through the viewport as a mouse would. A text
// that is not in the list clicks nothing and reports nothing.
void Klik(VbList* l, const QString& tekst)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == tekst)
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fotoMap = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(fotoMap);
    QApplication::setQuitOnLastWindowClosed(false);
    // Set up step by step instead of with ZetProgrammaKlaar, which would answer the message boxes
    // itself; here a box has to appear on the screen to be pictured.
    Plaatjes::MaakPlaatjes();
    RegistreerVensters();
    Vensters::ZetEindeHaak([] {});
    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    const QDir voorbeelden(QStringLiteral(QUORVENIX_VOORBEELDEN));
    for (const QString& d : voorbeelden.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        KopieerSpel(voorbeelden.filePath(d), QDir(map.path()).filePath(QStringLiteral("aftarpel/") + d), d);

    // The stick: a folder mounted as removable disk sdb, labelled KUFSTICK, holding one deal.
    const QString stick = QDir(map.path()).filePath(QStringLiteral("media/KUFSTICK"));
    KopieerSpel(voorbeelden.filePath(QStringLiteral("Spel 003")),
                QDir(stick).filePath(QStringLiteral("KUF_Spellen/Spel 020")), QStringLiteral("Spel 020"));
    // Three sources together describe the stick: block/sdb/removable holding 1, a by-label link
    // and a line in mounts. They must be in place before the USB window opens.
    QDir().mkpath(QDir(map.path()).filePath(QStringLiteral("block/sdb")));
    QDir().mkpath(QDir(map.path()).filePath(QStringLiteral("by-label")));
    QFile r(QDir(map.path()).filePath(QStringLiteral("block/sdb/removable")));
    if (r.open(QIODevice::WriteOnly)) r.write("1\n");
    r.close();
    // Shaped like an entry in /dev/disk/by-label: the link's name is the label and its target ends
    // in the disk's name. Nothing is made at the target, so the link dangles.
    QFile::link(QStringLiteral("../../sdb"), QDir(map.path()).filePath(QStringLiteral("by-label/KUFSTICK")));
    QFile m(QDir(map.path()).filePath(QStringLiteral("mounts")));
    // Fields in a mount table are parted by blanks, and the stick's folder name has none.
    if (m.open(QIODevice::WriteOnly)) m.write("/dev/vda / ext4 rw 0 0\n/dev/sdb " + QFile::encodeName(stick) + " vfat rw 0 0\n");
    m.close();
    Schijven::ZetBronnen(QDir(map.path()).filePath(QStringLiteral("mounts")), QDir(map.path()).filePath(QStringLiteral("block")),
                         QDir(map.path()).filePath(QStringLiteral("by-label")));

    Vensters::Toon(QStringLiteral("frmTarpel01"));
    auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    Klik(hoofd->lstSpellen, QStringLiteral("KUF_Spel 002"));
    Foto("hoofdvenster-gekozen");
    hoofd->cmdHerbenoem->click();
    // Fetched only after the click, which opens the window; f4 is used until cmdTerug is clicked.
    auto* f4 = qobject_cast<frmTarpel04*>(Vensters::Geladen(QStringLiteral("frmTarpel04")));
    Foto("herbenoem-geopend");
    // The x puts a letter after the digit, so the picture shows what the number box does with it.
    QTest::keyClicks(f4->txtSpelNummer, QStringLiteral("7x"));
    Foto("herbenoem-nummer-7");
    f4->cmdHerbenoem->click();
    Foto("herbenoem-na-nummer");
    // The own-number box: a number that a listed deal begins with is refused.
    f4->txtEigenSpelnummer->setFocus();
    QTest::keyClicks(f4->txtEigenSpelnummer, QStringLiteral("3"));
    // Started before the click, because an open box keeps click() from returning. The timer fires
    // in the box's own loop after 800 ms, Foto waits another 400, and the box closes at about 1.2
    // seconds. If no box came, the timer would fire during a later Foto and that picture would get
    // a later number.
    QTimer::singleShot(800, [] {
        Foto("herbenoem-botsing");
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    f4->cmdHerbenoem->click();
    Foto("herbenoem-na-botsing");
    // Each action lowers the value by one single step, and the slider stops at its minimum.
    for (int i = 0; i < 9; ++i) f4->vscrEigenSpelnummer->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Foto("herbenoem-eigen-schuif");
    f4->cmdHerbenoem->click();
    Foto("herbenoem-na-eigen");
    f4->cmdTerug->click();
    Foto("hoofdvenster-terug");

    hoofd->cmdImportExport->click();
    auto* f7 = qobject_cast<frmTarpel07*>(Vensters::Geladen(QStringLiteral("frmTarpel07")));
    Foto("usb-geopend");
    // Both are plain clicks without Ctrl, so the first deal stays chosen only if the list's
    // selection mode lets clicks add up.
    Klik(f7->lstExporteer, QStringLiteral("KUF_Spel 001"));
    Klik(f7->lstExporteer, QStringLiteral("KUF_Spel 004"));
    Foto("usb-twee-gekozen");
    f7->cmdExporteer->click();
    Foto("usb-na-export");
    Klik(f7->lstImporteer, QStringLiteral("Spel 020"));
    f7->cmdImporteer->click();
    Foto("usb-na-import");
    f7->chkSorteerImporteer->click();
    f7->chkSelecteerImporteer->click();
    Foto("usb-sorteer-alles");
    QTest::keyClick(f7->lstImporteer, Qt::Key_Escape);
    Foto("hoofdvenster-na-usb");

    // The temporary folder has another name in each run; putting <prog> in its place keeps the
    // printed library path the same.
    std::printf("library: %s\nstick: %s\n", qPrintable(QDir(map.path()).filePath("aftarpel").replace(map.path(), "<prog>")),
                qPrintable(QDir(stick).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(' ')));
    for (const QString& d : QDir(QDir(map.path()).filePath(QStringLiteral("aftarpel"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        std::printf("  %s: %s\n", qPrintable(d), qPrintable(QDir(QDir(map.path()).filePath(QStringLiteral("aftarpel/") + d)).entryList(QDir::Files).join(", ")));
    for (const QString& d : QDir(QDir(stick).filePath(QStringLiteral("KUF_Spellen"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        std::printf("  stick %s\n", qPrintable(d));
    // The windows go first, while the application and the temporary folder still exist; both are
    // destroyed when main() returns.
    Vensters::Reset();
    Systeem::HoudEnigeKopie(QString());
    Schijven::ZetBronnen({}, {}, {});
    return 0;
}
