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

// The number with which a text begins when only an optional sign, digits and at
// most one decimal point make it, blanks (not tabs) anywhere passed over: its
// characters as they stand, "-12.5" from " - 1 2.5e3". No exponent, no &H or &O:
// "1e2" gives "1", "&H10" gives none. Empty when the text does not begin with a
// number (no digit before the first other character).
QString DecimaalBegin(const QString& tekst);

} // namespace Getal
