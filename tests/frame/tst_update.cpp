// The update check at the main window's load and the download button: against a
// web server of this test program on 127.0.0.1 and a key pair made here, with a
// small shell script as the installer that writes the arguments it got to a file.

#include "adressen.h"
#include "bas_aftarpel.h"
#include "dealhulp.h"
#include "frmtarpel01.h"
#include "frmtarpel08.h"
#include "handtekening.h"
#include "netwerk.h"
#include "padnamen.h"
#include "testhulp.h"
#include "update.h"
#include "vensters.h"
#include "webhulp.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Bas_Aftarpel;
using WebHulp::Antwoord;

namespace {

const QString VersiePad = QStringLiteral("/update/actueleversie.txt");
const QString InstallatiePad = QStringLiteral("/update/tarpelupdate.exe");
// No setting names the signature: langAdres moves it along with the installer to that address plus
// ".sig", so this path has to stay the installer's path with ".sig" behind it.
const QString HandtekeningPad = QStringLiteral("/update/tarpelupdate.exe.sig");
// The top-level domain .invalid is reserved and never resolves, so even a browser that did open
// would reach no site.
const QString DownloadPagina = QStringLiteral("https://download.invalid/quorvenix");

// Catches the pages the program opens instead of starting a browser.
class Bladeraar : public QObject {
    Q_OBJECT
public:
    // QDesktopServices finds the receiver by the method name in the string, so Open has to stay a
    // slot that takes one QUrl.
    Bladeraar()
    {
        for (const char* s : {"http", "https"}) QDesktopServices::setUrlHandler(QLatin1String(s), this, "Open");
    }
    ~Bladeraar() override
    {
        // The handlers hold for the whole process. Without this a later test that opens a page
        // would still be sent to an object that is gone.
        for (const char* s : {"http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(s));
    }
    // One entry for each opened address, in order; an empty list means that no page was opened.
    QList<QUrl> geopend;
public slots:
    void Open(const QUrl& url) { geopend << url; }
};

// The maker's server: a version file, and an installer signed with the maker's key.
struct Site {
    WebHulp::Server server;
    WebHulp::Sleutels maker;
    QString uitvoer; // where the test installer writes what it got

    // The default is a server on which everything succeeds; a test then spoils or removes the one
    // answer it is about. uitvoer is set before the body runs, because Installer() builds its
    // script from it.
    explicit Site(const TestHulp::Omgeving& o) : uitvoer(o.Pad(QStringLiteral("installatie-uitvoer.txt")))
    {
        Antwoord versie;
        versie.body = "1.0.3\r\n";
        server.routes[VersiePad] = versie;
        // Installer() depends on uitvoer alone, so both calls give the same bytes and the
        // signature fits the body.
        ZetInstallatie(Installer(), maker.Onderteken(Installer()));
    }

    // The settings point the program at this server, in the program folder now in use.
    void Instellen() const
    {
        // IniBestand() is asked at each write, so a test that moves the program folder has to call
        // ZetProgrammaMap before Instellen. A test that wants another value for one of these keys
        // writes it after Instellen, or it is overwritten here.
        const auto zet = [](const char* sleutel, const QString& waarde) {
            SchrijfINI(QStringLiteral("Standaard"), QLatin1String(sleutel), waarde, IniBestand());
        };
        zet("AdresVersieBestand", server.Adres(VersiePad).toString());
        zet("AdresInstallatie", server.Adres(InstallatiePad).toString());
        zet("AdresDownloadPagina", DownloadPagina);
        // The public half of the key pair made for this test takes the place of the built-in key;
        // otherwise nothing signed by maker would pass the check.
        zet("PubliekeSleutel", maker.PubliekTekst());
    }

    QByteArray Installer() const
    {
        // The script writes the number of its arguments, a bar and the first argument. It writes
        // to a .tmp file and then renames it, because the tests wait until the file exists and
        // read it at once: under its final name it is complete from the first moment.
        return "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + uitvoer.toUtf8() + ".tmp' && mv '" +
               uitvoer.toUtf8() + ".tmp' '" + uitvoer.toUtf8() + "'\n";
    }

    // Installer and signature are taken as given and need not fit each other. Both routes get a
    // fresh Antwoord, so a soort or tussenMs set earlier is lost; set those after this call, as
    // stoppen does.
    void ZetInstallatie(const QByteArray& inhoud, const QByteArray& handtekening)
    {
        Antwoord a;
        a.body = inhoud;
        server.routes[InstallatiePad] = a;
        Antwoord h;
        h.body = handtekening;
        server.routes[HandtekeningPad] = h;
    }
};

frmTarpel01* Open()
{
    // The update check runs inside this call, so on return its outcome can be read from the button
    // and from WebsiteBereikbaar. The result is null if the window did not get loaded, which is
    // why the callers test it first.
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
}

QString InstallatieBestand() { return Padnamen::ProgrammaMap() + QStringLiteral("/Update/tarpelupdate.exe"); }

// The files of the Update folder, hidden ones included.
QStringList InUpdate()
{
    // A folder that does not exist gives an empty list too, so an empty result says that no file
    // was left, not that the folder is there. Subfolders are not listed.
    return QDir(Padnamen::ProgrammaMap() + QStringLiteral("/Update"))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The progress dialogs shown anywhere.
int Voortgangen()
{
    // A dialog that exists but is hidden does not count; only what the user would see matters
    // here.
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) ++n;
    return n;
}

// A second installer for a swap: it writes to a file of its own.
QByteArray AnderInstaller(const QString& uitvoer)
{
    // Because the output file differs from that of Site::Installer(), the tests can tell which of
    // the two scripts ran by looking at which file exists.
    return "#!/bin/sh\necho ander > '" + uitvoer.toUtf8() + "'\n";
}

// Restores the time allowed after a test that shortens it.
struct Wachttijden {
    // The values are copied when the object is made, so it has to be declared before the test
    // changes them. The destructor also runs when a failing QVERIFY leaves the test early, so the
    // next test starts with the normal limits.
    int versie = Update::WachtVersieMs, stilte = Update::StilteInstallatieMs;
    qint64 minimum = Update::MinInstallatieBytes;
    ~Wachttijden()
    {
        Update::WachtVersieMs = versie;
        Update::StilteInstallatieMs = stilte;
        Update::MinInstallatieBytes = minimum;
    }
};

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    // The settings and the server are ready, but ZetVerbondenVoorTest(true) is left out. The load
    // must then not send a single request, rather than try and fail.
    void geenVerbinding()
    {
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        frmTarpel01* f = Open();
        QVERIFY(f);
        QCOMPARE(site.server.verzoeken, QStringList{});
        QVERIFY(!f->cmdDownLoaden->isEnabled());
        QVERIFY(!WebsiteBereikbaar);
        QVERIFY(!QFile::exists(o.Pad(QStringLiteral("actueleversie.txt"))));
    }

    // Whatever the file holds, its arrival enables the button; it stays in the folder.
    void versieBestand_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("a version") << QByteArray("1.0.3\r\n");
        // An answer of zero bytes is still an answer, so the program may not judge the arrival by
        // the size of the file.
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("a web page") << QByteArray("<html><body>Hallo</body></html>");
        // The length 5 is given because the first byte is a zero, at which a plain C string would
        // end. The bytes have to come through unchanged, line ends included.
        QTest::newRow("binary") << QByteArray("\0\xff\r\n\x1a", 5);
        // 64 * 1024 = 65536 bytes is still accepted; geenVersieBestand holds the row with one byte
        // more, which is not.
        QTest::newRow("64 KiB") << QByteArray(64 * 1024, 'v');
    }

    void versieBestand()
    {
        QFETCH(QByteArray, inhoud);
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        site.server.routes[VersiePad].body = inhoud;
        // The old file has capitals that the name in the address lacks. On a file system that
        // tells case apart, a plain write to the lower-case name would leave two files.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("ActueleVersie.txt")), "oud");
        // The window shows only after the check.
        bool zichtbaarTijdensCheck = true;
        // Both variables start at a value that fails the checks below, so the test cannot pass
        // when the callback never ran.
        int voortgangen = -1;
        // The server calls this when the request comes in, while Open() is still waiting for the
        // answer, so it sees the program in the middle of the check. A main window that is not yet
        // loaded counts as visible and fails the test as well.
        site.server.bijVerzoek = [&](const QString&) {
            Formulier* hoofd = Vensters::Geladen(QStringLiteral("frmTarpel01"));
            zichtbaarTijdensCheck = !hoofd || hoofd->isVisible();
            voortgangen = Voortgangen();
        };
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        QCOMPARE(site.server.verzoeken, QStringList{VersiePad});
        QVERIFY(!zichtbaarTijdensCheck);
        // The check at start waits in silence.
        QCOMPARE(voortgangen, 0);
        QVERIFY(f->isVisible());
        QVERIFY(f->cmdDownLoaden->isEnabled());
        QVERIFY(WebsiteBereikbaar);
        // The file of that name, whatever its case, is replaced.
        QCOMPARE(TestHulp::LeesBestand(o.Pad(QStringLiteral("ActueleVersie.txt"))), inhoud);
        // The name filter ignores case, so a second file beside the old one would appear here as a
        // second entry.
        QCOMPARE(QDir(o.map.path()).entryList({"*.txt"}, QDir::Files, QDir::IgnoreCase),
                 QStringList{"ActueleVersie.txt"});
        // The activation leaves the button as the check left it.
        f->Form_Activate();
        QVERIFY(f->cmdDownLoaden->isEnabled());
    }

    void geenVersieBestand_data()
    {
        // There is no column for the expected result, because the rows all end alike: button off,
        // site not reached, no file written and no error window.
        QTest::addColumn<QString>("geval");
        QTest::newRow("not found") << "404";
        QTest::newRow("server error") << "500";
        QTest::newRow("truncated") << "afgekapt";
        QTest::newRow("never answers") << "stil";
        QTest::newRow("refused") << "geweigerd";
        QTest::newRow("redirect to http elsewhere") << "doorsturen";
        QTest::newRow("redirect to another scheme") << "ander schema";
        QTest::newRow("over 100 MiB") << "te groot";
        QTest::newRow("http address elsewhere") << "http elders";
        QTest::newRow("1 MiB") << "1 MiB";
        QTest::newRow("over 64 KiB, unannounced") << "64 KiB en 1";
        QTest::newRow("redirect from https to http on loopback") << "https naar http";
    }

    void geenVersieBestand()
    {
        QFETCH(QString, geval);
        TestHulp::Omgeving o;
        Wachttijden terug;
        // Only the row that never answers needs this limit; at its normal value that row could
        // hold up the test for longer.
        Update::WachtVersieMs = 500;
        Site site(o);
        site.Instellen();
        // This is a reference into routes. The row that removes the entry leaves it pointing at
        // nothing, so no later line may use it in that same row; each row matches just one of
        // these cases.
        Antwoord& a = site.server.routes[VersiePad];
        if (geval == u"404") site.server.routes.remove(VersiePad);
        if (geval == u"500") a.status = 500;
        if (geval == u"afgekapt") a.soort = Antwoord::Afgekapt;
        if (geval == u"stil") a.soort = Antwoord::Stil;
        // The target lies in the address range reserved for documentation, so no real host is
        // asked even if the redirect were followed.
        if (geval == u"doorsturen") a = WebHulp::Doorsturen(QStringLiteral("http://192.0.2.1/actueleversie.txt"));
        if (geval == u"ander schema") a = WebHulp::Doorsturen(QStringLiteral("file:///etc/hostname"));
        // Only the announced length is too great: 100 * 1024 * 1024 + 1 = 104857601 bytes. The
        // body is still the 7 bytes of the default version file.
        if (geval == u"te groot") {
            a.soort = Antwoord::ZonderLengte;
            a.headers = {{"Content-Length", QByteArray::number(100LL * 1024 * 1024 + 1)}};
        }
        if (geval == u"geweigerd") {
            // This server lives only until the end of the block. Its address is stored while it
            // listens, so by the time of the check the settings name a port whose server has gone.
            WebHulp::Server weg;
            SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresVersieBestand"),
                       weg.Adres(VersiePad).toString(), IniBestand());
        }
        if (geval == u"http elders")
            SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresVersieBestand"),
                       QStringLiteral("http://192.0.2.1/update/actueleversie.txt"), IniBestand());
        if (geval == u"1 MiB") a.body = QByteArray(1024 * 1024, 'v');
        // The comma puts both assignments under the one if. 64 * 1024 + 1 = 65537 bytes is the
        // smallest body over the bound, and without an announced length the program has to notice
        // this while it receives.
        if (geval == u"64 KiB en 1") a.soort = Antwoord::ZonderLengte, a.body = QByteArray(64 * 1024 + 1, 'v');
        // The https server sends the version file's address on to the plain one.
        std::optional<WebHulp::Certificaat> certificaat;
        // Declared after the certificate, whose address it is given, so that it is destroyed
        // before it. Both stay empty except in the row that needs https.
        std::optional<WebHulp::Server> veilig;
        if (geval == u"https naar http") {
            certificaat.emplace();
            veilig.emplace(&*certificaat);
            // The plain loopback address is accepted when it stands in the settings, as the other
            // tests show. What has to be refused here is the step from https down to http.
            veilig->routes[VersiePad] = WebHulp::Doorsturen(site.server.Adres(VersiePad).toString());
            SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresVersieBestand"),
                       veilig->Adres(VersiePad).toString(), IniBestand());
        }
        Netwerk::ZetVerbondenVoorTest(true);
        QElapsedTimer klok;
        klok.start();
        frmTarpel01* f = Open();
        QVERIFY(f);
        // The limit for the version file is 500 ms, so 4000 ms leaves ample room for a slow
        // machine and still catches a load that ignores the limit.
        QVERIFY2(klok.elapsed() < 4000, "the load waited past the time allowed");
        QVERIFY(!f->cmdDownLoaden->isEnabled());
        QVERIFY(!WebsiteBereikbaar);
        QVERIFY(!QFile::exists(o.Pad(QStringLiteral("actueleversie.txt"))));
        // frmTarpel08 is the window that MeldFout brings up. A check that fails is no error of the
        // program and may not show it.
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel08")));
        if (veilig) {
            // The https server was reached, and the plain one never asked.
            QCOMPARE(veilig->Aantal(VersiePad), 1);
            QCOMPARE(site.server.Aantal(VersiePad), 0);
        }
    }

    void installatie_data()
    {
        // gestart chooses between two outcomes: text 66, a started installer and the end of the
        // program, or the question of text 105 with everything left as it was.
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("map"); // the program folder, below the test's folder
        QTest::addColumn<bool>("gestart");
        QTest::newRow("signed") << "goed" << "programma" << true;
        // The blank, the apostrophe and the double quotes of the next row are there because the
        // folder goes to the installer as an argument. It has to arrive as one argument with these
        // characters intact.
        QTest::newRow("signed, folder with blanks") << "goed" << "Mijn programma's/Quorvenix Gruvel" << true;
        QTest::newRow("signed, folder with quotes") << "goed" << "map \"tussen\" aanhalingstekens" << true;
        QTest::newRow("signed by another key") << "andere sleutel" << "programma" << false;
        QTest::newRow("installer changed") << "gewijzigd" << "programma" << false;
        QTest::newRow("signature malformed") << "kapot" << "programma" << false;
        QTest::newRow("signature missing") << "geen handtekening" << "programma" << false;
        QTest::newRow("key setting not a key") << "geen sleutel" << "programma" << false;
        QTest::newRow("installer truncated") << "afgekapt" << "programma" << false;
        QTest::newRow("installer never comes") << "stil" << "programma" << false;
        QTest::newRow("installer missing") << "geen installer" << "programma" << false;
        QTest::newRow("installer over the bound") << "te groot" << "programma" << false;
        QTest::newRow("installer slow but steady") << "gestaag" << "programma" << true;
        QTest::newRow("installer too slow") << "te traag" << "programma" << false;
    }

    void installatie()
    {
        QFETCH(QString, geval);
        QFETCH(QString, map);
        QFETCH(bool, gestart);
        TestHulp::Omgeving o;
        o.antwoord = Berichten::vbNo;
        Wachttijden terug;
        Update::StilteInstallatieMs = 500;
        Bladeraar bladeraar;
        const QString programmaMap = o.Pad(map);
        QVERIFY(QDir().mkpath(programmaMap));
        // This has to come before Instellen, which writes the settings into the program folder in
        // use at that moment.
        Padnamen::ZetProgrammaMap(programmaMap);
        Site site(o);
        site.Instellen();
        WebHulp::Sleutels ander;
        // Both are references into routes, so a row changes the server's answer in place. The rows
        // that remove an entry may not use its reference afterwards.
        Antwoord& installer = site.server.routes[InstallatiePad];
        Antwoord& handtekening = site.server.routes[HandtekeningPad];
        // The signature is well formed and made over the right bytes, but with a key the settings
        // do not know.
        if (geval == u"andere sleutel") handtekening.body = ander.Onderteken(installer.body);
        // The signature still belongs to the unchanged script. The changed one would run just as
        // well, so only the signature check can keep it from starting.
        if (geval == u"gewijzigd") installer.body.replace("printf", "echo x;printf");
        if (geval == u"kapot") handtekening.body.chop(1);
        if (geval == u"geen handtekening") site.server.routes.remove(HandtekeningPad);
        // A key that cannot be read has to lead to a refusal, never to a start without a check.
        if (geval == u"geen sleutel")
            SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("PubliekeSleutel"), QStringLiteral("geen sleutel"),
                       IniBestand());
        if (geval == u"afgekapt") installer.soort = Antwoord::Afgekapt;
        if (geval == u"stil") installer.soort = Antwoord::Stil;
        if (geval == u"geen installer") site.server.routes.remove(InstallatiePad);
        // The commas put all three assignments under the one if. Only the header speaks of
        // 104857601 bytes; the body is still the small script, so the announced length alone is
        // reason to refuse.
        if (geval == u"te groot") installer.headers = {{"X-Opvulling", "1"}}, installer.soort = Antwoord::ZonderLengte,
                                  installer.headers << qMakePair(QByteArray("Content-Length"),
                                                                 QByteArray::number(100LL * 1024 * 1024 + 1));
        // At least 40 bytes in every 500 ms: a byte a millisecond keeps it going,
        // a byte per 50 ms ends it.
        Update::MinInstallatieBytes = 40;
        // In 500 ms this sends roughly 500 bytes, far over the 40 required, so the download may go
        // on although it comes in single bytes.
        if (geval == u"gestaag") installer.soort = Antwoord::Druppel, installer.tussenMs = 1;
        // 500 / 50 = 10 bytes in each period is less than 40. The line is never silent for 500 ms,
        // so this row fails only if the amount received is counted and not just the time since the
        // last byte.
        if (geval == u"te traag") installer.soort = Antwoord::Druppel, installer.tussenMs = 50;
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        QVERIFY(f->cmdDownLoaden->isEnabled());
        // The click returns only after the download, the checks and the answer to the message, so
        // the results can be read directly below.
        f->cmdDownLoaden->click();

        QCOMPARE(o.vragen.size(), 1);
        const Berichten::Vraag& v = o.vragen.first();
        QCOMPARE(v.icoon, Berichten::Icoon::Informatie);
        QCOMPARE(v.titel, f->windowTitle());
        if (gestart) {
            QCOMPARE(v.tekst, LeesResString(66));
            QCOMPARE(v.knoppen, Berichten::Knoppen::OK);
            QCOMPARE(o.eindes, 1);
            // The installer is a process of its own and may still be busy when the click returns,
            // hence the wait for its file.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
            // For a program folder /t/programma the file holds 1|"/p=/t/programma": a single
            // argument, in which the double quotes are part of the text.
            QCOMPARE(QString::fromUtf8(TestHulp::LeesBestand(site.uitvoer)),
                     QStringLiteral("1|\"/p=%1\"").arg(programmaMap));
            QVERIFY(QFileInfo(InstallatieBestand()).isExecutable());
        } else {
            // Whatever went wrong, the user gets the same question; the cause is not told.
            QCOMPARE(v.tekst, MetRegels(LeesResString(105)));
            QCOMPARE(v.knoppen, Berichten::Knoppen::JaNee);
            QCOMPARE(o.eindes, 0);
            // Such a file is gone, and nothing half-written lies beside it.
            QCOMPARE(InUpdate(), QStringList{});
            // No: everything stays as it was.
            QCOMPARE(bladeraar.geopend, QList<QUrl>{});
            QVERIFY(f->isVisible());
            QVERIFY(f->cmdDownLoaden->isEnabled());
            // The site was reached at the load, and a failed download does not take that back.
            QVERIFY(WebsiteBereikbaar);
            // Without an active window the application has no focus widget. The window's own focus
            // widget is compared then, so the test does not depend on the window manager.
            QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : f->focusWidget(),
                     static_cast<QWidget*>(f->cmdFocus));
        }
        // A refused or failed download is an expected outcome and is not recorded as an error.
        QCOMPARE(FoutInfo.FoutIn, QString());
        QVERIFY(!QFile::exists(site.uitvoer) || gestart);
    }

    // A signed installer, or its signature, sent a byte a second: the window shows
    // how far the installer got, and a click on the stop button ends it at once,
    // asking nothing.
    void stoppen_data()
    {
        QTest::addColumn<QString>("traag");
        QTest::newRow("the installer") << InstallatiePad;
        QTest::newRow("the signature") << HandtekeningPad;
    }

    void stoppen()
    {
        QFETCH(QString, traag);
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        QByteArray installer = site.Installer();
        installer += "#" + QByteArray(2000 - installer.size() - 2, 'x') + "\n";
        QCOMPARE(installer.size(), 2000);
        site.ZetInstallatie(installer, site.maker.Onderteken(installer));
        site.server.routes[traag].soort = Antwoord::Druppel;
        site.server.routes[traag].tussenMs = 1000;
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);

        QPointer<QProgressDialog> dialoog;
        bool zichtbaar = false;
        int waarde = -1, maximum = -1;
        QElapsedTimer klok;
        QTimer klik;
        klik.setSingleShot(true);
        QObject::connect(&klik, &QTimer::timeout, f, [&] {
            dialoog = f->findChild<QProgressDialog*>();
            if (!dialoog) return;
            zichtbaar = dialoog->isVisible();
            waarde = dialoog->value();
            maximum = dialoog->maximum();
            auto* stop = dialoog->findChild<QPushButton*>();
            if (!stop) return;
            klok.start();
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        klik.start(2000);
        QTest::mouseClick(f->cmdDownLoaden, Qt::LeftButton);
        const qint64 ms = klok.isValid() ? klok.elapsed() : -1;

        QVERIFY(dialoog.isNull());
        QVERIFY(zichtbaar);
        QCOMPARE(maximum, 2000);
        if (traag == InstallatiePad)
            QVERIFY2(waarde >= 1 && waarde <= 3, qPrintable(QString::number(waarde)));
        else
            QCOMPARE(waarde, 2000);
        QVERIFY2(ms >= 0 && ms < 200, qPrintable(QString::number(ms)));
        // Nothing asked, nothing left, nothing started: everything as it was.
        QCOMPARE(o.vragen.size(), 0);
        QCOMPARE(InUpdate(), QStringList{});
        QCOMPARE(o.eindes, 0);
        QCOMPARE(FoutInfo.FoutIn, QString());
        QVERIFY(f->isVisible());
        QVERIFY(f->cmdDownLoaden->isEnabled());
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : f->focusWidget(),
                 static_cast<QWidget*>(f->cmdFocus));
        QCOMPARE(site.server.Aantal(HandtekeningPad), traag == InstallatiePad ? 0 : 1);
        QVERIFY(!QFile::exists(site.uitvoer));
    }

    // The installer is swapped or written into while text 66 waits for OK: the
    // bytes started are the bytes checked, or nothing starts.
    void verwisseldBijTekst66_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::newRow("left alone") << "niets";
        QTest::newRow("other bytes written into it") << "geschreven";
        QTest::newRow("another file renamed over it") << "ander";
        QTest::newRow("the same bytes as a link") << "koppeling";
        QTest::newRow("removed") << "weg";
    }

    void verwisseldBijTekst66()
    {
        QFETCH(QString, geval);
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        const QString ander = o.Pad(QStringLiteral("ander-uitvoer.txt"));
        QStringList teksten;
        Berichten::ZetBeantwoorder([&](const Berichten::Vraag& v) {
            teksten << v.tekst;
            const QString doel = InstallatieBestand();
            if (v.tekst != LeesResString(66)) return int(Berichten::vbNo);
            if (geval == u"ander") {
                TestHulp::SchrijfBestand(o.Pad(QStringLiteral("ander.exe")), AnderInstaller(ander));
                QFile::setPermissions(o.Pad(QStringLiteral("ander.exe")), QFile::ReadOwner | QFile::ExeOwner);
                ::rename(QFile::encodeName(o.Pad(QStringLiteral("ander.exe"))).constData(),
                         QFile::encodeName(doel).constData());
            }
            if (geval == u"koppeling") {
                QFile::copy(doel, o.Pad(QStringLiteral("kopie.exe")));
                QFile::setPermissions(o.Pad(QStringLiteral("kopie.exe")), QFile::ReadOwner | QFile::ExeOwner);
                QFile::remove(doel);
                QFile::link(o.Pad(QStringLiteral("kopie.exe")), doel);
            }
            if (geval == u"weg") QFile::remove(doel);
            if (geval == u"geschreven") {
                QFile f(doel);
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(AnderInstaller(ander));
            }
            return int(Berichten::vbOK);
        });
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        QCOMPARE(teksten, QStringList{LeesResString(66)});
        if (geval == u"niets" || geval == u"geschreven") {
            // The bytes that start are the bytes that were checked.
            QCOMPARE(o.eindes, 1);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
            QCOMPARE(FoutInfo.FoutIn, QString());
            QTest::qWait(200);
            QVERIFY(!QFile::exists(ander));
            return;
        }
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdDownLoaden - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QCOMPARE(o.eindes, 0);
        QTest::qWait(500);
        QVERIFY(!QFile::exists(site.uitvoer));
        QVERIFY(!QFile::exists(ander));
    }

    // Two names exchanged again and again while the installer starts: what starts
    // is the checked installer, or nothing (75 when its name named the other file).
    void wisselendeNamen()
    {
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        const QString ander = o.Pad(QStringLiteral("ander-uitvoer.txt"));
        Netwerk::ZetVerbondenVoorTest(true);
        QVERIFY(Open());
        const QByteArray map = QFile::encodeName(Padnamen::ProgrammaMap() + QStringLiteral("/Update"));
        int gestart = 0, geweigerd = 0;
        for (int ronde = 0; ronde < 40; ++ronde) {
            QCOMPARE(Update::HaalInstallatie(), Update::Uitkomst::Gecontroleerd);
            TestHulp::SchrijfBestand(QString::fromLocal8Bit(map + "/ander.exe"), AnderInstaller(ander));
            QFile::setPermissions(QString::fromLocal8Bit(map + "/ander.exe"), QFile::ReadOwner | QFile::ExeOwner);
            const int dir = ::open(map.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(dir >= 0);
            std::atomic<bool> klaar = false;
            std::atomic<int> wissels = 0;
            std::thread wisselaar([&] {
                while (!klaar) {
                    if (::renameat2(dir, "tarpelupdate.exe", dir, "ander.exe", RENAME_EXCHANGE) == 0) ++wissels;
                }
            });
            while (wissels < 2) std::this_thread::yield();
            try {
                Update::StartInstallatie();
                ++gestart;
            } catch (const VbFout& fout) {
                QCOMPARE(fout.Nummer, 75);
                ++geweigerd;
            }
            klaar = true;
            wisselaar.join();
            ::close(dir);
        }
        QCOMPARE(gestart + geweigerd, 40);
        QVERIFY(gestart > 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(ander));
    }

    // An Update folder that is not the user's own, or that others may write into,
    // is refused before anything is fetched; one the update makes is the user's
    // alone, whatever the umask.
    void vreemdeUpdateMap_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("others may write") << "anderen" << true;
        QTest::newRow("the group may write") << "groep" << true;
        QTest::newRow("another user's") << "eigenaar" << true;
        QTest::newRow("made under umask 002") << "umask" << false;
        QTest::newRow("ours, made beforehand") << "eigen" << false;
    }

    void vreemdeUpdateMap()
    {
        QFETCH(QString, geval);
        QFETCH(bool, geweigerd);
        if (geval == u"eigenaar" && ::geteuid() != 0) QSKIP("giving a folder to another user needs root");
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        const QString map = Padnamen::ProgrammaMap() + QStringLiteral("/Update");
        const QByteArray mapBytes = QFile::encodeName(map);
        if (geval != u"umask") QVERIFY(QDir().mkpath(map));
        if (geval == u"anderen") ::chmod(mapBytes.constData(), 0757);
        if (geval == u"groep") ::chmod(mapBytes.constData(), 0775);
        if (geval == u"eigenaar") QCOMPARE(::chown(mapBytes.constData(), 65534, 65534), 0);
        const mode_t umask = ::umask(geval == u"umask" ? 002 : 022);
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        ::umask(umask);
        if (geweigerd) {
            QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdDownLoaden - Click"));
            QCOMPARE(FoutInfo.FoutNummer, 75.0);
            QCOMPARE(site.server.Aantal(InstallatiePad), 0);
            QCOMPARE(o.eindes, 0);
            return;
        }
        QCOMPARE(FoutInfo.FoutIn, QString());
        QCOMPARE(o.eindes, 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
        struct stat st {};
        QCOMPARE(::stat(mapBytes.constData(), &st), 0);
        QCOMPARE(st.st_mode & 0022, mode_t(0));
    }

    // A long address of our own settings reaches the server whole.
    void langAdres()
    {
        TestHulp::Omgeving o;
        o.antwoord = Berichten::vbNo;
        Site site(o);
        const QString basis = site.server.Adres(QString()).toString();
        // The fixed parts are 8 and 17 characters, 25 together. With a basis of 22 characters
        // there are 275 letters a, and 22 + 8 + 275 + 17 = 322.
        const QString pad = QStringLiteral("/update/") + QString(322 - basis.size() - 25, u'a') +
                            QStringLiteral("/tarpelupdate.exe");
        QCOMPARE(basis.size() + pad.size(), 322);
        // take() moves the answers, so the short paths are gone and a shortened address would find
        // nothing.
        site.server.routes[pad] = site.server.routes.take(InstallatiePad);
        site.server.routes[pad + QStringLiteral(".sig")] = site.server.routes.take(HandtekeningPad);
        site.Instellen();
        // Written after Instellen, which fills the same key with the short address.
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresInstallatie"), basis + pad, IniBestand());
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        QVERIFY(site.server.verzoeken.contains(pad));
        QCOMPARE(o.berichten, QStringList{LeesResString(66)});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
    }

    // Nothing the update writes goes through a link or leaves the program folder.
    void koppelingen_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::newRow("version file a link") << "versie";
        QTest::newRow("installer a dangling link") << "installer";
        QTest::newRow("Update folder a link") << "map";
    }

    void koppelingen()
    {
        QFETCH(QString, geval);
        TestHulp::Omgeving o;
        o.antwoord = Berichten::vbNo;
        QTemporaryDir buiten;
        const QString programmaMap = o.Pad(QStringLiteral("programma"));
        QVERIFY(QDir().mkpath(programmaMap));
        Padnamen::ZetProgrammaMap(programmaMap);
        Site site(o);
        site.Instellen();
        // Only the row for the version file creates this file. For the installer it stays absent,
        // so the link there leads to nothing and a write through it would create the file.
        const QString doelBuiten = QDir(buiten.path()).filePath(QStringLiteral("doel"));
        if (geval == u"versie") {
            TestHulp::SchrijfBestand(doelBuiten, "van een ander");
            QVERIFY(QFile::link(doelBuiten, QDir(programmaMap).filePath(QStringLiteral("actueleversie.txt"))));
        }
        if (geval == u"installer") {
            // The link is placed inside the Update folder, so that folder has to exist first.
            QVERIFY(QDir().mkpath(QDir(programmaMap).filePath(QStringLiteral("Update"))));
            QVERIFY(QFile::link(doelBuiten, InstallatieBestand()));
        }
        if (geval == u"map") QVERIFY(QFile::link(buiten.path(), QDir(programmaMap).filePath(QStringLiteral("Update"))));
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        QVERIFY(f->cmdDownLoaden->isEnabled());
        const QString versie = QDir(programmaMap).filePath(QStringLiteral("actueleversie.txt"));
        QVERIFY(!QFileInfo(versie).isSymLink());
        QCOMPARE(TestHulp::LeesBestand(versie), QByteArray("1.0.3\r\n"));
        // The row for the version file is about the check at the load alone and needs no download.
        if (geval != u"versie") f->cmdDownLoaden_Click();
        if (geval == u"map") {
            QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdDownLoaden - Click"));
            QCOMPARE(FoutInfo.FoutNummer, 75.0);
            // The linked folder is refused before the first request, so nothing is fetched that
            // could not be stored.
            QCOMPARE(site.server.Aantal(InstallatiePad), 0);
            QCOMPARE(o.eindes, 0);
        }
        if (geval == u"installer") {
            // A link in place of the installer is no reason to refuse: it gives way to an ordinary
            // file with the downloaded bytes, and the installation goes on.
            QCOMPARE(o.eindes, 1);
            QVERIFY(!QFileInfo(InstallatieBestand()).isSymLink());
            QCOMPARE(TestHulp::LeesBestand(InstallatieBestand()), site.Installer());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
        }
        // Outside the program folder nothing changed.
        const QStringList daarNu = QDir(buiten.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The file doel is expected only where the test made it itself. In the other rows even an
        // empty file or a folder left there would fail the test.
        QCOMPARE(daarNu, geval == u"versie" ? QStringList{"doel"} : QStringList{});
        if (geval == u"versie") QCOMPARE(TestHulp::LeesBestand(doelBuiten), QByteArray("van een ander"));
    }

    // Yes to the question opens the download page of the settings, and the program goes on.
    void jaOpentDownloadPagina_data()
    {
        QTest::addColumn<bool>("ingesteld");
        QTest::newRow("set") << true;
        QTest::newRow("built in") << false;
    }

    void jaOpentDownloadPagina()
    {
        QFETCH(bool, ingesteld);
        TestHulp::Omgeving o;
        o.antwoord = Berichten::vbYes;
        Bladeraar bladeraar;
        Site site(o);
        site.Instellen();
        if (!ingesteld)
            SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresDownloadPagina"), QString(), IniBestand());
        // Without an installer the click ends in the question of text 105, the one whose Yes opens
        // the page.
        site.server.routes.remove(InstallatiePad);
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        QCOMPARE(o.berichten, QStringList{MetRegels(LeesResString(105))});
        QCOMPARE(bladeraar.geopend, QList<QUrl>{QUrl(ingesteld ? DownloadPagina : Adressen::AdresDownloadPagina)});
        QCOMPARE(o.eindes, 0);
        QVERIFY(f->isVisible());
    }

    // An older installer is deleted before the new one is asked for.
    void ouderInstallatie_data()
    {
        QTest::addColumn<QString>("oud"); // below the program folder
        QTest::addColumn<bool>("nieuwe");  // the server has a new one
        QTest::newRow("replaced") << "Update/tarpelupdate.exe" << true;
        QTest::newRow("deleted, none new") << "Update/tarpelupdate.exe" << false;
        // Both the folder and the file differ in case from the names the program uses, so the old
        // installer has to be found without regard to case.
        QTest::newRow("other letter case") << "update/TarpelUpdate.EXE" << false;
    }

    void ouderInstallatie()
    {
        QFETCH(QString, oud);
        QFETCH(bool, nieuwe);
        TestHulp::Omgeving o;
        o.antwoord = Berichten::vbNo;
        Site site(o);
        site.Instellen();
        if (!nieuwe) site.server.routes.remove(InstallatiePad);
        TestHulp::SchrijfBestand(o.Pad(oud), "oude installatie");
        bool oudBijVraag = true;
        // Looks at the old file at the moment the installer is requested. A look afterwards could
        // not tell whether it was deleted before the download or only replaced by it.
        site.server.bijVerzoek = [&](const QString& pad) {
            if (pad == InstallatiePad) oudBijVraag = QFile::exists(o.Pad(oud));
        };
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        QVERIFY(site.server.verzoeken.contains(InstallatiePad));
        // oudBijVraag starts as true, so this also fails if the request never came.
        QVERIFY(!oudBijVraag);
        QCOMPARE(o.eindes, nieuwe ? 1 : 0);
        if (nieuwe) {
            QCOMPARE(TestHulp::LeesBestand(o.Pad(oud)), site.Installer());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(site.uitvoer), 5000);
        } else {
            QVERIFY(!QFile::exists(o.Pad(oud)));
        }
    }

    // Closing the player loads the main window afresh, and the check runs again.
    void spelerSluitenControleertOpnieuw()
    {
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        QVERIFY(f->cmdDownLoaden->isEnabled());
        QCOMPARE(site.server.Aantal(VersiePad), 1);
        // The server is gone by the time the player closes.
        site.server.routes.remove(VersiePad);
        f->lstSpellen->ZetListIndex(0);
        f->lstSpellen_Click();
        // This unloads the main window, so f may not be used again until it is looked up anew
        // below.
        f->cmdTarpel_Click();
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel02")));
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel01")));
        Vensters::Ontlaad(QStringLiteral("frmTarpel02"));
        f = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
        QVERIFY(f);
        // The count covers requests without a route too, so 2 shows that the second check really
        // asked and did not reuse the first answer.
        QCOMPARE(site.server.Aantal(VersiePad), 2);
        QVERIFY(!f->cmdDownLoaden->isEnabled());
        QVERIFY(!WebsiteBereikbaar);
    }

    // A signed installer that cannot be started is an error of the click.
    void foutBijKlik()
    {
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        const QByteArray geenProgramma = "geen programma\n";
        site.ZetInstallatie(geenProgramma, site.maker.Onderteken(geenProgramma));
        Netwerk::ZetVerbondenVoorTest(true);
        frmTarpel01* f = Open();
        QVERIFY(f);
        f->cmdDownLoaden_Click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdDownLoaden - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 53.0);
        QCOMPARE(o.berichten, QStringList{LeesResString(66)});
        QCOMPARE(o.eindes, 0);
        QPointer<frmTarpel08> fout = qobject_cast<frmTarpel08*>(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QVERIFY(fout);
        QCOMPARE(fout->lblWatWaar[3]->Caption(), MetRegels(LeesResString(89)));

        // A while after the report came up the user goes back to the main window: the
        // report still stands seconds later, and the program runs, until the user
        // closes it. (A click within a second of the program's own request of the
        // main window would count as that request carried out late.)
        QVERIFY(TestHulp::WachtTotActief(fout));
        QTest::qWait(1100);
        TestHulp::KlikAlsGebruiker(f, QPoint(4, 4));
        QTRY_VERIFY(f->isActiveWindow());
        QDeadlineTimer tijd(2000);
        while (!tijd.hasExpired() && fout && fout->isVisible() && o.eindes == 0) QTest::qWait(50);
        QVERIFY(fout && fout->isVisible());
        QCOMPARE(o.eindes, 0);
        fout->close();
        QCOMPARE(o.eindes, 1);
    }

    // An error while the site could not be reached shows the offline texts.
    void foutZonderSite_data()
    {
        QTest::addColumn<bool>("verbonden");
        QTest::addColumn<bool>("versie");
        QTest::newRow("no connection") << false << true;
        QTest::newRow("connection, no version file") << true << false;
        QTest::newRow("site reached") << true << true;
    }

    void foutZonderSite()
    {
        QFETCH(bool, verbonden);
        QFETCH(bool, versie);
        TestHulp::Omgeving o;
        Site site(o);
        site.Instellen();
        if (!versie) site.server.routes.remove(VersiePad);
        Netwerk::ZetVerbondenVoorTest(verbonden);
        // The check during the load sets WebsiteBereikbaar, which decides the texts of the error
        // window, so the window has to be opened before the error is reported.
        QVERIFY(Open());
        MeldFout(QStringLiteral("frmTarpel01 - lstSpellen - Click"), 9, StandaardFoutTekst(9));
        auto* fout = qobject_cast<frmTarpel08*>(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QVERIFY(fout);
        const bool bereikt = verbonden && versie;
        QCOMPARE(fout->lblWatWaar[3]->Caption(), MetRegels(LeesResString(bereikt ? 89 : 90)));
        QCOMPARE(fout->lblWatWaar[5]->Caption(), bereikt ? QString() : LeesResString(96));
        // isVisibleTo looks at the button's own state and does not need the error window to be on
        // the screen.
        QCOMPARE(fout->cmdInterNet->isVisibleTo(fout), bereikt);
    }

    // Our own settings are read whole; a longer one, or an address the download
    // would refuse, gives the built-in value.
    void instellingGrenzen_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<bool>("genomen");
        const QString lang = QStringLiteral("https://a.invalid/");
        QTest::newRow("322 characters") << "AdresInstallatie" << lang + QString(322 - lang.size(), u'x') << true;
        QTest::newRow("2048 characters") << "AdresVersieBestand" << lang + QString(2048 - lang.size(), u'x') << true;
        QTest::newRow("2049 characters") << "AdresVersieBestand" << lang + QString(2049 - lang.size(), u'x') << false;
        // Measured as it stands in the file, not after a cut to a buffer.
        const QString versie = QStringLiteral("https://a.invalid/update/actueleversie.txt?v=12");
        QTest::newRow("2159 characters, blanks inside")
            << "AdresVersieBestand" << versie + QString(2100, u' ') + QStringLiteral("en nog meer.") << false;
        QTest::newRow("http elsewhere") << "AdresInstallatie" << "http://192.0.2.1/tarpelupdate.exe" << false;
        QTest::newRow("http loopback") << "AdresInstallatie" << "http://127.0.0.1:8080/tarpelupdate.exe" << true;
        QTest::newRow("a file") << "AdresVersieBestand" << "file:///etc/hostname" << false;
        QTest::newRow("no address") << "AdresInstallatie" << "tarpelupdate.exe" << false;
        QTest::newRow("page over ftp") << "AdresDownloadPagina" << "ftp://a.invalid/download" << false;
        QTest::newRow("page over https") << "AdresDownloadPagina" << "https://a.invalid/download" << true;
    }

    void instellingGrenzen()
    {
        QFETCH(QString, sleutel);
        QFETCH(QString, waarde);
        QFETCH(bool, genomen);
        TestHulp::Omgeving o;
        SchrijfINI(QStringLiteral("Standaard"), sleutel, waarde, IniBestand());
        // Links each key to the function that reads it and to the value built in for it. A key
        // missing here would give a null function pointer below, so a new row with a new key needs
        // an entry.
        const QHash<QString, std::pair<QString (*)(), QString>> adressen = {
            {QStringLiteral("AdresVersieBestand"), {&Update::AdresVersieBestand, Adressen::AdresVersieBestand}},
            {QStringLiteral("AdresInstallatie"), {&Update::AdresInstallatie, Adressen::AdresInstallatie}},
            {QStringLiteral("AdresDownloadPagina"), {&Update::AdresDownloadPagina, Adressen::AdresDownloadPagina}},
        };
        const auto [lees, ingebouwd] = adressen.value(sleutel);
        QCOMPARE(lees(), genomen ? waarde : ingebouwd);
    }

    void instellingen()
    {
        // No settings are written at first, so the built-in values have to come out.
        TestHulp::Omgeving o;
        QCOMPARE(Update::AdresVersieBestand(), Adressen::AdresVersieBestand);
        QCOMPARE(Update::AdresInstallatie(), Adressen::AdresInstallatie);
        QCOMPARE(Update::AdresDownloadPagina(), Adressen::AdresDownloadPagina);
        // The built-in key is a key.
        QCOMPARE(Update::PubliekeSleutel().size(), Handtekening::SleutelLengte);
        for (const QString& a : {Adressen::AdresVersieBestand, Adressen::AdresInstallatie, Adressen::AdresDownloadPagina})
            QVERIFY(Netwerk::IsToegestaanAdres(QUrl(a)));
        // The blanks around the address are not part of it and have to be removed before it is
        // judged and used.
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("AdresInstallatie"), QStringLiteral(" https://a.invalid/x "),
                   IniBestand());
        QCOMPARE(Update::AdresInstallatie(), QStringLiteral("https://a.invalid/x"));
    }
};

// Two classes with Q_OBJECT are defined in this source file itself, so the moc output is included
// at the end, after their definitions.
REGISTREER_TEST(TestUpdate)
#include "tst_update.moc"
