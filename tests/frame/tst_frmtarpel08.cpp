// The error convention and the error report window: what it shows and puts on the
// clipboard, its blinking, and that every way of closing it ends the program.

#include "bas_aftarpel.h"
#include "frmtarpel08.h"
#include "testhulp.h"
#include "twips.h"
#include "vensters.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>
#include <QtTest>
#include <algorithm>

using namespace Bas_Aftarpel;

namespace {

// The cast turns a window of another class, or a null from Geladen, into null, so a caller can
// test the pointer before reading the window's controls.
frmTarpel08* Foutvenster() { return qobject_cast<frmTarpel08*>(Vensters::Geladen(QStringLiteral("frmTarpel08"))); }

QString Klembord() { return QGuiApplication::clipboard()->text(); }

// Catches the pages the window opens instead of starting a browser.
class Bladeraar : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by its name at run time, so Open has to stay a public slot taking one
    // QUrl. Pages with another scheme than https are not caught.
    Bladeraar() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    // The handler counts for the whole process, so it is taken off here and the tests that follow
    // get the normal https behaviour back.
    ~Bladeraar() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> geopend;
public slots:
    void Open(const QUrl& url) { geopend << url; }
};

} // namespace

class TestFrmTarpel08 : public QObject {
    Q_OBJECT

private slots:
    void trapMeldtEnGaatDoor()
    {
        TestHulp::Omgeving o;
        bool verder = false;
        // Gooi leaves the block at once, so verder stays false. Val catches the error, reports it
        // under the given name and returns false, after which the caller simply goes on.
        const bool klaar = Val(QStringLiteral("Bas_Aftarpel - General - LeesIni"), [&] {
            Gooi(53);
            verder = true;
        });
        QVERIFY(!klaar);
        QVERIFY(!verder);
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Bas_Aftarpel - General - LeesIni"));
        QCOMPARE(FoutInfo.FoutNummer, 53.0);
        // Gooi got just the number, so this text must have been looked up from 53.
        QCOMPARE(FoutInfo.FoutNaam, QStringLiteral("File not found"));
        frmTarpel08* f = Foutvenster();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // Reporting an error does not end the program; closing the report does.
        QCOMPARE(o.eindes, 0);
    }

    void staatVoorop()
    {
        // The report stays in front of every window of the program, the
        // full-screen player included.
        TestHulp::Omgeving o;
        // Shown without an error report, so staying in front has to come from the window itself
        // and not from MeldFout.
        Vensters::Toon(QStringLiteral("frmTarpel08"));
        Formulier* f = Vensters::Geladen(QStringLiteral("frmTarpel08"));
        QVERIFY(f);
        QVERIFY(f->Voorop());
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void labelsEnKlembord_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }

    void labelsEnKlembord()
    {
        QFETCH(bool, online);
        TestHulp::Omgeving o;
        // Has to be set before MeldFout opens the window, because the text of label 3, the address
        // in label 5 and the website button depend on it.
        WebsiteBereikbaar = online;
        MeldFout(QStringLiteral("Bas_Aftarpel - General - LeesIni"), 53, QStringLiteral("File not found"));
        frmTarpel08* f = Foutvenster();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Fout in het programma"));
        QCOMPARE(f->cmdAfsluiten->Caption(), QStringLiteral("&Afsluiten"));
        QCOMPARE(f->cmdInterNet->Caption(), QStringLiteral("&Naar website"));
        QCOMPARE(f->lblWatWaar[0]->Caption(), QStringLiteral("Fout in:"));
        QCOMPARE(f->lblWatWaar[1]->Caption(), QStringLiteral("Foutnummer:"));
        QCOMPARE(f->lblWatWaar[2]->Caption(), QStringLiteral("Foutnaam:"));
        QCOMPARE(f->lblWatWaar[4]->Caption(), QStringLiteral("Hier word ik niet vrolijk van......"));
        QCOMPARE(f->lblFoutInfo[0]->Caption(), QStringLiteral("Bas_Aftarpel - General - LeesIni"));
        QCOMPARE(f->lblFoutInfo[1]->Caption(), QStringLiteral("53"));
        QCOMPARE(f->lblFoutInfo[2]->Caption(), QStringLiteral("File not found"));
        for (int i = 0; i < 6; ++i) QCOMPARE(f->lblWatWaar[i]->BorderStyle(), 0);
        // The wide texts 3 to 5 start at the left edge of label 1, so moving that label means
        // moving these too.
        for (int i = 3; i <= 5; ++i) QCOMPARE(Twips::Left(f->lblWatWaar[i]), Twips::Left(f->lblWatWaar[1]));
        if (online) {
            QCOMPARE(f->lblWatWaar[3]->Caption(),
                     QStringLiteral("Wilt u de foutmelding melden aan Quorvenix?\nIk stuur u naar mijn website en daar "
                                    "kunt u deze foutmelding melden."));
            QCOMPARE(f->lblWatWaar[5]->Caption(), QString());
            QVERIFY(Lid::Visible(f->cmdInterNet));
        } else {
            QCOMPARE(f->lblWatWaar[3]->Caption(),
                     QStringLiteral("Ik heb geen internetverbinding.\nU kunt naar onderstaande website gaan en daar de "
                                    "melding doen."));
            QCOMPARE(f->lblWatWaar[5]->Caption(), LeesResString(96));
            // The comparison above would also hold if text 96 were missing and both sides were
            // empty; this rules that out.
            QVERIFY(!f->lblWatWaar[5]->Caption().isEmpty());
            QVERIFY(!Lid::Visible(f->cmdInterNet));
        }
        // The text is built from caption and value without a space between them. CR LF separates
        // the lines and none follows the last.
        QCOMPARE(Klembord(), QStringLiteral("Fout in:Bas_Aftarpel - General - LeesIni\r\nFoutnummer:53\r\n"
                                            "Foutnaam:File not found"));
    }

    void berichtVoorFoutvenster_data()
    {
        QTest::addColumn<bool>("afsluiten");
        QTest::newRow("the closing message") << true;
        QTest::newRow("a question of another window") << false;
    }

    void berichtVoorFoutvenster()
    {
        // A message box opened while the report is up belongs to it, so the window
        // manager keeps it in front of the report that stays on top.
        QFETCH(bool, afsluiten);
        TestHulp::Omgeving o;
        // Without an answerer MsgBox opens a real QMessageBox, which is needed here to look at its
        // owner and its place on the screen.
        Berichten::ZetBeantwoorder({}); // real boxes
        MeldFout(QStringLiteral("frmTarpel03 - cmdOpslaan - Click"), 75, QStringLiteral("Path/File access error"));
        frmTarpel08* f = Foutvenster();
        QVERIFY(f && TestHulp::WachtTotActief(f));
        // Becomes null by itself when the box is deleted, so it can still be read after the call
        // that showed the box has returned.
        QPointer<QMessageBox> box;
        QWindow* eigenaar = nullptr;
        bool voorop = false;
        bool actief = false;
        // The message box blocks the test in its own event loop, so the checks are queued
        // beforehand and run inside that loop. Everything they find goes into the variables above
        // and is judged after the box has closed.
        QTimer::singleShot(0, [&] {
            // One limit of five seconds shared by the search for the box, the wait until it lies
            // on top and the wait for the keyboard.
            QDeadlineTimer tijd(5000);
            while (!QApplication::activeModalWidget() && !tijd.hasExpired()) QTest::qWait(10);
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && QTest::qWaitForWindowExposed(box)) {
                eigenaar = box->windowHandle()->transientParent();
                // What the user sees: the box over the report, and its keyboard.
                while (!tijd.hasExpired() &&
                       !(voorop = QApplication::topLevelAt(box->geometry().center()) == box.data()))
                    QTest::qWait(10);
                // The remaining time is 0 once the limit has passed; at least 1 ms is given so the
                // state is still looked at.
                actief = QTest::qWaitForWindowActive(box, int(std::max<qint64>(1, tijd.remainingTime())));
            }
            // Runs whether or not the checks succeeded: a box left open would keep its event loop
            // going and the test would hang.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) b->reject();
        });
        int antwoord = 0;
        if (afsluiten)
            f->cmdAfsluiten_Click();
        else
            antwoord = Berichten::MsgBox(QStringLiteral("Doorgaan?"), Berichten::Knoppen::JaNee, Berichten::Icoon::Vraag,
                                         LeesResString(1));
        QVERIFY(box.isNull() || !box->isVisible());
        QVERIFY(voorop);
        QVERIFY(actief);
        QCOMPARE(eigenaar, f->windowHandle());
        QCOMPARE(o.eindes, afsluiten ? 1 : 0);
        // Rejecting a yes/no box counts as No.
        if (!afsluiten) QCOMPARE(antwoord, int(Berichten::vbNo));
    }

    void langeWaardenPassen_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("breder");
        QTest::addColumn<int>("regels"); // at least, for the error's text
        QTest::newRow("short") << "Kaarten - General - LeesSpellen" << "File not found" << false << 1;
        QTest::newRow("long label") << "frmTarpel03 - msfgVoorbereiding - SchrijfHetSpelNaarDeMapVanHetSpel" << "x"
                                    << true << 1;
        QTest::newRow("long text") << "x"
                                   << "Path/File access error in /home/gebruiker/Bibliotheek van de bridgeclub/"
                                      "aftarpel/Spel 001/Spel 001 Contract.txt"
                                   << true << 1;
        QString pad = QStringLiteral("/home/gebruiker");
        while (pad.size() < 270) pad += QStringLiteral("/Bibliotheek_van_de_bridgeclub");
        pad.truncate(270);
        QTest::newRow("path of 270 characters without a blank") << "x" << pad << true << 1;
        QTest::newRow("a word wider than any screen") << "x" << QString(3000, u'W') << true << 2;
        QTest::newRow("line feeds") << "x" << "Eerste regel\nTweede regel\nDerde regel" << false << 3;
        QTest::newRow("CR LF") << "x" << "Eerste regel\r\nTweede regel" << false << 2;
        QTest::newRow("line feeds and a long path") << "x" << "Bestand:\n" + pad + "\nis weg" << true << 3;
        QTest::newRow("line feed in the label") << "frmTarpel03 - cmdOpslaan\n- Click" << "y" << false << 1;
    }

    void langeWaardenPassen()
    {
        // Every value shows whole: a value longer than its line widens the window,
        // what is still too long wraps (inside a word that is wider than the
        // window can grow), and each line of a value gets its height. The right-hand
        // button stays at the right edge; a short value keeps the layout.
        QFETCH(QString, in);
        QFETCH(QString, naam);
        QFETCH(bool, breder);
        QFETCH(int, regels);
        TestHulp::Omgeving o;
        WebsiteBereikbaar = true;
        MeldFout(in, 75, naam);
        frmTarpel08* f = Foutvenster();
        QVERIFY(f);
        QCOMPARE(f->ScaleWidth() > 8940, breder);
        const bool gevouwen = std::any_of(std::begin(f->lblFoutInfo), std::end(f->lblFoutInfo),
                                          [](const VbLabel* l) { return l->text().contains(u'\n'); });
        QCOMPARE(Twips::VanPixels(f->height()) > 2850, gevouwen);
        QVERIFY(f->lblFoutInfo[2]->text().count(u'\n') + 1 >= regels);
        double onder = 0;
        for (int i = 0; i < 3; ++i) {
            // The whole value within its label, one line below the other; the
            // caption stays the value as it came, for the clipboard.
            const VbLabel* l = f->lblFoutInfo[i];
            const QString waarde = QString(l->Caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(QString(l->text()).remove(u'\n'), QString(waarde).remove(u'\n'));
            const QRect nodig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000),
                                                              Qt::AlignLeft | Qt::AlignTop, l->text());
            QVERIFY2(nodig.width() <= l->width() && nodig.height() <= l->height(), qPrintable(l->Caption().left(80)));
            QVERIFY(Twips::Left(l) + Twips::Width(l) <= f->ScaleWidth());
            QVERIFY(Twips::Top(l) >= onder);
            QCOMPARE(Twips::Top(f->lblWatWaar[i]), Twips::Top(l));
            onder = Twips::Top(l) + Twips::Height(l);
        }
        QCOMPARE(f->lblFoutInfo[2]->Caption(), naam);
        QVERIFY(Twips::Top(f->lblWatWaar[3]) >= onder);
        QVERIFY(Twips::Top(f->cmdAfsluiten) + Twips::Height(f->cmdAfsluiten) <= Twips::VanPixels(f->height()));
        QCOMPARE(f->ScaleWidth() - Twips::Left(f->cmdInterNet) - Twips::Width(f->cmdInterNet), 8940.0 - 6690 - 2145);
        QVERIFY(f->frameGeometry().width() <= f->screen()->geometry().width());
        if (!breder && !gevouwen) {
            // The layout as it is drawn.
            QCOMPARE(Twips::VanPixels(f->height()), 2850.0);
            for (int i = 0; i < 3; ++i) QCOMPARE(Twips::Height(f->lblFoutInfo[i]), 225.0);
            QCOMPARE(Twips::Top(f->lblWatWaar[3]), 1620.0);
            QCOMPARE(Twips::Top(f->cmdAfsluiten), 2280.0);
        }
        QVERIFY(Klembord().endsWith(QStringLiteral("Foutnaam:") + naam));
    }

    void waardenNaastHunOpschrift()
    {
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("x"), 75, QStringLiteral("y"));
        frmTarpel08* f = Foutvenster();
        for (int i = 0; i < 3; ++i) {
            const VbLabel* l = f->lblWatWaar[i];
            // Font metrics give pixels and the positions are in twips, hence the conversion. The
            // end of the text itself is taken, since the label may be wider or narrower than its
            // caption.
            const double eind = Twips::Left(l) + Twips::VanPixels(l->fontMetrics().horizontalAdvance(l->Caption()));
            QVERIFY2(Twips::Left(f->lblFoutInfo[i]) >= eind, qPrintable(l->Caption()));
            QVERIFY(Twips::Left(f->lblFoutInfo[i]) + Twips::Width(f->lblFoutInfo[i]) <= 8940);
        }
        // The three values stay in line with each other as the layout has them.
        QCOMPARE(Twips::Left(f->lblFoutInfo[0]) - Twips::Left(f->lblFoutInfo[1]), 30.0);
        QCOMPARE(Twips::Left(f->lblFoutInfo[1]), Twips::Left(f->lblFoutInfo[2]));
    }

    void foutNummer_data()
    {
        QTest::addColumn<double>("nummer");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("53") << 53.0 << "53";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("zero") << 0.0 << "0";
        // Must come out in plain digits: the default conversion of a double keeps six digits and
        // would give 2.14722e+09.
        QTest::newRow("large") << 2147221504.0 << "2147221504";
    }

    void foutNummer()
    {
        QFETCH(double, nummer);
        QFETCH(QString, tekst);
        TestHulp::Omgeving o;
        // Fills the shared record directly and shows the window without MeldFout, so the label
        // must get its number from FoutInfo.
        FoutInfo.FoutNummer = nummer;
        Vensters::Toon(QStringLiteral("frmTarpel08"));
        QCOMPARE(Foutvenster()->lblFoutInfo[1]->Caption(), tekst);
    }

    void knipperen()
    {
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("x"), 5, QStringLiteral("y"));
        frmTarpel08* f = Foutvenster();
        const int plaatje0 = f->picSurprice[0]->Picture();
        const int plaatje1 = f->picSurprice[1]->Picture();
        // With two equal pictures the checks below could not tell one state from the other.
        QVERIFY(plaatje0 != plaatje1);
        QCOMPARE(f->picShow->Picture(), plaatje1);
        QCOMPARE(Lid::Tag(f->picShow), QStringLiteral("1"));
        QVERIFY(f->timPic->Enabled());
        QCOMPARE(f->timPic->Interval(), 750);
        // Each row: the picture shown after the tick and the interval it stays.
        const QList<QPair<int, int>> verloop = {{plaatje1, 150}, {plaatje0, 1500}, {plaatje1, 150}, {plaatje0, 1500}};
        for (const auto& [plaatje, interval] : verloop) {
            // The ticks are made by hand, so the test does not have to wait for the real
            // intervals.
            f->timPic->Tik();
            QCOMPARE(f->picShow->Picture(), plaatje);
            QCOMPARE(f->timPic->Interval(), interval);
        }
        // Another activation starts again at tag "1" and keeps the interval.
        f->timPic->Tik();
        QCOMPARE(Lid::Tag(f->picShow), QStringLiteral("0"));
        f->Form_Activate();
        QCOMPARE(Lid::Tag(f->picShow), QStringLiteral("1"));
        QCOMPARE(f->timPic->Interval(), 150);
        Lid::ZetTag(f->picShow, QStringLiteral("x"));
        f->timPic->Tik(); // any other tag: nothing
        QCOMPARE(f->timPic->Interval(), 150);
        QCOMPARE(f->picShow->Picture(), plaatje1);
    }

    void afsluitenMetBericht()
    {
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("x"), 5, QStringLiteral("y"));
        frmTarpel08* f = Foutvenster();
        f->cmdAfsluiten->click();
        QCOMPARE(o.vragen.size(), 1);
        const Berichten::Vraag v = o.vragen.first();
        QCOMPARE(v.tekst, QStringLiteral("Ik heb de foutmelding in het klembord geplaats.\nOpen de  kladblok en kies daar "
                                         "voor Plakken"));
        QCOMPARE(v.titel, QStringLiteral("Quorvenix"));
        QCOMPARE(v.knoppen, Berichten::Knoppen::OK);
        QCOMPARE(v.icoon, Berichten::Icoon::Informatie);
        // The blinking has to stop as well when the window is closed by its button.
        QVERIFY(!f->timPic->Enabled());
        QCOMPARE(o.eindes, 1);
    }

    void elkeAndereManierEindigtZonderBericht_data()
    {
        QTest::addColumn<int>("manier");
        QTest::newRow("close box") << 0;
        QTest::newRow("unloaded by code") << 1;
    }

    void elkeAndereManierEindigtZonderBericht()
    {
        QFETCH(int, manier);
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("x"), 5, QStringLiteral("y"));
        frmTarpel08* f = Foutvenster();
        if (manier == 0) f->close();
        if (manier == 1) Vensters::Ontlaad(f);
        QCOMPARE(o.eindes, 1);
        QVERIFY(o.vragen.isEmpty());
    }

    void blijftTotDeGebruikerHetSluit_data()
    {
        QTest::addColumn<bool>("knop");
        QTest::newRow("then its close box") << false;
        QTest::newRow("then Afsluiten") << true;
    }

    void blijftTotDeGebruikerHetSluit()
    {
        // An error in another window, then the user goes back to the main window: its
        // activation closes the other window, but the report stands and the program
        // runs on until the user closes the report.
        QFETCH(bool, knop);
        TestHulp::Omgeving o;
        Vensters::Registreer(QStringLiteral("frmTarpel03"),
                             [] { return new Formulier(QStringLiteral("frmTarpel03")); });
        Vensters::Toon(QStringLiteral("frmTarpel01"));
        QPointer<Formulier> hoofd = Vensters::Geladen(QStringLiteral("frmTarpel01"));
        QVERIFY(hoofd && TestHulp::WachtTotActief(hoofd));
        Vensters::Toon(QStringLiteral("frmTarpel03"));
        QPointer<Formulier> ander = Vensters::Geladen(QStringLiteral("frmTarpel03"));
        QVERIFY(ander && TestHulp::WachtTotActief(ander));
        Val(QStringLiteral("frmTarpel03 - cmdOpslaan - Click"), [] { Gooi(75); });
        QPointer<frmTarpel08> f = Foutvenster();
        QVERIFY(f && TestHulp::WachtTotActief(f));

        // A click in the main window's corner, above the report that stands over its
        // middle.
        TestHulp::KlikAlsGebruiker(hoofd, QPoint(4, 4));
        QTRY_VERIFY(!ander);
        QCOMPARE(o.eindes, 0);
        QTRY_VERIFY(hoofd->isActiveWindow());
        QDeadlineTimer tijd(3000);
        while (!tijd.hasExpired() && f && f->isVisible() && o.eindes == 0) QTest::qWait(50);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(Vensters::Geladen(QStringLiteral("frmTarpel08")), f.data());
        QCOMPARE(o.eindes, 0);
        QVERIFY(hoofd && hoofd->isVisible() && hoofd->isEnabled());
        QCOMPARE(f->lblFoutInfo[0]->Caption(), QStringLiteral("frmTarpel03 - cmdOpslaan - Click"));

        // Going back to the main window again changes nothing.
        Vensters::Toon(hoofd);
        QCoreApplication::processEvents();
        QVERIFY(f && f->isVisible());
        QCOMPARE(o.eindes, 0);

        if (knop)
            f->cmdAfsluiten->click();
        else
            f->close();
        QCOMPARE(o.eindes, 1);
        QCOMPARE(o.vragen.size(), knop ? 1 : 0);
    }

    void tweedeFoutHoudtDeEerste()
    {
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("frmTarpel01 - cmdWissen - Click"), 75, QStringLiteral("Path/File access error"));
        // The second error arrives while the window is still open. It replaces the contents of
        // FoutInfo but must not touch the labels or open a second window.
        MeldFout(QStringLiteral("Kaarten - General - LeesSpellen"), 76, QStringLiteral("Path not found"));
        frmTarpel08* f = Foutvenster();
        QCOMPARE(f->lblFoutInfo[0]->Caption(), QStringLiteral("frmTarpel01 - cmdWissen - Click"));
        QCOMPARE(f->lblFoutInfo[1]->Caption(), QStringLiteral("75"));
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Kaarten - General - LeesSpellen"));
        QCOMPARE(FoutInfo.FoutNummer, 76.0);
        QCOMPARE(Vensters::AlleGeladen().size(), 1);
        // The clipboard follows the window and so also keeps the first error.
        QVERIFY(Klembord().startsWith(QStringLiteral("Fout in:frmTarpel01 - cmdWissen - Click\r\n")));
        QCOMPARE(o.eindes, 0);
    }

    void klembordBijNieuweActivatie()
    {
        TestHulp::Omgeving o;
        MeldFout(QStringLiteral("a"), 1, QStringLiteral("b"));
        frmTarpel08* f = Foutvenster();
        // Emptied first, so the text found below must have been put there by the new activation.
        QGuiApplication::clipboard()->clear();
        MeldFout(QStringLiteral("c"), 2, QStringLiteral("d"));
        f->Form_Activate();
        // FoutInfo holds "c", 2 and "d" by now, so this text can only have been made from the
        // labels.
        QCOMPARE(Klembord(), QStringLiteral("Fout in:a\r\nFoutnummer:1\r\nFoutnaam:b"));
    }

    void geenHerhalingTijdensLaden()
    {
        // Every text of the window is missing, so its own load reports errors; the
        // window opens once and still shows the error that opened it.
        TestHulp::Omgeving o;
        // No texts exist for this language code, so each lookup during loading fails. It is set
        // back right after the report so that later texts are found again.
        TaalCode = 99;
        MeldFout(QStringLiteral("frmTarpel01 - Form - Load"), 9, QStringLiteral("Subscript out of range"));
        TaalCode = 10;
        frmTarpel08* f = Foutvenster();
        QVERIFY(f);
        QCOMPARE(Vensters::AlleGeladen().size(), 1);
        QCOMPARE(f->lblFoutInfo[0]->Caption(), QStringLiteral("frmTarpel01 - Form - Load"));
        QCOMPARE(f->lblFoutInfo[1]->Caption(), QStringLiteral("9"));
        // Shows that the lookups really failed during loading: the last of those errors is in
        // FoutInfo, while the labels above still have the first.
        QCOMPARE(FoutInfo.FoutIn, QStringLiteral("Bas_Aftarpel - General - LeesResString"));
        QCOMPARE(o.eindes, 0);
    }

    void naarWebsite()
    {
        TestHulp::Omgeving o;
        // Declared before the click and alive to the end of the test, so no real browser is
        // started.
        Bladeraar b;
        WebsiteBereikbaar = true;
        MeldFout(QStringLiteral("a"), 1, QStringLiteral("b"));
        frmTarpel08* f = Foutvenster();
        // Opening the window already filled the clipboard; after emptying it, the text below has
        // to come from the click.
        QGuiApplication::clipboard()->clear();
        f->cmdInterNet->click();
        QCOMPARE(b.geopend.size(), 1);
        // Just the page name is compared, so the rest of the address can change without breaking
        // the test.
        QCOMPARE(b.geopend.first().fileName(), QStringLiteral("KUFMelding.html"));
        QCOMPARE(Klembord(), QStringLiteral("Fout in:a\r\nFoutnummer:1\r\nFoutnaam:b"));
        // Going to the website is not a way of closing: the report stays and the program goes on.
        QVERIFY(f->isVisible());
        QCOMPARE(o.eindes, 0);
    }
};

// The classes with Q_OBJECT are declared in this source file itself, so the moc output has to be
// included after them.
REGISTREER_TEST(TestFrmTarpel08)
#include "tst_frmtarpel08.moc"
