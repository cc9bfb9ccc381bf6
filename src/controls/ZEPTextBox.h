#pragma once

#include "InputConversions.h"
#include "SpinRepeater.h"
#include "ZEPFont.h"

#include <QVariant>
#include <QWidget>

class PropertyBag;
class QLineEdit;
class SpinStrip;

// The program's single-line input box: a line edit with a Style that presets a display
// format, a key filter and spinning; a Value read from and written as formatted text;
// reformatting on losing the focus; word delete; select on focus; a read-only look; spin
// buttons drawn in a strip at its right edge.
class ZEPTextBox : public QWidget {
    Q_OBJECT
public:
    enum Styles {
        StyleText = 0,
        StyleCurrency = 1,
        StyleDate = 2,
        StyleNumber = 3,
        StylePhone = 4,
        StyleNineDigit = 5
    };

    explicit ZEPTextBox(QWidget* parent = nullptr);
    ~ZEPTextBox() override;

    bool BlankWhenZero() const { return blankWhenZero_; }
    void SetBlankWhenZero(bool on);
    QString FormatString() const { return formatString_; }
    void SetFormatString(const QString& format);
    // Bounds are given as any value (a number, "$1,000.00", a date, "12/31/2004"), read as a
    // date in StyleDate and as a number otherwise at the time of writing; read back as text.
    QString MaxValue() const;
    void SetMaxValue(const QVariant& value);
    QString MinValue() const;
    void SetMinValue(const QVariant& value);
    bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool on);
    bool SelectOnFocus() const { return selectOnFocus_; }
    void SetSelectOnFocus(bool on);
    bool Spin() const { return spin_; }
    void SetSpin(bool on);
    double SpinIncrement() const { return spinIncrement_; }
    void SetSpinIncrement(double increment);
    bool SpinShow() const { return spinShow_; }
    void SetSpinShow(bool on);
    qint32 Style() const { return style_; }
    void SetStyle(qint32 style); // 0..5 also preset format, filter and spin
    bool UppercaseOnly() const { return uppercaseOnly_; }
    void SetUppercaseOnly(bool on);
    // The text as a number; in StyleDate as a date (days from 30 December 1899, 0 no date).
    double Value() const;
    // Shows the value formatted (in StyleDate a day count as a date). Sends no
    // PropertyChanged. False, with the text unchanged, for a date out of range.
    bool SetValue(InputConversions::NumberValue value);
    // As SetValue for any value: numbers keep their kind; in StyleDate a QDate, QDateTime
    // or text the general date reading accepts. False, with the text unchanged, for an
    // argument a date box cannot take.
    bool SetValueVariant(const QVariant& value);
    bool WordDelete() const { return wordDelete_; }
    void SetWordDelete(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    ZEPFont Font() const;
    void SetFont(const QFont& font);
    qint32 Forecolor() const; // 0x00BBGGRR
    void SetForecolor(qint32 bgr);
    bool Locked() const;
    void SetLocked(bool locked);
    qint32 MaxLength() const; // 0: no limit
    void SetMaxLength(qint32 length);
    QString Text() const;
    void SetText(const QString& text);

    // Twips per screen pixel, read from the screen at creation.
    qint16 PixelWidth() const { return pixelWidth_; }
    qint16 PixelHeight() const { return pixelHeight_; }
    bool SpinHeld() const { return spinHeld_; }

    // The saved settings: all sixteen keys, in their order.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QLineEdit* Edit() const { return edit_; }

Q_SIGNALS:
    void Change();
    // The typed character's Windows-1252 code after the key filter; what a handler leaves is
    // inserted, 0 inserts nothing. Connect with Qt::DirectConnection.
    void KeyPress(int& keyAscii);
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Button { Upper, Lower };

    void Notify(const char* name);
    bool SpinsByStyle() const;
    void KeyDownDispatch(int& keyCode, int shift);
    void SpinNumber(int& keyCode);
    void SpinDate(int& keyCode);
    void SpinKeyReleased(int keyCode);
    void DeleteWordRight(int& keyCode, int shift);
    void Reformat();
    void LayoutEdit();
    void SetPressed(Button button, bool pressed);
    void OnRepeatStep();
    bool HandleKeyPress(QKeyEvent* event);
    double BoundFrom(const QVariant& value) const;
    QString BoundText(double bound) const;
    double WidthTwips() const;
    double HeightTwips() const;
    double EditWidthTwips() const;
    SpinStrip Strip() const;

    // In the order the control keeps them.
    bool blankWhenZero_ = false;
    bool enabled_ = true;
    QString formatString_;
    double maxValue_ = 0;
    double minValue_ = 0;
    bool numbersOnly_ = false;
    bool selectOnFocus_ = true;
    bool spin_ = true;
    double spinIncrement_ = 1;
    bool spinShow_ = false;
    qint32 style_ = StyleText;
    bool uppercaseOnly_ = false;
    bool wordDelete_ = true;
    qint16 pixelWidth_ = 0;
    qint16 pixelHeight_ = 0;
    bool spinHeld_ = false;
    QLineEdit* edit_;

    bool upperPressed_ = false;
    bool lowerPressed_ = false;
    double heldPressY_ = 0;
    int heldShift_ = 0;
    SpinRepeater repeater_;
    bool forwarding_ = false;
};
