// Window life: loading once, activation only from another window of the program,
// every way of closing through Form_QueryUnload, Escape on its release in the
// window that saw the press, and the single running copy.

#include "fout.h"
#include "formulier.h"
#include "systeem.h"
#include "testhulp.h"
#include "vensters.h"

#include <QApplication>
#include <QLockFile>
#include <QtTest>

namespace {

class Proef : public Formulier {
    Q_OBJECT
public:
    explicit Proef(const QString& naam) : Formulier(naam)
    {
        knop = new VbButton(this);
        Registreer(knop, QStringLiteral("cmdKnop"));
        resize(200, 100);
    }
    void Form_Load() override { ++laden; }
    void Form_Activate() override { ++activaties; }
    void Form_QueryUnload(bool& cancel, int modus) override
    {
        modi << modus;
        cancel = weiger;
        if (!cancel && schakelAan) schakelAan->setEnabled(true);
    }
    void Form_KeyUp(int toets, int shift) override
    {
        Q_UNUSED(shift)
        toetsen << toets;
    }
    VbButton* knop;
    int laden = 0;
    int activaties = 0;
    QList<int> modi;
    QList<int> toetsen;
    bool weiger = false;
    QPointer<QWidget> schakelAan; // enabled again when this window closes
};

Proef* Venster(const char* naam) { return qobject_cast<Proef*>(Vensters::Geef(QLatin1String(naam))); }

// The window system activates the window, as when the user clicks it.
bool Activeer(QWidget* w)
{
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return false;
    QCoreApplication::processEvents();
    return true;
}

// Back to a window that was active all along (from another program or a message
// box): the window system only repeats the event.
void ActiveerOpnieuw(QWidget* w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
    QCoreApplication::processEvents();
}

} // namespace

class TestVensters : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> o;

private slots:
    void init()
    {
        o = std::make_unique<TestHulp::Omgeving>();
        for (const char* n : {"frmA", "frmB"})
            Vensters::Registreer(QLatin1String(n), [n] { return new Proef(QLatin1String(n)); });
    }
    void cleanup() { o.reset(); }

    void laadtEenKeer()
    {
        Proef* a = Venster("frmA");
        QCOMPARE(Venster("FRMA"), a);
        QCOMPARE(a->laden, 1);
        QCOMPARE(Vensters::Geladen(QStringLiteral("frmA")), a);
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmB")));
        try {
            Vensters::Geef(QStringLiteral("frmGeen"));
            QFAIL("no error");
        } catch (const VbFout& f) {
            QCOMPARE(f.Nummer, FoutNr::BesturingNietGevonden);
        }
    }

    void activatieAlleenVanuitEigenVenster()
    {
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        QCOMPARE(a->activaties, 1); // the first show
        Vensters::Toon(a);
        QCOMPARE(a->activaties, 1);
        QVERIFY(Activeer(a));
        ActiveerOpnieuw(a);
        QCOMPARE(a->activaties, 1);
        Vensters::Toon(QStringLiteral("frmB"));
        Proef* b = Venster("frmB");
        QVERIFY(QTest::qWaitForWindowActive(b));
        QCOMPARE(b->activaties, 1);
        QVERIFY(Activeer(a)); // the user clicks A while B is open
        QCOMPARE(a->activaties, 2);
        QVERIFY(Activeer(b));
        QCOMPARE(b->activaties, 2);
        a->setEnabled(false);
        QVERIFY(Activeer(a)); // a disabled window does not take part
        QCOMPARE(a->activaties, 2);
    }

    void geenDubbeleActivatieNaVensterwissel()
    {
        // The window system's own activation events that follow a show must not
        // count a second time.
        Vensters::Toon(QStringLiteral("frmA"));
        Vensters::Toon(QStringLiteral("frmB"));
        Proef* a = Venster("frmA");
        Proef* b = Venster("frmB");
        QVERIFY(QTest::qWaitForWindowActive(b));
        QCoreApplication::processEvents();
        QCOMPARE(a->activaties, 1);
        QCOMPARE(b->activaties, 1);
    }

    void activatieTerugNaSluiten_data()
    {
        QTest::addColumn<bool>("sluitvak");
        QTest::addColumn<bool>("schakeltAan");
        QTest::newRow("close box") << true << true;
        QTest::newRow("unloaded by code") << false << true;
        QTest::newRow("left disabled") << true << false;
    }

    void activatieTerugNaSluiten()
    {
        // A window that disabled A enables it again as it closes: A becomes the
        // active window again and its activation runs, with no window manager to
        // hand it over.
        QFETCH(bool, sluitvak);
        QFETCH(bool, schakeltAan);
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        QVERIFY(QTest::qWaitForWindowActive(a));
        a->setEnabled(false);
        Vensters::Toon(QStringLiteral("frmB"));
        QPointer<Proef> b = Venster("frmB");
        if (schakeltAan) b->schakelAan = a;
        QVERIFY(QTest::qWaitForWindowActive(b));
        QCOMPARE(a->activaties, 1);
        if (sluitvak)
            b->close();
        else
            QVERIFY(Vensters::Ontlaad(b));
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmB")));
        if (schakeltAan) {
            QTRY_COMPARE(a->activaties, 2);
            QTRY_VERIFY(a->isActiveWindow());
        } else {
            QTest::qWait(50);
            QCOMPARE(a->activaties, 1);
        }
        QTest::qWait(50); // the window system's own events count no second time
        QCOMPARE(a->activaties, schakeltAan ? 2 : 1);
        QCOMPARE(o->eindes, 0);
    }

    void activatieNaarVorigeVenster()
    {
        // Of three windows, closing the last active one hands the activation to
        // the one active before it, not merely to the first loaded.
        Vensters::Registreer(QStringLiteral("frmC"), [] { return new Proef(QStringLiteral("frmC")); });
        for (const char* n : {"frmA", "frmB", "frmC"}) {
            Vensters::Toon(QLatin1String(n));
            QVERIFY(QTest::qWaitForWindowActive(Venster(n)));
        }
        Proef* a = Venster("frmA");
        Proef* b = Venster("frmB");
        QVERIFY(Activeer(b));
        QVERIFY(Activeer(Venster("frmC")));
        QCOMPARE(b->activaties, 2);
        Venster("frmC")->close();
        QTRY_COMPARE(b->activaties, 3);
        QCOMPARE(a->activaties, 1);
    }

    void uitgeschakeldGeeftActivatieDoor_data()
    {
        QTest::addColumn<int>("geklikt"); // 0 A, 1 B
        QTest::addColumn<bool>("keten");  // B disabled by C in turn
        QTest::newRow("A disabled by B") << 0 << false;
        QTest::newRow("A and B disabled in turn, A clicked") << 0 << true;
        QTest::newRow("A and B disabled in turn, B clicked") << 1 << true;
    }

    void uitgeschakeldGeeftActivatieDoor()
    {
        // A window disabled by another of ours that the user clicks hands the
        // activation to the window that disabled it, which comes to the front,
        // as a modal window's owner does.
        QFETCH(int, geklikt);
        QFETCH(bool, keten);
        Vensters::Registreer(QStringLiteral("frmC"), [] { return new Proef(QStringLiteral("frmC")); });
        QList<Proef*> vensters;
        for (const char* n : {"frmA", "frmB", "frmC"}) {
            if (!keten && vensters.size() == 2) break;
            if (!vensters.isEmpty()) vensters.last()->setEnabled(false);
            Proef* v = Venster(n);
            // Each lower and to the right of the one before: a corner of each shows.
            const int stap = int(vensters.size()) * 100;
            v->setGeometry(100 + stap, 100 + stap / 2, 300, 200);
            Vensters::Toon(v);
            QVERIFY(TestHulp::WachtTotActief(v));
            vensters << v;
        }
        Proef* bovenste = vensters.last();
        QList<int> activaties;
        for (Proef* v : vensters) activaties << v->activaties;
        TestHulp::KlikAlsGebruiker(vensters[geklikt], QPoint(10, 10));
        QTRY_VERIFY(bovenste->isActiveWindow());
        // The window in front where it overlaps the one clicked.
        const QPoint samen = bovenste->mapToGlobal(QPoint(50, 50));
        QTRY_COMPARE(QApplication::topLevelAt(samen), bovenste);
        QTest::qWait(50);
        QVERIFY(bovenste->isActiveWindow());
        QCOMPARE(QApplication::topLevelAt(samen), bovenste);
        for (int i = 0; i < vensters.size(); ++i) QCOMPARE(vensters[i]->activaties, activaties[i]);
        // Escape now reaches the window in front.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(bovenste->toetsen, QList<int>{27});
    }

    void vooropBlijftVoorop()
    {
        // A window that stays in front is raised again after every other window
        // of ours that comes up, also one shown after it.
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        a->ZetVoorop(true);
        QVERIFY(a->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        struct Teller : QObject {
            int keer = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::ZOrderChange) ++keer;
                return false;
            }
        } teller;
        a->installEventFilter(&teller);
        Vensters::Toon(QStringLiteral("frmB"));
        QTRY_VERIFY(teller.keer > 0);
        Proef* b = Venster("frmB");
        QVERIFY(QTest::qWaitForWindowActive(b));
        QCoreApplication::processEvents();
        const int na = teller.keer;
        b->raise(); // raising itself is no showing: nothing follows
        QCoreApplication::processEvents();
        QCOMPARE(teller.keer, na);
        a->removeEventFilter(&teller);
    }

    void sluitenLooptViaQueryUnload()
    {
        Vensters::Toon(QStringLiteral("frmA"));
        Vensters::Toon(QStringLiteral("frmB"));
        Proef* a = Venster("frmA");
        QPointer<Proef> b = Venster("frmB");
        b->weiger = true;
        QVERIFY(!Vensters::Ontlaad(b));
        QCOMPARE(b->modi, QList<int>{1});
        QVERIFY(Vensters::Geladen(QStringLiteral("frmB")));
        b->weiger = false;
        b->close(); // the close box
        QCOMPARE(b->modi, (QList<int>{1, 0}));
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmB")));
        QCOMPARE(o->eindes, 0);
        QVERIFY(Vensters::Ontlaad(a)); // the last window: the program ends
        QCOMPARE(a->modi, QList<int>{1});
        QCOMPARE(o->eindes, 1);
    }

    void eindeZonderSluitHandlers()
    {
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        Vensters::Einde();
        QVERIFY(Vensters::IsBeeindigd());
        QCOMPARE(o->eindes, 1);
        QVERIFY(a->modi.isEmpty());
        QVERIFY(a->isHidden());
        Vensters::Toon(QStringLiteral("frmB")); // nothing opens any more
        QVERIFY(!Vensters::Geladen(QStringLiteral("frmB")) || Venster("frmB")->isHidden());
    }

    void escapeBijLoslaten_data()
    {
        QTest::addColumn<bool>("druk");
        QTest::addColumn<bool>("los");
        QTest::addColumn<bool>("losInAnder");
        QTest::addColumn<QList<int>>("toetsen");
        QTest::newRow("press and release") << true << true << false << QList<int>{27};
        QTest::newRow("press only") << true << false << false << QList<int>{};
        QTest::newRow("release only") << false << true << false << QList<int>{};
        QTest::newRow("released in another window") << true << false << true << QList<int>{};
    }

    void escapeBijLoslaten()
    {
        QFETCH(bool, druk);
        QFETCH(bool, los);
        QFETCH(bool, losInAnder);
        QFETCH(QList<int>, toetsen);
        Vensters::Toon(QStringLiteral("frmB"));
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        Proef* b = Venster("frmB");
        if (druk) QTest::keyPress(a->knop, Qt::Key_Escape);
        if (los) QTest::keyRelease(a->knop, Qt::Key_Escape);
        if (losInAnder) QTest::keyRelease(b->knop, Qt::Key_Escape);
        QCOMPARE(a->toetsen, toetsen);
        QVERIFY(b->toetsen.isEmpty());
        if (los) {
            // The press is used up by its release.
            QTest::keyRelease(a->knop, Qt::Key_Escape);
            QCOMPARE(a->toetsen, toetsen);
        }
    }

    void escapeOpHetVensterZelf()
    {
        Vensters::Toon(QStringLiteral("frmA"));
        Proef* a = Venster("frmA");
        QTest::keyPress(a, Qt::Key_Escape);
        QVERIFY(a->toetsen.isEmpty());
        QTest::keyRelease(a, Qt::Key_Escape);
        QCOMPARE(a->toetsen, QList<int>{27});
    }

    void resetVernietigtAlles()
    {
        // Every loaded window goes, and so does one unloaded but not yet deleted.
        Vensters::Registreer(QStringLiteral("frmC"), [] { return new Proef(QStringLiteral("frmC")); });
        QList<QPointer<Proef>> vensters;
        for (const char* n : {"frmA", "frmB", "frmC"}) {
            Vensters::Toon(QLatin1String(n));
            vensters << Venster(n);
        }
        Vensters::Registreer(QStringLiteral("frmD"), [] { return new Proef(QStringLiteral("frmD")); });
        QPointer<Proef> ontladen = Venster("frmD");
        QVERIFY(Vensters::Ontlaad(ontladen));
        QVERIFY(ontladen);
        Vensters::Reset();
        for (const auto& v : vensters) QVERIFY(!v);
        QVERIFY(!ontladen);
        QVERIFY(Vensters::AlleGeladen().isEmpty());
    }

    void enigeKopie()
    {
        // Another copy holds the lock: this one may not run.
        QLockFile ander(o->Pad(QStringLiteral(".quorvenix.lock")));
        QVERIFY(ander.tryLock(0));
        QVERIFY(!Systeem::HoudEnigeKopie(o->map.path()));
        ander.unlock();
        QVERIFY(Systeem::HoudEnigeKopie(o->map.path()));
        // Asking again in the same run (the main window loaded again) passes.
        QVERIFY(Systeem::HoudEnigeKopie(o->map.path()));
        QLockFile derde(o->Pad(QStringLiteral(".quorvenix.lock")));
        QVERIFY(!derde.tryLock(0));
    }

    void enigeKopieZonderSchrijfrecht()
    {
        // A lock that cannot be made at all does not stop the program.
        QVERIFY(Systeem::HoudEnigeKopie(o->Pad(QStringLiteral("bestaat/niet"))));
    }
};

REGISTREER_TEST(TestVensters)
#include "tst_vensters.moc"
