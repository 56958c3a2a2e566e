// The numbered pictures: sizes, colours, unknown numbers and drawing only once.

#include "fout.h"
#include "plaatjes.h"
#include "testhulp.h"

#include <QImage>
#include <QSet>
#include <QFontMetricsF>
#include <QtTest>
#include <cmath>

namespace {

// Stops at the first pixel that counts as red. The limits take in darker and blended shades: (255,
// 0, 0) and (160, 80, 80) pass, white fails on its green of 255 and black on its red of 0. Alpha
// must exceed 128, so a faint edge pixel does not decide.
bool HeeftRoodPixel(const QImage& beeld)
{
    const QImage b = beeld.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

// The array takes a copy of the bytes, so it stays valid after the local image is gone. ARGB32
// uses four bytes a pixel and needs no padding at the row ends, so a picture of 104 by 156 gives
// 64896 bytes and equal pictures give equal arrays.
QByteArray Pixels(int nummer)
{
    const QImage b = Plaatjes::Plaatje(nummer).toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes());
}

} // namespace

// The tests share one set of pictures, built before the first of them runs, and reach it by number
// through Plaatjes::Plaatje. A slot ending in _data fills the table for the slot of the same name,
// which then runs once for each row.
class TestPlaatjes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Plaatjes::MaakPlaatjes(); }

    // Card numbers run from the two to the ace within a suit, with spades first, then hearts,
    // diamonds and clubs. The ace of spades is 2201 + 12 = 2213 and the two of hearts follows as
    // 2214. The small cards keep the same order from 2101.
    void maatEnAchtergrond_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<QColor>("hoek"); // pixel (0, 0)

        const QColor doorzichtig(0, 0, 0, 0);
        QTest::newRow("twee schoppen") << 2201 << QSize(104, 156) << doorzichtig;
        QTest::newRow("aas schoppen") << 2213 << QSize(104, 156) << doorzichtig;
        QTest::newRow("twee harten") << 2214 << QSize(104, 156) << doorzichtig;
        QTest::newRow("aas klaveren") << 2252 << QSize(104, 156) << doorzichtig;
        QTest::newRow("klein twee schoppen") << 2101 << QSize(65, 97) << doorzichtig;
        QTest::newRow("klein aas klaveren") << 2152 << QSize(65, 97) << doorzichtig;
        QTest::newRow("achterkant") << 2253 << QSize(104, 156) << doorzichtig;
        QTest::newRow("klaveren") << 106 << QSize(14, 14) << QColor(Qt::white);
        QTest::newRow("ruiten") << 107 << QSize(14, 14) << QColor(Qt::white);
        QTest::newRow("harten") << 108 << QSize(14, 14) << QColor(Qt::white);
        QTest::newRow("schoppen") << 109 << QSize(14, 14) << QColor(Qt::white);
        QTest::newRow("sans atout") << 110 << QSize(23, 18) << QColor(Qt::white);
        QTest::newRow("logo") << 101 << QSize(208, 54) << QColor(Qt::white);
        QTest::newRow("maker") << 102 << QSize(110, 110) << QColor(Qt::white);
        QTest::newRow("fout 1") << 103 << QSize(140, 128) << QColor(Qt::white);
        QTest::newRow("fout 2") << 104 << QSize(140, 128) << QColor(Qt::white);
    }

    void maatEnAchtergrond()
    {
        QFETCH(int, nummer);
        QFETCH(QSize, maat);
        QFETCH(QColor, hoek);
        QVERIFY(Plaatjes::BestaatPlaatje(nummer));
        const QPixmap& p = Plaatjes::Plaatje(nummer);
        QCOMPARE(p.size(), maat);
        const QImage b = p.toImage().convertToFormat(QImage::Format_ARGB32);
        // Comparing rgba() values brings both colours to eight bits a channel, with alpha
        // included: 0 for the transparent corner and 0xffffffff for opaque white.
        QCOMPARE(b.pixelColor(0, 0).rgba(), hoek.rgba());
        // Something is drawn in the middle.
        QVERIFY(b.pixelColor(b.width() / 2, b.height() / 2).alpha() > 0 || nummer == 110);
    }

    void symboolOpDeBasislijn_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("klaveren") << 106;
        QTest::newRow("ruiten") << 107;
        QTest::newRow("harten") << 108;
        QTest::newRow("schoppen") << 109;
        QTest::newRow("sans atout") << 110;
    }

    void symboolOpDeBasislijn()
    {
        // Placed a pixel below the top of a bid or contract in Verdana 12, a
        // symbol ends on that text's baseline and "SA" has the height of the
        // digit beside it.
        QFETCH(int, nummer);
        QFont tekst(QStringLiteral("Verdana"));
        tekst.setPixelSize(16);
        const QFontMetricsF maat(tekst);
        const QImage b = Plaatjes::Plaatje(nummer).toImage().convertToFormat(QImage::Format_ARGB32);
        // -1 means no dark row was seen yet. The scan goes downwards, so boven keeps the first
        // dark row while onder is overwritten until it holds the last.
        int boven = -1, onder = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qGray(b.pixel(x, y)) < 200) {
                    if (boven < 0) boven = y;
                    onder = y;
                }
        QVERIFY(onder >= 0);
        // The picture starts one pixel below the top of the text, so its own baseline lies one row
        // higher. An ascent of 16 gives 15.
        const int basislijn = int(std::round(maat.ascent())) - 1; // in the picture: the row below the ink
        // The ink may end at the baseline or one row above it. A picture too short to reach the
        // baseline is measured against its own height: with baseline 15 and height 14, onder + 1
        // may be 13 or 14.
        QVERIFY2(onder + 1 <= basislijn && onder + 1 >= std::min(basislijn, b.height()) - 1,
                 qPrintable(QStringLiteral("ink ends at %1, baseline %2").arg(onder + 1).arg(basislijn)));
        if (nummer == 110) QVERIFY(std::abs((onder + 1 - boven) - maat.capHeight()) <= 1.5);
    }

    // Most rows lie just outside a range in use, such as 2100 and 2153 around the small cards; 105
    // is the gap between 104 and 106.
    void onbekendNummer_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("0") << 0;
        QTest::newRow("100") << 100;
        QTest::newRow("105") << 105;
        QTest::newRow("111") << 111;
        QTest::newRow("2100") << 2100;
        QTest::newRow("2153") << 2153;
        QTest::newRow("2200") << 2200;
        QTest::newRow("2254") << 2254;
        QTest::newRow("-1") << -1;
    }

    void onbekendNummer()
    {
        QFETCH(int, nummer);
        QVERIFY(!Plaatjes::BestaatPlaatje(nummer));
        try {
            Plaatjes::Plaatje(nummer);
            // Reached only when Plaatje returns normally. QFAIL records the failure and leaves the
            // function.
            QFAIL("no VbFout thrown");
        } catch (const VbFout& f) {
            QCOMPARE(f.Nummer, FoutNr::ResourceNietGevonden);
        }
    }

    // The number gives the card: the queen of hearts is 2214 + 10 = 2224, and the small ace of
    // hearts is 2114 + 12 = 2126.
    void kleurVanDeKaart_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("rood");
        QTest::newRow("vrouw harten") << 2224 << true;
        QTest::newRow("twee ruiten") << 2227 << true;
        QTest::newRow("tien klaveren") << 2248 << false;
        QTest::newRow("vrouw schoppen") << 2212 << false;
        QTest::newRow("klein aas harten") << 2126 << true;
        QTest::newRow("klein boer klaveren") << 2149 << false;
        QTest::newRow("symbool harten") << 108 << true;
        QTest::newRow("symbool ruiten") << 107 << true;
        QTest::newRow("symbool schoppen") << 109 << false;
        QTest::newRow("symbool klaveren") << 106 << false;
        QTest::newRow("sans atout") << 110 << false;
    }

    void kleurVanDeKaart()
    {
        QFETCH(int, nummer);
        QFETCH(bool, rood);
        // A row with false allows no red pixel at all, so one stray spot in a black court card
        // fails it.
        QCOMPARE(HeeftRoodPixel(Plaatjes::Plaatje(nummer).toImage()), rood);
    }

    void allePlaatjesVerschillen()
    {
        // Every face, large and small, differs from every other and from the back.
        QSet<QByteArray> gezien;
        // The back goes in first, so a face equal to it is caught by the same check as a double
        // face.
        gezien.insert(Pixels(2253));
        for (int eerste : {2201, 2101})
            for (int nummer = eerste; nummer < eerste + 52; ++nummer) {
                const QByteArray pixels = Pixels(nummer);
                // Tested before the insert, because a QSet drops a duplicate without a sign.
                QVERIFY2(!gezien.contains(pixels), qPrintable(QString::number(nummer)));
                gezien.insert(pixels);
            }
        QVERIFY(Pixels(103) != Pixels(104));
    }

    void tweedeKeerNietOpnieuw()
    {
        // The address shows that the picture stays in its place and the cache key that its
        // contents are not replaced. Either alone could miss a redraw.
        const QPixmap* voor = &Plaatjes::Plaatje(2201);
        const qint64 sleutel = voor->cacheKey();
        Plaatjes::MaakPlaatjes();
        QCOMPARE(&Plaatjes::Plaatje(2201), voor);
        QCOMPARE(Plaatjes::Plaatje(2201).cacheKey(), sleutel);
    }
};

REGISTREER_TEST(TestPlaatjes)
#include "tst_plaatjes.moc"
