/*
 * Scales a window's controls from a stored snapshot. BewaarControlMaten records places, sizes and
 * fonts by position in Besturingen(); HerschaalControls multiplies them by the ratio of the
 * present to the stored window size. Working from the snapshot rather than the current layout
 * keeps rounding from piling up over many resizes. The two calls match controls by index, so the
 * order of the control list must not change in between.
 */
#include "herschaal.h"

#include "besturing.h"
#include "formulier.h"
#include "twips.h"
#include "vblijn.h"

#include <QComboBox>
#include <cmath>

namespace Bas_Aftarpel {

namespace {

// A QPointer turns null when the window is destroyed, so a later window at the same address is not
// taken for the stored one.
QPointer<Formulier> Bewaard;

// Picture boxes show no text here and scroll bars and lines have no font.
bool HeeftFont(const QWidget* w)
{
    return !qobject_cast<const VbPicture*>(w) && !qobject_cast<const QScrollBar*>(w) &&
           !qobject_cast<const VbLine*>(w);
}

// Labels and text boxes report their own size. Others give the vbPunten property that
// ZetFontGrootte leaves behind, or else the font: 16 pixels count as 16 * 72 / 96 = 12 points.
// Zero means no usable size.
double FontGrootte(const QWidget* w)
{
    if (!HeeftFont(w)) return 0;
    if (auto* l = qobject_cast<const VbLabel*>(w)) return l->FontSize();
    if (auto* t = qobject_cast<const VbTextBox*>(w)) return t->FontSize();
    const QVariant gezet = w->property("vbPunten");
    if (gezet.isValid()) return gezet.toDouble();
    const QFont& f = w->font();
    return f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : std::max(0.0, f.pointSizeF());
}

void ZetFontGrootte(QWidget* w, double punten)
{
    // A size the control cannot take is passed over.
    if (!HeeftFont(w) || !(punten > 0) || !std::isfinite(punten)) return;
    if (FontGrootte(w) == punten) return;
    if (auto* l = qobject_cast<VbLabel*>(w)) return l->ZetFontSize(punten);
    if (auto* t = qobject_cast<VbTextBox*>(w)) return t->ZetFontSize(punten);
    const QFont oud = w->font();
    // Only family, size and boldness are handed on to the new font.
    w->setFont(Twips::Lettertype(oud.family(), punten, oud.bold()));
    w->setProperty("vbPunten", punten);
}

} // namespace

// Matching is on the name, not the type: any control whose name begins with "tim", in upper or
// lower case, is never rescaled.
bool WordtOvergeslagen(const QString& naam)
{
    return naam.startsWith(QLatin1String("tim"), Qt::CaseInsensitive) ||
           naam.startsWith(QLatin1String("imaList"), Qt::CaseInsensitive) ||
           naam.startsWith(QLatin1String("hMenu"), Qt::CaseInsensitive) ||
           naam.compare(QLatin1String("cmdlgKleuren"), Qt::CaseInsensitive) == 0 ||
           naam.compare(QLatin1String("dialBestand"), Qt::CaseInsensitive) == 0 ||
           naam.compare(QLatin1String("lblDeKlok"), Qt::CaseInsensitive) == 0;
}

void BewaarControlMaten(Formulier& frm)
{
    try {
        const QList<QObject*> besturingen = frm.Besturingen();
        // Skipped controls get a slot too, which keeps index k the same in both lists.
        ControlMaten = QList<ControlMaat>(besturingen.size());
        for (qsizetype k = 0; k < besturingen.size(); ++k) {
            auto* w = qobject_cast<QWidget*>(besturingen[k]);
            // Controls without a place (lists of folders, timers) keep their zeros too.
            if (!w || WordtOvergeslagen(w->objectName())) continue;
            ControlMaat& m = ControlMaten[k];
            if (auto* lijn = qobject_cast<VbLine*>(w)) {
                m.Links = float(lijn->X1());
                m.Boven = float(lijn->Y1());
                // Stored as differences, which may be negative for a line drawn leftward or
                // upward.
                m.Breedte = float(lijn->X2() - lijn->X1());
                m.Hoogte = float(lijn->Y2() - lijn->Y1());
                continue;
            }
            m.Links = float(Twips::Left(w));
            m.Boven = float(Twips::Top(w));
            m.Breedte = float(Twips::Width(w));
            m.Hoogte = float(Twips::Height(w));
            m.FontGrootte = float(FontGrootte(w));
        }
        FormSchaalBreedte = float(Twips::VanPixels(frm.width()));
        FormSchaalHoogte = float(Twips::VanPixels(frm.height()));
        Bewaard = &frm;
    } catch (...) {
    }
}

void HerschaalControls(Formulier& frm)
{
    try {
        if (frm.isMinimized() || Bewaard != &frm) return;
        // Guards the divisions below; written as a negation it stops NaN as well as zero.
        if (!(FormSchaalBreedte > 0) || !(FormSchaalHoogte > 0)) return;
        // Stored at 9000 twips and now 13500 wide gives fx = 1.5, so a control at 600 with width
        // 1200 goes to 900 with width 1800.
        const float fx = float(Twips::VanPixels(frm.width())) / FormSchaalBreedte;
        const float fy = float(Twips::VanPixels(frm.height())) / FormSchaalHoogte;
        const QList<QObject*> besturingen = frm.Besturingen();
        // If the list has grown or shrunk since storing, only indexes present in both are touched.
        const qsizetype n = std::min(besturingen.size(), ControlMaten.size());
        for (qsizetype k = 0; k < n; ++k) {
            auto* w = qobject_cast<QWidget*>(besturingen[k]);
            if (!w || WordtOvergeslagen(w->objectName())) continue;
            const ControlMaat& m = ControlMaten[k];
            // Caught per control, so one that fails does not keep the rest from being placed.
            try {
                if (auto* lijn = qobject_cast<VbLine*>(w)) {
                    const float x1 = fx * m.Links, y1 = fy * m.Boven;
                    lijn->ZetPunten(x1, y1, x1 + fx * m.Breedte, y1 + fy * m.Hoogte);
                    continue;
                }
                // A combo box keeps the height it gives itself.
                const double hoogte = qobject_cast<QComboBox*>(w) ? Twips::Height(w) : double(fy * m.Hoogte);
                Twips::Move(w, fx * m.Links, fy * m.Boven, fx * m.Breedte, hoogte);
                // Fonts follow the height only: 8 points at fy = 1.5 becomes 12, or 10 under a cap
                // of 10. A result of 0, from a control without a font or a cap left at 0, is
                // ignored by ZetFontGrootte.
                const float font = fy * m.FontGrootte;
                ZetFontGrootte(w, font >= MaxFontGrootte ? MaxFontGrootte : double(font));
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

} // namespace Bas_Aftarpel
