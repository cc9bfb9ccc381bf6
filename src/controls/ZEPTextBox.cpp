#include "ZEPTextBox.h"

#include "ControlLook.h"
#include "DateValue.h"
#include "EditKeyEvents.h"
#include "InputKeys.h"
#include "PropertyBag.h"
#include "SpinStrip.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

using InputConversions::NumberValue;
using namespace InputKeys;

namespace {

constexpr double kNewWidthTwips = 1710;
constexpr double kNewHeightTwips = 585;
// The box's "no limit": QLineEdit's default of 32767 would cut longer text.
constexpr int kUnlimitedLength = std::numeric_limits<int>::max();

int EditMaxLength(qint32 length) {
    return length <= 0 ? kUnlimitedLength : length;
}

NumberValue NumberOfVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Short:
        return NumberValue(qint16(v.toInt()));
    case QMetaType::Int:
        return NumberValue(v.toInt());
    case QMetaType::Float:
        return NumberValue(v.toFloat());
    case QMetaType::Bool:
        return NumberValue(qint16(v.toBool() ? -1 : 0));
    case QMetaType::QString:
        return NumberValue(InputConversions::ParseNumber(v.toString()));
    default:
        return NumberValue(v.toDouble());
    }
}

double DayOfDateTime(const QDateTime& dt) {
    const double day = DateValue::FromQDate(dt.date());
    const double t = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return day < 0 ? day - t : day + t;
}

// A value's text form: a date in the box's date form, a text as it is, a boolean as
// "True" or "False", anything else as a plain number.
QString TextOfVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return InputConversions::FormatDateValue(DateValue::FromQDate(v.toDate()), 0, 0, {});
    case QMetaType::QDateTime:
        return InputConversions::FormatDateValue(DayOfDateTime(v.toDateTime()), 0, 0, {});
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return InputConversions::PlainNumberText(NumberOfVariant(v));
    }
}

} // namespace

ZEPTextBox::ZEPTextBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
    edit_->setObjectName(QStringLiteral("txtSingleLine"));
    edit_->setMaxLength(kUnlimitedLength);
    setFocusProxy(edit_);
    resize(ControlLook::PixelSizeOfTwips(this, kNewWidthTwips, kNewHeightTwips));
    LayoutEdit();
    SetMaxValue(QVariant::fromValue(qint16(0)));
    SetMinValue(QVariant::fromValue(qint16(0)));
    pixelWidth_ = ControlLook::WholeTwipsPerPixelX(this);
    pixelHeight_ = ControlLook::WholeTwipsPerPixelY(this);

    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] { Q_EMIT Change(); });
    connect(&repeater_, &SpinRepeater::Step, this, &ZEPTextBox::OnRepeatStep);
}

ZEPTextBox::~ZEPTextBox() = default;

void ZEPTextBox::Notify(const char* name) {
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
}

void ZEPTextBox::SetBlankWhenZero(bool on) {
    blankWhenZero_ = on;
    Notify("BlankWhenZero");
}

void ZEPTextBox::SetFormatString(const QString& format) {
    formatString_ = format;
    Notify("FormatString");
}

double ZEPTextBox::BoundFrom(const QVariant& value) const {
    const QString text = TextOfVariant(value);
    return style_ == StyleDate ? InputConversions::ParseDate(text)
                               : InputConversions::ParseNumber(text);
}

QString ZEPTextBox::BoundText(double bound) const {
    if (style_ == StyleDate) {
        return bound == 0 ? QString()
                          : InputConversions::FormatDateValue(bound, 0, 0, formatString_);
    }
    if (bound == 0 && blankWhenZero_) {
        return {};
    }
    return InputConversions::FormatValue(NumberValue(bound), formatString_);
}

QString ZEPTextBox::MaxValue() const {
    return BoundText(maxValue_);
}

void ZEPTextBox::SetMaxValue(const QVariant& value) {
    maxValue_ = BoundFrom(value);
    Notify("MaxValue");
}

QString ZEPTextBox::MinValue() const {
    return BoundText(minValue_);
}

void ZEPTextBox::SetMinValue(const QVariant& value) {
    minValue_ = BoundFrom(value);
    Notify("MinValue");
}

void ZEPTextBox::SetNumbersOnly(bool on) {
    numbersOnly_ = on;
    Notify("NumbersOnly");
}

void ZEPTextBox::SetSelectOnFocus(bool on) {
    selectOnFocus_ = on;
    Notify("SelectOnFocus");
}

void ZEPTextBox::SetSpin(bool on) {
    spin_ = on;
    Notify("Spin");
}

void ZEPTextBox::SetSpinIncrement(double increment) {
    spinIncrement_ = increment;
    Notify("SpinIncrement");
}

void ZEPTextBox::SetSpinShow(bool on) {
    spinShow_ = on;
    if (on) {
        SetSpin(true);
    }
    Notify("SpinShow");
    // A fresh strip shows both buttons raised.
    upperPressed_ = lowerPressed_ = false;
    LayoutEdit();
    update();
}

void ZEPTextBox::SetStyle(qint32 style) {
    style_ = style;
    Notify("Style");
    struct Preset {
        const char* format;
        bool numbersOnly;
        bool spin;
        double increment;
    };
    static const Preset kPresets[] = {{"", false, false, 0},     {"$###,###,##0.00", true, true, 1},
                                      {"ddddd", false, true, 1}, {"###,###,##0", true, true, 1},
                                      {"", false, false, 0},     {"", true, false, 0}};
    if (style < StyleText || style > StyleNineDigit) {
        return;
    }
    const Preset& p = kPresets[style];
    SetFormatString(QString::fromLatin1(p.format));
    SetNumbersOnly(p.numbersOnly);
    SetSpin(p.spin);
    SetSpinIncrement(p.increment);
}

void ZEPTextBox::SetUppercaseOnly(bool on) {
    uppercaseOnly_ = on;
    Notify("UppercaseOnly");
}

double ZEPTextBox::Value() const {
    return style_ == StyleDate ? InputConversions::ParseDate(edit_->text())
                               : InputConversions::ParseNumber(edit_->text());
}

bool ZEPTextBox::SetValue(NumberValue value) {
    if (style_ == StyleDate) {
        // 0 is "no date"; anything else must be a day the calendar holds.
        if (value.Value != 0 && !DateValue::InRange(value.Value)) {
            return false;
        }
        edit_->setText(
            InputConversions::FormatDateValue(value.Value, minValue_, maxValue_, formatString_));
        return true;
    }
    if (!std::isfinite(value.Value)) {
        return false;
    }
    edit_->setText(InputConversions::FormatNumberValue(value, minValue_, maxValue_, blankWhenZero_,
                                                       formatString_));
    return true;
}

bool ZEPTextBox::SetValueVariant(const QVariant& value) {
    if (style_ != StyleDate) {
        return SetValue(NumberOfVariant(value));
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return SetValue(DateValue::FromQDate(value.toDate()));
    case QMetaType::QDateTime:
        return SetValue(DayOfDateTime(value.toDateTime()));
    case QMetaType::QString: {
        const auto date =
            DateValue::ReadGeneral(value.toString(), InputConversions::DateForms::UnitedStates());
        return date ? SetValue(*date) : false;
    }
    default:
        bool ok = false;
        const double day = value.toDouble(&ok);
        return ok ? SetValue(day) : false;
    }
}

void ZEPTextBox::SetWordDelete(bool on) {
    wordDelete_ = on;
    Notify("WordDelete");
}

void ZEPTextBox::SetEnabled(bool enabled) {
    enabled_ = enabled;
    edit_->setEnabled(enabled);
    Notify("Enabled");
}

ZEPFont ZEPTextBox::Font() const {
    return ZEPFont(edit_);
}

void ZEPTextBox::SetFont(const QFont& font) {
    edit_->setFont(font);
    Notify("Font");
}

qint32 ZEPTextBox::Forecolor() const {
    return ControlLook::BgrFromColor(edit_->palette().color(QPalette::Text));
}

void ZEPTextBox::SetForecolor(qint32 bgr) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, ControlLook::ColorFromBgr(bgr));
    edit_->setPalette(palette);
    Notify("Forecolor");
}

bool ZEPTextBox::Locked() const {
    return edit_->isReadOnly();
}

void ZEPTextBox::SetLocked(bool locked) {
    Notify("Locked");
    edit_->setReadOnly(locked);
    ControlLook::ApplyLockedLook(edit_, locked);
}

qint32 ZEPTextBox::MaxLength() const {
    return edit_->maxLength() == kUnlimitedLength ? 0 : edit_->maxLength();
}

void ZEPTextBox::SetMaxLength(qint32 length) {
    edit_->setMaxLength(EditMaxLength(length));
    Notify("MaxLength");
}

QString ZEPTextBox::Text() const {
    return edit_->text();
}

void ZEPTextBox::SetText(const QString& text) {
    edit_->setText(text);
    Notify("Text");
}

// ---- keys ----

bool ZEPTextBox::SpinsByStyle() const {
    return style_ == StyleCurrency || style_ == StyleDate || style_ == StyleNumber;
}

void ZEPTextBox::KeyDownDispatch(int& keyCode, int shift) {
    if (style_ == StyleCurrency || style_ == StyleNumber) {
        SpinNumber(keyCode);
    } else if (style_ == StyleDate) {
        SpinDate(keyCode);
    } else {
        DeleteWordRight(keyCode, shift);
    }
}

void ZEPTextBox::DeleteWordRight(int& keyCode, int shift) {
    if (shift != kCtrlMask || !wordDelete_ || keyCode != kKeyDelete || edit_->text().isEmpty()) {
        return;
    }
    keyCode = 0;
    // A read-only box keeps its text; the key is still used up.
    if (edit_->isReadOnly()) {
        return;
    }
    const QString text = edit_->text();
    const InputKeys::WordDelete result = InputKeys::DeleteWordRight(text, edit_->cursorPosition());
    edit_->setText(result.Text);
    edit_->setCursorPosition(result.Caret);
}

void ZEPTextBox::SpinNumber(int& keyCode) {
    if (!spin_) {
        return;
    }
    if (keyCode == kKeyPageUp) {
        keyCode = kKeyUp;
    } else if (keyCode == kKeyPageDown) {
        keyCode = kKeyDown;
    }
    if (keyCode != kKeyUp && keyCode != kKeyDown) {
        return;
    }
    const bool up = keyCode == kKeyUp;
    keyCode = 0;
    if (edit_->text().isEmpty()) {
        SetValue(qint16(0));
        return;
    }
    SetPressed(up ? Button::Upper : Button::Lower, true);
    const double next = Value() + (up ? spinIncrement_ : -spinIncrement_);
    // An overflowing step is skipped: the text stays.
    if (std::isfinite(next)) {
        SetValue(next);
    }
}

void ZEPTextBox::SpinDate(int& keyCode) {
    if (!spin_) {
        return;
    }
    if (keyCode == kKeyPageUp) {
        keyCode = kKeyUp;
    } else if (keyCode == kKeyPageDown) {
        keyCode = kKeyDown;
    }
    if (keyCode != kKeyUp && keyCode != kKeyDown) {
        return;
    }
    const bool up = keyCode == kKeyUp;
    keyCode = 0;
    if (edit_->text().isEmpty()) {
        SetValue(DateValue::Today());
        return;
    }
    SetPressed(up ? Button::Upper : Button::Lower, true);
    // A step beyond the calendar is skipped (SetValue refuses it).
    SetValue(Value() + (up ? spinIncrement_ : -spinIncrement_));
}

void ZEPTextBox::SpinKeyReleased(int keyCode) {
    if (!spin_ || !spinShow_) {
        return;
    }
    if (keyCode == kKeyUp || keyCode == kKeyPageUp) {
        SetPressed(Button::Upper, false);
    } else if (keyCode == kKeyDown || keyCode == kKeyPageDown) {
        SetPressed(Button::Lower, false);
    }
}

void ZEPTextBox::Reformat() {
    const QString text = edit_->text();
    switch (style_) {
    case StyleDate:
        edit_->setText(InputConversions::FormatDateValue(InputConversions::ParseDate(text),
                                                         minValue_, maxValue_, formatString_));
        break;
    case StylePhone:
        edit_->setText(InputConversions::FormatPhone(text));
        break;
    case StyleNineDigit:
        edit_->setText(InputConversions::FormatNineDigit(text));
        break;
    default:
        if (!formatString_.isEmpty()) {
            edit_->setText(InputConversions::FormatNumberValue(InputConversions::ParseNumber(text),
                                                               minValue_, maxValue_, blankWhenZero_,
                                                               formatString_));
        }
        break;
    }
}

bool ZEPTextBox::HandleKeyPress(QKeyEvent* event) {
    const int key = EditKeyEvents::VirtualKey(event);
    int keyCode = key;
    KeyDownDispatch(keyCode, EditKeyEvents::ShiftState(event->modifiers()));
    if (key > 0 && keyCode == 0) {
        return true;
    }
    const int original = EditKeyEvents::TypedCode(event);
    if (original < 0) {
        // The edit field would type an Alt key's character; it is used up instead.
        return EditKeyEvents::IsAltCharacter(event);
    }
    int code = FilterTypedCode(original, numbersOnly_, uppercaseOnly_);
    Q_EMIT KeyPress(code);
    return EditKeyEvents::ApplyTypedCode(
        original, code, edit_->isReadOnly(), [this](const QString& s) { edit_->insert(s); },
        [this](int qtKey) {
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier,
                            qtKey == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\b"));
            forwarding_ = true;
            QApplication::sendEvent(edit_, &press);
            forwarding_ = false;
        });
}

bool ZEPTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || forwarding_) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (SpinsByStyle() && !key->isAutoRepeat()) {
            SpinKeyReleased(EditKeyEvents::VirtualKey(key));
        }
        break;
    }
    case QEvent::FocusIn:
        if (selectOnFocus_) {
            edit_->setSelection(0, int(edit_->text().size()));
        }
        break;
    case QEvent::FocusOut: {
        // A pop-up menu or another window taking the focus is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            Reformat();
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (window() != nullptr) {
            window()->activateWindow();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- spin strip ----

double ZEPTextBox::WidthTwips() const {
    return width() * ControlLook::TwipsPerPixelOf(this);
}

double ZEPTextBox::HeightTwips() const {
    return height() * ControlLook::TwipsPerPixelOf(this);
}

double ZEPTextBox::EditWidthTwips() const {
    return edit_->width() * ControlLook::TwipsPerPixelOf(this);
}

SpinStrip ZEPTextBox::Strip() const {
    SpinStrip strip(WidthTwips(), HeightTwips(), EditWidthTwips(), pixelWidth_, pixelHeight_,
                    ControlLook::TwipsPerPixelOf(this));
    SpinStrip::Colors colors;
    colors.Shadow = ControlLook::ButtonShadow();
    colors.Face = ControlLook::ButtonFace();
    strip.SetColors(colors);
    return strip;
}

void ZEPTextBox::LayoutEdit() {
    const double scale = ControlLook::TwipsPerPixelOf(this);
    const double widthTwips = WidthTwips() - (spinShow_ ? SpinStrip::kWidthTwips : 0);
    // A control too narrow for the strip keeps its edit field where it was.
    if (widthTwips < 0) {
        return;
    }
    edit_->setGeometry(0, 0, int(std::lround(widthTwips / scale)), height());
}

void ZEPTextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutEdit();
}

void ZEPTextBox::SetPressed(Button button, bool pressed) {
    // Hidden buttons keep no look of their own: the strip starts raised when shown.
    if (!spinShow_ && pressed) {
        return;
    }
    (button == Button::Upper ? upperPressed_ : lowerPressed_) = pressed;
    update();
}

void ZEPTextBox::paintEvent(QPaintEvent*) {
    if (!spinShow_) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), ControlLook::ButtonFace());
    const SpinStrip strip = Strip();
    strip.DrawButton(painter, strip.UpperTop(), strip.UpperBottom(), true);
    strip.DrawButton(painter, strip.LowerTop(), strip.LowerBottom(), false);
    if (upperPressed_) {
        strip.DrawButtonPressed(painter, strip.UpperTop(), strip.UpperBottom());
    }
    if (lowerPressed_) {
        strip.DrawButtonPressed(painter, strip.LowerTop(), strip.LowerBottom());
    }
}

void ZEPTextBox::mousePressEvent(QMouseEvent* event) {
    if (!enabled_ || !spinShow_) {
        return;
    }
    spinHeld_ = true;
    heldPressY_ = event->position().y() * ControlLook::TwipsPerPixelOf(this);
    heldShift_ = EditKeyEvents::ShiftState(event->modifiers());
    const bool upper = Strip().IsUpper(heldPressY_);
    SetPressed(upper ? Button::Upper : Button::Lower, true);
    int keyCode = upper ? kKeyUp : kKeyDown;
    KeyDownDispatch(keyCode, heldShift_);
    repeater_.Start();
}

void ZEPTextBox::OnRepeatStep() {
    if (!spinHeld_) {
        repeater_.Stop();
        return;
    }
    int keyCode = heldPressY_ < HeightTwips() / 2 ? kKeyUp : kKeyDown;
    KeyDownDispatch(keyCode, heldShift_);
}

void ZEPTextBox::mouseReleaseEvent(QMouseEvent*) {
    if (!spinShow_) {
        return;
    }
    spinHeld_ = false;
    repeater_.Stop();
    if (selectOnFocus_) {
        edit_->setSelection(0, int(edit_->text().size()));
    }
    upperPressed_ = lowerPressed_ = false;
    update();
}

// ---- saved settings ----

void ZEPTextBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("BlankWhenZero"), blankWhenZero_);
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_);
    bag.WriteProperty(QStringLiteral("FormatString"), formatString_);
    bag.WriteProperty(QStringLiteral("MaxValue"), maxValue_);
    bag.WriteProperty(QStringLiteral("MinValue"), minValue_);
    bag.WriteProperty(QStringLiteral("NumbersOnly"), numbersOnly_);
    bag.WriteProperty(QStringLiteral("SelectOnFocus"), selectOnFocus_);
    bag.WriteProperty(QStringLiteral("Spin"), spin_);
    bag.WriteProperty(QStringLiteral("SpinIncrement"), spinIncrement_);
    bag.WriteProperty(QStringLiteral("SpinShow"), spinShow_);
    bag.WriteProperty(QStringLiteral("Style"), style_);
    bag.WriteProperty(QStringLiteral("UppercaseOnly"), uppercaseOnly_);
    bag.WriteProperty(QStringLiteral("WordDelete"), wordDelete_);
    bag.WriteProperty(QStringLiteral("Locked"), Locked());
    bag.WriteProperty(QStringLiteral("MaxLength"), MaxLength());
    bag.WriteProperty(QStringLiteral("Text"), Text());
}

void ZEPTextBox::ReadProperties(const PropertyBag& bag) {
    const auto read = [&bag](const char* key, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    blankWhenZero_ = read("BlankWhenZero", false).toBool();
    SetEnabled(read("Enabled", true).toBool());
    formatString_ = read("FormatString", QString()).toString();
    maxValue_ = read("MaxValue", 0.0).toDouble();
    minValue_ = read("MinValue", 0.0).toDouble();
    SetLocked(read("Locked", false).toBool());
    numbersOnly_ = read("NumbersOnly", false).toBool();
    selectOnFocus_ = read("SelectOnFocus", true).toBool();
    spin_ = read("Spin", true).toBool();
    spinIncrement_ = read("SpinIncrement", 1.0).toDouble();
    SetSpinShow(read("SpinShow", false).toBool());
    style_ = read("Style", 0).toInt();
    uppercaseOnly_ = read("UppercaseOnly", false).toBool();
    wordDelete_ = read("WordDelete", true).toBool();
    edit_->setMaxLength(EditMaxLength(read("MaxLength", 0).toInt()));
    edit_->setText(read("Text", QString()).toString());
}
