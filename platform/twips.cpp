/*
 * Keeps a widget's position and size as twips in four dynamic properties and derives its pixel
 * geometry from them. The setters and Move store the values and then call Pas, which rounds them;
 * reading goes through Lees, so rounding errors do not pile up. A widget resized in another way
 * needs NeemGrootteOver, or its stored size goes stale.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {
const char* kNaam[4] = {"twLeft", "twTop", "twWidth", "twHeight"};

double Lees(const QWidget* w, int i)
{
    const QVariant v = w->property(kNaam[i]);
    if (v.isValid()) return v.toDouble();
    const QRect g = w->geometry();
    const int px[4] = {g.x(), g.y(), g.width(), g.height()};
    return Twips::VanPixels(px[i]);
}

void Pas(QWidget* w)
{
    const int l = Twips::NaarPixels(Lees(w, 0));
    const int t = Twips::NaarPixels(Lees(w, 1));
    // Rounds the right edge instead of the width, so controls that share an edge in twips meet at
    // the same pixel. Left 20 and width 20 give edges 1 and 3, thus 2 pixels, where the width
    // alone would round to 1.
    const int r = Twips::NaarPixels(Lees(w, 0) + Lees(w, 2));
    const int b = Twips::NaarPixels(Lees(w, 1) + Lees(w, 3));
    w->setGeometry(l, t, std::max(0, r - l), std::max(0, b - t));
}
} // namespace

namespace Twips {

int NaarPixels(double twips) { return int(std::lround(twips / PerPixel)); }

double Left(const QWidget* w) { return Lees(w, 0); }
double Top(const QWidget* w) { return Lees(w, 1); }
double Width(const QWidget* w) { return Lees(w, 2); }
double Height(const QWidget* w) { return Lees(w, 3); }

static void Zet(QWidget* w, int i, double v)
{
    // Stores the missing values from the geometry before Pas changes it.
    for (int k = 0; k < 4; ++k)
        if (!w->property(kNaam[k]).isValid()) w->setProperty(kNaam[k], Lees(w, k));
    w->setProperty(kNaam[i], v);
    Pas(w);
}

void ZetLeft(QWidget* w, double v) { Zet(w, 0, v); }
void ZetTop(QWidget* w, double v) { Zet(w, 1, v); }
void ZetWidth(QWidget* w, double v) { Zet(w, 2, v); }
void ZetHeight(QWidget* w, double v) { Zet(w, 3, v); }

void Move(QWidget* w, double left, double top)
{
    const double wd = Lees(w, 2), h = Lees(w, 3);
    w->setProperty(kNaam[0], left);
    w->setProperty(kNaam[1], top);
    w->setProperty(kNaam[2], wd);
    w->setProperty(kNaam[3], h);
    Pas(w);
}

void Move(QWidget* w, double left, double top, double width, double height)
{
    w->setProperty(kNaam[0], left);
    w->setProperty(kNaam[1], top);
    w->setProperty(kNaam[2], width);
    w->setProperty(kNaam[3], height);
    Pas(w);
}

void NeemGrootteOver(QWidget* w)
{
    w->setProperty(kNaam[2], VanPixels(w->width()));
    w->setProperty(kNaam[3], VanPixels(w->height()));
}

double SchermBreedte()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? VanPixels(s->geometry().width()) : 1024.0 * PerPixel;
}

double SchermHoogte()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? VanPixels(s->geometry().height()) : 768.0 * PerPixel;
}

long long Div(double a, double b)
{
    // Halves round to the even neighbour in the default rounding mode, so Div(2.5, 1) gives 2. A
    // divisor that rounds to 0 gives 0.
    const long long x = std::llrint(a), y = std::llrint(b);
    return y == 0 ? 0 : x / y;
}

QFont Lettertype(const QString& naam, double punten, bool vet)
{
    QFont f(naam);
    // 8.25 points become 11 pixels. The minimum of 1 is there because Qt refuses a pixel size of
    // 0.
    f.setPixelSize(std::max(1, int(std::lround(punten * 96.0 / 72.0))));
    f.setBold(vet);
    return f;
}

QFont Standaard() { return Lettertype(QStringLiteral("Verdana"), 8.25); }

} // namespace Twips
