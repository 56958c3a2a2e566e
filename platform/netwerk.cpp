#include "netwerk.h"

#include "schrijven.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace Netwerk {

namespace {

std::optional<bool>& TestAntwoord()
{
    static std::optional<bool> antwoord;
    return antwoord;
}

// One manager for the run: its worker thread starts once. It goes with the
// application object.
QNetworkAccessManager& Manager()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

// The most of a body held in memory between the network and its writer.
constexpr qint64 LeesBuffer = 256 * 1024;

// Takes each piece of the body as it comes; false stops the download.
using Schrijver = std::function<bool(const QByteArray&)>;

} // namespace

// The side of a Volger that the download sets.
struct Lopend {
    static void Begin(Volger& v, std::function<void()> breekAf)
    {
        v.m_ontvangen = 0;
        v.m_totaal = -1;
        v.m_breekAf = std::move(breekAf);
    }
    static void Zet(Volger& v, qint64 ontvangen, qint64 totaal)
    {
        v.m_ontvangen = ontvangen;
        v.m_totaal = totaal;
    }
    static void Einde(Volger& v) { v.m_breekAf = nullptr; }
};

namespace {

// Runs one download. The writer sees the body as it comes; the answer says
// whether the body is whole.
bool Haal(const QUrl& adres, const Schrijver& schrijf, const Grenzen& grenzen, Volger* volger)
{
    if (!adres.isValid() || !IsToegestaanAdres(adres)) return false;
    if (volger && volger->IsGestopt()) return false;

    QNetworkRequest verzoek(adres);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    verzoek.setMaximumRedirectsAllowed(5);
    verzoek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    verzoek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (grenzen.stilteMs > 0) verzoek.setTransferTimeout(grenzen.stilteMs);

    QNetworkReply* antwoord = Manager().get(verzoek);
    // Whatever the server sends, the reply holds at most this much unread: the
    // network thread stops reading the socket until the body is taken.
    antwoord->setReadBufferSize(LeesBuffer);
    qint64 ontvangen = 0;
    bool afgebroken = false;
    // The abort is at once, also from inside the reply's own signals: nothing more
    // comes in after the bound or the stop.
    auto breekAf = [&] {
        if (afgebroken) return;
        afgebroken = true;
        antwoord->abort();
    };
    if (volger) Lopend::Begin(*volger, breekAf);

    QUrl laatste = adres;
    QObject::connect(antwoord, &QNetworkReply::redirected, antwoord, [&](const QUrl& naar) {
        if (!IsToegestaanDoorsturen(laatste, naar)) return breekAf();
        laatste = naar;
        emit antwoord->redirectAllowed();
    });
    QObject::connect(antwoord, &QNetworkReply::readyRead, antwoord, [&] {
        if (afgebroken) return;
        const QVariant lengte = antwoord->header(QNetworkRequest::ContentLengthHeader);
        if (lengte.isValid() && lengte.toLongLong() > grenzen.maxBytes) return breekAf();
        const QByteArray stuk = antwoord->readAll();
        ontvangen += stuk.size();
        if (ontvangen > grenzen.maxBytes) return breekAf();
        if (!schrijf(stuk)) return breekAf();
        if (volger) Lopend::Zet(*volger, ontvangen, lengte.isValid() ? lengte.toLongLong() : -1);
    });

    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, antwoord, breekAf);
    // Too slow: fewer bytes than the minimum in a stretch of the silence limit.
    QTimer traag;
    qint64 bijVorigeTik = 0;
    QObject::connect(&traag, &QTimer::timeout, antwoord, [&] {
        if (ontvangen - bijVorigeTik < grenzen.minPerStilte) breekAf();
        bijVorigeTik = ontvangen;
    });
    QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    if (grenzen.wachtMs > 0) klok.start(grenzen.wachtMs);
    if (grenzen.stilteMs > 0 && grenzen.minPerStilte > 0) traag.start(grenzen.stilteMs);
    // Unfollowed, the window waits: nothing the user does is handled until the
    // download ends. Followed, the user may go on and stop it.
    if (!antwoord->isFinished()) lus.exec(volger ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    klok.stop();
    traag.stop();
    if (volger) Lopend::Einde(*volger);

    bool heel = !afgebroken && antwoord->error() == QNetworkReply::NoError;
    if (heel) {
        const QByteArray rest = antwoord->readAll();
        ontvangen += rest.size();
        heel = ontvangen <= grenzen.maxBytes && schrijf(rest);
    }
    if (heel) {
        const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant lengte = antwoord->header(QNetworkRequest::ContentLengthHeader);
        heel = status >= 200 && status < 300 && IsToegestaanDoorsturen(adres, antwoord->url()) &&
               (!lengte.isValid() || lengte.toLongLong() == ontvangen);
    }
    delete antwoord;
    return heel;
}

} // namespace

bool IsVerbonden()
{
    if (TestAntwoord()) return *TestAntwoord();
    // The backend is loaded once; when none loads, there is no connection.
    static const bool geladen = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = geladen ? QNetworkInformation::instance() : nullptr;
    return info && info->reachability() == QNetworkInformation::Reachability::Online;
}

void ZetVerbondenVoorTest(std::optional<bool> verbonden) { TestAntwoord() = verbonden; }

bool IsToegestaanAdres(const QUrl& adres)
{
    if (adres.host().isEmpty()) return false;
    const QString schema = adres.scheme().toLower();
    if (schema == u"https") return true;
    if (schema != u"http") return false;
    if (adres.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress ip(adres.host());
    return !ip.isNull() && ip.isLoopback();
}

bool IsToegestaanDoorsturen(const QUrl& van, const QUrl& naar)
{
    if (!IsToegestaanAdres(naar)) return false;
    // Once on https, a plain http answer could be anyone's.
    return van.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
           naar.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
}

void Volger::Stop()
{
    m_gestopt = true;
    if (m_breekAf) m_breekAf();
}

bool HaalNaarBestand(const QUrl& adres, const Schrijven::Map& map, const QString& naam, const Grenzen& grenzen,
                     Volger* volger, const std::function<bool(const QByteArray&)>& ook)
{
    if (!adres.isValid() || !IsToegestaanAdres(adres)) return false;
    try {
        Schrijven::Bestand bestand(map, naam);
        const auto schrijf = [&](const QByteArray& stuk) {
            try {
                bestand.Schrijf(stuk);
                return !ook || ook(stuk);
            } catch (...) {
                return false;
            }
        };
        // Not whole: the writer takes its temporary away.
        if (!Haal(adres, schrijf, grenzen, volger)) return false;
        // Not flushed to the disk: what is downloaded is fetched again when lost.
        bestand.Bewaar(false);
        return true;
    } catch (...) {
        return false;
    }
}

bool HaalNaarBestand(const QUrl& adres, const QString& doel, const Grenzen& grenzen, Volger* volger)
{
    try {
        const QFileInfo info(doel);
        return HaalNaarBestand(adres, Schrijven::Map::Open(info.path()), info.fileName(), grenzen, volger);
    } catch (...) {
        return false;
    }
}

std::optional<QByteArray> HaalOp(const QUrl& adres, const Grenzen& grenzen, Volger* volger)
{
    QByteArray inhoud;
    const auto schrijf = [&](const QByteArray& stuk) {
        inhoud += stuk;
        return true;
    };
    if (!Haal(adres, schrijf, grenzen, volger)) return std::nullopt;
    return inhoud;
}

} // namespace Netwerk
