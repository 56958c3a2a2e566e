#pragma once
// The trick grid: a small grid of text cells with fixed heading rows and columns,
// a current cell, and per-cell text, alignment and background colour. Cells are
// addressed through the current cell (Row, Col), as the windows work with them.

#include <QColor>
#include <QTableWidget>

// Colours as the windows give them: 0xBBGGRR (blue in the high byte).
namespace VbKleur {
inline QColor Van(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
inline quint32 Naar(const QColor& k) { return quint32(k.red()) | (quint32(k.green()) << 8) | (quint32(k.blue()) << 16); }
}

class VbFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // CellAlignment 4: centre-centre.
    static constexpr int MiddenMidden = 4;

    explicit VbFlexGrid(QWidget* ouder = nullptr);

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void ZetRows(int n);
    void ZetCols(int n);
    int FixedRows() const { return m_vasteRijen; }
    int FixedCols() const { return m_vasteKolommen; }
    void ZetFixedRows(int n);
    void ZetFixedCols(int n);

    // The current cell; error 30009 (invalid row/column) outside the grid.
    int Row() const { return m_rij; }
    int Col() const { return m_kolom; }
    void ZetRow(int r);
    void ZetCol(int k);

    // Of the current cell.
    QString Text() const { return TextMatrix(m_rij, m_kolom); }
    void ZetText(const QString& tekst);
    int CellAlignment() const;
    void ZetCellAlignment(int uitlijning);
    quint32 CellBackColor() const;
    void ZetCellBackColor(quint32 bgr);

    // Any cell, without moving the current cell.
    QString TextMatrix(int r, int k) const;
    void ZetTextMatrix(int r, int k, const QString& tekst);
    quint32 BackColorVan(int r, int k) const;

    void ZetKolomBreedte(int k, double twips);
    void ZetRijHoogte(double twips);

signals:
    // A click on a cell that is not fixed, after that cell became the current one.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override { Q_UNUSED(e) }
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTableWidgetItem* Cel(int r, int k) const;
    void Opmaak();
    void Controleer(int r, int k) const;
    int m_rij = 0;
    int m_kolom = 0;
    int m_vasteRijen = 1;
    int m_vasteKolommen = 1;
    int m_drukRij = -1;
    int m_drukKolom = -1;
};
