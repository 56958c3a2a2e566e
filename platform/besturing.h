#pragma once
// The controls of a window, each a Qt widget with the members the windows and the
// card table use, in twips. Every label and box shows plain text.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include "vbtimer.h"

// Members every visible control shares; Tag is a dynamic property.
namespace Lid {
QString Tag(const QObject* c);
void ZetTag(QObject* c, const QString& tag);
void ZOrder(QWidget* w); // to the front of its siblings
// Giving the focus to a hidden or disabled control is error 5: the handlers trap it.
void SetFocus(QWidget* w);
bool Visible(const QWidget* w); // the control's own Visible, whatever its parents show
}

class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* ouder = nullptr);
    QString Caption() const { return m_caption; }
    void ZetCaption(const QString& tekst);
    // An auto-sized label takes the width and height of its caption.
    void ZetAutoSize(bool aan);
    int BorderStyle() const { return m_rand; }
    void ZetBorderStyle(int stijl);
    void ZetForeColor(const QColor& kleur);
    QColor ForeColor() const;
    void ZetBackColor(const QColor& kleur);
    void ZetFontSize(double punten);
    double FontSize() const { return m_punten; }
    QString FontName() const { return m_fontNaam; }
    bool FontBold() const { return m_vet; }
    bool AutoSize() const { return m_autoSize; }
    void ZetLettertype(const QString& naam, double punten, bool vet = false);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void PasGrootteAan();
    QString m_caption;
    bool m_autoSize = false;
    int m_rand = 0;
    double m_punten = 8.25;
    QString m_fontNaam = QStringLiteral("Verdana");
    bool m_vet = false;
};

// A picture box or image showing a numbered picture.
class VbPicture : public QLabel {
    Q_OBJECT
public:
    explicit VbPicture(QWidget* ouder = nullptr);
    // 0 for none; otherwise the number in the picture store (an unknown number is error 326).
    int Picture() const { return m_nummer; }
    void ZetPicture(int nummer);
    void ZetPicture(const QPixmap& beeld, int nummer = -1);
    void WisPicture();
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_rand; }
    void ZetBorderStyle(int stijl);
    // The box takes the size of its picture.
    void ZetAutoSize(bool aan) { m_autoSize = aan; }
    bool AutoSize() const { return m_autoSize; }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int m_nummer = 0;
    int m_rand = 1;
    bool m_autoSize = false;
};

// A text box; Tab and Shift+Tab move the focus, they never write a tab.
class VbTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget* ouder = nullptr);
    QString Text() const;
    void ZetText(const QString& tekst);
    int BorderStyle() const { return m_rand; }
    void ZetBorderStyle(int stijl);
    void ZetFontSize(double punten);
    double FontSize() const { return m_punten; }
    void ZetLettertype(const QString& naam, double punten, bool vet = false);
    void ZetGecentreerd(bool aan);
    // Width in pixels that the box wraps its text at.
    int RegelBreedte() const;

signals:
    void GotFocus();
    void Change();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ToonTekst();
    bool m_teTonen = false; // the text waits for the box to be shown
    int m_rand = 1;
    double m_punten = 8.25;
    QString m_fontNaam = QStringLiteral("Verdana");
    bool m_gecentreerd = false;
};

class VbList : public QListWidget {
    Q_OBJECT
public:
    explicit VbList(QWidget* ouder = nullptr);
    ~VbList() override;
    // A sorted list keeps its entries in text order.
    void ZetSorted(bool aan) { m_gesorteerd = aan; }
    bool Sorted() const { return m_gesorteerd; }
    void AddItem(const QString& tekst);
    void Clear();
    int ListCount() const { return count(); }
    // Error 381 (invalid property array index) outside 0 .. ListCount - 1.
    QString List(int index) const;
    // The highlighted entry, -1 when none is: ListIndex, Text and Click follow
    // what the user sees, never Qt's current row alone (which the list takes on
    // focus and keeps when the highlight is cleared).
    int ListIndex() const { return m_index; }
    void ZetListIndex(int index);
    QString Text() const;
    void RemoveItem(int index);

signals:
    void Click();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int GekozenRij() const;
    void VolgKeuze();
    bool m_gesorteerd = false;
    bool m_zetten = false;
    int m_index = -1;
    int m_rijVoorDruk = -2;
};

class VbButton : public QPushButton {
    Q_OBJECT
public:
    explicit VbButton(QWidget* ouder = nullptr);
    QString Caption() const { return text(); }
    void ZetCaption(const QString& tekst) { setText(tekst); }
signals:
    void Click();

protected:
    // Enter and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
};

class VbCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit VbCheck(QWidget* ouder = nullptr);
    QString Caption() const { return text(); }
    void ZetCaption(const QString& tekst) { setText(tekst); }
    int Value() const { return isChecked() ? 1 : 0; }
    // Setting the value from code raises Click when it changes: the handler runs
    // whichever way the box changed.
    void ZetValue(int waarde);
signals:
    void Click();
};

class VbFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* ouder = nullptr);
    QString Caption() const { return title(); }
    void ZetCaption(const QString& tekst) { setTitle(tekst); }
    // The frame's inside, edge to edge, in this colour.
    void ZetBackColor(const QColor& kleur);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A vertical scroll bar; setting the value from code raises Change. It takes the
// focus by Tab and steps with the arrow keys.
class VbScroll : public QScrollBar {
    Q_OBJECT
public:
    explicit VbScroll(QWidget* ouder = nullptr);
    int Value() const { return value(); }
    void ZetValue(int v);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void ZetMin(int v);
    void ZetMax(int v);
signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The hidden folder list: the immediate subfolders of Path, as full paths, in
// alphabetical order.
class VbDirList : public QObject {
    Q_OBJECT
public:
    explicit VbDirList(QObject* ouder = nullptr) : QObject(ouder) {}
    QString Path() const { return m_pad; }
    // Error 76 when the folder is missing or cannot be read.
    void ZetPath(const QString& pad);
    void Refresh();
    int ListCount() const { return int(m_lijst.size()); }
    QString List(int index) const;

private:
    QString m_pad;
    QStringList m_lijst;
};

// The hidden file list: the plain files of Path (no hidden or system files, no
// folders), by name. A link to a file is listed as the link itself.
class VbFileList : public QObject {
    Q_OBJECT
public:
    explicit VbFileList(QObject* ouder = nullptr) : QObject(ouder) {}
    QString Path() const { return m_pad; }
    void ZetPath(const QString& pad);
    void Refresh();
    int ListCount() const { return int(m_lijst.size()); }
    QString List(int index) const;

private:
    QString m_pad;
    QStringList m_lijst;
};
