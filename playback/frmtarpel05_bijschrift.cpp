// The caption of the chosen card: the enabling rule of the three buttons, saving,
// clearing after a question, and the preview cut as the player will show it.

#include "frmtarpel05.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "frmtarpel05_hulp.h"
#include "kaarten.h"
#include "tekens.h"
#include "knip_tekst.h"

using namespace Bas_Aftarpel;
using namespace Editorhulp;
using Tekens::ZonderBlanco;

void frmTarpel05::txtInformatie_Change()
{
    Val(Label("txtInformatie", "Change"), [&] {
        const bool iets = !ZonderBlanco(txtInformatie->Text()).isEmpty();
        // Saving and clearing need a chosen card besides.
        const bool kaart = TeSchrijvenKaart() >= 0;
        cmdGebruiken->setEnabled(iets && kaart);
        cmdWissen->setEnabled(iets && kaart);
        cmdVoorBeeld->setEnabled(iets);
    });
}

void frmTarpel05::PasVakAan()
{
    txtInformatie->setEnabled(TeSchrijvenKaart() >= 0);
    // Called directly because the chosen card or the deal can change while the text stays the
    // same, and the buttons depend on both.
    txtInformatie_Change();
}

// The choice is kept as text in the Tag of fraKaartMetTekst: "12" gives 12, while an empty or
// non-numeric tag fails toInt and gives -1, as does "52".
int frmTarpel05::TeSchrijvenKaart() const
{
    const QString tag = Lid::Tag(fraKaartMetTekst);
    bool ok = false;
    const int i = tag.toInt(&ok);
    if (!ok || i < 0 || i > 51) return -1;
    // The entries must be those of the deal on screen: after a caption file that
    // could not be read they hold another deal's, and nothing is written.
    if (m_infoMap.isEmpty() || m_infoMap != SpelMap || m_infoNaam != SpelNaam) return -1;
    // Callers index the list with the result and write the list out whole, so a partly filled one
    // counts as nothing to write.
    if (lstInformatie->ListCount() != Kaarten::AantalRecords) return -1;
    return i;
}

// Rewrites the whole caption file from the list, so the caller must put the changed entry in the
// list first.
void frmTarpel05::SchrijfBijschriften()
{
    QStringList entries;
    entries.reserve(lstInformatie->ListCount());
    for (int i = 0; i < lstInformatie->ListCount(); ++i) entries << lstInformatie->List(i);
    Kaarten::SchrijfInformatieBestand(Kaarten::DealBestand(QStringLiteral("informatie")), entries);
}

void frmTarpel05::cmdGebruiken_Click()
{
    Val(Label("cmdGebruiken", "Click"), [&] {
        const int i = TeSchrijvenKaart();
        if (i >= 0) {
            // Card index 0 to 51 becomes record number 1 to 52: with card 12 chosen, entry 12
            // becomes "13|" followed by the text.
            lstInformatie->item(i)->setText(QString::number(i + 1) + u'|' + txtInformatie->Text());
            SchrijfBijschriften();
        }
        Focus();
    });
}

void frmTarpel05::cmdWissen_Click()
{
    Val(Label("cmdWissen", "Click"), [&] {
        const int i = TeSchrijvenKaart();
        if (i < 0) {
            Focus();
            return;
        }
        const QString vraag = VulIn(LeesResString(71), LeesResString(72) + lblDezeKaart->Caption().toLower());
        if (Berichten::MsgBox(vraag, Berichten::Knoppen::JaNee, Berichten::Icoon::Vraag, windowTitle()) !=
            Berichten::vbYes) {
            Focus();
            return;
        }
        txtInformatie->ZetText(QString());
        // Number and bar stay behind, so the entry keeps its place and reads back as an empty
        // caption.
        lstInformatie->item(i)->setText(QString::number(i + 1) + u'|');
        SchrijfBijschriften();
        Focus();
    });
}

void frmTarpel05::cmdVoorBeeld_Click()
{
    Val(Label("cmdVoorBeeld", "Click"), [&] {
        // Deal, trick and card cannot be changed while the preview is open; cmdSluiten_Click
        // enables the three frames again.
        fraKaartMetTekst->setEnabled(false);
        fraSlag->setEnabled(false);
        fraSpellen->setEnabled(false);
        lstKnipTekst->Clear();
        txtKnipTekst->ZetText(txtInformatie->Text());
        Knip_Tekst::KnipDeTekst(txtKnipTekst, 5);
        QString tekst;
        for (int i = 0; i < lstKnipTekst->ListCount(); ++i) tekst += lstKnipTekst->List(i) + QStringLiteral("\r\n");
        txtVoorbeeld->ZetText(tekst);
        frmVoorbeeld->show();
        frmVoorbeeld->raise();
        Focus();
    });
}

void frmTarpel05::cmdSluiten_Click()
{
    Val(Label("cmdSluiten", "Click"), [&] {
        frmVoorbeeld->hide();
        // The cut lines, breaks included, replace the text in the caption box; list and file stay
        // as they were until cmdGebruiken_Click.
        txtInformatie->ZetText(txtVoorbeeld->Text());
        fraKaartMetTekst->setEnabled(true);
        fraSlag->setEnabled(true);
        fraSpellen->setEnabled(true);
        Focus();
    });
}
