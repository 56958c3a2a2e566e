#pragma once
// Profile (".ini") files with the semantics of the Windows profile functions:
// section and key matched regardless of case, blanks around key and value trimmed,
// and every other line kept byte for byte when a key is written.

#include <QString>

namespace Profiel {

// The value of the key, at most buflengte - 1 characters (buflengte 0: the whole
// value, for a caller that measures it itself); the default when the file, the
// section or the key is missing.
QString LeesWaarde(const QString& sectie, const QString& sleutel, const QString& standaard,
                   const QString& bestand, int buflengte = 255);

// Writes key = value, creating the file, the section or the key when missing.
// Returns false when the file could not be written (the old file stays whole).
bool SchrijfWaarde(const QString& sectie, const QString& sleutel, const QString& waarde,
                   const QString& bestand);

} // namespace Profiel
