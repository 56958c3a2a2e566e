#pragma once
// The update check at the main window's load and the installer download.
//
// The addresses and the public key are settings of the section "Standaard" of the
// settings file ("AdresVersieBestand", "AdresInstallatie", "AdresDownloadPagina",
// "PubliekeSleutel"), read whole; a key that is absent, empty or longer than
// MaxInstelling characters as it stands in the file, or an address the download
// would refuse, gives the built-in value of adressen.h. The installer is started
// only when the signature beside it on the server ("<installer address>.sig", 64
// raw bytes) is the maker's, and only the very bytes that were checked are started.

#include <QByteArray>
#include <QString>

class QWidget;

namespace Update {

constexpr int MaxInstelling = 2048;

QString AdresVersieBestand();
QString AdresInstallatie();
QString AdresDownloadPagina();
QByteArray PubliekeSleutel(); // empty when the setting is not a key

// The version file may take WachtVersieMs in all, silently. The installer has no
// limit in all while it keeps coming: at least MinInstallatieBytes in every
// stretch of StilteInstallatieMs.
inline int WachtVersieMs = 5000;
inline int StilteInstallatieMs = 15000;
inline qint64 MinInstallatieBytes = 15 * 1024;
// The version file's content is never read: a small bound keeps a server from
// filling the program folder at every start.
constexpr qint64 MaxVersieBytes = 64 * 1024;

// True when the system reports an internet connection; errors mean none.
bool InternetAanwezig();

// The version file into <program folder>/actueleversie.txt when there is a
// connection; sets WebsiteBereikbaar to whether it was fetched, and returns it.
bool ControleerUpdate();

enum class Uitkomst {
    Gecontroleerd, // the installer is there, checked, and held for the start
    NietGehaald,   // not fetched, or not the maker's (such a file is deleted)
    Gestopt,       // the user stopped the download; nothing of it is left
};

// <program folder>/Update/tarpelupdate.exe: an older one is deleted first, the
// window repaints, then the installer is fetched and then its signature, under one
// progress shown over the window with a button that stops both. The signature is
// checked over a sealed copy of the bytes that came, taken as they came and held
// for the start. Error 75 when the Update folder is a link, not the user's own, or
// others may write into it; one made here gets no write bits for others, whatever
// the umask.
Uitkomst HaalInstallatie(QWidget* venster = nullptr);

// The sealed copy of the last HaalInstallatie started on its own, by its handle,
// with the one argument "/p=<program folder>", double quotes included; the file
// itself is made executable. Error 75 when the file's name no longer names the
// file the copy was taken from, 53 when the copy cannot be started.
void StartInstallatie();

// Where the installer is written.
QString InstallatieBestand();

} // namespace Update
