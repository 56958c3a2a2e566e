#pragma once
// A small web server on 127.0.0.1 inside the test program, answering in the same
// thread, and Ed25519 key pairs made at run time for signing test files.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>

#include <openssl/evp.h>

namespace WebHulp {

struct Antwoord {
    enum Soort {
        Gewoon,    // status, headers and the whole body, then the connection closes
        Stil,      // never answers
        Afgekapt,  // promises twice the body's length, sends the body and closes
        ZonderLengte, // no Content-Length: the body, then the connection closes
    };
    Soort soort = Gewoon;
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

inline Antwoord Doorsturen(const QString& naar)
{
    Antwoord a;
    a.status = 302;
    a.headers = {{"Location", naar.toUtf8()}};
    return a;
}

class Server : public QObject {
public:
    Server()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Lees(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    QHash<QString, Antwoord> routes; // by path; a path not here gets 404
    QStringList verzoeken;           // the paths asked, in order
    std::function<void(const QString&)> bijVerzoek; // runs when a request arrives

    QUrl Adres(const QString& pad) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pad));
    }
    int Aantal(const QString& pad) const { return int(verzoeken.count(pad)); }

private:
    void Lees(QTcpSocket* s)
    {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n")) return;
        const QList<QByteArray> regel = buf.left(buf.indexOf("\r\n")).split(' ');
        m_buffers.remove(s);
        const QString pad = regel.size() > 1 ? QString::fromLatin1(regel[1]) : QString();
        verzoeken << pad;
        if (bijVerzoek) bijVerzoek(pad);
        Antwoord a;
        if (routes.contains(pad))
            a = routes.value(pad);
        else
            a.status = 404, a.body = "niet gevonden";
        if (a.soort == Antwoord::Stil) return;
        QByteArray uit = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\n";
        if (a.soort == Antwoord::Gewoon)
            uit += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        else if (a.soort == Antwoord::Afgekapt)
            uit += "Content-Length: " + QByteArray::number(2 * a.body.size() + 1) + "\r\n";
        for (const auto& [naam, waarde] : a.headers) uit += naam + ": " + waarde + "\r\n";
        uit += "\r\n" + a.body;
        s->write(uit);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// An Ed25519 key pair for the test.
class Sleutels {
public:
    Sleutels() : m_sleutel(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    // The 32 raw bytes of the public key.
    QByteArray Publiek() const
    {
        QByteArray uit(32, '\0');
        size_t lengte = 32;
        EVP_PKEY_get_raw_public_key(m_sleutel.get(), reinterpret_cast<unsigned char*>(uit.data()), &lengte);
        return uit;
    }
    QString PubliekTekst() const { return QString::fromLatin1(Publiek().toBase64()); }

    // The 64-byte signature of the bytes.
    QByteArray Onderteken(const QByteArray& inhoud) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        QByteArray uit(64, '\0');
        size_t lengte = 64;
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_sleutel.get());
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(uit.data()), &lengte,
                       reinterpret_cast<const unsigned char*>(inhoud.constData()), size_t(inhoud.size()));
        return uit;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_sleutel;
};

} // namespace WebHulp
