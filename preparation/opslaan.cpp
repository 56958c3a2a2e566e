// Saving the recorded play as a prepared deal of the library. The whole deal is
// built by the deal folder writer: a new deal takes its place whole, a deal saved
// over is exchanged with its new version in one step, and a failed or killed save
// leaves the old deal as it was.

#include "frmtarpel03.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "kaarten.h"
#include "padnamen.h"
#include "regels.h"
#include "schrijven.h"
#include "tekens.h"

#include <QDir>
#include <QFileInfo>

using namespace Bas_Aftarpel;
using namespace Kaarten;

namespace {

constexpr quint32 Wit = 0xFFFFFF;

// The box's text as it goes to its file: unchanged since it was read, the file's
// own bytes; otherwise the text ended by one CR LF.
QByteArray TekstBestand(const QString& getoond, const QString& nu, const QByteArray& gelezen)
{
    if (nu == getoond && !gelezen.isNull()) return gelezen;
    QString t = nu;
    if (!t.endsWith(QStringLiteral("\r\n"))) t += QStringLiteral("\r\n");
    return Tekens::Naar1252(t);
}

bool IsGeschreven(const Schrijven::DealMap& deal, const QString& naam)
{
    return deal.Geschreven().contains(naam, Qt::CaseInsensitive);
}

} // namespace

void frmTarpel03::cmdOpslaan_Click()
{
    Val(QStringLiteral("frmTarpel03 - cmdOpslaan - Click"), [&] {
        SpelMap = ZORPMap.isEmpty() ? QString() : Padnamen::VindPad(QDir(ZORPMap).filePath(QStringLiteral("Spellen")));
        const QString laatste = m_deal.soort == Soort::ZORP ? m_deal.naam : lstZORP->Text();
        SchrijfINI(QStringLiteral("Standaard"), QStringLiteral("LaatsteZORP"), laatste, IniBestand());

        // The deal on the table names the deal saved, whatever the lists show now.
        SpelNaam = m_deal.soort == Soort::Bibliotheek ? m_deal.naam
                   : m_deal.soort == Soort::ZORP      ? QStringLiteral("KUF_") + m_deal.naam
                                                      : QStringLiteral("KUF_");
        cmdOpslaan->setEnabled(false);
        if (AftarpelMap.isEmpty() || !Padnamen::IsVeiligeNaam(SpelNaam)) Gooi(52, QStringLiteral("Bad file name or number"));
        QString bieb = AftarpelMap;
        MaakMappen(bieb);
        DoelMap = Padnamen::VindPad(QDir(AftarpelMap).filePath(SpelNaam));

        const QString speelNaam = SpelNaam + QStringLiteral(" aftarpel.txt");
        const QString infoNaam = SpelNaam + QStringLiteral(" informatie.txt");
        bool overschrijven = false;
        if (QFileInfo(DoelMap).isDir() && BestaatBestand(QDir(DoelMap).filePath(speelNaam)) == 1) {
            overschrijven = true;
            const QString vraag = MetRegels(VulIn(LeesResString(50), SpelNaam));
            if (Berichten::MsgBox(vraag, Berichten::Knoppen::JaNee, Berichten::Icoon::Vraag, windowTitle()) !=
                Berichten::vbYes)
                return;
        }

        lstOpslaan->Clear();
        for (int t = 1; t <= 13; ++t) {
            int leider = 0;
            std::array<int, 4> kaarten{};
            for (int s = 1; s <= 4; ++s) {
                if (msfgTarpel->BackColorVan(t, s) != Wit) leider = s;
                kaarten[s - 1] = KaartCodeVanTekst(msfgTarpel->TextMatrix(t, s));
            }
            lstOpslaan->AddItem(SchrijfSlag(leider, kaarten));
        }
        lstInformatie->Clear();
        const QStringList info = LegeInformatie();
        lstInformatie->addItems(info);
        QStringList regels;
        for (int i = 0; i < lstOpslaan->ListCount(); ++i) regels << lstOpslaan->List(i);

        // The whole deal: its caption file and play first, so a read-only one of
        // the old deal refuses the save before anything else is done.
        const Schrijven::Map biebMap = Schrijven::Map::Open(AftarpelMap);
        Schrijven::DealMap deal(biebMap, SpelNaam);
        deal.Zet(infoNaam, InformatieBytes(info));
        deal.Zet(speelNaam, Tekens::RegelBytes(regels));

        if (!overschrijven) {
            if (m_deal.soort == Soort::ZORP) {
                // Every text file of the other program's deal, as "KUF_" and its name:
                // those the reading took with the bytes it read (a link among them
                // too), the others copied as plain files, no link followed.
                const Schrijven::Map bron = Schrijven::Map::Open(m_deal.map);
                QStringList namen = bron.Bestanden();
                for (const Deal::Bestand& g : m_deal.gelezen)
                    if (!namen.contains(g.naam)) namen << g.naam;
                for (const QString& naam : namen) {
                    if (!naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) || !Padnamen::IsVeiligeNaam(naam))
                        continue;
                    // Its own play and caption files are never replaced by them.
                    const QString doel = QStringLiteral("KUF_") + naam;
                    if (IsGeschreven(deal, doel)) continue;
                    const auto g = std::find_if(m_deal.gelezen.cbegin(), m_deal.gelezen.cend(),
                                                [&](const Deal::Bestand& b) { return b.naam == naam; });
                    if (g != m_deal.gelezen.cend())
                        deal.Zet(doel, g->bytes);
                    else
                        deal.Kopieer(bron, naam, doel);
                }
            }
        } else {
            // A box left as the reading filled it from no file writes no file.
            const auto schrijf = [&](const char* soort, const QString& getoond, const VbTextBox* vak,
                                     const QByteArray& gelezen) {
                if (gelezen.isNull() && vak->Text() == getoond) return;
                deal.Zet(SpelNaam + u' ' + QLatin1String(soort) + QStringLiteral(".txt"),
                         TekstBestand(getoond, vak->Text(), gelezen));
            };
            schrijf("Vraag", m_deal.vraagGetoond, txtVraag, m_deal.vraag);
            schrijf("Antwoord", m_deal.antwoordGetoond, txtAntwoord, m_deal.antwoord);
        }
        // A prepared deal saved over itself keeps the files it was read from with
        // the bytes read, whatever they are now (a link becomes a file of its own).
        if (m_deal.soort == Soort::Bibliotheek && Padnamen::VindPad(m_deal.map) == DoelMap)
            for (const Deal::Bestand& g : m_deal.gelezen)
                if (!IsGeschreven(deal, g.naam)) deal.Zet(g.naam, g.bytes);
        // Every other file of the old deal goes along.
        if (deal.Bestaat()) deal.NeemOver();
        deal.Bewaar();
        LeesAftarpelSpellen();
    });
}
