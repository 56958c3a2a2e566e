#pragma once
// A text box of one line: its text with a change event (raised by code as by the
// user), a largest length, and a key-press event that sees each typed character
// first and may drop it.

#include <QLineEdit>

class VbTekstRegel : public QLineEdit {
    Q_OBJECT
public:
    explicit VbTekstRegel(QWidget* ouder = nullptr);
    QString Text() const { return text(); }
    // Raises Change when the text differs.
    void ZetText(const QString& tekst);
    // 0 for no limit.
    void ZetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    void ZetGecentreerd(bool aan) { setAlignment(aan ? Qt::AlignHCenter : Qt::AlignLeft); }
    int SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    int SelLength() const { return int(selectedText().size()); }

signals:
    void Change();
    // The character code of a typed character (8 Backspace, 9 Tab, 13 Enter among
    // them); setting it to 0 drops the key.
    void KeyPress(int& toets);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
