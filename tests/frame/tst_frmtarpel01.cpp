// The main window: captions and layout, the library list in both orders, choosing
// and deleting a deal (never outside the library), opening the other windows and
// ending the program.

#include "bas_aftarpel.h"
#include "frmtarpel01.h"
#include "schrijven.h"
#include "testhulp.h"
#include "twips.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Bas_Aftarpel;

namespace {

// A window of another subsystem, standing in for the real one: as it closes it
// enables the main window again, or shows it (the preparation window).
class Ander : public Formulier {
    Q_OBJECT
public:
    explicit Ander(const QString& naam) : Formulier(naam) {}
    // Leaves cancel as it came, so this window raises no objection to its own closing. Its name
    // chooses the way back to the main window, and knopOpentVenster relies on both ways.
    void Form_QueryUnload(bool& cancel, int modus) override
    {
        Q_UNUSED(cancel)
        Q_UNUSED(modus)
        if (Naam() == QStringLiteral("frmTarpel03"))
            Vensters::Toon(QStringLiteral("frmTarpel01"));
        else
            Vensters::Geef(QStringLiteral("frmTarpel01"))->setEnabled(true);
    }
};

// The windows that Open takes out of the registration. The report window frmTarpel08 is not among
// them, because tests of failures expect it to load.
const QStringList AndereVensters = {"frmTarpel03", "frmTarpel04", "frmTarpel05", "frmTarpel07"};

// The deal folders, each with one file.
void MaakSpellen(const TestHulp::Omgeving& o, const QStringList& namen)
{
    // Made even when there are no names, which gives legeBibliotheek its empty library. A second
    // call adds deals to those already there, as knopOpentVenster does while another window is
    // open.
    QDir().mkpath(o.Pad(QStringLiteral("aftarpel")));
    for (const QString& n : namen)
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/%1/%1 Contract.txt").arg(n)), "3SA Zuid\r\n");
}

// Shows the main window with the other windows unregistered, so a test that wants one must
// register it after this call. Deals must be on disk beforehand, since the list is filled as the
// window opens. The result can be null when the start ends the program, which tweedeKopie allows
// for.
frmTarpel01* Open()
{
    for (const QString& n : AndereVensters) Vensters::Schrap(n);
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    return qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
}

// Takes the entries in list order, so one comparison checks both which deals are shown and how
// they are sorted.
QStringList Lijst(const frmTarpel01* f)
{
    QStringList uit;
    for (int i = 0; i < f->lstSpellen->ListCount(); ++i) uit << f->lstSpellen->List(i);
    return uit;
}

// Which of cmdHerbenoem, cmdWissen and cmdTarpel are enabled, as "HWT" letters.
QString DealKnoppen(const frmTarpel01* f)
{
    // A button's own state, whether or not the window is disabled.
    return QString(f->cmdHerbenoem->isEnabledTo(f) ? QStringLiteral("H") : QString()) +
           (f->cmdWissen->isEnabledTo(f) ? QStringLiteral("W") : QString()) +
           (f->cmdTarpel->isEnabledTo(f) ? QStringLiteral("T") : QString());
}

// Tries each control type that has a caption in turn. An unknown type, or a null from a name that
// was not found, gives "?", which matches no expected caption, so the row fails instead of
// crashing.
QString Opschrift(QObject* o)
{
    if (auto* k = qobject_cast<VbButton*>(o)) return k->Caption();
    if (auto* l = qobject_cast<VbLabel*>(o)) return l->Caption();
    if (auto* r = qobject_cast<VbFrame*>(o)) return r->Caption();
    if (auto* c = qobject_cast<VbCheck*>(o)) return c->Caption();
    return QStringLiteral("?");
}

} // namespace

class TestFrmTarpel01 : public QObject {
    Q_OBJECT

private slots:
    void opschriften_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("lblInfo") << "lblInfo" << "Quorvenix Gruvel";
        QTest::newRow("lblDeMaker") << "lblDeMaker" << "De maker";
        QTest::newRow("fraSpellen") << "fraSpellen" << "Spellen";
        // The caption of the unticked box, which names the order that ticking it would bring;
        // volgordeBeideKanten follows it through both states.
        QTest::newRow("chkSorteer") << "chkSorteer" << "Sorteer hoog-&laag";
        QTest::newRow("cmdWissen") << "cmdWissen" << "&Wissen";
        QTest::newRow("cmdTarpel") << "cmdTarpel" << "&Tarpel";
        QTest::newRow("cmdAfsluiten") << "cmdAfsluiten" << "&Afsluiten";
        QTest::newRow("cmdDownLoaden") << "cmdDownLoaden" << "&Downloaden";
        QTest::newRow("cmdNieuwSpel") << "cmdNieuwSpel" << "&Nieuw spel (ZORP)";
        QTest::newRow("cmdHerbenoem") << "cmdHerbenoem" << "&Herbenoem";
        QTest::newRow("cmdKaartenEditor") << "cmdKaartenEditor" << "&Editor";
        QTest::newRow("cmdImportExport") << "cmdImportExport" << "&Import/Export";
    }

    void opschriften()
    {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        TestHulp::Omgeving o;
        frmTarpel01* f = Open();
        QCOMPARE(Opschrift(f->Besturing(naam)), tekst);
    }

    void titelVersieEnMelding()
    {
        TestHulp::Omgeving o;
        frmTarpel01* f = Open();
        QCOMPARE(f->windowTitle(), QStringLiteral("Quorvenix Gruvel"));
        // Three numbers without leading zeros and a blank at the end: "Versie (1.0.12) " passes,
        // "Versie (01.0.0) " does not.
        QVERIFY(QRegularExpression(QStringLiteral("^Versie \\((0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\) $"))
                    .match(f->lblVersie->Caption())
                    .hasMatch());
        QCOMPARE(f->lblMelding->Caption(), LeesResString(3));
        // LeesResString gives an empty text for an unknown number, so the comparison above could
        // succeed with both sides empty.
        QVERIFY(!f->lblMelding->Caption().isEmpty());
        // Shared variables that must hold these values once the main window is open.
        QCOMPARE(KaartRug, qint16(2253));
        QCOMPARE(TaalCode, qint16(10));
    }

    void indeling_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QRectF>("twips");
        QTest::newRow("picLogo") << "picLogo" << QRectF(270, 60, 3120, 810);
        QTest::newRow("lblInfo") << "lblInfo" << QRectF(345, 2970, 2955, 345);
        QTest::newRow("fraSpellen") << "fraSpellen" << QRectF(3630, 150, 3165, 3615);
        // Measured from the corner of fraSpellen, not of the window: 120 + 2925 = 3045 stays
        // within the frame's width of 3165. The same goes for chkSorteer, which ends at 3300 + 285
        // = 3585 of 3615.
        QTest::newRow("lstSpellen") << "lstSpellen" << QRectF(120, 270, 2925, 2985);
        QTest::newRow("chkSorteer") << "chkSorteer" << QRectF(90, 3300, 2175, 285);
        QTest::newRow("cmdImportExport") << "cmdImportExport" << QRectF(1710, 4020, 1875, 435);
        QTest::newRow("cmdWissen") << "cmdWissen" << QRectF(5280, 4020, 1545, 435);
        QTest::newRow("cmdNieuwSpel") << "cmdNieuwSpel" << QRectF(1740, 4530, 1845, 435);
        QTest::newRow("cmdTarpel") << "cmdTarpel" << QRectF(5280, 4530, 1545, 435);
    }

    void indeling()
    {
        QFETCH(QString, naam);
        QFETCH(QRectF, twips);
        TestHulp::Omgeving o;
        frmTarpel01* f = Open();
        auto* w = qobject_cast<QWidget*>(f->Besturing(naam));
        // The widget holds pixels and is read back in twips. At 15 twips to a pixel all expected
        // values are whole pixels, for example 3120 / 15 = 208, so the exact comparison loses
        // nothing to rounding.
        QCOMPARE(QRectF(Twips::Left(w), Twips::Top(w), Twips::Width(w), Twips::Height(w)), twips);
    }

    void vensterEnFocusknop()
    {
        TestHulp::Omgeving o;
        frmTarpel01* f = Open();
        QCOMPARE(f->size(), QSize(463, 339)); // 6945 x 5085 twips
        // The button sits just past the right edge of the screen, so it can hold the focus without
        // being seen.
        QCOMPARE(Twips::Left(f->cmdFocus), Twips::SchermBreedte() + 10);
        // Centred on the screen. What is left after 6945 can be odd, for example 28800 - 6945 =
        // 21855, so the expected value goes through the same Div and NaarPixels helpers to round
        // alike.
        QCOMPARE(f->x(), Twips::NaarPixels(double(Twips::Div(Twips::SchermBreedte() - 6945, 2))));
        QCOMPARE(f->y(), Twips::NaarPixels(double(Twips::Div(Twips::SchermHoogte() - 5085, 2))));
        // A widget has the keyboard focus only while its window is active, which a test run cannot
        // count on here; the focus is checked only when the window is active.
        QVERIFY(f->cmdFocus->hasFocus() || !f->isActiveWindow());
        QCOMPARE(f->chkSorteer->Value(), 0);
        QVERIFY(!f->cmdDownLoaden->isEnabled());
    }

    void volgordeBeideKanten()
    {
        TestHulp::Omgeving o;
        // Given out of order, so that the sorted list cannot come from the order of creation.
        MaakSpellen(o, {"Spel 005", "KUF_Spel 002", "KUF_Spel 001"});
        // A loose file in the library is not a deal and must stay out of both lists.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/los.txt")), "geen spel");
        frmTarpel01* f = Open();
        const QStringList oplopend{"KUF_Spel 001", "KUF_Spel 002", "Spel 005"};
        const QStringList aflopend{"Spel 005", "KUF_Spel 002", "KUF_Spel 001"};
        QCOMPARE(Lijst(f), oplopend);
        f->lstSpellen->ZetListIndex(0);
        QCOMPARE(DealKnoppen(f), QStringLiteral("HWT"));
        f->chkSorteer->ZetValue(1);
        QCOMPARE(Lijst(f), aflopend);
        QCOMPARE(f->chkSorteer->Caption(), QStringLiteral("Sorteer &laag-hoog"));
        // Changing the order fills the list again and the choice is lost, so the buttons that work
        // on a chosen deal go off as well.
        QCOMPARE(DealKnoppen(f), QString());
        f->chkSorteer->ZetValue(0);
        QCOMPARE(Lijst(f), oplopend);
        QCOMPARE(f->chkSorteer->Caption(), QStringLiteral("Sorteer hoog-&laag"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void opruimenBijStart()
    {
        // A deal a killed write had put aside is back in the list at the next start,
        // and no leftover of ours stays in the library.
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        // As a kill of another process leaves them: a deal put aside with its mark,
        // and a half-built new deal.
        const QString opzij = QString::fromLatin1(Schrijven::Voorvoegsel) + QStringLiteral("1-1");
        QVERIFY(QDir().rename(o.Pad(QStringLiteral("aftarpel/Spel 005")), o.Pad(QStringLiteral("aftarpel/") + opzij)));
        // The mark stands beside the folder, under the same name plus ".merk". The deal comes back
        // under the first name in it, "Spel 005"; the second, "Spel 007", must not appear in the
        // library.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/") + opzij + QStringLiteral(".merk")),
                                 "Spel 005\nSpel 007\n");
        // This folder has no mark, so there is no deal to bring back and it must disappear.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/") + QString::fromLatin1(Schrijven::Voorvoegsel) +
                                       QStringLiteral("1-2/KUF_Spel 003 Contract.txt")),
                                 "3SA Zuid\r\n");
        frmTarpel01* f = Open();
        QCOMPARE(Lijst(f), (QStringList{"KUF_Spel 001", "Spel 005"}));
        // Files and hidden entries are listed too, so a leftover that the deal list would not show
        // still fails the test.
        QCOMPARE(QDir(o.Pad(QStringLiteral("aftarpel"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"KUF_Spel 001", "Spel 005"}));
        QCOMPARE(TestHulp::LeesBestand(o.Pad(QStringLiteral("aftarpel/Spel 005/Spel 005 Contract.txt"))),
                 QByteArray("3SA Zuid\r\n"));
    }

    void hersteldBijStart()
    {
        // A deal put aside whose mark names nothing (a pulled stick) is never swept
        // away: it is in the list under a recovered name, and the user hears which.
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 003"});
        const QString opzij = QString::fromLatin1(Schrijven::Voorvoegsel) + QStringLiteral("1-1");
        QVERIFY(QDir().rename(o.Pad(QStringLiteral("aftarpel/Spel 003")), o.Pad(QStringLiteral("aftarpel/") + opzij)));
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/") + opzij + QStringLiteral(".merk")), "");
        frmTarpel01* f = Open();
        QCOMPARE(Lijst(f), (QStringList{"Hersteld", "KUF_Spel 001"}));
        QCOMPARE(TestHulp::LeesBestand(o.Pad(QStringLiteral("aftarpel/Hersteld/Spel 003 Contract.txt"))),
                 QByteArray("3SA Zuid\r\n"));
        QCOMPARE(o.vragen.size(), 1);
        QCOMPARE(o.vragen[0].tekst, QStringLiteral("Hersteld"));
        QCOMPARE(o.vragen[0].knoppen, Berichten::Knoppen::OK);
    }

    void spelKiezen()
    {
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "KUF_Spel 002", "Spel 005"});
        frmTarpel01* f = Open();
        QCOMPARE(DealKnoppen(f), QString());
        // The editor button needs a library with deals in it, not a chosen deal; legeBibliotheek
        // shows it disabled when there are none.
        QVERIFY(f->cmdKaartenEditor->isEnabled());
        // Index 2 in ascending order is "Spel 005". Choosing it fills the three shared variables
        // that name the current deal.
        f->lstSpellen->ZetListIndex(2);
        const QString map = o.Pad(QStringLiteral("aftarpel/Spel 005"));
        QCOMPARE(SpelMap, map);
        QCOMPARE(DoelMap, map);
        QCOMPARE(SpelNaam, QStringLiteral("Spel 005"));
        QCOMPARE(f->lstSpellen->Text(), QStringLiteral("Spel 005"));
        QCOMPARE(DealKnoppen(f), QStringLiteral("HWT"));
        // Clearing the choice from code keeps the current deal and its buttons. A user's
        // Ctrl+click ends differently, as keuzeGewistWistNiets shows.
        f->lstSpellen->ZetListIndex(-1); // no entry: nothing else happens
        QCOMPARE(SpelNaam, QStringLiteral("Spel 005"));
        QCOMPARE(DealKnoppen(f), QStringLiteral("HWT"));
    }

    void tabKiestGeenSpel()
    {
        // The list takes the focus by Tab: nothing is highlighted, so nothing is
        // chosen and the deal buttons stay off.
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        frmTarpel01* f = Open();
        // Key presses move the focus only in an active window, so the test waits for that before
        // it sends Tab.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->cmdFocus->hasFocus());
        QTest::keyClick(f->cmdFocus, Qt::Key_Tab);
        QVERIFY(f->lstSpellen->hasFocus());
        QCOMPARE(f->lstSpellen->ListIndex(), -1);
        QCOMPARE(f->lstSpellen->Text(), QString());
        QCOMPARE(SpelNaam, QString());
        QCOMPARE(DealKnoppen(f), QString());
        QTest::keyClick(f->lstSpellen, Qt::Key_Down); // the first arrow chooses the first deal
        QCOMPARE(SpelNaam, QStringLiteral("KUF_Spel 001"));
        QCOMPARE(DealKnoppen(f), QStringLiteral("HWT"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void keuzeGewistWistNiets()
    {
        // Ctrl+click clears the highlight of the chosen deal: Wissen then has no
        // deal to ask about and deletes nothing.
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        frmTarpel01* f = Open();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // visualItemRect answers in the coordinates of the viewport, which is why the clicks go to
        // the viewport and not to the list itself.
        const QPoint tweede = f->lstSpellen->visualItemRect(f->lstSpellen->item(1)).center();
        QTest::mouseClick(f->lstSpellen->viewport(), Qt::LeftButton, {}, tweede);
        QCOMPARE(SpelNaam, QStringLiteral("Spel 005"));
        QTest::mouseClick(f->lstSpellen->viewport(), Qt::LeftButton, Qt::ControlModifier, tweede);
        QCOMPARE(f->lstSpellen->ListIndex(), -1);
        QCOMPARE(f->lstSpellen->Text(), QString());
        QTest::mouseClick(f->cmdWissen, Qt::LeftButton);
        QVERIFY(o.vragen.isEmpty());
        QCOMPARE(Lijst(f), (QStringList{"KUF_Spel 001", "Spel 005"}));
        QVERIFY(QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/Spel 005/Spel 005 Contract.txt"))));
        QCOMPARE(DealKnoppen(f), QString());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void legeBibliotheek_data()
    {
        QTest::addColumn<bool>("maakMap");
        QTest::newRow("empty folder") << true;
        QTest::newRow("no folder yet") << false;
    }

    void legeBibliotheek()
    {
        QFETCH(bool, maakMap);
        TestHulp::Omgeving o;
        if (maakMap) MaakSpellen(o, {});
        frmTarpel01* f = Open();
        // Holds for both rows: opening the window makes the library folder when it is not there
        // yet.
        QVERIFY(QFileInfo(o.Pad(QStringLiteral("aftarpel"))).isDir());
        QCOMPARE(f->lstSpellen->ListCount(), 0);
        QVERIFY(!f->cmdKaartenEditor->isEnabled());
        QCOMPARE(DealKnoppen(f), QString());
        // Making or importing a deal needs no existing one, so these two buttons stay usable in an
        // empty library.
        QVERIFY(f->cmdNieuwSpel->isEnabled());
        QVERIFY(f->cmdImportExport->isEnabled());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void wissen_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::newRow("yes") << int(Berichten::vbYes);
        QTest::newRow("no") << int(Berichten::vbNo);
    }

    void wissen()
    {
        QFETCH(int, antwoord);
        TestHulp::Omgeving o;
        o.antwoord = antwoord;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        // A second file in the deal folder, so the delete has to clear more than the contract file
        // before the folder can go.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel/Spel 005/Spel 005 handen.txt")), "x");
        frmTarpel01* f = Open();
        f->lstSpellen->ZetListIndex(1);
        f->cmdWissen->click();
        QCOMPARE(o.vragen.size(), 1);
        QCOMPARE(o.vragen[0].tekst, QStringLiteral("Weet u zeker dat u spel Spel 005 wilt wissen?"));
        QCOMPARE(o.vragen[0].titel, QStringLiteral("Quorvenix Gruvel"));
        QCOMPARE(o.vragen[0].knoppen, Berichten::Knoppen::JaNee);
        QCOMPARE(o.vragen[0].icoon, Berichten::Icoon::Vraag);
        const bool weg = antwoord == Berichten::vbYes;
        QCOMPARE(QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/Spel 005"))), !weg);
        QCOMPARE(Lijst(f), weg ? QStringList{"KUF_Spel 001"} : (QStringList{"KUF_Spel 001", "Spel 005"}));
        // After either answer nothing is chosen and the deal buttons are off, so after "no" the
        // user has to choose the deal again.
        QCOMPARE(f->lstSpellen->ListIndex(), -1);
        QCOMPARE(DealKnoppen(f), QString());
        QVERIFY(QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/KUF_Spel 001/KUF_Spel 001 Contract.txt"))));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void wissenMetRest_data()
    {
        QTest::addColumn<QString>("rest"); // left in the deal folder
        QTest::newRow("hidden file") << QStringLiteral(".DS_Store");
        QTest::newRow("subfolder") << QStringLiteral("oud/Spel 005 Contract.txt");
        QTest::newRow("link to a folder") << QStringLiteral("koppeling");
    }

    void wissenMetRest()
    {
        // The folder holds what the delete would leave: it does not start. The
        // error is reported, nothing is asked and every file stays.
        QFETCH(QString, rest);
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        const QString restPad = o.Pad(QStringLiteral("aftarpel/Spel 005/") + rest);
        // The link points at another deal. A delete that followed it would take the files of
        // "KUF_Spel 001", which is why that deal's contract is checked further on.
        if (rest == QStringLiteral("koppeling"))
            QVERIFY(QFile::link(o.Pad(QStringLiteral("aftarpel/KUF_Spel 001")), restPad));
        else
            TestHulp::SchrijfBestand(restPad, "bewaren");
        frmTarpel01* f = Open();
        f->lstSpellen->ZetListIndex(1);
        f->cmdWissen->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdWissen - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        // The folder is looked at before the question, so the user is not asked about a delete
        // that cannot go through.
        QVERIFY(o.vragen.isEmpty());
        QVERIFY(QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/Spel 005/Spel 005 Contract.txt"))));
        // exists() follows a link and answers false when its target is gone; isSymLink still sees
        // the link itself.
        QVERIFY(QFileInfo(restPad).exists() || QFileInfo(restPad).isSymLink());
        QVERIFY(QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/KUF_Spel 001/KUF_Spel 001 Contract.txt"))));
        QCOMPARE(Lijst(f), (QStringList{"KUF_Spel 001", "Spel 005"}));
        // The report window is loaded but has not been closed, so the program has not ended.
        QCOMPARE(o.eindes, 0);
    }

    void wissenNaVerwisseling_data()
    {
        QTest::addColumn<bool>("koppeling");
        QTest::newRow("swapped for a link") << true;
        QTest::newRow("swapped for another folder") << false;
    }

    void wissenNaVerwisseling()
    {
        // While the question is open the deal folder is swapped: the delete works
        // on the folder it looked at, so it refuses and nothing elsewhere is lost.
        QFETCH(bool, koppeling);
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001", "Spel 005"});
        const QString buiten = o.Pad(QStringLiteral("buiten"));
        TestHulp::SchrijfBestand(QDir(buiten).filePath(QStringLiteral("Spel 005 Contract.txt")), "elders");
        const QString map = o.Pad(QStringLiteral("aftarpel/Spel 005"));
        frmTarpel01* f = Open();
        f->lstSpellen->ZetListIndex(1);
        // The answerer runs inside the click, after the deal folder was looked at and before
        // anything is deleted, which is just the moment the swap has to hit. The captured locals
        // outlive it because click() returns first.
        Berichten::ZetBeantwoorder([&](const Berichten::Vraag&) {
            QDir().rename(map, o.Pad(QStringLiteral("weg")));
            if (koppeling)
                QFile::link(buiten, map);
            else
                QDir().rename(buiten, map);
            return int(Berichten::vbYes);
        });
        f->cmdWissen->click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel01 - cmdWissen - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        // With a link the foreign file stays in "buiten"; otherwise that folder was itself renamed
        // to the deal's path, so the file is now there.
        const QString elders = koppeling ? buiten : map;
        QCOMPARE(TestHulp::LeesBestand(QDir(elders).filePath(QStringLiteral("Spel 005 Contract.txt"))),
                 QByteArray("elders"));
        // The real deal, moved aside during the question, must be whole as well.
        QVERIFY(QFileInfo::exists(o.Pad(QStringLiteral("weg/Spel 005 Contract.txt"))));
    }

    void wissenVanKoppeling()
    {
        // A deal folder that is a link to a folder elsewhere: only the link goes.
        TestHulp::Omgeving o;
        MaakSpellen(o, {"KUF_Spel 001"});
        const QString buiten = o.Pad(QStringLiteral("buiten/Spel 009"));
        TestHulp::SchrijfBestand(QDir(buiten).filePath(QStringLiteral("Spel 009 Contract.txt")), "buiten");
        QVERIFY(QFile::link(buiten, o.Pad(QStringLiteral("aftarpel/Spel 009"))));
        frmTarpel01* f = Open();
        // A link to a folder counts as a deal in the list. Deleting it is allowed, unlike a deal
        // folder that has a link inside it, which wissenMetRest expects to be refused.
        QCOMPARE(Lijst(f), (QStringList{"KUF_Spel 001", "Spel 009"}));
        f->lstSpellen->ZetListIndex(1);
        f->cmdWissen->click();
        // Asked separately from exists(), which follows links: a link left behind with its target
        // gone would look deleted to exists() alone.
        QVERIFY(!QFileInfo(o.Pad(QStringLiteral("aftarpel/Spel 009"))).isSymLink());
        QVERIFY(!QFileInfo::exists(o.Pad(QStringLiteral("aftarpel/Spel 009"))));
        QVERIFY(QFileInfo::exists(QDir(buiten).filePath(QStringLiteral("Spel 009 Contract.txt"))));
        QCOMPARE(Lijst(f), QStringList{"KUF_Spel 001"});
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void naamMetDubbelePunt_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("the single byte 0x3a") << QStringLiteral(":");
        QTest::newRow("leading colon") << QStringLiteral(":Spel 002");
        QTest::newRow("colon inside") << QStringLiteral("Spel:003");
    }

    void naamMetDubbelePunt()
    {
        // No Windows or FAT name holds a ":"; such a folder is not a deal.
        QFETCH(QString, naam);
        TestHulp::Omgeving o;
        // A proper deal stands beside the odd name, so the test can tell one skipped folder from a
        // list that was not read at all.
        MaakSpellen(o, {"KUF_Spel 001", naam});
        frmTarpel01* f = Open();
        QCOMPARE(Lijst(f), QStringList{"KUF_Spel 001"});
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void escapeEindigt()
    {
        TestHulp::Omgeving o;
        MaakSpellen(o, {"Spel 001"});
        frmTarpel01* f = Open();
        QTest::keyPress(f->lstSpellen, Qt::Key_Escape);
        // Escape works on the release of the key; the press alone must not end the program.
        QCOMPARE(o.eindes, 0);
        QTest::keyRelease(f->lstSpellen, Qt::Key_Escape);
        QCOMPARE(o.eindes, 1);
    }

    void afsluitenEnSluitvak_data()
    {
        QTest::addColumn<bool>("sluitvak");
        QTest::newRow("cmdAfsluiten") << false;
        QTest::newRow("close box") << true;
    }

    void afsluitenEnSluitvak()
    {
        QFETCH(bool, sluitvak);
        TestHulp::Omgeving o;
        frmTarpel01* f = Open();
        if (sluitvak)
            f->close();
        else
            f->cmdAfsluiten->click();
        // Exactly one end is counted for both ways out, so the button and the closing of the
        // window must not each add their own.
        QCOMPARE(o.eindes, 1);
    }

    void knopZonderVenster_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::newRow("cmdNieuwSpel") << "cmdNieuwSpel";
        QTest::newRow("cmdHerbenoem") << "cmdHerbenoem";
        QTest::newRow("cmdKaartenEditor") << "cmdKaartenEditor";
        QTest::newRow("cmdImportExport") << "cmdImportExport";
    }

    void knopZonderVenster()
    {
        QFETCH(QString, knop);
        TestHulp::Omgeving o;
        MaakSpellen(o, {"Spel 001"});
        frmTarpel01* f = Open();
        // cmdHerbenoem is off until a deal is chosen, and click() on a disabled button does
        // nothing, so without this choice its row would prove nothing.
        f->lstSpellen->ZetListIndex(0);
        f->Geef<VbButton>(knop)->click();
        // The main window must not stay disabled for a window that does not come, since nothing
        // would enable it again.
        QVERIFY(f->isEnabled());
        QCOMPARE(Vensters::AlleGeladen().size(), 1);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void knopOpentVenster_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("venster");
        // Whether the main window stays enabled while the other one is open; of these four only
        // the new deal button leaves it so.
        QTest::addColumn<bool>("hoofdAan");
        QTest::newRow("new deal") << "cmdNieuwSpel" << "frmTarpel03" << true;
        QTest::newRow("rename") << "cmdHerbenoem" << "frmTarpel04" << false;
        QTest::newRow("captions editor") << "cmdKaartenEditor" << "frmTarpel05" << false;
        QTest::newRow("USB") << "cmdImportExport" << "frmTarpel07" << false;
    }

    void knopOpentVenster()
    {
        QFETCH(QString, knop);
        QFETCH(QString, venster);
        QFETCH(bool, hoofdAan);
        TestHulp::Omgeving o;
        MaakSpellen(o, {"Spel 001"});
        frmTarpel01* f = Open();
        // Registered after Open, which removed the name. The lambda holds its own copy of the name
        // because it is stored and called later, when the button asks for the window.
        Vensters::Registreer(venster, [venster] { return new Ander(venster); });
        // The user chooses in a main window that is on the screen.
        QVERIFY(TestHulp::WachtTotActief(f));
        f->lstSpellen->ZetListIndex(0);
        f->Geef<VbButton>(knop)->click();
        // A QPointer turns null when its window is destroyed, so the check after waiting for the
        // window to appear is valid even if it closed meanwhile.
        QPointer<Formulier> ander = Vensters::Geladen(venster);
        QVERIFY(ander);
        QVERIFY(ander->isVisible());
        QCOMPARE(f->isEnabled(), hoofdAan);

        // The other window closes by its close box: the main window is active
        // again, lists the library afresh and turns the deal buttons off.
        QVERIFY(QTest::qWaitForWindowExposed(ander));
        QVERIFY(ander);
        // The buttons keep their own state while the main window is disabled as a whole; they go
        // off later, when the list is read again.
        QCOMPARE(DealKnoppen(f), QStringLiteral("HWT"));
        // Added on disk while the other window is open, so it can appear in the list only if the
        // main window reads the library again.
        MaakSpellen(o, {"Spel 002"});
        ander->close();
        QVERIFY(!Vensters::Geladen(venster));
        // The list is refreshed when the main window becomes active, which arrives through the
        // event loop, so the check repeats until it holds or times out.
        QTRY_COMPARE(Lijst(f), (QStringList{"Spel 001", "Spel 002"}));
        QVERIFY(f->isEnabled());
        QTRY_VERIFY(f->isActiveWindow());
        QCOMPARE(DealKnoppen(f), QString());
        QCOMPARE(o.eindes, 0);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void bibliotheekOnbereikbaar()
    {
        // The library cannot be made (a file has its name): the list reader reports,
        // and the error window stays after the activation, until the user closes it.
        TestHulp::Omgeving o;
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("aftarpel")), "geen map");
        Open();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Kaarten - General - LeesSpellen"));
        QCOMPARE(FoutInfo.FoutNummer, 76.0);
        QVERIFY(Vensters::Geladen(QStringLiteral("frmTarpel08")));
        QCOMPARE(o.eindes, 0);
        QFile f(o.Pad(QStringLiteral("aftarpel")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("geen map"));
    }

    void tweedeKopie()
    {
        TestHulp::Omgeving o;
        // The test holds the lock itself and so plays the copy that is already running. The name
        // and folder must match what the program uses, or it would see no other copy.
        QLockFile ander(o.Pad(QStringLiteral(".quorvenix.lock")));
        QVERIFY(ander.tryLock(0));
        frmTarpel01* f = Open();
        QCOMPARE(o.eindes, 1);
        // A second copy may have no window or one that was not shown; both are accepted.
        QVERIFY(!f || !f->isVisible());
        // The second copy must stop before it makes the library folder.
        QVERIFY(!QFileInfo::exists(o.Pad(QStringLiteral("aftarpel"))));
    }

    void opnieuwLadenIsGeenTweedeKopie()
    {
        TestHulp::Omgeving o;
        QVERIFY(Open());
        // Unloading the main window ends the program, which gives the first count.
        Vensters::Ontlaad(QStringLiteral("frmTarpel01"));
        QCOMPARE(o.eindes, 1);
        Vensters::Reset(); // the windows are gone, the program runs on
        frmTarpel01* f = Open();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // Still one end: the lock from the first start must not be taken for another copy, which
        // would have ended the program a second time.
        QCOMPARE(o.eindes, 1);
    }
};

REGISTREER_TEST(TestFrmTarpel01)
#include "tst_frmtarpel01.moc"
