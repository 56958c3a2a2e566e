#pragma once
// The shared services every window calls: the error trap, the numbered texts, the
// settings file, file, folder and list helpers, and the program-wide state.

#include <QString>
#include <exception>
#include <functional>

#include "fout.h"

class QListWidget;
class QLockFile;

namespace Bas_Aftarpel {

struct FoutInfoRecord {
    QString FoutIn;
    double FoutNummer = 0;
    QString FoutNaam;
};

inline FoutInfoRecord FoutInfo;
inline qint16 TaalCode = 10;
inline QString IniWaarde;
inline bool WebsiteBereikbaar = false;

// The current deal, set by whichever window opens one.
inline QString SpelMap;
inline QString DoelMap;
inline QString SpelNaam;

// The number of the window that opened the deal viewer (5: the captions editor).
inline qint16 AanroepForm = 0;

// The picture number of the card back.
inline qint16 KaartRug = 2253;

// Records the error in FoutInfo and shows the error report window.
void MeldFout(const QString& label, int nummer, const QString& naam);

// The trap: runs the body; any error is recorded under the label
// ("<window or module> - <control, Form or General> - <event or procedure>"),
// reported, and the call returns normally. voorMelding runs first when an error
// is caught (the play tick stops its timer there). Returns true when the body ran
// to its end.
template <class F> bool Val(const QString& label, F&& body, const std::function<void()>& voorMelding = {})
{
    int nummer = 0;
    QString naam;
    try {
        body();
        return true;
    } catch (const VbFout& f) {
        nummer = f.Nummer;
        naam = f.Tekst;
    } catch (const std::bad_alloc&) {
        nummer = 7;
        naam = StandaardFoutTekst(7);
    } catch (const std::exception& e) {
        nummer = 51;
        naam = QString::fromUtf8(e.what());
    } catch (...) {
        nummer = 51;
        naam = QStringLiteral("Internal error");
    }
    if (voorMelding) voorMelding();
    MeldFout(label, nummer, naam);
    return false;
}

// ---- numbered texts
QString LeesResString(int n);
// Fills every "~" with tilde and every "+" with plus in one pass, so a value that
// holds "~" or "+" is not filled again.
QString VulIn(const QString& tekst, const QString& tilde, const QString& plus = QString());
// "|" becomes a line feed, for a message box or a label.
QString MetRegels(const QString& tekst);

// ---- settings file
QString IniBestand(); // <program folder>/standaardtarpel.ini
void SchrijfINI(const QString& sectie, const QString& sleutel, const QString& waarde, const QString& bestand);
void LeesIni(const QString& sectie, const QString& sleutel, const QString& bestand);

// ---- files, folders, lists
qint16 BestaatBestand(const QString& pad);
void MaakMappen(QString& pad);
int GetListBoxIndex(const QListWidget* lijst, const QString& tekst, bool exact);
QString GetSpecialfolder(int nummer);

// Unloads every loaded window but frmTarpel01 and the error report window.
void SluitAndereForms();

// Tells the user, in a message box titled `titel`, under which recovered names
// the sweeps since the last call brought deals back into sight; nothing when none.
void MeldHersteld(const QString& titel);

// The library folder <program folder>/aftarpel.
QString BibliotheekMap();
// The library folder as the preparation window lists it: empty until that
// window's load has found the other program and set it.
inline QString AftarpelMap;

// The card table's play-state reset; the main window's activation calls it, and
// app/ points it at the card table's procedure.
inline std::function<void()> ZetVariabelenOpNulHaak;

} // namespace Bas_Aftarpel
