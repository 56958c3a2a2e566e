/*
 * Turns key presses in a one-line edit box into character codes and offers them to KeyPress
 * handlers before QLineEdit acts on them.
 */
#include "tekstregel.h"

#include "twips.h"

#include <QKeyEvent>

VbTekstRegel::VbTekstRegel(QWidget* ouder) : QLineEdit(ouder)
{
    setFont(Twips::Standaard());
    connect(this, &QLineEdit::textChanged, this, &VbTekstRegel::Change);
}

void VbTekstRegel::ZetText(const QString& tekst) { setText(tekst); }

void VbTekstRegel::keyPressEvent(QKeyEvent* e)
{
    int toets = 0;
    if (e->key() == Qt::Key_Backspace)
        toets = 8;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        toets = 13;
    else if (e->key() == Qt::Key_Tab)
        toets = 9;
    else if (!e->text().isEmpty() && e->text()[0].unicode() != 127 &&
             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier) && !e->text()[0].isPrint()))
        toets = e->text()[0].unicode();
    else if (e->modifiers() & Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        toets = e->key() - Qt::Key_A + 1; // Ctrl with a letter types a control character
    if (toets != 0) {
        emit KeyPress(toets);
        // The handler changes this local through the reference, so it must be connected directly.
        // Any code other than 0 lets the original event through unchanged.
        if (toets == 0) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}
