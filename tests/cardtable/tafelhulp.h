#pragma once
// Deals for the card table tests: a sample deal copied into the test's program
// folder, or a small deal written here, made the current deal.

#include "bas_aftarpel.h"
#include "frmtarpel02.h"
#include "tekens.h"
#include "testhulp.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace Tafelhulp {

inline QString Voorbeelden() { return QFINDTESTDATA("../../voorbeelden/aftarpel"); }

// An empty deal folder in the library, made the current deal.
inline QString NieuwSpel(const QString& naam)
{
    const QString map = QDir(Bas_Aftarpel::AftarpelMap()).filePath(naam);
    QDir().mkpath(map);
    Bas_Aftarpel::SpelMap = map;
    Bas_Aftarpel::DoelMap = map;
    Bas_Aftarpel::SpelNaam = naam;
    return map;
}

inline QString Voorbeeld(const QString& naam)
{
    const QString map = NieuwSpel(naam);
    const QDir bron(QDir(Voorbeelden()).filePath(naam));
    for (const QString& f : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(f), QDir(map).filePath(f));
    return map;
}

// Writes "<deal> <kind>.txt" of the current deal, replacing a file of that kind in
// any letter case; a null content only removes it.
inline void Zet(const QString& soort, const QByteArray& inhoud)
{
    const QDir map(Bas_Aftarpel::SpelMap);
    const QString naam = Bas_Aftarpel::SpelNaam + u' ' + soort + QStringLiteral(".txt");
    for (const QString& f : map.entryList(QDir::Files))
        if (f.compare(naam, Qt::CaseInsensitive) == 0) QFile::remove(map.filePath(f));
    if (!inhoud.isNull()) TestHulp::SchrijfBestand(map.filePath(naam), inhoud);
}

inline QByteArray Regels(const QStringList& regels)
{
    QByteArray uit;
    for (const QString& r : regels) uit += Tekens::Naar1252(r) + "\r\n";
    return uit;
}

// A bidding file: the skipped first line, then Noord's, Oost's, Zuid's and West's
// nine cells; cells not given are "~~".
inline QByteArray Bieding(const QStringList& noord, const QStringList& oost = {}, const QStringList& zuid = {},
                          const QStringList& west = {})
{
    QStringList regels{QStringLiteral("Bieding")};
    for (const QStringList* kolom : {&noord, &oost, &zuid, &west})
        for (int i = 0; i < 9; ++i) regels << (i < kolom->size() ? kolom->at(i) : QStringLiteral("~~"));
    return Regels(regels);
}

inline frmTarpel02* OpenSpeler()
{
    Vensters::Toon(QStringLiteral("frmTarpel02"));
    return qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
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
