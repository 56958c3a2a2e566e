#include "frmtarpel07.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "bestanden.h"
#include "padnamen.h"
#include "schijfdetectie.h"
#include "schijven.h"
#include "schrijven.h"
#include "vensterhulp.h"
#include "vensters.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

using namespace Bas_Aftarpel;

namespace {


// The hourglass for the length of a copy, whatever way it ends.
struct Zandloper {
    // Qt keeps override cursors on a stack, so each one set needs one restore. The destructor
    // gives it also when an error leaves the copy halfway.
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
};

[[noreturn]] void GooiPad(int nummer, const QString& tekst, const QString& pad)
{
    // Both texts go in with one arg call, so a "%1" or "%2" inside a path is left as it is.
    Gooi(nummer, QStringLiteral("%1: %2").arg(tekst, pad));
}

// The device of the file system an open folder lies on.
qint64 Apparaat(const Schrijven::Map& map)
{
    // Asks the open descriptor and not the path, so the answer is about the folder that was
    // opened, even when something else now has its name. -1 when the system gives no answer.
    struct stat st {};
    return ::fstat(map.Fd(), &st) == 0 ? qint64(st.st_dev) : -1;
}

// A mount point can be long: a label that would run past its frame shows the
// middle of its caption as "…", the whole caption as its tip.
void PasInFrame(VbLabel* label, QWidget* frame)
{
    // The room from the label to the right side of the frame, less a margin of 120 twips: in a
    // frame of 5085 a label at 1230 has 3735 left. The label must already have its caption and its
    // place.
    const int ruimte = Twips::NaarPixels(Twips::Width(frame) - Twips::Left(label) - 120);
    label->setToolTip(label->Caption());
    if (label->width() <= ruimte) return;
    label->setText(label->fontMetrics().elidedText(label->Caption(), Qt::ElideMiddle, ruimte));
    // Gives the label the width that was worked out, so that it ends inside the frame.
    Twips::ZetWidth(label, Twips::VanPixels(ruimte));
}

} // namespace

frmTarpel07::frmTarpel07() : Formulier(QStringLiteral("frmTarpel07"))
{
    ZetClientGrootte(10530, 6855);
    setFixedSize(size());

    fraExporTeer = Maak<VbFrame>(this, QStringLiteral("fraExporTeer"), 60, 90, 5085, 6105);
    lstExporteer = Maak<VbList>(fraExporTeer, QStringLiteral("lstExporteer"), 180, 330, 4695, 4785);
    lblUSBStick = Maak<VbLabel>(fraExporTeer, QStringLiteral("lblUSBStick"), 180, 5190, 1000, 195);
    lblUSBDrive = Maak<VbLabel>(fraExporTeer, QStringLiteral("lblUSBDrive"), 1230, 5190, 1000, 195);
    chkSorteerExporteer = Maak<VbCheck>(fraExporTeer, QStringLiteral("chkSorteerExporteer"), 180, 5460, 3075, 285);
    chkSelecteerExporteer = Maak<VbCheck>(fraExporTeer, QStringLiteral("chkSelecteerExporteer"), 210, 5760, 2385, 255);
    cmdExporteer = Maak<VbButton>(fraExporTeer, QStringLiteral("cmdExporteer"), 3270, 5400, 1605, 585);
    dirExporteer = new VbDirList(fraExporTeer);
    Registreer(dirExporteer, QStringLiteral("dirExporteer"));

    fraImporteer = Maak<VbFrame>(this, QStringLiteral("fraImporteer"), 5370, 90, 5085, 6105);
    lstImporteer = Maak<VbList>(fraImporteer, QStringLiteral("lstImporteer"), 180, 360, 4695, 4785);
    lblNaar = Maak<VbLabel>(fraImporteer, QStringLiteral("lblNaar"), 180, 5190, 1000, 195);
    chkSorteerImporteer = Maak<VbCheck>(fraImporteer, QStringLiteral("chkSorteerImporteer"), 180, 5460, 3075, 285);
    chkSelecteerImporteer = Maak<VbCheck>(fraImporteer, QStringLiteral("chkSelecteerImporteer"), 180, 5760, 2385, 255);
    cmdImporteer = Maak<VbButton>(fraImporteer, QStringLiteral("cmdImporteer"), 3270, 5400, 1605, 585);

    cmdTerug = Maak<VbButton>(this, QStringLiteral("cmdTerug"), 60, 6300, 1515, 495);
    cmdCheckVoorUSB = Maak<VbButton>(this, QStringLiteral("cmdCheckVoorUSB"), 8460, 6300, 1995, 495);
    cmdCheckVoorUSB->hide();
    cmdFocus = MaakFocusKnop(0, 0, 1215, 375);
    lstDriveType = Maak<VbList>(this, QStringLiteral("lstDriveType"), 0, 0, 1215, 1000);
    lstDriveType->hide();
    lstDriveNaam = Maak<VbList>(this, QStringLiteral("lstDriveNaam"), 0, 0, 1215, 1000);
    lstDriveNaam->hide();
    dirImporteer = new VbDirList(this);
    Registreer(dirImporteer, QStringLiteral("dirImporteer"));

    for (VbLabel* l : {lblUSBStick, lblUSBDrive, lblNaar}) l->ZetAutoSize(true);
    for (VbList* l : {lstExporteer, lstImporteer}) l->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdExporteer->setEnabled(false);
    cmdImporteer->setEnabled(false);
    Vensterhulp::MaakWit(this);

    setTabOrder(lstExporteer, chkSorteerExporteer);
    setTabOrder(chkSorteerExporteer, chkSelecteerExporteer);
    setTabOrder(chkSelecteerExporteer, cmdExporteer);
    setTabOrder(cmdExporteer, lstImporteer);
    setTabOrder(lstImporteer, chkSorteerImporteer);
    setTabOrder(chkSorteerImporteer, chkSelecteerImporteer);
    setTabOrder(chkSelecteerImporteer, cmdImporteer);
    setTabOrder(cmdImporteer, cmdCheckVoorUSB);
    setTabOrder(cmdCheckVoorUSB, cmdTerug);

    connect(cmdTerug, &VbButton::Click, this, &frmTarpel07::cmdTerug_Click);
    connect(cmdCheckVoorUSB, &VbButton::Click, this, &frmTarpel07::cmdCheckVoorUSB_Click);
    connect(cmdExporteer, &VbButton::Click, this, &frmTarpel07::cmdExporteer_Click);
    connect(cmdImporteer, &VbButton::Click, this, &frmTarpel07::cmdImporteer_Click);
    connect(chkSorteerExporteer, &VbCheck::Click, this, &frmTarpel07::chkSorteerExporteer_Click);
    connect(chkSorteerImporteer, &VbCheck::Click, this, &frmTarpel07::chkSorteerImporteer_Click);
    connect(chkSelecteerExporteer, &VbCheck::Click, this, &frmTarpel07::chkSelecteerExporteer_Click);
    connect(chkSelecteerImporteer, &VbCheck::Click, this, &frmTarpel07::chkSelecteerImporteer_Click);
    connect(lstExporteer, &VbList::Click, this, &frmTarpel07::lstExporteer_Click);
    connect(lstImporteer, &VbList::Click, this, &frmTarpel07::lstImporteer_Click);
    // A click toggles the item after the current item moved: the rule runs again then.
    connect(lstExporteer, &QListWidget::itemSelectionChanged, this, &frmTarpel07::lstExporteer_Click);
    connect(lstImporteer, &QListWidget::itemSelectionChanged, this, &frmTarpel07::lstImporteer_Click);
}

// Empty when no stick is known. Otherwise the folder need not be there, which LeesImporteer
// checks.
QString frmTarpel07::USBMap() const
{
    if (USBDrive.isEmpty() || m_usbWortel.isEmpty()) return {};
    return Padnamen::VindPad(QDir(m_usbWortel).filePath(QStringLiteral("KUF_Spellen")));
}

void frmTarpel07::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        Centreer();
        setWindowTitle(LeesResString(75));
        Twips::ZetLeft(cmdFocus, Twips::SchermBreedte() + 10);
        QString map = BibliotheekMap();
        MaakMappen(map);
        LeesExporteer();
        const QString programma = QDir::toNativeSeparators(Padnamen::ProgrammaMap());
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        fraExporTeer->ZetCaption(LeesResString(76) + u' ' + programma);
        chkSorteerExporteer->ZetCaption(LeesResString(9));
        chkSorteerImporteer->ZetCaption(LeesResString(9));
        lblUSBStick->ZetCaption(LeesResString(77) + u':');
        lblUSBDrive->ZetCaption(LeesResString(78));
        // After the caption of lblUSBStick, whose width sets the place of this label.
        Twips::ZetLeft(lblUSBDrive, Twips::Left(lblUSBStick) + Twips::Width(lblUSBStick) + 32);
        lblNaar->ZetCaption(LeesResString(80) + QStringLiteral(": ") + programma);
        fraImporteer->ZetCaption(LeesResString(79) + u' ' + LeesResString(78));
        cmdCheckVoorUSB->ZetCaption(u'&' + LeesResString(81));
        cmdExporteer->ZetCaption(LeesResString(84));
        cmdImporteer->ZetCaption(LeesResString(85));
        chkSelecteerExporteer->ZetCaption(LeesResString(86));
        chkSelecteerImporteer->ZetCaption(LeesResString(86));
        // Last, because a stick that is found replaces the captions just given to lblUSBDrive and
        // fraImporteer, and PasInFrame measures from the place lblUSBDrive got above.
        ZoekUSB();
    });
}

void frmTarpel07::ZoekUSB()
{
    // A stick is only what the system lists now: without drive strings the lists
    // would keep a stick pulled out since.
    lstDriveType->Clear();
    lstDriveNaam->Clear();
    // The roots, their types and labels, and the stick's file system from one reading.
    const Schijven::EenLezing lezing;
    DisplyDriveTypes(*this, GetDriveStrings());
    // The four fields of the stick are cleared together, so nothing of an earlier stick remains
    // when none is found. m_gelezenStick is left alone: it tells where the import list came from,
    // and Kopieer compares it with the stick found now.
    USBDrive.clear();
    m_usbWortel.clear();
    m_usbApparaat = -1;
    m_usbSoort.clear();
    for (int i = 0; i < lstDriveNaam->ListCount(); ++i) {
        const QString entry = lstDriveNaam->List(i);
        // The name is compared in lower case, and the first drive marked this way is taken; a
        // second stick is not looked at.
        if (!entry.toLower().contains(QStringLiteral("[usb-drive]"))) continue;
        USBDrive = entry;
        // The root of the entry, from the list of roots beside it: a mount point
        // may hold anything, a colon or brackets included.
        if (i < lstDriveType->ListCount()) m_usbWortel = lstDriveType->List(i);
        m_usbApparaat = Schijven::ApparaatVan(m_usbWortel);
        m_usbSoort = Schijven::SoortVan(m_usbWortel);
        lblUSBDrive->ZetCaption(USBDrive);
        // After the caption, since the label is measured with its full text.
        PasInFrame(lblUSBDrive, fraExporTeer);
        fraImporteer->ZetCaption(LeesResString(79) + u' ' + USBDrive);
        break;
    }
}

void frmTarpel07::MeldGeenStick()
{
    Berichten::MsgBox(MetRegels(LeesResString(82)), Berichten::Knoppen::OK, Berichten::Icoon::Informatie,
                      windowTitle());
}

void frmTarpel07::ZonderHuidige(VbList* lijst)
{
    const QSignalBlocker blok(lijst);
    // NoUpdate takes the current item away and leaves the selection as it is. Without a current
    // item SelectieRegel does not touch the button.
    lijst->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void frmTarpel07::LeesExporteer()
{
    Val(QStringLiteral("frmTarpel07 - General - LeesExporteer"), [&] {
        Vensterhulp::VulMetMappen(lstExporteer, dirExporteer, BibliotheekMap(), chkSorteerExporteer->Value() == 1);
        ZonderHuidige(lstExporteer);
    });
}

void frmTarpel07::LeesImporteer()
{
    Val(QStringLiteral("frmTarpel07 - General - LeesImporteer"), [&] {
        // Without a stick the list stays as it is.
        if (USBDrive.isEmpty()) return;
        const QString map = USBMap();
        // Before the test for a folder, because isDir() follows a link and would accept one that
        // points to a folder elsewhere.
        if (Bestanden::IsKoppeling(map)) GooiPad(FoutNr::ToegangGeweigerd, QStringLiteral("Path/File access error"), map);
        if (!QFileInfo(map).isDir()) {
            Berichten::MsgBox(MetRegels(LeesResString(83)) + u' ' + USBDrive, Berichten::Knoppen::OK,
                              Berichten::Icoon::Informatie, windowTitle());
            return;
        }
        Vensterhulp::VulMetMappen(lstImporteer, dirImporteer, map, chkSorteerImporteer->Value() == 1);
        ZonderHuidige(lstImporteer);
        // Entry, root and device with a null character between them, which cannot occur in a path,
        // so the parts cannot run into each other. Set only once the list is filled, and built in
        // the same way in Kopieer; the two must stay alike.
        m_gelezenStick = USBDrive + QChar(0) + m_usbWortel + QChar(0) + QString::number(m_usbApparaat);
    });
}

// The import list is filled here and not in Form_Load, so it is read again each time this handler
// runs, and a message about a missing stick comes from here too.
void frmTarpel07::Form_Activate()
{
    Val(Label("Form", "Activate"), [&] {
        if (!USBDrive.isEmpty()) {
            LeesImporteer();
        } else {
            MeldGeenStick();
            cmdCheckVoorUSB->show();
        }
        Lid::SetFocus(cmdFocus);
    });
}

void frmTarpel07::cmdCheckVoorUSB_Click()
{
    Val(Label("cmdCheckVoorUSB", "Click"), [&] {
        // Hidden during the search and shown again only when there is still no stick.
        cmdCheckVoorUSB->hide();
        ZoekUSB();
        if (!USBDrive.isEmpty()) {
            LeesImporteer();
        } else {
            MeldGeenStick();
            cmdCheckVoorUSB->show();
        }
    });
}

void frmTarpel07::Sorteer(const Kant& kant, bool export_)
{
    // Turns the caption round at each click, while the two list readers take the order from the
    // value of the box. The caption therefore keeps in step only as long as one click means one
    // change of value.
    kant.sorteer->ZetCaption(kant.sorteer->Caption() != LeesResString(9) ? LeesResString(9) : LeesResString(10));
    if (export_)
        LeesExporteer();
    else
        LeesImporteer();
    // The select box's state holds for the new list too.
    const bool alles = kant.selecteer->Caption() == LeesResString(87);
    {
        const QSignalBlocker blok(kant.lijst);
        if (alles)
            kant.lijst->selectAll();
        else
            kant.lijst->clearSelection();
    }
    // Set by hand, because the blocked signals kept SelectieRegel from doing it. An empty list
    // leaves the button off.
    kant.knop->setEnabled(alles && kant.lijst->ListCount() > 0);
    Lid::SetFocus(cmdFocus);
}

void frmTarpel07::chkSorteerExporteer_Click()
{
    Val(Label("chkSorteerExporteer", "Click"), [&] { Sorteer(Export(), true); });
}

void frmTarpel07::chkSorteerImporteer_Click()
{
    Val(Label("chkSorteerImporteer", "Click"), [&] { Sorteer(Import(), false); });
}

void frmTarpel07::Selecteer(const Kant& kant)
{
    {
        const QSignalBlocker blok(kant.lijst);
        // The caption holds the state: 86 offers to select all, 87 to clear the selection. Sorteer
        // reads it too.
        if (kant.selecteer->Caption() == LeesResString(86)) {
            kant.selecteer->ZetCaption(LeesResString(87));
            kant.lijst->selectAll();
            kant.knop->setEnabled(kant.lijst->ListCount() > 0);
        } else {
            kant.selecteer->ZetCaption(LeesResString(86));
            kant.lijst->clearSelection();
            kant.knop->setEnabled(false);
        }
    }
    // Takes the focus mark away, so that a later run of SelectieRegel leaves the button as it was
    // set here.
    ZonderHuidige(kant.lijst);
    Lid::SetFocus(cmdFocus);
}

void frmTarpel07::chkSelecteerExporteer_Click()
{
    Val(Label("chkSelecteerExporteer", "Click"), [&] { Selecteer(Export()); });
}

void frmTarpel07::chkSelecteerImporteer_Click()
{
    Val(Label("chkSelecteerImporteer", "Click"), [&] { Selecteer(Import()); });
}

void frmTarpel07::SelectieRegel(const Kant& kant)
{
    // The current item of a multiple-choice list is the one with the focus mark,
    // chosen or not.
    if (kant.lijst->currentRow() != -1) {
        // Off first, then on again at the first chosen item, so the button is on exactly when at
        // least one deal is chosen.
        kant.knop->setEnabled(false);
        for (int i = 0; i < kant.lijst->ListCount(); ++i) {
            if (kant.lijst->item(i)->isSelected()) {
                kant.knop->setEnabled(true);
                break;
            }
        }
    }
    Lid::SetFocus(cmdFocus);
}

void frmTarpel07::lstExporteer_Click()
{
    Val(Label("lstExporteer", "Click"), [&] { SelectieRegel(Export()); });
}

void frmTarpel07::lstImporteer_Click()
{
    Val(Label("lstImporteer", "Click"), [&] { SelectieRegel(Import()); });
}

void frmTarpel07::Kopieer(bool export_)
{
    const Kant bron = export_ ? Export() : Import();
    bron.knop->setEnabled(false);
    const QString gelezen = m_gelezenStick;
    ZoekUSB();
    if (USBDrive.isEmpty()) {
        MeldGeenStick();
        bron.knop->setEnabled(true);
        Lid::SetFocus(cmdFocus);
        return;
    }
    const QString stick = USBDrive + QChar(0) + m_usbWortel + QChar(0) + QString::number(m_usbApparaat);
    // The names on the import side belong to the stick they were read from.
    if (!export_ && stick != gelezen)
        GooiPad(FoutNr::PadNietGevonden, QStringLiteral("The stick changed since its deals were listed"), USBDrive);
    const Zandloper zandloper;
    // Every copy works through folders opened once without following a link: what
    // is renamed or swapped for a link on the way is never followed.
    const Schrijven::Map bieb = Schrijven::Map::Open(BibliotheekMap());
    const Schrijven::Map wortel = Schrijven::Map::Open(m_usbWortel);
    // Nothing goes to or comes from a folder that is no longer on the stick found
    // (a stick pulled out leaves its mount point as a folder of the disk beneath).
    const auto opStick = [&](const Schrijven::Map& map) {
        if (Apparaat(map) != m_usbApparaat)
            GooiPad(FoutNr::PadNietGevonden, QStringLiteral("The stick is no longer there"), map.Pad());
    };
    opStick(wortel);
    const QString kuf = QStringLiteral("KUF_Spellen");
    const QString usbNaam = wortel.Vind(kuf).isEmpty() ? kuf : wortel.Vind(kuf);
    const Schrijven::Map usb = export_ ? wortel.MaakIn(usbNaam) : wortel.OpenIn(usbNaam);
    opStick(usb);
    const Schrijven::Map& bronMap = export_ ? bieb : usb;
    const Schrijven::Map& doelMap = export_ ? usb : bieb;
    // The library lies on this machine's own disk; only the stick's names are checked.
    const QString doelSoort = export_ ? m_usbSoort : QString();
    const int aantal = bron.lijst->ListCount();
    // Two deals of one copy that differ only in letter case would become one folder.
    QHash<QString, QString> gekozen;
    for (int i = 0; i < aantal; ++i) {
        const QListWidgetItem* item = bron.lijst->item(i);
        if (!item->isSelected()) continue;
        const QString ander = gekozen.value(item->text().toLower());
        if (!ander.isEmpty())
            Gooi(58, QStringLiteral("File already exists: %1 and %2 differ only in letter case").arg(ander, item->text()));
        gekozen.insert(item->text().toLower(), item->text());
    }
    for (int i = 0; i < aantal; ++i) {
        QListWidgetItem* item = bron.lijst->item(i);
        if (!item->isSelected()) continue;
        const QString deal = item->text();
        if (!Padnamen::IsVeiligeNaam(deal)) GooiPad(FoutNr::PadNietGevonden, QStringLiteral("Path not found"), deal);
        const QString bronNaam = bronMap.Vind(deal);
        if (bronNaam.isEmpty()) GooiPad(FoutNr::PadNietGevonden, QStringLiteral("Path not found"), bronMap.PadVan(deal));
        const Schrijven::Map bronDeal = bronMap.OpenIn(bronNaam);
        if (!export_) opStick(bronDeal);
        if (!Schijven::KanNaamHouden(doelSoort, deal))
            GooiPad(FoutNr::ToegangGeweigerd, QStringLiteral("The target cannot hold the name"), doelMap.PadVan(deal));
        const QStringList bestanden = bronDeal.Bestanden();
        // A file the target cannot hold, or that is a link (never followed), is
        // reported by name before anything of the deal is copied.
        for (const QString& link : bronDeal.Links())
            GooiPad(FoutNr::ToegangGeweigerd, QStringLiteral("The copy does not follow a link"), bronDeal.PadVan(link));
        for (const QString& bestand : bestanden)
            if (!Schijven::KanNaamHouden(doelSoort, bestand))
                GooiPad(FoutNr::ToegangGeweigerd, QStringLiteral("The target cannot hold the name"),
                        doelMap.PadVan(Padnamen::InMap(deal, bestand)));
        // A deal appears whole or not at all; one already there is replaced in one
        // step and keeps the files the copy does not bring.
        Schrijven::DealMap doel(doelMap, deal);
        for (const QString& bestand : bestanden) doel.Kopieer(bronDeal, bestand, bestand);
        doel.NeemOver();
        // The stick is written to its disk once, at the end.
        doel.Bewaar(false);
        const QSignalBlocker blok(bron.lijst);
        item->setSelected(false);
    }
    // What the stick reported done is on it before anyone pulls it out.
    if (export_) Bestanden::NaarSchijf(usb);
    // A deal a kill left put aside on either side is in sight again under a
    // recovered name: the user hears which.
    MeldHersteld(windowTitle());
    if (export_)
        LeesImporteer();
    else
        LeesExporteer();
    if (bron.selecteer->Value() == 1) bron.selecteer->ZetValue(0);
}

void frmTarpel07::cmdExporteer_Click()
{
    Val(Label("cmdExporteer", "Click"), [&] { Kopieer(true); });
}

void frmTarpel07::cmdImporteer_Click()
{
    Val(Label("cmdImporteer", "Click"), [&] { Kopieer(false); });
}

void frmTarpel07::cmdTerug_Click()
{
    Val(Label("cmdTerug", "Click"), [&] { Vensters::Ontlaad(this); });
}

void frmTarpel07::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    Val(Label("Form", "KeyUp"), [&] {
        // 27 is the Escape key, which closes the window as the button cmdTerug does.
        if (toets == 27) Vensters::Ontlaad(this);
    });
}

// `cancel` is left as it came, so this handler does not stop the window from closing.
void frmTarpel07::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    Val(Label("Form", "QueryUnload"), [&] { Vensterhulp::ZetHoofdvensterAan(); });
}
