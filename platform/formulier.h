#pragma once
// A window of the program: its controls by name (and by index for control
// arrays), its events named <control>_<event> and Form_<event>, and its place
// in twips.

#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include "besturing.h"
#include "twips.h"

class Formulier : public QWidget {
    Q_OBJECT
public:
    explicit Formulier(const QString& naam, QWidget* ouder = nullptr);
    ~Formulier() override;

    QString Naam() const { return m_naam; }

    // ---- controls by name
    // A single control, or an array element by index; names ignore letter case.
    void Registreer(QObject* besturing, const QString& naam, int index = -1);
    // Error 730 when the window has no control of that name.
    QObject* Besturing(const QString& naam) const;
    // Error 730 when there is no such array, 340 when the element does not exist.
    QObject* Element(const QString& naam, int index) const;
    bool HeeftElement(const QString& naam, int index) const;
    // Every control and array element in the order the window made them.
    QList<QObject*> Besturingen() const;
    int LBound(const QString& naam) const;
    int UBound(const QString& naam) const;
    // A new array element at run time, a hidden copy of the array's lowest element
    // (size, font, border, picture). Error 360 when the element exists already.
    QObject* LaadElement(const QString& naam, int index);

    // Typed lookups: error 438 when the control is of another kind.
    template <class T> T* Geef(const QString& naam) const { return Als<T>(Besturing(naam)); }
    template <class T> T* Geef(const QString& naam, int index) const { return Als<T>(Element(naam, index)); }

    // A new control on `ouder` at its place in twips, registered under its name,
    // or as element `index` of a control array.
    template <class T> T* Maak(QWidget* ouder, const QString& naam, double l, double t, double w, double h)
    {
        return Maak<T>(ouder, naam, -1, l, t, w, h);
    }
    template <class T>
    T* Maak(QWidget* ouder, const QString& naam, int index, double l, double t, double w, double h)
    {
        auto* c = new T(ouder);
        Twips::Move(c, l, t, w, h);
        Registreer(c, naam, index);
        return c;
    }

    // A label on one line (no word wrap) with its caption, made as Maak makes one.
    VbLabel* MaakOpschrift(QWidget* ouder, const QString& naam, int index, double l, double t, double w, double h,
                           const QString& caption = {});

    // The off-screen button `cmdFocus` that takes the focus after an action. It
    // is out of the Tab chain: Tab walks the visible controls, and from the
    // button on to the control after it in the chain.
    VbButton* MaakFocusKnop(double l, double t, double w, double h);

    // A hidden list, registered under its name or as element `index` of an array.
    VbList* VerborgenLijst(const QString& naam, int index = -1, bool gesorteerd = false);

    // The trap's label for a handler of this window: "<window> - <control> - <event>".
    QString Label(const char* besturing, const char* gebeurtenis) const;

    // ---- the window in twips
    double ScaleWidth() const;
    void ZetClientGrootte(double breedte, double hoogte);
    void Centreer();
    bool IsGeladen() const { return m_geladen; }
    // A window in front of every other window of the program, whichever shows or
    // is activated after it (the error report).
    void ZetVoorop(bool aan);
    bool Voorop() const { return m_voorop; }

    // ---- events
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // cancel set to true keeps the window; mode 0 the close box, 1 closed by code.
    virtual void Form_QueryUnload(bool& cancel, int modus) { Q_UNUSED(cancel) Q_UNUSED(modus) }
    virtual void Form_KeyUp(int toets, int shift) { Q_UNUSED(toets) Q_UNUSED(shift) }

    // Called by the window registry; runs Form_Load once.
    void Laad();
    // Activation from another window of the program or at the first show.
    void Activeer();
    // Raises the window and asks the window system to activate it, for an
    // activation the program has counted already: when the window system
    // carries it out, nothing is counted again, nor when it carries it out late,
    // after the program has asked for another window.
    void VraagActivatie();

    template <class T> static T* Als(QObject* o)
    {
        T* t = qobject_cast<T*>(o);
        if (!t) GooiLidOnbekend();
        return t;
    }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    [[noreturn]] static void GooiLidOnbekend();
    bool BehandelToets(QKeyEvent* e);
    QString m_naam;
    QHash<QString, QObject*> m_enkel;
    QHash<QString, QMap<int, QObject*>> m_reeksen;
    QList<QPointer<QObject>> m_volgorde;
    bool m_geladen = false;
    bool m_escapeGezien = false;
    bool m_voorop = false;
    QDeadlineTimer m_eigenVerzoek; // asked for by the program: running until carried out
};

