// The ready-made sizes and sheets of the envelope and label type dialogs, driven by the
// keys a user presses: Alt+S, the first characters of an entry, Enter.
#include "TypeDialogFixture.h"
#include "support/ScopedEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kFixtureShare = QStringLiteral(PLIMBO_CATALOG_FIXTURES "/share");

// Alt+S, then text typed into whatever has the focus, then Enter.
void PickAndConfirm(QDialog& dialog, const QString& typed) {
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(qobject_cast<QComboBox*>(focus)) << focus->objectName().toStdString();
    QTest::keyClicks(focus, typed);
    QTest::keyClick(focus, Qt::Key_Return);
}

using EnvelopeSizeChoice = TypeDialogFixture<EnvelopeDialogTraits>;

TEST_F(EnvelopeSizeChoice, AltSHash10EnterStoresANumber10Envelope) {
    dialog.Mode = "A";
    const int result = ExecDriven(dialog, [&] {
        EXPECT_EQ(LabelCaptioned(dialog, "&Standard size:")->buddy(), dialog.cboStandardSize);
        EXPECT_EQ(dialog.cboStandardSize->currentIndex(), -1);
        PickAndConfirm(dialog, "#10");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    ASSERT_FALSE(dialog.Canceled);
    const EnvelopeType stored = Stored(dialog.ID);
    EXPECT_EQ(stored.Name, "#10 (4 1/8 x 9 1/2 in)");
    EXPECT_EQ(stored.Height, 4.125f);
    EXPECT_EQ(stored.Width, 9.5f);
    EXPECT_EQ(stored.DeliveryLeft, 4.25f);
    EXPECT_EQ(stored.DeliveryTop, 2.125f);
    EXPECT_EQ(stored.ReturnLeft, 0.25f);
    EXPECT_EQ(stored.ReturnTop, 0.25f);
}

struct TypedCase {
    const char* typed;
    const char* entry;
};

class EnvelopeKeyboardSearch : public EnvelopeSizeChoice,
                               public ::testing::WithParamInterface<TypedCase> {};

TEST_P(EnvelopeKeyboardSearch, TypingTheNameSelectsTheSizeAndFillsTheBoxesAtOnce) {
    dialog.Mode = "A";
    dialog.show();
    dialog.cboStandardSize->setFocus();
    QTest::keyClicks(dialog.cboStandardSize, GetParam().typed);
    EXPECT_EQ(dialog.cboStandardSize->currentText(), GetParam().entry);
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), GetParam().entry);
    EXPECT_NE(dialog.txtHeight->Value(), 0);
    EXPECT_NE(dialog.txtDeliveryTop->Value(), 0);
    dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(Names, EnvelopeKeyboardSearch,
                         ::testing::Values(TypedCase{"#10", "#10 (4 1/8 x 9 1/2 in)"},
                                           TypedCase{"#1", "#10 (4 1/8 x 9 1/2 in)"},
                                           TypedCase{"#14", "#14 (5 x 11 1/2 in)"},
                                           TypedCase{"dl", "DL (110 x 220 mm)"},
                                           TypedCase{"C6", "C6 (114 x 162 mm)"},
                                           TypedCase{"C6/", "C6/5 (114 x 229 mm)"},
                                           TypedCase{"Mon", "Monarch (3 7/8 x 7 1/2 in)"}));

TEST_F(EnvelopeSizeChoice, ATypedNameStaysAndAPickedNameFollowsTheNextPick) {
    dialog.Mode = "A";
    dialog.show();
    dialog.cboStandardSize->setCurrentIndex(dialog.cboStandardSize->findText("DL (110 x 220 mm)"));
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "DL (110 x 220 mm)");
    dialog.cboStandardSize->setCurrentIndex(dialog.cboStandardSize->findText("C5 (162 x 229 mm)"));
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "C5 (162 x 229 mm)");
    TypeInto(dialog.txtEnvelopeName->Edit(), QStringLiteral("Invoices"));
    dialog.cboStandardSize->setCurrentIndex(
        dialog.cboStandardSize->findText("#9 (3 7/8 x 8 7/8 in)"));
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "Invoices");
    EXPECT_EQ(dialog.txtHeight->Value(), 3.875);
    EXPECT_EQ(dialog.txtWidth->Value(), 8.875);
    dialog.OKClick();
    ASSERT_FALSE(dialog.Canceled);
    EXPECT_EQ(Stored(dialog.ID).Name, "Invoices");
}

TEST_F(EnvelopeSizeChoice, ChangingATypeKeepsItsNameAndEveryOpeningStartsWithNoSize) {
    EnvelopeType mine{0, "Mine", 1, 2, 0.5f, 0.5f, 0.1f, 0.1f, false};
    ASSERT_TRUE(store.AddEnvelopeType(mine));
    dialog.Mode = "U";
    dialog.ID = mine.ID;
    dialog.show();
    dialog.cboStandardSize->setCurrentIndex(dialog.cboStandardSize->findText("C4 (229 x 324 mm)"));
    dialog.CancelClick();
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(Stored(mine.ID), mine); // Cancel stores nothing

    dialog.show();
    EXPECT_EQ(dialog.cboStandardSize->currentIndex(), -1);
    EXPECT_EQ(dialog.txtHeight->Value(), 1);
    dialog.cboStandardSize->setCurrentIndex(dialog.cboStandardSize->findText("C4 (229 x 324 mm)"));
    dialog.OKClick();
    ASSERT_FALSE(dialog.Canceled);
    const EnvelopeType changed = Stored(mine.ID);
    EXPECT_EQ(changed.Name, "Mine");
    EXPECT_NEAR(changed.Height, 229 / 25.4, 1e-5);
    EXPECT_NEAR(changed.Width, 324 / 25.4, 1e-5);
    EXPECT_EQ(changed.DeliveryTop, 6.375f);
}

TEST_F(EnvelopeSizeChoice, MillimetreSizesShowAsStatedButAreStoredExactly) {
    EnvelopeType c5{0, "C5", float(162 / 25.4), float(229 / 25.4), 4, 3.25f, 0.25f, 0.25f, false};
    ASSERT_TRUE(store.AddEnvelopeType(c5));
    // Picked from the list, and stored earlier: both show what the product states.
    dialog.Mode = "A";
    dialog.show();
    dialog.cboStandardSize->setCurrentIndex(dialog.cboStandardSize->findText("C5 (162 x 229 mm)"));
    EXPECT_EQ(dialog.txtHeight->Text(), "6.378");
    EXPECT_EQ(dialog.txtWidth->Text(), "9.016");
    EXPECT_EQ(dialog.txtReturnTop->Text(), "0.25");
    dialog.CancelClick();
    dialog.Mode = "U";
    dialog.ID = c5.ID;
    dialog.show();
    EXPECT_EQ(dialog.txtHeight->Text(), "6.378");
    EXPECT_EQ(dialog.txtWidth->Text(), "9.016");
    // What is not typed over is stored exactly; what is typed is stored as typed.
    dialog.txtWidth->SetText("9.1");
    dialog.OKClick();
    ASSERT_FALSE(dialog.Canceled);
    EXPECT_EQ(Stored(c5.ID).Height, c5.Height);
    EXPECT_EQ(Stored(c5.ID).Width, 9.1f);
}

// The boxes show seven significant digits, as the data files hold them: millimetre sizes
// come back within 1e-5 in.
using LabelSheetChoice = TypeDialogFixture<LabelDialogTraits>;

TEST_F(LabelSheetChoice, AltS5160EnterStoresAThreeByTenSheetOfAddressLabels) {
    dialog.Mode = "A";
    const int result = ExecDriven(dialog, [&] {
        EXPECT_EQ(LabelCaptioned(dialog, "&Standard sheet:")->buddy(), dialog.cboStandardSheet);
        PickAndConfirm(dialog, "5160");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    ASSERT_FALSE(dialog.Canceled);
    const LabelType stored = Stored(dialog.ID);
    EXPECT_EQ(stored.Name, "5160 Avery address labels 1 x 2 5/8 in, 3 x 10 (Letter)");
    EXPECT_EQ(stored.Columns, 3);
    EXPECT_EQ(stored.Rows, 10);
    // The pitch, and the margins an eighth of an inch inside the first label.
    EXPECT_EQ(stored.Height, 1.0f);
    EXPECT_EQ(stored.Width, 2.75f);
    EXPECT_EQ(stored.TopMargin, 0.625f);
    EXPECT_EQ(stored.LeftMargin, 0.3125f);
    EXPECT_EQ(stored.StartColumn, 1);
    EXPECT_EQ(stored.StartRow, 1);
}

TEST_F(LabelSheetChoice, ChangingATypeKeepsItsNameAndWhereItsSheetContinues) {
    LabelType mine{0, "Mine", 1, 1, 0, 0, 1, 1, 2, 5, false};
    ASSERT_TRUE(store.AddLabelType(mine));
    dialog.Mode = "U";
    dialog.ID = mine.ID;
    const int result = ExecDriven(dialog, [&] { PickAndConfirm(dialog, "L7163"); });
    EXPECT_EQ(result, QDialog::Accepted);
    const LabelType changed = Stored(mine.ID);
    EXPECT_EQ(changed.Name, "Mine");
    EXPECT_EQ(changed.Columns, 2);
    EXPECT_EQ(changed.Rows, 7);
    EXPECT_FLOAT_EQ(changed.Width, 4.0f);
    EXPECT_FLOAT_EQ(changed.Height, 1.5f);
    EXPECT_NEAR(changed.TopMargin, 15.15 / 25.4 + 0.125, 1e-5);
    EXPECT_NEAR(changed.LeftMargin, 4.65 / 25.4 + 0.125, 1e-5);
    EXPECT_EQ(changed.StartColumn, 2);
    // Shown as the sheet's maker states it: 38.1 mm to four decimals of an inch.
    EXPECT_EQ(dialog.txtLabelHeight->Text(), "1.5");
    dialog.show();
    EXPECT_EQ(dialog.txtLabelTopMargin->Text(), "0.721457");
    EXPECT_EQ(changed.StartRow, 5);
}

// Installed template files are read when the dialog opens; the fixture's data folder
// stands in for the desktop's.
TEST_F(LabelSheetChoice, InstalledTemplatesAreListedAndFillTheBoxes) {
    QTemporaryDir home;
    std::unique_ptr<frmLabel> made;
    {
        const ScopedEnv dirs("XDG_DATA_DIRS", QFile::encodeName(kFixtureShare));
        const ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(home.path()));
        made = std::make_unique<frmLabel>(store, prompts, shell);
    }
    frmLabel& withTemplates = *made;

    QStringList entries;
    for (int i = 0; i < withTemplates.cboStandardSheet->count(); ++i) {
        entries.append(withTemplates.cboStandardSheet->itemText(i));
    }
    EXPECT_TRUE(entries.contains("TI-1000 Testco Shipping labels 2.5 x 3.75 in, 2 x 4 (Letter)"));
    EXPECT_TRUE(entries.contains("5160 Avery address labels 1 x 2 5/8 in, 3 x 10 (Letter)"));
    EXPECT_FALSE(entries.filter("TR-20").size());

    withTemplates.Mode = "A";
    const int result = ExecDriven(withTemplates, [&] { PickAndConfirm(withTemplates, "TM-"); });
    EXPECT_EQ(result, QDialog::Accepted);
    const LabelType stored = Stored(withTemplates.ID);
    EXPECT_EQ(stored.Name, "TM-250 Testco Test address labels 90 x 50 mm, 2 x 5 (A4)");
    EXPECT_EQ(stored.Columns, 2);
    EXPECT_EQ(stored.Rows, 5);
    EXPECT_NEAR(stored.Width, 100 / 25.4, 1e-5);
    EXPECT_NEAR(stored.Height, 55 / 25.4, 1e-5);
    EXPECT_NEAR(stored.LeftMargin, 10 / 25.4 + 0.125, 1e-5);
    EXPECT_NEAR(stored.TopMargin, 13.5 / 25.4 + 0.125, 1e-5);
}

// Every opening after the first shows the list read at the first, without reading the
// template files again: a changed file shows only in the next run.
TEST(LabelSheetList, IsReadOnceAndKeptForLaterOpenings) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("share/libglabels-3.0/templates"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto write = [&](const char* code) {
        QFile file(folder + QStringLiteral("/kept-templates.xml"));
        return file.open(QIODevice::WriteOnly) &&
               file.write(QByteArray("<Glabels-templates><Template brand=\"Keepco\" part=\"") +
                          code +
                          R"(" size="A4"><Label-rectangle width="70mm" height="37mm">)"
                          R"(<Layout nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm"/>)"
                          "</Label-rectangle></Template></Glabels-templates>") > 0;
    };
    const ScopedEnv dirs("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("share"))));
    const ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("d"))));
    const ScopedEnv home("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    FakeUserPrompts prompts;
    FakeShell shell;
    basLabel store(dir.filePath(QStringLiteral("label.dat")), prompts);
    const auto entries = [&] {
        frmLabel dialog(store, prompts, shell);
        QStringList texts;
        for (int i = 0; i < dialog.cboStandardSheet->count(); ++i) {
            texts.append(dialog.cboStandardSheet->itemText(i));
        }
        return texts;
    };

    ASSERT_TRUE(write("KEPT-1"));
    const QStringList first = entries();
    EXPECT_EQ(first.filter(QStringLiteral("KEPT-1 Keepco")).size(), 1);
    ASSERT_TRUE(write("LATER-1"));
    EXPECT_EQ(entries(), first);
}

} // namespace
