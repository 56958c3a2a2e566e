// The key sink: Unicode keys reach the focused box as the characters they make,
// a character outside the BMP whole from its two halves.

#include "testhulp.h"
#include "toetsenbord.h"

#include <QLineEdit>
#include <QtTest>

namespace {

using Toetsenbord::Invoer;

// Turns a short text notation into key events and checks what a focused QLineEdit makes of them.
// Teken builds one Unicode event, Reeks strings them together from the notation, and the test
// sends the whole list in a single Verstuur call.
Invoer Teken(char16_t eenheid, bool los)
{
    Invoer e;
    e.type = 1;
    e.wScan = eenheid;
    e.dwFlags = Toetsenbord::Unicode | (los ? Toetsenbord::Los : 0);
    return e;
}

// "d<hex>" a press, "u<hex>" a release of a Unicode code unit; "a" the key A.
QList<Invoer> Reeks(const QString& beschrijving)
{
    QList<Invoer> uit;
    for (const QString& stap : beschrijving.split(u' ', Qt::SkipEmptyParts)) {
        if (stap == u"a") {
            // The key A goes by virtual key code instead of as a Unicode unit, so it can stand as
            // an ordinary key next to a lone half.
            Invoer d;
            d.type = 1;
            d.wVk = 0x41;
            Invoer u = d;
            u.dwFlags = Toetsenbord::Los;
            u.wScan = Toetsenbord::ScanCode(0x41);
            uit << d << u;
            continue;
        }
        // The first letter is the direction and the rest the hex code unit: "dd83d" is a press of
        // D83D, "ude00" a release of DE00.
        uit << Teken(char16_t(stap.mid(1).toUInt(nullptr, 16)), stap[0] == u'u');
    }
    return uit;
}

} // namespace

class TestToetsenbord : public QObject {
    Q_OBJECT

private slots:
    void unicodeTekens_data()
    {
        QTest::addColumn<QString>("reeks");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("euro") << "d20ac u20ac" << QStringLiteral("\u20AC");
        // U+1F600 less 10000 is F600; its upper ten bits, 3D, give D83D and its lower ten, 200,
        // give DE00.
        QTest::newRow("emoji whole") << "dd83d ud83d dde00 ude00" << QStringLiteral("\U0001F600");
        QTest::newRow("two emoji") << "dd83d ud83d dde00 ude00 dd83c ud83c ddf09 udf09"
                                   << QStringLiteral("\U0001F600\U0001F309");
        // Here the releases come after both presses, so a pair must not depend on the high half
        // being released first.
        QTest::newRow("halves pressed together") << "dd83d dde00 ud83d ude00" << QStringLiteral("\U0001F600");
        QTest::newRow("lone high half") << "dd83d ud83d a" << QStringLiteral("a");
        QTest::newRow("lone low half") << "a dde00 ude00" << QStringLiteral("a");
        // A high half not followed by a low one is dropped, and the character after it still
        // arrives.
        QTest::newRow("high half before another character") << "dd83d ud83d d20ac u20ac" << QStringLiteral("\u20AC");
    }

    void unicodeTekens()
    {
        QFETCH(QString, reeks);
        QFETCH(QString, tekst);
        QLineEdit vak;
        vak.show();
        vak.activateWindow();
        // Keys go to the box with the focus, so the window has to be active before anything is
        // sent.
        QVERIFY(QTest::qWaitForWindowActive(&vak));
        vak.setFocus();
        Toetsenbord::Verstuur(Reeks(reeks));
        QCOMPARE(vak.text(), tekst);
    }
};

REGISTREER_TEST(TestToetsenbord)
#include "tst_toetsenbord.moc"
