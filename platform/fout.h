#pragma once
// Run-time errors by number, the numbers the error report shows and users quote.
// Every procedure that traps its errors catches VbFout (and anything else)
// through Bas_Aftarpel::Val.

#include <QString>
#include <exception>

struct VbFout : std::exception {
    int Nummer;
    QString Tekst;
    VbFout(int nummer, QString tekst);
    const char* what() const noexcept override;

private:
    QByteArray m_what;
};

// The standard message text of a number ("Subscript out of range" for 9).
QString StandaardFoutTekst(int nummer);

// Throws VbFout with the number and, when no text is given, its standard text.
[[noreturn]] void Gooi(int nummer, const QString& tekst = QString());

// The numbers this program raises.
namespace FoutNr {
constexpr int OngeldigeAanroep = 5;        // Invalid procedure call or argument
constexpr int Overloop = 6;                // Overflow
constexpr int BuitenBereik = 9;            // Subscript out of range
constexpr int TypeFout = 13;               // Type mismatch
constexpr int BestandNietGevonden = 53;    // File not found
constexpr int InvoerVoorbijEinde = 62;     // Input past end of file
constexpr int ToegangGeweigerd = 75;       // Path/File access error
constexpr int PadNietGevonden = 76;        // Path not found
constexpr int OngeldigePicture = 481;      // Invalid picture
constexpr int ResourceNietGevonden = 326;  // Resource with identifier not found
constexpr int ElementBestaatNiet = 340;    // Control array element does not exist
constexpr int ElementBestaatAl = 360;      // Object already loaded
constexpr int EigenschapOnbekend = 438;    // Object doesn't support this property or method
constexpr int BesturingNietGevonden = 730; // Control not found
constexpr int BestandTeGroot = 7;          // Out of memory (a deal file over the size limit)
constexpr int FocusOnmogelijk = 5;         // giving the focus to a hidden control
}
