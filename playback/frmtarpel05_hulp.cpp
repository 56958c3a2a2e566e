/*
 * Turns stored lines and records into values the captions editor can show, and filters what is
 * typed into its boxes. A trick line either yields a trick with four cards or throws. A caption
 * file is read leniently instead: blank entries come first, and usable records then replace them
 * by their own number, whatever their position in the file. The typing filter works on the box's
 * Change signal and compares the new text with the last accepted one.
 */
#include "frmtarpel05_hulp.h"

#include "bas_aftarpel.h"
#include "besturing.h"
#include "fout.h"
#include "kaarten.h"
#include "tekens.h"

#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <memory>

namespace Editorhulp {


Kaarten::Slag LeesSlagRegel(const QString& regel)
{
    const QStringList velden = Kaarten::SlagVelden(regel);
    Kaarten::Slag slag;
    slag.volgorde = velden[0];
    slag.leider = Kaarten::LeiderVan(velden[0]);
    // A leader outside 1 to 4 becomes 0, the one value that makes the check below throw before a
    // card is read.
    if (slag.leider < 1 || slag.leider > 4) slag.leider = 0;
    slag.velden = int(velden.size()) - 1;
    if (slag.leider == 0)
        Gooi(FoutNr::ElementBestaatNiet, QStringLiteral("Control array element '%1' doesn't exist").arg(velden[0].left(1)));
    for (int w = 1; w <= 4; ++w) slag.kaarten[w - 1] = Kaarten::KaartVanWind(velden, w);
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
        // A reference to the shared Kaarten::InfoLezen, so it changes with the next record read.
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
        // Rebuilt from the number, which drops leading blanks: "  7|Lead" becomes "7|Lead" at
        // index 6.
        entries[n - 1] = Kaarten::AlsRecord(QString::number(n) + record.mid(streep));
    }
    return entries;
}

void BeperkGetypt(VbTextBox* vak, int max)
{
    auto vorige = std::make_shared<QString>(vak->toPlainText());
    QObject::connect(vak, &VbTextBox::Change, vak, [vak, max, vorige] {
        const QString nu = vak->toPlainText();
        // Text set from code is kept as set; only typing is held to the rules.
        if (vak->property("vbRuweTekst").isValid()) {
            *vorige = nu;
            return;
        }
        const auto lengte = [](const QString& t) { return t.size() + t.count(u'\n'); };
        const auto zet = [vak](const QString& tekst, int plek) {
            QString metCrLf = tekst;
            metCrLf.replace(u'\n', QStringLiteral("\r\n"));
            vak->ZetText(metCrLf);
            QTextCursor c = vak->textCursor();
            c.setPosition(std::clamp(plek, 0, int(tekst.size())));
            vak->setTextCursor(c);
        };
        // "|" ends a caption in its record: typed or pasted, it is left out.
        QString zonder = nu;
        zonder.remove(u'|');
        // Growth past the limit is refused but shrinking is not: with max 10, a 15-character text
        // set from code may be cut to 14, not typed up to 16.
        if (lengte(zonder) > max && lengte(zonder) > lengte(*vorige)) {
            const int terug = int(nu.size() - vorige->size());
            zet(*vorige, vak->textCursor().position() - terug);
            return;
        }
        if (zonder.size() != nu.size()) {
            // Bars before the cursor disappear too: in "ab|c|" with the cursor at 5 it lands at 3.
            const int plek = vak->textCursor().position();
            zet(zonder, plek - int(nu.left(plek).count(u'|')));
            return;
        }
        *vorige = nu;
    });
}

} // namespace Editorhulp
