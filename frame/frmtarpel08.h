#pragma once
// The error report window: shows the first error of the run, puts it on the
// clipboard, offers the error-report page, and ends the program however it closes.

#include "formulier.h"

class frmTarpel08 : public Formulier {
    Q_OBJECT
public:
    frmTarpel08();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void timPic_Timer();
    void cmdInterNet_Click();
    void cmdAfsluiten_Click();

    // The three lines of the report as they go on the clipboard.
    QString RapportTekst() const;

    VbPicture* picShow;
    VbPicture* picSurprice[2];
    VbLabel* lblWatWaar[6];
    VbLabel* lblFoutInfo[3];
    VbButton* cmdAfsluiten;
    VbButton* cmdInterNet;
    VbTimer* timPic;

private:
    void ZetKlembord();
};
