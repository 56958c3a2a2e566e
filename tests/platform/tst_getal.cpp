// The number a text begins with, read by sign, digits and one decimal point only.

#include "getal.h"
#include "testhulp.h"

#include <QtTest>

// Compares two readers of the same kind of text: DecimaalBegin hands back the leading number as
// text, and WaardeVan gives a value and also understands exponents and &H.
class TestGetal : public QObject {
    Q_OBJECT

private slots:
    void decimaalBegin_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("getal");
        QTest::newRow("digits") << "123" << "123";
        // Blanks are dropped before and inside the number, and the x ends it, which leaves
        // "-12.5".
        QTest::newRow("blanks anywhere") << " - 1 2.5x" << "-12.5";
        QTest::newRow("plus sign") << "+7" << "+7";
        QTest::newRow("point first") << ".5" << ".5";
        QTest::newRow("second point ends it") << "1.2.3" << "1.2";
        QTest::newRow("exponent ends it") << "1e2" << "1";
        QTest::newRow("d exponent ends it") << "2d1" << "2";
        QTest::newRow("hexadecimal is none") << "&H10" << "";
        // Without a digit there is no number, so the sign is not handed back either.
        QTest::newRow("sign only") << "-" << "";
        QTest::newRow("point only") << "." << "";
        QTest::newRow("second sign ends it") << "+-5" << "";
        QTest::newRow("tab is no blank") << "\t5" << "";
        QTest::newRow("empty") << "" << "";
    }

    void decimaalBegin()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, getal);
        QCOMPARE(Getal::DecimaalBegin(tekst), getal);
    }

    void andereVakkenHoudenHunLezing()
    {
        // The reading of the other number boxes and key strings is unchanged.
        QCOMPARE(Getal::WaardeVan(QStringLiteral("1e2")), 100.0);
        // Here &H10 counts as 1 x 16 + 0, where DecimaalBegin finds nothing.
        QCOMPARE(Getal::WaardeVan(QStringLiteral("&H10")), 16.0);
    }
};

REGISTREER_TEST(TestGetal)
#include "tst_getal.moc"
