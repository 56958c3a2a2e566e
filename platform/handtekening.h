#pragma once
// Ed25519 signatures: whether a file comes unchanged from the holder of a key; and
// the installer started from the very bytes that were checked.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

namespace Handtekening {

constexpr qsizetype SleutelLengte = 32;     // a raw public key
constexpr qsizetype HandtekeningLengte = 64; // a raw signature
// A file checked by name or descriptor is read up to this many bytes; a longer
// one is not the maker's.
constexpr qint64 MaxBestand = qint64(1) << 30;

// True only when the signature (64 raw bytes) is a valid Ed25519 signature of the
// bytes under the public key (32 raw bytes). Anything malformed gives false.
bool IsEcht(QByteArrayView inhoud, QByteArrayView handtekening, QByteArrayView sleutel);

// The same for the whole content of a file; false when it cannot be read.
bool IsEchtBestand(const QString& pad, QByteArrayView handtekening, QByteArrayView sleutel);

// The same for the plain file open for reading as `fd`, read from its start: the
// bytes checked are the bytes of that file, whatever its name names meanwhile.
// They are checked in a sealed copy (Kopie), so another process shortening or
// rewriting the file meanwhile changes nothing of what is checked.
bool IsEchtBestand(int fd, QByteArrayView handtekening, QByteArrayView sleutel);

// A copy in memory of bytes (a file's as they were read, or a download's as they
// came), sealed: no process, this one included, can write, shorten or grow it. The copy is checked and started
// by its handle, so the bytes that start are the bytes that were checked.
class Kopie {
public:
    // The plain file open as `fd`, from its start to its end as it stands while it
    // is read, at most `grens` bytes; an empty Kopie when it cannot be had, or is
    // longer.
    static Kopie Van(int fd, qint64 grens);
    // An open copy with nothing in it yet, to be filled with Voeg and then sealed.
    static Kopie Leeg();
    // Adds bytes at its end; false when they cannot be added, or it is sealed.
    bool Voeg(QByteArrayView stuk);
    // Seals it: from then on no one can write, shorten or grow it. False when it
    // cannot be sealed (it is then closed).
    bool Verzegel();

    Kopie() = default;
    Kopie(Kopie&& ander) noexcept;
    Kopie& operator=(Kopie&& ander) noexcept;
    Kopie(const Kopie&) = delete;
    Kopie& operator=(const Kopie&) = delete;
    ~Kopie();

    bool IsOpen() const { return m_fd >= 0; }

    // Whether its bytes carry the signature under the key.
    bool IsEcht(QByteArrayView handtekening, QByteArrayView sleutel) const;

    // Starts its bytes as a program on its own (no shell): detached in a session of
    // its own, in folder `werkmap`, with `naam` as its name (argv[0]) and the
    // arguments as they are, with the standard descriptors and no other of ours.
    // False when the system refuses to run it (not a program, no memory, ...).
    bool Start(const QString& naam, const QStringList& argumenten, const QString& werkmap) const;

private:
    int m_fd = -1;
};

// Fills a copy with Voeg on a thread of its own, so that the caller goes on
// meanwhile (a download keeps coming while its bytes are copied). The pieces are
// taken in order; while much waits, Voeg waits too.
class KopieVuller {
public:
    explicit KopieVuller(Kopie& kopie);
    ~KopieVuller();
    KopieVuller(const KopieVuller&) = delete;
    KopieVuller& operator=(const KopieVuller&) = delete;

    // False once a piece could not be added.
    bool Voeg(const QByteArray& stuk);
    // Waits until every piece is in; true when all were added.
    bool Klaar();

private:
    struct Staat;
    std::unique_ptr<Staat> m_staat;
};

// A public key written as base64 text; empty when the text is not 32 bytes of base64.
QByteArray SleutelUitTekst(const QString& tekst);

} // namespace Handtekening
