#include "AppInfo.h"

#include <QCoreApplication>

namespace basGlobal {

QString AppTitle() {
    return QCoreApplication::applicationName();
}

} // namespace basGlobal
