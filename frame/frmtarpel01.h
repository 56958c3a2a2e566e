/*
 * Declares a form that reacts to window events through the Form_ overrides and to its list, check
 * box and buttons through one Click handler each. The control pointers are public and have no
 * initialisers, so none may be read before code has assigned it. HelpBestand is static: one string
 * shared by all instances and readable without a window.
 */
#pragma once
// The main window: the deal library list and the hub that opens every other window.

#include "formulier.h"

class frmTarpel01 : public Formulier {
    Q_OBJECT
public:
    frmTarpel01();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyUp(int toets, int shift) override;
    // cancel comes in by reference, so what the override writes there reaches the caller.
    void Form_QueryUnload(bool& cancel, int modus) override;
    void lstSpellen_Click();
    void chkSorteer_Click();
    void cmdWissen_Click();
    void cmdTarpel_Click();
    void cmdNieuwSpel_Click();
    void cmdHerbenoem_Click();
    void cmdKaartenEditor_Click();
    void cmdImportExport_Click();
    void cmdAfsluiten_Click();
    void cmdDownLoaden_Click();

    VbPicture* picLogo;
    VbPicture* imaDeMaker;
    VbLabel* lblDeMaker;
    VbLabel* lblInfo;
    VbLabel* lblVersie;
    VbLabel* lblMelding;
    VbFrame* fraSpellen;
    VbList* lstSpellen;
    VbCheck* chkSorteer;
    VbButton* cmdDownLoaden;
    VbButton* cmdImportExport;
    VbButton* cmdHerbenoem;
    VbButton* cmdWissen;
    VbButton* cmdAfsluiten;
    VbButton* cmdNieuwSpel;
    VbButton* cmdKaartenEditor;
    VbButton* cmdTarpel;
    VbButton* cmdFocus;
    VbDirList* dirSpellen;
    VbFileList* filFiles;

    // The help file when <program folder>/help.chm is there.
    static inline QString HelpBestand;

private:
    void OpenMetUitgeschakeld(const QString& venster);
};
