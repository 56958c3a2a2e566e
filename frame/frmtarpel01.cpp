#include "frmtarpel01.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "leesspellen.h"
#include "mapwissen.h"
#include "padnamen.h"
#include "schrijven.h"
#include "systeem.h"
#include "twips.h"
#include "update.h"
#include "vensters.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Bas_Aftarpel;

frmTarpel01::frmTarpel01() : Formulier(QStringLiteral("frmTarpel01"))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    ZetClientGrootte(6945, 5085);
    setFixedSize(size());

    picLogo = Maak<VbPicture>(this, QStringLiteral("picLogo"), 270, 60, 3120, 810);
    picLogo->ZetBorderStyle(0);
    picLogo->ZetPicture(101);
    imaDeMaker = Maak<VbPicture>(this, QStringLiteral("imaDeMaker"), 1020, 1020, 1650, 1650);
    imaDeMaker->ZetBorderStyle(0);
    imaDeMaker->ZetPicture(102);
    lblDeMaker = Maak<VbLabel>(this, QStringLiteral("lblDeMaker"), 810, 2700, 2085, 195);
    lblDeMaker->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInfo = Maak<VbLabel>(this, QStringLiteral("lblInfo"), 345, 2970, 2955, 345);
    lblInfo->ZetLettertype(QStringLiteral("Verdana"), 14.25);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInfo->setWordWrap(false);
    lblVersie = Maak<VbLabel>(this, QStringLiteral("lblVersie"), 1500, 3360, 495, 150);
    lblVersie->ZetLettertype(QStringLiteral("Verdana"), 6);
    lblVersie->ZetAutoSize(true);
    lblVersie->setWordWrap(false);
    lblMelding = Maak<VbLabel>(this, QStringLiteral("lblMelding"), 870, 3570, 1965, 150);
    lblMelding->ZetLettertype(QStringLiteral("Verdana"), 6);
    lblMelding->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMelding->setWordWrap(false);

    fraSpellen = Maak<VbFrame>(this, QStringLiteral("fraSpellen"), 3630, 150, 3165, 3615);
    lstSpellen = Maak<VbList>(fraSpellen, QStringLiteral("lstSpellen"), 120, 270, 2925, 2985);
    chkSorteer = Maak<VbCheck>(fraSpellen, QStringLiteral("chkSorteer"), 90, 3300, 2175, 285);

    cmdDownLoaden = Maak<VbButton>(this, QStringLiteral("cmdDownLoaden"), 120, 4020, 1545, 435);
    cmdImportExport = Maak<VbButton>(this, QStringLiteral("cmdImportExport"), 1710, 4020, 1875, 435);
    cmdHerbenoem = Maak<VbButton>(this, QStringLiteral("cmdHerbenoem"), 3645, 4020, 1545, 435);
    cmdWissen = Maak<VbButton>(this, QStringLiteral("cmdWissen"), 5280, 4020, 1545, 435);
    cmdAfsluiten = Maak<VbButton>(this, QStringLiteral("cmdAfsluiten"), 120, 4530, 1545, 435);
    cmdNieuwSpel = Maak<VbButton>(this, QStringLiteral("cmdNieuwSpel"), 1740, 4530, 1845, 435);
    cmdKaartenEditor = Maak<VbButton>(this, QStringLiteral("cmdKaartenEditor"), 3645, 4530, 1545, 435);
    cmdTarpel = Maak<VbButton>(this, QStringLiteral("cmdTarpel"), 5280, 4530, 1545, 435);
    cmdFocus = MaakFocusKnop(0, 0, 1215, 375);

    dirSpellen = new VbDirList(this);
    Registreer(dirSpellen, QStringLiteral("dirSpellen"));
    filFiles = new VbFileList(this);
    Registreer(filFiles, QStringLiteral("filFiles"));

    connect(lstSpellen, &VbList::Click, this, &frmTarpel01::lstSpellen_Click);
    connect(chkSorteer, &VbCheck::Click, this, &frmTarpel01::chkSorteer_Click);
    connect(cmdWissen, &VbButton::Click, this, &frmTarpel01::cmdWissen_Click);
    connect(cmdTarpel, &VbButton::Click, this, &frmTarpel01::cmdTarpel_Click);
    connect(cmdNieuwSpel, &VbButton::Click, this, &frmTarpel01::cmdNieuwSpel_Click);
    connect(cmdHerbenoem, &VbButton::Click, this, &frmTarpel01::cmdHerbenoem_Click);
    connect(cmdKaartenEditor, &VbButton::Click, this, &frmTarpel01::cmdKaartenEditor_Click);
    connect(cmdImportExport, &VbButton::Click, this, &frmTarpel01::cmdImportExport_Click);
    connect(cmdAfsluiten, &VbButton::Click, this, &frmTarpel01::cmdAfsluiten_Click);
    connect(cmdDownLoaden, &VbButton::Click, this, &frmTarpel01::cmdDownLoaden_Click);
}

void frmTarpel01::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        TaalCode = 10;
        // A second copy ends at once; this copy keeps its lock while the main
        // window is loaded again after the player.
        if (!Systeem::HoudEnigeKopie(Padnamen::ProgrammaMap())) {
            Vensters::Einde();
            return;
        }
        const QString help = QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("help.chm"));
        if (BestaatBestand(help) == 1) HelpBestand = help;
        KaartRug = 2253;

        setWindowTitle(LeesResString(1) + u' ' + LeesResString(2));
        lblInfo->ZetCaption(LeesResString(1) + u' ' + LeesResString(2));
        lblMelding->ZetCaption(LeesResString(3));
        fraSpellen->ZetCaption(LeesResString(4));
        cmdWissen->ZetCaption(u'&' + LeesResString(5));
        cmdTarpel->ZetCaption(u'&' + LeesResString(6));
        cmdAfsluiten->ZetCaption(u'&' + LeesResString(7));
        cmdDownLoaden->ZetCaption(u'&' + LeesResString(8));
        chkSorteer->ZetCaption(LeesResString(9));
        cmdNieuwSpel->ZetCaption(u'&' + LeesResString(11));
        cmdHerbenoem->ZetCaption(u'&' + LeesResString(53));
        cmdKaartenEditor->ZetCaption(u'&' + LeesResString(57));
        cmdImportExport->ZetCaption(u'&' + LeesResString(75));
        lblVersie->ZetCaption(LeesResString(12) + QStringLiteral(" (%1.%2.%3) ")
                                                      .arg(QUORVENIX_VERSIE_MAJOR)
                                                      .arg(QUORVENIX_VERSIE_MINOR)
                                                      .arg(QUORVENIX_VERSIE_REVISIE));
        lblDeMaker->ZetCaption(LeesResString(51));

        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        Centreer();
        cmdHerbenoem->setEnabled(false);
        QString map = BibliotheekMap();
        MaakMappen(map);
        // What a kill left in the library is mended before the deals are listed.
        try {
            Schrijven::RuimOp(Schrijven::Map::Open(BibliotheekMap()));
        } catch (const VbFout&) {
            // A library that cannot be opened is reported when it is written.
        }
        // A deal a kill left put aside without a name is in the list again under a
        // recovered name: the user hears which.
        MeldHersteld(windowTitle());
        // The window waits for the version file; only its arrival counts.
        cmdDownLoaden->setEnabled(false);
        cmdDownLoaden->setEnabled(Update::ControleerUpdate());
    });
}

// Also runs on the return from another window, which may have added, renamed or removed deals. The
// list is therefore read again, and the buttons that need a chosen deal go off until
// lstSpellen_Click enables them.
void frmTarpel01::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] {
        Lid::SetFocus(cmdFocus);
        cmdNieuwSpel->setEnabled(true);
        cmdKaartenEditor->setEnabled(true);
        cmdImportExport->setEnabled(true);
        cmdHerbenoem->setEnabled(false);
        cmdWissen->setEnabled(false);
        cmdTarpel->setEnabled(false);
        // The hook stays empty until it is assigned. Calling an empty std::function throws, and
        // Val would then skip the reading of the list below.
        if (ZetVariabelenOpNulHaak) ZetVariabelenOpNulHaak();
        Kaarten::LeesSpellen(*this, dirSpellen, BibliotheekMap(), chkSorteer->Value());
        // Takes back the enabling above when the library holds no deals; the count is only right
        // after LeesSpellen.
        if (lstSpellen->ListCount() == 0) cmdKaartenEditor->setEnabled(false);
        // Unloads the other loaded windows, so an activation of this window leaves it as the only
        // one, apart from any window whose unloading fails.
        SluitAndereForms();
    });
}

void frmTarpel01::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    Val(Label("Form", "KeyUp"), [&] {
        // Key code 27 ends the program at once, just like the exit button, without a question.
        if (toets == 27) Vensters::Einde();
    });
}

void frmTarpel01::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    // Unloading follows; the program ends when no window remains loaded.
}

void frmTarpel01::lstSpellen_Click()
{
    Val(Label("lstSpellen", "Click"), [&] {
        // Without a chosen row the shared deal variables keep their values and the buttons stay as
        // they are.
        if (lstSpellen->ListIndex() == -1) {
            Lid::SetFocus(cmdFocus);
            update();
            return;
        }
        const QString naam = lstSpellen->Text();
        // The deal's folder lies directly in the library under the name shown in the list. The
        // shared values are set before the buttons go on, so a window opened from here finds its
        // deal ready.
        SpelMap = Padnamen::InMap(BibliotheekMap(), naam);
        DoelMap = SpelMap;
        SpelNaam = naam;
        cmdTarpel->setEnabled(true);
        cmdWissen->setEnabled(true);
        cmdHerbenoem->setEnabled(true);
        Lid::SetFocus(cmdFocus);
    });
}

void frmTarpel01::chkSorteer_Click()
{
    Val(Label("chkSorteer", "Click"), [&] {
        // The list is about to be read again, so the buttons that act on a chosen deal go off
        // first.
        cmdHerbenoem->setEnabled(false);
        cmdWissen->setEnabled(false);
        cmdTarpel->setEnabled(false);
        // The caption flips between texts 9 and 10 by comparing what it shows now. That relies on
        // Form_Load having started it with text 9.
        chkSorteer->ZetCaption(chkSorteer->Caption() == LeesResString(9) ? LeesResString(10) : LeesResString(9));
        Kaarten::LeesSpellen(*this, dirSpellen, BibliotheekMap(), chkSorteer->Value());
        Lid::SetFocus(cmdFocus);
    });
}

void frmTarpel01::cmdWissen_Click()
{
    Val(Label("cmdWissen", "Click"), [&] {
        // The buttons go off before anything else, so whichever way this ends, by an error, a No
        // or a delete, a deal must be chosen again before the next action.
        cmdWissen->setEnabled(false);
        cmdHerbenoem->setEnabled(false);
        cmdTarpel->setEnabled(false);
        // Nothing highlighted (the highlight cleared after a choice): there is no
        // deal to ask about.
        if (lstSpellen->ListIndex() == -1) {
            Lid::SetFocus(cmdFocus);
            return;
        }
        const QString naam = lstSpellen->Text();
        // The name becomes part of a path that will be deleted, so it is checked before that path
        // is built. Gooi leaves the body and Val reports the error.
        if (!Padnamen::IsVeiligeNaam(naam)) Gooi(FoutNr::PadNietGevonden);
        const QString bibliotheek = BibliotheekMap();
        const QString map = Padnamen::InMap(bibliotheek, naam);
        // The folder as it is now; the delete after the answer removes this one
        // only, relative to the library and following no link.
        const MapWissen::Gezien gezien = MapWissen::Bekijk(bibliotheek, naam);
        // For a link the contents are not examined, because they belong to the folder it points
        // to.
        if (!gezien.isLink) {
            filFiles->ZetPath(map);
            // A delete that would leave something behind (a hidden file, a
            // folder) does not start: reported, nothing asked, nothing deleted.
            if (!MapWissen::Blijvers(map).isEmpty()) Gooi(FoutNr::ToegangGeweigerd);
        }
        // The "~" in text 56 becomes the name of the deal. No value for "+" is passed, so a plus
        // sign in the text stays as it is.
        const int antwoord = Berichten::MsgBox(VulIn(LeesResString(56), naam), Berichten::Knoppen::JaNee,
                                               Berichten::Icoon::Vraag, windowTitle());
        if (antwoord == Berichten::vbNo) {
            // Clearing the highlight matches the buttons, which are already off.
            lstSpellen->ZetListIndex(-1);
        } else {
            // Receives the folder as seen before the question, not a fresh look. The list is read
            // again only after a delete that raised no error.
            MapWissen::Verwijder(bibliotheek, naam, gezien);
            Kaarten::LeesSpellen(*this, dirSpellen, BibliotheekMap(), chkSorteer->Value());
        }
        Lid::SetFocus(cmdFocus);
    });
}

void frmTarpel01::cmdTarpel_Click()
{
    Val(Label("cmdTarpel", "Click"), [&] {
        if (!Vensters::IsGeregistreerd(QStringLiteral("frmTarpel02"))) return;
        // The player is shown before this window unloads, because the program ends when no window
        // remains loaded. The unload comes last, so nothing here uses the form after it.
        Vensters::Toon(QStringLiteral("frmTarpel02"));
        Vensters::Ontlaad(this);
    });
}

void frmTarpel01::cmdNieuwSpel_Click()
{
    Val(Label("cmdNieuwSpel", "Click"), [&] {
        // Leaves the main window enabled, unlike the windows opened through OpenMetUitgeschakeld.
        if (!Vensters::IsGeregistreerd(QStringLiteral("frmTarpel03"))) return;
        Vensters::Toon(QStringLiteral("frmTarpel03"));
    });
}

// Shared by rename, the editor and import/export. The registration test comes first, so that an
// unknown window does not leave the main window disabled with nothing opened. Disabling it keeps
// the chosen deal from being changed while the other window works with it.
void frmTarpel01::OpenMetUitgeschakeld(const QString& venster)
{
    if (!Vensters::IsGeregistreerd(venster)) return;
    setEnabled(false);
    Vensters::Toon(venster);
}

void frmTarpel01::cmdHerbenoem_Click()
{
    Val(Label("cmdHerbenoem", "Click"), [&] { OpenMetUitgeschakeld(QStringLiteral("frmTarpel04")); });
}

void frmTarpel01::cmdKaartenEditor_Click()
{
    Val(Label("cmdKaartenEditor", "Click"), [&] { OpenMetUitgeschakeld(QStringLiteral("frmTarpel05")); });
}

void frmTarpel01::cmdImportExport_Click()
{
    Val(Label("cmdImportExport", "Click"), [&] { OpenMetUitgeschakeld(QStringLiteral("frmTarpel07")); });
}

void frmTarpel01::cmdAfsluiten_Click() { Vensters::Einde(); }

void frmTarpel01::cmdDownLoaden_Click()
{
    Val(Label("cmdDownLoaden", "Click"), [&] {
        const Update::Uitkomst uitkomst = Update::HaalInstallatie(this);
        // Only a download that came back as Gecontroleerd is started. The user is told first, then
        // the installer starts, and the program ends right after it.
        if (uitkomst == Update::Uitkomst::Gecontroleerd) {
            Berichten::MsgBox(LeesResString(66), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, windowTitle());
            Update::StartInstallatie();
            Vensters::Einde();
            return;
        }
        // A download the user stopped asks nothing: the window stays as it was.
        if (uitkomst == Update::Uitkomst::NietGehaald &&
            Berichten::MsgBox(MetRegels(LeesResString(105)), Berichten::Knoppen::JaNee, Berichten::Icoon::Informatie,
                              windowTitle()) == Berichten::vbYes)
            QDesktopServices::openUrl(QUrl(Update::AdresDownloadPagina()));
        Lid::SetFocus(cmdFocus);
    });
}
