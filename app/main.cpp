#include "bas_aftarpel.h"
#include "plaatjes.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvenix Gruvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvenix"));
    QApplication::setQuitOnLastWindowClosed(false);
    Plaatjes::MaakPlaatjes();
    RegistreerVensters();
    // The main window is the start object; its load may end the program at once
    // (a second copy).
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    if (Vensters::IsBeeindigd()) return 0;
    return app.exec();
}
