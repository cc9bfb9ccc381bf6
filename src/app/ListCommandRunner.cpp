#include "ListCommandRunner.h"

#include "core/DataPaths.h"
#include "print/cups/CupsPrinterCollection.h"
#include "print/pdf/PdfFileSink.h"

#include <QCoreApplication>
#include <memory>

namespace {

// --pdf: the page printer, on the selected printer's paper, delivers to the file.
class PagePrinterFileRedirect : public PdfFileRedirect {
public:
    explicit PagePrinterFileRedirect(CupsPrinterCollection& printers) : printers_(printers) {}

    void Redirect(const QString& path, bool force) override {
        sink_ = std::make_unique<PdfFileSink>(path, force);
        PdfPagePrinter& printer = printers_.CurrentPagePrinter();
        printer.SetDestination(sink_.get(), printer.PaperSize());
    }

private:
    CupsPrinterCollection& printers_;
    std::unique_ptr<PdfFileSink> sink_;
};

} // namespace

CommandResult RunListCommand(const ListRequest& request) {
    const basGlobal::DataLocationInputs inputs = basGlobal::CurrentDataLocationInputs();
    const QString dataFolder = basGlobal::DataFolderFor(inputs);
    basGlobal::EnsurePrivateFolder(dataFolder);
    const DataPaths paths = basGlobal::DataPathsFor(dataFolder, inputs.separator);

    // Importing favorites prints nothing: CUPS is not asked.
    CupsPrinterCollection printers(PdfFolderSink::DefaultFolder(),
                                   request.kind == ListRequest::Kind::ImportFavorites
                                       ? CupsPrinterCollection::CupsAccess::Skip
                                       : CupsPrinterCollection::CupsAccess::Query);
    //: The print job's title, also the start of a PDF file's name.
    printers.SetDocumentName(request.kind == ListRequest::Kind::Envelopes
                                 ? QCoreApplication::translate("ListCommand", "Envelopes")
                                 : QCoreApplication::translate("ListCommand", "Labels"));
    PagePrinterFileRedirect redirect(printers);
    ListCommand command(paths, printers, &redirect);
    return command.Run(request);
}
