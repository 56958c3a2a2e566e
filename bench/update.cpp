// The update check at the main window's start, and the installer download.
//
//   bench_update [--runs 21] [--installer-mib 50] [--installer-runs 9] [--peak-runs 5]
//
// A web server on 127.0.0.1 in a thread of its own answers at once. Times in ms
// (min / median over the runs):
//  - the main window's start (load, show, activation: the list filled) with no
//    connection, and with a connection and the version file answered at once
//    (and the first such start of the process, when the network code is cold);
//  - the update check alone in both cases (the start without the check is the
//    start less the check);
//  - the system's connection state: the first question (the backend is loaded)
//    and each one after;
//  - the installer fetched and its signature checked, for an installer of the
//    given size: as the download button does it, with its progress shown, and the
//    same download and check without progress, taking turns, with the ratio of
//    the medians;
//  - the peak memory (VmHWM, MB, min - max over --peak-runs) of the program in a
//    process of its own: its main window started and the version file fetched,
//    then the 50 MiB installer fetched and checked, and an installer body with no
//    length that never ends (stopped at the download's bound).

#include "bas_aftarpel.h"
#include "benchhulp.h"
#include "fout.h"
#include "frmtarpel01.h"
#include "handtekening.h"
#include "netwerk.h"
#include "padnamen.h"
#include "plaatjes.h"
#include "systeem.h"
#include "update.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <memory>

#include <openssl/evp.h>

using namespace Benchhulp;

namespace {

// Answers every request for a known path at once with its bytes, 404 otherwise;
// the path "/eindeloos" gets a body with no length that never ends. The bytes go
// out as the socket takes them, so the server itself holds little.
class Server : public QTcpServer {
public:
    QHash<QByteArray, QByteArray> paden;

protected:
    void incomingConnection(qintptr handle) override
    {
        auto* s = new QTcpSocket(this);
        s->setSocketDescriptor(handle);
        struct Stand {
            QByteArray verzoek;
            QByteArray body;
            qint64 verstuurd = -1; // of the body; -1 before the request is whole
            bool eindeloos = false;
        };
        auto stand = std::make_shared<Stand>();
        const auto vul = [s, stand] {
            static const QByteArray stuk(64 * 1024, 'e');
            while (stand->verstuurd >= 0 && s->bytesToWrite() < 256 * 1024) {
                if (stand->eindeloos) {
                    s->write(stuk);
                    continue;
                }
                if (stand->verstuurd >= stand->body.size()) {
                    stand->verstuurd = -1;
                    s->disconnectFromHost();
                    return;
                }
                const qint64 n = std::min<qint64>(stuk.size(), stand->body.size() - stand->verstuurd);
                s->write(stand->body.constData() + stand->verstuurd, n);
                stand->verstuurd += n;
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, vul);
        connect(s, &QTcpSocket::readyRead, s, [this, s, stand, vul] {
            stand->verzoek += s->readAll();
            if (stand->verstuurd >= 0 || !stand->verzoek.contains("\r\n\r\n")) return;
            const QByteArray pad = stand->verzoek.split(' ').value(1);
            stand->eindeloos = pad == "/eindeloos";
            const auto gevonden = paden.constFind(pad);
            const bool bekend = stand->eindeloos || gevonden != paden.constEnd();
            stand->body = gevonden == paden.constEnd() ? QByteArray("weg") : *gevonden;
            QByteArray kop = bekend ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 X\r\n";
            kop += "Connection: close\r\n";
            if (!stand->eindeloos) kop += "Content-Length: " + QByteArray::number(stand->body.size()) + "\r\n";
            s->write(kop + "\r\n");
            stand->verstuurd = 0;
            vul();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
};

// The peak memory of this process so far, in MB (VmHWM).
double PiekMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith("VmHWM:")) return regel.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QString MinEnMediaan(const QList<double>& ms)
{
    return QStringLiteral("%1 / %2").arg(Kleinste(ms), 0, 'f', 2).arg(Mediaan(ms), 0, 'f', 2);
}

void Regel(const char* wat, const QList<double>& ms)
{
    std::printf("%-58s %s\n", wat, qPrintable(MinEnMediaan(ms)));
    std::fflush(stdout);
}

double StartVenster()
{
    Vensters::Reset();
    RegistreerVensters();
    Vensters::ZetEindeHaak([] {});
    QElapsedTimer t;
    t.start();
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    const double ms = Ms(t);
    Vensters::Reset();
    return ms;
}

QByteArray Onderteken(EVP_PKEY* sleutel, const QByteArray& inhoud)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray uit(64, '\0');
    size_t lengte = 64;
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, sleutel);
    EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(uit.data()), &lengte,
                   reinterpret_cast<const unsigned char*>(inhoud.constData()), size_t(inhoud.size()));
    return uit;
}

// One run of the program for its peak memory: the main window started (its check
// fetching the version file), then, unless `wat` is "start", the installer at the
// address of the settings fetched as the download button does.
int Piek(const QString& wat, const QString& basis, const QString& sleutel)
{
    Plaatjes::MaakPlaatjes();
    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    const auto zet = [](const char* k, const QString& v) {
        Bas_Aftarpel::SchrijfINI(QStringLiteral("Standaard"), QLatin1String(k), v, Bas_Aftarpel::IniBestand());
    };
    zet("AdresVersieBestand", basis + QStringLiteral("/actueleversie.txt"));
    zet("AdresInstallatie", basis + (wat == u"eindeloos" ? QStringLiteral("/eindeloos") : QStringLiteral("/tarpelupdate.exe")));
    zet("PubliekeSleutel", sleutel);
    Netwerk::ZetVerbondenVoorTest(true);
    Vensters::Reset();
    RegistreerVensters();
    Vensters::ZetEindeHaak([] {});
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    if (!Bas_Aftarpel::WebsiteBereikbaar) return 1;
    int uit = 0;
    if (wat != u"start") {
        const auto uitkomst = Update::HaalInstallatie(Vensters::Geladen(QStringLiteral("frmTarpel01")));
        uit = (uitkomst == Update::Uitkomst::Gecontroleerd) == (wat == u"installer") ? 0 : 1;
    }
    std::printf("%.1f\n", PiekMB());
    std::fflush(stdout);
    Vensters::Reset();
    Systeem::HoudEnigeKopie(QString());
    Padnamen::ZetProgrammaMap(QString());
    return uit;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addHelpOption();
    opties.addOption({QStringLiteral("runs"), QStringLiteral("Runs."), QStringLiteral("n"), QStringLiteral("21")});
    opties.addOption({QStringLiteral("installer-mib"), QStringLiteral("Size of the installer."), QStringLiteral("mib"),
                      QStringLiteral("50")});
    opties.addOption({QStringLiteral("installer-runs"), QStringLiteral("Runs of each installer download."),
                      QStringLiteral("n"), QStringLiteral("9")});
    opties.addOption({QStringLiteral("peak-runs"), QStringLiteral("Runs of each peak memory measure."),
                      QStringLiteral("n"), QStringLiteral("5")});
    // Internal: one run of the program for its peak memory.
    opties.addOption({QStringLiteral("piek"), QStringLiteral("Internal."), QStringLiteral("wat")});
    opties.addOption({QStringLiteral("basis"), QStringLiteral("Internal."), QStringLiteral("adres")});
    opties.addOption({QStringLiteral("sleutel"), QStringLiteral("Internal."), QStringLiteral("base64")});
    opties.process(app);
    if (opties.isSet(QStringLiteral("piek")))
        return Piek(opties.value(QStringLiteral("piek")), opties.value(QStringLiteral("basis")),
                    opties.value(QStringLiteral("sleutel")));
    const int piekRuns = std::max(1, opties.value(QStringLiteral("peak-runs")).toInt());
    const int runs = std::max(1, opties.value(QStringLiteral("runs")).toInt());
    const qint64 installerBytes = std::max(1LL, opties.value(QStringLiteral("installer-mib")).toLongLong()) << 20;
    const int installerRuns = std::max(1, opties.value(QStringLiteral("installer-runs")).toInt());

    Plaatjes::MaakPlaatjes();
    QTemporaryDir map;
    Padnamen::ZetProgrammaMap(map.path());
    QDir().mkpath(QDir(map.path()).filePath(QStringLiteral("aftarpel/Spel 001")));

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> sleutel(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                &EVP_PKEY_free);
    QByteArray publiek(32, '\0');
    size_t lengte = 32;
    EVP_PKEY_get_raw_public_key(sleutel.get(), reinterpret_cast<unsigned char*>(publiek.data()), &lengte);
    QByteArray installer(installerBytes, '\0');
    for (qint64 i = 0; i < installer.size(); ++i) installer[i] = char((i * 2654435761u) >> 13);

    QThread draad;
    Server server;
    server.paden["/actueleversie.txt"] = "1.0.3\r\n";
    server.paden["/tarpelupdate.exe"] = installer;
    server.paden["/tarpelupdate.exe.sig"] = Onderteken(sleutel.get(), installer);
    server.listen(QHostAddress::LocalHost);
    server.moveToThread(&draad);
    draad.start();
    const QString basis = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    const auto zet = [](const char* k, const QString& v) {
        Bas_Aftarpel::SchrijfINI(QStringLiteral("Standaard"), QLatin1String(k), v, Bas_Aftarpel::IniBestand());
    };
    zet("AdresVersieBestand", basis + QStringLiteral("/actueleversie.txt"));
    zet("AdresInstallatie", basis + QStringLiteral("/tarpelupdate.exe"));
    zet("PubliekeSleutel", QString::fromLatin1(publiek.toBase64()));

    std::printf("%d runs, times in ms (min / median)\n", runs);
    for (const bool verbonden : {false, true}) {
        Netwerk::ZetVerbondenVoorTest(verbonden);
        // The first start warms the code and the caches; with a connection it is
        // the first download of the process.
        const double eerste = StartVenster();
        if (verbonden) Regel("first main window start of the process, connected", {eerste});
        QList<double> start, check;
        for (int r = 0; r < runs; ++r) {
            start << StartVenster();
            QElapsedTimer t;
            t.start();
            const bool gehaald = Update::ControleerUpdate();
            check << Ms(t);
            if (gehaald != verbonden) {
                std::fprintf(stderr, "the check answered %d\n", int(gehaald));
                return 1;
            }
        }
        Regel(verbonden ? "main window start, connected, server answers at once"
                        : "main window start, no connection",
              start);
        Regel(verbonden ? "the check alone (version file fetched)" : "the check alone (no connection)", check);
    }

    Netwerk::ZetVerbondenVoorTest(std::nullopt);
    QList<double> eerste, later;
    QElapsedTimer t;
    t.start();
    const bool systeem = Netwerk::IsVerbonden();
    eerste << Ms(t);
    for (int r = 0; r < runs; ++r) {
        t.restart();
        Netwerk::IsVerbonden();
        later << Ms(t);
    }
    std::printf("system connection state: %s\n", systeem ? "connected" : "not connected");
    Regel("  first question (backend loaded)", eerste);
    Regel("  each question after", later);

    // The installer as the download button fetches it, its progress shown, beside
    // the same download and check with no progress, taking turns in the same run.
    Netwerk::ZetVerbondenVoorTest(true);
    const QUrl adres(Update::AdresInstallatie());
    QUrl handtekeningAdres = adres;
    handtekeningAdres.setPath(adres.path() + QStringLiteral(".sig"));
    const auto zonderVoortgang = [&] {
        Netwerk::Grenzen grenzen;
        grenzen.wachtMs = 0;
        grenzen.stilteMs = Update::StilteInstallatieMs;
        grenzen.minPerStilte = Update::MinInstallatieBytes;
        if (!Netwerk::HaalNaarBestand(adres, Update::InstallatieBestand(), grenzen)) return false;
        const auto handtekening = Netwerk::HaalOp(handtekeningAdres, {});
        return handtekening && Handtekening::IsEchtBestand(Update::InstallatieBestand(), *handtekening, publiek);
    };
    QDir().mkpath(QDir(map.path()).filePath(QStringLiteral("Update")));
    QList<double> met, zonder;
    for (int r = 0; r < installerRuns; ++r) {
        for (const bool metVoortgang : {r % 2 == 0, r % 2 != 0}) {
            t.restart();
            const bool gehaald = metVoortgang ? Update::HaalInstallatie() == Update::Uitkomst::Gecontroleerd
                                              : zonderVoortgang();
            (metVoortgang ? met : zonder) << Ms(t);
            if (!gehaald) {
                std::fprintf(stderr, "the installer was not fetched\n");
                return 1;
            }
            // The program ends once it starts the installer, so its checked copy never
            // waits for a second download: here the start, outside the time, lets it
            // go (these bytes are no program, so nothing runs).
            if (metVoortgang) {
                try {
                    Update::StartInstallatie();
                } catch (const VbFout&) {
                }
            }
        }
    }
    const QByteArray wat =
        QStringLiteral("installer of %1 MiB fetched and verified, progress shown").arg(installerBytes >> 20).toLatin1();
    Regel(wat.constData(), met);
    Regel("  the same without progress", zonder);
    std::printf("  progress shown / without, medians: %.2f\n", Mediaan(met) / Mediaan(zonder));
    std::fflush(stdout);

    // The peak memory, each run a process of its own.
    std::printf("peak memory of the program (VmHWM, MB, min - max over %d runs)\n", piekRuns);
    for (const char* wat : {"start", "installer", "eindeloos"}) {
        QList<double> mb;
        for (int r = 0; r < piekRuns; ++r) {
            QProcess kind;
            kind.setStandardErrorFile(QProcess::nullDevice());
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--piek"), QLatin1String(wat), QStringLiteral("--basis"), basis,
                        QStringLiteral("--sleutel"), QString::fromLatin1(publiek.toBase64())});
            if (!kind.waitForFinished(120000) || kind.exitCode() != 0) {
                std::fprintf(stderr, "the peak run %s failed\n", wat);
                return 1;
            }
            mb << kind.readAllStandardOutput().trimmed().toDouble();
        }
        const char* naam = std::strcmp(wat, "start") == 0 ? "  main window started, version file fetched"
                           : std::strcmp(wat, "installer") == 0
                               ? "  and the installer fetched and checked"
                               : "  and an endless installer body with no length";
        std::printf("%-58s %.0f - %.0f\n", naam, Kleinste(mb), Grootste(mb));
        std::fflush(stdout);
    }

    QMetaObject::invokeMethod(&server, [&] {
        server.close();
        server.moveToThread(app.thread());
    }, Qt::BlockingQueuedConnection);
    draad.quit();
    draad.wait();
    Vensters::Reset();
    Systeem::HoudEnigeKopie(QString());
    Padnamen::ZetProgrammaMap(QString());
    return 0;
}
