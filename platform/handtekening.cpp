#include "handtekening.h"

#include <QFile>
#include <memory>

#include <openssl/evp.h>

namespace Handtekening {

bool IsEcht(QByteArrayView inhoud, QByteArrayView handtekening, QByteArrayView sleutel)
{
    if (handtekening.size() != HandtekeningLengte || sleutel.size() != SleutelLengte) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publiek(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(sleutel.data()),
                                    size_t(sleutel.size())),
        &EVP_PKEY_free);
    if (!publiek) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, publiek.get()) != 1) return false;
    // Ed25519 signs the whole message at once.
    static const unsigned char leeg = 0;
    const auto* bytes = inhoud.isEmpty() ? &leeg : reinterpret_cast<const unsigned char*>(inhoud.data());
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(handtekening.data()),
                            size_t(handtekening.size()), bytes, size_t(inhoud.size())) == 1;
}

bool IsEchtBestand(const QString& pad, QByteArrayView handtekening, QByteArrayView sleutel)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return false;
    const qint64 grootte = bestand.size();
    if (grootte == 0) return IsEcht({}, handtekening, sleutel);
    // Mapped, so a large installer is not copied into memory.
    if (uchar* kaart = bestand.map(0, grootte)) {
        const bool echt = IsEcht(QByteArrayView(reinterpret_cast<const char*>(kaart), grootte), handtekening, sleutel);
        bestand.unmap(kaart);
        return echt;
    }
    return IsEcht(bestand.readAll(), handtekening, sleutel);
}

QByteArray SleutelUitTekst(const QString& tekst)
{
    const auto uitkomst =
        QByteArray::fromBase64Encoding(tekst.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!uitkomst || uitkomst.decoded.size() != SleutelLengte) return {};
    return uitkomst.decoded;
}

} // namespace Handtekening
