#pragma once
// The bidding box's controls, made alike on every window that shows a bidding:
// ZetPositieBieding and ToonBieding find them by name.

#include <QString>
#include <array>

class Formulier;
class VbFrame;

namespace Kaarten {

// Makes in `kader` and registers on `frm` the column heads lblBieding (0 to 3)
// at top 210, the row labels lblNum (0 to 8) "1:" to "9:" at left 150, and per
// seat N, O, Z, W and row i at top 570 + 270 * i: the bid lblB<seat> at the
// column's left edge, the symbol picB<seat> 180 to its right, taking the size
// of its picture, and the note lblA<seat> 450 to its right. Heads, row labels
// and bids are Verdana 12 (heads bold), notes the window's standard font. The
// cells are hidden, the heads and row labels shown. `kolom` holds the seats'
// left edges; `bod` and `noot` the stored captions of the bids and the notes.
void MaakBiedingsvak(Formulier& frm, VbFrame* kader, const std::array<double, 4>& kolom, const QString& bod,
                     const QString& noot);

} // namespace Kaarten
