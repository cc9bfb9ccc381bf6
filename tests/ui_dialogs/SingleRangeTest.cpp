// A size or position the record's single-precision field cannot hold is refused in both type
// dialogs, as a count past 16 bits is: a message naming the field, the focus on its box, and
// nothing stored (it would be written to the file as 0).
#include "TypeDialogFixture.h"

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

// Types the number into its box, with a name and whatever else the dialog asks for first,
// and presses OK, in change mode and then in add mode.
template <class Traits>
class RangeTest : public TypeDialogFixture<Traits>,
                  public ::testing::WithParamInterface<RangeCase> {
protected:
    void ExpectRefused() {
        auto& dialog = this->dialog;
        for (const char* mode : {"U", "A"}) {
            SCOPED_TRACE(mode);
            this->prompts.infos.clear();
            this->Open(mode, 1);
            this->Type(Traits::NameBox(dialog), QStringLiteral("Huge"));
            for (ZEPTextBox* required : Traits::RequiredNumbers(dialog)) {
                this->Type(required, QStringLiteral("4"));
            }
            ZEPTextBox* box = Box(dialog, GetParam().box);
            ASSERT_NE(box, nullptr);
            this->Type(box, GetParam().typed);

            dialog.OKClick();

            EXPECT_EQ(this->prompts.infos, QStringList{RangeMessage(GetParam().field)});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.Canceled);
            EXPECT_EQ(Traits::All(this->store), this->before);
            ASSERT_NE(dialog.focusWidget(), nullptr);
            EXPECT_EQ(dialog.focusWidget(), box->Edit());
            dialog.CancelClick();
        }
    }
    using ::testing::WithParamInterface<RangeCase>::GetParam;
};

using EnvelopeRangeTest = RangeTest<EnvelopeDialogTraits>;
TEST_P(EnvelopeRangeTest, ANumberPastSinglePrecisionIsRefused) {
    ExpectRefused();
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

using LabelRangeTest = RangeTest<LabelDialogTraits>;
TEST_P(LabelRangeTest, ANumberPastSinglePrecisionIsRefused) {
    ExpectRefused();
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
