/*
 * Builds and raises the program's numbered run-time errors. Gooi settles the text, either the
 * caller's or the one StandaardFoutTekst has for the number, and the constructor stores it twice:
 * as a QString and as the UTF-8 bytes that what() hands out.
 */
#include "fout.h"

// m_what reads the member Tekst, since the parameter has been moved from by then; this needs Tekst
// declared before m_what.
VbFout::VbFout(int nummer, QString tekst)
    : Nummer(nummer), Tekst(std::move(tekst)), m_what(Tekst.toUtf8())
{
}

const char* VbFout::what() const noexcept { return m_what.constData(); }

QString StandaardFoutTekst(int nummer)
{
    switch (nummer) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 62: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 326: return QStringLiteral("Resource with identifier not found");
    case 340: return QStringLiteral("Control array element does not exist");
    case 360: return QStringLiteral("Object already loaded");
    case 438: return QStringLiteral("Object doesn't support this property or method");
    case 481: return QStringLiteral("Invalid picture");
    case 730: return QStringLiteral("Control not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Gooi(int nummer, const QString& tekst)
{
    // Gooi(360) carries "Object already loaded"; an unlisted number gets the default text.
    throw VbFout(nummer, tekst.isEmpty() ? StandaardFoutTekst(nummer) : tekst);
}
