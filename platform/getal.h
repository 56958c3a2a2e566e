#pragma once
// The number with which a text begins, read the way the program's number boxes and
// key strings read it.

#include <QString>

namespace Getal {

// Blanks, tabs and line feeds anywhere are passed over; then an optional sign,
// digits with at most one decimal point and an optional exponent (E or D), or a
// whole number in hexadecimal (&H) or octal (&O). Reading stops at the first
// other character; a text that does not begin with a number gives 0.
double WaardeVan(const QString& tekst);

} // namespace Getal
