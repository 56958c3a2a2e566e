// Window rescaling: every control follows the change of the window's inner size,
// fonts follow the height only and stop at the cap, lines keep their points,
// combo boxes their height, and timers, clocks and menus are left alone.

#include "besturing.h"
#include "formulier.h"
#include "herschaal.h"
#include "testhulp.h"
#include "twips.h"
#include "vblijn.h"

#include <QComboBox>
#include <QtTest>

using namespace Bas_Aftarpel;

namespace {

struct Proef : Formulier {
    VbLabel* lbl;
    VbTextBox* txt;
    VbButton* cmd;
    VbLine* lijn;
    QComboBox* cbo;
    VbLabel* klok;
    VbPicture* pic;
    Proef() : Formulier(QStringLiteral("frmProef"))
    {
        ZetClientGrootte(6000, 4500);
        lbl = Maak<VbLabel>(this, QStringLiteral("lblTekst"), 300, 600, 1500, 300);
        txt = Maak<VbTextBox>(this, QStringLiteral("txtVak"), 2100, 900, 1800, 600);
        txt->ZetLettertype(QStringLiteral("Verdana"), 12);
        cmd = Maak<VbButton>(this, QStringLiteral("cmdKnop"), 150, 3000, 1200, 450);
        lijn = new VbLine(this);
        Registreer(lijn, QStringLiteral("linScheiding"));
        lijn->ZetPunten(300, 2700, 4500, 2700);
        cbo = Maak<QComboBox>(this, QStringLiteral("cboKeuze"), 3000, 3000, 1500, 315);
        auto* tim = new VbTimer(this);
        Registreer(tim, QStringLiteral("timKlok"));
        klok = Maak<VbLabel>(this, QStringLiteral("lblDeKlok"), 4500, 150, 900, 300);
        // An array element made at run time is a control like the others.
        pic = Maak<VbPicture>(this, QStringLiteral("picKaart"), 1, 4200, 1500, 1005, 1485);
        LaadElement(QStringLiteral("picKaart"), 2);
        Twips::Move(Geef<VbPicture>(QStringLiteral("picKaart"), 2), 4500, 1500);
    }
};

struct Plek {
    double l, t, w, h;
};

Plek PlekVan(const QWidget* w) { return {Twips::Left(w), Twips::Top(w), Twips::Width(w), Twips::Height(w)}; }

} // namespace

class TestHerschaal : public QObject {
    Q_OBJECT

private slots:
    void init() { MaxFontGrootte = 11.5; }

    void schaal_data()
    {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<double>("hoogte");
        QTest::addColumn<double>("lblFont"); // stored 8.25
        QTest::addColumn<double>("txtFont"); // stored 12
        QTest::newRow("twice the size") << 12000.0 << 9000.0 << 11.5 << 11.5;
        QTest::newRow("back to the stored size") << 6000.0 << 4500.0 << 8.25 << 11.5;
        QTest::newRow("half the height") << 6000.0 << 2250.0 << 4.125 << 6.0;
        QTest::newRow("only the width") << 9000.0 << 4500.0 << 8.25 << 11.5;
    }

    void schaal()
    {
        QFETCH(double, breedte);
        QFETCH(double, hoogte);
        QFETCH(double, lblFont);
        QFETCH(double, txtFont);
        TestHulp::Omgeving o;
        Proef f;
        BewaarControlMaten(f);
        const double fx = breedte / 6000, fy = hoogte / 4500;

        // First somewhere else, so coming back to the stored size is a real step.
        f.ZetClientGrootte(7500, 6000);
        HerschaalControls(f);
        f.ZetClientGrootte(breedte, hoogte);
        HerschaalControls(f);

        const Plek l = PlekVan(f.lbl);
        QCOMPARE(l.l, 300 * fx);
        QCOMPARE(l.t, 600 * fy);
        QCOMPARE(l.w, 1500 * fx);
        QCOMPARE(l.h, 300 * fy);
        const Plek c = PlekVan(f.cmd);
        QCOMPARE(c.l, 150 * fx);
        QCOMPARE(c.t, 3000 * fy);
        QCOMPARE(c.w, 1200 * fx);
        QCOMPARE(c.h, 450 * fy);
        QCOMPARE(Twips::Left(f.Geef<VbPicture>(QStringLiteral("picKaart"), 2)), 4500 * fx);
        QCOMPARE(f.lbl->FontSize(), lblFont);
        QCOMPARE(f.txt->FontSize(), txtFont);
        QCOMPARE(f.lbl->font().pixelSize(), int(std::lround(lblFont * 96 / 72)));
        // A button has a font of its own (8.25 at design).
        QCOMPARE(f.cmd->font().pixelSize(), int(std::lround(std::min(8.25 * fy, 11.5) * 96 / 72)));

        // A line: the first point follows both factors, the second the new first
        // point plus the scaled run.
        QCOMPARE(f.lijn->X1(), 300 * fx);
        QCOMPARE(f.lijn->Y1(), 2700 * fy);
        QCOMPARE(f.lijn->X2(), 300 * fx + 4200 * fx);
        QCOMPARE(f.lijn->Y2(), 2700 * fy);

        // A combo box moves and widens but keeps its own height.
        QCOMPARE(Twips::Left(f.cbo), 3000 * fx);
        QCOMPARE(Twips::Width(f.cbo), 1500 * fx);
        QCOMPARE(Twips::Height(f.cbo), 315.0);

        // The clock label is left alone.
        QCOMPARE(Twips::Left(f.klok), 4500.0);
        QCOMPARE(Twips::Width(f.klok), 900.0);
    }

    void geminimaliseerd()
    {
        TestHulp::Omgeving o;
        Proef f;
        BewaarControlMaten(f);
        f.ZetClientGrootte(12000, 9000);
        f.setWindowState(Qt::WindowMinimized);
        HerschaalControls(f);
        QCOMPARE(Twips::Left(f.lbl), 300.0);
        QCOMPARE(f.lbl->FontSize(), 8.25);
        // Restored: rescaled to the restored size.
        f.setWindowState(Qt::WindowNoState);
        HerschaalControls(f);
        QCOMPARE(Twips::Left(f.lbl), 600.0);
        QCOMPARE(f.lbl->FontSize(), 11.5);
    }

    void nietBewaard()
    {
        // A window whose layout was never stored, or not stored last, stays as it is.
        TestHulp::Omgeving o;
        Proef a, b;
        BewaarControlMaten(a);
        b.ZetClientGrootte(12000, 9000);
        HerschaalControls(b);
        QCOMPARE(Twips::Left(b.lbl), 300.0);
        QCOMPARE(b.lbl->FontSize(), 8.25);
    }

    void laterToegevoegd()
    {
        // A control made after the layout was stored has no slot and is left alone.
        TestHulp::Omgeving o;
        Proef f;
        BewaarControlMaten(f);
        auto* nieuw = f.LaadElement(QStringLiteral("picKaart"), 3);
        Twips::Move(static_cast<QWidget*>(nieuw), 100, 100);
        f.ZetClientGrootte(12000, 9000);
        HerschaalControls(f);
        QCOMPARE(Twips::Left(static_cast<QWidget*>(nieuw)), 100.0);
        QCOMPARE(Twips::Left(f.pic), 8400.0);
    }

    void overslaan_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("overgeslagen");
        QTest::newRow("timer") << "timSpeelKaart" << true;
        QTest::newRow("timer, other case") << "TIMx" << true;
        QTest::newRow("image list") << "imaListKaarten" << true;
        QTest::newRow("menu, any case") << "HMENUbestand" << true;
        QTest::newRow("colour dialog") << "cmdlgKleuren" << true;
        QTest::newRow("file dialog") << "dialBestand" << true;
        QTest::newRow("clock") << "lblDeKlok" << true;
        QTest::newRow("image") << "imaDeMaker" << false;
        QTest::newRow("button") << "cmdTerug" << false;
        QTest::newRow("longer clock name") << "lblDeKlokTijd" << false;
    }

    void overslaan()
    {
        QFETCH(QString, naam);
        QFETCH(bool, overgeslagen);
        QCOMPARE(WordtOvergeslagen(naam), overgeslagen);
    }
};

REGISTREER_TEST(TestHerschaal)
#include "tst_herschaal.moc"
