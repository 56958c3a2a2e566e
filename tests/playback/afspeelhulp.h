#pragma once
// Deals for the playback tests: the sample library copied into the test's program
// folder, or small deals written here, and a driver that plays a deal through.

#include "bas_aftarpel.h"
#include "frmtarpel02.h"
#include "kaarten.h"
#include "tekens.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>

namespace Afspeelhulp {

inline QString VoorbeeldMap() { return QFINDTESTDATA("../../voorbeelden/aftarpel"); }

// The deal's folder in the program folder, made the current deal.
inline QString MaakHuidig(const QString& naam)
{
    const QString map = QDir(Bas_Aftarpel::AftarpelMap()).filePath(naam);
    QDir().mkpath(map);
    Bas_Aftarpel::SpelMap = map;
    Bas_Aftarpel::DoelMap = map;
    Bas_Aftarpel::SpelNaam = naam;
    return map;
}

inline void KopieerVoorbeeld(const QString& naam)
{
    const QString map = MaakHuidig(naam);
    const QDir bron(QDir(VoorbeeldMap()).filePath(naam));
    for (const QString& f : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(f), QDir(map).filePath(f));
}

// The file of a kind of the current deal, spelled as the card table asks for it.
inline QString Bestand(const QString& soort)
{
    return QDir(Bas_Aftarpel::SpelMap).filePath(Bas_Aftarpel::SpelNaam + u' ' + soort + QStringLiteral(".txt"));
}

// Replaces the deal's file of that kind, whatever its case.
inline void Vervang(const QString& soort, const QByteArray& inhoud)
{
    const QDir map(Bas_Aftarpel::SpelMap);
    for (const QString& f : map.entryList(QDir::Files))
        if (f.compare(Bas_Aftarpel::SpelNaam + u' ' + soort + QStringLiteral(".txt"), Qt::CaseInsensitive) == 0)
            QFile::remove(map.filePath(f));
    if (!inhoud.isNull()) TestHulp::SchrijfBestand(Bestand(soort), inhoud);
}

// 52 caption records of 532 characters; the cards not in the map have none.
inline QByteArray Bijschriften(const QMap<int, QString>& teksten)
{
    QByteArray uit;
    for (int n = 1; n <= 52; ++n)
        uit += Tekens::Naar1252(Kaarten::AlsRecord(QString::number(n) + u'|' + teksten.value(n)));
    return uit;
}

inline QStringList SlagRegels()
{
    return Tekens::LeesRegels(Bestand(QStringLiteral("aftarpel")));
}

inline void ZetSlagRegels(const QStringList& regels)
{
    QByteArray uit;
    for (const QString& r : regels) uit += Tekens::Naar1252(r) + "\r\n";
    Vervang(QStringLiteral("aftarpel"), uit);
}

inline frmTarpel02* OpenSpeler()
{
    Vensters::Toon(QStringLiteral("frmTarpel02"));
    return qobject_cast<frmTarpel02*>(Vensters::Geladen(QStringLiteral("frmTarpel02")));
}

struct Verloop {
    QList<int> pauzes;      // the card numbers playback paused on
    QList<bool> loopNaVerder; // whether the timer ran again after each Verder
    int meldingen = 0;      // error reports
    QString melding;        // where the last one came from
};

// Presses Start, ticks while the timer runs and presses Verder at every caption,
// until playback neither runs nor waits.
inline Verloop SpeelAf(frmTarpel02* f)
{
    Verloop v;
    auto telMelding = [&v] {
        if (!Bas_Aftarpel::FoutInfo.FoutIn.isEmpty()) {
            ++v.meldingen;
            v.melding = Bas_Aftarpel::FoutInfo.FoutIn;
        }
        Bas_Aftarpel::FoutInfo = {};
    };
    f->cmdStart_Click();
    telMelding();
    for (int stap = 0; stap < 200; ++stap) {
        if (f->timSpeelKaart->Enabled()) {
            f->timSpeelKaart->Tik();
        } else if (Lid::Visible(f->cmdVerder)) {
            v.pauzes << Kaarten::GespeeldeKaarten;
            f->cmdVerder_Click();
            v.loopNaVerder << f->timSpeelKaart->Enabled();
        } else {
            break;
        }
        telMelding();
    }
    return v;
}

} // namespace Afspeelhulp
