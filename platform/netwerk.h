#pragma once
// The connection state and downloads from the web.
//
// Connected means the system's network information reports the internet as
// reachable; no backend, or one that does not know, means not connected. Tests
// say connected or not through ZetVerbondenVoorTest, the one place that stands in
// for the system.
//
// A download goes over https only; plain http only when the address asked is
// itself http to a loopback address (local servers). Redirects go only to such
// addresses and never from https down to http. It runs in a local event loop that
// takes no user input (the window waits), unless a Volger follows it: then the
// user's input goes on and the Volger may stop it. It gives up after the time
// allowed, when it stays too slow, or when the server sends more than the bound,
// and holds only a small buffer of the body in memory whatever the server sends.
// Any failure counts as "not downloaded".

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace Schrijven {
class Map;
}

namespace Netwerk {

// True when the system reports an internet connection.
bool IsVerbonden();

// Tests: true or false stands in for the system's answer; nullopt asks the system.
void ZetVerbondenVoorTest(std::optional<bool> verbonden);

// https, or http to a loopback address (127.0.0.0/8, ::1, "localhost").
bool IsToegestaanAdres(const QUrl& adres);

// Whether a download of `van` may follow a redirect to `naar`: an allowed address,
// and https stays https.
bool IsToegestaanDoorsturen(const QUrl& van, const QUrl& naar);

struct Grenzen {
    int wachtMs = 5000;                    // the whole download; 0: no such limit
    int stilteMs = 0;                      // no byte for this long ends it; 0: only wachtMs
    qint64 minPerStilte = 0;               // fewer bytes than this in a stretch of stilteMs ends it
    qint64 maxBytes = 100LL * 1024 * 1024; // more is refused
};

// A download that the user follows and may stop. While it runs, the event loop
// takes the user's input. One Volger may follow several downloads in turn: it
// counts the one that runs, and once stopped it stops every one after.
class Volger {
public:
    // Bytes received so far, and the length the server announced (-1: none).
    qint64 Ontvangen() const { return m_ontvangen; }
    qint64 Totaal() const { return m_totaal; }
    // Ends the download at once (or the next one, before it starts): it is then
    // not downloaded, and IsGestopt tells why.
    void Stop();
    bool IsGestopt() const { return m_gestopt; }

private:
    friend struct Lopend;
    qint64 m_ontvangen = 0;
    qint64 m_totaal = -1;
    bool m_gestopt = false;
    std::function<void()> m_breekAf;
};

// Fetches the address into file `naam` of the open folder through the whole-file
// writer: the bytes go to a temporary beside it, which takes the name only when
// the download is whole, so a failure never leaves a partial file under that name
// (and leaves an existing one as it was). The file replaced is the existing one of
// that name whatever its letter case; a link of that name is replaced, never
// followed. Each piece of the body goes to `ook` as well, when given; its false
// ends the download. True when the file was written.
bool HaalNaarBestand(const QUrl& adres, const Schrijven::Map& map, const QString& naam, const Grenzen& grenzen,
                     Volger* volger = nullptr, const std::function<bool(const QByteArray&)>& ook = {});
// The same for a path, its folder opened as the writer opens one.
bool HaalNaarBestand(const QUrl& adres, const QString& doel, const Grenzen& grenzen, Volger* volger = nullptr);

// Fetches the address into memory; nullopt when it could not be had whole.
std::optional<QByteArray> HaalOp(const QUrl& adres, const Grenzen& grenzen, Volger* volger = nullptr);

} // namespace Netwerk
