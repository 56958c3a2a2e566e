#pragma once
// Shared test scaffolding: registration of test classes, a temporary program
// folder, and answering message boxes and the end of the program.

#include "berichten.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class QWidget;

namespace TestHulp {

using Maker = std::function<QObject*()>;
int Registreer(const char* naam, Maker maker);

// A fresh program folder in a temporary directory, with every window forgotten,
// the shared state reset, message boxes answered with `antwoord` and the end of
// the program recorded instead of done.
struct Omgeving {
    QTemporaryDir map;
    QList<QString> berichten;   // texts of the message boxes shown
    QList<QString> titels;
    QList<Berichten::Vraag> vragen; // every message box in full
    int antwoord = 6;           // vbYes
    int eindes = 0;             // how often the program asked to end
    Omgeving();
    ~Omgeving();
    QString Pad(const QString& rel) const;
};

// Waits until the window system has made `w` the active window, as a user sees
// it before acting in it, and the program has handled that activation. False
// when it does not come.
bool WachtTotActief(QWidget* w);

// A click of the user at `plek` in the window: on an X server a real pointer
// click (xdotool), which the window manager handles as a user's; offscreen the
// activation that the click gives.
void KlikAlsGebruiker(QWidget* w, QPoint plek);

// The widgets the focus stands on, one Tab (Shift+Tab with `terug`) after
// another from the focused widget of the active window `w`, until it comes back
// to where it started or after `hoogstens` steps: the keys as a user presses
// them, each to the widget that has the focus.
QList<QWidget*> TabRonde(QWidget* w, bool terug = false, int hoogstens = 60);

// The widgets of window `w` that Tab should reach: shown, enabled and taking the
// focus by Tab.
QList<QWidget*> TabBaar(QWidget* w);

// Writes bytes to a file, creating its folder.
void SchrijfBestand(const QString& pad, const QByteArray& bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray LeesBestand(const QString& pad);

// The number of the error that `doe` throws; 0 when it throws none.
int FoutVan(const std::function<void()>& doe);

} // namespace TestHulp

#define REGISTREER_TEST(Klasse) \
    static const int registratie_##Klasse = TestHulp::Registreer(#Klasse, [] { return new Klasse; });
