/*
 * Turns a Qt table into a display-only grid that is driven through a current cell. Changes to the
 * size or the fixed counts pass through Opmaak, which gives every cell an item, so Cel can return
 * one for any position that Controleer accepts. The members without coordinates work on the
 * current cell, which is set from code or by a click. Mouse and key handling replaces Qt's own,
 * and Click is emitted once the current cell has been updated.
 */
#include "flexgrid.h"

#include "fout.h"
#include "twips.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
const QColor Vast(0xD4, 0xD0, 0xC8);
const QColor Wit(Qt::white);

// Splits the number into a horizontal third and a vertical remainder: 5 gives 5 / 3 = 1 and 5 % 3
// = 2, centre bottom. Values outside 0 to 8 count as 4.
Qt::Alignment Uitlijning(int u)
{
    // 0-2 left, 3-5 centre, 6-8 right; top, centre, bottom within each.
    const Qt::Alignment h[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment v[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (u < 0 || u > 8) u = 4;
    return h[u / 3] | v[u % 3];
}
}

VbFlexGrid::VbFlexGrid(QWidget* ouder) : QTableWidget(ouder)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // With one fixed row and column, 2 is the smallest size accepted. The items appear at ZetCols,
    // since there are no columns before it.
    ZetRows(2);
    ZetCols(2);
}

void VbFlexGrid::ZetRows(int n)
{
    // At least one row must stay below the fixed ones; the check comes first, so a refused value
    // leaves the grid unchanged.
    if (n < m_vasteRijen + 1) Gooi(30009, QStringLiteral("Invalid row value"));
    setRowCount(n);
    Opmaak();
    // Shrinking from 5 rows to 3 moves a current row 4 to 2, which keeps it inside the grid.
    if (m_rij >= n) m_rij = n - 1;
}

void VbFlexGrid::ZetCols(int n)
{
    if (n < m_vasteKolommen + 1) Gooi(30010, QStringLiteral("Invalid column value"));
    setColumnCount(n);
    Opmaak();
    if (m_kolom >= n) m_kolom = n - 1;
}

void VbFlexGrid::ZetFixedRows(int n)
{
    if (n < 0 || n >= rowCount()) Gooi(30009, QStringLiteral("Invalid row value"));
    m_vasteRijen = n;
    Opmaak();
}

void VbFlexGrid::ZetFixedCols(int n)
{
    if (n < 0 || n >= columnCount()) Gooi(30010, QStringLiteral("Invalid column value"));
    m_vasteKolommen = n;
    Opmaak();
}

// Every cell holds an item; the fixed ones are grey headings.
void VbFlexGrid::Opmaak()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int k = 0; k < columnCount(); ++k) {
            QTableWidgetItem* c = item(r, k);
            if (!c) {
                c = new QTableWidgetItem;
                c->setFlags(Qt::ItemIsEnabled);
                c->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                setItem(r, k, c);
            }
            // Existing cells are recoloured too, so a colour set with ZetCellBackColor lasts only
            // until the next change of size or fixed count; text and alignment stay.
            const bool vast = r < m_vasteRijen || k < m_vasteKolommen;
            c->setBackground(vast ? Vast : Wit);
        }
}

void VbFlexGrid::Controleer(int r, int k) const
{
    if (r < 0 || r >= rowCount()) Gooi(30009, QStringLiteral("Invalid row value"));
    if (k < 0 || k >= columnCount()) Gooi(30010, QStringLiteral("Invalid column value"));
}

QTableWidgetItem* VbFlexGrid::Cel(int r, int k) const
{
    Controleer(r, k);
    return item(r, k);
}

void VbFlexGrid::ZetRow(int r)
{
    // Column 0 exists whenever ZetCols has succeeded, so only the row can fail here.
    Controleer(r, 0);
    m_rij = r;
}

void VbFlexGrid::ZetCol(int k)
{
    Controleer(0, k);
    m_kolom = k;
}

void VbFlexGrid::ZetText(const QString& tekst) { ZetTextMatrix(m_rij, m_kolom, tekst); }

int VbFlexGrid::CellAlignment() const
{
    // Reverses Uitlijning: centre with bottom gives 1 * 3 + 2 = 5. Without a top or bottom flag
    // the vertical part counts as centre.
    const Qt::Alignment a = Qt::Alignment(Cel(m_rij, m_kolom)->textAlignment());
    const int h = (a & Qt::AlignHCenter) ? 1 : (a & Qt::AlignRight) ? 2 : 0;
    const int v = (a & Qt::AlignTop) ? 0 : (a & Qt::AlignBottom) ? 2 : 1;
    return h * 3 + v;
}

void VbFlexGrid::ZetCellAlignment(int uitlijning) { Cel(m_rij, m_kolom)->setTextAlignment(Uitlijning(uitlijning)); }

quint32 VbFlexGrid::CellBackColor() const { return BackColorVan(m_rij, m_kolom); }

void VbFlexGrid::ZetCellBackColor(quint32 bgr) { Cel(m_rij, m_kolom)->setBackground(VbKleur::Van(bgr)); }

QString VbFlexGrid::TextMatrix(int r, int k) const { return Cel(r, k)->text(); }

void VbFlexGrid::ZetTextMatrix(int r, int k, const QString& tekst)
{
    QTableWidgetItem* c = Cel(r, k);
    if (c->text() != tekst) c->setText(tekst);
}

quint32 VbFlexGrid::BackColorVan(int r, int k) const { return VbKleur::Naar(Cel(r, k)->background().color()); }

void VbFlexGrid::ZetKolomBreedte(int k, double twips) { setColumnWidth(k, Twips::NaarPixels(twips)); }

void VbFlexGrid::ZetRijHoogte(double twips)
{
    // Reaches only the rows present now, so rows added later need another call.
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, Twips::NaarPixels(twips));
}

void VbFlexGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    m_drukRij = i.isValid() ? i.row() : -1;
    m_drukKolom = i.isValid() ? i.column() : -1;
}

void VbFlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    // A click counts only when press and release fall on the same cell.
    const bool zelfde = i.isValid() && i.row() == m_drukRij && i.column() == m_drukKolom;
    m_drukRij = m_drukKolom = -1;
    if (!zelfde || e->button() != Qt::LeftButton) return;
    // A heading cell is never current: its click goes to the first cell of its line.
    m_rij = std::max(i.row(), m_vasteRijen);
    // With one fixed row and column, a click on (0, 3) makes (1, 3) current.
    m_kolom = std::max(i.column(), m_vasteKolommen);
    emit Click();
}

// An ignored key event goes on to the parent widget.
void VbFlexGrid::keyPressEvent(QKeyEvent* e) { e->ignore(); }
