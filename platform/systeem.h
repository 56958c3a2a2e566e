#pragma once
// Small layers in place of system services: list box search, edit control line
// breaks, shell special folders and the previous-instance flag.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QLockFile;

namespace Systeem {

// The index of the first entry equal to (exact) or beginning with the text,
// letter case ignored, searched from the top; -1 when none does.
int ZoekInLijst(const QStringList& entries, const QString& tekst, bool exact);
int ZoekInLijst(const QListWidget* lijst, const QString& tekst, bool exact);

// Where each display line of a multi-line, word-wrapping box starts (character
// indexes into the text): CR LF (or a lone LF) is a hard break; a long line wraps
// after the blank before the word that does not fit, and a word longer than the
// width is broken where it reaches the edge. Always at least one line.
QList<int> RegelBegins(const QString& tekst, const QFont& font, int breedtePx);

// The Wine prefix's program files folders for the shell numbers 38 and 42;
// an empty string for any other number.
QString SpecialeMap(int nummer);

// Holds the lock of the single running copy in the folder; nullptr when another
// copy holds it or the lock cannot be made.
QLockFile* NeemEnigeKopie(const QString& map);

// False only when another running copy holds the lock of the folder. This process
// keeps its lock for the run, so loading the main window again passes; a lock that
// cannot be made at all (a folder we may not write) does not stop the program.
// An empty folder lets the lock go (tests, before their folder is removed).
bool HoudEnigeKopie(const QString& map);

} // namespace Systeem
