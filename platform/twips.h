#pragma once
// Every position and size in the code is in twips; this is the one conversion to
// pixels (15 twips a pixel at 96 dpi). The twips value is kept on the widget, so
// what is read back is exactly what was set.

#include <QFont>
#include <QString>

class QWidget;

namespace Twips {

constexpr int PerPixel = 15;

int NaarPixels(double twips);
inline double VanPixels(int px) { return double(px) * PerPixel; }

double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void ZetLeft(QWidget* w, double v);
void ZetTop(QWidget* w, double v);
void ZetWidth(QWidget* w, double v);
void ZetHeight(QWidget* w, double v);
void Move(QWidget* w, double left, double top);
void Move(QWidget* w, double left, double top, double width, double height);
// After a widget sized itself (a label taking the width of its caption).
void NeemGrootteOver(QWidget* w);

// Screen size of the primary screen.
double SchermBreedte();
double SchermHoogte();

// Integer division of two twips values: both rounded first, the fraction dropped.
long long Div(double a, double b);

// A font by name and point size at 96 dpi, whatever the display reports.
QFont Lettertype(const QString& naam, double punten, bool vet = false);
// The window font of the program: Verdana 8.25 point.
QFont Standaard();

} // namespace Twips
