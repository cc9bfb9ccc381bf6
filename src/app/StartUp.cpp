#include "StartUp.h"

#include "core/DataPaths.h"
#include "ui/QtUserPrompts.h"
#include "ui/frmMain.h"

#include <QFileInfo>
#include <exception>

namespace basGlobal {

std::unique_ptr<frmMain> StartUp() {
    try {
        const DataLocationInputs inputs = CurrentDataLocationInputs();
        const QString dataFolder = DataFolderFor(inputs);
        const DataPaths paths = DataPathsFor(dataFolder, inputs.separator);
        EnsurePrivateFolder(dataFolder);
        (void)paths;
        auto window = std::make_unique<frmMain>();
        window->show();
        return window;
    } catch (const std::exception& error) {
        QtUserPrompts().ShowInfo(QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
}

} // namespace basGlobal
