#include "catalog/InstalledLabelSheets.h"

#include "catalog/LabelSheetChoices.h"
#include "catalog/LabelTemplateReader.h"

#include <QStringList>
#include <future>
#include <mutex>

namespace {

struct Kept {
    std::mutex lock;
    QStringList folders;
    std::shared_future<QList<LabelSheet>> choices;
};

Kept& Cache() {
    static Kept kept;
    return kept;
}

// The read of the folders found now: the one kept when they are the same, else a new one.
std::shared_future<QList<LabelSheet>> ReadOf(std::launch how) {
    const QStringList folders = LabelTemplates::InstalledFolders();
    Kept& kept = Cache();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (!kept.choices.valid() || kept.folders != folders) {
        kept.folders = folders;
        kept.choices = std::async(how, [folders] {
                           return LabelSheets::Choices(LabelTemplates::ReadFolders(folders).sheets);
                       }).share();
    }
    return kept.choices;
}

} // namespace

namespace LabelSheets {

void StartReadingInstalled() {
    ReadOf(std::launch::async);
}

QList<LabelSheet> InstalledChoices() {
    return ReadOf(std::launch::deferred).get();
}

} // namespace LabelSheets
