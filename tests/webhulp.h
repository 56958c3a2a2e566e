#pragma once
// A small web server on 127.0.0.1 inside the test program, answering in the same
// thread, over plain http or over TLS with a certificate made at run time that the
// program's downloads then trust; and Ed25519 key pairs made at run time for
// signing test files.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace WebHulp {

struct Antwoord {
    enum Soort {
        Gewoon,    // status, headers and the whole body, then the connection closes
        Stil,      // never answers
        Afgekapt,  // promises twice the body's length, sends the body and closes
        ZonderLengte, // no Content-Length: the body, then the connection closes
        Druppel,   // the whole length announced, then one byte every tussenMs
        Eindeloos, // no Content-Length, and the body over and over as fast as it is taken, never ending
    };
    Soort soort = Gewoon;
    int status = 200;
    QByteArray body;
    // Used only by Druppel. A body of 5 bytes at the default 1000 takes about five seconds to
    // arrive.
    int tussenMs = 1000;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The soort stays Gewoon and the body empty, so the redirect goes out with Content-Length 0 and
// the client has to make a second request for the target.
inline Antwoord Doorsturen(const QString& naar)
{
    Antwoord a;
    a.status = 302;
    a.headers = {{"Location", naar.toUtf8()}};
    return a;
}

// A certificate for 127.0.0.1, signed by itself, trusted by every download while
// it lives.
class Certificaat {
public:
    Certificaat()
    {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> sleutel(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                    &EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> x(X509_new(), &X509_free);
        // The field counts from zero, so 2 means X.509 version 3, the version that allows the
        // extensions added below.
        X509_set_version(x.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x.get()), 1);
        // Starting an hour in the past keeps the certificate valid when clocks differ slightly; it
        // ends a day from now.
        X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x.get()), 24 * 3600);
        X509_set_pubkey(x.get(), sleutel.get());
        X509_NAME* naam = X509_get_subject_name(x.get());
        X509_NAME_add_entry_by_txt(naam, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(x.get(), naam);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // Issuer and subject are the same certificate, as it signs itself.
        X509V3_set_ctx(&ctx, x.get(), x.get(), nullptr, nullptr, 0);
        // Clients match an IP address against the subject alternative name, and CA:TRUE lets the
        // certificate serve as its own trust anchor.
        for (const auto& [nid, waarde] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                          std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, waarde);
            X509_add_ext(x.get(), ext, -1);
            // X509_add_ext stores a copy, so the extension is still ours to free.
            X509_EXTENSION_free(ext);
        }
        // The signature covers all the fields above, so signing has to come last.
        X509_sign(x.get(), sleutel.get(), EVP_sha256());
        std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_X509(pem.get(), x.get());
        certificaat = QSslCertificate(Lees(pem.get()));
        PEM_write_bio_PrivateKey(pem.get(), sleutel.get(), nullptr, nullptr, 0, nullptr, nullptr);
        this->sleutel = QSslKey(Lees(pem.get()), QSsl::Ec);
        // The whole old configuration is kept and put back by the destructor. With two of these
        // objects alive, the later one has to go first, or the earlier trust comes back.
        m_oud = QSslConfiguration::defaultConfiguration();
        QSslConfiguration vertrouwd = m_oud;
        vertrouwd.addCaCertificate(certificaat);
        QSslConfiguration::setDefaultConfiguration(vertrouwd);
    }
    ~Certificaat() { QSslConfiguration::setDefaultConfiguration(m_oud); }

    QSslCertificate certificaat;
    QSslKey sleutel;

private:
    static QByteArray Lees(BIO* bio)
    {
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        QByteArray uit(data, n);
        // Emptying the buffer lets the same BIO take the private key next without the certificate
        // in front of it. The bytes were already copied into uit.
        BIO_reset(bio);
        return uit;
    }
    QSslConfiguration m_oud;
};

class Server : public QObject {
public:
    // With a certificate, the server speaks https.
    explicit Server(const Certificaat* tls = nullptr)
    {
        // The certificate is read only here; the pointer is not kept.
        if (tls) {
            auto* ssl = new QSslServer(this);
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificate(tls->certificaat);
            conf.setPrivateKey(tls->sleutel);
            ssl->setSslConfiguration(conf);
            m_server = ssl;
        } else {
            m_server = new QTcpServer(this);
        }
        // Without a port the system picks a free one, which Adres reads back.
        m_server->listen(QHostAddress::LocalHost);
        const auto neem = [this] {
            while (QTcpSocket* s = m_server->nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Lees(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        };
        // For TLS this signal comes once the connection is encrypted and queued, so the sockets
        // taken here can be read as plain HTTP.
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, this, neem);
    }

    QHash<QString, Antwoord> routes; // by path; a path not here gets 404
    QStringList verzoeken;           // the paths asked, in order
    qint64 eindeloosVerstuurd = 0;   // bytes of endless bodies the sockets took
    int eindeloosOpen = 0;           // connections sending an endless body
    std::function<void(const QString&)> bijVerzoek; // runs when a request arrives

    QUrl Adres(const QString& pad) const
    {
        // The path goes in last, so a percent sign in it, as in %20, is not taken for a
        // placeholder.
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(qobject_cast<QSslServer*>(m_server) ? "https" : "http")
                        .arg(m_server->serverPort())
                        .arg(pad));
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
        if (a.soort == Antwoord::Gewoon || a.soort == Antwoord::Druppel)
            uit += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        else if (a.soort == Antwoord::Afgekapt)
            uit += "Content-Length: " + QByteArray::number(2 * a.body.size() + 1) + "\r\n";
        for (const auto& [naam, waarde] : a.headers) uit += naam + ": " + waarde + "\r\n";
        if (a.soort == Antwoord::Eindeloos) {
            // Refilled as the socket takes it, so only the client's reading bounds it.
            s->write(uit + "\r\n");
            ++eindeloosOpen;
            const QByteArray stuk = a.body.isEmpty() ? QByteArray(64 * 1024, 'e') : a.body;
            const auto vul = [this, s, stuk](qint64 genomen) {
                eindeloosVerstuurd += genomen;
                while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * stuk.size())
                    s->write(stuk);
            };
            QObject::connect(s, &QTcpSocket::bytesWritten, s, vul);
            QObject::connect(s, &QTcpSocket::disconnected, this, [this] { --eindeloosOpen; });
            vul(0);
            return;
        }
        if (a.soort == Antwoord::Druppel) {
            s->write(uit + "\r\n");
            auto* klok = new QTimer(s);
            QObject::connect(klok, &QTimer::timeout, s, [s, klok, body = a.body, n = qsizetype(0)]() mutable {
                if (n < body.size()) s->write(body.mid(n++, 1));
                if (n < body.size()) return;
                klok->stop();
                s->disconnectFromHost();
            });
            klok->start(a.tussenMs);
            return;
        }
        uit += "\r\n" + a.body;
        s->write(uit);
        s->disconnectFromHost();
    }

    QTcpServer* m_server = nullptr;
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
        // Ed25519 does its own hashing, so no digest is named and the content is signed in one
        // call.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_sleutel.get());
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(uit.data()), &lengte,
                       reinterpret_cast<const unsigned char*>(inhoud.constData()), size_t(inhoud.size()));
        return uit;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_sleutel;
};

} // namespace WebHulp
