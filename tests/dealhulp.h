#pragma once
// Deals for the tests of the card table and playback: a sample deal copied into
// the test's program folder, or a small deal written here, made the current deal.

#include "bas_aftarpel.h"
#include "frmtarpel02.h"
#include "tekens.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace Dealhulp {

inline QString VoorbeeldMap() { return QFINDTESTDATA("../voorbeelden/aftarpel"); }

// An empty deal folder in the library, made the current deal.
inline QString NieuwSpel(const QString& naam)
{
    const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(naam);
    QDir().mkpath(map);
    Bas_Aftarpel::SpelMap = map;
    Bas_Aftarpel::DoelMap = map;
    Bas_Aftarpel::SpelNaam = naam;
    return map;
}

// A sample deal copied into the library, made the current deal.
inline QString Voorbeeld(const QString& naam)
{
    const QString map = NieuwSpel(naam);
    const QDir bron(QDir(VoorbeeldMap()).filePath(naam));
    for (const QString& f : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(f), QDir(map).filePath(f));
    return map;
}

inline QString BestandsNaam(const QString& soort)
{
    return Bas_Aftarpel::SpelNaam + u' ' + soort + QStringLiteral(".txt");
}

// The file of a kind of the current deal, spelled as the card table asks for it.
inline QString Bestand(const QString& soort) { return QDir(Bas_Aftarpel::SpelMap).filePath(BestandsNaam(soort)); }

// Writes "<deal> <kind>.txt" of the current deal, replacing a file of that kind in
// any letter case; a null content only removes it.
inline void Zet(const QString& soort, const QByteArray& inhoud)
{
    const QDir map(Bas_Aftarpel::SpelMap);
    const QString naam = BestandsNaam(soort);
    for (const QString& f : map.entryList(QDir::Files))
        if (f.compare(naam, Qt::CaseInsensitive) == 0) QFile::remove(map.filePath(f));
    if (!inhoud.isNull()) TestHulp::SchrijfBestand(map.filePath(naam), inhoud);
}

// Lines in Windows-1252, each ended by CR LF.
inline QByteArray Regels(const QStringList& regels)
{
    QByteArray uit;
    for (const QString& r : regels) uit += Tekens::Naar1252(r) + "\r\n";
    return uit;
}

inline frmTarpel02* OpenSpeler()
{
    Vensters::Toon(QStringLiteral("frmTarpel02"));
    return qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
}

} // namespace Dealhulp
