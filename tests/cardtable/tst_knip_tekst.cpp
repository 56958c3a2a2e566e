// The line cutter: the lines a word-wrapping box shows, added to the player's cut
// list, with the break character dropped and blanks trimmed.

#include "bas_aftarpel.h"
#include "frmtarpel02.h"
#include "dealhulp.h"
#include "knip_tekst.h"
#include "testhulp.h"
#include "twips.h"
#include "vensters.h"

#include "systeem.h"

#include <QTextLayout>
#include <QtTest>

namespace {

QStringList Inhoud(const VbList* l)
{
    QStringList uit;
    for (int i = 0; i < l->ListCount(); ++i) uit << l->List(i);
    return uit;
}

// The player on an empty deal, as the receiving window.
frmTarpel02* Speler()
{
    // The deal is set up before the window is looked up. The cast gives null when that name yields
    // no frmTarpel02, so the tests check the result before using it.
    Dealhulp::NieuwSpel(QStringLiteral("Spel 1"));
    return qobject_cast<frmTarpel02*>(Vensters::Geef(QStringLiteral("frmTarpel02")));
}

// The line starts of one paragraph laid out whole, as the box itself lays it out.
QList<int> EenLayout(const QString& tekst, const QFont& font, int breedte)
{
    QList<int> starts;
    QTextLayout layout(tekst, font);
    QTextOption optie;
    // Breaks at word boundaries and, only when a single word is wider than the line, between its
    // letters.
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(optie);
    layout.beginLayout();
    // The width has to be set before the next createLine, because it decides how many characters
    // this line takes and so where the next one starts. An invalid line means the text is used up.
    for (QTextLine r = layout.createLine(); r.isValid(); r = layout.createLine()) {
        r.setLineWidth(breedte);
        starts << r.textStart();
    }
    layout.endLayout();
    return starts;
}

// Repeats stuk until lengte is reached, then cuts to exactly lengte UTF-16 units, so the last copy
// may be partial: 14 characters to 3000 takes 215 copies (3010) and drops ten. An empty stuk would
// never end the loop.
QString Herhaal(const QString& stuk, int lengte)
{
    QString t;
    while (t.size() < lengte) t += stuk;
    t.truncate(lengte);
    return t;
}

} // namespace

// Works at two levels. Some tests send text through the box and KnipDeTekst and read the window's
// list; others call Systeem::RegelBegins directly and look only at the line starts.
class TestKnipTekst : public QObject {
    Q_OBJECT

private slots:
    void knip_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("breedte");
        QTest::addColumn<QStringList>("regels");
        // An empty box still yields one line, an empty one, just as a final break is followed by
        // an empty line.
        QTest::newRow("empty box") << "" << 5325.0 << QStringList{""};
        QTest::newRow("two sentences") << "Een zin.\r\nNog een zin." << 5325.0
                                       << QStringList{"Een zin.", "Nog een zin."};
        QTest::newRow("final break") << "Tekst\r\n" << 5325.0 << QStringList{"Tekst", ""};
        QTest::newRow("empty line between") << "Boven\r\n\r\nOnder" << 5325.0 << QStringList{"Boven", "", "Onder"};
        QTest::newRow("leading blanks go") << "   Ingesprongen\r\n  Ook" << 5325.0
                                           << QStringList{"Ingesprongen", "Ook"};
        // Leading blanks are trimmed after a hard break, but blanks in front of one are kept. Only
        // at a soft wrap do trailing blanks go, as wrapsLikeTheBox checks.
        QTest::newRow("blanks before a break stay") << "Een  \r\nTwee" << 5325.0 << QStringList{"Een  ", "Twee"};
        // A single CR is dropped behind text, yet a text that is nothing but a CR comes through
        // unchanged.
        QTest::newRow("lone CR at the end") << "Tekst\r" << 5325.0 << QStringList{"Tekst"};
        QTest::newRow("lone CR alone") << "\r" << 5325.0 << QStringList{"\r"};
    }

    void knip()
    {
        QFETCH(QString, tekst);
        QFETCH(double, breedte);
        QFETCH(QStringList, regels);
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = Speler();
        QVERIFY(f);
        VbTextBox* vak = f->txtKnipTekst;
        Twips::ZetWidth(vak, breedte);
        vak->ZetText(tekst);
        // KnipDeTekst appends, so lines already in the list would show up in the comparison.
        f->lstKnipTekst->Clear();
        Knip_Tekst::KnipDeTekst(vak, 2);
        QCOMPARE(Inhoud(f->lstKnipTekst), regels);
    }

    void wrapsLikeTheBox_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("sentence") << "De leider neemt de eerste slag en speelt meteen troef, want de tegenpartij "
                                     "mag geen kans krijgen om te troeven.";
        // A word wider than the box is broken at the edge and keeps every letter.
        QTest::newRow("one long word") << "Schoppenvrouwafgooimanoeuvreoefeningenreeks";
        QTest::newRow("long word in a sentence") << "Dit is een kaartspelersvoorbereidingsprogramma voor iedereen";
    }

    void wrapsLikeTheBox()
    {
        QFETCH(QString, tekst);
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = Speler();
        QVERIFY(f);
        VbTextBox* vak = f->txtKnipTekst;
        Twips::ZetWidth(vak, 2400);
        vak->ZetText(tekst);
        f->lstKnipTekst->Clear();
        Knip_Tekst::KnipDeTekst(vak, 2);
        const QStringList regels = Inhoud(f->lstKnipTekst);
        // Without at least one wrap the checks below would say nothing about wrapping.
        QVERIFY(regels.size() > 1);
        const QFontMetrics fm(vak->font());
        for (const QString& r : regels) {
            QVERIFY2(fm.horizontalAdvance(r) <= vak->RegelBreedte(), qPrintable(r));
            // Holds for the last line too, because none of the sample texts ends in a blank.
            QVERIFY(!r.startsWith(u' ') && !r.endsWith(u' '));
        }
        // Nothing but the blanks at the wraps is lost.
        QCOMPARE(QString(regels.join(QString())).remove(u' '), QString(tekst).remove(u' '));
    }

    void sameLinesAsOneLayout_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("breedte");
        const QString zin = QStringLiteral("De leider neemt de eerste slag en speelt meteen troef, want de "
                                           "tegenpartij mag geen kans krijgen om te troeven. ");
        QTest::newRow("sentences") << Herhaal(zin, 3000) << 355;
        QTest::newRow("sentences, narrow") << Herhaal(zin, 3000) << 40;
        // The piece has 29 characters, so 69 copies make 2001 and the cut removes just the final
        // blank.
        QTest::newRow("words longer than the box") << Herhaal(QStringLiteral("Schoppenvrouwafgooimanoeuvre "), 2000) << 60;
        // No blank occurs here, yet each hyphen is a place to break, unlike the run of x below,
        // which can only be broken between letters.
        QTest::newRow("hyphens break a long run") << Herhaal(QStringLiteral("harten-ruiten-"), 3000) << 355;
        QTest::newRow("run of letters") << Herhaal(QStringLiteral("x"), 5000) << 355;
        QTest::newRow("run after words") << QStringLiteral("Een korte zin ") + Herhaal(QStringLiteral("x"), 3000) +
                                                QStringLiteral(" en dan woorden die volgen op de staart")
                                         << 355;
        QTest::newRow("two runs") << Herhaal(QStringLiteral("y"), 700) + QStringLiteral(" tussen ") +
                                         Herhaal(QStringLiteral("z"), 900)
                                  << 200;
        // Each letter is two units, an e and a combining accent, so 1200 units are 600 letters. A
        // line start must not fall between the two.
        QTest::newRow("run with marks") << Herhaal(QStringLiteral("e\u0301"), 1200) << 300;
    }

    void sameLinesAsOneLayout()
    {
        // The cutter lays each character out once; its lines are those of the
        // text laid out whole.
        QFETCH(QString, tekst);
        QFETCH(int, breedte);
        const QFont font = Twips::Lettertype(QStringLiteral("Verdana"), 12);
        // Both sides get the same font and width, so a difference can only come from how the text
        // is divided.
        QCOMPARE(Systeem::RegelBegins(tekst, font, breedte), EenLayout(tekst, font, breedte));
    }

    void longRunLinesFit()
    {
        // A run of mixed letters without a break: whole lines that fit, each
        // within a letter of full (measured letter by letter, pairs that kern
        // closer may leave room for one more), and nothing lost.
        const QString run = Herhaal(QStringLiteral("schoppenvrouwafgooimanoeuvre"), 4000);
        const QString tekst = QStringLiteral("Eerst woorden ") + run + QStringLiteral(" en verder");
        const QFont font = Twips::Lettertype(QStringLiteral("Verdana"), 12);
        const int breedte = 355;
        const QList<int> begins = Systeem::RegelBegins(tekst, font, breedte);
        QCOMPARE(begins.first(), 0);
        // "Eerst woorden " is 14 characters long. The run does not fit behind it, so it wraps to a
        // new line before being broken between letters.
        QCOMPARE(begins[1], 14); // the run begins a line
        const QFontMetricsF maat(font);
        // Skips the line of words at index 0 and stops before the last line, which has no next
        // start to measure to and is checked separately below.
        for (qsizetype i = 1; i + 1 < begins.size(); ++i) {
            const QString regel = tekst.mid(begins[i], begins[i + 1] - begins[i]);
            QVERIFY(maat.horizontalAdvance(regel) <= breedte);
            // Two extra characters must overflow, which leaves room for one kerned letter. With
            // starts at 14 and 60 the line has 46 letters and this measures 48.
            QVERIFY(maat.horizontalAdvance(tekst.mid(begins[i], begins[i + 1] - begins[i] + 2)) > breedte);
        }
        // The words after the run must share the last line with its remainder, not be wrapped away
        // from it.
        QVERIFY(tekst.mid(begins.last()).endsWith(QStringLiteral(" en verder")));
        QVERIFY(maat.horizontalAdvance(tekst.mid(begins.last())) <= breedte);
    }

    void addsAfterWhatIsThere()
    {
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = Speler();
        QVERIFY(f);
        f->lstKnipTekst->Clear();
        f->txtKnipTekst->ZetText(QStringLiteral("Eerste"));
        Knip_Tekst::KnipDeTekst(f->txtKnipTekst, 2);
        // ZetText replaces the box's text but the list is not cleared in between, so "Eerste" must
        // appear once, ahead of the two new lines.
        f->txtKnipTekst->ZetText(QStringLiteral("Tweede\r\nDerde"));
        Knip_Tekst::KnipDeTekst(f->txtKnipTekst, 2);
        QCOMPARE(Inhoud(f->lstKnipTekst), (QStringList{"Eerste", "Tweede", "Derde"}));
    }

    void otherWindowsGetNothing_data()
    {
        QTest::addColumn<int>("venster");
        QTest::newRow("preparation window, not in this program") << 3;
        QTest::newRow("captions editor, not in this program") << 5;
        QTest::newRow("no such window") << 7;
        QTest::newRow("the main window") << 1;
    }

    void otherWindowsGetNothing()
    {
        QFETCH(int, venster);
        TestHulp::Omgeving omgeving;
        frmTarpel02* f = Speler();
        QVERIFY(f);
        f->lstKnipTekst->Clear();
        f->txtKnipTekst->ZetText(QStringLiteral("Tekst"));
        // The box is valid and filled; only the window number differs from the other tests, so an
        // empty list is due to that number alone.
        Knip_Tekst::KnipDeTekst(f->txtKnipTekst, venster);
        QCOMPARE(f->lstKnipTekst->ListCount(), 0);
        // An unsupported number is ignored quietly: nothing is recorded as an error either.
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
    }

    void noBoxIsTheCallersError()
    {
        TestHulp::Omgeving omgeving;
        // Stays 0 if nothing is thrown, so a call that returns normally fails the comparison as
        // well.
        int nummer = 0;
        try {
            Knip_Tekst::KnipDeTekst(nullptr, 2);
        } catch (const VbFout& fout) {
            nummer = fout.Nummer;
        }
        QCOMPARE(nummer, 91);
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code compiled in here.
REGISTREER_TEST(TestKnipTekst)
#include "tst_knip_tekst.moc"
