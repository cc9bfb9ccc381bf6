#pragma once

#include <QWidget>

class PropertyBag;
class QCheckBox;

// A check box with a caption ("&" marks the access key) whose state is a boolean Value.
// Click is raised on every user toggle and whenever writing Value changes the state.
class ZEPCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit ZEPCheckBox(QWidget* parent = nullptr);

    bool Value() const;
    void SetValue(bool value);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QString Caption() const;
    void SetCaption(const QString& caption);

    // The saved settings: "Value", "Caption", "Enabled".
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QCheckBox* CheckBox() const { return check_; }

Q_SIGNALS:
    void Click();
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCheckBox* check_;
};
