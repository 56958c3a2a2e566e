/*
 * Ties window names to factories, so a window can be opened by its name alone. Calling the
 * function builds no window: a lambda runs its new when it is called. It has to run before the
 * first Vensters::Toon, as main() does, and the player benchmark runs it again after each
 * Vensters::Reset.
 */
#include "vensterlijst.h"

#include "bas_aftarpel.h"
#include "frmtarpel01.h"
#include "frmtarpel02.h"
#include "frmtarpel03.h"
#include "frmtarpel04.h"
#include "frmtarpel05.h"
#include "frmtarpel06.h"
#include "frmtarpel07.h"
#include "frmtarpel08.h"
#include "kaarten.h"
#include "vensters.h"

void RegistreerVensters()
{
    Vensters::Registreer(QStringLiteral("frmTarpel01"), [] { return new frmTarpel01; });
    Vensters::Registreer(QStringLiteral("frmTarpel02"), [] { return new frmTarpel02; });
    Vensters::Registreer(QStringLiteral("frmTarpel03"), [] { return new frmTarpel03; });
    Vensters::Registreer(QStringLiteral("frmTarpel04"), [] { return new frmTarpel04; });
    Vensters::Registreer(QStringLiteral("frmTarpel05"), [] { return new frmTarpel05; });
    Vensters::Registreer(QStringLiteral("frmTarpel06"), [] { return new frmTarpel06; });
    Vensters::Registreer(QStringLiteral("frmTarpel07"), [] { return new frmTarpel07; });
    Vensters::Registreer(QStringLiteral("frmTarpel08"), [] { return new frmTarpel08; });
    // A function pointer, so code that knows Bas_Aftarpel alone can reach Kaarten through it.
    Bas_Aftarpel::ZetVariabelenOpNulHaak = &Kaarten::ZetVariabelenOpNul;
}
