#pragma once
// The captions editor: a prepared deal walked trick by trick, a caption written,
// previewed, saved and cleared for any of its 52 cards.

#include "formulier.h"

class frmTarpel05 : public Formulier {
    Q_OBJECT
public:
    frmTarpel05();

    // The window, the deal list, the tricks and the cards (frmtarpel05.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyUp(int toets, int shift) override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void cmdTerug_Click();
    void chkSorteer_Click();
    void lstSpellen_Click();
    void vscrSlag_Change();
    void ZetJaNeePic();
    void picYesNo_Click(int index);
    void lblYesNo_Click(int index);
    void lblKaartNummer_Click(int index);
    void picKaart_Click(int index);
    void cmdToonSpel_Click();

    // The caption of the chosen card (frmtarpel05_bijschrift.cpp).
    void txtInformatie_Change();
    void cmdGebruiken_Click();
    void cmdWissen_Click();
    void cmdVoorBeeld_Click();
    void cmdSluiten_Click();

    // Play-order number (1 to 49) of the first card of the shown trick.
    qint16 EersteKaart = 0;
    bool NegeerSlagWijziging = false;
    bool BehoudTekst = false;

    VbFrame* fraSpellen;
    VbList* lstSpellen;
    VbCheck* chkSorteer;
    VbButton* cmdTerug;
    VbList* lstAfTarpel;
    VbFrame* fraSlag;
    VbLabel* lblSlag;
    VbTextBox* txtSlag;
    VbScroll* vscrSlag;
    VbLabel* lblUit;
    VbPicture* picKaart[5];
    VbLabel* lblKaartNummer[5];
    VbButton* cmdToonSpel;
    VbFrame* fraKaartMetTekst;
    VbPicture* picYesNo[52];
    VbLabel* lblYesNo[52];
    VbPicture* picJa;
    VbPicture* picNee;
    VbPicture* picBezig;
    VbList* lstInformatie;
    VbTextBox* txtInformatie;
    VbLabel* lblDezeKaart;
    VbButton* cmdWissen;
    VbButton* cmdVoorBeeld;
    VbButton* cmdGebruiken;
    VbFrame* frmVoorbeeld;
    VbTextBox* txtVoorbeeld;
    VbButton* cmdSluiten;
    VbTextBox* txtKnipTekst;
    VbList* lstKnipTekst;
    VbList* lstSlag;
    VbDirList* dirSpellen;
    VbButton* cmdFocus;

private:
    void MaakBesturingen();
    void Focus();
    // The four trick cards face down, their number labels without a number.
    void ToonRuggen();
    // Every cell numbered and marked as a card without a caption.
    void ZetCellenLeeg();
    // The deal whose caption file the entries of lstInformatie hold; empty while
    // they belong to no deal (before the first opening, after a failed read).
    QString m_infoMap;
    QString m_infoNaam;
    // The chosen card (0 to 51) when the entries belong to the current deal; -1
    // when there is nothing to write.
    int TeSchrijvenKaart() const;
    // The caption box takes text only while there is a card to write it to, so
    // nothing typed is lost in silence.
    void PasVakAan();
    void SchrijfBijschriften();
    bool m_sluit = false;
};
