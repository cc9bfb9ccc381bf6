#include "controls/ZEPMultiLineBox.h"

#include "ControlTestHost.h"
#include "controls/PropertyBag.h"

#include <QPlainTextEdit>

namespace {

class ZEPMultiLineBoxTest : public ControlTestHost {
protected:
    void SetUp() override {
        ControlTestHost::SetUp();
        box = new ZEPMultiLineBox(Window());
        box->setGeometry(10, 10, 300, 120);
        other = new QWidget(Window());
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(10, 200, 50, 20);
        Show();
    }
    void Focus() {
        box->Edit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    ZEPMultiLineBox* box = nullptr;
    QWidget* other = nullptr;
};

TEST_F(ZEPMultiLineBoxTest, TextHasCrLfBetweenLinesBothWays) {
    EXPECT_EQ(box->Edit()->objectName(), u"txtTextBox");
    EXPECT_EQ(box->Edit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box->SetText(QStringLiteral("123 Main St\r\nSpringfield IL"));
    EXPECT_EQ(box->Edit()->document()->blockCount(), 2);
    EXPECT_EQ(box->Text(), u"123 Main St\r\nSpringfield IL");

    Focus();
    box->SetSelection(int(box->Text().size()), 0);
    QTest::keyClick(box->Edit(), Qt::Key_Return);
    QTest::keyClicks(box->Edit(), QStringLiteral("USA"));
    EXPECT_EQ(box->Text(), u"123 Main St\r\nSpringfield IL\r\nUSA");
    // No-break spaces are kept as typed.
    box->SetText(QStringLiteral("A\u00A0B"));
    EXPECT_EQ(box->Text(), u"A\u00A0B");
}

struct WordCase {
    const char* before; // caret at '|'
    const char* after;
};

TEST_F(ZEPMultiLineBoxTest, CtrlDeleteRunsThroughLineBreaks) {
    const WordCase cases[] = {{"123 Main |St\r\nSpringfield IL", "123 Main |IL"},
                              {"ab|\r\ncd ef", "ab|ef"},
                              {"one\r\ntwo |three four", "one\r\ntwo |four"},
                              {"end|", "end|"}};
    Focus();
    for (const WordCase& c : cases) {
        QString text = QString::fromUtf8(c.before);
        const int caret = int(text.indexOf(u'|'));
        text.remove(caret, 1);
        box->SetText(text);
        box->SetSelection(caret, 0);
        QTest::keyClick(box->Edit(), Qt::Key_Delete, Qt::ControlModifier);
        QString shown = box->Text();
        shown.insert(box->SelStart(), u'|');
        EXPECT_EQ(shown, QString::fromUtf8(c.after)) << c.before;
    }
}

TEST_F(ZEPMultiLineBoxTest, CtrlDeleteIsLeftToTheEditFieldWhenOffEmptyOrShifted) {
    Focus();
    // Empty: the toolkit's key does nothing either.
    QTest::keyClick(box->Edit(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), u"");

    // The box would leave "c"; the toolkit stops at the period.
    const auto press = [&](bool wordDelete, Qt::KeyboardModifiers mods) {
        box->SetWordDelete(wordDelete);
        box->SetText(QStringLiteral("a.b c"));
        box->SetSelection(0, 0);
        QTest::keyClick(box->Edit(), Qt::Key_Delete, mods);
        return box->Text();
    };
    EXPECT_EQ(press(true, Qt::ControlModifier), u"c");
    EXPECT_NE(press(false, Qt::ControlModifier), u"c");
    EXPECT_NE(press(true, Qt::ControlModifier | Qt::ShiftModifier), u"c");
}

TEST_F(ZEPMultiLineBoxTest, UppercaseFilterAndKeyPressDecideWhatIsInserted) {
    box->SetUppercaseOnly(true);
    QList<int> seen;
    int replacement = -1;
    QObject::connect(
        box, &ZEPMultiLineBox::KeyPress, box,
        [&](int& code) {
            seen.append(code);
            if (replacement >= 0) {
                code = replacement;
            }
        },
        Qt::DirectConnection);
    Focus();
    QTest::keyClicks(box->Edit(), QStringLiteral("a1."));
    QTest::keyClick(box->Edit(), Qt::Key_Return);
    QTest::keyClick(box->Edit(), Qt::Key_E); // e acute is typed below through its text
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(box->Edit(), &accented);
    EXPECT_EQ(box->Text(), QStringLiteral("A1.\r\nE\u00c9"));
    EXPECT_EQ(seen, (QList<int>{'A', '1', '.', 13, 'E', 0xC9}));

    replacement = 0;
    QTest::keyClick(box->Edit(), Qt::Key_X);
    replacement = 'z';
    QTest::keyClick(box->Edit(), Qt::Key_Y);
    EXPECT_EQ(box->Text(), QStringLiteral("A1.\r\nE\u00c9z"));
}

TEST_F(ZEPMultiLineBoxTest, GainingTheFocusSelectsAllLines) {
    box->SetText(QStringLiteral("one\r\ntwo"));
    other->setFocus();
    Focus();
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 8);

    box->SetSelectOnFocus(false);
    box->SetSelection(2, 0);
    other->setFocus();
    Focus();
    EXPECT_EQ(box->SelLength(), 0);
}

TEST_F(ZEPMultiLineBoxTest, LockedGreysAndLeavesTheTabOrder) {
    QSignalSpy changed(box, &ZEPMultiLineBox::PropertyChanged);
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor base = QApplication::palette().color(QPalette::Base);
    box->SetLocked(true);
    EXPECT_TRUE(box->Locked());
    EXPECT_TRUE(box->Edit()->isReadOnly());
    EXPECT_FALSE(box->Edit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->Edit()->palette().color(QPalette::Base), face);
    Focus();
    QTest::keyClicks(box->Edit(), QStringLiteral("abc"));
    EXPECT_EQ(box->Text(), u"");

    box->SetLocked(false);
    EXPECT_TRUE(box->Edit()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->Edit()->palette().color(QPalette::Base), base);
    EXPECT_EQ(SpyNames(changed), (QStringList{"Locked", "Locked"}));
}

TEST_F(ZEPMultiLineBoxTest, FontObjectWritesThroughAndForecolorIsBgr) {
    QSignalSpy change(box, &ZEPMultiLineBox::Change);
    ZEPFont font = box->Font();
    font.SetBold(true);
    font.SetItalic(true);
    font.SetStrikethrough(true);
    font.SetUnderline(true);
    font.SetSize(14);
    EXPECT_TRUE(box->Edit()->font().bold());
    EXPECT_TRUE(box->Edit()->font().italic());
    EXPECT_TRUE(box->Edit()->font().strikeOut());
    EXPECT_TRUE(box->Edit()->font().underline());
    EXPECT_DOUBLE_EQ(box->Font().Size(), 14.0);

    box->SetForecolor(0x00FF0080);
    EXPECT_EQ(box->Edit()->palette().color(QPalette::Text), QColor(0x80, 0, 0xFF));
    EXPECT_EQ(box->Forecolor(), 0x00FF0080);
    EXPECT_EQ(change.count(), 0); // a new look is no change of the text
}

TEST_F(ZEPMultiLineBoxTest, MaxLengthCountsLineBreaksAsTwoAndBindsOnlyTheUser) {
    box->SetMaxLength(5);
    Focus();
    QTest::keyClicks(box->Edit(), QStringLiteral("ab"));
    QTest::keyClick(box->Edit(), Qt::Key_Return);
    QTest::keyClicks(box->Edit(), QStringLiteral("cde"));
    EXPECT_EQ(box->Text(), u"ab\r\nc");
    box->SetText(QStringLiteral("longer than five"));
    EXPECT_EQ(box->Text(), u"longer than five");
}

TEST_F(ZEPMultiLineBoxTest, SavesSevenKeysAndRestoresWithDefaults) {
    box->SetUppercaseOnly(true);
    box->SetMaxLength(40);
    box->SetText(QStringLiteral("A\r\nB"));
    PropertyBag saved;
    box->WriteProperties(saved);
    EXPECT_EQ(saved.Names(), (QStringList{"Enabled", "SelectOnFocus", "UppercaseOnly", "WordDelete",
                                          "Locked", "MaxLength", "Text"}));
    ZEPMultiLineBox copy;
    copy.ReadProperties(saved);
    EXPECT_TRUE(copy.UppercaseOnly());
    EXPECT_EQ(copy.MaxLength(), 40);
    EXPECT_EQ(copy.Text(), u"A\r\nB");

    PropertyBag lowerCase;
    lowerCase.WriteProperty(QStringLiteral("locked"), true);
    lowerCase.WriteProperty(QStringLiteral("wordDELETE"), false);
    ZEPMultiLineBox restored;
    restored.ReadProperties(lowerCase);
    EXPECT_TRUE(restored.Locked());
    EXPECT_FALSE(restored.WordDelete());
    EXPECT_TRUE(restored.Enabled());
    EXPECT_TRUE(restored.SelectOnFocus());
    EXPECT_FALSE(restored.UppercaseOnly());
    EXPECT_EQ(restored.MaxLength(), 0);
}

} // namespace

namespace {

TEST_F(ZEPMultiLineBoxTest, AltWithACharacterTypesNothing) {
    for (const bool uppercase : {false, true}) {
        box->SetUppercaseOnly(uppercase);
        box->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
        QList<int> seen;
        const auto connection = QObject::connect(
            box, &ZEPMultiLineBox::KeyPress, box, [&](int& code) { seen.append(code); },
            Qt::DirectConnection);
        Focus();
        for (const char* letter : {"d", "a", "5", " "}) {
            QKeyEvent press(QEvent::KeyPress,
                            Qt::Key(QChar::fromLatin1(letter[0]).toUpper().unicode()),
                            Qt::AltModifier, QString::fromLatin1(letter));
            QApplication::sendEvent(box->Edit(), &press);
        }
        EXPECT_EQ(box->Text(), QStringLiteral("Ann Lee\r\n1 Elm St")) << uppercase;
        EXPECT_TRUE(seen.isEmpty()) << uppercase;
        QObject::disconnect(connection);
    }
}

} // namespace
