#include "controls/ZEPTextBox.h"

#include "ControlTestHost.h"
#include "controls/AnsiCodePage.h"
#include "controls/DateValue.h"
#include "controls/PropertyBag.h"
#include "controls/SpinRepeater.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>

namespace {

class ZEPTextBoxTest : public ControlTestHost {
protected:
    void SetUp() override {
        ControlTestHost::SetUp();
        box = new ZEPTextBox(Window());
        box->setGeometry(10, 10, 114, 21); // 1710 x 315 twips at 96 dpi
        other = new QWidget(Window());
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(10, 200, 50, 20);
        Show();
    }
    void Focus() {
        box->Edit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void Leave() {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(box->Edit(), key, mods);
    }
    // Types one character as an input method delivers it: its text, no key of its own.
    void Type(int ansiCode) {
        const QString text(AnsiCodePage::CharOf(ansiCode));
        const int key = ansiCode == 8 ? Qt::Key_Backspace : ansiCode == 13 ? Qt::Key_Return : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box->Edit(), &press);
    }
    QPoint UpperButton() const { return QPoint(105, 4); }
    QPoint LowerButton() const { return QPoint(105, 15); }

    ZEPTextBox* box = nullptr;
    QWidget* other = nullptr;
};

TEST_F(ZEPTextBoxTest, NewControlHasItsCreationState) {
    ZEPTextBox fresh;
    EXPECT_EQ(fresh.Edit()->objectName(), u"txtSingleLine");
    EXPECT_EQ(fresh.size(), QSize(114, 39)); // 1710 x 585 twips
    EXPECT_EQ(fresh.Edit()->geometry(), QRect(0, 0, 114, 39));
    EXPECT_EQ(fresh.PixelWidth(), 15);
    EXPECT_EQ(fresh.PixelHeight(), 15);
    EXPECT_EQ(fresh.Style(), ZEPTextBox::StyleText);
    EXPECT_TRUE(fresh.Spin());
    EXPECT_EQ(fresh.SpinIncrement(), 1.0);
    EXPECT_TRUE(fresh.SelectOnFocus() && fresh.WordDelete() && fresh.Enabled());
    EXPECT_FALSE(fresh.BlankWhenZero() || fresh.NumbersOnly() || fresh.UppercaseOnly() ||
                 fresh.SpinShow() || fresh.Locked() || fresh.SpinHeld());
    EXPECT_EQ(fresh.FormatString(), u"");
    EXPECT_EQ(fresh.MaxValue(), u"0");
    EXPECT_EQ(fresh.MaxLength(), 0);
    EXPECT_EQ(fresh.Text(), u"");
}

TEST_F(ZEPTextBoxTest, StylePresetsThroughThePropertiesAndNotifiesEach) {
    QSignalSpy changed(box, &ZEPTextBox::PropertyChanged);
    box->SetSpinShow(false);
    box->SetBlankWhenZero(true);
    box->SetText(QStringLiteral("12"));
    changed.clear();

    box->SetStyle(ZEPTextBox::StyleCurrency);
    EXPECT_EQ(SpyNames(changed),
              (QStringList{"Style", "FormatString", "NumbersOnly", "Spin", "SpinIncrement"}));
    EXPECT_EQ(box->FormatString(), u"$###,###,##0.00");
    EXPECT_TRUE(box->NumbersOnly());
    EXPECT_TRUE(box->Spin());
    EXPECT_TRUE(box->BlankWhenZero()); // untouched, as is the text
    EXPECT_EQ(box->Text(), u"12");

    changed.clear();
    box->SetStyle(7);
    EXPECT_EQ(SpyNames(changed), QStringList{"Style"});
    EXPECT_EQ(box->Style(), 7);
    EXPECT_TRUE(box->NumbersOnly()); // still the preset of the currency style
}

// What each style does for the user, from an empty box: which typed keys it keeps, how it
// shows the text once the focus leaves, and what the Up arrow does then.
TEST_F(ZEPTextBoxTest, EachStyleFiltersFormatsAndSpinsAsItsKindWants) {
    const struct {
        int style;
        const char* typed;
        const char* kept;
        const char* shown;
        const char* afterUp;
    } cases[] = {
        {ZEPTextBox::StyleText, "a1234.5", "a1234.5", "a1234.5", "a1234.5"},
        {ZEPTextBox::StyleCurrency, "a1234.5", "1234.5", "$1,234.50", "$1,235.50"},
        {ZEPTextBox::StyleDate, "12/31/2004", "12/31/2004", "12/31/2004", "1/1/2005"},
        {ZEPTextBox::StyleNumber, "a1234", "1234", "1,234", "1,235"},
        {ZEPTextBox::StylePhone, "5551234567", "5551234567", "(555) 123-4567", "(555) 123-4567"},
        {ZEPTextBox::StyleNineDigit, "a123456789", "123456789", "123-45-6789", "123-45-6789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        box->SetStyle(c.style);
        box->SetText({});
        Focus();
        QTest::keyClicks(box->Edit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.kept));
        Leave();
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown));
        Focus();
        Key(Qt::Key_Up);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.afterUp));
        Leave();
    }
}

TEST_F(ZEPTextBoxTest, ValueFormatsByKindAndStyleWithoutNotifying) {
    QSignalSpy changed(box, &ZEPTextBox::PropertyChanged);
    QSignalSpy change(box, &ZEPTextBox::Change);
    box->SetValue(9.5f);
    EXPECT_EQ(box->Text(), u"9.5");
    EXPECT_EQ(box->Value(), 9.5);
    box->SetValue(0.1f);
    EXPECT_EQ(box->Text(), u"0.1");
    EXPECT_EQ(box->Value(), 0.1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(change.count(), 2);

    box->SetStyle(ZEPTextBox::StyleCurrency);
    box->SetValue(1234.567);
    EXPECT_EQ(box->Text(), u"$1,234.57");
    EXPECT_DOUBLE_EQ(box->Value(), 1234.57);

    box->SetStyle(ZEPTextBox::StyleDate);
    EXPECT_TRUE(box->SetValueVariant(QDate(2004, 12, 31)));
    EXPECT_EQ(box->Text(), u"12/31/2004");
    EXPECT_EQ(box->Value(), DateValue::FromQDate(QDate(2004, 12, 31)));
    EXPECT_TRUE(box->SetValueVariant(QStringLiteral("January 2, 2005")));
    EXPECT_EQ(box->Text(), u"1/2/2005");
    EXPECT_TRUE(box->SetValue(0));
    EXPECT_EQ(box->Text(), u"");
    // A caller error: the text stays.
    box->SetText(QStringLiteral("1/2/2005"));
    EXPECT_FALSE(box->SetValueVariant(QStringLiteral("not a date")));
    EXPECT_FALSE(box->SetValue(1e9));
    EXPECT_EQ(box->Text(), u"1/2/2005");
}

TEST_F(ZEPTextBoxTest, BoundsAreReadByTheStyleInForceAndShownAsText) {
    box->SetStyle(ZEPTextBox::StyleCurrency);
    EXPECT_EQ(box->MaxValue(), u"$0.00");
    box->SetBlankWhenZero(true);
    EXPECT_EQ(box->MaxValue(), u"");
    box->SetMaxValue(QStringLiteral("$1,000.00"));
    EXPECT_EQ(box->MaxValue(), u"$1,000.00");
    box->SetValue(5000);
    EXPECT_EQ(box->Text(), u"$1,000.00");

    box->SetStyle(ZEPTextBox::StyleDate);
    box->SetMinValue(0);
    EXPECT_EQ(box->MinValue(), u"");
    box->SetMinValue(QStringLiteral("12/31/2004"));
    EXPECT_EQ(box->MinValue(), u"12/31/2004");
    // The bound written under the currency style stays a number: 1000 as a day count.
    EXPECT_EQ(box->MaxValue(), u"9/26/1902");
}

struct LeaveCase {
    int style;
    bool blank;
    const char* typed; // put in as pasted, past the key filter
    const char* shown;
};

TEST_F(ZEPTextBoxTest, LosingTheFocusReformatsByStyle) {
    const LeaveCase cases[] = {{1, false, "1234.5", "$1,234.50"},
                               {1, false, "abc", "$0.00"},
                               {1, true, "abc", ""},
                               {3, false, "-1234.5", "-1,235"},
                               {2, false, "123104", "12/31/2004"},
                               {2, false, "31/31/31", ""},
                               {4, false, "5551234567", "(555) 123-4567"},
                               {5, false, "123456789", "123-45-6789"},
                               {0, false, "abc", "abc"},
                               {7, false, " 12 ", " 12 "}};
    for (const LeaveCase& c : cases) {
        box->SetStyle(c.style);
        box->SetBlankWhenZero(c.blank);
        Focus();
        box->Edit()->selectAll();
        box->Edit()->insert(QString::fromUtf8(c.typed));
        Leave();
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.shown)) << c.style << " " << c.typed;
    }
}

TEST_F(ZEPTextBoxTest, KeyFilterCodesReachTheHostAfterFiltering) {
    QList<int> seen;
    QObject::connect(
        box, &ZEPTextBox::KeyPress, box, [&](int& code) { seen.append(code); },
        Qt::DirectConnection);
    box->SetNumbersOnly(true);
    Focus();
    const int passing[] = {8, 13, 36, 44, 45, 46, 48, 57, 200};
    const int refused[] = {32, 37, 65, 128};
    for (int code : passing) {
        Type(code);
    }
    for (int code : refused) {
        Type(code);
    }
    EXPECT_EQ(seen, (QList<int>{8, 13, 36, 44, 45, 46, 48, 57, 200, 0, 0, 0, 0}));
    EXPECT_EQ(box->Text(), QStringLiteral("$,-.09\u00c8"));

    // Typing "abc" in a currency box is refused key by key.
    box->SetText({});
    box->SetStyle(ZEPTextBox::StyleCurrency);
    QTest::keyClicks(box->Edit(), QStringLiteral("a1b2c"));
    EXPECT_EQ(box->Text(), u"12");
}

TEST_F(ZEPTextBoxTest, UppercaseAndTheHostDecideWhatIsInserted) {
    QList<int> seen;
    int replacement = -1;
    QObject::connect(
        box, &ZEPTextBox::KeyPress, box,
        [&](int& code) {
            seen.append(code);
            if (replacement >= 0) {
                code = replacement;
            }
        },
        Qt::DirectConnection);
    box->SetUppercaseOnly(true);
    Focus();
    QTest::keyClicks(box->Edit(), QStringLiteral("a1"));
    Type(0xE9);      // e acute
    Type(0x3C9);     // omega: outside the code page, passed above 128 and upper-cased
    replacement = 0; // nothing inserted
    QTest::keyClicks(box->Edit(), QStringLiteral("x"));
    replacement = '$';
    QTest::keyClicks(box->Edit(), QStringLiteral("y"));
    EXPECT_EQ(seen, (QList<int>{'A', '1', 0xC9, 0x3A9, 'X', 'Y'}));
    EXPECT_EQ(box->Text(), QStringLiteral("A1\u00c9\u03a9$"));
}

TEST_F(ZEPTextBoxTest, CtrlDeleteDeletesWordsOnlyInStylesThatDoNotSpin) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"|hello world", "|world"},
                 {"hel|lo world", "hel|world"},
                 {"hello|  world", "hello|world"},
                 {"hello| world", "hello|"},
                 {"hello world|", "hello world|"}};
    Focus();
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.before);
        const int caret = int(text.indexOf(u'|'));
        text.remove(caret, 1);
        box->SetText(text);
        box->Edit()->setCursorPosition(caret);
        Key(Qt::Key_Delete, Qt::ControlModifier);
        QString shown = box->Text();
        shown.insert(box->Edit()->cursorPosition(), u'|');
        EXPECT_EQ(shown, QString::fromUtf8(c.after));
    }
    // The box would leave "c"; the edit field's own Ctrl+Delete stops at the period.
    const auto press = [&](int style, Qt::KeyboardModifiers mods) {
        box->SetStyle(style);
        box->SetText(QStringLiteral("a.b c"));
        box->Edit()->setCursorPosition(0);
        Key(Qt::Key_Delete, mods);
        return box->Text();
    };
    EXPECT_EQ(press(ZEPTextBox::StylePhone, Qt::ControlModifier), u"c");
    EXPECT_NE(press(ZEPTextBox::StyleText, Qt::ControlModifier | Qt::ShiftModifier), u"c");
    EXPECT_NE(press(ZEPTextBox::StyleCurrency, Qt::ControlModifier), u"c");
}

TEST_F(ZEPTextBoxTest, SelectsAllOnFocusOnlyWhenAsked) {
    box->SetText(QStringLiteral("hello"));
    Leave();
    box->Edit()->setFocus(Qt::OtherFocusReason); // a reason the edit field selects nothing for
    QApplication::processEvents();
    EXPECT_EQ(box->Edit()->selectedText(), u"hello");
    Leave();
    box->SetSelectOnFocus(false);
    box->Edit()->setCursorPosition(2);
    box->Edit()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(box->Edit()->hasSelectedText());
}

TEST_F(ZEPTextBoxTest, MaxLengthZeroMeansNoLimitAndReadsBackWhatWasSet) {
    for (const qint32 length : {12, 32767, 40000, 0}) {
        box->SetMaxLength(length);
        EXPECT_EQ(box->MaxLength(), length);
    }
    const QString long40k(40000, u'x');
    box->SetText(long40k);
    EXPECT_EQ(box->Text().size(), 40000);
    Focus();
    box->Edit()->end(false);
    QTest::keyClicks(box->Edit(), QStringLiteral("yz"));
    EXPECT_EQ(box->Text(), long40k + QStringLiteral("yz"));

    PropertyBag saved;
    box->WriteProperties(saved);
    ZEPTextBox copy;
    copy.ReadProperties(saved);
    EXPECT_EQ(copy.MaxLength(), 0);
    EXPECT_EQ(copy.Text(), long40k + QStringLiteral("yz"));

    box->SetMaxLength(3);
    box->SetText({});
    QTest::keyClicks(box->Edit(), QStringLiteral("abcd"));
    EXPECT_EQ(box->Text(), u"abc");
}

TEST_F(ZEPTextBoxTest, LockedIsReadOnlyGreyAndOutOfTheTabOrder) {
    QSignalSpy changed(box, &ZEPTextBox::PropertyChanged);
    box->SetLocked(true);
    EXPECT_TRUE(box->Edit()->isReadOnly());
    EXPECT_FALSE(box->Edit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->Edit()->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Button));
    Focus();
    QTest::keyClicks(box->Edit(), QStringLiteral("abc"));
    EXPECT_EQ(box->Text(), u"");
    box->SetLocked(false);
    EXPECT_TRUE(box->Edit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->Edit()->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(SpyNames(changed), (QStringList{"Locked", "Locked"}));
}

struct SpinCase {
    int style;
    const char* text;
    Qt::Key key;
    const char* after;
    double increment = 1;
    bool blank = false;
    double minValue = 0, maxValue = 0;
};

TEST_F(ZEPTextBoxTest, ArrowAndPageKeysSpinTheValue) {
    const SpinCase cases[] = {
        {3, "", Qt::Key_Up, "0"},
        {3, "0", Qt::Key_Up, "1"},
        {3, "", Qt::Key_Up, "", 1, true},
        {3, "", Qt::Key_Up, "1", 1, true, 1, 10},
        {3, "10", Qt::Key_Up, "10", 1, false, 1, 10},
        {1, "$1,234.50", Qt::Key_Up, "$1,235.50"},
        {1, "$1,235.50", Qt::Key_PageDown, "$1,234.50"},
        {1, "$1,234.50", Qt::Key_Up, "$1,234.75", 0.25},
        {2, "12/31/2004", Qt::Key_Up, "1/1/2005"},
        {2, "12/31/2004", Qt::Key_PageDown, "12/24/2004", 7},
        {2, "garbage", Qt::Key_Up, "12/31/1899"},
        {2, "12/31/9999", Qt::Key_Up, "12/31/9999"}, // beyond the calendar: skipped
        {0, "5", Qt::Key_Up, "5"},
    };
    Focus();
    for (const SpinCase& c : cases) {
        box->SetStyle(c.style);
        box->SetSpinIncrement(c.increment);
        box->SetBlankWhenZero(c.blank);
        box->SetMinValue(c.minValue);
        box->SetMaxValue(c.maxValue);
        box->SetText(QString::fromUtf8(c.text));
        Key(c.key);
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.after)) << c.style << " " << c.text;
    }

    box->SetStyle(ZEPTextBox::StyleDate);
    box->SetMinValue(0);
    box->SetMaxValue(0);
    box->SetText({});
    Key(Qt::Key_Down);
    EXPECT_EQ(box->Text(), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));

    // Spin off: the keys reach the edit field, which moves the caret and changes nothing.
    box->SetStyle(ZEPTextBox::StyleCurrency);
    box->SetSpin(false);
    box->SetText(QStringLiteral("$1.00"));
    Key(Qt::Key_Up);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(box->Text(), u"$1.00");
}

TEST_F(ZEPTextBoxTest, SpinShowNarrowsTheEditFieldAndTurnsSpinOn) {
    box->SetSpin(false);
    QSignalSpy changed(box, &ZEPTextBox::PropertyChanged);
    box->SetSpinShow(true);
    EXPECT_EQ(SpyNames(changed), (QStringList{"Spin", "SpinShow"}));
    EXPECT_TRUE(box->Spin());
    EXPECT_EQ(box->Edit()->width(), 114 - 16);
    box->SetSpinShow(false);
    EXPECT_EQ(box->Edit()->width(), 114);
    EXPECT_TRUE(box->Spin());

    // Too narrow for the strip: the edit field stays where it was.
    box->resize(10, 21);
    box->SetSpinShow(true);
    EXPECT_EQ(box->Edit()->width(), 10);
}

TEST_F(ZEPTextBoxTest, SpinButtonsAreDrawnLineByLine) {
    box->SetStyle(ZEPTextBox::StyleNumber);
    box->SetSpinShow(true);
    box->SetText(QStringLiteral("5"));
    // 1710 x 315 twips, px = py = 15: L = 1485 (99), R = 1695 (113), half = 157, the upper
    // button from 0 to 142 (9) and the lower from 172 (11) to 300 (20).
    const QColor white(Qt::white), black(Qt::black);
    QImage raised = box->grab().toImage();
    EXPECT_EQ(raised.pixelColor(105, 1), white);  // upper top
    EXPECT_EQ(raised.pixelColor(100, 5), white);  // upper left
    EXPECT_EQ(raised.pixelColor(105, 9), black);  // upper bottom
    EXPECT_EQ(raised.pixelColor(113, 4), black);  // upper right
    EXPECT_EQ(raised.pixelColor(105, 12), white); // lower top
    EXPECT_EQ(raised.pixelColor(105, 20), black); // lower bottom
    // Up arrow: one pixel above three, centred at (106, 4); down arrow three above one.
    EXPECT_EQ(raised.pixelColor(106, 4), black);
    EXPECT_NE(raised.pixelColor(105, 4), black);
    EXPECT_EQ(raised.pixelColor(105, 5), black);
    EXPECT_EQ(raised.pixelColor(107, 5), black);
    EXPECT_EQ(raised.pixelColor(105, 15), black);
    EXPECT_EQ(raised.pixelColor(107, 15), black);
    EXPECT_EQ(raised.pixelColor(106, 16), black);
    EXPECT_NE(raised.pixelColor(105, 16), black);

    QTest::mousePress(box, Qt::LeftButton, {}, UpperButton());
    QImage pressed = box->grab().toImage();
    EXPECT_EQ(pressed.pixelColor(105, 1), black);
    EXPECT_EQ(pressed.pixelColor(105, 9), white);
    EXPECT_EQ(pressed.pixelColor(113, 4), white);
    EXPECT_EQ(pressed.pixelColor(106, 4), black);  // the arrow stays
    EXPECT_EQ(pressed.pixelColor(105, 12), white); // the lower button stays raised
    QTest::mouseRelease(box, Qt::LeftButton, {}, UpperButton());
    EXPECT_EQ(box->grab().toImage().pixelColor(105, 1), white);
    EXPECT_EQ(box->Text(), u"6");
    EXPECT_EQ(box->Edit()->selectedText(), u"6");
}

TEST_F(ZEPTextBoxTest, HeldSpinButtonRepeatsAtThreeTenthsThenEveryEighth) {
    box->SetStyle(ZEPTextBox::StyleNumber);
    box->SetSpinShow(true);
    box->SetText(QStringLiteral("10"));
    QElapsedTimer clock;
    QList<qint64> at;
    QStringList texts;
    QObject::connect(box, &ZEPTextBox::Change, box, [&] {
        at.append(clock.elapsed());
        texts.append(box->Text());
    });
    clock.start();
    QTest::mousePress(box, Qt::LeftButton, {}, LowerButton());
    EXPECT_TRUE(box->SpinHeld());
    QTest::qWait(1000);
    QTest::mouseRelease(box, Qt::LeftButton, {}, LowerButton());
    EXPECT_FALSE(box->SpinHeld());
    const qsizetype steps = texts.size();
    QTest::qWait(300);
    EXPECT_EQ(texts.size(), steps); // nothing after the release

    // About seven steps (0, 0.3, 0.425, ... 0.925 s); a busy machine may fire late.
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 8);
    for (qsizetype k = 0; k < steps; ++k) {
        EXPECT_EQ(texts[k], QString::number(9 - k));
        EXPECT_GE(at[k], SpinRepeater::DueMs(int(k)) - 2) << k;
    }
}

TEST_F(ZEPTextBoxTest, QuickReleaseGivesOneStepAndDisabledPressesNone) {
    box->SetStyle(ZEPTextBox::StyleNumber);
    box->SetSpinShow(true);
    box->SetText(QStringLiteral("10"));
    QTest::mousePress(box, Qt::LeftButton, {}, UpperButton());
    QTest::qWait(100);
    QTest::mouseRelease(box, Qt::LeftButton, {}, UpperButton());
    QTest::qWait(400);
    EXPECT_EQ(box->Text(), u"11");

    box->SetEnabled(false);
    QTest::mousePress(box, Qt::LeftButton, {}, UpperButton());
    EXPECT_FALSE(box->SpinHeld());
    EXPECT_EQ(box->grab().toImage().pixelColor(105, 1), QColor(Qt::white));
    QTest::mouseRelease(box, Qt::LeftButton, {}, UpperButton());
    EXPECT_EQ(box->Text(), u"11");

    // Text style: a press only changes the look.
    box->SetEnabled(true);
    box->SetStyle(ZEPTextBox::StyleText);
    QTest::mousePress(box, Qt::LeftButton, {}, LowerButton());
    EXPECT_EQ(box->grab().toImage().pixelColor(105, 20), QColor(Qt::white));
    QTest::mouseRelease(box, Qt::LeftButton, {}, LowerButton());
    EXPECT_EQ(box->Text(), u"11");
    EXPECT_EQ(box->grab().toImage().pixelColor(105, 20), QColor(Qt::black));
}

TEST_F(ZEPTextBoxTest, SavesSixteenKeysAndRestoresWithoutPresets) {
    PropertyBag saved;
    ZEPTextBox fresh;
    fresh.WriteProperties(saved);
    EXPECT_EQ(saved.Names(),
              (QStringList{"BlankWhenZero", "Enabled", "FormatString", "MaxValue", "MinValue",
                           "NumbersOnly", "SelectOnFocus", "Spin", "SpinIncrement", "SpinShow",
                           "Style", "UppercaseOnly", "WordDelete", "Locked", "MaxLength", "Text"}));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Spin")), QVariant(true));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("SpinIncrement")), QVariant(1.0));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Style")), QVariant(qint32(0)));

    box->SetStyle(ZEPTextBox::StyleDate);
    box->SetMaxValue(QStringLiteral("12/31/2004"));
    box->SetSpinShow(true);
    box->SetLocked(true);
    box->SetMaxLength(12);
    box->SetText(QStringLiteral("1/1/2004"));
    PropertyBag full;
    box->WriteProperties(full);
    EXPECT_EQ(full.ReadProperty(QStringLiteral("MaxValue")).toDouble(),
              DateValue::FromQDate(QDate(2004, 12, 31)));
    ZEPTextBox copy;
    copy.ReadProperties(full);
    EXPECT_EQ(copy.Style(), ZEPTextBox::StyleDate);
    EXPECT_EQ(copy.MaxValue(), u"12/31/2004");
    EXPECT_TRUE(copy.SpinShow());
    EXPECT_TRUE(copy.Locked());
    EXPECT_EQ(copy.MaxLength(), 12);
    EXPECT_EQ(copy.Text(), u"1/1/2004");

    // The window designs hold the keys in lower case; the style's presets are not applied.
    PropertyBag design;
    design.WriteProperty(QStringLiteral("style"), 1);
    design.WriteProperty(QStringLiteral("formatstring"), QString());
    design.WriteProperty(QStringLiteral("spinincrement"), 0.5);
    ZEPTextBox restored;
    restored.ReadProperties(design);
    EXPECT_EQ(restored.Style(), ZEPTextBox::StyleCurrency);
    EXPECT_EQ(restored.FormatString(), u"");
    EXPECT_FALSE(restored.NumbersOnly());
    EXPECT_EQ(restored.SpinIncrement(), 0.5);
    EXPECT_TRUE(restored.WordDelete());
    restored.SetValue(5);
    EXPECT_EQ(restored.Text(), u"5");
    restored.SetStyle(ZEPTextBox::StyleCurrency);
    EXPECT_EQ(restored.FormatString(), u"$###,###,##0.00");
}

} // namespace

namespace {

struct AltKeyCase {
    const char* name;
    bool numbersOnly;
    bool uppercaseOnly;
};

class ZEPTextBoxAltKeyTest : public ZEPTextBoxTest,
                             public ::testing::WithParamInterface<AltKeyCase> {};

// An Alt key that is no access key of the window reaches the box; it types nothing, past
// every filter, and the host's KeyPress sees no character.
TEST_P(ZEPTextBoxAltKeyTest, AltWithACharacterTypesNothing) {
    box->SetNumbersOnly(GetParam().numbersOnly);
    box->SetUppercaseOnly(GetParam().uppercaseOnly);
    box->SetText(QStringLiteral("Name"));
    QList<int> seen;
    QObject::connect(
        box, &ZEPTextBox::KeyPress, box, [&](int& code) { seen.append(code); },
        Qt::DirectConnection);
    Focus();
    box->Edit()->selectAll();
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    } presses[] = {{Qt::Key_D, Qt::AltModifier, "d"},
                   {Qt::Key_A, Qt::AltModifier, "a"},
                   {Qt::Key_5, Qt::AltModifier, "5"},
                   {Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier, "D"},
                   {Qt::Key_Space, Qt::AltModifier, " "}};
    for (const auto& p : presses) {
        QKeyEvent press(QEvent::KeyPress, p.key, p.mods, QString::fromLatin1(p.text));
        QApplication::sendEvent(box->Edit(), &press);
    }
    EXPECT_EQ(box->Text(), QStringLiteral("Name"));
    EXPECT_TRUE(seen.isEmpty());
    // Plain typing still goes through the filter.
    Type('7');
    EXPECT_EQ(seen, QList<int>{'7'});
}

INSTANTIATE_TEST_SUITE_P(Filters, ZEPTextBoxAltKeyTest,
                         ::testing::Values(AltKeyCase{"Plain", false, false},
                                           AltKeyCase{"NumbersOnly", true, false},
                                           AltKeyCase{"UppercaseOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
