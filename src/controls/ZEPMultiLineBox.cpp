#include "ZEPMultiLineBox.h"

#include "ControlLook.h"
#include "EditKeyEvents.h"
#include "InputKeys.h"
#include "PropertyBag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr double kNewWidthTwips = 2985;
constexpr double kNewHeightTwips = 1335;
const QString kCrLf = QStringLiteral("\r\n");

bool IsLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The document's text as Text shows it: every line break becomes CR LF, and nothing else
// changes (no-break spaces stay).
QString WithCrLf(const QString& raw) {
    QString out;
    out.reserve(raw.size() + raw.size() / 16);
    for (QChar c : raw) {
        if (IsLineBreak(c)) {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

ZEPMultiLineBox::ZEPMultiLineBox(QWidget* parent)
    : QWidget(parent), edit_(new QPlainTextEdit(this)) {
    edit_->setObjectName(QStringLiteral("txtTextBox"));
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control: an address needs no tab characters, and the box
    // must not trap keyboard users.
    edit_->setTabChangesFocus(true);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
        // Format-only changes of the document are no change of the text.
        const QString now = Text();
        if (now != lastText_) {
            lastText_ = now;
            Q_EMIT Change();
        }
    });
    connect(edit_->document(), &QTextDocument::contentsChange, this,
            &ZEPMultiLineBox::OnContentsChange);
    resize(ControlLook::PixelSizeOfTwips(this, kNewWidthTwips, kNewHeightTwips));
}

void ZEPMultiLineBox::SetSelectOnFocus(bool on) {
    selectOnFocus_ = on;
    Q_EMIT PropertyChanged(QStringLiteral("SelectOnFocus"));
}

void ZEPMultiLineBox::SetUppercaseOnly(bool on) {
    uppercaseOnly_ = on;
    Q_EMIT PropertyChanged(QStringLiteral("UppercaseOnly"));
}

void ZEPMultiLineBox::SetWordDelete(bool on) {
    wordDelete_ = on;
    Q_EMIT PropertyChanged(QStringLiteral("WordDelete"));
}

void ZEPMultiLineBox::SetEnabled(bool enabled) {
    enabled_ = enabled;
    edit_->setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

ZEPFont ZEPMultiLineBox::Font() const {
    return ZEPFont(edit_);
}

void ZEPMultiLineBox::SetFont(const QFont& font) {
    edit_->setFont(font);
    Q_EMIT PropertyChanged(QStringLiteral("Font"));
}

qint32 ZEPMultiLineBox::Forecolor() const {
    return ControlLook::BgrFromColor(edit_->palette().color(QPalette::Text));
}

void ZEPMultiLineBox::SetForecolor(qint32 bgr) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, ControlLook::ColorFromBgr(bgr));
    edit_->setPalette(palette);
    Q_EMIT PropertyChanged(QStringLiteral("Forecolor"));
}

bool ZEPMultiLineBox::Locked() const {
    return edit_->isReadOnly();
}

void ZEPMultiLineBox::SetLocked(bool locked) {
    Q_EMIT PropertyChanged(QStringLiteral("Locked"));
    edit_->setReadOnly(locked);
    ControlLook::ApplyLockedLook(edit_, locked);
}

void ZEPMultiLineBox::SetMaxLength(int length) {
    maxLength_ = qMax(0, length);
    Q_EMIT PropertyChanged(QStringLiteral("MaxLength"));
}

QString ZEPMultiLineBox::Text() const {
    return WithCrLf(edit_->document()->toRawText());
}

void ZEPMultiLineBox::SetText(const QString& text) {
    // CR LF, and a lone CR or LF, each make one line break in the document.
    QString plain = text;
    plain.replace(kCrLf, QStringLiteral("\n"));
    trimming_ = true; // text from code is not cut to MaxLength
    edit_->setPlainText(plain);
    trimming_ = false;
    Q_EMIT PropertyChanged(QStringLiteral("Text"));
}

int ZEPMultiLineBox::ToTextPosition(int rawPosition) const {
    const QString raw = edit_->document()->toRawText();
    int breaks = 0;
    for (int i = 0; i < rawPosition && i < raw.size(); ++i) {
        breaks += IsLineBreak(raw[i]) ? 1 : 0;
    }
    return rawPosition + breaks;
}

int ZEPMultiLineBox::ToRawPosition(int textPosition) const {
    const QString text = Text();
    int pairs = 0;
    for (int i = 0; i + 1 < textPosition && i + 1 < text.size(); ++i) {
        if (text[i] == u'\r' && text[i + 1] == u'\n') {
            ++pairs;
        }
    }
    return textPosition - pairs;
}

int ZEPMultiLineBox::SelStart() const {
    return ToTextPosition(edit_->textCursor().selectionStart());
}

int ZEPMultiLineBox::SelLength() const {
    const QTextCursor c = edit_->textCursor();
    return ToTextPosition(c.selectionEnd()) - ToTextPosition(c.selectionStart());
}

void ZEPMultiLineBox::SetSelection(int start, int length) {
    QTextCursor c(edit_->document());
    c.setPosition(ToRawPosition(start));
    c.setPosition(ToRawPosition(start + length), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

void ZEPMultiLineBox::ReadProperties(const PropertyBag& bag) {
    SetEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    SetLocked(bag.ReadProperty(QStringLiteral("Locked"), false).toBool());
    selectOnFocus_ = bag.ReadProperty(QStringLiteral("SelectOnFocus"), true).toBool();
    uppercaseOnly_ = bag.ReadProperty(QStringLiteral("UppercaseOnly"), false).toBool();
    wordDelete_ = bag.ReadProperty(QStringLiteral("WordDelete"), true).toBool();
    maxLength_ = qMax(0, bag.ReadProperty(QStringLiteral("MaxLength"), 0).toInt());
    trimming_ = true;
    edit_->setPlainText(
        bag.ReadProperty(QStringLiteral("Text"), QString()).toString().replace(kCrLf, "\n"));
    trimming_ = false;
}

void ZEPMultiLineBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Enabled"), enabled_);
    bag.WriteProperty(QStringLiteral("SelectOnFocus"), selectOnFocus_);
    bag.WriteProperty(QStringLiteral("UppercaseOnly"), uppercaseOnly_);
    bag.WriteProperty(QStringLiteral("WordDelete"), wordDelete_);
    bag.WriteProperty(QStringLiteral("Locked"), Locked());
    bag.WriteProperty(QStringLiteral("MaxLength"), maxLength_);
    bag.WriteProperty(QStringLiteral("Text"), Text());
}

void ZEPMultiLineBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edit_->setGeometry(rect());
}

// The user may type or paste no more than MaxLength characters; what goes beyond is cut
// from the end of what was just put in.
void ZEPMultiLineBox::OnContentsChange(int position, int, int added) {
    if (maxLength_ <= 0 || trimming_ || added <= 0) {
        return;
    }
    const int excess = int(Text().size()) - maxLength_;
    if (excess <= 0) {
        return;
    }
    trimming_ = true;
    QTextCursor c(edit_->document());
    const int end = position + added;
    c.setPosition(qMax(position, end - excess));
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // A line break cut in half would leave one character too many: cut the rest as well.
    while (int(Text().size()) > maxLength_ && c.position() > position) {
        c.deletePreviousChar();
    }
    trimming_ = false;
}

bool ZEPMultiLineBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || forwarding_) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        return HandleKeyPress(static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::FocusIn && selectOnFocus_) {
        edit_->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

bool ZEPMultiLineBox::HandleKeyPress(QKeyEvent* event) {
    // Key down: Ctrl alone with Delete deletes the rest of the word.
    const int key = EditKeyEvents::VirtualKey(event);
    const int shift = EditKeyEvents::ShiftState(event->modifiers());
    const QString text = Text();
    if (shift == InputKeys::kCtrlMask && wordDelete_ && key == InputKeys::kKeyDelete &&
        !text.isEmpty()) {
        // A read-only box keeps its text; the key is still used up.
        if (!edit_->isReadOnly()) {
            const int caret = ToTextPosition(edit_->textCursor().position());
            const InputKeys::WordDelete result = InputKeys::DeleteWordRight(text, caret);
            const int removed = int(text.size() - result.Text.size());
            if (removed > 0) {
                QTextCursor c(edit_->document());
                c.setPosition(ToRawPosition(caret));
                c.setPosition(ToRawPosition(caret + removed), QTextCursor::KeepAnchor);
                c.removeSelectedText();
                edit_->setTextCursor(c);
            }
        }
        return true;
    }

    const int original = EditKeyEvents::TypedCode(event);
    if (original < 0) {
        // The edit field would type an Alt key's character; it is used up instead.
        return EditKeyEvents::IsAltCharacter(event);
    }
    int code = InputKeys::FilterTypedCode(original, false, uppercaseOnly_);
    Q_EMIT KeyPress(code);
    return EditKeyEvents::ApplyTypedCode(
        original, code, edit_->isReadOnly(),
        [this](const QString& s) { edit_->insertPlainText(s); },
        [this](int qtKey) {
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier,
                            qtKey == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\b"));
            forwarding_ = true;
            QApplication::sendEvent(edit_, &press);
            forwarding_ = false;
        });
}
