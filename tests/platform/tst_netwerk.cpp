// Downloads over a local server: only whole answers count, a failure never leaves
// a partial file, redirects only to allowed addresses, the size bound and the time
// bound; and the Ed25519 check of a file against a key.

#include "handtekening.h"
#include "netwerk.h"
#include "testhulp.h"
#include "webhulp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using WebHulp::Antwoord;

namespace {

// Most tests put a prepared answer under a path in the routes of a local WebHulp server, fetch it
// through Netwerk, and then check the result, the requests the server counted and the folder
// written to. A route must be filled before the download starts. This listing includes hidden
// files, so a temporary file left behind also shows up. The signature tests need no server: they
// sign bytes with a fresh key pair and alter one ingredient at a time.
QStringList Inhoud(const QString& map) { return QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

} // namespace

class TestNetwerk : public QObject {
    Q_OBJECT

private slots:
    void toegestaanAdres_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("toegestaan");
        QTest::newRow("https") << "https://www.quorvenix.nl/update/actueleversie.txt" << true;
        QTest::newRow("HTTPS capitals") << "HTTPS://www.quorvenix.nl/a" << true;
        QTest::newRow("http elsewhere") << "http://www.quorvenix.nl/a" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/a" << true;
        // The whole 127 block is loopback, not just its first address.
        QTest::newRow("http loopback range") << "http://127.8.9.10/a" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:81/a" << true;
        QTest::newRow("http localhost") << "http://LocalHost/a" << true;
        QTest::newRow("http local network") << "http://192.168.1.1/a" << false;
        // The host here is a name that can resolve to anywhere; comparing only the start of the
        // text would wrongly let it through.
        QTest::newRow("http name starting like loopback") << "http://127.0.0.1.example.com/a" << false;
        QTest::newRow("ftp") << "ftp://www.quorvenix.nl/a" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is right, but the parsed host is empty, and that alone is enough to refuse.
        QTest::newRow("no host") << "https:///a" << false;
        QTest::newRow("empty") << "" << false;
    }

    void toegestaanAdres()
    {
        QFETCH(QString, adres);
        QFETCH(bool, toegestaan);
        QCOMPARE(Netwerk::IsToegestaanAdres(QUrl(adres)), toegestaan);
    }

    // What the server does and whether the file is then written.
    void naarBestand_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("whole") << int(Antwoord::Gewoon) << 200 << QByteArray("1.0.3\r\n") << true;
        // Zero bytes with status 200 is a complete answer, so an empty file must appear.
        QTest::newRow("empty body") << int(Antwoord::Gewoon) << 200 << QByteArray() << true;
        QTest::newRow("binary") << int(Antwoord::Gewoon) << 200 << QByteArray("\0\1\2\xff", 4) << true;
        // With no length announced, the closing of the connection is the only mark of the end, and
        // it has to count as a good one.
        QTest::newRow("no length, closed at the end") << int(Antwoord::ZonderLengte) << 200 << QByteArray("abc") << true;
        QTest::newRow("not found") << int(Antwoord::Gewoon) << 404 << QByteArray("weg") << false;
        QTest::newRow("server error") << int(Antwoord::Gewoon) << 500 << QByteArray("fout") << false;
        // The status is 200, so this row proves that a good status alone does not make a download
        // succeed.
        QTest::newRow("truncated") << int(Antwoord::Afgekapt) << 200 << QByteArray(5000, 'x') << false;
        // 304 is not an error status, yet it brings no content; taking it as success would write
        // an empty file.
        QTest::newRow("not modified") << int(Antwoord::Gewoon) << 304 << QByteArray() << false;
    }

    void naarBestand()
    {
        QFETCH(int, soort);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, gelukt);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        // The table carries the kind as an int and it is turned back into the enum here.
        a.soort = Antwoord::Soort(soort);
        a.status = status;
        a.body = body;
        server.routes[QStringLiteral("/v.txt")] = a;
        const QString doel = o.Pad(QStringLiteral("v.txt"));
        QCOMPARE(Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/v.txt")), doel, {}), gelukt);
        // Exactly one request, also in the failing rows: a failed download is not tried again.
        QCOMPARE(server.Aantal(QStringLiteral("/v.txt")), 1);
        if (gelukt)
            QCOMPARE(TestHulp::LeesBestand(doel), body);
        // Nothing half-written remains beside it.
        QCOMPARE(Inhoud(o.map.path()), gelukt ? QStringList{"v.txt"} : QStringList{});
    }

    // The target already holds "oud" when the download breaks off. Those bytes must survive, so
    // the new content may not be written straight into the target.
    void mislukkingLaatBestaandBestand()
    {
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Afgekapt;
        a.body = "nieuw";
        server.routes[QStringLiteral("/v.txt")] = a;
        const QString doel = o.Pad(QStringLiteral("v.txt"));
        TestHulp::SchrijfBestand(doel, "oud");
        QVERIFY(!Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/v.txt")), doel, {}));
        QCOMPARE(TestHulp::LeesBestand(doel), QByteArray("oud"));
        QCOMPARE(Inhoud(o.map.path()), QStringList{"v.txt"});
    }

    // Through the whole-file writer: a link is replaced, never followed; a read-only
    // file and a folder that is a link are refused, and nothing outside is written.
    void koppelingen_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("a link to a file outside") << "koppeling" << true;
        QTest::newRow("a dangling link") << "los" << true;
        QTest::newRow("read-only") << "alleen lezen" << false;
        QTest::newRow("the folder a link") << "map" << false;
    }

    // The download goes to v.txt inside map, while buiten is a second temporary folder standing
    // for everything outside it. The case name decides what is put in the way before the download
    // starts.
    void koppelingen()
    {
        QFETCH(QString, geval);
        QFETCH(bool, gelukt);
        TestHulp::Omgeving o;
        QTemporaryDir buiten;
        WebHulp::Server server;
        Antwoord a;
        a.body = "nieuw";
        server.routes[QStringLiteral("/v.txt")] = a;
        // Only the "koppeling" case creates this file. In the "los" case the link points at a path
        // that does not exist, and the download must not bring it into being.
        const QString doelBuiten = QDir(buiten.path()).filePath(QStringLiteral("doel"));
        QString map = o.Pad(QStringLiteral("map"));
        QVERIFY(QDir().mkpath(map));
        const QString doel = QDir(map).filePath(QStringLiteral("v.txt"));
        if (geval == u"koppeling") {
            TestHulp::SchrijfBestand(doelBuiten, "van een ander");
            QVERIFY(QFile::link(doelBuiten, doel));
        }
        if (geval == u"los") QVERIFY(QFile::link(doelBuiten, doel));
        if (geval == u"alleen lezen") {
            TestHulp::SchrijfBestand(doel, "oud");
            // On Unix the rights of the folder decide whether a file can be replaced by a rename,
            // so the mode of the file alone would not stop a writer that works that way.
            QVERIFY(QFile::setPermissions(doel, QFile::ReadOwner));
        }
        if (geval == u"map") {
            // The real folder has to go first, since a link cannot be made under a name that is
            // taken.
            QVERIFY(QDir(map).removeRecursively());
            QVERIFY(QFile::link(buiten.path(), map));
        }
        QCOMPARE(Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/v.txt")), doel, {}), gelukt);
        if (gelukt) {
            // Reading through a link would also give "nieuw", so only this check tells a replaced
            // link from one that was written through.
            QVERIFY(!QFileInfo(doel).isSymLink());
            QCOMPARE(TestHulp::LeesBestand(doel), QByteArray("nieuw"));
        }
        if (geval == u"alleen lezen") QCOMPARE(TestHulp::LeesBestand(doel), QByteArray("oud"));
        // In the "los" and "map" cases the outside folder must stay empty; in the "koppeling" case
        // it holds just the file put there, whose content is compared next.
        QCOMPARE(Inhoud(buiten.path()), geval == u"koppeling" ? QStringList{"doel"} : QStringList{});
        if (geval == u"koppeling") QCOMPARE(TestHulp::LeesBestand(doelBuiten), QByteArray("van een ander"));
    }

    void geweigerdeVerbinding()
    {
        TestHulp::Omgeving o;
        quint16 poort = 0;
        {
            // This server exists only to obtain a free port. It is gone at the end of the block,
            // so the address built from that port has nobody listening.
            WebHulp::Server weg;
            poort = quint16(weg.Adres(QString()).port());
        }
        const QUrl adres(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(poort));
        QVERIFY(!Netwerk::HaalNaarBestand(adres, o.Pad(QStringLiteral("v.txt")), {}));
        // The fetch into memory is tried on the same dead port, as it has its own way of reporting
        // failure: a result that tests as false.
        QVERIFY(!Netwerk::HaalOp(adres, {}));
        QCOMPARE(Inhoud(o.map.path()), QStringList{});
    }

    // An address that is not allowed is not even asked.
    void verbodenAdresNietGevraagd()
    {
        TestHulp::Omgeving o;
        QVERIFY(!Netwerk::HaalOp(QUrl(QStringLiteral("file:///etc/hostname")), {}));
        QVERIFY(!Netwerk::HaalNaarBestand(QUrl(QStringLiteral("ftp://127.0.0.1/x")), o.Pad(QStringLiteral("x")), {}));
        QCOMPARE(Inhoud(o.map.path()), QStringList{});
    }

    void doorsturen_data()
    {
        QTest::addColumn<QString>("naar"); // "@" stands for the local server
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("to loopback http") << "@/echt.txt" << true;
        // A target without scheme or host has to be resolved against the address that was asked.
        QTest::newRow("relative") << "/echt.txt" << true;
        // This address lies in a range reserved for documentation, so no real host is meant to
        // answer there.
        QTest::newRow("to http elsewhere") << "http://192.0.2.1/echt.txt" << false;
        QTest::newRow("to file") << "file:///etc/hostname" << false;
        QTest::newRow("to ftp") << "ftp://127.0.0.1/echt.txt" << false;
        // The path redirects to itself, so following has to give up by its own rule or the test
        // would not end.
        QTest::newRow("in a circle") << "@/v.txt" << false;
    }

    void doorsturen()
    {
        QFETCH(QString, naar);
        QFETCH(bool, gelukt);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        // The port is known only once the server runs, so the table holds "@" and the real base
        // address is filled in here, before the redirect is built from it.
        naar.replace(u'@', server.Adres(QString()).toString());
        server.routes[QStringLiteral("/v.txt")] = WebHulp::Doorsturen(naar);
        Antwoord echt;
        echt.body = "inhoud";
        server.routes[QStringLiteral("/echt.txt")] = echt;
        const auto uit = Netwerk::HaalOp(server.Adres(QStringLiteral("/v.txt")), {});
        QCOMPARE(bool(uit), gelukt);
        // The content may only be taken out when the result tests as true.
        if (gelukt) QCOMPARE(*uit, QByteArray("inhoud"));
    }

    // Plain http only where the address asked was itself http on this machine.
    void toegestaanDoorsturen_data()
    {
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("naar");
        QTest::addColumn<bool>("toegestaan");
        QTest::newRow("https to https") << "https://a.nl/x" << "https://b.nl/y" << true;
        QTest::newRow("https to http loopback") << "https://a.nl/x" << "http://127.0.0.1:8080/y" << false;
        QTest::newRow("https to http localhost") << "https://a.nl/x" << "http://localhost/y" << false;
        // Loopback on both sides does not help: the step down from https to http is what gets
        // refused.
        QTest::newRow("https loopback to http loopback") << "https://127.0.0.1/x" << "http://127.0.0.1/y" << false;
        // QUrl stores a scheme in lower case, so the capitals must be judged as plain https.
        QTest::newRow("HTTPS capitals to http") << "HTTPS://a.nl/x" << "http://[::1]/y" << false;
        // The two hosts differ, which shows that being loopback is enough and that the host need
        // not stay the same.
        QTest::newRow("http loopback to http loopback") << "http://127.0.0.1/x" << "http://127.0.0.2/y" << true;
        QTest::newRow("http loopback to https") << "http://127.0.0.1/x" << "https://a.nl/y" << true;
        QTest::newRow("http loopback to http elsewhere") << "http://127.0.0.1/x" << "http://a.nl/y" << false;
        QTest::newRow("https to file") << "https://a.nl/x" << "file:///etc/hostname" << false;
    }

    // Judges a pair of addresses without any connection, so names that need not exist can be used
    // in the table.
    void toegestaanDoorsturen()
    {
        QFETCH(QString, van);
        QFETCH(QString, naar);
        QFETCH(bool, toegestaan);
        QCOMPARE(Netwerk::IsToegestaanDoorsturen(QUrl(van), QUrl(naar)), toegestaan);
    }

    // Over TLS: a redirect to http on this machine is never asked, one to https is.
    void doorsturenVanHttps_data()
    {
        QTest::addColumn<bool>("naarHttps");
        QTest::newRow("to https") << true;
        QTest::newRow("to http on loopback") << false;
    }

    void doorsturenVanHttps()
    {
        QFETCH(bool, naarHttps);
        TestHulp::Omgeving o;
        // Declared before the server that receives its address: locals are destroyed in reverse
        // order, so the pointer stays valid for as long as the server lives.
        WebHulp::Certificaat certificaat;
        WebHulp::Server veilig(&certificaat), gewoon;
        Antwoord echt;
        echt.body = "inhoud";
        veilig.routes[QStringLiteral("/echt.txt")] = echt;
        // Both servers offer the same content under the same path, so a failure cannot come from a
        // missing target, only from the redirect itself.
        gewoon.routes[QStringLiteral("/echt.txt")] = echt;
        veilig.routes[QStringLiteral("/v.txt")] =
            WebHulp::Doorsturen((naarHttps ? veilig : gewoon).Adres(QStringLiteral("/echt.txt")).toString());
        const QString doel = o.Pad(QStringLiteral("v.txt"));
        QCOMPARE(Netwerk::HaalNaarBestand(veilig.Adres(QStringLiteral("/v.txt")), doel, {}), naarHttps);
        // The first request did arrive over TLS, so a false result comes from the redirect and not
        // from a failed handshake.
        QCOMPARE(veilig.Aantal(QStringLiteral("/v.txt")), 1);
        QCOMPARE(veilig.Aantal(QStringLiteral("/echt.txt")), naarHttps ? 1 : 0);
        // Empty in both rows: either the redirect leads back to the TLS server, or it is refused
        // before the plain one is contacted.
        QCOMPARE(gewoon.verzoeken, QStringList{});
        QCOMPARE(Inhoud(o.map.path()), naarHttps ? QStringList{"v.txt"} : QStringList{});
    }

    // Over the bound: refused by its announced length, or while it streams in.
    void groottegrens_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<bool>("gelukt");
        // The bound is inclusive: exactly 1000 bytes still pass.
        QTest::newRow("at the bound") << int(Antwoord::Gewoon) << 1000 << true;
        QTest::newRow("one over, announced") << int(Antwoord::Gewoon) << 1001 << false;
        QTest::newRow("at the bound, unannounced") << int(Antwoord::ZonderLengte) << 1000 << true;
        // No length warns the client here, so it has to count what comes in and stop once the
        // count passes 1000.
        QTest::newRow("over, unannounced") << int(Antwoord::ZonderLengte) << 300000 << false;
    }

    void groottegrens()
    {
        QFETCH(int, soort);
        QFETCH(int, lengte);
        QFETCH(bool, gelukt);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Soort(soort);
        a.body = QByteArray(lengte, 'g');
        server.routes[QStringLiteral("/g")] = a;
        // Only the size is set; the other limits keep their defaults.
        Netwerk::Grenzen grenzen;
        grenzen.maxBytes = 1000;
        const QString doel = o.Pad(QStringLiteral("g"));
        QCOMPARE(Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/g")), doel, grenzen), gelukt);
        // The part received before the bound was passed must not be left under the target name.
        QCOMPARE(QFileInfo::exists(doel), gelukt);
    }

    // A body with no length that never ends stops at the bound: the download closes
    // the connection and leaves nothing, followed or not.
    void eindelozeBody_data()
    {
        QTest::addColumn<bool>("gevolgd");
        QTest::newRow("unfollowed") << false;
        QTest::newRow("followed") << true;
    }

    void eindelozeBody()
    {
        QFETCH(bool, gevolgd);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Eindeloos;
        server.routes[QStringLiteral("/e")] = a;
        Netwerk::Grenzen grenzen;
        grenzen.wachtMs = 0;
        grenzen.maxBytes = 4 * 1024 * 1024;
        Netwerk::Volger volger;
        QVERIFY(!Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/e")), o.Pad(QStringLiteral("e")), grenzen,
                                          gevolgd ? &volger : nullptr));
        QCOMPARE(Inhoud(o.map.path()), QStringList{});
        QVERIFY(volger.Ontvangen() <= grenzen.maxBytes);
        QVERIFY(!volger.IsGestopt());
        QTRY_COMPARE_WITH_TIMEOUT(server.eindeloosOpen, 0, 5000);
        // What the sockets took beyond the bound is what lay in their buffers.
        QVERIFY2(server.eindeloosVerstuurd < grenzen.maxBytes + 32 * 1024 * 1024,
                 qPrintable(QString::number(server.eindeloosVerstuurd)));
        QVERIFY(!Netwerk::HaalOp(server.Adres(QStringLiteral("/e")), grenzen, gevolgd ? &volger : nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(server.eindeloosOpen, 0, 5000);
    }

    // The default bound is 100 MiB: an announced length above it is refused at once.
    void standaardGrens()
    {
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::ZonderLengte;
        // The kind that announces no length itself is used so that this handwritten header is the
        // one sent: 104857601 bytes, one over the bound, while the body is only four bytes.
        a.headers = {{"Content-Length", QByteArray::number(100LL * 1024 * 1024 + 1)}};
        a.body = "kort";
        server.routes[QStringLiteral("/g")] = a;
        QVERIFY(!Netwerk::HaalOp(server.Adres(QStringLiteral("/g")), {}));
    }

    // A server that never answers ends the download at the time allowed.
    void stilleServer_data()
    {
        QTest::addColumn<int>("wachtMs");
        QTest::addColumn<int>("stilteMs");
        QTest::newRow("whole time") << 400 << 0;
        // A minute in all is far beyond the 5 seconds allowed below, so only the 400 ms of silence
        // can end this row in time.
        QTest::newRow("silence") << 60000 << 400;
    }

    void stilleServer()
    {
        QFETCH(int, wachtMs);
        QFETCH(int, stilteMs);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Stil;
        server.routes[QStringLiteral("/v.txt")] = a;
        Netwerk::Grenzen grenzen;
        grenzen.wachtMs = wachtMs;
        grenzen.stilteMs = stilteMs;
        QElapsedTimer klok;
        klok.start();
        QVERIFY(!Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/v.txt")), o.Pad(QStringLiteral("v.txt")), grenzen));
        // Both limits are 400 ms where they matter; the wide margin keeps a slow machine from
        // failing the test.
        QVERIFY2(klok.elapsed() < 5000, "the download did not give up");
        QCOMPARE(Inhoud(o.map.path()), QStringList{});
    }

    // With a silence limit and a minimum, a download that trickles ends; without a
    // limit in all, one that keeps its pace runs as long as it needs.
    void traag_data()
    {
        QTest::addColumn<int>("tussenMs"); // between two bytes
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("minPerStilte"); // bytes in 300 ms
        QTest::addColumn<bool>("gelukt");
        // About 3 bytes arrive per 300 ms, under the 10 asked. The whole body would take some 4
        // seconds, so ending within 1.5 shows that the minimum was applied.
        QTest::newRow("a byte per 100 ms, 10 asked") << 100 << 40 << 10 << false;
        // About 60 bytes per 300 ms is well over the minimum, and the total of some 750 ms spans
        // more than two such periods.
        QTest::newRow("a byte per 5 ms, 10 asked") << 5 << 150 << 10 << true;
        // The whole takes about 800 ms, longer than the silence limit, but no single gap reaches
        // 300 ms, so it must finish.
        QTest::newRow("a byte per 100 ms, no minimum") << 100 << 8 << 0 << true;
    }

    void traag()
    {
        QFETCH(int, tussenMs);
        QFETCH(int, lengte);
        QFETCH(int, minPerStilte);
        QFETCH(bool, gelukt);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Druppel;
        a.tussenMs = tussenMs;
        a.body = QByteArray(lengte, 'd');
        server.routes[QStringLiteral("/d")] = a;
        Netwerk::Grenzen grenzen;
        // Zero means no limit on the total time; the silence limit and the minimum are left to
        // decide.
        grenzen.wachtMs = 0;
        grenzen.stilteMs = 300;
        grenzen.minPerStilte = minPerStilte;
        const QString doel = o.Pad(QStringLiteral("d"));
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/d")), doel, grenzen), gelukt);
        if (!gelukt) QVERIFY2(klok.elapsed() < 1500, "the slow download was not ended");
        QCOMPARE(Inhoud(o.map.path()), gelukt ? QStringList{"d"} : QStringList{});
    }

    // A followed download counts what came of what was announced, and a stop ends
    // it at once with nothing left; a stop before it starts asks nothing.
    void volger_data()
    {
        QTest::addColumn<bool>("vooraf");
        QTest::newRow("stopped while it runs") << false;
        QTest::newRow("stopped before") << true;
    }

    void volger()
    {
        QFETCH(bool, vooraf);
        TestHulp::Omgeving o;
        WebHulp::Server server;
        Antwoord a;
        a.soort = Antwoord::Druppel;
        a.tussenMs = 20;
        // 1000 bytes at 20 ms each take about 20 seconds, so the stop after 300 ms falls well
        // inside the download.
        a.body = QByteArray(1000, 'd');
        server.routes[QStringLiteral("/d")] = a;
        Netwerk::Volger volger;
        // The stop has to be remembered by the follower, since no download is running yet that
        // could notice it.
        if (vooraf) volger.Stop();
        // Starts at -1, a value no real count has, so a timer that never fired cannot pass for one
        // that read zero.
        qint64 ontvangen = -1, totaal = -1;
        QElapsedTimer klok;
        QTimer stop;
        stop.setSingleShot(true);
        // The slot reads the counts before it stops, and starts the clock there, so the clock
        // measures only how long the download takes to give up.
        QObject::connect(&stop, &QTimer::timeout, [&] {
            ontvangen = volger.Ontvangen();
            totaal = volger.Totaal();
            klok.start();
            volger.Stop();
        });
        // The timer fires during the blocking call below, which works only because that call keeps
        // handling events of this thread while it waits.
        stop.start(300);
        QVERIFY(!Netwerk::HaalNaarBestand(server.Adres(QStringLiteral("/d")), o.Pad(QStringLiteral("d")), {}, &volger));
        QVERIFY(volger.IsGestopt());
        QCOMPARE(Inhoud(o.map.path()), QStringList{});
        if (vooraf) {
            QCOMPARE(server.verzoeken, QStringList{});
            // The timer need not have fired in this row, so the clock and the counts below would
            // mean nothing.
            return;
        }
        QVERIFY2(klok.elapsed() < 200, "the stop did not end the download");
        // The total comes from the announced length, which is known long before all the bytes are
        // in.
        QCOMPARE(totaal, 1000);
        QVERIFY(ontvangen > 0 && ontvangen < 1000);
    }

    // Both answers are forced in turn, so the outcome does not depend on the connection of the
    // machine.
    void verbindingVoorTest()
    {
        Netwerk::ZetVerbondenVoorTest(true);
        QVERIFY(Netwerk::IsVerbonden());
        Netwerk::ZetVerbondenVoorTest(false);
        QVERIFY(!Netwerk::IsVerbonden());
    }

    void handtekening_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("echt");
        QTest::newRow("good") << "goed" << true;
        QTest::newRow("other key") << "andere sleutel" << false;
        QTest::newRow("content changed") << "gewijzigd" << false;
        QTest::newRow("signature changed") << "handtekening gewijzigd" << false;
        QTest::newRow("signature short") << "kort" << false;
        QTest::newRow("signature long") << "lang" << false;
        QTest::newRow("no signature") << "leeg" << false;
        // An Ed25519 public key is 32 bytes, so this one has 31 and must be refused by its length.
        QTest::newRow("key short") << "sleutel kort" << false;
        QTest::newRow("empty file, good") << "leeg bestand" << true;
    }

    void handtekening()
    {
        QFETCH(QString, geval);
        QFETCH(bool, echt);
        TestHulp::Omgeving o;
        WebHulp::Sleutels maker, ander;
        QByteArray inhoud = geval == u"leeg bestand" ? QByteArray() : QByteArray("#!/bin/sh\necho nieuw\n");
        // Signed before anything is altered. Changing the content first would yield a good
        // signature over the changed bytes, and the "gewijzigd" case would prove nothing.
        QByteArray handtekening = (geval == u"andere sleutel" ? ander : maker).Onderteken(inhoud);
        QByteArray sleutel = maker.Publiek();
        if (geval == u"gewijzigd") inhoud += ' ';
        // Flips a single bit and keeps the length at 64, so only the real verification can find
        // it.
        if (geval == u"handtekening gewijzigd") handtekening[10] = char(handtekening[10] ^ 1);
        if (geval == u"kort") handtekening.chop(1);
        // The first 64 bytes are still a good signature, so the extra one must be refused rather
        // than ignored.
        if (geval == u"lang") handtekening += '\0';
        if (geval == u"leeg") handtekening.clear();
        if (geval == u"sleutel kort") sleutel.chop(1);
        QCOMPARE(Handtekening::IsEcht(inhoud, handtekening, sleutel), echt);
        const QString pad = o.Pad(QStringLiteral("installatie"));
        TestHulp::SchrijfBestand(pad, inhoud);
        // The check by path must give the same verdict as the check on bytes in memory.
        QCOMPARE(Handtekening::IsEchtBestand(pad, handtekening, sleutel), echt);
    }

    // An open file is checked by its bytes, whatever its name names by now.
    void handtekeningVanOpenBestand()
    {
        TestHulp::Omgeving o;
        WebHulp::Sleutels maker;
        const QByteArray echt = "#!/bin/sh\necho echt\n";
        const QString pad = o.Pad(QStringLiteral("installatie"));
        TestHulp::SchrijfBestand(pad, echt);
        // Opened while the name still belongs to the signed file.
        const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("ander")), "#!/bin/sh\necho ander\n");
        // QFile::rename does not overwrite, so the old name goes first. The open descriptor keeps
        // the removed file readable until it is closed.
        QVERIFY(QFile::remove(pad));
        QVERIFY(QFile::rename(o.Pad(QStringLiteral("ander")), pad));
        QVERIFY(Handtekening::IsEchtBestand(fd, maker.Onderteken(echt), maker.Publiek()));
        // The same signature fails by name, since the path now leads to the other script.
        QVERIFY(!Handtekening::IsEchtBestand(pad, maker.Onderteken(echt), maker.Publiek()));
        ::close(fd);
        // -1 is what a failed open returns; passing it on unchecked must give a refusal.
        QVERIFY(!Handtekening::IsEchtBestand(-1, maker.Onderteken(echt), maker.Publiek()));
    }

    // A file shortened and grown again while it is checked: the check reads a
    // copy no one can shorten, so it answers (true only for the whole bytes) and
    // never faults.
    void ingekortTijdensControle()
    {
        TestHulp::Omgeving o;
        WebHulp::Sleutels maker;
        constexpr qint64 lengte = 32LL * 1024 * 1024;
        const QByteArray handtekening = maker.Onderteken(QByteArray(lengte, '\0'));
        const QString pad = o.Pad(QStringLiteral("installatie"));
        const QByteArray padBytes = QFile::encodeName(pad);
        const int schrijver = ::open(padBytes.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(schrijver >= 0);
        QCOMPARE(::ftruncate(schrijver, lengte), 0);
        std::atomic<bool> klaar = false;
        std::atomic<int> keren = 0;
        std::thread korter([&] {
            while (!klaar) {
                // The same zero bytes come back: only the length changes.
                if (::ftruncate(schrijver, lengte / 64) == 0 && ::ftruncate(schrijver, lengte) == 0) ++keren;
            }
        });
        int gelezen = 0;
        for (int i = 0; i < 8; ++i) {
            const int fd = ::open(padBytes.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            Handtekening::IsEchtBestand(fd, handtekening, maker.Publiek());
            ::close(fd);
            ++gelezen;
        }
        klaar = true;
        korter.join();
        QCOMPARE(gelezen, 8);
        QVERIFY(keren > 0);
        QVERIFY(Handtekening::IsEchtBestand(pad, handtekening, maker.Publiek()));
        ::close(schrijver);
    }

    // A sealed copy is what it was when taken: writes into the file, and a
    // shortened file, leave it as it is.
    void verzegeldeKopie()
    {
        TestHulp::Omgeving o;
        WebHulp::Sleutels maker;
        const QByteArray echt = "#!/bin/sh\necho echt\n";
        const QString pad = o.Pad(QStringLiteral("installatie"));
        TestHulp::SchrijfBestand(pad, echt);
        const int fd = ::open(QFile::encodeName(pad).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const Handtekening::Kopie kopie = Handtekening::Kopie::Van(fd, 1000);
        QVERIFY(kopie.IsOpen());
        QCOMPARE(::pwrite(fd, "#!/bin/sh\necho ande", 19, 0), 19);
        QCOMPARE(::ftruncate(fd, 3), 0);
        QVERIFY(kopie.IsEcht(maker.Onderteken(echt), maker.Publiek()));
        // Over the bound, or no plain file: no copy.
        QVERIFY(!Handtekening::Kopie::Van(fd, 2).IsOpen());
        QVERIFY(!Handtekening::Kopie::Van(-1, 1000).IsOpen());
        const int map = ::open(QFile::encodeName(o.map.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(!Handtekening::Kopie::Van(map, 1000).IsOpen());
        ::close(map);
        ::close(fd);
    }

    void handtekeningOntbrekendBestand()
    {
        TestHulp::Omgeving o;
        WebHulp::Sleutels maker;
        // The signature is a good one for empty content, so a missing file that was read as empty
        // would pass; it must fail instead.
        QVERIFY(!Handtekening::IsEchtBestand(o.Pad(QStringLiteral("weg")), maker.Onderteken({}), maker.Publiek()));
    }

    void sleutelUitTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("lengte");
        QTest::newRow("32 bytes") << QString::fromLatin1(QByteArray(32, 'k').toBase64()) << 32;
        QTest::newRow("blanks around") << "  " + QString::fromLatin1(QByteArray(32, 'k').toBase64()) + " " << 32;
        // 31, 32 and 33 bytes all give 44 characters of base64, so the length of the text cannot
        // tell them apart; the decoded size has to be checked.
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << 0;
        QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'k').toBase64()) << 0;
        // Exclamation marks are not in the base64 alphabet, and Qt's default decoding skips such
        // characters instead of failing.
        QTest::newRow("not base64") << QStringLiteral("!!!!rqOLwNlsEv/L9BvkIDCmPm0JL6FuJmhYB00nN59F") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void sleutelUitTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(int, lengte);
        // A refused key comes back empty, never shortened or padded to fit.
        QCOMPARE(Handtekening::SleutelUitTekst(tekst).size(), lengte);
    }
};

REGISTREER_TEST(TestNetwerk)
#include "tst_netwerk.moc"
