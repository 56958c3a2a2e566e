#include "handtekening.h"

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <memory>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

extern char** environ;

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
    const Kopie kopie = Kopie::Van(fd, MaxBestand);
    return kopie.IsOpen() && kopie.IsEcht(handtekening, sleutel);
}

namespace {

// Copies by read and write where the kernel cannot copy between the two.
bool KopieerGewoon(int van, int naar, off_t begin, qint64 grens)
{
    std::vector<char> buffer(1 << 20);
    qint64 totaal = begin;
    for (;;) {
        const ssize_t n = ::pread(van, buffer.data(), buffer.size(), off_t(totaal));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        totaal += n;
        if (totaal > grens) return false;
        for (ssize_t geschreven = 0; geschreven < n;) {
            const ssize_t w = ::write(naar, buffer.data() + geschreven, size_t(n - geschreven));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            geschreven += w;
        }
    }
}

// Closes every descriptor but the standard ones and the two given. Only system
// calls: it runs between fork and exec.
void SluitAndere(int a, int b, int tot)
{
    int houd[5] = {0, 1, 2, std::min(a, b), std::max(a, b)};
    int van = 0;
    for (int h : houd) {
        if (h > van) {
            if (::close_range(unsigned(van), unsigned(h - 1), 0) != 0)
                for (int fd = van; fd < h; ++fd) ::close(fd);
        }
        van = std::max(van, h + 1);
    }
    if (::close_range(unsigned(van), ~0U, 0) != 0)
        for (int fd = van; fd < tot; ++fd) ::close(fd);
}

// What a child that cannot go on tells its parent, through the pipe that closes
// when the program starts.
[[noreturn]] void Meld(int pijp, int fout)
{
    while (::write(pijp, &fout, sizeof fout) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

} // namespace

Kopie Kopie::Leeg()
{
    Kopie kopie;
    kopie.m_fd = ::memfd_create("tarpelupdate", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    return kopie;
}

bool Kopie::Voeg(QByteArrayView stuk)
{
    if (m_fd < 0) return false;
    for (qsizetype geschreven = 0; geschreven < stuk.size();) {
        const ssize_t n = ::write(m_fd, stuk.data() + geschreven, size_t(stuk.size() - geschreven));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschreven += n;
    }
    return true;
}

bool Kopie::Verzegel()
{
    if (m_fd >= 0 && ::fcntl(m_fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0)
        return true;
    *this = {};
    return false;
}

Kopie Kopie::Van(int fd, qint64 grens)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    Kopie kopie = Leeg();
    if (!kopie.IsOpen()) return {};
    // From the file's start to its end as it stands now: a file shortened while
    // it is read gives fewer bytes, never a fault.
    off_t positie = 0;
    for (;;) {
        const qint64 ruimte = grens + 1 - qint64(positie);
        const ssize_t n = ::sendfile(kopie.m_fd, fd, &positie, size_t(std::min<qint64>(ruimte, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
            if (!KopieerGewoon(fd, kopie.m_fd, positie, grens)) return {};
            break;
        }
        if (n < 0) return {};
        if (n == 0) break;
        if (qint64(positie) > grens) return {};
    }
    if (!kopie.Verzegel()) return {};
    return kopie;
}

Kopie::Kopie(Kopie&& ander) noexcept : m_fd(ander.m_fd) { ander.m_fd = -1; }

Kopie& Kopie::operator=(Kopie&& ander) noexcept
{
    if (this != &ander) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = ander.m_fd;
        ander.m_fd = -1;
    }
    return *this;
}

Kopie::~Kopie()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool Kopie::IsEcht(QByteArrayView handtekening, QByteArrayView sleutel) const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return false;
    if (st.st_size == 0) return Handtekening::IsEcht({}, handtekening, sleutel);
    // Mapped, not copied again: sealed, it cannot shrink under the mapping.
    void* kaart = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, m_fd, 0);
    if (kaart == MAP_FAILED) return false;
    const bool echt = Handtekening::IsEcht(QByteArrayView(static_cast<const char*>(kaart), qsizetype(st.st_size)),
                                           handtekening, sleutel);
    ::munmap(kaart, size_t(st.st_size));
    return echt;
}

bool Kopie::Start(const QString& naam, const QStringList& argumenten, const QString& werkmap) const
{
    if (m_fd < 0) return false;
    // Everything the children need is made before the fork: between fork and exec
    // they make system calls only.
    QList<QByteArray> delen{QFile::encodeName(naam)};
    for (const QString& a : argumenten) delen << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& d : delen) argv.push_back(d.data());
    argv.push_back(nullptr);
    const QByteArray map = QFile::encodeName(werkmap);
    // A script's interpreter reads the copy by its descriptor, so a script keeps it
    // across the start; a binary gets none of ours.
    char kop[2] = {};
    const bool script = ::pread(m_fd, kop, 2, 0) == 2 && kop[0] == '#' && kop[1] == '!';
    struct rlimit grens {};
    const int tot = ::getrlimit(RLIMIT_NOFILE, &grens) == 0 && grens.rlim_cur < 65536 ? int(grens.rlim_cur) : 65536;

    int pijp[2];
    if (::pipe2(pijp, O_CLOEXEC) != 0) return false;
    // No signal handler of ours runs in the children.
    sigset_t alle, oud;
    ::sigfillset(&alle);
    ::pthread_sigmask(SIG_SETMASK, &alle, &oud);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(pijp[0]);
        // A session of its own, and a grandchild that outlives us.
        if (::setsid() < 0) Meld(pijp[1], errno);
        const pid_t kleinkind = ::fork();
        if (kleinkind < 0) Meld(pijp[1], errno);
        if (kleinkind > 0) ::_exit(0);
        struct sigaction standaard {};
        standaard.sa_handler = SIG_DFL;
        for (int s = 1; s < NSIG; ++s) ::sigaction(s, &standaard, nullptr);
        sigset_t geen;
        ::sigemptyset(&geen);
        ::sigprocmask(SIG_SETMASK, &geen, nullptr);
        if (::chdir(map.constData()) != 0) Meld(pijp[1], errno);
        SluitAndere(m_fd, pijp[1], tot);
        if (script && ::fcntl(m_fd, F_SETFD, 0) != 0) Meld(pijp[1], errno);
        ::fexecve(m_fd, argv.data(), environ);
        Meld(pijp[1], errno);
    }
    ::pthread_sigmask(SIG_SETMASK, &oud, nullptr);
    ::close(pijp[1]);
    if (kind < 0) {
        ::close(pijp[0]);
        return false;
    }
    // The pipe closes without a word when the program started.
    int fout = 0;
    ssize_t n;
    do
        n = ::read(pijp[0], &fout, sizeof fout);
    while (n < 0 && errno == EINTR);
    ::close(pijp[0]);
    while (::waitpid(kind, nullptr, 0) < 0 && errno == EINTR) {
    }
    return n == 0;
}

struct KopieVuller::Staat {
    explicit Staat(Kopie& k) : kopie(k) {}
    Kopie& kopie;
    std::mutex slot;
    std::condition_variable wacht;
    std::deque<QByteArray> rij;
    qint64 inRij = 0;
    bool einde = false;
    bool fout = false;
    std::thread draad;
};

// At most this much waits to be copied.
constexpr qint64 MaxInRij = 8 * 1024 * 1024;

KopieVuller::KopieVuller(Kopie& kopie) : m_staat(std::make_unique<Staat>(kopie))
{
    Staat* s = m_staat.get();
    s->draad = std::thread([s] {
        std::unique_lock slot(s->slot);
        for (;;) {
            s->wacht.wait(slot, [s] { return s->einde || !s->rij.empty(); });
            if (s->rij.empty()) return;
            const QByteArray stuk = s->rij.front();
            slot.unlock();
            const bool gelukt = s->kopie.Voeg(stuk);
            slot.lock();
            s->rij.pop_front();
            s->inRij -= stuk.size();
            if (!gelukt) s->fout = true;
            s->wacht.notify_all();
        }
    });
}

KopieVuller::~KopieVuller() { Klaar(); }

bool KopieVuller::Voeg(const QByteArray& stuk)
{
    Staat* s = m_staat.get();
    std::unique_lock slot(s->slot);
    s->wacht.wait(slot, [s] { return s->fout || s->inRij < MaxInRij; });
    if (s->fout || s->einde) return false;
    if (stuk.isEmpty()) return true;
    s->rij.push_back(stuk);
    s->inRij += stuk.size();
    s->wacht.notify_all();
    return true;
}

bool KopieVuller::Klaar()
{
    Staat* s = m_staat.get();
    {
        std::lock_guard slot(s->slot);
        s->einde = true;
        s->wacht.notify_all();
    }
    if (s->draad.joinable()) s->draad.join();
    return !s->fout;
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
