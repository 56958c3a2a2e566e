// Controls by name and index, run-time array elements, twips, the timer and the
// list controls.

#include "fout.h"
#include "formulier.h"
#include "testhulp.h"
#include "twips.h"
#include "vbtimer.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using TestHulp::FoutVan;

namespace {

// A form with one single control and three control arrays. Registering with an index makes a
// control an array element; without one it is a single control. The tests below depend on the
// exact names, indexes and property values chosen here.
class Venster : public Formulier {
    Q_OBJECT
public:
    Venster() : Formulier(QStringLiteral("frmProef"))
    {
        auto* l = new VbLabel(this);
        Registreer(l, QStringLiteral("lblNaam"));
        // The array starts at 1, so that index 0 is a missing element. The left positions 100, 200
        // and 300 differ, so a copy reveals which element it came from.
        for (int i = 1; i <= 3; ++i) {
            auto* p = new VbPicture(this);
            Twips::Move(p, 100 * i, 200, 1560, 2340);
            Registreer(p, QStringLiteral("picKaart"), i);
        }
        auto* rood = new VbLabel(this);
        // These properties get distinctive values, so that a copied label can be told from a
        // freshly made one.
        rood->ZetLettertype(QStringLiteral("Verdana"), 14.25, true);
        rood->ZetForeColor(Qt::red);
        rood->ZetBorderStyle(1);
        rood->ZetCaption(QStringLiteral("Noord"));
        Twips::Move(rood, 15, 30, 900, 345);
        Registreer(rood, QStringLiteral("lblWoord"), 0);
        // A list as array element, to show that LaadElement refuses this kind of control.
        Registreer(new VbList(this), QStringLiteral("lstHand"), 1);
    }
};

} // namespace

// A window with the off-screen focus button, a text box, a scroll bar and a button.
class TabVenster : public Formulier {
    Q_OBJECT
public:
    TabVenster() : Formulier(QStringLiteral("frmTab"))
    {
        resize(400, 200);
        cmdFocus = MaakFocusKnop(0, 0, 1215, 375);
        vak = Maak<VbTextBox>(this, QStringLiteral("txtVak"), 0, 450, 3000, 1000);
        balk = Maak<VbScroll>(this, QStringLiteral("vscrBalk"), 3100, 450, 285, 375);
        balk->ZetMin(0);
        balk->ZetMax(10);
        knop = Maak<VbButton>(this, QStringLiteral("cmdKnop"), 0, 1500, 1215, 375);
    }
    VbButton* cmdFocus;
    VbTextBox* vak;
    VbScroll* balk;
    VbButton* knop;
};

class TestBesturing : public QObject {
    Q_OBJECT

private slots:
    // Fifteen twips make a pixel: 1560 / 15 = 104. Remainders are rounded: 7 twips become pixel 0,
    // 22 become 1 and 19210 (1280.67) become 1281. A width of one twip still gives one pixel.
    void twipsTerugGelezen_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("whole pixels") << 150.0 << 300.0 << 1560.0 << 2340.0 << QRect(10, 20, 104, 156);
        QTest::newRow("between pixels") << 3630.0 << 4020.0 << 1545.0 << 435.0 << QRect(242, 268, 103, 29);
        QTest::newRow("odd twips") << 7.0 << 22.0 << 1.0 << 8.0 << QRect(0, 1, 1, 1);
        QTest::newRow("fraction") << 1234.5 << 0.25 << 100.75 << 30.0 << QRect(82, 0, 7, 2);
        QTest::newRow("off the screen") << 19210.0 << -15.0 << 1215.0 << 375.0 << QRect(1281, -1, 81, 25);
    }

    void twipsTerugGelezen()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QRect, pixels);
        QWidget w;
        Twips::Move(&w, left, top, width, height);
        // The twips come back exactly as they were set, not computed from the pixels: a left of 7
        // lands on pixel 0 and would otherwise be read back as 0.
        QCOMPARE(Twips::Left(&w), left);
        QCOMPARE(Twips::Top(&w), top);
        QCOMPARE(Twips::Width(&w), width);
        QCOMPARE(Twips::Height(&w), height);
        QCOMPARE(w.geometry(), pixels);
        // Setting one member keeps the others exact.
        Twips::ZetLeft(&w, left + 7);
        QCOMPARE(Twips::Left(&w), left + 7);
        QCOMPARE(Twips::Width(&w), width);
    }

    void deling_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<long long>("uit");
        // Integer division: the operands are rounded to whole numbers first and the quotient is
        // then cut off toward zero. So 7.6 / 2 becomes 8 / 2 = 4, where dividing first would give
        // 3, and -3.5 becomes -3.
        QTest::newRow("even") << 6945.0 << 2.0 << 3472LL;
        QTest::newRow("fraction dropped") << 7.0 << 2.0 << 3LL;
        QTest::newRow("rounded first, half to even") << 6.5 << 2.0 << 3LL;
        QTest::newRow("rounded first, up") << 7.6 << 2.0 << 4LL;
        QTest::newRow("negative toward zero") << -7.0 << 2.0 << -3LL;
    }

    void deling()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(long long, uit);
        QCOMPARE(Twips::Div(a, b), uit);
    }

    void besturingOpNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("index"); // -1: a single control
        QTest::addColumn<int>("fout");
        QTest::newRow("single") << "lblNaam" << -1 << 0;
        QTest::newRow("case ignored") << "LBLNAAM" << -1 << 0;
        QTest::newRow("element") << "picKaart" << 2 << 0;
        QTest::newRow("no such control") << "lblGeen" << -1 << FoutNr::BesturingNietGevonden;
        QTest::newRow("no such array") << "picGeen" << 1 << FoutNr::BesturingNietGevonden;
        // An existing array without that index gives a different error from an unknown name.
        // Asking for an array without an index counts as not found.
        QTest::newRow("no such element") << "picKaart" << 4 << FoutNr::ElementBestaatNiet;
        QTest::newRow("element zero missing") << "picKaart" << 0 << FoutNr::ElementBestaatNiet;
        QTest::newRow("array asked as single") << "picKaart" << -1 << FoutNr::BesturingNietGevonden;
    }

    void besturingOpNaam()
    {
        QFETCH(QString, naam);
        QFETCH(int, index);
        QFETCH(int, fout);
        Venster v;
        QObject* gevonden = nullptr;
        // A negative index selects the lookup for single controls, otherwise the element lookup is
        // used. The outcome 0 means that no error was raised, and then the pointer must be set
        // too.
        QCOMPARE(FoutVan([&] { gevonden = index < 0 ? v.Besturing(naam) : v.Element(naam, index); }), fout);
        if (fout == 0) QVERIFY(gevonden);
    }

    void verkeerdeSoort()
    {
        Venster v;
        // The control exists but is of another class. That is reported as an unknown property, so
        // a caller can tell it from a control that is not there.
        QCOMPARE(FoutVan([&] { v.Geef<VbList>(QStringLiteral("lblNaam")); }), FoutNr::EigenschapOnbekend);
        QCOMPARE(FoutVan([&] { v.Geef<VbLabel>(QStringLiteral("picKaart"), 1); }), FoutNr::EigenschapOnbekend);
        QVERIFY(v.Geef<VbPicture>(QStringLiteral("picKaart"), 3));
    }

    void grenzen()
    {
        Venster v;
        QCOMPARE(v.LBound(QStringLiteral("picKaart")), 1);
        QCOMPARE(v.UBound(QStringLiteral("picKaart")), 3);
        // Loading 7 leaves 4 to 6 empty. UBound gives the highest index in use, not the number of
        // elements, so code that walks from LBound to UBound can meet gaps.
        v.LaadElement(QStringLiteral("picKaart"), 7);
        QCOMPARE(v.UBound(QStringLiteral("picKaart")), 7);
        QCOMPARE(FoutVan([&] { v.UBound(QStringLiteral("lblNaam")); }), FoutNr::BesturingNietGevonden);
    }

    void laadElementKopieertLaagste()
    {
        Venster v;
        auto* eerste = v.Geef<VbPicture>(QStringLiteral("picKaart"), 1);
        // Changed after the form was built, to show that a new element takes the current state of
        // the lowest one and not its initial state.
        eerste->ZetPicture(2253);
        eerste->ZetBorderStyle(0);
        auto* p = qobject_cast<VbPicture*>(v.LaadElement(QStringLiteral("picKaart"), 4));
        QVERIFY(p);
        QCOMPARE(v.Element(QStringLiteral("picKaart"), 4), p);
        QCOMPARE(p->parentWidget(), eerste->parentWidget());
        // A loaded element starts hidden; whoever loads it has to make it visible.
        QVERIFY(!Lid::Visible(p));
        QCOMPARE(p->Picture(), 2253);
        QCOMPARE(p->BorderStyle(), 0);
        // Left 100 belongs to element 1. A copy of the highest element would have had 300.
        QCOMPARE(Twips::Left(p), 100.0);
        QCOMPARE(Twips::Width(p), 1560.0);
        QCOMPARE(Twips::Height(p), 2340.0);

        // Here the lowest index is 0, and the label's own properties, such as caption, font and
        // colour, have to come along as well.
        auto* l = qobject_cast<VbLabel*>(v.LaadElement(QStringLiteral("lblWoord"), 1));
        QVERIFY(l);
        QCOMPARE(l->Caption(), QStringLiteral("Noord"));
        QCOMPARE(l->FontSize(), 14.25);
        QVERIFY(l->FontBold());
        QCOMPARE(l->ForeColor(), QColor(Qt::red));
        QCOMPARE(l->BorderStyle(), 1);
        QCOMPARE(Twips::Top(l), 30.0);
    }

    void laadElementFouten()
    {
        Venster v;
        QCOMPARE(FoutVan([&] { v.LaadElement(QStringLiteral("picKaart"), 2); }), FoutNr::ElementBestaatAl);
        QCOMPARE(FoutVan([&] { v.LaadElement(QStringLiteral("picGeen"), 2); }), FoutNr::BesturingNietGevonden);
        // The array exists and index 2 is free, but a list cannot be loaded this way. The check
        // after it makes sure that the refused load leaves no element registered.
        QCOMPARE(FoutVan([&] { v.LaadElement(QStringLiteral("lstHand"), 2); }), FoutNr::EigenschapOnbekend);
        QVERIFY(!v.HeeftElement(QStringLiteral("lstHand"), 2));
    }

    // The timer runs when it is enabled and its interval is above 0. The two settings are kept
    // apart, so either can be set first, and stopping through one does not change the other.
    void timer()
    {
        VbTimer t;
        QSignalSpy tikken(&t, &VbTimer::Timer);
        QVERIFY(!t.Loopt());
        t.ZetEnabled(true);
        QVERIFY(!t.Loopt()); // an interval of 0 never ticks
        t.ZetInterval(750);
        QVERIFY(t.Loopt());
        t.ZetInterval(150); // changing the interval keeps it running
        QVERIFY(t.Loopt());
        QCOMPARE(t.Interval(), 150);
        t.ZetInterval(0);
        // An interval of 0 stops the ticking but leaves Enabled true, so a later positive interval
        // would start it again.
        QVERIFY(!t.Loopt());
        QVERIFY(t.Enabled());
        t.ZetEnabled(false);
        t.ZetInterval(1500); // nor does it start a disabled timer
        QVERIFY(!t.Loopt());
        QVERIFY(!t.Enabled());
        // A negative interval is refused before anything is stored: the 1500 set earlier remains.
        QCOMPARE(FoutVan([&] { t.ZetInterval(-1); }), 380);
        QCOMPARE(t.Interval(), 1500);
        // Tik raises the signal directly, even though the timer is disabled here. That lets a test
        // make a tick without waiting for the clock.
        t.Tik();
        QCOMPARE(tikken.count(), 1);
    }

    void lijstKlikEenKeer()
    {
        // A mouse click raises Click once, whether it moves the choice or not.
        VbList lijst;
        lijst.resize(200, 200);
        for (const char* s : {"Spel 001", "Spel 002", "Spel 003"}) lijst.AddItem(QLatin1String(s));
        lijst.show();
        lijst.activateWindow(); // no window manager may do it
        QVERIFY(QTest::qWaitForWindowActive(&lijst));
        // The spy starts after the list is filled and the window active, so it counts just the
        // actions that follow.
        QSignalSpy klik(&lijst, &VbList::Click);
        const QPoint tweede = lijst.visualItemRect(lijst.item(1)).center();
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, tweede);
        QCOMPARE(lijst.ListIndex(), 1);
        QCOMPARE(klik.count(), 1);
        // The same row again: the selection does not change, but Click must still come.
        QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, tweede);
        QCOMPARE(klik.count(), 2);
        lijst.ZetListIndex(2);
        QCOMPARE(klik.count(), 3);
        // Choosing by code raised Click above; removing the chosen entry and clearing the list do
        // not, so the count stays at 3.
        lijst.RemoveItem(2);
        lijst.Clear();
        QCOMPARE(klik.count(), 3);
    }

    void lijstVolgtZichtbareKeuze()
    {
        // The list takes a current row when it gets the focus and keeps it when
        // the highlight is cleared; only the highlight counts.
        QWidget w;
        w.resize(240, 260);
        // Created before the list, so that Tab goes from the button to the list.
        auto* knop = new QPushButton(QStringLiteral("knop"), &w);
        knop->setGeometry(0, 0, 100, 20);
        auto* lijst = new VbList(&w);
        lijst->setGeometry(0, 30, 200, 200);
        for (const char* s : {"Spel 001", "Spel 002", "Spel 003"}) lijst->AddItem(QLatin1String(s));
        w.show();
        w.activateWindow(); // no window manager may do it
        QVERIFY(QTest::qWaitForWindowActive(&w));
        knop->setFocus();
        QSignalSpy klik(lijst, &VbList::Click);

        QTest::keyClick(knop, Qt::Key_Tab); // the focus enters the list
        QVERIFY(lijst->hasFocus());
        // Qt may already have made a row current at this point. ListIndex and Text follow the
        // highlight, and there is none yet.
        QCOMPARE(lijst->ListIndex(), -1);
        QCOMPARE(lijst->Text(), QString());
        QCOMPARE(klik.count(), 0);

        QTest::keyClick(lijst, Qt::Key_Down); // the first arrow chooses the first entry
        QCOMPARE(lijst->ListIndex(), 0);
        QCOMPARE(lijst->Text(), QStringLiteral("Spel 001"));
        QCOMPARE(klik.count(), 1);

        QTest::keyClick(lijst, Qt::Key_Down);
        QCOMPARE(lijst->ListIndex(), 1);
        QCOMPARE(klik.count(), 2);
        // Clearing the highlight counts as a Click too. The current row stays at 1, which shows
        // that currentRow is no substitute for ListIndex.
        QTest::keyClick(lijst, Qt::Key_Space, Qt::ControlModifier); // clears the highlight
        QVERIFY(lijst->selectedItems().isEmpty());
        QCOMPARE(lijst->currentRow(), 1);
        QCOMPARE(lijst->ListIndex(), -1);
        QCOMPARE(lijst->Text(), QString());
        QCOMPARE(klik.count(), 3);

        const QPoint tweede = lijst->visualItemRect(lijst->item(1)).center();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, tweede);
        QCOMPARE(lijst->ListIndex(), 1);
        QCOMPARE(lijst->Text(), QStringLiteral("Spel 002"));
        QCOMPARE(klik.count(), 4);
        // Ctrl+click on the chosen row removes its highlight, just as Ctrl+Space did, and again
        // raises Click.
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::ControlModifier, tweede);
        QVERIFY(lijst->selectedItems().isEmpty());
        QCOMPARE(lijst->ListIndex(), -1);
        QCOMPARE(lijst->Text(), QString());
        QCOMPARE(klik.count(), 5);

        const QPoint derde = lijst->visualItemRect(lijst->item(2)).center();
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, derde);
        QCOMPARE(lijst->ListIndex(), 2);
        QCOMPARE(klik.count(), 6);
        // A click below the entries: whatever stays highlighted is what counts.
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, QPoint(20, 190));
        // The expected value is taken from the selection itself, so the test holds whether or not
        // a click in the empty area clears the highlight.
        const QList<QListWidgetItem*> zichtbaar = lijst->selectedItems();
        QCOMPARE(lijst->ListIndex(), zichtbaar.isEmpty() ? -1 : lijst->row(zichtbaar.first()));
        QCOMPARE(lijst->Text(), zichtbaar.isEmpty() ? QString() : zichtbaar.first()->text());

        lijst->ZetListIndex(1);
        lijst->RemoveItem(1); // the chosen entry goes: nothing is chosen
        QVERIFY(lijst->selectedItems().isEmpty());
        QCOMPARE(lijst->ListIndex(), -1);
        QCOMPARE(lijst->Text(), QString());
        // After the first removal the list is "Spel 001", "Spel 003". Index 1 is "Spel 003", and
        // when the entry above it goes, the choice moves along to index 0.
        lijst->ZetListIndex(1);
        lijst->RemoveItem(0); // an entry above it: the same entry stays chosen
        QCOMPARE(lijst->ListIndex(), 0);
        QCOMPARE(lijst->Text(), QStringLiteral("Spel 003"));
    }

    // Enter on either keyboard part and Space press the button once. A letter or Enter with Ctrl
    // must do nothing.
    void knopDoorToetsen_data()
    {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("klikken");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    }

    void knopDoorToetsen()
    {
        QFETCH(int, toets);
        QFETCH(int, modifiers);
        QFETCH(int, klikken);
        QWidget w;
        auto* knop = new VbButton(&w);
        knop->ZetCaption(QStringLiteral("&Verder"));
        w.show();
        w.activateWindow(); // no window manager may do it
        QVERIFY(QTest::qWaitForWindowActive(&w));
        knop->setFocus();
        QSignalSpy klik(knop, &VbButton::Click);
        // keyClick sends a press and a release, so a button that reacted to both would be counted
        // twice.
        QTest::keyClick(knop, Qt::Key(toets), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(klik.count(), klikken);
    }

    void lijstSorted()
    {
        VbList lijst;
        // Set before the entries are added, so that they are placed in order as they arrive. Case
        // is ignored: by character code "SPEL 2" would have come first, whereas now "Spel 1" does.
        lijst.ZetSorted(true);
        for (const char* s : {"spel 3", "Spel 1", "SPEL 2"}) lijst.AddItem(QLatin1String(s));
        QCOMPARE(lijst.List(0), QStringLiteral("Spel 1"));
        QCOMPARE(lijst.List(2), QStringLiteral("spel 3"));
        // An index just past the end and a negative one give the same error, 381.
        QCOMPARE(FoutVan([&] { lijst.List(3); }), 381);
        QCOMPARE(FoutVan([&] { lijst.List(-1); }), 381);
    }

    void vinkjeKlik()
    {
        VbCheck c;
        QSignalSpy klik(&c, &VbCheck::Click);
        // Click follows a change of value, not a call: setting 1 twice gives one Click, and going
        // back to 0 gives the second.
        c.ZetValue(1);
        c.ZetValue(1);
        QCOMPARE(klik.count(), 1);
        QCOMPARE(c.Value(), 1);
        c.ZetValue(0);
        QCOMPARE(klik.count(), 2);
    }

    void mappenLijst()
    {
        TestHulp::Omgeving o;
        for (const char* m : {"spel 010", "Spel 002", "KUF_Spel 001"}) QDir().mkpath(o.Pad(QLatin1String(m)));
        // A loose file among the folders; it must not be counted.
        TestHulp::SchrijfBestand(o.Pad(QStringLiteral("A los.txt")), "x");
        VbDirList d;
        d.ZetPath(o.map.path());
        QCOMPARE(d.ListCount(), 3);
        // The entries are full paths, sorted without regard to case: "Spel 002" comes before "spel
        // 010" because of the digits.
        QCOMPARE(d.List(0), o.Pad(QStringLiteral("KUF_Spel 001")));
        QCOMPARE(d.List(1), o.Pad(QStringLiteral("Spel 002")));
        QCOMPARE(d.List(2), o.Pad(QStringLiteral("spel 010")));
        // A folder that does not exist raises an error and also empties the list, so no entries of
        // the previous folder remain.
        QCOMPARE(FoutVan([&] { d.ZetPath(o.Pad(QStringLiteral("geen"))); }), FoutNr::PadNietGevonden);
        QCOMPARE(d.ListCount(), 0);
    }

    void bestandenLijst()
    {
        TestHulp::Omgeving o;
        // The dot file and the file in a subfolder must stay out of the list. Unlike the folder
        // list, this one gives bare names.
        for (const char* f : {"b.txt", "A.txt", ".verborgen", "sub/c.txt"})
            TestHulp::SchrijfBestand(o.Pad(QLatin1String(f)), "x");
        VbFileList f;
        f.ZetPath(o.map.path());
        QCOMPARE(f.ListCount(), 2);
        QCOMPARE(f.List(0), QStringLiteral("A.txt"));
        QCOMPARE(f.List(1), QStringLiteral("b.txt"));
    }

    void plaatjeInUitgeschakeldFrame_data()
    {
        QTest::addColumn<bool>("frameAan");
        QTest::newRow("enabled frame") << true;
        QTest::newRow("disabled frame") << false;
    }

    void plaatjeInUitgeschakeldFrame()
    {
        // A picture is drawn as it is, also when its frame is disabled.
        QFETCH(bool, frameAan);
        QPixmap beeld(24, 16);
        beeld.fill(QColor(0x20, 0x40, 0xC0));
        VbFrame frame;
        frame.resize(120, 80);
        auto* p = new VbPicture(&frame);
        // Without a border the image starts at the control's own corner, so pixel positions in the
        // image and in the grab agree.
        p->ZetBorderStyle(0);
        p->setGeometry(10, 30, 40, 30);
        p->ZetPicture(beeld);
        // Disabling a parent disables its children in Qt, and a disabled label normally draws its
        // pixmap greyed.
        frame.setEnabled(frameAan);
        const QImage getoond = p->grab().toImage();
        QCOMPARE(getoond.pixelColor(5, 5), QColor(0x20, 0x40, 0xC0));
        // The last pixel of the 24 by 16 image, so the far corner is compared as well as a point
        // near the start.
        QCOMPARE(getoond.pixelColor(23, 15), QColor(0x20, 0x40, 0xC0));
    }

    void frameAchtergrond_data()
    {
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(0xFF, 0xFF, 0xC0);
    }

    void frameAchtergrond()
    {
        // The inside of a frame with a back colour is that colour edge to edge,
        // not shaded by the style; its caption stays.
        QFETCH(QColor, kleur);
        VbFrame frame;
        frame.ZetCaption(QStringLiteral("Noord"));
        frame.resize(200, 100);
        frame.ZetBackColor(kleur);
        const QImage getoond = frame.grab().toImage();
        // The centre and points close to the left, right and bottom edges, where a style would
        // draw its frame or shading.
        for (const QPoint& punt : {QPoint(100, 60), QPoint(4, 40), QPoint(195, 95), QPoint(100, 95)})
            QCOMPARE(getoond.pixelColor(punt), kleur);
        bool tekst = false;
        // Looks for a dark pixel in the strip at the top left where the caption is drawn. Both
        // back colours are light, so a lightness below 128 can only come from the text. The search
        // stops at the first hit.
        for (int x = 0; x < 60 && !tekst; ++x)
            for (int y = 0; y < 15 && !tekst; ++y) tekst = getoond.pixelColor(x, y).lightness() < 128;
        QVERIFY(tekst);
    }

    void tabGaatDoorDeBesturingen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("empty") << QString();
        QTest::newRow("two lines") << QStringLiteral("regel een\r\nregel twee");
        QTest::newRow("a tab in it") << QStringLiteral("a\tb");
    }

    void tabGaatDoorDeBesturingen()
    {
        // Tab and Shift+Tab leave a text box as they came, walk the scroll bar and
        // the button, and pass the focus button by; code still gives it the focus.
        QFETCH(QString, tekst);
        TabVenster v;
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.vak->ZetText(tekst);
        v.vak->setFocus();
        v.vak->moveCursor(QTextCursor::End);
        QSignalSpy wijziging(v.vak, &VbTextBox::Change);
        const auto tab = [](bool terug) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
            return QApplication::focusWidget();
        };
        QCOMPARE(tab(false), v.balk);
        QCOMPARE(tab(false), v.knop);
        QCOMPARE(tab(false), v.vak);
        QCOMPARE(tab(true), v.knop);
        QCOMPARE(tab(true), v.balk);
        QCOMPARE(tab(true), v.vak);
        QCOMPARE(tab(true), v.knop);
        QCOMPARE(v.vak->Text(), tekst);
        QCOMPARE(wijziging.count(), 0);
        Lid::SetFocus(v.cmdFocus);
        QCOMPARE(QApplication::focusWidget(), v.cmdFocus);
        QCOMPARE(tab(false), v.vak);
    }

    void schuifbalkStaptMetPijlen()
    {
        // Every arrow steps the focused bar once and raises Change; the bar keeps
        // the focus for the next arrow.
        TabVenster v;
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QVERIFY(v.balk->focusPolicy() & Qt::TabFocus);
        v.balk->setFocus(Qt::TabFocusReason);
        QSignalSpy wijziging(v.balk, &VbScroll::Change);
        const struct {
            Qt::Key toets;
            int waarde;
        } stappen[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}};
        for (const auto& stap : stappen) {
            QTest::keyClick(QApplication::focusWidget(), stap.toets);
            QCOMPARE(v.balk->Value(), stap.waarde);
            QCOMPARE(QApplication::focusWidget(), v.balk);
        }
        QCOMPARE(wijziging.count(), 4);
    }

    void schuifbalkToontFocus()
    {
        // A keyboard user sees which bar the arrows step: focused, it looks other.
        TabVenster v;
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        Lid::SetFocus(v.cmdFocus);
        for (int i = 0; i < 10 && !v.balk->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(v.balk->hasFocus());
        const QImage met = v.balk->grab().toImage();
        Lid::SetFocus(v.cmdFocus);
        QTRY_VERIFY(!v.balk->hasFocus());
        QVERIFY(v.balk->grab().toImage() != met);
    }

    void focusOpVerborgenBesturing()
    {
        Venster v;
        auto* l = v.Geef<VbList>(QStringLiteral("lstHand"), 1);
        l->hide();
        // Giving the focus to a hidden control is an error, number 5, and not a request that is
        // silently ignored.
        QCOMPARE(FoutVan([&] { Lid::SetFocus(l); }), 5);
    }
};

REGISTREER_TEST(TestBesturing)
#include "tst_besturing.moc"
