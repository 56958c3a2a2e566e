#pragma once
// Deal files and the settings file are Windows-1252 bytes with CR LF line ends.
// These are the one pair of functions that read and write them.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Tekens {

QString Van1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become "?".
QByteArray Naar1252(const QString& tekst);

// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList SplitsRegels(const QString& tekst);

// Largest deal or settings file we read; anything bigger is refused as damaged.
constexpr qint64 MaxBestandsGrootte = 1024 * 1024;

// Reads a whole file (name resolved regardless of case). Throws VbFout 53 when it
// is missing, 75 when it cannot be read and 7 when it is over MaxBestandsGrootte.
QByteArray LeesBytes(const QString& pad);
QStringList LeesRegels(const QString& pad);

// Writes through the whole-file writer (schrijven.h), so a failure or a kill leaves
// the old file whole. When a file of that name in another letter case is there,
// that file is replaced; a link of the name is replaced, never followed. Throws
// VbFout 75 when the write fails, the folder is missing or the file is marked
// read-only, 61 when the disk is full.
void SchrijfBytes(const QString& pad, const QByteArray& bytes);
// Each line ended by CR LF.
void SchrijfRegels(const QString& pad, const QStringList& regels);
// The bytes SchrijfRegels writes, for a writer of a whole deal.
QByteArray RegelBytes(const QStringList& regels);

// The text without its leading and trailing blanks. Blanks only: a tab, CR or
// line feed stays, since the deal files and captions keep them as written.
QString ZonderBlanco(const QString& tekst);

} // namespace Tekens
