// The trick grid layer: rows and columns, the current cell and its text,
// alignment and colour, errors outside the grid, and the click.

#include "flexgrid.h"
#include "testhulp.h"

#include <QSignalSpy>
#include <QtTest>

// Sets up a fresh VbFlexGrid in each test, drives it through its setters or through simulated
// mouse clicks, and reads the result back. ZetRow and ZetCol choose the current cell, and the
// text, alignment and colour setters then work on that cell, so the choice must come first. No
// state passes between the tests.
class TestFlexGrid : public QObject {
    Q_OBJECT

private slots:
    void huidigeCel()
    {
        VbFlexGrid g;
        g.ZetRows(14);
        g.ZetCols(5);
        QCOMPARE(g.Rows(), 14);
        QCOMPARE(g.Cols(), 5);
        g.ZetRow(3);
        g.ZetCol(2);
        g.ZetText(QStringLiteral("S A"));
        g.ZetCellAlignment(VbFlexGrid::MiddenMidden);
        g.ZetCellBackColor(0xFFC0C0);
        QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("S A"));
        QCOMPARE(g.CellAlignment(), VbFlexGrid::MiddenMidden);
        QCOMPARE(g.CellBackColor(), quint32(0xFFC0C0));
        // The neighbour in the same row keeps its white, so the colour went to one cell only.
        QCOMPARE(g.BackColorVan(3, 3), quint32(0xFFFFFF));
        // 0xBBGGRR: light blue has blue in the high byte.
        QCOMPARE(VbKleur::Van(0xFFC0C0), QColor(0xC0, 0xC0, 0xFF));
        // Writing by coordinates must leave the current cell at (3, 2).
        g.ZetTextMatrix(13, 4, QStringLiteral("K 2"));
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), 2);
    }

    void buitenHetRooster()
    {
        VbFlexGrid g;
        g.ZetRows(14);
        g.ZetCols(5);
        // With 14 rows the last valid index is 13, so 14 is the first one outside.
        QCOMPARE(TestHulp::FoutVan([&] { g.ZetRow(14); }), 30009);
        QCOMPARE(TestHulp::FoutVan([&] { g.ZetCol(-1); }), 30010);
        QCOMPARE(TestHulp::FoutVan([&] { g.TextMatrix(0, 5); }), 30010);
    }

    void klik()
    {
        VbFlexGrid g;
        g.ZetRows(14);
        g.ZetCols(5);
        g.resize(400, 400);
        // 5 x 60 by 14 x 20 pixels fits in 400 x 400, so the clicked cells are in view.
        for (int k = 0; k < 5; ++k) g.setColumnWidth(k, 60);
        for (int r = 0; r < 14; ++r) g.setRowHeight(r, 20);
        g.show();
        QSignalSpy klikken(&g, &VbFlexGrid::Click);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(5, 3)).center());
        QCOMPARE(klikken.count(), 1);
        QCOMPARE(g.Row(), 5);
        QCOMPARE(g.Col(), 3);
        // A heading cell is never current.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, 0)).center());
        // The click on (0, 0) ends at (1, 1), the first cell past the headings.
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
    }
};

REGISTREER_TEST(TestFlexGrid)
#include "tst_flexgrid.moc"
