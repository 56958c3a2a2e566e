/*
 * Checks Ed25519 signatures with OpenSSL over bytes in memory or a regular file, and decodes the
 * Base64 public key. The path overload opens the file and passes its descriptor on; that overload
 * maps or reads the content and hands it to IsEcht. A failure to open, read or set up gives false,
 * just as a mismatch does.
 */
#include "handtekening.h"

#include <QFile>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The digest stays null because Ed25519 does its own hashing.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, publiek.get()) != 1) return false;
    // Ed25519 signs the whole message at once.
    static const unsigned char leeg = 0;
    const auto* bytes = inhoud.isEmpty() ? &leeg : reinterpret_cast<const unsigned char*>(inhoud.data());
    // Compared with 1 because an error can give a negative result, which would count as true.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(handtekening.data()),
                            size_t(handtekening.size()), bytes, size_t(inhoud.size())) == 1;
}

bool IsEchtBestand(const QString& pad, QByteArrayView handtekening, QByteArrayView sleutel)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool echt = IsEchtBestand(fd, handtekening, sleutel);
    ::close(fd);
    return echt;
}

bool IsEchtBestand(int fd, QByteArrayView handtekening, QByteArrayView sleutel)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // mmap refuses a length of zero, so an empty file is checked here.
    if (st.st_size == 0) return IsEcht({}, handtekening, sleutel);
    // Mapped, so a large installer is not copied into memory.
    void* kaart = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (kaart != MAP_FAILED) {
        // The result is taken before munmap, as the view points into the mapping.
        const bool echt = IsEcht(QByteArrayView(static_cast<const char*>(kaart), qsizetype(st.st_size)), handtekening,
                                 sleutel);
        ::munmap(kaart, size_t(st.st_size));
        return echt;
    }
    QByteArray inhoud(qsizetype(st.st_size), Qt::Uninitialized);
    qint64 gelezen = 0;
    while (gelezen < st.st_size) {
        // pread starts at offset 0 wherever the descriptor stands and leaves its position alone. A
        // read of 0 means the file became shorter, and the check fails.
        const ssize_t n = ::pread(fd, inhoud.data() + gelezen, size_t(st.st_size - gelezen), off_t(gelezen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        gelezen += n;
    }
    return IsEcht(inhoud, handtekening, sleutel);
}

QByteArray SleutelUitTekst(const QString& tekst)
{
    const auto uitkomst =
        QByteArray::fromBase64Encoding(tekst.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A stray character or a wrong decoded length gives an empty array.
    if (!uitkomst || uitkomst.decoded.size() != SleutelLengte) return {};
    return uitkomst.decoded;
}

} // namespace Handtekening
