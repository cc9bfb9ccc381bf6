#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

// A control's Font: a handle on the inner edit field's font, so that each change shows at
// once. Copies refer to the same field.
class ZEPFont {
public:
    explicit ZEPFont(QWidget* target) : target_(target) {}

    QString Name() const { return Get().family(); }
    void SetName(const QString& name);
    double Size() const { return Get().pointSizeF(); } // points
    void SetSize(double points);
    bool Bold() const { return Get().bold(); }
    void SetBold(bool on);
    bool Italic() const { return Get().italic(); }
    void SetItalic(bool on);
    bool Underline() const { return Get().underline(); }
    void SetUnderline(bool on);
    bool Strikethrough() const { return Get().strikeOut(); }
    void SetStrikethrough(bool on);

    QFont Value() const { return Get(); }

private:
    QFont Get() const { return target_ ? target_->font() : QFont(); }
    template <typename Change> void Apply(Change change) {
        if (target_) {
            QFont font = target_->font();
            change(font);
            target_->setFont(font);
        }
    }
    QPointer<QWidget> target_;
};
