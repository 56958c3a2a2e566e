#include "frmtarpel05_hulp.h"

#include "bas_aftarpel.h"
#include "besturing.h"
#include "fout.h"
#include "kaarten.h"
#include "tekens.h"

#include <QTextCursor>
#include <cmath>
#include <memory>

namespace Editorhulp {


Kaarten::Slag LeesSlagRegel(const QString& regel)
{
    Kaarten::Slag slag;
    Kaarten::SlagFout fout = Kaarten::SlagFout::Geen;
    const bool gelezen = Kaarten::LeesSlag(regel, slag, fout);
    const auto geenKaart = [](const QString& veld) {
        Gooi(FoutNr::ResourceNietGevonden, QStringLiteral("Resource with identifier '%1' not found").arg(veld));
    };
    if (!gelezen && fout == Kaarten::SlagFout::GeenKaart) geenKaart(QString());
    if (!gelezen || slag.velden != 4) Gooi(FoutNr::BuitenBereik);
    if (slag.leider == 0)
        Gooi(FoutNr::ElementBestaatNiet, QStringLiteral("Control array element '%1' doesn't exist").arg(slag.volgorde.left(1)));
    // An unrecorded card ("0" or nothing) has no face to show.
    for (int k : slag.kaarten)
        if (!Kaarten::IsKaartCode(k)) geenKaart(QString::number(k));
    return slag;
}

QStringList LeesBijschriften(const QString& pad)
{
    QStringList entries = Kaarten::LegeInformatie();
    for (QString& e : entries) e = Kaarten::AlsRecord(e);
    if (Bas_Aftarpel::BestaatBestand(pad) != 1) return entries;
    const QByteArray bytes = Tekens::LeesBytes(pad);
    bool gezet[52] = {};
    for (int r = 0; r < Kaarten::AantalRecords; ++r) {
        const qsizetype van = qsizetype(r) * Kaarten::RecordLengte;
        if (van >= bytes.size()) break;
        Kaarten::InfoLezen = Tekens::Van1252(bytes.mid(van, Kaarten::RecordLengte));
        const QString& record = Kaarten::InfoLezen;
        qsizetype begin = 0;
        while (begin < record.size() && record[begin] == u' ') ++begin;
        const qsizetype streep = record.indexOf(u'|', begin);
        if (streep < 0) continue;
        qint64 n = -1;
        try {
            n = Kaarten::HeelGetal(record.mid(begin, streep - begin));
        } catch (const VbFout&) {
            // A number past a double is no card number either.
        }
        if (n < 1 || n > 52 || gezet[n - 1]) continue;
        gezet[n - 1] = true;
        entries[n - 1] = Kaarten::AlsRecord(QString::number(n) + record.mid(streep));
    }
    return entries;
}

void BeperkGetypt(VbTextBox* vak, int max)
{
    auto vorige = std::make_shared<QString>(vak->toPlainText());
    QObject::connect(vak, &VbTextBox::Change, vak, [vak, max, vorige] {
        const QString nu = vak->toPlainText();
        // Text set from code is kept as set; only typing is held to the limit.
        const bool getypt = !vak->property("vbRuweTekst").isValid();
        const auto lengte = [](const QString& t) { return t.size() + t.count(u'\n'); };
        if (getypt && lengte(nu) > max && lengte(nu) > lengte(*vorige)) {
            const int terug = int(nu.size() - vorige->size());
            const int plek = std::max(0, vak->textCursor().position() - terug);
            const QString oud = *vorige;
            QString metCrLf = oud;
            metCrLf.replace(u'\n', QStringLiteral("\r\n"));
            vak->ZetText(metCrLf);
            QTextCursor c = vak->textCursor();
            c.setPosition(std::min(plek, int(oud.size())));
            vak->setTextCursor(c);
            return;
        }
        *vorige = nu;
    });
}

} // namespace Editorhulp
