#include "StartUp.h"

#include "catalog/InstalledLabelSheets.h"
#include "core/DataPaths.h"

#include <exception>

namespace basGlobal {

std::unique_ptr<Program> StartUp() {
    auto program = std::make_unique<Program>();
    try {
        const DataLocationInputs inputs = CurrentDataLocationInputs();
        const QString dataFolder = DataFolderFor(inputs);
        const DataPaths paths = DataPathsFor(dataFolder, inputs.separator);
        // The first save of a new user needs the folder; failing here is not an error, the
        // saves report their own messages.
        EnsurePrivateFolder(dataFolder);
        MainServices services{
            paths, program->prompts, program->shell, program->printers, program->sound, nullptr,
            {}};
        CupsPrinterCollection& printers = program->printers;
        printers.SetSavedFileNotifier(&program->notifier);
        services.confirmation = &program->confirmation;
        services.nameNextJob = [&printers](const QString& name) { printers.SetDocumentName(name); };
        program->window = std::make_unique<frmMain>(services);
        program->prompts.SetParent(program->window.get());
        program->confirmation.SetParent(program->window.get());
        program->window->show();
        // The label type dialog then opens without reading the installed templates.
        LabelSheets::StartReadingInstalled();
        return program;
    } catch (const std::exception& error) {
        program->prompts.ShowInfo(QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
}

} // namespace basGlobal
