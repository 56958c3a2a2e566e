#pragma once
// A line control: two end points in twips in its parent, drawn in its colour.

#include <QColor>
#include <QWidget>

class VbLine : public QWidget {
    Q_OBJECT
public:
    explicit VbLine(QWidget* ouder = nullptr);
    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void ZetPunten(double x1, double y1, double x2, double y2);
    void ZetBorderColor(const QColor& kleur);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_kleur = Qt::black;
};
