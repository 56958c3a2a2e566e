#include "update.h"

#include "adressen.h"
#include "bas_aftarpel.h"
#include "fout.h"
#include "handtekening.h"
#include "netwerk.h"
#include "padnamen.h"
#include "profiel.h"
#include "schrijven.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Bas_Aftarpel;

namespace Update {

namespace {

// A setting read whole; one that is longer than a setting of ours can be, as it
// stands in the file, is nobody's, and gives the built-in value as an absent one
// does.
QString Instelling(const QString& sleutel, const QString& standaard)
{
    const QString waarde = Profiel::LeesWaarde(QStringLiteral("Standaard"), sleutel, QString(), IniBestand(), 0);
    return waarde.isEmpty() || waarde.size() > MaxInstelling ? standaard : waarde;
}

// An address the download would refuse gives the built-in one.
QString AdresInstelling(const QString& sleutel, const QString& standaard)
{
    const QString waarde = Instelling(sleutel, standaard);
    const QUrl adres(waarde, QUrl::StrictMode);
    return adres.isValid() && Netwerk::IsToegestaanAdres(adres) ? waarde : standaard;
}

// A signature is 64 bytes; the bound keeps a wrong answer small.
constexpr qint64 MaxHandtekening = 1024;

// The installer that passed the check, held open from the check to the start, so
// that what starts is what was checked.
struct Gecontroleerd {
    int fd = -1;
    QString pad;
    void Sluit()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
        pad.clear();
    }
};

Gecontroleerd& Installer()
{
    static Gecontroleerd g;
    return g;
}

QString Grootte(qint64 bytes)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The download as the user sees it: a dialog over the window with the bytes so
// far of the announced length and a button that stops it. The windows keep
// painting; being modal to the whole program, the dialog keeps a second download,
// or a window that would unload this one, from starting meanwhile.
class Voortgang {
public:
    explicit Voortgang(QWidget* venster) : m_dialoog(venster)
    {
        if (venster) m_dialoog.setWindowTitle(venster->windowTitle());
        auto* tekst = new QLabel;
        tekst->setTextFormat(Qt::PlainText);
        m_dialoog.setLabel(tekst);
        m_dialoog.setCancelButtonText(QStringLiteral("Stoppen"));
        m_dialoog.setWindowModality(Qt::ApplicationModal);
        m_dialoog.setAutoReset(false);
        m_dialoog.setAutoClose(false);
        m_dialoog.setMinimumDuration(0);
        m_dialoog.setMinimumWidth(360);
        // The stop button, the close box and Escape all stop it.
        QObject::connect(&m_dialoog, &QProgressDialog::canceled, &m_dialoog, [this] { volger.Stop(); });
        // Shown at a steady pace rather than per piece: each update of a modal
        // progress dialog runs the event loop.
        QObject::connect(&m_klok, &QTimer::timeout, &m_dialoog, [this] { Toon(); });
        m_klok.start(100);
        Toon();
        m_dialoog.show();
    }

    Netwerk::Volger volger;

private:
    void Toon()
    {
        const qint64 ontvangen = volger.Ontvangen(), totaal = volger.Totaal();
        if (totaal > 0) {
            // The bound keeps both below 2^31.
            m_dialoog.setMaximum(int(std::min<qint64>(totaal, INT_MAX)));
            m_dialoog.setValue(int(std::min(ontvangen, totaal)));
            m_dialoog.setLabelText(QStringLiteral("Nieuwe versie downloaden: %1 van %2").arg(Grootte(ontvangen), Grootte(totaal)));
        } else {
            m_dialoog.setRange(0, 0);
            m_dialoog.setLabelText(QStringLiteral("Nieuwe versie downloaden: %1").arg(Grootte(ontvangen)));
        }
    }

    QProgressDialog m_dialoog;
    QTimer m_klok;
};

} // namespace

QString AdresVersieBestand() { return AdresInstelling(QStringLiteral("AdresVersieBestand"), Adressen::AdresVersieBestand); }
QString AdresInstallatie() { return AdresInstelling(QStringLiteral("AdresInstallatie"), Adressen::AdresInstallatie); }
QString AdresDownloadPagina()
{
    return AdresInstelling(QStringLiteral("AdresDownloadPagina"), Adressen::AdresDownloadPagina);
}
QByteArray PubliekeSleutel()
{
    return Handtekening::SleutelUitTekst(Instelling(QStringLiteral("PubliekeSleutel"), Adressen::PubliekeSleutel));
}

bool InternetAanwezig()
{
    try {
        return Netwerk::IsVerbonden();
    } catch (...) {
        return false;
    }
}

bool ControleerUpdate()
{
    WebsiteBereikbaar = false;
    if (!InternetAanwezig()) return false;
    Netwerk::Grenzen grenzen;
    grenzen.wachtMs = WachtVersieMs;
    grenzen.maxBytes = MaxVersieBytes;
    try {
        const Schrijven::Map programma = Schrijven::Map::Open(Padnamen::ProgrammaMap());
        WebsiteBereikbaar =
            Netwerk::HaalNaarBestand(QUrl(AdresVersieBestand()), programma, QStringLiteral("actueleversie.txt"), grenzen);
    } catch (const VbFout&) {
        // A program folder we cannot write into: the file was not fetched.
    }
    return WebsiteBereikbaar;
}

QString InstallatieBestand()
{
    return Padnamen::VindPad(QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("Update/tarpelupdate.exe")));
}

Uitkomst HaalInstallatie(QWidget* venster)
{
    Installer().Sluit();
    // The Update folder is made when missing, and refused (75) when it is a link:
    // nothing is written outside the program folder.
    const Schrijven::Map programma = Schrijven::Map::Open(Padnamen::ProgrammaMap());
    const QString mapNaam = programma.Vind(QStringLiteral("Update"));
    const Schrijven::Map map = programma.MaakIn(mapNaam.isEmpty() ? QStringLiteral("Update") : mapNaam);
    const QString naam = QStringLiteral("tarpelupdate.exe");
    // An older installer with content goes first; a link of that name is no
    // installer, and the writer replaces it by a file of its own.
    const QString oud = map.Vind(naam);
    struct stat st {};
    if (!oud.isEmpty() && ::fstatat(map.Fd(), Schrijven::NaarBytes(oud).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_size > 0)
        map.Wis(oud);
    if (venster) venster->repaint();

    const QUrl adres(AdresInstallatie());
    Netwerk::Grenzen grenzen;
    grenzen.wachtMs = 0;
    grenzen.stilteMs = StilteInstallatieMs;
    grenzen.minPerStilte = MinInstallatieBytes;
    {
        Voortgang voortgang(venster);
        if (!Netwerk::HaalNaarBestand(adres, map, naam, grenzen, &voortgang.volger))
            return voortgang.volger.IsGestopt() ? Uitkomst::Gestopt : Uitkomst::NietGehaald;
    }

    QUrl handtekeningAdres = adres;
    handtekeningAdres.setPath(adres.path() + QStringLiteral(".sig"));
    Netwerk::Grenzen klein;
    klein.wachtMs = WachtVersieMs;
    klein.maxBytes = MaxHandtekening;
    const auto handtekening = Netwerk::HaalOp(handtekeningAdres, klein);
    // The bytes checked are those of the file held open from here to the start.
    const QString echteNaam = map.Vind(naam);
    const int fd = echteNaam.isEmpty() ? -1 : map.OpenBestand(echteNaam);
    if (fd >= 0 && handtekening && Handtekening::IsEchtBestand(fd, *handtekening, PubliekeSleutel())) {
        Installer().fd = fd;
        Installer().pad = map.PadVan(echteNaam);
        return Uitkomst::Gecontroleerd;
    }
    if (fd >= 0) ::close(fd);
    // Not the maker's, or not provably: such a file is never started.
    if (!echteNaam.isEmpty()) {
        try {
            map.Wis(echteNaam);
        } catch (const VbFout&) {
            // What cannot be removed is still never started.
        }
    }
    return Uitkomst::NietGehaald;
}

void StartInstallatie()
{
    Gecontroleerd& installer = Installer();
    if (installer.fd < 0) Gooi(FoutNr::BestandNietGevonden);
    struct stat vast {}, naam {};
    if (::fstat(installer.fd, &vast) != 0 || ::fchmod(installer.fd, (vast.st_mode & 07777) | S_IRUSR | S_IXUSR) != 0) {
        installer.Sluit();
        Gooi(FoutNr::ToegangGeweigerd);
    }
    // What starts is what was checked: the name still names that file, no link.
    const QString pad = installer.pad;
    if (::lstat(QFile::encodeName(pad).constData(), &naam) != 0 || !S_ISREG(naam.st_mode) ||
        naam.st_dev != vast.st_dev || naam.st_ino != vast.st_ino) {
        installer.Sluit();
        Gooi(FoutNr::ToegangGeweigerd);
    }
    const QString argument = QStringLiteral("\"/p=%1\"").arg(QDir::toNativeSeparators(Padnamen::ProgrammaMap()));
    // No shell: the folder reaches the installer as it is, in one argument.
    const bool gestart = QProcess::startDetached(pad, {argument}, QDir::rootPath());
    installer.Sluit();
    if (!gestart) Gooi(FoutNr::BestandNietGevonden);
}

} // namespace Update
