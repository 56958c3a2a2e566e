#pragma once
// For the card table tests, beside the shared deals: bidding files, and a print
// of a folder to see that reading wrote nothing.

#include "dealhulp.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tafelhulp {

// A bidding file: the skipped first line, then Noord's, Oost's, Zuid's and West's
// nine cells; cells not given are "~~".
inline QByteArray Bieding(const QStringList& noord, const QStringList& oost = {}, const QStringList& zuid = {},
                          const QStringList& west = {})
{
    QStringList regels{QStringLiteral("Bieding")};
    for (const QStringList* kolom : {&noord, &oost, &zuid, &west})
        for (int i = 0; i < 9; ++i) regels << (i < kolom->size() ? kolom->at(i) : QStringLiteral("~~"));
    return Dealhulp::Regels(regels);
}

// Name, size, time and content of every file of a folder, to see that nothing changed.
inline QStringList Afdruk(const QString& map)
{
    QStringList uit;
    const QDir d(map);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name)) {
        QFile bestand(f.filePath());
        bestand.open(QIODevice::ReadOnly);
        uit << f.fileName() + u' ' + QString::number(f.size()) + u' ' +
                   f.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                   QString::fromLatin1(QCryptographicHash::hash(bestand.readAll(), QCryptographicHash::Md5).toHex());
    }
    return uit;
}

} // namespace Tafelhulp
