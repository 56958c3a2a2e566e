#pragma once
// The player: the current deal on a card table that fills the screen, played
// back card by card at the chosen speed.

#include "formulier.h"

class frmTarpel02 : public Formulier {
    Q_OBJECT
public:
    frmTarpel02();

    // The window, its layout and the speed setting (frmtarpel02.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void txtInformatie_GotFocus();
    void txtSnelHeid_GotFocus();
    void txtVraag_GotFocus();
    void vscrSnelHeid_Change();

    // Playback (frmtarpel02_spelen.cpp).
    void cmdStart_Click();
    void timSpeelKaart_Timer();
    void cmdVerder_Click();
    void cmdTerug_Click();
    void Form_KeyUp(int toets, int shift) override;
    void Form_QueryUnload(bool& cancel, int modus) override;

    // Playback interval in milliseconds.
    static inline qint16 Snelheid = 1000;
    bool BezigMetLaden = false;

    // The window's own controls; the card table's controls are reached by name.
    VbPicture* picBack = nullptr;
    VbButton* cmdStart = nullptr;
    VbButton* cmdVerder = nullptr;
    VbButton* cmdTerug = nullptr;
    VbButton* cmdFocus = nullptr;
    VbTimer* timSpeelKaart = nullptr;
    VbPicture* picSnelheid = nullptr;
    VbLabel* lblSnelHeid = nullptr;
    VbTextBox* txtSnelHeid = nullptr;
    VbScroll* vscrSnelHeid = nullptr;
    VbList* lstSnelheid = nullptr;
    VbList* lstKaarten = nullptr;
    VbTextBox* txtVraag = nullptr;
    VbTextBox* txtInformatie = nullptr;
    VbTextBox* txtKnipTekst = nullptr;
    VbList* lstKnipTekst = nullptr;
    VbFrame* fraBieding = nullptr;
    VbFrame* fraSlagen = nullptr;

private:
    void MaakBesturingen();
    bool m_sluit = false;
};
