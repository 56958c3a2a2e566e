/*
 * Points a folder list at a path and copies the names it finds into the window's lstSpellen,
 * replacing the old contents. The path must be set before the count is read, since the entries
 * come from that folder.
 */
#include "leesspellen.h"

#include "bas_aftarpel.h"
#include "formulier.h"
#include "padnamen.h"

namespace Kaarten {

void LeesSpellen(Formulier& frm, VbDirList* mapLijst, const QString& pad, int volgorde)
{
    Bas_Aftarpel::Val(QStringLiteral("Kaarten - General - LeesSpellen"), [&] {
        if (!mapLijst) Gooi(FoutNr::OngeldigeAanroep);
        mapLijst->ZetPath(Padnamen::VindPad(pad));
        auto* lijst = frm.Geef<VbList>(QStringLiteral("lstSpellen"));
        lijst->Clear();
        const int n = mapLijst->ListCount();
        lijst->setUpdatesEnabled(false);
        for (int k = 0; k < n; ++k) {
            // With three entries, order 1 reads 2, 1, 0; any other value reads 0, 1, 2.
            const int i = volgorde == 1 ? n - 1 - k : k;
            const QString volledig = mapLijst->List(i);
            const QString naam = volledig.section(u'/', -1);
            // A name that could not safely become part of a path is left out.
            if (Padnamen::IsVeiligeNaam(naam)) lijst->AddItem(naam);
        }
        lijst->setUpdatesEnabled(true);
    });
}

} // namespace Kaarten
