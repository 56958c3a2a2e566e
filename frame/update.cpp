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
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>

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

// The installer that passed the check: its sealed copy, which is what starts, and
// its file in the Update folder, held open from the check to the start.
struct Gecontroleerd {
    Handtekening::Kopie kopie;
    int fd = -1;
    QString pad;
    void Sluit()
    {
        kopie = {};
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

    // Keeps the figures as they stand: what follows is part of the same download
    // to the user.
    void Houd()
    {
        Toon();
        m_klok.stop();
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
    // The Update folder is made when missing, and refused (75) when it is a link,
    // not the user's own, or others may write into it: nothing is written outside
    // the program folder, nor where another can change it.
    const Schrijven::Map programma = Schrijven::Map::Open(Padnamen::ProgrammaMap());
    const QString mapNaam = programma.Vind(QStringLiteral("Update"));
    const Schrijven::Map map = programma.MaakIn(mapNaam.isEmpty() ? QStringLiteral("Update") : mapNaam);
    struct stat mapStat {};
    if (::fstat(map.Fd(), &mapStat) != 0 || mapStat.st_uid != ::geteuid()) Gooi(FoutNr::ToegangGeweigerd);
    // One made just now is ours alone, whatever the umask gives.
    if (mapNaam.isEmpty() && (mapStat.st_mode & (S_IWGRP | S_IWOTH)) &&
        ::fchmod(map.Fd(), mapStat.st_mode & 07755) == 0)
        mapStat.st_mode &= 07755;
    if (mapStat.st_mode & (S_IWGRP | S_IWOTH)) Gooi(FoutNr::ToegangGeweigerd);
    const QString naam = QStringLiteral("tarpelupdate.exe");
    // An older installer with content goes first; a link of that name is no
    // installer, and the writer replaces it by a file of its own.
    const QString oud = map.Vind(naam);
    struct stat st {};
    if (!oud.isEmpty() && ::fstatat(map.Fd(), Schrijven::NaarBytes(oud).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_size > 0)
        map.Wis(oud);
    if (venster) venster->repaint();

    // Not the maker's, or not provably: such a file is never started, nor kept.
    const auto wis = [&] {
        const QString echteNaam = map.Vind(naam);
        if (echteNaam.isEmpty()) return;
        try {
            map.Wis(echteNaam);
        } catch (const VbFout&) {
            // What cannot be removed is still never started.
        }
    };

    const QUrl adres(AdresInstallatie());
    Netwerk::Grenzen grenzen;
    grenzen.wachtMs = 0;
    grenzen.stilteMs = StilteInstallatieMs;
    grenzen.minPerStilte = MinInstallatieBytes;
    QUrl handtekeningAdres = adres;
    handtekeningAdres.setPath(adres.path() + QStringLiteral(".sig"));
    Netwerk::Grenzen klein;
    klein.wachtMs = WachtVersieMs;
    klein.maxBytes = MaxHandtekening;
    std::optional<QByteArray> handtekening;
    // The bytes checked are those that came, in a copy sealed before the check,
    // which no process can change: that copy is what starts. The file written
    // beside it is the one the user sees.
    Handtekening::Kopie kopie = Handtekening::Kopie::Leeg();
    {
        // The signature belongs to the download: under the same progress and stop.
        Voortgang voortgang(venster);
        // Copied while it comes, beside the file.
        Handtekening::KopieVuller vuller(kopie);
        const bool gehaald = kopie.IsOpen() && Netwerk::HaalNaarBestand(adres, map, naam, grenzen, &voortgang.volger,
                                                                        [&](const QByteArray& stuk) {
                                                                            return vuller.Voeg(stuk);
                                                                        });
        if (!vuller.Klaar() || !gehaald) {
            if (gehaald) wis();
            return voortgang.volger.IsGestopt() ? Uitkomst::Gestopt : Uitkomst::NietGehaald;
        }
        voortgang.Houd();
        handtekening = Netwerk::HaalOp(handtekeningAdres, klein, &voortgang.volger);
        if (voortgang.volger.IsGestopt()) {
            wis();
            return Uitkomst::Gestopt;
        }
    }

    // The file is held open from here to the start, where its name must still name it.
    const QString echteNaam = map.Vind(naam);
    const int fd = echteNaam.isEmpty() ? -1 : map.OpenBestand(echteNaam);
    if (fd >= 0 && handtekening && kopie.Verzegel() && kopie.IsEcht(*handtekening, PubliekeSleutel())) {
        Installer().kopie = std::move(kopie);
        Installer().fd = fd;
        Installer().pad = map.PadVan(echteNaam);
        return Uitkomst::Gecontroleerd;
    }
    if (fd >= 0) ::close(fd);
    wis();
    return Uitkomst::NietGehaald;
}

void StartInstallatie()
{
    Gecontroleerd& installer = Installer();
    if (installer.fd < 0 || !installer.kopie.IsOpen()) Gooi(FoutNr::BestandNietGevonden);
    struct stat vast {}, naam {};
    if (::fstat(installer.fd, &vast) != 0 || ::fchmod(installer.fd, (vast.st_mode & 07777) | S_IRUSR | S_IXUSR) != 0) {
        installer.Sluit();
        Gooi(FoutNr::ToegangGeweigerd);
    }
    // The file the user sees under the name is still the one the copy was taken
    // from, no link; what starts is the copy, whatever is written into the file.
    const QString pad = installer.pad;
    if (::lstat(QFile::encodeName(pad).constData(), &naam) != 0 || !S_ISREG(naam.st_mode) ||
        naam.st_dev != vast.st_dev || naam.st_ino != vast.st_ino) {
        installer.Sluit();
        Gooi(FoutNr::ToegangGeweigerd);
    }
    const QString argument = QStringLiteral("\"/p=%1\"").arg(QDir::toNativeSeparators(Padnamen::ProgrammaMap()));
    // No shell: the folder reaches the installer as it is, in one argument.
    const bool gestart = installer.kopie.Start(pad, {argument}, QDir::rootPath());
    installer.Sluit();
    if (!gestart) Gooi(FoutNr::BestandNietGevonden);
}

} // namespace Update
