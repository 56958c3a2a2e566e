// Saving the recorded play as a prepared deal of the library. Every file is made
// whole in a hidden folder inside the library first; a new deal is renamed into
// place in one step, an existing one gets each new file renamed over its old one,
// so a failed save leaves no half deal and loses no old file.

#include "frmtarpel03.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "bestanden.h"
#include "kaarten.h"
#include "padnamen.h"
#include "regels.h"
#include "tekens.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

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
        const bool mapBestaat = QFileInfo(DoelMap).isDir();
        if (mapBestaat && BestaatBestand(QDir(DoelMap).filePath(speelNaam)) == 1) {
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

        // The new files, whole, in a hidden folder of the library.
        QTemporaryDir werk(QDir(AftarpelMap).filePath(QStringLiteral(".opslaan-XXXXXX")));
        if (!werk.isValid()) Gooi(FoutNr::ToegangGeweigerd);
        const QDir nieuw(werk.path());
        QStringList regels;
        for (int i = 0; i < lstOpslaan->ListCount(); ++i) regels << lstOpslaan->List(i);
        SchrijfInformatieBestand(nieuw.filePath(infoNaam), info);
        Tekens::SchrijfRegels(nieuw.filePath(speelNaam), regels);

        if (!overschrijven) {
            if (m_deal.soort == Soort::ZORP) {
                // Regular files of the other program's deal only, no link followed, each
                // name checked; its own play and caption files are never replaced by them.
                const QString bron = Padnamen::VindPad(QDir(SpelMap).filePath(m_deal.naam));
                filSpellen->ZetPath(bron);
                for (int i = 0; i < filSpellen->ListCount(); ++i) {
                    const QString naam = filSpellen->List(i);
                    if (!naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) continue;
                    const QFileInfo fi(QDir(bron).filePath(naam));
                    if (fi.isSymLink() || !fi.isFile() || !Padnamen::IsVeiligeNaam(naam)) continue;
                    const QString doel = QStringLiteral("KUF_") + naam;
                    if (doel.compare(speelNaam, Qt::CaseInsensitive) == 0 || doel.compare(infoNaam, Qt::CaseInsensitive) == 0)
                        continue;
                    Tekens::SchrijfBytes(nieuw.filePath(doel), Tekens::LeesBytes(fi.filePath()));
                }
            }
        } else {
            // A box left as the reading filled it from no file writes no file.
            const auto schrijf = [&](const char* soort, const QString& getoond, const VbTextBox* vak,
                                     const QByteArray& gelezen) {
                if (gelezen.isNull() && vak->Text() == getoond) return;
                Tekens::SchrijfBytes(nieuw.filePath(SpelNaam + u' ' + QLatin1String(soort) + QStringLiteral(".txt")),
                                     TekstBestand(getoond, vak->Text(), gelezen));
            };
            schrijf("Vraag", m_deal.vraagGetoond, txtVraag, m_deal.vraag);
            schrijf("Antwoord", m_deal.antwoordGetoond, txtAntwoord, m_deal.antwoord);
        }

        if (!mapBestaat && !QFileInfo::exists(DoelMap)) {
            // A new deal appears whole or not at all.
            Bestanden::HernoemZonderVervangen(werk.path(), DoelMap);
            werk.setAutoRemove(false);
        } else {
            if (QFileInfo(DoelMap).isSymLink() || !QFileInfo(DoelMap).isDir()) Gooi(FoutNr::ToegangGeweigerd);
            // Each file replaces the one of its kind, whatever its letter case.
            for (const QString& naam : nieuw.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                const QString doel = Padnamen::VindPad(QDir(DoelMap).filePath(naam));
                if (std::rename(QFile::encodeName(nieuw.filePath(naam)).constData(),
                                QFile::encodeName(doel).constData()) != 0)
                    Gooi(FoutNr::ToegangGeweigerd);
            }
        }
        LeesAftarpelSpellen();
    });
}
