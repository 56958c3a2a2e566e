#pragma once
// The maker's web addresses. They are settings of this build, kept in one place.

#include <QString>

namespace Adressen {
inline const QString AdresMeldingPagina = QStringLiteral("https://www.quorvenix.nl/KUFMelding.html");
inline const QString AdresDownloadPagina = QStringLiteral("https://www.quorvenix.nl/download.html");
inline const QString AdresVersieBestand = QStringLiteral("https://www.quorvenix.nl/update/actueleversie.txt");
inline const QString AdresInstallatie = QStringLiteral("https://www.quorvenix.nl/update/tarpelupdate.exe");
} // namespace Adressen
