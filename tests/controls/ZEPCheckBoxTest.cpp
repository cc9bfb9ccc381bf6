#include "controls/ZEPCheckBox.h"

#include "ControlTestHost.h"
#include "controls/PropertyBag.h"

#include <QCheckBox>

namespace {

class ZEPCheckBoxTest : public ControlTestHost {
protected:
    void SetUp() override {
        ControlTestHost::SetUp();
        box = new ZEPCheckBox(Window());
        box->setGeometry(10, 10, 200, 30);
    }
    ZEPCheckBox* box = nullptr;
};

TEST_F(ZEPCheckBoxTest, NewBoxIsUncheckedEnabledAndNamedAfterItsClass) {
    EXPECT_EQ(box->CheckBox()->objectName(), u"chkCheckBox");
    EXPECT_EQ(box->Caption(), u"ZEPCheckBox");
    EXPECT_FALSE(box->Value());
    EXPECT_TRUE(box->Enabled());
}

TEST_F(ZEPCheckBoxTest, WritingValueClicksOnlyWhenTheStateChanges) {
    QSignalSpy clicks(box, &ZEPCheckBox::Click);
    QSignalSpy changed(box, &ZEPCheckBox::PropertyChanged);
    // A handler reading Value sees the new state.
    QList<bool> seen;
    QObject::connect(box, &ZEPCheckBox::Click, [&] { seen.append(box->Value()); });

    box->SetValue(true);
    box->SetValue(true);
    box->SetValue(false);
    box->SetValue(false);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_EQ(SpyNames(changed), QStringList(4, QStringLiteral("Value")));
}

TEST_F(ZEPCheckBoxTest, UserTogglesClickByMouseAndSpace) {
    box->SetCaption(QStringLiteral("Pre&view fonts"));
    Show();
    QSignalSpy clicks(box, &ZEPCheckBox::Click);

    QTest::mouseClick(box->CheckBox(), Qt::LeftButton);
    EXPECT_TRUE(box->Value());
    box->CheckBox()->setFocus();
    QTest::keyClick(box->CheckBox(), Qt::Key_Space);
    EXPECT_FALSE(box->Value());
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ZEPCheckBoxTest, SavesThreeKeysAndRestoresWithDefaults) {
    box->SetValue(true);
    box->SetCaption(QStringLiteral("Print &Barcode"));
    box->SetEnabled(false);
    PropertyBag saved;
    box->WriteProperties(saved);
    EXPECT_EQ(saved.Names(), (QStringList{"Value", "Caption", "Enabled"}));

    ZEPCheckBox copy;
    copy.ReadProperties(saved);
    EXPECT_TRUE(copy.Value());
    EXPECT_EQ(copy.Caption(), u"Print &Barcode");
    EXPECT_FALSE(copy.Enabled());

    // A design that holds only the caption, in lower case as the window designs write it.
    PropertyBag onlyCaption;
    onlyCaption.WriteProperty(QStringLiteral("caption"), QStringLiteral("&Confirm before print"));
    ZEPCheckBox restored;
    QSignalSpy clicks(&restored, &ZEPCheckBox::Click);
    restored.ReadProperties(onlyCaption);
    EXPECT_FALSE(restored.Value());
    EXPECT_TRUE(restored.Enabled());
    EXPECT_EQ(restored.Caption(), u"&Confirm before print");
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ZEPCheckBoxTest, EnabledIsItsOwnStateInsideADisabledPage) {
    Window()->setEnabled(false);
    EXPECT_TRUE(box->Enabled());
    PropertyBag saved;
    box->WriteProperties(saved);
    EXPECT_TRUE(saved.ReadProperty(QStringLiteral("Enabled")).toBool());
}

} // namespace
