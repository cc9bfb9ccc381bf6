// A size or position the record's single-precision field cannot hold is refused in both type
// dialogs, as a count past 16 bits is: a message naming the field, the focus on its box, and
// nothing stored (it would be written to the file as 0).
#include "DialogTestSupport.h"
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"
#include "ui/frmEnvelope.h"
#include "ui/frmLabel.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kHuge = QStringLiteral("1") + QString(42, QLatin1Char('0'));

struct RangeCase {
    const char* box;   // the box's object name
    const char* field; // as the message names it
    QString typed;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.box << " " << c.typed.toStdString();
}

QString RangeMessage(const char* field) {
    return QStringLiteral("%1 must be between -3.402823E+38 and 3.402823E+38.")
        .arg(QString::fromLatin1(field));
}

ZEPTextBox* Box(QWidget& dialog, const char* name) {
    return dialog.findChild<ZEPTextBox*>(QString::fromLatin1(name));
}

class EnvelopeRangeTest : public ::testing::TestWithParam<RangeCase> {
protected:
    void SetUp() override {
        EnvelopeType business{0, "No. 10", 4.125f, 9.5f, 4.5f, 2.0f, 0.25f, 0.5f, false};
        ASSERT_TRUE(store.AddEnvelopeType(business));
        before = store.EnvelopeTypes();
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basEnvelope store{dir.filePath("ZEPEnvelope.dat"), prompts};
    QList<EnvelopeType> before;
    frmEnvelope dialog{store, prompts, shell};
};

TEST_P(EnvelopeRangeTest, ANumberPastSinglePrecisionIsRefused) {
    for (const char* mode : {"U", "A"}) {
        SCOPED_TRACE(mode);
        prompts.infos.clear();
        dialog.Mode = QString::fromLatin1(mode);
        dialog.ID = 1;
        dialog.show();
        TypeInto(Box(dialog, "txtEnvelopeName")->Edit(), QStringLiteral("Huge"));
        for (const char* other : {"txtHeight", "txtWidth"}) {
            TypeInto(Box(dialog, other)->Edit(), QStringLiteral("4"));
        }
        ZEPTextBox* box = Box(dialog, GetParam().box);
        ASSERT_NE(box, nullptr);
        TypeInto(box->Edit(), GetParam().typed);

        dialog.OKClick();

        EXPECT_EQ(prompts.infos, QStringList{RangeMessage(GetParam().field)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_EQ(store.EnvelopeTypes(), before);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget(), box->Edit());
        dialog.CancelClick();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnvelopeRangeTest,
    ::testing::Values(RangeCase{"txtReturnLeft", "Return Address From Left", kHuge},
                      RangeCase{"txtReturnTop", "Return Address From Top", "-" + kHuge},
                      RangeCase{"txtDeliveryLeft", "Delivery Address From Left", kHuge},
                      RangeCase{"txtDeliveryTop", "Delivery Address From Top", kHuge},
                      RangeCase{"txtHeight", "Envelope Height", kHuge},
                      RangeCase{"txtWidth", "Envelope Width",
                                QStringLiteral("35") + QString(37, QLatin1Char('0'))}));

class LabelRangeTest : public ::testing::TestWithParam<RangeCase> {
protected:
    void SetUp() override {
        LabelType sheet;
        sheet.Name = QStringLiteral("Address 30");
        sheet.Columns = 3;
        sheet.Rows = 10;
        sheet.Height = 1;
        sheet.Width = 2.625f;
        ASSERT_TRUE(store.AddLabelType(sheet));
        before = store.LabelTypes();
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basLabel store{dir.filePath("ZEPLabel.dat"), prompts};
    QList<LabelType> before;
    frmLabel dialog{store, prompts, shell};
};

TEST_P(LabelRangeTest, ANumberPastSinglePrecisionIsRefused) {
    for (const char* mode : {"U", "A"}) {
        SCOPED_TRACE(mode);
        prompts.infos.clear();
        dialog.Mode = QString::fromLatin1(mode);
        dialog.ID = 1;
        dialog.show();
        TypeInto(Box(dialog, "txtLabelName")->Edit(), QStringLiteral("Huge"));
        ZEPTextBox* box = Box(dialog, GetParam().box);
        ASSERT_NE(box, nullptr);
        TypeInto(box->Edit(), GetParam().typed);

        dialog.OKClick();

        EXPECT_EQ(prompts.infos, QStringList{RangeMessage(GetParam().field)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_EQ(store.LabelTypes(), before);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget(), box->Edit());
        dialog.CancelClick();
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, LabelRangeTest,
                         ::testing::Values(RangeCase{"txtLabelHeight", "Label Height", kHuge},
                                           RangeCase{"txtLabelWidth", "Label Width", "-" + kHuge},
                                           RangeCase{"txtLabelLeftMargin", "Left margin", kHuge},
                                           RangeCase{"txtLabelTopMargin", "Top margin",
                                                     QStringLiteral("35") +
                                                         QString(37, QLatin1Char('0'))}));

// The largest single still fits and is stored as typed.
TEST(SingleRangeTest, TheLargestSingleIsStored) {
    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basEnvelope store{dir.filePath("ZEPEnvelope.dat"), prompts};
    frmEnvelope dialog{store, prompts, shell};
    dialog.Mode = QStringLiteral("A");
    dialog.show();
    TypeInto(Box(dialog, "txtEnvelopeName")->Edit(), QStringLiteral("Largest"));
    TypeInto(Box(dialog, "txtHeight")->Edit(),
             QStringLiteral("34") + QString(37, QLatin1Char('0')));
    TypeInto(Box(dialog, "txtWidth")->Edit(), QStringLiteral("9.5"));
    dialog.OKClick();
    EXPECT_TRUE(prompts.infos.isEmpty()) << prompts.infos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(store.Count(), 1);
    EXPECT_FLOAT_EQ(store.EnvelopeTypes()[1].Height, 3.4e38f);
}

} // namespace
