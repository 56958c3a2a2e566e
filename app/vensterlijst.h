#pragma once
// Registers the factory of every window and the hooks between subsystems.
void RegistreerVensters();
