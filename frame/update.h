#pragma once
// The update check at the main window's load and the installer download.
//
// The addresses and the public key are settings of the section "Standaard" of the
// settings file ("AdresVersieBestand", "AdresInstallatie", "AdresDownloadPagina",
// "PubliekeSleutel"); a key that is absent or empty gives the built-in value of
// adressen.h. The installer is started only when the signature beside it on the
// server ("<installer address>.sig", 64 raw bytes) is the maker's.

#include <QByteArray>
#include <QString>
#include <functional>

namespace Update {

QString AdresVersieBestand();
QString AdresInstallatie();
QString AdresDownloadPagina();
QByteArray PubliekeSleutel(); // empty when the setting is not a key

// How long a download may take in all, and how long it may stay silent.
inline int WachtVersieMs = 5000;
inline int WachtInstallatieMs = 15 * 60 * 1000;
inline int StilteInstallatieMs = 15000;

// True when the system reports an internet connection; errors mean none.
bool InternetAanwezig();

// The version file into <program folder>/actueleversie.txt when there is a
// connection; sets WebsiteBereikbaar to whether it was fetched, and returns it.
bool ControleerUpdate();

// <program folder>/Update/tarpelupdate.exe: an older one is deleted first, then
// voorDownload runs (the window repaints), then the installer and its signature
// are fetched. True when the installer is there and verified; an installer that
// fails the check is deleted.
bool HaalInstallatie(const std::function<void()>& voorDownload = {});

// The downloaded installer, made executable and started on its own with the one
// argument "/p=<program folder>", double quotes included. Error 53 when it cannot
// be started.
void StartInstallatie();

// Where the installer is written.
QString InstallatieBestand();

} // namespace Update
