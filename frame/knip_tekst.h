#pragma once
// The line cutter: a text cut into the lines in which a multi-line text box shows
// it, for callers that lay the text out line by line.

class VbTextBox;

namespace Knip_Tekst {

// Adds the display lines of the box's text to lstKnipTekst of window 2
// (frmTarpel02), 3 (frmTarpel03) or 5 (frmTarpel05); with any other number, or a
// window that does not exist in this program, the lines go nowhere. The list is
// not cleared first.
void KnipDeTekst(VbTextBox* tekstVak, int venster);

} // namespace Knip_Tekst
