#pragma once
// The connection state and downloads from the web.
//
// Connected means the system's network information reports the internet as
// reachable; no backend, or one that does not know, means not connected. Tests
// say connected or not through ZetVerbondenVoorTest, the one place that stands in
// for the system.
//
// A download goes over https only (plain http only to a loopback address, for
// local servers), follows redirects only to such addresses, runs in a local event
// loop that takes no user input (the window waits), and gives up after the time
// allowed or when the server sends more than the bound. Any failure counts as
// "not downloaded".

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace Netwerk {

// True when the system reports an internet connection.
bool IsVerbonden();

// Tests: true or false stands in for the system's answer; nullopt asks the system.
void ZetVerbondenVoorTest(std::optional<bool> verbonden);

// https, or http to a loopback address (127.0.0.0/8, ::1, "localhost").
bool IsToegestaanAdres(const QUrl& adres);

struct Grenzen {
    int wachtMs = 5000;                    // the whole download
    int stilteMs = 0;                      // no byte for this long ends it; 0: only wachtMs
    qint64 maxBytes = 100LL * 1024 * 1024; // more is refused
};

// Fetches the address into the file: the bytes go to a temporary file beside it,
// which takes the file's name only when the download is whole, so a failure never
// leaves a partial file under that name (and leaves an existing one as it was).
// True when the file was written.
bool HaalNaarBestand(const QUrl& adres, const QString& doel, const Grenzen& grenzen);

// Fetches the address into memory; nullopt when it could not be had whole.
std::optional<QByteArray> HaalOp(const QUrl& adres, const Grenzen& grenzen);

} // namespace Netwerk
