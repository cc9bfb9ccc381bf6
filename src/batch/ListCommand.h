#pragma once

#include "ListRequest.h"
#include "core/DataPaths.h"
#include "lists/AddressList.h"
#include "print/PrinterCollection.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <optional>

// Sends the next document of the current printer to a file instead (--pdf). The program
// points its page printer at the file; tests record the call.
class PdfFileRedirect {
public:
    virtual ~PdfFileRedirect() = default;
    // Called after the printer was selected and before anything is drawn. Throws PrintError
    // when the file cannot be written later (an existing file without force).
    virtual void Redirect(const QString& path, bool force) = 0;
};

struct CommandResult {
    int exitCode = 0;
    QString out; // one line for standard output
    QString err; // a message for standard error; also after a run that printed, saying
                 // what of it will be cut
};

// Runs one list command as the window would print: everything the request leaves open
// comes from the saved settings and stores. Any failure gives exit code 1 and a message,
// with nothing printed and nothing stored; a label run stores the next start position.
class ListCommand {
    Q_DECLARE_TR_FUNCTIONS(ListCommand)

public:
    // pdf: where --pdf sends a job; null when the program cannot write PDF files.
    ListCommand(DataPaths paths, PrinterCollection& printers, PdfFileRedirect* pdf);

    CommandResult Run(const ListRequest& request);

private:
    // Each returns the summary and sets warning to what will be cut, if anything.
    QString PrintLabels(const ListRequest& request, const AddressList& list, QString& warning);
    QString PrintEnvelopes(const ListRequest& request, const AddressList& list, QString& warning);
    // The printable area of the printer the job goes to; none for a PDF file.
    std::optional<QRectF> PrintableArea(const ListRequest& request, int index) const;
    QString ImportFavorites(const AddressList& list);
    // Makes the printer current and, with --pdf, sends its next document to the file.
    // Returns where the job goes, for the summary.
    QString OpenPrinter(const ListRequest& request, const QString& savedPrinter,
                        int& selectedIndex);

    DataPaths paths_;
    PrinterCollection& printers_;
    PdfFileRedirect* pdf_;
};
