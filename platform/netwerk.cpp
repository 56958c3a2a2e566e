#include "netwerk.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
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

// Runs one download into the device. The device sees the body as it comes; the
// answer says whether the body is whole.
bool Haal(const QUrl& adres, QIODevice& uit, const Grenzen& grenzen)
{
    if (!adres.isValid() || !IsToegestaanAdres(adres)) return false;

    QNetworkRequest verzoek(adres);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    verzoek.setMaximumRedirectsAllowed(5);
    verzoek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    verzoek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (grenzen.stilteMs > 0) verzoek.setTransferTimeout(grenzen.stilteMs);

    QNetworkReply* antwoord = Manager().get(verzoek);
    qint64 ontvangen = 0;
    bool afgebroken = false;
    // Aborting from inside the reply's own signal confuses it: the abort comes
    // right after, and nothing more is taken meanwhile.
    auto breekAf = [&] {
        if (afgebroken) return;
        afgebroken = true;
        QMetaObject::invokeMethod(antwoord, &QNetworkReply::abort, Qt::QueuedConnection);
    };

    QObject::connect(antwoord, &QNetworkReply::redirected, antwoord, [&](const QUrl& naar) {
        if (IsToegestaanAdres(naar))
            emit antwoord->redirectAllowed();
        else
            breekAf();
    });
    QObject::connect(antwoord, &QNetworkReply::readyRead, antwoord, [&] {
        if (afgebroken) return;
        const QVariant lengte = antwoord->header(QNetworkRequest::ContentLengthHeader);
        if (lengte.isValid() && lengte.toLongLong() > grenzen.maxBytes) return breekAf();
        const QByteArray stuk = antwoord->readAll();
        ontvangen += stuk.size();
        if (ontvangen > grenzen.maxBytes) return breekAf();
        if (uit.write(stuk) != stuk.size()) return breekAf();
    });

    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, antwoord, breekAf);
    QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    klok.start(std::max(0, grenzen.wachtMs));
    // The window waits: nothing the user does is handled until the download ends.
    if (!antwoord->isFinished()) lus.exec(QEventLoop::ExcludeUserInputEvents);
    klok.stop();

    bool heel = !afgebroken && antwoord->error() == QNetworkReply::NoError;
    if (heel) {
        const QByteArray rest = antwoord->readAll();
        ontvangen += rest.size();
        heel = ontvangen <= grenzen.maxBytes && uit.write(rest) == rest.size();
    }
    if (heel) {
        const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant lengte = antwoord->header(QNetworkRequest::ContentLengthHeader);
        heel = status >= 200 && status < 300 && IsToegestaanAdres(antwoord->url()) &&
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

bool HaalNaarBestand(const QUrl& adres, const QString& doel, const Grenzen& grenzen)
{
    QSaveFile bestand(doel);
    if (!bestand.open(QIODevice::WriteOnly)) return false;
    if (!Haal(adres, bestand, grenzen)) {
        bestand.cancelWriting();
        return false;
    }
    return bestand.commit();
}

std::optional<QByteArray> HaalOp(const QUrl& adres, const Grenzen& grenzen)
{
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    if (!Haal(adres, buffer, grenzen)) return std::nullopt;
    return inhoud;
}

} // namespace Netwerk
