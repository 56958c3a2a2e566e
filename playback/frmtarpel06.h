#pragma once
// The deal viewer: the four hands of the deal open in the captions editor, all
// face up at once with the small card pictures, rescaled with the window.

#include "formulier.h"

class frmTarpel06 : public Formulier {
    Q_OBJECT
public:
    frmTarpel06();

    void cmdTerug_Click();
    void Form_KeyUp(int toets, int shift) override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void Form_Resize();

    // The deal number of a deal name: the number its second blank-separated field
    // begins with, without leading zeros, "0" when that field begins with no digit;
    // a name without a blank is read as the number it begins with itself.
    static QString DealNummer(const QString& spelNaam);

    VbPicture* picBack;
    VbButton* cmdTerug;
    VbFrame* fraSlagen;
    VbList* lstAfTarpel;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void LegKaartenNeer();
    bool m_sluit = false;
};
