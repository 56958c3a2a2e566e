#pragma once
// Ed25519 signatures: whether a file comes unchanged from the holder of a key.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Handtekening {

constexpr qsizetype SleutelLengte = 32;     // a raw public key
constexpr qsizetype HandtekeningLengte = 64; // a raw signature

// True only when the signature (64 raw bytes) is a valid Ed25519 signature of the
// bytes under the public key (32 raw bytes). Anything malformed gives false.
bool IsEcht(QByteArrayView inhoud, QByteArrayView handtekening, QByteArrayView sleutel);

// The same for the whole content of a file; false when it cannot be read.
bool IsEchtBestand(const QString& pad, QByteArrayView handtekening, QByteArrayView sleutel);

// The same for the plain file open for reading as `fd`, read from its start: the
// bytes checked are the bytes of that file, whatever its name names meanwhile.
bool IsEchtBestand(int fd, QByteArrayView handtekening, QByteArrayView sleutel);

// A public key written as base64 text; empty when the text is not 32 bytes of base64.
QByteArray SleutelUitTekst(const QString& tekst);

} // namespace Handtekening
