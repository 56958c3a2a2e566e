#pragma once
// The maker's web addresses and the public key his installers are signed with:
// the built-in values of settings, kept in one place.

#include <QString>

namespace Adressen {
inline const QString AdresMeldingPagina = QStringLiteral("https://www.quorvenix.nl/KUFMelding.html");
inline const QString AdresDownloadPagina = QStringLiteral("https://www.quorvenix.nl/download.html");
inline const QString AdresVersieBestand = QStringLiteral("https://www.quorvenix.nl/update/actueleversie.txt");
inline const QString AdresInstallatie = QStringLiteral("https://www.quorvenix.nl/update/tarpelupdate.exe");
// Ed25519, the 32 raw bytes in base64. Only the public half is ever in the program.
inline const QString PubliekeSleutel = QStringLiteral("rqOLwNlsEv/L9BvkIDCmPm0JL6FuJmhYB00nN59FSMo=");
} // namespace Adressen
