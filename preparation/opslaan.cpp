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

// The files of the new deal: each name, in any letter case, gets its bytes once.
// A file that the old deal holds with these very bytes is carried over as it is,
// its mode too (so a read-only one refuses nothing); any other is written.
class NieuwDeal {
public:
    explicit NieuwDeal(Schrijven::DealMap& deal) : m_deal(deal) {}
    bool Heeft(const QString& naam) const { return m_namen.contains(naam, Qt::CaseInsensitive); }
    void Zet(const QString& naam, const QByteArray& bytes, bool altijd = false)
    {
        if (Heeft(naam)) return;
        m_namen << naam;
        if (!altijd && m_deal.Bestaat()) {
            const QString oud = m_deal.Oud().Vind(naam);
            try {
                if (!oud.isEmpty() && m_deal.Oud().Lees(oud, bytes.size()) == bytes) return;
            } catch (const VbFout&) {
                // No plain file of these bytes: written anew.
            }
        }
        m_deal.Zet(naam, bytes);
    }

private:
    Schrijven::DealMap& m_deal;
    QStringList m_namen;
};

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
        NieuwDeal bestanden(deal);
        bestanden.Zet(infoNaam, InformatieBytes(info), true);
        bestanden.Zet(speelNaam, Tekens::RegelBytes(regels), true);

        if (!overschrijven) {
            if (m_deal.soort == Soort::ZORP) {
                // Every text file of the other program's deal, as "KUF_" and its name:
                // those the reading took with the bytes it read (a link among them
                // too), the others read as plain files, no link followed, and refused
                // as damaged when over the size of a deal file. The folder is only
                // read: one that is a link is read where it leads, as the reading did.
                const QString echt = QFileInfo(m_deal.map).canonicalFilePath();
                const Schrijven::Map bron = Schrijven::Map::Open(echt.isEmpty() ? m_deal.map : echt);
                QStringList namen = bron.Bestanden();
                for (const Deal::Bestand& g : m_deal.gelezen)
                    if (!namen.contains(g.naam)) namen << g.naam;
                for (const QString& naam : namen) {
                    if (!naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) || !Padnamen::IsVeiligeNaam(naam))
                        continue;
                    // Its own play and caption files are never replaced by them.
                    const QString doel = QStringLiteral("KUF_") + naam;
                    if (bestanden.Heeft(doel)) continue;
                    const auto g = std::find_if(m_deal.gelezen.cbegin(), m_deal.gelezen.cend(),
                                                [&](const Deal::Bestand& b) { return b.naam == naam; });
                    bestanden.Zet(doel, g != m_deal.gelezen.cend() ? g->bytes : bron.Lees(naam, Tekens::MaxBestandsGrootte));
                }
            }
        } else {
            // A box left as the reading filled it from no file writes no file.
            const auto schrijf = [&](const char* soort, const QString& getoond, const VbTextBox* vak,
                                     const QByteArray& gelezen) {
                if (gelezen.isNull() && vak->Text() == getoond) return;
                bestanden.Zet(SpelNaam + u' ' + QLatin1String(soort) + QStringLiteral(".txt"),
                              TekstBestand(getoond, vak->Text(), gelezen));
            };
            schrijf("Vraag", m_deal.vraagGetoond, txtVraag, m_deal.vraag);
            schrijf("Antwoord", m_deal.antwoordGetoond, txtAntwoord, m_deal.antwoord);
        }
        // A prepared deal saved over itself keeps the files it was read from with
        // the bytes read, whatever they are now (a link becomes a file of its own).
        if (m_deal.soort == Soort::Bibliotheek && Padnamen::VindPad(m_deal.map) == DoelMap)
            for (const Deal::Bestand& g : m_deal.gelezen) bestanden.Zet(g.naam, g.bytes);
        // Every other file of the old deal goes along.
        const bool vervangt = deal.Bestaat();
        if (vervangt) deal.NeemOver();
        deal.Bewaar();
        // A deal saved over one the list shows leaves the library's deals as they
        // were: the list loses its selection as a fresh listing would, without
        // listing thousands of deals again.
        if (vervangt) {
            for (int i = 0; i < lstAfTarpel->ListCount(); ++i)
                if (lstAfTarpel->List(i) == deal.Naam()) {
                    lstAfTarpel->ZetListIndex(-1);
                    return;
                }
        }
        LeesAftarpelSpellen();
    });
}
