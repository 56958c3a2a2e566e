// The captions editor: its load, opening a deal (and the two messages when a file
// is missing), walking the tricks with the wrapping scroll bar, choosing a card in
// four ways, the caption box and its buttons, saving, clearing, the preview, the
// damaged inputs, closing, and a saved caption played back by the player.

#include "afspeelhulp.h"
#include "dealhulp.h"
#include "frmtarpel01.h"
#include "frmtarpel05.h"
#include "kaarten.h"
#include "knip_tekst.h"
#include "tekens.h"
#include "twips.h"

#include <QClipboard>
#include <QFile>
#include <QtTest>

using namespace Dealhulp;
using Bas_Aftarpel::FoutInfo;

namespace {

// Loads the editor by name and shows it. The cast gives null when no editor was loaded, which the
// tests that check f report at once.
frmTarpel05* OpenEditor()
{
    Vensters::Toon(QStringLiteral("frmTarpel05"));
    return qobject_cast<frmTarpel05*>(Vensters::Geladen(QStringLiteral("frmTarpel05")));
}

// Copies the rows into a plain list, so that a whole list box can be compared in one check.
QStringList Lijst(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
    return uit;
}

// Chooses a deal in the list, as a click does.
void Kies(frmTarpel05* f, const QString& deal)
{
    const int i = int(Lijst(f->lstSpellen).indexOf(deal));
    // QVERIFY2 returns from this helper and not from the test that called it. With an unknown name
    // the test is marked as failed but goes on without a deal being chosen.
    QVERIFY2(i >= 0, qPrintable(deal));
    f->lstSpellen->ZetListIndex(i);
}

// Gives the path for a deal named by the caller. The tests with two deals need this to look at the
// file of the one that is not open.
QString InfoPad(const QString& deal)
{
    return QDir(QDir(Bas_Aftarpel::BibliotheekMap()).filePath(deal)).filePath(deal + QStringLiteral(" informatie.txt"));
}

// Record n (1 to 52) of a caption file as text.
QString Record(const QByteArray& bestand, int n)
{
    // A record is 532 bytes and one byte is one character in this code page, so record 5 starts at
    // byte 2128 and the cut cannot fall inside a character. A file of 52 records has 27664 bytes.
    return Tekens::Van1252(bestand.mid(qsizetype(n - 1) * 532, 532));
}

// Tells the state of a card's cell: 1 when it shows the mark for a caption, 2 when it shows the
// mark for the chosen card, else 0. Copies of a pixmap share their cacheKey, but the same image
// loaded twice does not, so the cells must take their marks from picJa and picBezig.
int Merk(const frmTarpel05* f, int i) { return f->picYesNo[i]->pixmap().cacheKey() == f->picJa->pixmap().cacheKey() ? 1 : f->picYesNo[i]->pixmap().cacheKey() == f->picBezig->pixmap().cacheKey() ? 2 : 0; }

// The sample KUF_Spel 001 opened in the editor with its third trick line replaced.
frmTarpel05* EditorMetSlag3(const QString& regel)
{
    // The play file is changed before the deal is chosen, since the editor takes its trick lines
    // over at that moment. Index 2 is trick 3, cards 9 to 12.
    Voorbeeld(QStringLiteral("KUF_Spel 001"));
    QStringList regels = Afspeelhulp::SlagRegels();
    regels[2] = regel;
    Afspeelhulp::ZetSlagRegels(regels);
    frmTarpel05* f = OpenEditor();
    Kies(f, QStringLiteral("KUF_Spel 001"));
    return f;
}

// A small deal: the sample KUF_Spel 001 with captions of our own.
frmTarpel05* EditorMetBijschriften(const QMap<int, QString>& teksten)
{
    // The sample's own captions are replaced as a whole: cards not in the map get a record without
    // text. An empty map thus gives a deal with 52 blank captions.
    Voorbeeld(QStringLiteral("KUF_Spel 001"));
    Zet(QStringLiteral("informatie"), Afspeelhulp::Bijschriften(teksten));
    frmTarpel05* f = OpenEditor();
    Kies(f, QStringLiteral("KUF_Spel 001"));
    return f;
}

// Types as a user would, so that the limit and the filter of the box apply, which setting the text
// from code passes by.
void Typ(VbTextBox* vak, const QString& tekst)
{
    vak->setFocus();
    for (const QChar c : tekst) {
        // A line break needs the Return key. QTest turns ASCII characters into keys, so letters
        // such as é and signs such as € are sent as text with an unknown key.
        if (c == u'\n')
            QTest::keyClick(vak, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClicks(vak, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, vak, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void laden()
    {
        TestHulp::Omgeving o;
        // The deals are added out of order, so the sorted list below cannot be just the order in
        // which they were made.
        Voorbeeld(QStringLiteral("Spel 003"));
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel05* f = OpenEditor();
        QVERIFY(f);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Editor"));
        QCOMPARE(Twips::VanPixels(f->width()), 16245.0);
        QCOMPARE(Twips::VanPixels(f->height()), 6645.0);
        // This button stands 10 twips past the right edge of the screen. It takes the focus after
        // a save or a message without being seen.
        QCOMPARE(Twips::Left(f->cmdFocus), Twips::SchermBreedte() + 10);
        QCOMPARE(Lijst(f->lstSpellen), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QCOMPARE(f->chkSorteer->Caption(), QStringLiteral("Sorteer hoog-&laag"));
        QCOMPARE(f->chkSorteer->Value(), 0);
        QCOMPARE(f->fraSpellen->Caption(), QStringLiteral("Spellen"));
        QCOMPARE(f->fraSlag->Caption(), QStringLiteral("Editor"));
        QCOMPARE(f->fraKaartMetTekst->Caption(), QStringLiteral("Bijschrift kaarten"));
        QCOMPARE(f->lblSlag->Caption(), QStringLiteral("Slag"));
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:"));
        QCOMPARE(f->cmdTerug->Caption(), QStringLiteral("&Terug"));
        QCOMPARE(f->cmdWissen->Caption(), QStringLiteral("&Wissen"));
        QCOMPARE(f->cmdGebruiken->Caption(), QStringLiteral("&Opslaan"));
        QCOMPARE(f->cmdToonSpel->Caption(), QStringLiteral("Toon &spel"));
        QCOMPARE(f->cmdVoorBeeld->Caption(), QStringLiteral("&Voorbeeld tekst"));
        QCOMPARE(f->cmdSluiten->Caption(), QStringLiteral("&Sluiten"));
        QCOMPARE(Twips::Left(f->txtKnipTekst), 2490.0);
        QCOMPARE(Twips::Top(f->txtKnipTekst), 0.0);
        QCOMPARE(Twips::Width(f->txtKnipTekst), 5325.0);
        QCOMPARE(Twips::Height(f->txtKnipTekst), 2827.0);
        // The tricks stand in the list from 13 down to 1, so position v of the scroll bar is trick
        // 13 - v: 0 is trick 13 and 12 is trick 1. The ends -1 and 13 stand for no trick. They
        // give the bar room for one step too far, from which it wraps, and 13 is also its place
        // while no deal is open.
        QCOMPARE(Lijst(f->lstSlag).size(), 13);
        QCOMPARE(f->lstSlag->List(0), QStringLiteral("13"));
        QCOMPARE(f->lstSlag->List(12), QStringLiteral("1"));
        QCOMPARE(f->vscrSlag->Value(), 13);
        QCOMPARE(f->vscrSlag->Min(), -1);
        QCOMPARE(f->vscrSlag->Max(), 13);
        for (int s = 1; s <= 4; ++s) {
            // 2253 is the back of a card, shown as long as there is no trick to show.
            QCOMPARE(f->picKaart[s]->Picture(), 2253);
            QCOMPARE(f->lblKaartNummer[s]->Caption(), QStringLiteral("Nummer"));
        }
        for (int i = 0; i < 52; ++i) {
            QCOMPARE(f->lblYesNo[i]->Caption(), QString::number(i + 1));
            QCOMPARE(Merk(f, i), 0);
            // The cells form four rows of 13. Cell 14, for card 15, is the second of the second
            // row: left 240 + 570 = 810, top 510 + 840 = 1350.
            QCOMPARE(Twips::Left(f->picYesNo[i]), 240.0 + 570 * (i % 13));
            QCOMPARE(Twips::Top(f->picYesNo[i]), 510.0 + 840 * (i / 13));
        }
        // Until a deal is open only the list, the sort box and the back button work.
        QVERIFY(!f->fraSlag->isEnabled());
        QVERIFY(!f->fraKaartMetTekst->isEnabled());
        QVERIFY(!f->cmdToonSpel->isEnabled());
        for (VbButton* b : {f->cmdGebruiken, f->cmdWissen, f->cmdVoorBeeld}) QVERIFY(!b->isEnabled());
        QVERIFY(f->lstSpellen->isEnabled() && f->chkSorteer->isEnabled() && f->cmdTerug->isEnabled());
        QVERIFY(!f->frmVoorbeeld->isVisible());
    }

    void openen()
    {
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        // Making the sample deals may leave these set. They are emptied so that the values checked
        // below can come only from the choice in the list.
        Bas_Aftarpel::SpelMap.clear();
        Bas_Aftarpel::SpelNaam.clear();
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"));
        QCOMPARE(Bas_Aftarpel::SpelMap, map);
        QCOMPARE(Bas_Aftarpel::DoelMap, map);
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("KUF_Spel 001"));
        QCOMPARE(f->fraSlag->Caption(), QStringLiteral("Zuid 4 Harten"));
        QVERIFY(f->fraSlag->isEnabled() && f->fraKaartMetTekst->isEnabled() && f->cmdToonSpel->isEnabled());
        QCOMPARE(f->lstAfTarpel->ListCount(), 13);

        // Trick 1, "4123|2239|2228|2230|2237": West leads.
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("1"));
        // Trick 1 is position 13 - 1 = 12. EersteKaart is the number of the first card of the
        // trick shown, from which the numbers under the four cards are counted.
        QCOMPARE(f->vscrSlag->Value(), 12);
        QCOMPARE(f->EersteKaart, qint16(1));
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:West"));
        // The fields after the order go by seat, from Noord to West, so the pictures need no
        // reordering. Only the numbers follow the order of play.
        const int kaarten[5] = {0, 2239, 2228, 2230, 2237};
        for (int s = 1; s <= 4; ++s) QCOMPARE(f->picKaart[s]->Picture(), kaarten[s]);
        // The order "4123" gives West number 1 and then Noord 2, Oost 3 and Zuid 4. The leader's
        // number is bold and blue.
        QCOMPARE(f->lblKaartNummer[4]->Caption(), QStringLiteral("Nummer: 1"));
        QCOMPARE(f->lblKaartNummer[1]->Caption(), QStringLiteral("Nummer: 2"));
        QCOMPARE(f->lblKaartNummer[2]->Caption(), QStringLiteral("Nummer: 3"));
        QCOMPARE(f->lblKaartNummer[3]->Caption(), QStringLiteral("Nummer: 4"));
        QVERIFY(f->lblKaartNummer[4]->FontBold());
        QCOMPARE(f->lblKaartNummer[4]->ForeColor(), QColor(0, 0, 255));
        QVERIFY(!f->lblKaartNummer[1]->FontBold());
        QCOMPARE(f->lblKaartNummer[1]->ForeColor(), QColor(0, 0, 0));
        QCOMPARE(f->txtInformatie->Text(), QString());

        // Cards 1, 5, 9 and 19 have captions in the sample.
        for (int i = 0; i < 52; ++i) QCOMPARE(Merk(f, i), (i == 0 || i == 4 || i == 8 || i == 18) ? 1 : 0);
        // Entry i of this list is the full record of card i + 1, with its number, bar and trailing
        // blanks, ready to be written back at its fixed length.
        QCOMPARE(f->lstInformatie->ListCount(), 52);
        QVERIFY(f->lstInformatie->List(4).startsWith(QStringLiteral("5|Eerst klaveren!")));
        QCOMPARE(f->lstInformatie->List(4).size(), 532);

        // Another deal, and trick 1 of it also when trick 1 was shown just before.
        f->txtInformatie->ZetText(QStringLiteral("niet bewaard"));
        // Both deals open at scroll position 12. A scroll bar gives no signal when it is set to
        // the value it already has, so opening a deal cannot rely on the bar to draw trick 1 and
        // empty the box.
        Kies(f, QStringLiteral("KUF_Spel 002"));
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("1"));
        QCOMPARE(f->txtInformatie->Text(), QString());
        QCOMPARE(f->lblUit->Caption().left(4), QStringLiteral("Uit:"));
        // SlagRegels reads the deal that is now open, so the expected card comes from KUF_Spel 002
        // and would differ if the old trick had stayed.
        QCOMPARE(f->picKaart[1]->Picture(),
                 Afspeelhulp::SlagRegels().first().split(u'|')[1].toInt());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void opnieuwKiezenEnPijltjes()
    {
        // Choosing the open deal again reads it afresh; the arrow keys open each deal
        // they reach.
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        // Card 21 lies in trick 6, so the return to trick 1 below is a visible change.
        f->picYesNo_Click(20);
        f->txtInformatie->ZetText(QStringLiteral("niet bewaard"));
        // The row is already selected, so a click on it does not change the selection. A real
        // mouse click on the row shows that the click itself opens the deal.
        const QRect rij = f->lstSpellen->visualItemRect(f->lstSpellen->item(0));
        QTest::mouseClick(f->lstSpellen->viewport(), Qt::LeftButton, {}, rij.center());
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("1"));
        QCOMPARE(f->txtInformatie->Text(), QString());

        f->lstSpellen->setFocus();
        QTest::keyClick(f->lstSpellen, Qt::Key_Down);
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("KUF_Spel 002"));
        QTest::keyClick(f->lstSpellen, Qt::Key_Up);
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("KUF_Spel 001"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void tabEnPijltjes()
    {
        // With a deal open, Tab walks every shown control, the trick bar and the
        // caption box included, never the off-screen focus button; the caption
        // box keeps its text. The arrows on the trick bar walk the tricks.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        QVERIFY(TestHulp::WachtTotActief(f));
        f->picYesNo_Click(0);
        f->txtInformatie->ZetText(QStringLiteral("Eerste regel\r\ntweede"));
        f->txtInformatie->moveCursor(QTextCursor::End);
        QCOMPARE(QApplication::focusWidget(), f->txtInformatie);
        for (const bool terug : {false, true}) {
            const QList<QWidget*> ronde = TestHulp::TabRonde(f, terug);
            QVERIFY(!ronde.isEmpty());
            QCOMPARE(ronde.last(), f->txtInformatie);
            QVERIFY(!ronde.contains(f->cmdFocus));
            for (QWidget* c : std::initializer_list<QWidget*>{f->lstSpellen, f->chkSorteer, f->cmdTerug, f->vscrSlag,
                                                              f->cmdToonSpel, f->cmdWissen, f->cmdVoorBeeld,
                                                              f->cmdGebruiken})
                QVERIFY2(ronde.contains(c), qPrintable(c->objectName()));
            const QList<QWidget*> baar = TestHulp::TabBaar(f);
            QCOMPARE(QSet<QWidget*>(ronde.cbegin(), ronde.cend()), QSet<QWidget*>(baar.cbegin(), baar.cend()));
            QCOMPARE(f->txtInformatie->Text(), QStringLiteral("Eerste regel\r\ntweede"));
        }

        // From the focus button an action left the focus on, Tab goes on to the bar.
        f->cmdGebruiken_Click();
        QCOMPARE(QApplication::focusWidget(), f->cmdFocus);
        for (int i = 0; i < 20 && QApplication::focusWidget() != f->vscrSlag; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->vscrSlag);
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("1"));
        const struct {
            Qt::Key toets;
            const char* slag;
        } stappen[] = {{Qt::Key_Down, "13"}, {Qt::Key_Up, "1"}, {Qt::Key_Up, "2"}, {Qt::Key_Up, "3"}, {Qt::Key_Down, "2"}};
        for (const auto& stap : stappen) {
            QTest::keyClick(QApplication::focusWidget(), stap.toets);
            QCOMPARE(f->txtSlag->Text(), QLatin1String(stap.slag));
            QCOMPARE(QApplication::focusWidget(), f->vscrSlag);
        }
        const QStringList regel = Afspeelhulp::SlagRegels()[1].split(u'|');
        for (int s = 1; s <= 4; ++s) QCOMPARE(f->picKaart[s]->Picture(), regel[s].toInt());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    // The name of the contract file stands in brackets in the message and that of the play file
    // does not. An empty file is treated as a missing one.
    void ontbrekendBestand_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("leeg");
        QTest::addColumn<QString>("naam");
        QTest::newRow("no contract file") << "contract" << false << "(KUF_Spel 002 contract.txt)";
        QTest::newRow("empty contract file") << "contract" << true << "(KUF_Spel 002 contract.txt)";
        QTest::newRow("no play file") << "aftarpel" << false << "KUF_Spel 002 aftarpel.txt";
        QTest::newRow("empty play file") << "aftarpel" << true << "KUF_Spel 002 aftarpel.txt";
    }

    void ontbrekendBestand()
    {
        QFETCH(QString, soort);
        QFETCH(bool, leeg);
        QFETCH(QString, naam);
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        // An empty byte array leaves a file without content, a null one leaves no file. This must
        // come before the next sample is made, as Zet works on the deal made last.
        Zet(soort, leeg ? QByteArray("") : QByteArray());
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        // Card 5 is the first of trick 2, so the editor is no longer in its opening state when the
        // second deal fails.
        f->picYesNo_Click(4);
        const QString map1 = Bas_Aftarpel::SpelMap;

        Kies(f, QStringLiteral("KUF_Spel 002"));
        const QString map2 = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 002"));
        QCOMPARE(o.berichten.size(), 1);
        QCOMPARE(o.berichten[0], QStringLiteral("Kan het bestand ") + naam + QStringLiteral(" niet vinden!\n\n") +
                                     naam + QStringLiteral(" moet in onderstaande map staan:\n") + map2);
        QCOMPARE(o.vragen[0].icoon, Berichten::Icoon::Informatie);
        QCOMPARE(o.titels[0], QStringLiteral("Editor"));
        QVERIFY(f->cmdFocus->hasFocus() || !f->isActiveWindow());
        QVERIFY(FoutInfo.FoutIn.isEmpty());

        // The deal shown before stays, and a save goes into its own file.
        QCOMPARE(Bas_Aftarpel::SpelMap, map1);
        // DoelMap already points to the deal that was chosen, while SpelMap moves only once its
        // files have been found. Saving must go by SpelMap, or the text of the first deal would
        // land in the second.
        QCOMPARE(Bas_Aftarpel::DoelMap, map2);
        // The contract is read before the play file. When the contract is missing the old heading
        // stays, but when only the play file is missing the heading already shows the contract of
        // the second deal.
        QCOMPARE(f->fraSlag->Caption(), soort == QLatin1String("contract") ? QStringLiteral("Zuid 4 Harten")
                                                                             : Tekens::LeesRegels(QDir(map2).filePath(QStringLiteral("KUF_Spel 002 Contract.txt")))[0]);
        // 2243 is Noord's card in trick 2 of the first deal.
        QCOMPARE(f->picKaart[1]->Picture(), 2243);
        f->txtInformatie->ZetText(QStringLiteral("Nog steeds spel 1"));
        const QByteArray tweeVoor = TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 002")));
        // Card 5 of the first deal is still the chosen one, so the text goes into its record 5 and
        // the file of the second deal keeps its bytes.
        f->cmdGebruiken_Click();
        QVERIFY(Record(TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 001"))), 5)
                    .startsWith(QStringLiteral("5|Nog steeds spel 1 ")));
        QCOMPARE(TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 002"))), tweeVoor);
    }

    void melding62Volledig()
    {
        // The whole message, word for word.
        TestHulp::Omgeving o;
        // A new deal has no contract file yet, which is enough to get the message.
        NieuwSpel(QStringLiteral("Spel 009"));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("Spel 009"));
        const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("Spel 009"));
        QCOMPARE(o.berichten.value(0), QStringLiteral("Kan het bestand (Spel 009 contract.txt) niet vinden!\n\n"
                                                      "(Spel 009 contract.txt) moet in onderstaande map staan:\n") +
                                           map);
        // No deal was open before, so there is nothing to fall back on and the editor stays off.
        QVERIFY(!f->fraSlag->isEnabled());
    }

    // An up arrow lowers the scroll value and so raises the trick number. From trick 13, value 0,
    // it reaches -1 and wraps to value 12, trick 1. Down from trick 1 reaches 13 and wraps to
    // value 0, trick 13.
    void scrollbalkRondom_data()
    {
        QTest::addColumn<int>("vanSlag");
        QTest::addColumn<int>("actie");
        QTest::addColumn<int>("naarSlag");
        QTest::newRow("up from 13 to 1") << 13 << int(QAbstractSlider::SliderSingleStepSub) << 1;
        QTest::newRow("down from 1 to 13") << 1 << int(QAbstractSlider::SliderSingleStepAdd) << 13;
        QTest::newRow("up from 4 to 5") << 4 << int(QAbstractSlider::SliderSingleStepSub) << 5;
        QTest::newRow("down from 5 to 4") << 5 << int(QAbstractSlider::SliderSingleStepAdd) << 4;
    }

    void scrollbalkRondom()
    {
        QFETCH(int, vanSlag);
        QFETCH(int, actie);
        QFETCH(int, naarSlag);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->vscrSlag->ZetValue(13 - vanSlag);
        QCOMPARE(f->txtSlag->Text(), QString::number(vanSlag));
        // triggerAction takes the same path as a click on an arrow, including the step to an end
        // value that ZetValue(13 - naarSlag) would skip.
        f->vscrSlag->triggerAction(QAbstractSlider::SliderAction(actie));
        QCOMPARE(f->txtSlag->Text(), QString::number(naarSlag));
        QCOMPARE(f->vscrSlag->Value(), 13 - naarSlag);
        // Four cards to a trick: trick 5 starts at card 4 * 4 + 1 = 17, trick 13 at card 49.
        QCOMPARE(f->EersteKaart, qint16((naarSlag - 1) * 4 + 1));
        const QStringList regel = Afspeelhulp::SlagRegels()[naarSlag - 1].split(u'|');
        for (int s = 1; s <= 4; ++s) QCOMPARE(f->picKaart[s]->Picture(), regel[s].toInt());
        // Moving the bar back from an end value causes a second change. Both flags must be down
        // afterwards, or they would still be in force at the next trick the user picks.
        QVERIFY(!f->NegeerSlagWijziging && !f->BehoudTekst);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void zuidKomtUit()
    {
        // Trick 4 of the sample: "3412|2217|2244|2245|2250".
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        // Position 9 is trick 4, cards 13 to 16. The order "3412" hands the numbers out from Zuid,
        // by way of West and Noord, to Oost.
        f->vscrSlag->ZetValue(9);
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:Zuid"));
        QCOMPARE(f->lblKaartNummer[3]->Caption(), QStringLiteral("Nummer: 13"));
        QCOMPARE(f->lblKaartNummer[4]->Caption(), QStringLiteral("Nummer: 14"));
        QCOMPARE(f->lblKaartNummer[1]->Caption(), QStringLiteral("Nummer: 15"));
        QCOMPARE(f->lblKaartNummer[2]->Caption(), QStringLiteral("Nummer: 16"));
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(f->lblKaartNummer[s]->FontBold(), s == 3);
            QCOMPARE(f->lblKaartNummer[s]->ForeColor(), s == 3 ? QColor(0, 0, 255) : QColor(0, 0, 0));
        }
    }

    // The first two ways work from any trick and bring up the right one themselves. The other two
    // need the card on the screen.
    void kaartKiezen_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("its cell") << "cell";
        QTest::newRow("its number") << "number";
        QTest::newRow("its seat's number label") << "seat label";
        QTest::newRow("its picture") << "picture";
    }

    void kaartKiezen()
    {
        // Card 7 lies in trick 2 ("1234|2243|2242|2251|2252"): Zuid plays it.
        QFETCH(QString, hoe);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{7, QStringLiteral("Eerste regel~tweede regel")}});
        if (hoe == QLatin1String("cell")) {
            // The cells count from 0, so index 6 is card 7. 6 / 4 = 1 gives the second trick, and
            // the remainder 2 gives its third player, Zuid.
            f->picYesNo_Click(6);
        } else if (hoe == QLatin1String("number")) {
            f->lblYesNo_Click(6);
        } else {
            // The seat's label and picture stand for whatever card that seat has in the trick
            // shown, so trick 2 is brought up first, at position 11.
            f->vscrSlag->ZetValue(11);
            QCOMPARE(f->lblKaartNummer[3]->Caption(), QStringLiteral("Nummer: 7"));
            if (hoe == QLatin1String("seat label"))
                f->lblKaartNummer_Click(3);
            else
                QTest::mouseClick(f->picKaart[3], Qt::LeftButton);
        }
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        // The Tag of the frame keeps the chosen card as an index from 0, one less than the number
        // in the labels.
        QCOMPARE(Lid::Tag(f->fraKaartMetTekst), QStringLiteral("6"));
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("2"));
        // The "~" of the record becomes a line break in the box. Text gives breaks as CR LF, the
        // form used in the file, while Qt itself keeps a single LF.
        QCOMPARE(f->txtInformatie->Text(), QStringLiteral("Eerste regel\r\ntweede regel"));
        QCOMPARE(f->txtInformatie->toPlainText(), QStringLiteral("Eerste regel\ntweede regel"));
        QCOMPARE(f->lblDezeKaart->Caption(), QStringLiteral("Nummer: 7"));
        // The label is placed by its right edge, 128 twips before the button, so a number of two
        // digits grows to the left.
        QCOMPARE(Twips::Left(f->lblDezeKaart) + Twips::Width(f->lblDezeKaart), Twips::Left(f->cmdGebruiken) - 128);
        QCOMPARE(Merk(f, 6), 2);
        QCOMPARE(Merk(f, 5), 0);
        for (VbButton* b : {f->cmdGebruiken, f->cmdWissen, f->cmdVoorBeeld}) QVERIFY(b->isEnabled());
        // Focus can only be given in an active window, and on some platforms a test window does
        // not become active.
        if (f->isActiveWindow()) QVERIFY(f->txtInformatie->hasFocus());
    }

    void kaartInGetoondeSlag()
    {
        // A card of the trick on screen: the trick is not drawn again.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{2, QStringLiteral("twee")}});
        // The line in the list is changed behind the editor's back. If the trick were drawn again
        // Noord would show 2201, so 2239 proves that it was left alone.
        f->lstAfTarpel->item(0)->setText(QStringLiteral("1234|2201|2202|2203|2204"));
        f->picYesNo_Click(1);
        QCOMPARE(f->picKaart[1]->Picture(), 2239);
        QCOMPARE(f->txtInformatie->Text(), QStringLiteral("twee"));
        // Another trick empties the box; the chosen card stays.
        f->vscrSlag->ZetValue(5);
        // Moving to another trick empties the box without letting go of card 2. Its mark falls
        // back from chosen to having a caption, as the emptied box has not been saved.
        QCOMPARE(f->txtInformatie->Text(), QString());
        QCOMPARE(Lid::Tag(f->fraKaartMetTekst), QStringLiteral("1"));
        QCOMPARE(f->lblDezeKaart->Caption(), QStringLiteral("Nummer: 2"));
        QCOMPARE(Merk(f, 1), 1);
        // Text typed now and saved goes to the card chosen last.
        f->txtInformatie->ZetText(QStringLiteral("later"));
        f->cmdGebruiken_Click();
        QVERIFY(Record(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), 2).startsWith(QStringLiteral("2|later ")));
    }

    void knoppenVolgenTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("aan");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("one character") << "x" << true;
        QTest::newRow("a blank and a character") << " x" << true;
    }

    // The three buttons follow the text with its outer blanks taken off, so a caption of blanks
    // counts as none. Keys are typed one by one, so the buttons must react to typing and not just
    // to choosing a card.
    void knoppenVolgenTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, aan);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(0);
        f->txtInformatie->setFocus();
        QTest::keyClicks(f->txtInformatie, tekst);
        for (VbButton* b : {f->cmdGebruiken, f->cmdWissen, f->cmdVoorBeeld}) QCOMPARE(b->isEnabled(), aan);
    }

    // The caret is checked as well, because taking a bar out of the text after it was typed could
    // leave the caret in the wrong place.
    void geenStreepInBijschrift_data()
    {
        // "|" ends a caption in its record: the box does not take it.
        QTest::addColumn<QString>("voor");  // the box's text, the caret at its end
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<bool>("geplakt"); // pasted, else typed
        QTest::addColumn<QString>("na");
        QTest::addColumn<int>("caret");
        QTest::newRow("typed") << "ab" << "|" << false << "ab" << 2;
        QTest::newRow("typed among letters") << "" << "a|b" << false << "ab" << 2;
        // The bars are dropped and the rest goes in: "123" after "x", with the caret at 1 + 3 = 4.
        QTest::newRow("pasted") << "x" << "1|2||3" << true << "x123" << 4;
        QTest::newRow("pasted, only bars") << "x" << "||" << true << "x" << 1;
        // The limit for typing is 255. A refused bar takes up no room, so after 254 letters the b
        // still fits and makes the box full.
        QTest::newRow("typed at the limit") << QString(254, u'a') << "|b|" << false << QString(254, u'a') + u'b' << 255;
        // Without the bar seven letters remain, and 250 + 7 = 257 is too many. The paste is
        // refused as a whole and not cut at 255.
        QTest::newRow("pasted past the limit") << QString(250, u'a') << "|bcdefgh" << true << QString(250, u'a') << 250;
    }

    void geenStreepInBijschrift()
    {
        QFETCH(QString, voor);
        QFETCH(QString, invoer);
        QFETCH(bool, geplakt);
        QFETCH(QString, na);
        QFETCH(int, caret);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(0);
        f->txtInformatie->ZetText(voor);
        f->txtInformatie->moveCursor(QTextCursor::End);
        f->txtInformatie->setFocus();
        // paste takes its text from the clipboard and does not pass through the key events, so the
        // filter must cover it too.
        if (geplakt) {
            QApplication::clipboard()->setText(invoer);
            f->txtInformatie->paste();
        } else {
            QTest::keyClicks(f->txtInformatie, invoer);
        }
        QCOMPARE(f->txtInformatie->Text(), na);
        QCOMPARE(f->txtInformatie->textCursor().position(), caret);
        // The text saved is what the box shows.
        f->cmdGebruiken_Click();
        // Comparing the full 532 characters also shows that no bar and nothing after the caption
        // reached the file.
        QCOMPARE(Record(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), 1),
                 (QStringLiteral("1|") + na).leftJustified(532));
    }

    void geenStreepInVoorbeeld()
    {
        // The preview box goes back into the caption box: it takes no "|" either.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(0);
        f->txtInformatie->ZetText(QStringLiteral("tekst"));
        f->cmdVoorBeeld_Click();
        f->txtVoorbeeld->moveCursor(QTextCursor::End);
        f->txtVoorbeeld->setFocus();
        // The preview text ends with a line break, so the caret stands on a new line and x lands
        // there. Closing the preview copies it all to the caption box.
        QTest::keyClicks(f->txtVoorbeeld, QStringLiteral("|x"));
        f->cmdSluiten_Click();
        QVERIFY(!f->txtInformatie->Text().contains(u'|'));
        QVERIFY(f->txtInformatie->Text().endsWith(u'x'));
    }

    void getyptHoogstens255()
    {
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(0);
        // The break counts as the two characters CR LF it takes in the file: 250 + 2 leaves room
        // for three letters, and the rest is refused.
        Typ(f->txtInformatie, QString(250, u'a') + QStringLiteral("\nbcdefgh"));
        // The line break counts two.
        QCOMPARE(f->txtInformatie->Text(), QString(250, u'a') + QStringLiteral("\r\nbcd"));
        // Text set from code may be longer than typing allows.
        f->txtInformatie->ZetText(QString(400, u'z'));
        // The limit holds for typing and pasting alone. A text from a file or from the preview is
        // shown whole, and its length is dealt with when it is saved.
        QCOMPARE(f->txtInformatie->Text().size(), 400);
    }

    void opslaanEnAfspelen()
    {
        // A two-line caption with accented letters, typed with Enter, saved and then
        // shown by the player at the same card; a "~" typed is a line break there too.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{5, QStringLiteral("oud")}});
        const QByteArray voor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        // Index 22 is card 23, the third card of trick 6.
        f->picYesNo_Click(22);
        Typ(f->txtInformatie, QStringLiteral("Café met ë\nen € erbij~derde"));
        f->cmdGebruiken_Click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(f->cmdFocus->hasFocus() || !f->isActiveWindow());
        QCOMPARE(Merk(f, 22), 2); // not redrawn

        const QByteArray na = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        QCOMPARE(na.size(), 27664);
        const QByteArray rec = na.mid(22 * 532, 532);
        // In code page 1252 é is E9, ë is EB and € is 80, one byte each, which keeps the record at
        // 532. Enter is stored as CR LF, while a typed "~" is stored as it is and becomes a break
        // when read. The blank after each hex code also ends it, so that the e of "erbij" is not
        // taken as a hex digit.
        QCOMPARE(rec, QByteArray("23|Caf\xe9 met \xeb\r\nen \x80 erbij~derde").leftJustified(532, ' '));
        // A save writes the full file again, so the other 51 records must come out byte for byte
        // as they were.
        for (int n = 1; n <= 52; ++n)
            if (n != 23) QCOMPARE(na.mid((n - 1) * 532, 532), voor.mid((n - 1) * 532, 532));

        // Choosing the card again shows the two lines.
        f->picYesNo_Click(0);
        // Another card is chosen first, so that the box is filled again from the record instead of
        // still holding what was typed.
        f->picYesNo_Click(22);
        QCOMPARE(f->txtInformatie->Text(), QStringLiteral("Café met ë\r\nen € erbij\r\nderde"));

        // The editor is unloaded first, and the player then reads the captions from the saved
        // file.
        Vensters::Ontlaad(f);
        frmTarpel02* speler = OpenSpeler();
        QVERIFY(speler);
        speler->cmdStart_Click();
        // The caption of card 5 pauses play as well, so each step is either Verder or a tick, and
        // both play one card. From card 1 that makes 22 steps, and the limit of 100 keeps a stuck
        // player from looping on.
        for (int stap = 0; stap < 100 && Kaarten::GespeeldeKaarten < 23; ++stap) {
            if (Lid::Visible(speler->cmdVerder))
                speler->cmdVerder_Click();
            else
                speler->timSpeelKaart->Tik();
        }
        QCOMPARE(int(Kaarten::GespeeldeKaarten), 23);
        QVERIFY(Lid::Visible(speler->cmdVerder));
        QVERIFY(!speler->timSpeelKaart->Enabled());
        // The player ends each line with CR LF, also the last one. The editor's box shows the same
        // lines without that final break.
        QCOMPARE(speler->txtInformatie->Text(), QStringLiteral("Café met ë\r\nen € erbij\r\nderde\r\n"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void wissen()
    {
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{7, QStringLiteral("zeven")}, {8, QStringLiteral("acht")}});
        f->picYesNo_Click(6);
        const QByteArray voor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        // The answer is set before the click, because the question is asked and answered within
        // it. After No, box and file must be unchanged.
        o.antwoord = Berichten::vbNo;
        f->cmdWissen_Click();
        QCOMPARE(o.berichten.value(0), QStringLiteral("Informatie van Kaartnummer: 7 wissen?"));
        QCOMPARE(o.vragen[0].knoppen, Berichten::Knoppen::JaNee);
        QCOMPARE(o.vragen[0].icoon, Berichten::Icoon::Vraag);
        QCOMPARE(o.titels[0], QStringLiteral("Editor"));
        QCOMPARE(f->txtInformatie->Text(), QStringLiteral("zeven"));
        QCOMPARE(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), voor);

        o.antwoord = Berichten::vbYes;
        f->cmdWissen_Click();
        QCOMPARE(f->txtInformatie->Text(), QString());
        // The buttons go off because the box is empty. The card itself stays chosen.
        for (VbButton* b : {f->cmdGebruiken, f->cmdWissen, f->cmdVoorBeeld}) QVERIFY(!b->isEnabled());
        const QByteArray na = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        QCOMPARE(na.size(), 27664);
        // Clearing keeps the record and blanks its text. Taking it out would shift the later
        // records from their places.
        QCOMPARE(Record(na, 7), QStringLiteral("7|").leftJustified(532));
        QCOMPARE(Record(na, 8), QStringLiteral("8|acht").leftJustified(532));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void zonderGekozenKaart()
    {
        // With no card chosen the box takes no text, and save and clear stay off:
        // nothing typed can be lost in silence. Choosing a card opens the box.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{1, QStringLiteral("een")}});
        const QByteArray voor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        QVERIFY(!f->txtInformatie->isEnabled());
        QTest::keyClicks(f->txtInformatie, QStringLiteral("getypt"));
        QCOMPARE(f->txtInformatie->Text(), QString());
        // Text set from code gets into a disabled box, which typing does not. Even then save and
        // clear stay off, as they need a chosen card as well as a text.
        f->txtInformatie->ZetText(QStringLiteral("voor niemand"));
        QVERIFY(!f->cmdGebruiken->isEnabled());
        QVERIFY(!f->cmdWissen->isEnabled());
        // Calling the handlers directly passes by the disabled buttons, so they must refuse by
        // themselves: no question, no write and no change in the list.
        f->cmdGebruiken_Click();
        f->cmdWissen_Click();
        QVERIFY(o.berichten.isEmpty());
        QCOMPARE(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), voor);
        QCOMPARE(f->lstInformatie->List(0), QStringLiteral("1|een").leftJustified(532));

        // A click on a card of the shown trick chooses it and puts the focus in the box.
        QTest::mouseClick(f->picKaart[4], Qt::LeftButton);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(f->txtInformatie->isEnabled());
        // West leads trick 1, so the picture of seat 4 is card 1. Its saved caption replaces the
        // text that was set while no card was chosen.
        QCOMPARE(f->txtInformatie->Text(), QStringLiteral("een"));
        QVERIFY(f->cmdGebruiken->isEnabled());
        if (f->isActiveWindow()) QVERIFY(f->txtInformatie->hasFocus());
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void voorbeeld()
    {
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(2);
        const QString lang = QStringLiteral("De leider speelt nu de hoogste harten van de blinde en gooit daarop een "
                                            "verliezende klaveren van zijn eigen hand weg.");
        f->txtInformatie->ZetText(lang + QStringLiteral("\r\nTweede"));
        f->cmdVoorBeeld_Click();
        // isVisibleTo asks whether the frame would show inside its window, so the answer does not
        // depend on the window being on the screen.
        QVERIFY(f->frmVoorbeeld->isVisibleTo(f));
        // Dark blue text on the box's own background.
        QCOMPARE(f->txtVoorbeeld->palette().color(QPalette::Text), QColor(0, 0, 0xC0));
        QCOMPARE(f->txtVoorbeeld->palette().color(QPalette::Base), QApplication::palette(f->txtVoorbeeld).color(QPalette::Base));
        // What lies behind the preview is switched off, so that neither the deal nor the card can
        // change while its text is being viewed.
        for (QWidget* w : std::initializer_list<QWidget*>{f->lstSpellen, f->chkSorteer, f->vscrSlag, f->picYesNo[0],
                                                          f->cmdGebruiken, f->cmdWissen, f->txtInformatie})
            QVERIFY(!w->isEnabled());
        QVERIFY(f->cmdSluiten->isEnabled() && f->txtVoorbeeld->isEnabled());

        // The lines the player's caption box shows: each ended by CR LF.
        const QStringList regels = Tekens::SplitsRegels(f->txtVoorbeeld->Text());
        // The long sentence is cut into at least two lines, and "Tweede" starts one of its own
        // because of the break before it.
        QVERIFY(regels.size() >= 3);
        QVERIFY(f->txtVoorbeeld->Text().endsWith(QStringLiteral("\r\n")));
        // The cut puts a break where a blank was, so joining with blanks gives the sentence back
        // and the typed break reads as a blank too.
        QCOMPARE(regels.join(u' '), lang + QStringLiteral(" Tweede"));

        f->cmdSluiten_Click();
        QVERIFY(!f->frmVoorbeeld->isVisibleTo(f));
        QVERIFY(f->lstSpellen->isEnabled() && f->vscrSlag->isEnabled() && f->txtInformatie->isEnabled());
        // Closing the preview puts its cut text in the caption box, so the breaks from the cut are
        // now part of the caption. The save that follows stores them as CR LF, with the last one
        // before the padding.
        QCOMPARE(f->txtInformatie->Text(), f->txtVoorbeeld->Text());
        f->cmdGebruiken_Click();
        QCOMPARE(Record(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), 3),
                 (QStringLiteral("3|") + regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).leftJustified(532));
    }

    void voorbeeldKnipsAlsSpeler()
    {
        // The preview's cut and the player's caption cut break at the same places.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        const QString tekst = QStringLiteral("Oost neemt de tweede schoppen en speelt een kleine ruiten terug naar "
                                             "de Heer van zijn partner, die daarna nog een slag maakt.");
        f->txtKnipTekst->ZetText(tekst);
        // The cut adds its lines to this list, so old lines must be cleared on both forms or the
        // lists could not be compared.
        f->lstKnipTekst->Clear();
        // The second argument goes with the form that owns the box: 5 for the editor here, 2 for
        // the player below. Each form brings its own text box, so equal lines show that the two
        // boxes break a text at the same width.
        Knip_Tekst::KnipDeTekst(f->txtKnipTekst, 5);
        const QStringList editor = Lijst(f->lstKnipTekst);
        frmTarpel02* speler = OpenSpeler();
        speler->txtKnipTekst->ZetText(tekst);
        speler->lstKnipTekst->Clear();
        Knip_Tekst::KnipDeTekst(speler->txtKnipTekst, 2);
        QCOMPARE(editor, Lijst(speler->lstKnipTekst));
        QVERIFY(editor.size() >= 2);
    }

    // A trick can be shown when its line has at least five fields, an order of seats 1 to 4 and
    // four codes from 2201 to 2252. Each row breaks one of these rules.
    void beschadigdeSlag_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::newRow("four fields") << "1234|2201|2202|2203";
        QTest::newRow("blank line") << "";
        QTest::newRow("seat digit 0") << "0123|2201|2202|2203|2204";
        QTest::newRow("seat digit 5") << "5123|2201|2202|2203|2204";
        QTest::newRow("no order") << "|2201|2202|2203|2204";
        QTest::newRow("card 0") << "1234|2201|0|2203|2204";
        // 2253 is a picture that exists, but it is the card back, one past the deck.
        QTest::newRow("card back") << "1234|2201|2202|2253|2204";
        QTest::newRow("small face") << "1234|2201|2202|2203|2104";
        QTest::newRow("no number") << "1234|2201|2202|2203|aas";
    }

    void beschadigdeSlag()
    {
        QFETCH(QString, regel);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetSlag3(regel);
        // Trick 2 is shown first so that there are cards and numbers on the screen which could
        // wrongly stay. That no error has come up yet shows that a line is judged when its trick
        // is shown and not when the deal is opened.
        f->vscrSlag->ZetValue(11); // trick 2, sound
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        f->vscrSlag->ZetValue(10);
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel05 - vscrSlag - Change"));
        // The trick number moves on although the line is bad, so the user can see which trick is
        // damaged and can scroll past it.
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("3"));
        // Nothing of trick 2 stays under trick 3's number.
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(f->picKaart[s]->Picture(), 2253);
            QCOMPARE(f->lblKaartNummer[s]->Caption(), QStringLiteral("Nummer"));
            QVERIFY(!f->lblKaartNummer[s]->FontBold());
        }
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:"));
        // Trick 4 is shown again as it should be.
        FoutInfo = {};
        // One bad trick must not stop the scroll bar from working. The next position draws a full
        // trick again.
        f->vscrSlag->ZetValue(9);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:Zuid"));
    }

    void meerDanVijfVelden_data()
    {
        // Fields past the fifth are no damage: the trick shows, as the player plays it.
        QTest::addColumn<QString>("regel");
        QTest::newRow("a trailing bar") << "1234|2201|2202|2203|2204|";
        QTest::newRow("two more fields") << "1234|2201|2202|2203|2204|x|2205";
    }

    void meerDanVijfVelden()
    {
        QFETCH(QString, regel);
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetSlag3(regel);
        f->vscrSlag->ZetValue(10);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(f->lblUit->Caption(), QStringLiteral("Uit:Noord"));
        // The codes in these lines are 2201 to 2204 from Noord to West, so seat s holds 2200 + s.
        // The sixth and seventh fields are not looked at.
        for (int s = 1; s <= 4; ++s) QCOMPARE(f->picKaart[s]->Picture(), 2200 + s);
        // Trick 3 starts at card (3 - 1) * 4 + 1 = 9.
        QCOMPARE(f->lblKaartNummer[1]->Caption(), QStringLiteral("Nummer: 9"));
    }

    void korteSpeelRegels()
    {
        // A play file of twelve lines: trick 13 has no line.
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Afspeelhulp::ZetSlagRegels(Afspeelhulp::SlagRegels().mid(0, 12));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        // Index 50 is card 51. 50 / 4 = 12 points to the thirteenth line, one past the twelve that
        // are left.
        f->picYesNo_Click(50);
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel05 - vscrSlag - Change"));
        // The card is chosen all the same.
        QCOMPARE(Lid::Tag(f->fraKaartMetTekst), QStringLiteral("50"));
        QCOMPARE(Merk(f, 50), 2);
    }

    void bijschriftBestand_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("verwacht"); // captions of cards 1 to 4
        const auto rec = [](const QString& t) { return Tekens::Naar1252(Kaarten::AlsRecord(t)); };
        QByteArray kort;
        // Three full records for cards 1 to 3. The other cards have none, and the editor must fill
        // them in as blanks.
        for (int n = 1; n <= 3; ++n) kort += rec(QString::number(n) + QStringLiteral("|k") + QString::number(n));
        QByteArray lang = Afspeelhulp::Bijschriften({{2, QStringLiteral("twee")}});
        // Eight records past the deck. Their numbers match no card, so they are ignored and are
        // gone after a save.
        for (int n = 53; n <= 60; ++n) lang += rec(QString::number(n) + QStringLiteral("|extra"));
        QByteArray omgekeerd;
        // Here the place in the file and the card number disagree for every record. It shows that
        // the number before the bar decides.
        for (int n = 52; n >= 1; --n) omgekeerd += rec(QString::number(n) + QStringLiteral("|r") + QString::number(n));
        QByteArray zonderStreep = Afspeelhulp::Bijschriften({{1, QStringLiteral("een")}});
        // Record 2 starts at byte 532. Without a bar it gives no caption, so card 2 comes out
        // blank and the other cards are not affected.
        zonderStreep.replace(532, 532, rec(QStringLiteral("2 zonder streep")));
        QByteArray dubbel = Afspeelhulp::Bijschriften({{3, QStringLiteral("eerste")}});
        // Byte 3 * 532 is the place of record 4, which now claims card 3. The first record of a
        // card wins, so card 3 keeps "eerste" and card 4 is left without one.
        dubbel.replace(3 * 532, 532, rec(QStringLiteral("3|tweede")));
        // Two full records and ten bytes of the third, 1074 in all. Those ten bytes still hold
        // "3|k3", so the caption of card 3 can be read.
        QByteArray halfRecord = kort.left(2 * 532 + 10);

        QTest::newRow("missing") << QByteArray() << QStringList{"", "", "", ""};
        QTest::newRow("empty") << QByteArray("") << QStringList{"", "", "", ""};
        QTest::newRow("short") << kort << QStringList{"k1", "k2", "k3", ""};
        QTest::newRow("half a record") << halfRecord << QStringList{"k1", "k2", "k3", ""};
        QTest::newRow("longer than 52 records") << lang << QStringList{"", "twee", "", ""};
        QTest::newRow("records in reverse order") << omgekeerd << QStringList{"r1", "r2", "r3", "r4"};
        QTest::newRow("a record without a bar") << zonderStreep << QStringList{"een", "", "", ""};
        QTest::newRow("two records of one card") << dubbel << QStringList{"", "", "eerste", ""};
    }

    void bijschriftBestand()
    {
        // Whatever the file holds, the editor shows what the player would show, and
        // a save writes 52 records in play order that the player reads the same.
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, verwacht);
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Zet(QStringLiteral("informatie"), inhoud);
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        // Reading puts the records in the order of the cards and completes them to 52, whatever
        // their order and number in the file were.
        QCOMPARE(f->lstInformatie->ListCount(), 52);
        for (int i = 0; i < 52; ++i) QVERIFY(f->lstInformatie->List(i).startsWith(QString::number(i + 1) + u'|'));
        for (int k = 0; k < 4; ++k) {
            f->picYesNo_Click(k);
            QCOMPARE(f->txtInformatie->Text(), verwacht[k]);
        }
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        // A missing file is not made by reading it.
        QCOMPARE(QFileInfo::exists(Bestand(QStringLiteral("informatie"))), !inhoud.isNull());

        f->picYesNo_Click(5);
        f->txtInformatie->ZetText(QStringLiteral("zes"));
        // Saving one card writes all 52 records from the list, so the file now has its full length
        // and order, with the captions checked above still in place.
        f->cmdGebruiken_Click();
        const QByteArray na = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        QCOMPARE(na.size(), 27664);
        for (int n = 1; n <= 52; ++n) QVERIFY(Record(na, n).startsWith(QString::number(n) + u'|'));
        QCOMPARE(Record(na, 6), QStringLiteral("6|zes").leftJustified(532));
        for (int k = 0; k < 4; ++k) QCOMPARE(Record(na, k + 1), (QString::number(k + 1) + u'|' + verwacht[k]).leftJustified(532));
    }

    void bijschriftOnleesbaar()
    {
        // The caption file of the next deal cannot be read: reported, and neither
        // deal's file is written afterwards.
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        // One byte over the size limit makes the file unreadable for the program without touching
        // its permissions.
        Zet(QStringLiteral("informatie"), QByteArray(Tekens::MaxBestandsGrootte + 1, ' '));
        const QByteArray tweeVoor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        const QByteArray eenVoor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        f->picYesNo_Click(0);
        Kies(f, QStringLiteral("KUF_Spel 002"));
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel05 - lstSpellen - Click"));
        // The name stays that of the first deal because the second was not opened. The caption
        // list no longer belongs to either, so editing is switched off altogether.
        QCOMPARE(Bas_Aftarpel::SpelNaam, QStringLiteral("KUF_Spel 001"));
        FoutInfo = {};
        // There is nothing to write to: the box and the save button are off.
        QVERIFY(!f->txtInformatie->isEnabled());
        f->txtInformatie->ZetText(QStringLiteral("waarheen?"));
        QVERIFY(!f->cmdGebruiken->isEnabled());
        f->cmdGebruiken_Click();
        // With Yes ready as the answer, a question from the clear button would be followed by a
        // write. The empty message list shows that it was not even asked.
        o.antwoord = Berichten::vbYes;
        f->cmdWissen_Click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(o.berichten.isEmpty());
        QCOMPARE(TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 001"))), eenVoor);
        QCOMPARE(TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 002"))), tweeVoor);
    }

    void bijschriftTeLang()
    {
        // A caption longer than a record is cut so the record stays 532 characters.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({});
        f->picYesNo_Click(11);
        f->txtInformatie->ZetText(QString(600, u'x'));
        f->cmdGebruiken_Click();
        const QByteArray na = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        QCOMPARE(na.size(), 27664);
        // "12|" takes 3 of the 532 characters, so 529 of the 600 remain. One character more would
        // move the records of cards 13 to 52 out of place.
        QCOMPARE(Record(na, 12), QStringLiteral("12|") + QString(529, u'x'));
        QVERIFY(Record(na, 13).startsWith(QStringLiteral("13|")));
    }

    void schrijvenMislukt_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("read-only caption file") << "read-only";
        QTest::newRow("deal folder removed") << "removed";
    }

    void schrijvenMislukt()
    {
        QFETCH(QString, hoe);
        TestHulp::Omgeving o;
        // The deal is opened while its folder is still sound, so the failure can come only from
        // the save.
        frmTarpel05* f = EditorMetBijschriften({{4, QStringLiteral("vier")}});
        const QString pad = Bestand(QStringLiteral("informatie"));
        const QByteArray voor = TestHulp::LeesBestand(pad);
        if (hoe == QLatin1String("read-only"))
            QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        else
            QVERIFY(QDir(Bas_Aftarpel::SpelMap).removeRecursively());
        f->picYesNo_Click(3);
        f->txtInformatie->ZetText(QStringLiteral("nieuw"));
        f->cmdGebruiken_Click();
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("frmTarpel05 - cmdGebruiken - Click"));
        QCOMPARE(FoutInfo.FoutNummer, 75.0);
        if (hoe == QLatin1String("read-only")) {
            // A failed save leaves the old file whole: nothing was cut short or half written.
            QCOMPARE(TestHulp::LeesBestand(pad), voor);
            QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            // A save must not bring a removed deal folder back to life.
            QVERIFY(!QFileInfo::exists(Bas_Aftarpel::SpelMap));
        }
        // The entry stays changed; a later save writes all 52 again.
        QVERIFY(f->lstInformatie->List(3).startsWith(QStringLiteral("4|nieuw")));
    }

    void schrijftNietDoorLink()
    {
        // A caption file that is a link into another deal is replaced by a file of
        // its own; the other deal keeps its captions, and no temporary is left.
        TestHulp::Omgeving o;
        frmTarpel05* f = EditorMetBijschriften({{4, QStringLiteral("vier")}});
        const QString pad = Bestand(QStringLiteral("informatie"));
        // The target lies outside the deal folder, so the count of entries at the end sees just
        // what the save left in the deal.
        const QString ander = o.Pad(QStringLiteral("ander informatie.txt"));
        QVERIFY(QFile::rename(pad, ander));
        const QByteArray voor = TestHulp::LeesBestand(ander);
        // The captions now reach the editor by way of the link, so choosing card 4 reads the other
        // file. Writing into the opened file would follow the link in the same way and change it,
        // so the save must put a new file in its place.
        QVERIFY(QFile::link(ander, pad));
        f->picYesNo_Click(3);
        f->txtInformatie->ZetText(QStringLiteral("nieuw"));
        f->cmdGebruiken_Click();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(!QFileInfo(pad).isSymLink());
        QVERIFY(Record(TestHulp::LeesBestand(pad), 4).startsWith(QStringLiteral("4|nieuw")));
        QCOMPARE(TestHulp::LeesBestand(ander), voor);
        // The first count includes folders and hidden entries, the second plain files alone. They
        // differ if a hidden temporary stays behind.
        QCOMPARE(QDir(Bas_Aftarpel::SpelMap).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 QDir(Bas_Aftarpel::SpelMap).entryList(QDir::Files).size());
    }

    void sorteren()
    {
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 002"));
        Voorbeeld(QStringLiteral("Spel 003"));
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel05* f = OpenEditor();
        Kies(f, QStringLiteral("KUF_Spel 001"));
        // Card 9 is the first card of trick 3, which must still be on view after the sort.
        f->picYesNo_Click(8);
        f->chkSorteer->click();
        // The caption names the order that the next click will give, not the one now shown. The
        // list runs from high to low here, so it offers low to high.
        QCOMPARE(f->chkSorteer->Caption(), QStringLiteral("Sorteer &laag-hoog"));
        QCOMPARE(Lijst(f->lstSpellen), (QStringList{"Spel 003", "KUF_Spel 002", "KUF_Spel 001"}));
        // Filling the list again drops the selection. The open deal does not hang on the selected
        // row, so it stays open and a save still finds its folder.
        QCOMPARE(f->lstSpellen->ListIndex(), -1);
        // The open deal stays and saves into its own file.
        QCOMPARE(f->txtSlag->Text(), QStringLiteral("3"));
        f->txtInformatie->ZetText(QStringLiteral("na sorteren"));
        f->cmdGebruiken_Click();
        QVERIFY(Record(TestHulp::LeesBestand(InfoPad(QStringLiteral("KUF_Spel 001"))), 9)
                    .startsWith(QStringLiteral("9|na sorteren ")));
        f->chkSorteer->click();
        QCOMPARE(f->chkSorteer->Caption(), QStringLiteral("Sorteer hoog-&laag"));
        QCOMPARE(Lijst(f->lstSpellen), (QStringList{"KUF_Spel 001", "KUF_Spel 002", "Spel 003"}));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void sluiten_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("back button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Escape in the preview") << "escape preview";
        QTest::newRow("close box") << "close box";
    }

    void sluiten()
    {
        // From the main window's button: the main window is disabled while the
        // editor is open, enabled again when it closes; nothing is saved.
        QFETCH(QString, hoe);
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        // The cast is checked together with the button, since without a main window there is
        // nothing to return to.
        auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
        QVERIFY(hoofd && hoofd->cmdKaartenEditor->isEnabled());
        // The user acts in a window once it is on the screen and active.
        QVERIFY(TestHulp::WachtTotActief(hoofd));
        hoofd->cmdKaartenEditor->click();
        auto* f = qobject_cast<frmTarpel05*>(Vensters::Geladen(QStringLiteral("frmTarpel05")));
        QVERIFY(f && f->isVisible());
        // The editor holds the user until it closes: the main window takes no input, so the
        // library cannot be changed from there meanwhile.
        QVERIFY(!hoofd->isEnabled());
        QVERIFY(TestHulp::WachtTotActief(f));
        Kies(f, QStringLiteral("KUF_Spel 001"));
        f->picYesNo_Click(0);
        const QByteArray voor = TestHulp::LeesBestand(Bestand(QStringLiteral("informatie")));
        f->txtInformatie->ZetText(QStringLiteral("niet bewaard"));
        const QString map = Bas_Aftarpel::SpelMap;
        // A second deal is added while the editor is open, so the main window can list two only by
        // reading the library again. Making it also changes the current deal, so folder and name
        // are put back to those of the deal being edited.
        NieuwSpel(QStringLiteral("Spel 002"));
        Bas_Aftarpel::SpelMap = map;
        Bas_Aftarpel::SpelNaam = QStringLiteral("KUF_Spel 001");
        if (hoe == QLatin1String("button")) {
            f->cmdTerug->click();
        } else if (hoe.startsWith(QLatin1String("escape"))) {
            // Escape in the preview closes the whole editor and not just the preview, and the text
            // in either box is dropped without a question.
            if (hoe.endsWith(QLatin1String("preview"))) f->cmdVoorBeeld_Click();
            QWidget* vak = hoe.endsWith(QLatin1String("preview")) ? static_cast<QWidget*>(f->txtVoorbeeld) : f->txtInformatie;
            QTest::keyPress(vak, Qt::Key_Escape);
            QTest::keyRelease(vak, Qt::Key_Escape);
        } else {
            f->close();
        }
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel05")));
        QVERIFY(hoofd->isEnabled());
        // The main window is active again and lists the library afresh.
        QTRY_VERIFY(hoofd->isActiveWindow());
        QTRY_COMPARE(hoofd->lstSpellen->ListCount(), 2);
        // The text "niet bewaard" was in the box at closing, so equal bytes show that none of the
        // four ways saves it.
        QCOMPARE(TestHulp::LeesBestand(Bestand(QStringLiteral("informatie"))), voor);
        QCOMPARE(o.eindes, 0);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }
};

REGISTREER_TEST(TestEditor)
#include "tst_editor.moc"
