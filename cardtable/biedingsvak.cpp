#include "biedingsvak.h"

#include "formulier.h"
#include "regels.h"

namespace Kaarten {

void MaakBiedingsvak(Formulier& frm, VbFrame* kader, const std::array<double, 4>& kolom, const QString& bod,
                     const QString& noot)
{
    const QString verdana = QStringLiteral("Verdana");
    const char* const woorden[4] = {"Noord", "Oost", "Zuid", "West"};
    for (int k = 0; k < 4; ++k) {
        auto* kop = frm.MaakOpschrift(kader, QStringLiteral("lblBieding"), k, kolom[k], 210, 840, 285,
                                      QLatin1String(woorden[k]));
        kop->ZetLettertype(verdana, 12, true);
        // A head takes the width of its word, whatever the column's width.
        kop->ZetAutoSize(true);
    }
    for (int i = 0; i <= 8; ++i) {
        const double top = 570 + 270 * i;
        auto* num = frm.MaakOpschrift(kader, QStringLiteral("lblNum"), i, 150, top, 255, 270,
                                      QString::number(i + 1) + u':');
        num->ZetLettertype(verdana, 12);
        for (int k = 0; k < 4; ++k) {
            const QString w = WindLetter(k + 1);
            auto* b = frm.MaakOpschrift(kader, QStringLiteral("lblB") + w, i, kolom[k], top, 180, 270, bod);
            b->ZetLettertype(verdana, 12);
            b->ZetAutoSize(true);
            b->hide();
            // A pixel below the bid's top, as the contract's symbol: the symbol's
            // foot then stands on the bid's baseline. The cell takes the size of
            // its picture, so the wider no-trump symbol shows whole.
            auto* sym = frm.Maak<VbPicture>(kader, QStringLiteral("picB") + w, i, kolom[k] + 180, top + 15, 210, 210);
            sym->ZetBorderStyle(0);
            sym->ZetAutoSize(true);
            sym->hide();
            auto* a = frm.MaakOpschrift(kader, QStringLiteral("lblA") + w, i, kolom[k] + 450, top + 60, 180, 195, noot);
            a->ZetAutoSize(true);
            a->hide();
        }
    }
}

} // namespace Kaarten
