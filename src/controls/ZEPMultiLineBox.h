#pragma once

#include "ZEPFont.h"

#include <QWidget>

class PropertyBag;
class QPlainTextEdit;

// The box addresses are typed in: a multi-line edit field with a vertical scroll bar, word
// delete on Ctrl+Delete, select-all on gaining the focus, an upper-case filter and a
// read-only look. Text has CR LF between lines, on reading and on writing.
class ZEPMultiLineBox : public QWidget {
    Q_OBJECT
public:
    explicit ZEPMultiLineBox(QWidget* parent = nullptr);

    bool SelectOnFocus() const { return selectOnFocus_; }
    void SetSelectOnFocus(bool on);
    bool UppercaseOnly() const { return uppercaseOnly_; }
    void SetUppercaseOnly(bool on);
    bool WordDelete() const { return wordDelete_; }
    void SetWordDelete(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The edit field's font; changes through the object show at once.
    ZEPFont Font() const;
    void SetFont(const QFont& font);
    qint32 Forecolor() const; // 0x00BBGGRR
    void SetForecolor(qint32 bgr);
    bool Locked() const;
    void SetLocked(bool locked);
    int MaxLength() const { return maxLength_; } // 0: no limit; CR LF counts as two
    void SetMaxLength(int length);
    QString Text() const;
    void SetText(const QString& text);

    // Caret and selection in the positions of Text, CR LF counting as two.
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

    // The saved settings: "Enabled", "SelectOnFocus", "UppercaseOnly", "WordDelete",
    // "Locked", "MaxLength", "Text".
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QPlainTextEdit* Edit() const { return edit_; }

Q_SIGNALS:
    void Change();
    // The typed character's Windows-1252 code; what a handler leaves is inserted, 0 inserts
    // nothing. Connect with Qt::DirectConnection.
    void KeyPress(int& keyAscii);
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HandleKeyPress(QKeyEvent* event);
    void OnContentsChange(int position, int removed, int added);
    int ToTextPosition(int rawPosition) const;
    int ToRawPosition(int textPosition) const;

    QPlainTextEdit* edit_;
    bool enabled_ = true;
    bool selectOnFocus_ = true;
    bool uppercaseOnly_ = false;
    bool wordDelete_ = true;
    int maxLength_ = 0;
    QString lastText_;
    bool forwarding_ = false;
    bool trimming_ = false;
};
