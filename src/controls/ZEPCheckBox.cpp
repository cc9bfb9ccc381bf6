#include "ZEPCheckBox.h"

#include "ControlLook.h"
#include "PropertyBag.h"

#include <QCheckBox>

namespace {
constexpr double kNewWidthTwips = 1755;
constexpr double kNewHeightTwips = 585;
} // namespace

ZEPCheckBox::ZEPCheckBox(QWidget* parent) : QWidget(parent), check_(new QCheckBox(this)) {
    check_->setObjectName(QStringLiteral("chkCheckBox"));
    check_->setText(QStringLiteral("ZEPCheckBox"));
    setFocusProxy(check_);
    // Every change of state is a click: the user's toggles and a changing Value alike.
    connect(check_, &QCheckBox::toggled, this, [this] { Q_EMIT Click(); });
    resize(ControlLook::PixelSizeOfTwips(this, kNewWidthTwips, kNewHeightTwips));
}

bool ZEPCheckBox::Value() const {
    return check_->isChecked();
}

void ZEPCheckBox::SetValue(bool value) {
    check_->setChecked(value);
    Q_EMIT PropertyChanged(QStringLiteral("Value"));
}

bool ZEPCheckBox::Enabled() const {
    // Its own state: a disabled page around the control does not change it.
    return check_->isEnabledTo(this);
}

void ZEPCheckBox::SetEnabled(bool enabled) {
    check_->setEnabled(enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

QString ZEPCheckBox::Caption() const {
    return check_->text();
}

void ZEPCheckBox::SetCaption(const QString& caption) {
    check_->setText(caption);
    Q_EMIT PropertyChanged(QStringLiteral("Caption"));
}

void ZEPCheckBox::ReadProperties(const PropertyBag& bag) {
    SetValue(bag.ReadProperty(QStringLiteral("Value"), false).toBool());
    check_->setText(bag.ReadProperty(QStringLiteral("Caption"), QString()).toString());
    check_->setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
}

void ZEPCheckBox::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("Value"), Value());
    bag.WriteProperty(QStringLiteral("Caption"), Caption());
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled());
}

void ZEPCheckBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    check_->setGeometry(rect());
}
