#include "vblijn.h"

#include "twips.h"

#include <QPainter>
#include <algorithm>

VbLine::VbLine(QWidget* ouder) : QWidget(ouder)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbLine::ZetPunten(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The widget covers the line's box, one pixel more each way so a level or
    // upright line has room to be drawn.
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    Twips::Move(this, l, t, std::abs(x2 - x1) + Twips::PerPixel, std::abs(y2 - y1) + Twips::PerPixel);
    update();
}

void VbLine::ZetBorderColor(const QColor& kleur)
{
    m_kleur = kleur;
    update();
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_kleur);
    const double l = std::min(m_x1, m_x2), t = std::min(m_y1, m_y2);
    p.drawLine(Twips::NaarPixels(m_x1 - l), Twips::NaarPixels(m_y1 - t), Twips::NaarPixels(m_x2 - l),
               Twips::NaarPixels(m_y2 - t));
}
