#pragma once
// The USB window: deal folders copied between the library and the exchange folder
// KUF_Spellen in the root of the first USB stick.

#include "formulier.h"

class frmTarpel07 : public Formulier {
    Q_OBJECT
public:
    frmTarpel07();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyUp(int toets, int shift) override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void cmdTerug_Click();
    void cmdCheckVoorUSB_Click();
    void cmdExporteer_Click();
    void cmdImporteer_Click();
    void chkSorteerExporteer_Click();
    void chkSorteerImporteer_Click();
    void chkSelecteerExporteer_Click();
    void chkSelecteerImporteer_Click();
    void lstExporteer_Click();
    void lstImporteer_Click();

    void LeesExporteer();
    void LeesImporteer();

    // The lstDriveNaam entry of the stick in use; empty when the last search found none.
    QString USBDrive;
    // <stick root>/KUF_Spellen; empty without a stick.
    QString USBMap() const;

    VbFrame* fraExporTeer;
    VbList* lstExporteer;
    VbLabel* lblUSBStick;
    VbLabel* lblUSBDrive;
    VbCheck* chkSorteerExporteer;
    VbCheck* chkSelecteerExporteer;
    VbButton* cmdExporteer;
    VbDirList* dirExporteer;
    VbFrame* fraImporteer;
    VbList* lstImporteer;
    VbLabel* lblNaar;
    VbCheck* chkSorteerImporteer;
    VbCheck* chkSelecteerImporteer;
    VbButton* cmdImporteer;
    VbButton* cmdTerug;
    VbButton* cmdCheckVoorUSB;
    VbButton* cmdFocus;
    VbList* lstDriveType;
    VbList* lstDriveNaam;
    VbDirList* dirImporteer;

private:
    struct Kant {
        VbList* lijst;
        VbCheck* sorteer;
        VbCheck* selecteer;
        VbButton* knop;
    };
    Kant Export() const { return {lstExporteer, chkSorteerExporteer, chkSelecteerExporteer, cmdExporteer}; }
    Kant Import() const { return {lstImporteer, chkSorteerImporteer, chkSelecteerImporteer, cmdImporteer}; }

    void ZoekUSB();
    void Sorteer(const Kant& kant, bool export_);
    void Selecteer(const Kant& kant);
    void SelectieRegel(const Kant& kant);
    void Kopieer(bool export_);
    void ZonderHuidige(VbList* lijst);
    void MeldGeenStick();

    QString m_usbWortel;       // the stick's mount point
    qint64 m_usbApparaat = -1; // the device of the stick's file system at the last search
    QString m_usbSoort;        // the stick's file system type
    QString m_gelezenStick;    // the stick whose deals lstImporteer shows
};
