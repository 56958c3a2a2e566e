// The trick counters of the preparation window, counted from its trick grid.

#include "kaarten.h"

#include "bas_aftarpel.h"
#include "flexgrid.h"
#include "formulier.h"
#include "vensters.h"

namespace Kaarten {

// Works from the grid of frmTarpel03 whichever form is passed in. The totals are counted afresh on
// each call, so nothing has to be kept in step between calls.
void SlagenTeller(Formulier& frm)
{
    Q_UNUSED(frm)
    Bas_Aftarpel::Val(Label("SlagenTeller"), [] {
        Formulier* f = Vensters::Geef(QStringLiteral("frmTarpel03"));
        auto* grid = f->Geef<VbFlexGrid>(QStringLiteral("msfgTarpel"));
        grid->setUpdatesEnabled(false);
        int nz = 0, ow = 0;
        const int rijen = grid->Rows();
        // A cell counts as one trick when its background is not white; columns 1 and 3 go to nz, 2
        // and 4 to ow.
        for (int r = 2; r < rijen && r <= 13; ++r)
            for (int k = 1; k <= 4; ++k)
                if (grid->BackColorVan(r, k) != 0xFFFFFF) ++((k == 1 || k == 3) ? nz : ow);
        grid->setUpdatesEnabled(true);
        f->Geef<VbLabel>(QStringLiteral("lblSlagenTellerNZ"))->ZetCaption(QString::number(nz));
        f->Geef<VbLabel>(QStringLiteral("lblSlagenTellerOW"))->ZetCaption(QString::number(ow));
    });
}

} // namespace Kaarten
