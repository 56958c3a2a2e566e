#pragma once
// For the playback tests, beside the shared deals: caption and trick files, and a
// driver that plays a deal through.

#include "bas_aftarpel.h"
#include "dealhulp.h"
#include "frmtarpel02.h"
#include "kaarten.h"
#include "tekens.h"

#include <QMap>

namespace Afspeelhulp {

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
    return Tekens::LeesRegels(Dealhulp::Bestand(QStringLiteral("aftarpel")));
}

inline void ZetSlagRegels(const QStringList& regels)
{
    Dealhulp::Zet(QStringLiteral("aftarpel"), Dealhulp::Regels(regels));
}

struct Verloop {
    QList<int> pauzes;      // the card numbers playback paused on
    QList<bool> loopNaVerder; // whether the timer ran again after each Verder
    int meldingen = 0;      // error reports
    QString melding;        // where the last one came from
    QList<int> nummers;     // the number of each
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
            v.nummers << Bas_Aftarpel::FoutInfo.FoutNummer;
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
