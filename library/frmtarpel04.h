#pragma once
// The rename window: a prepared deal of the library gets a new name under one of
// two number schemes, its folder and the text files in it together.

#include "formulier.h"
#include "tekstregel.h"

class frmTarpel04 : public Formulier {
    Q_OBJECT
public:
    frmTarpel04();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyUp(int toets, int shift) override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void cmdHerbenoem_Click();
    void cmdTerug_Click();
    void chkSorteerTarpel_Click();
    void lstAfTarpel_Click();
    void txtSpelNummer_Change();
    void txtSpelNummer_KeyPress(int& toets);
    void txtEigenSpelnummer_Change();
    void vscrSpelNummer_Change();
    void vscrEigenSpelnummer_Change();

    void LeesAfTarpelSpellen();

    // The three digits a number box's text gives: the number it begins with (a
    // sign, digits, a decimal point) plus 1000, its last three characters ("7"
    // 007, "1234" 234, "abc" 000, "-5" 995, "1e2" 001).
    static QString NummerVan(const QString& tekst);

    VbFrame* fraTarpel;
    VbList* lstAfTarpel;
    VbCheck* chkSorteerTarpel;
    VbDirList* dirAftarpel;
    VbLabel* lblOudNummer;
    VbFrame* fraHerbenoem;
    VbLabel* lblSpelNummer;
    VbTekstRegel* txtSpelNummer;
    VbScroll* vscrSpelNummer;
    VbFrame* fraEigenNaam;
    VbLabel* lblEigenSpelnummer;
    VbTekstRegel* txtEigenSpelnummer;
    VbScroll* vscrEigenSpelnummer;
    VbButton* cmdTerug;
    VbButton* cmdHerbenoem;
    VbButton* cmdFocus;
    VbList* lstSpelnummers;
    VbFileList* filSpellen;

private:
    VbTekstRegel* VakInGebruik() const;
    // The focus into the box in use with its text selected, the keys handled.
    void SelecteerVakInGebruik();
    void VerwerkScroll(VbScroll* balk, VbTekstRegel* eigen, VbTekstRegel* ander);
    // Renames the deal folder `oud` of the library and its text files to `nieuw`.
    void HernoemSpel(const QString& oud, const QString& nieuw);
    bool m_inLijstKlik = false;
};
