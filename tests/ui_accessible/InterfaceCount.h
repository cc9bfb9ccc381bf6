#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <cstring>

// Counts the accessible interfaces made and dropped while it lives. Qt's cache of interfaces
// logs every interface it takes in or drops, whoever made it.
class InterfaceCount {
public:
    InterfaceCount() {
        current_ = this;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=true"));
        previous_ = qInstallMessageHandler(Count);
    }
    ~InterfaceCount() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=false"));
        current_ = nullptr;
    }
    InterfaceCount(const InterfaceCount&) = delete;
    InterfaceCount& operator=(const InterfaceCount&) = delete;

    int Made() const { return made_; }
    int Dropped() const { return dropped_; }

private:
    static void Count(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category && std::strcmp(context.category, "qt.accessibility.cache") == 0) {
            if (current_ && text.startsWith(QLatin1String("insert"))) {
                ++current_->made_;
            } else if (current_ && text.startsWith(QLatin1String("delete"))) {
                ++current_->dropped_;
            }
            return;
        }
        if (current_ && current_->previous_) {
            current_->previous_(type, context, text);
        }
    }

    static inline InterfaceCount* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    int made_ = 0;
    int dropped_ = 0;
};
