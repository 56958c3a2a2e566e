#pragma once
// Window life: every window exists once, is created and loaded on first use, and
// is found by name. app/ registers each window's factory, so a subsystem opens a
// window of a later one without including its header.

#include <QList>
#include <QString>
#include <functional>

class Formulier;

namespace Vensters {

using Fabriek = std::function<Formulier*()>;
void Registreer(const QString& naam, Fabriek fabriek);
bool IsGeregistreerd(const QString& naam);
// Forgets a window's factory (tests of a window that is not built).
void Schrap(const QString& naam);

// The loaded window; created and loaded (Form_Load) when it is not yet.
// Error 730 when no window of that name is registered.
Formulier* Geef(const QString& naam);
Formulier* Geladen(const QString& naam); // nullptr when not loaded
QList<Formulier*> AlleGeladen();         // in loading order

// Shows the window modeless (loading it first) and activates it.
void Toon(const QString& naam);
void Toon(Formulier* f);
// Unload: Form_QueryUnload with mode 1, then the window is destroyed unless it
// cancelled. Returns false when it stays.
bool Ontlaad(Formulier* f);
bool Ontlaad(const QString& naam);

// Ends the program at once: no window's closing handler runs.
void Einde();
bool IsBeeindigd();
// Tests replace what ending does (the default quits the event loop).
void ZetEindeHaak(std::function<void()> haak);

// Forgets every window (tests).
void Reset();

} // namespace Vensters
