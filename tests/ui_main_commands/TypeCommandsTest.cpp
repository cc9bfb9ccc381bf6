// The envelope and label type lists with their New and Change buttons, and Print Barcode.
#include "MainCommandsFixture.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"
#include "store/basLabel.h"
#include "ui/frmEnvelope.h"
#include "ui/frmLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

const QByteArray kEnvelopesAB = "\"A\",4.125,9.5,4.25,2,0.25,0.25\r\n"
                                "\"B\",3.875,7.5,3.5,2,0.25,0.25\r\n";
// Address 30 starts at column 2, row 5; Shipping at column 1, row 3.
const QByteArray kLabels = "\"Address 30\",3,10,0.5,0.1875,1,2.625,2,5\r\n"
                           "\"Shipping\",2,5,0.5,0.25,2,4,1,3\r\n";

QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries.append(list->itemText(i));
    }
    return entries;
}

bool SameEnvelope(const EnvelopeType& a, const EnvelopeType& b) {
    return a.ID == b.ID && a.Name == b.Name && a.Height == b.Height && a.Width == b.Width &&
           a.DeliveryLeft == b.DeliveryLeft && a.DeliveryTop == b.DeliveryTop &&
           a.ReturnLeft == b.ReturnLeft && a.ReturnTop == b.ReturnTop;
}

bool SameLabel(const LabelType& a, const LabelType& b) {
    return a.ID == b.ID && a.Name == b.Name && a.Columns == b.Columns && a.Rows == b.Rows &&
           a.TopMargin == b.TopMargin && a.LeftMargin == b.LeftMargin && a.Height == b.Height &&
           a.Width == b.Width && a.StartColumn == b.StartColumn && a.StartRow == b.StartRow;
}

} // namespace

class TypeCommandsTest : public MainCommandsFixture {
protected:
    frmMain& OpenWithTypes(const QByteArray& settings = {}) {
        WriteEnvelopeTypes(kEnvelopesAB);
        WriteLabelTypes(kLabels);
        WriteSettings(settings);
        return OpenShown();
    }
    // Everything a type command may change, to compare before and after.
    struct Snapshot {
        QStringList envelopeEntries, labelEntries;
        int envelopeIndex, labelIndex;
        EnvelopeType envelope;
        LabelType label;
        double startColumn, startRow;
    };
    Snapshot Take() const {
        const frmMain& w = *window;
        return {Entries(w.cboEnvelopeTypes),        Entries(w.cboLabelTypes),
                w.cboEnvelopeTypes->currentIndex(), w.cboLabelTypes->currentIndex(),
                w.State().CurrentEnvelopeType,      w.State().CurrentLabelType,
                w.txtStartColumn->Value(),          w.txtStartRow->Value()};
    }
    void ExpectUnchanged(const Snapshot& before) const {
        const Snapshot after = Take();
        EXPECT_EQ(after.envelopeEntries, before.envelopeEntries);
        EXPECT_EQ(after.labelEntries, before.labelEntries);
        EXPECT_EQ(after.envelopeIndex, before.envelopeIndex);
        EXPECT_EQ(after.labelIndex, before.labelIndex);
        EXPECT_TRUE(SameEnvelope(after.envelope, before.envelope));
        EXPECT_TRUE(SameLabel(after.label, before.label));
        EXPECT_EQ(after.startColumn, before.startColumn);
        EXPECT_EQ(after.startRow, before.startRow);
    }
};

// Change with nothing selected: an empty list, or entries of which none is selected.
struct NoSelectionCase {
    const char* name;
    bool labels;
    bool emptyList;
};

class ChangeWithoutSelectionTest : public TypeCommandsTest,
                                   public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(ChangeWithoutSelectionTest, OpensNoDialogAndChangesNothing) {
    if (GetParam().emptyList) {
        OpenShown();
    } else {
        OpenWithTypes();
    }
    frmMain& w = *window;
    ASSERT_EQ(w.cboEnvelopeTypes->currentIndex(), -1);
    ASSERT_EQ(w.cboLabelTypes->currentIndex(), -1);
    const Snapshot before = Take();
    QPushButton* change = GetParam().labels ? w.cmdLabelChange : w.cmdEnvelopeChange;
    if (GetParam().labels) {
        w.State().CurrTab = 2;
        w.ShowTab();
    }
    const QString opened = ModalOpenedBy([change] { ClickButton(change); });
    EXPECT_EQ(opened, QString());
    EXPECT_TRUE(prompts.all.isEmpty());
    ExpectUnchanged(before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeWithoutSelectionTest,
                         ::testing::Values(NoSelectionCase{"EnvelopeEmptyList", false, true},
                                           NoSelectionCase{"EnvelopeNoneSelected", false, false},
                                           NoSelectionCase{"LabelEmptyList", true, true},
                                           NoSelectionCase{"LabelNoneSelected", true, false}),
                         [](const ::testing::TestParamInfo<NoSelectionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TypeCommandsTest, ANewEnvelopeTypeIsListedLastSelectedAndCurrent) {
    frmMain& w = OpenWithTypes("EnvelopeName=A\r\n");
    ASSERT_EQ(w.cboEnvelopeTypes->currentIndex(), 0);
    qint32 newId = 0;
    ModalDriver<frmEnvelope> dialog([&newId](frmEnvelope& d) {
        EXPECT_EQ(d.Mode, QStringLiteral("A"));
        d.txtEnvelopeName->SetText(QStringLiteral("Monarch"));
        d.txtHeight->SetValue(3.875);
        d.txtWidth->SetValue(7.5);
        d.txtDeliveryLeft->SetValue(3.5);
        d.txtDeliveryTop->SetValue(2);
        d.txtReturnLeft->SetValue(0.25);
        d.txtReturnTop->SetValue(0.5);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        newId = d.ID;
    });
    ClickButton(w.cmdEnvelopeNew);
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(dialog.owner, &w);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Entries(w.cboEnvelopeTypes),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Monarch")}));
    EXPECT_EQ(w.cboEnvelopeTypes->currentIndex(), 2);
    const EnvelopeType& current = w.State().CurrentEnvelopeType;
    EXPECT_NE(newId, 0);
    EXPECT_EQ(current.ID, newId);
    EXPECT_EQ(current.Name, QStringLiteral("Monarch"));
    EXPECT_FLOAT_EQ(current.Height, 3.875f);
    EXPECT_FLOAT_EQ(current.Width, 7.5f);
    EXPECT_FLOAT_EQ(current.ReturnTop, 0.5f);
}

TEST_F(TypeCommandsTest, RenamingTheSelectedLabelTypeKeepsItSelectedWithItsStoredStart) {
    frmMain& w = OpenWithTypes("LabelName=Shipping\r\nCurrTab=2\r\n");
    ASSERT_EQ(w.cboLabelTypes->currentIndex(), 1);
    w.txtStartColumn->SetValue(2); // typed by the user, never stored
    w.txtStartRow->SetValue(2);
    ModalDriver<frmLabel> dialog([](frmLabel& d) {
        EXPECT_EQ(d.Mode, QStringLiteral("U"));
        EXPECT_EQ(d.txtLabelName->Text(), QStringLiteral("Shipping"));
        d.txtLabelName->SetText(QStringLiteral("Shipping 4x2"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    ClickButton(w.cmdLabelChange);
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(Entries(w.cboLabelTypes),
              (QStringList{QStringLiteral("Address 30"), QStringLiteral("Shipping 4x2")}));
    EXPECT_EQ(w.cboLabelTypes->currentIndex(), 1);
    EXPECT_EQ(w.State().CurrentLabelType.Name, QStringLiteral("Shipping 4x2"));
    EXPECT_EQ(w.State().CurrentLabelType.ID, 2);
    EXPECT_EQ(w.txtStartColumn->Value(), 1);
    EXPECT_EQ(w.txtStartRow->Value(), 3);
}

// Deleting the selected type from its dialog, then printing that page.
struct DeleteCase {
    const char* name;
    bool labels;
    QString printMessage;
};

class DeleteSelectedTypeTest : public TypeCommandsTest,
                               public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectedTypeTest, LeavesNoSelectionAndPrintAsksForAType) {
    const bool labels = GetParam().labels;
    frmMain& w = OpenWithTypes(labels ? "LabelName=Address 30\r\nCurrTab=2\r\nConfirmPrint=0\r\n"
                                      : "EnvelopeName=B\r\nConfirmPrint=0\r\n");
    w.txtDeliveryAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    QComboBox* list = labels ? w.cboLabelTypes : w.cboEnvelopeTypes;
    const int selected = list->currentIndex();
    ASSERT_GE(selected, 0);
    const QString deletedName = list->currentText();
    const qint32 deletedId =
        labels ? w.State().CurrentLabelType.ID : w.State().CurrentEnvelopeType.ID;
    bool found = false;
    auto pressDelete = [](auto& d) { QTest::mouseClick(d.cmdDelete, Qt::LeftButton); };
    if (labels) {
        ModalDriver<frmLabel> dialog(pressDelete);
        ClickButton(w.cmdLabelChange);
        found = dialog.found;
    } else {
        ModalDriver<frmEnvelope> dialog(pressDelete);
        ClickButton(w.cmdEnvelopeChange);
        found = dialog.found;
    }
    ASSERT_TRUE(found);
    ASSERT_EQ(prompts.questions.size(), 1); // the dialog's own question, answered Yes
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->findText(deletedName), -1);
    EXPECT_EQ(list->currentIndex(), -1);
    // The window still holds the deleted record's copy.
    EXPECT_EQ(labels ? w.State().CurrentLabelType.ID : w.State().CurrentEnvelopeType.ID, deletedId);

    prompts.infos.clear();
    ClickButton(w.cmdPrint);
    EXPECT_EQ(prompts.infos, QStringList{GetParam().printMessage});
    EXPECT_EQ(
        printers.PrinterNamed(QStringLiteral("Office Laser")).CountOf(QStringLiteral("Print")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSelectedTypeTest,
    ::testing::Values(DeleteCase{"Envelope", false,
                                 QStringLiteral("An envelope type must be selected.")},
                      DeleteCase{"Label", true, QStringLiteral("A label type must be selected.")}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// Each of the four buttons, its dialog cancelled.
struct CancelCase {
    const char* name;
    bool labels;
    bool change;
};

class CancelTypeDialogTest : public TypeCommandsTest,
                             public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTypeDialogTest, LeavesTheListSelectionAndCurrentTypeUnchanged) {
    const CancelCase c = GetParam();
    frmMain& w = OpenWithTypes(c.labels ? "EnvelopeName=B\r\nLabelName=Shipping\r\nCurrTab=2\r\n"
                                        : "EnvelopeName=B\r\nLabelName=Shipping\r\n");
    w.txtStartColumn->SetValue(2);
    const Snapshot before = Take();
    const qsizetype envelopeSlots = w.Envelopes().EnvelopeTypes().size();
    const qsizetype labelSlots = w.Labels().LabelTypes().size();
    QPushButton* button = c.labels ? (c.change ? w.cmdLabelChange : w.cmdLabelNew)
                                   : (c.change ? w.cmdEnvelopeChange : w.cmdEnvelopeNew);
    bool found = false;
    if (c.labels) {
        ModalDriver<frmLabel> dialog([](frmLabel& d) {
            d.txtLabelName->SetText(QStringLiteral("Typed, then cancelled"));
            QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        });
        ClickButton(button);
        found = dialog.found;
    } else {
        ModalDriver<frmEnvelope> dialog([](frmEnvelope& d) {
            d.txtEnvelopeName->SetText(QStringLiteral("Typed, then cancelled"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        ClickButton(button);
        found = dialog.found;
    }
    ASSERT_TRUE(found);
    ExpectUnchanged(before);
    EXPECT_EQ(w.Envelopes().EnvelopeTypes().size(), envelopeSlots);
    EXPECT_EQ(w.Labels().LabelTypes().size(), labelSlots);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CancelTypeDialogTest,
                         ::testing::Values(CancelCase{"EnvelopeNew", false, false},
                                           CancelCase{"EnvelopeChange", false, true},
                                           CancelCase{"LabelNew", true, false},
                                           CancelCase{"LabelChange", true, true}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TypeCommandsTest, PickingALabelTypeReplacesTheTypedStartWithItsStoredStart) {
    frmMain& w = OpenWithTypes("LabelName=Address 30\r\nCurrTab=2\r\n");
    ASSERT_EQ(w.txtStartColumn->Value(), 2);
    ASSERT_EQ(w.txtStartRow->Value(), 5);
    w.txtStartColumn->SetValue(3);
    w.txtStartRow->SetValue(9);
    w.cboLabelTypes->setFocus();
    QTest::keyClick(w.cboLabelTypes, Qt::Key_Down);
    ASSERT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Shipping"));
    EXPECT_EQ(w.txtStartColumn->Value(), 1);
    EXPECT_EQ(w.txtStartRow->Value(), 3);
    const LabelType& current = w.State().CurrentLabelType;
    EXPECT_EQ(current.ID, 2);
    EXPECT_EQ(current.Columns, 2);
    EXPECT_FLOAT_EQ(current.Height, 2);

    QTest::keyClick(w.cboLabelTypes, Qt::Key_Up);
    EXPECT_EQ(w.txtStartColumn->Value(), 2);
    EXPECT_EQ(w.txtStartRow->Value(), 5);
    EXPECT_EQ(w.State().CurrentLabelType.Columns, 3);

    // Picking the type that is already selected is a pick all the same.
    w.txtStartColumn->SetValue(3);
    w.txtStartRow->SetValue(9);
    w.cboLabelTypes->showPopup();
    QTest::keyClick(w.cboLabelTypes->view(), Qt::Key_Return);
    ASSERT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Address 30"));
    EXPECT_EQ(w.txtStartColumn->Value(), 2);
    EXPECT_EQ(w.txtStartRow->Value(), 5);
}

TEST_F(TypeCommandsTest, PickingAnEnvelopeTypeMakesItsStoredRecordCurrent) {
    frmMain& w = OpenWithTypes("EnvelopeName=A\r\n");
    w.cboEnvelopeTypes->setFocus();
    QTest::keyClick(w.cboEnvelopeTypes, Qt::Key_Down);
    const EnvelopeType& current = w.State().CurrentEnvelopeType;
    EXPECT_EQ(current.ID, 2);
    EXPECT_EQ(current.Name, QStringLiteral("B"));
    EXPECT_FLOAT_EQ(current.Width, 7.5f);
}

TEST_F(TypeCommandsTest, ClickingPrintBarcodeChangesTheStateAtOnce) {
    frmMain& w = OpenShown();
    ASSERT_FALSE(w.State().PrintBarcode);
    QCheckBox* box = w.chkPrintBarcode->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(w.chkPrintBarcode->Value());
    EXPECT_TRUE(w.State().PrintBarcode);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(w.State().PrintBarcode);
}
