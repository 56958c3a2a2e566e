// Drive detection on made-up machines: roots in order, type names (a removable
// floppy letter keeping the name before it), labels, and lists left alone when
// there are no drives.

#include "bas_aftarpel.h"
#include "formulier.h"
#include "machinehulp.h"
#include "schijfdetectie.h"
#include "schijven.h"
#include "schrijven.h"
#include "testhulp.h"
#include "vensters.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Bas_Aftarpel;
using Machinehulp::Machine;

namespace {

// Stands in for the form whose lists DisplyDriveTypes fills. The lists are found by their
// registered names, so these must match the names that code looks up. Passing false leaves out
// lstDriveNaam, to provoke the error for a missing list.
class MetLijsten : public Formulier {
    Q_OBJECT
public:
    explicit MetLijsten(bool beide = true) : Formulier(QStringLiteral("frmProef"))
    {
        // The form is the Qt parent and deletes the lists, so the pointers below are valid as long
        // as the form is.
        types = new VbList(this);
        Registreer(types, QStringLiteral("lstDriveType"));
        if (beide) {
            namen = new VbList(this);
            Registreer(namen, QStringLiteral("lstDriveNaam"));
        }
    }
    // Copies the entries in display order, for comparison in one go. The list must exist: namen is
    // null when the form was made with false.
    QStringList Lijst(VbList* l) const
    {
        QStringList uit;
        for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
        return uit;
    }
    VbList* types = nullptr;
    VbList* namen = nullptr;
};

} // namespace

class TestSchijfdetectie : public QObject {
    Q_OBJECT

private slots:
    // Windows closed in a test are deleted once control is back in the event loop.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void letterSchijven()
    {
        TestHulp::Omgeving o;
        Machine m;
        // The flag says whether the disk is removable. The partitions have no flag of their own:
        // C: on sda1 is expected to be a fixed disk and E: on sdb1 a USB drive because of the
        // disks they belong to.
        m.Schijf(QStringLiteral("fd0"), true);
        m.Schijf(QStringLiteral("sda"), false);
        m.Deel(QStringLiteral("sda1"));
        m.Schijf(QStringLiteral("sdb"), true);
        m.Deel(QStringLiteral("sdb1"));
        m.Schijf(QStringLiteral("sr0"), true);
        m.Label(QStringLiteral("DATA"), QStringLiteral("sda1"));
        m.Label(QStringLiteral("STICK"), QStringLiteral("sdb1"));
        // Listed out of order: the roots come sorted.
        m.Mount(QStringLiteral("/dev/sdb1"), QStringLiteral("E:\\"), QStringLiteral("vfat"));
        m.Mount(QStringLiteral("/dev/fd0"), QStringLiteral("A:\\"), QStringLiteral("vfat"));
        m.Mount(QStringLiteral("/dev/sda1"), QStringLiteral("C:\\"), QStringLiteral("ntfs"));
        m.Mount(QStringLiteral("/dev/sr0"), QStringLiteral("D:\\"), QStringLiteral("iso9660"));
        MetLijsten f;
        const QString drives = GetDriveStrings();
        // Each root ends in a NUL and one more NUL closes the list, so four roots give five NULs.
        QCOMPARE(drives, QStringLiteral("A:\\%1C:\\%1D:\\%1E:\\%1%1").arg(QChar(0)));
        DisplyDriveTypes(f, drives);
        QCOMPARE(f.Lijst(f.types), (QStringList{"A:\\", "C:\\", "D:\\", "E:\\"}));
        // The floppy A: comes first, so there is no earlier type name to keep and its brackets
        // stay empty. The space after the bracket is there even without a label.
        QCOMPARE(f.Lijst(f.namen),
                 (QStringList{"A:\\ [] ", "C:\\ [Vaste schijf] DATA", "D:\\ [CD/DVD] ", "E:\\ [USB-Drive] STICK"}));
        // Again with the same drives: the same lists, not doubled.
        DisplyDriveTypes(f, GetDriveStrings());
        // Four, not eight: the lists are emptied before they are filled again.
        QCOMPARE(f.namen->ListCount(), 4);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void diskettesErvenDeNaam_data()
    {
        // A removable floppy letter does not set a type name, so B: shows whatever the root before
        // it left behind: "Extern" from the network share on A:, or nothing when B: is the first
        // root.
        QTest::addColumn<bool>("metA");
        QTest::addColumn<QString>("b");
        QTest::newRow("extern A") << true << "B:\\ [Extern] ";
        QTest::newRow("geen A") << false << "B:\\ [] ";
    }

    void diskettesErvenDeNaam()
    {
        QFETCH(bool, metA);
        QFETCH(QString, b);
        TestHulp::Omgeving o;
        Machine m;
        if (metA) m.Mount(QStringLiteral("//server/deel"), QStringLiteral("A:\\"), QStringLiteral("cifs"));
        m.Schijf(QStringLiteral("fd1"), true);
        m.Mount(QStringLiteral("/dev/fd1"), QStringLiteral("B:\\"), QStringLiteral("vfat"));
        MetLijsten f;
        DisplyDriveTypes(f, GetDriveStrings());
        // The last entry is B: in both rows, at index 1 with A: present and at index 0 without it.
        QCOMPARE(f.namen->List(f.namen->ListCount() - 1), b);
    }

    void linuxMachine()
    {
        TestHulp::Omgeving o;
        Machine m;
        m.Schijf(QStringLiteral("nvme0n1"), false);
        m.Deel(QStringLiteral("nvme0n1p2"));
        m.Schijf(QStringLiteral("sdc"), false); // a USB hard disk the system calls fixed
        m.Deel(QStringLiteral("sdc1"));
        m.Schijf(QStringLiteral("mmcblk0"), true); // a card slot
        m.Deel(QStringLiteral("mmcblk0p1"));
        // The label's file name holds the blank as the escape \x20; the list must show it as a
        // real blank.
        m.Label(QStringLiteral("MIJN\\x20KAART"), QStringLiteral("mmcblk0p1"));
        // The proc and sysfs mounts must not appear as drives, whereas the tmpfs on /run does, as
        // a RAM disk.
        m.Mount(QStringLiteral("proc"), QStringLiteral("/proc"), QStringLiteral("proc"));
        m.Mount(QStringLiteral("sysfs"), QStringLiteral("/sys"), QStringLiteral("sysfs"));
        m.Mount(QStringLiteral("/dev/nvme0n1p2"), QStringLiteral("/"), QStringLiteral("ext4"));
        m.Mount(QStringLiteral("tmpfs"), QStringLiteral("/run"), QStringLiteral("tmpfs"));
        m.Mount(QStringLiteral("/dev/sdc1"), QStringLiteral("/media/ik/Backup schijf"), QStringLiteral("ext4"));
        m.Mount(QStringLiteral("/dev/mmcblk0p1"), QStringLiteral("/media/ik/MIJN KAART"), QStringLiteral("exfat"));
        m.Mount(QStringLiteral("nas:/deel"), QStringLiteral("/mnt/nas"), QStringLiteral("nfs4"));
        // A file system type that is not recognised still gets an entry, named "Onbekend".
        m.Mount(QStringLiteral("iets"), QStringLiteral("/mnt/vreemd"), QStringLiteral("fuse.iets"));
        MetLijsten f;
        DisplyDriveTypes(f, GetDriveStrings());
        // The order is that of the sorted paths, not of the mounts: /run comes last although it
        // was mounted before the media. The disk sdc is not flagged removable and so counts as
        // fixed, while nfs4 counts as external.
        QCOMPARE(f.Lijst(f.namen), (QStringList{"/ [Vaste schijf] ", "/media/ik/Backup schijf [Vaste schijf] ",
                                                "/media/ik/MIJN KAART [USB-Drive] MIJN KAART", "/mnt/nas [Extern] ",
                                                "/mnt/vreemd [Onbekend] ", "/run [Ram disk] "}));
    }

    void namenMetDubbelePunt_data()
    {
        // Device and label names that begin with ":" are files like any other.
        QTest::addColumn<QString>("schijf");
        QTest::addColumn<bool>("verwisselbaar");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entry");
        // The expected text lacks the root, because that path is known only once the stick has
        // been made; the test puts it in front.
        QTest::newRow("stick device") << ":sdb" << true << "STICK" << " [USB-Drive] STICK";
        QTest::newRow("stick label") << "sdb" << true << ":STICK" << " [USB-Drive] :STICK";
        QTest::newRow("both") << ":sdb" << true << ":STICK" << " [USB-Drive] :STICK";
        QTest::newRow("fixed disk device") << ":sda" << false << "" << " [Vaste schijf] ";
        QTest::newRow("only a colon") << ":" << true << ":" << " [USB-Drive] :";
    }

    void namenMetDubbelePunt()
    {
        QFETCH(QString, schijf);
        QFETCH(bool, verwisselbaar);
        QFETCH(QString, label);
        QFETCH(QString, entry);
        TestHulp::Omgeving o;
        Machine m;
        // Stick by itself yields a removable disk, so Schijf comes after it to set the row's own
        // flag. In the reverse order the fixed disk row would lose its setting.
        const QString wortel = m.Stick(QStringLiteral("stick"), schijf, label);
        m.Schijf(schijf, verwisselbaar);
        MetLijsten f;
        DisplyDriveTypes(f, GetDriveStrings());
        QCOMPARE(f.Lijst(f.namen), QStringList{wortel + entry});
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void eenLezingVoorDeHeleZoektocht()
    {
        // While a reading lives, the mounts are those it read: the roots and their
        // types and labels come from one state of the machine.
        TestHulp::Omgeving o;
        Machine m;
        const QString wortel = m.Stick(QStringLiteral("stick"), QStringLiteral("sdb"), QStringLiteral("STICK"));
        MetLijsten f;
        {
            // The inner block limits the life of the reading. GetDriveStrings has to run before
            // Ontkoppel, so that the mounts are read while the stick is still there.
            const Schijven::EenLezing lezing;
            const QString drives = GetDriveStrings();
            m.Ontkoppel();
            DisplyDriveTypes(f, drives);
            // Looked up after the unmount, yet still answered from the reading that is alive.
            QCOMPARE(Schijven::SoortVan(wortel), QStringLiteral("vfat"));
        }
        QCOMPARE(f.Lijst(f.namen), QStringList{wortel + QStringLiteral(" [USB-Drive] STICK")});
        // Once it ends, the next look-up reads the file afresh.
        QCOMPARE(GetDriveStrings(), QString());
        // With the reading gone, the same path is no longer a root.
        QCOMPARE(Schijven::TypeVan(wortel), int(Schijven::GeenWortel));
    }

    void overMountTeltDeLaatste()
    {
        TestHulp::Omgeving o;
        Machine m;
        m.Schijf(QStringLiteral("sdb"), true);
        // Two mounts on one path: the later one hides the earlier. One entry remains, with the
        // type of the tmpfs and not that of the removable disk underneath.
        m.Mount(QStringLiteral("/dev/sdb"), QStringLiteral("/media/x"), QStringLiteral("vfat"));
        m.Mount(QStringLiteral("tmpfs"), QStringLiteral("/media/x"), QStringLiteral("tmpfs"));
        MetLijsten f;
        DisplyDriveTypes(f, GetDriveStrings());
        QCOMPARE(f.Lijst(f.namen), QStringList{"/media/x [Ram disk] "});
    }

    void geenSchijvenLaatDeLijsten()
    {
        TestHulp::Omgeving o;
        Machine m;
        MetLijsten f;
        // Old entries are put in first, because an empty list could not show the difference
        // between left alone and emptied.
        f.types->AddItem(QStringLiteral("oud"));
        f.namen->AddItem(QStringLiteral("oud [x] "));
        QCOMPARE(GetDriveStrings(), QString());
        DisplyDriveTypes(f, GetDriveStrings());
        QCOMPARE(f.Lijst(f.namen), QStringList{"oud [x] "});
        // A mounts file that cannot be read is no drives either.
        Schijven::ZetBronnen(m.Pad(QStringLiteral("weg")), {}, {});
        QCOMPARE(GetDriveStrings(), QString());
    }

    void wortelNietUtf8()
    {
        // A mount point whose bytes are not UTF-8 comes through the names' mapping:
        // its folder opens, and the stick is told from the disk beneath.
        TestHulp::Omgeving o;
        Machine m;
        const QByteArray wortel = QFile::encodeName(m.Pad(QStringLiteral("stick"))) + "\xE9";
        QVERIFY(::mkdir(wortel.constData(), 0755) == 0);
        m.Schijf(QStringLiteral("sdb"), true);
        m.Deel(QStringLiteral("sdb1"));
        m.mounts += "/dev/sdb1 " + wortel + " vfat rw 0 0\n";
        m.Schrijf();
        const QList<Schijven::Volume> volumes = Schijven::Volumes();
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(Schrijven::NaarBytes(volumes[0].wortel), wortel);
        QCOMPARE(Schijven::TypeVan(volumes[0].wortel), int(Schijven::Verwisselbaar));
        QVERIFY(Schijven::ApparaatVan(volumes[0].wortel) != -1);
        QVERIFY(Schrijven::Map::Open(volumes[0].wortel).IsOpen());
        ::rmdir(wortel.constData());
    }

    void onbekendeWortel()
    {
        TestHulp::Omgeving o;
        Machine m;
        // The name goes in filled to prove it is overwritten. A path that is not a root gets
        // "Onbekend", unlike a floppy, which keeps the name it was given.
        QString naam = QStringLiteral("blijft");
        WatVoorDriveType(QStringLiteral("/nergens"), naam);
        QCOMPARE(naam, QStringLiteral("Onbekend"));
    }

    void vensterZonderLijstWordtGemeld()
    {
        TestHulp::Omgeving o;
        Machine m;
        // One drive is needed to get as far as the lists; without drives the missing list would go
        // unnoticed.
        m.Mount(QStringLiteral("tmpfs"), QStringLiteral("/run"), QStringLiteral("tmpfs"));
        MetLijsten f(false);
        DisplyDriveTypes(f, GetDriveStrings());
        // The call returns normally and the error is recorded: the place as module, section and
        // procedure, and the number as a double.
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Bas_Aftarpel - General - DisplyDriveTypes"));
        QCOMPARE(FoutInfo.FoutNummer, 730.0);
    }
};

REGISTREER_TEST(TestSchijfdetectie)
#include "tst_schijfdetectie.moc"
