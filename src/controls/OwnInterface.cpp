#include "OwnInterface.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <utility>

namespace {

void DropIfNotOwn(QObject* object, OwnInterface::IsOwn isOwn) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made && !isOwn(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// The objects claimed while no screen reader ran, settled when one starts.
class Pending : public QAccessible::ActivationObserver {
public:
    static Pending& Instance() {
        static Pending* pending = [] {
            auto* made = new Pending;
            QAccessible::installActivationObserver(made);
            return made;
        }();
        return *pending;
    }

    void Add(QObject* object, OwnInterface::IsOwn isOwn) {
        claims_.removeIf([](const auto& claim) { return claim.first.isNull(); });
        claims_.append({object, isOwn});
    }

    void accessibilityActiveChanged(bool active) override {
        if (!active) {
            return;
        }
        const auto claims = std::exchange(claims_, {});
        for (const auto& claim : claims) {
            if (claim.first) {
                DropIfNotOwn(claim.first, claim.second);
            }
        }
    }

private:
    QList<std::pair<QPointer<QObject>, OwnInterface::IsOwn>> claims_;
};

} // namespace

namespace OwnInterface {

void Claim(QObject* object, IsOwn isOwn) {
    if (!object) {
        return;
    }
    if (QAccessible::isActive()) {
        DropIfNotOwn(object, isOwn);
    } else {
        Pending::Instance().Add(object, isOwn);
    }
}

} // namespace OwnInterface
