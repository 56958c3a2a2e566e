// The deal viewer: its caption, the card area centred, the four hands laid out
// (East shifted left until its longest row fits, West never), stacked, rescaled
// with the window with the faces kept at their size, and closed three ways.

#include "afspeelhulp.h"
#include "dealhulp.h"
#include "frmtarpel05.h"
#include "frmtarpel06.h"
#include "herschaal.h"
#include "kaarten.h"
#include "twips.h"

#include <QtTest>

using namespace Dealhulp;
using Bas_Aftarpel::FoutInfo;

namespace {

const char* const HandNamen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};

// A deal in which East holds `oost` cards of spades, hearts, diamonds and clubs
// (the highest of each suit) and West, when asked, all thirteen spades; the other
// cards go round North, South and West in code order.
QStringList Verdeling(const QList<int>& oost, bool westSchoppen = false)
{
    QList<int> hand[5];
    QList<int> rest;
    for (int kleur = 0; kleur < 4; ++kleur)
        for (int rang = 12; rang >= 0; --rang) {
            const int code = 2201 + 13 * kleur + rang;
            if (westSchoppen && kleur == 0)
                hand[4] << code;
            else if (12 - rang < oost[kleur])
                hand[2] << code;
            else
                rest << code;
        }
    for (int code : rest) {
        for (int w : {1, 3, 4})
            if (hand[w].size() < 13) {
                hand[w] << code;
                break;
            }
    }
    QStringList regels;
    for (int t = 0; t < 13; ++t)
        regels << QStringLiteral("1234|%1|%2|%3|%4").arg(hand[1][t]).arg(hand[2][t]).arg(hand[3][t]).arg(hand[4][t]);
    return regels;
}

VbPicture* Kaart(Formulier* f, int w, int i) { return f->Geef<VbPicture>(QLatin1String(HandNamen[w]), i); }

// Opens the viewer from the editor, as its button does.
frmTarpel06* OpenViewer(frmTarpel05** editorUit = nullptr)
{
    Vensters::Toon(QStringLiteral("frmTarpel05"));
    auto* editor = qobject_cast<frmTarpel05*>(Vensters::Geladen(QStringLiteral("frmTarpel05")));
    const int i = [&] {
        for (int k = 0; k < editor->lstSpellen->ListCount(); ++k)
            if (editor->lstSpellen->List(k) == Bas_Aftarpel::SpelNaam) return k;
        return -1;
    }();
    if (i >= 0) editor->lstSpellen->ZetListIndex(i);
    // The user clicks the button of an editor that is on the screen; a test that
    // needs the activation checks it.
    TestHulp::WachtTotActief(editor);
    editor->cmdToonSpel_Click();
    if (editorUit) *editorUit = editor;
    return qobject_cast<frmTarpel06*>(Vensters::Geladen(QStringLiteral("frmTarpel06")));
}

frmTarpel06* ViewerMet(const QStringList& regels)
{
    NieuwSpel(QStringLiteral("KUF_Spel 007"));
    Zet(QStringLiteral("contract"), Regels({QStringLiteral("Zuid 4 Harten")}));
    Afspeelhulp::ZetSlagRegels(regels);
    return OpenViewer();
}

int Zichtbaar(Formulier* f, int w)
{
    int n = 0;
    for (int i = 1; i <= 13; ++i) n += Lid::Visible(Kaart(f, w, i)) ? 1 : 0;
    return n;
}

} // namespace

class TestViewer : public QObject {
    Q_OBJECT

private slots:
    void dealNummer_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("KUF_Spel 007") << "KUF_Spel 007" << "7";
        QTest::newRow("Spel 012") << "Spel 012" << "12";
        QTest::newRow("no digit") << "Spel abc" << "0";
        QTest::newRow("digits then letters") << "Spel 12b" << "12";
        QTest::newRow("all zeros") << "Spel 000" << "0";
        QTest::newRow("no blank") << "Oefening" << "0";
        QTest::newRow("no blank, a number") << "031" << "31";
        QTest::newRow("a long number") << "Spel 123456789012345678901" << "123456789012345678901";
    }

    void dealNummer()
    {
        QFETCH(QString, naam);
        QFETCH(QString, nummer);
        QCOMPARE(frmTarpel06::DealNummer(naam), nummer);
    }

    void laden()
    {
        TestHulp::Omgeving o;
        frmTarpel05* editor = nullptr;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel06* f = OpenViewer(&editor);
        QVERIFY(f);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QVERIFY(!editor->isEnabled());
        QCOMPARE(Bas_Aftarpel::AanroepForm, qint16(5));
        QCOMPARE(f->windowTitle(), QStringLiteral("Spel 1"));
        QCOMPARE(f->pos(), QPoint(0, 0));
        QCOMPARE(Bas_Aftarpel::MaxFontGrootte, 11.5);
        QCOMPARE(Twips::Left(f->picBack), 97.0);
        QCOMPARE(Twips::Top(f->picBack), 82.0);
        QCOMPARE(f->cmdTerug->Caption(), QStringLiteral("&Terug"));
        for (int w = 1; w <= 4; ++w) {
            QCOMPARE(f->UBound(QLatin1String(HandNamen[w])), 13);
            QCOMPARE(Zichtbaar(f, w), 13);
            for (int i = 1; i <= 13; ++i) {
                QCOMPARE(Twips::Width(Kaart(f, w, i)), 1005.0);
                QCOMPARE(Kaart(f, w, i)->pixmap().size(), QSize(65, 97));
            }
        }
        for (int i = 1; i <= 13; ++i) {
            QCOMPARE(Twips::Left(Kaart(f, 1, i)), 1000.0 + 300 * i);
            QCOMPARE(Twips::Top(Kaart(f, 1, i)), 120.0);
            QCOMPARE(Twips::Left(Kaart(f, 3, i)), 1000.0 + 300 * i);
            QCOMPARE(Twips::Top(Kaart(f, 3, i)), 4265.0);
        }

        // North's faces: spades, hearts, clubs, diamonds, each from high to low.
        QList<int> verwacht;
        for (const char* kleur : {"lstSchoppen", "lstHarten", "lstKlaveren", "lstRuiten"}) {
            const VbList* l = f->Geef<VbList>(QLatin1String(kleur), 1);
            for (int e = l->ListCount() - 1; e >= 0; --e) verwacht << l->List(e).toInt() - 100;
        }
        QCOMPARE(verwacht.size(), 13);
        for (int i = 1; i <= 13; ++i) QCOMPARE(Kaart(f, 1, i)->Picture(), verwacht[i - 1]);

        // Later pictures lie over earlier ones.
        const QObjectList kinderen = f->picBack->children();
        for (int w = 1; w <= 4; ++w)
            for (int i = 2; i <= 13; ++i)
                QVERIFY(kinderen.indexOf(Kaart(f, w, i)) > kinderen.indexOf(Kaart(f, w, i - 1)));
        QVERIFY(kinderen.indexOf(Kaart(f, 1, 2)) > kinderen.indexOf(Kaart(f, 4, 1)));
    }

    void oostSchuift_data()
    {
        QTest::addColumn<QList<int>>("oost"); // spades, hearts, diamonds, clubs
        QTest::addColumn<double>("eersteLinks");
        QTest::newRow("4-4-3-2") << QList<int>{4, 4, 2, 3} << 5005.0;
        QTest::newRow("4-3-3-3") << QList<int>{3, 4, 3, 3} << 5005.0;
        QTest::newRow("a five-card suit") << QList<int>{2, 5, 3, 3} << 4705.0;
        QTest::newRow("thirteen spades") << QList<int>{13, 0, 0, 0} << 2305.0;
        QTest::newRow("thirteen diamonds") << QList<int>{0, 0, 13, 0} << 2305.0;
    }

    void oostSchuift()
    {
        QFETCH(QList<int>, oost);
        QFETCH(double, eersteLinks);
        TestHulp::Omgeving o;
        frmTarpel06* f = ViewerMet(Verdeling(oost));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        // Rows in the face-up order: spades, hearts, clubs, diamonds.
        const int rijLengte[4] = {oost[0], oost[1], oost[3], oost[2]};
        int k = 0;
        for (int r = 0; r < 4; ++r)
            for (int j = 1; j <= rijLengte[r]; ++j) {
                ++k;
                QCOMPARE(Twips::Left(Kaart(f, 2, k)), eersteLinks + 300 * (j - 1));
                QCOMPARE(Twips::Top(Kaart(f, 2, k)), 1720.0 + 300 * r);
                QVERIFY(Lid::Visible(Kaart(f, 2, k)));
            }
        QCOMPARE(k, 13);
    }

    void renSchoppen()
    {
        // A void in spades leaves the spade row empty: hearts keep their own row.
        TestHulp::Omgeving o;
        frmTarpel06* f = ViewerMet(Verdeling({0, 5, 4, 4}));
        QCOMPARE(Twips::Top(Kaart(f, 2, 1)), 2020.0);
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), 4705.0);
        QCOMPARE(Twips::Top(Kaart(f, 2, 6)), 2320.0);
        QCOMPARE(Twips::Top(Kaart(f, 2, 10)), 2620.0);
    }

    void westSchuiftNooit()
    {
        // West holds all the spades; East's rows alone decide East's shift.
        TestHulp::Omgeving o;
        frmTarpel06* f = ViewerMet(Verdeling({0, 4, 5, 4}, true));
        for (int j = 1; j <= 13; ++j) {
            QCOMPARE(Twips::Left(Kaart(f, 4, j)), 100.0 + 300 * j);
            QCOMPARE(Twips::Top(Kaart(f, 4, j)), 1720.0);
        }
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), 4705.0);
        QCOMPARE(Twips::Top(Kaart(f, 2, 1)), 2020.0);
    }

    void leegSpel()
    {
        // No play file: the caption is set, no card is shown, nothing is reported.
        TestHulp::Omgeving o;
        NieuwSpel(QStringLiteral("Spel 012"));
        Zet(QStringLiteral("contract"), Regels({QStringLiteral("Noord 3 SA")}));
        Zet(QStringLiteral("aftarpel"), Regels({QStringLiteral("1234|2201|2202|2203|2204")}));
        frmTarpel05* editor = nullptr;
        OpenViewer(&editor);
        Vensters::Ontlaad(QStringLiteral("frmTarpel06"));
        Zet(QStringLiteral("aftarpel"), QByteArray());
        frmTarpel06* f = OpenViewer();
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Spel 12"));
        for (int w = 1; w <= 4; ++w) QCOMPARE(Zichtbaar(f, w), 0);
    }

    void onvoltooideOpname()
    {
        // A play file saved before every card was recorded: the cards that are there
        // are shown, no "0" becomes a card, and nothing false is said.
        TestHulp::Omgeving o;
        QStringList regels = Verdeling({4, 3, 3, 3});
        for (int t = 10; t < 13; ++t) regels[t] = QStringLiteral("|0|0|0|0");
        regels[9] = regels[9].section(u'|', 0, 2) + QStringLiteral("|0|0");
        frmTarpel06* f = ViewerMet(regels);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(Zichtbaar(f, 1), 10);
        QCOMPARE(Zichtbaar(f, 2), 10);
        QCOMPARE(Zichtbaar(f, 3), 9);
        QCOMPARE(Zichtbaar(f, 4), 9);
        for (int w = 1; w <= 4; ++w)
            for (int i = 1; i <= 13; ++i) {
                const VbPicture* p = Kaart(f, w, i);
                if (Lid::Visible(p)) QVERIFY(p->Picture() >= 2101 && p->Picture() <= 2152);
            }
    }

    void getallenDieGeenKaartZijn()
    {
        // The last trick holds numbers that are no card, past a double among them:
        // the other cards show, and nothing is reported.
        TestHulp::Omgeving o;
        QStringList regels = Verdeling({4, 3, 3, 3});
        regels[12] = regels[12].section(u'|', 0, 0) + QStringLiteral("|1e999|-1e999|2243d2217|99999");
        frmTarpel06* f = ViewerMet(regels);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        for (int w = 1; w <= 4; ++w) QCOMPARE(Zichtbaar(f, w), 12);
    }

    void teVeelKaarten()
    {
        // Fourteen tricks: dealing keeps each seat's first 13 cards and reports the
        // excess; the viewer shows those 13 and no more.
        TestHulp::Omgeving o;
        QStringList regels = Verdeling({4, 3, 3, 3});
        regels << regels.first();
        frmTarpel06* f = ViewerMet(regels);
        QVERIFY(f);
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Kaarten - General - VerdeelDeKaarten"));
        for (int w = 1; w <= 4; ++w) QCOMPARE(Zichtbaar(f, w), 13);
    }

    void herschalen()
    {
        TestHulp::Omgeving o;
        frmTarpel06* f = ViewerMet(Verdeling({4, 4, 2, 3}));
        const double b = Twips::VanPixels(f->width()), h = Twips::VanPixels(f->height());
        QCOMPARE(b, 7470.0);
        QCOMPARE(h, 6045.0);
        const double links = Twips::Left(Kaart(f, 2, 1)), boven = Twips::Top(Kaart(f, 2, 1));

        f->ZetClientGrootte(2 * b, 2 * h);
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), 2 * links);
        QCOMPARE(Twips::Top(Kaart(f, 2, 1)), 2 * boven);
        QCOMPARE(Twips::Width(Kaart(f, 2, 1)), 2010.0);
        QCOMPARE(Twips::Height(Kaart(f, 2, 1)), 2970.0);
        QCOMPARE(Twips::Width(f->picBack), 2 * 7275.0);
        QCOMPARE(Twips::Left(f->cmdTerug), 240.0);
        // The faces keep their pixel size; the button's font stops at 11.5 points.
        QCOMPARE(Kaart(f, 2, 1)->pixmap().size(), QSize(65, 97));
        QCOMPARE(f->cmdTerug->font().pixelSize(), 15);

        // About half as high (the window takes whole pixels): the font follows.
        f->ZetClientGrootte(b, h / 2);
        const float fy = float(Twips::VanPixels(f->height())) / float(h);
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), links);
        QCOMPARE(Twips::Top(Kaart(f, 2, 1)), double(fy * float(boven)));
        QCOMPARE(f->cmdTerug->property("vbPunten").toDouble(), double(fy * 8.25f));
        QVERIFY(f->cmdTerug->property("vbPunten").toDouble() < 4.2);

        f->ZetClientGrootte(b, h);
        QCOMPARE(Twips::Top(Kaart(f, 2, 1)), boven);
        QCOMPARE(f->cmdTerug->font().pixelSize(), 11);

        // Minimized: nothing moves.
        f->ZetClientGrootte(2 * b, 2 * h);
        f->setWindowState(Qt::WindowMinimized);
        f->ZetClientGrootte(b, h);
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), 2 * links);
        QVERIFY(FoutInfo.FoutIn.isEmpty());
    }

    void sluiten_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("back button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close box";
    }

    void sluiten()
    {
        QFETCH(QString, hoe);
        TestHulp::Omgeving o;
        Voorbeeld(QStringLiteral("KUF_Spel 001"));
        frmTarpel05* editor = nullptr;
        frmTarpel06* f = OpenViewer(&editor);
        QVERIFY(!editor->isEnabled());
        QVERIFY(TestHulp::WachtTotActief(f));
        if (hoe == QLatin1String("button")) {
            f->cmdTerug->click();
        } else if (hoe == QLatin1String("escape")) {
            QTest::keyPress(f->cmdTerug, Qt::Key_Escape);
            QTest::keyRelease(f->cmdTerug, Qt::Key_Escape);
        } else {
            f->close();
        }
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmTarpel06")));
        QVERIFY(editor->isEnabled());
        // The editor is active again, the focus on its off-screen button.
        QTRY_VERIFY(editor->isActiveWindow());
        QTRY_VERIFY(editor->cmdFocus->hasFocus());
        QCOMPARE(Bas_Aftarpel::AanroepForm, qint16(5));
        QVERIFY(FoutInfo.FoutIn.isEmpty());
        QCOMPARE(o.eindes, 0);
    }

    void opnieuwOpenen()
    {
        // Every opening lays the deal out afresh: no shift is carried over.
        TestHulp::Omgeving o;
        ViewerMet(Verdeling({13, 0, 0, 0}));
        Vensters::Ontlaad(QStringLiteral("frmTarpel06"));
        frmTarpel06* f = OpenViewer();
        QCOMPARE(Twips::Left(Kaart(f, 2, 1)), 2305.0);
        QCOMPARE(Twips::Left(f->picBack), 97.0);
    }
};

REGISTREER_TEST(TestViewer)
#include "tst_viewer.moc"
