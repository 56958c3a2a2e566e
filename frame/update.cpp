#include "update.h"

#include "adressen.h"
#include "bas_aftarpel.h"
#include "fout.h"
#include "handtekening.h"
#include "netwerk.h"
#include "padnamen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

using namespace Bas_Aftarpel;

namespace Update {

namespace {

QString Instelling(const QString& sleutel, const QString& standaard)
{
    LeesIni(QStringLiteral("Standaard"), sleutel, IniBestand());
    const QString waarde = IniWaarde.trimmed();
    return waarde.isEmpty() ? standaard : waarde;
}

// A signature is 64 bytes; the bound keeps a wrong answer small.
constexpr qint64 MaxHandtekening = 1024;

} // namespace

QString AdresVersieBestand() { return Instelling(QStringLiteral("AdresVersieBestand"), Adressen::AdresVersieBestand); }
QString AdresInstallatie() { return Instelling(QStringLiteral("AdresInstallatie"), Adressen::AdresInstallatie); }
QString AdresDownloadPagina() { return Instelling(QStringLiteral("AdresDownloadPagina"), Adressen::AdresDownloadPagina); }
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
    const QString doel = Padnamen::VindPad(QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("actueleversie.txt")));
    Netwerk::Grenzen grenzen;
    grenzen.wachtMs = WachtVersieMs;
    WebsiteBereikbaar = Netwerk::HaalNaarBestand(QUrl(AdresVersieBestand()), doel, grenzen);
    return WebsiteBereikbaar;
}

QString InstallatieBestand()
{
    return Padnamen::VindPad(QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("Update/tarpelupdate.exe")));
}

bool HaalInstallatie(const std::function<void()>& voorDownload)
{
    QString map = QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("Update"));
    MaakMappen(map);
    const QString doel = InstallatieBestand();
    if (BestaatBestand(doel) == 1 && !QFile::remove(doel)) Gooi(FoutNr::ToegangGeweigerd);
    if (voorDownload) voorDownload();

    const QUrl adres(AdresInstallatie());
    Netwerk::Grenzen grenzen;
    grenzen.wachtMs = WachtInstallatieMs;
    grenzen.stilteMs = StilteInstallatieMs;
    if (!Netwerk::HaalNaarBestand(adres, doel, grenzen)) return false;

    QUrl handtekeningAdres = adres;
    handtekeningAdres.setPath(adres.path() + QStringLiteral(".sig"));
    Netwerk::Grenzen klein;
    klein.wachtMs = WachtVersieMs;
    klein.maxBytes = MaxHandtekening;
    const auto handtekening = Netwerk::HaalOp(handtekeningAdres, klein);
    if (handtekening && Handtekening::IsEchtBestand(doel, *handtekening, PubliekeSleutel())) return true;
    // Not the maker's, or not provably: such a file is never started.
    QFile::remove(doel);
    return false;
}

void StartInstallatie()
{
    const QString doel = InstallatieBestand();
    QFile bestand(doel);
    if (!bestand.setPermissions(bestand.permissions() | QFile::ReadOwner | QFile::ExeOwner | QFile::ExeUser))
        Gooi(FoutNr::ToegangGeweigerd);
    const QString argument = QStringLiteral("\"/p=%1\"").arg(QDir::toNativeSeparators(Padnamen::ProgrammaMap()));
    // No shell: the folder reaches the installer as it is, in one argument.
    if (!QProcess::startDetached(doel, {argument}, QDir::rootPath())) Gooi(FoutNr::BestandNietGevonden);
}

} // namespace Update
