/*
 * Splits a text box's text at the positions where its display lines begin and adds the pieces to a
 * list on another window. Systeem::RegelBegins supplies those positions from the text, the font
 * and the line width, so all three must be final before the call.
 */
#include "knip_tekst.h"

#include "besturing.h"
#include "formulier.h"
#include "fout.h"
#include "systeem.h"
#include "tekens.h"
#include "vensters.h"

namespace {

QString VensterNaam(int venster)
{
    switch (venster) {
    case 2: return QStringLiteral("frmTarpel02");
    case 3: return QStringLiteral("frmTarpel03");
    case 5: return QStringLiteral("frmTarpel05");
    default: return {};
    }
}

} // namespace

namespace Knip_Tekst {

void KnipDeTekst(VbTextBox* tekstVak, int venster)
{
    const QString naam = VensterNaam(venster);
    Formulier* ontvanger = nullptr;
    if (!naam.isEmpty() && Vensters::IsGeregistreerd(naam)) ontvanger = Vensters::Geef(naam);
    // A null box raises error 91 even when there is no receiving window.
    if (!tekstVak) Gooi(91, QStringLiteral("Object variable or With block variable not set"));

    const QString tekst = tekstVak->Text();
    const QList<int> begins = Systeem::RegelBegins(tekst, tekstVak->font(), tekstVak->RegelBreedte());

    VbList* lijst = nullptr;
    try {
        // If this throws, lijst stays null and the lines are cut but not added.
        if (ontvanger) lijst = ontvanger->Geef<VbList>(QStringLiteral("lstKnipTekst"));
    } catch (...) {
    }
    const qsizetype n = begins.size();
    for (qsizetype i = 0; i < n; ++i) {
        const int s = begins[i];
        QString regel;
        if (i + 1 < n) {
            const int e = begins[i + 1];
            // With "een twee" and starts 0 and 4, the first piece is "een " and loses its space;
            // "twee" is the last line.
            regel = tekst.mid(s, e - s);
            // The character before the next line's start is dropped only when it is
            // the break itself; a word broken at the edge keeps its letter.
            if (!regel.isEmpty()) {
                const QChar laatste = regel.back();
                if (laatste == u' ' || laatste == u'\r' || laatste == u'\n') regel.chop(1);
            }
            regel = Tekens::ZonderBlanco(regel);
            if (regel.endsWith(u'\r')) regel.chop(1);
        } else {
            regel = Tekens::ZonderBlanco(tekst.mid(s));
            // Unlike the lines above, a last line that is only a carriage return keeps it.
            if (regel.size() > 1 && regel.endsWith(u'\r')) regel.chop(1);
        }
        if (lijst) lijst->AddItem(regel);
    }
}

} // namespace Knip_Tekst
