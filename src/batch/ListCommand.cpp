#include "ListCommand.h"

#include "CollectingPrompts.h"
#include "CountText.h"
#include "lists/AddressListReader.h"
#include "lists/CountryFormats.h"
#include "print/JobChecks.h"
#include "print/ListPrint.h"
#include "print/PaperSources.h"
#include "print/PrintError.h"
#include "print/Printer.h"
#include "print/PrinterLookup.h"
#include "print/SavedState.h"
#include "settings/basINI.h"
#include "store/StoreLimits.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <new>
#include <stdexcept>

namespace {

// A failure that ends the command with its message.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The messages naming a kind of stored type.
struct TypeTexts {
    const char* notChosen;
    const char* notFound;
};

constexpr TypeTexts kLabelTypeTexts{
    QT_TRANSLATE_NOOP("ListCommand", "no label type is chosen; give --label-type NAME"),
    //: %1 is the name given, %2 the names of the stored label types.
    QT_TRANSLATE_NOOP("ListCommand", "there is no label type named \"%1\" (known: %2)")};
constexpr TypeTexts kEnvelopeTypeTexts{
    QT_TRANSLATE_NOOP("ListCommand", "no envelope type is chosen; give --envelope-type NAME"),
    //: %1 is the name given, %2 the names of the stored envelope types.
    QT_TRANSLATE_NOOP("ListCommand", "there is no envelope type named \"%1\" (known: %2)")};

// Fails with the store's own messages when loading or saving it asked or told anything:
// with nobody to answer, a file that cannot be read wholly is an error.
void ThrowIfPrompted(const CollectingPrompts& prompts) {
    if (!prompts.messages.isEmpty()) {
        QString message = prompts.messages.join(u'\n');
        message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        throw CommandError(message);
    }
}

// The stored type named name, case ignored; the first one when several share it.
template <class Record>
Record FindType(const QList<Record>& slots, const QString& name, const TypeTexts& texts) {
    if (name.isEmpty()) {
        throw CommandError(QCoreApplication::translate("ListCommand", texts.notChosen));
    }
    QStringList known;
    for (qsizetype i = 1; i < slots.size(); ++i) {
        if (slots.at(i).Deleted) {
            continue;
        }
        if (slots.at(i).Name.compare(name, Qt::CaseInsensitive) == 0) {
            return slots.at(i);
        }
        known.append(slots.at(i).Name);
    }
    throw CommandError(QCoreApplication::translate("ListCommand", texts.notFound)
                           .arg(name, known.isEmpty()
                                          ? QCoreApplication::translate("ListCommand", "none",
                                                                        "no types are stored")
                                          : known.join(u", ")));
}

int PrinterIndex(const PrinterCollection& printers, const QString& name) {
    return basPrinters::FindPrinter(printers, name).value_or(-1);
}

// The tray the window would feed from, by the window's own rule.
std::optional<int> PaperBin(const PrinterCollection& printers, int index,
                            const QString& manualSource) {
    qint16 defaultBin = 0;
    const basPaperSources::PaperSourceList list =
        basPaperSources::PrinterSources(printers, printers.Entry(index).DeviceName, &defaultBin);
    const std::optional<basPaperSources::PaperSourceEntry> chosen =
        basPaperSources::ChosenSource(list, defaultBin, manualSource);
    return chosen ? std::optional<int>(chosen->Bin) : std::nullopt;
}

// What the summary adds about the list itself: records without an address, and columns
// nothing was read from while some addresses lack a town or a postcode.
QString ListNotes(const AddressList& list) {
    QString notes;
    if (list.skipped > 0) {
        //: Part of a summary line: starts with "; ". %1 is a count such as "2 records".
        notes += QCoreApplication::translate("ListCommand", "; skipped %1 without an address")
                     .arg(CountText::Records(list.skipped));
    }
    if (!list.ignoredColumns.isEmpty()) {
        //: Part of a summary line: starts with "; ". %1 names the columns of the file.
        notes += QCoreApplication::translate("ListCommand", "; columns not read: %1")
                     .arg(list.ignoredColumns.join(QStringLiteral(", ")));
    }
    return notes;
}

// At most this many rows are named; the rest are counted.
constexpr int kMostRowsNamed = 10;

// "rows 4, 17 and 230", or "rows 4, 17, ... and 12 more".
QString Rows(const QList<int>& addresses, const AddressList& list) {
    QStringList rows;
    for (qsizetype i = 0; i < addresses.size() && i < kMostRowsNamed; ++i) {
        rows.append(QString::number(list.lines.value(addresses.at(i))));
    }
    const qsizetype more = addresses.size() - rows.size();
    if (more > 0) {
        //: %1 lists row numbers ("4, 17, 230"), %2 counts the rows not listed.
        return QCoreApplication::translate("ListCommand", "rows %1 and %2 more")
            .arg(rows.join(QStringLiteral(", ")))
            .arg(more);
    }
    const QString last = rows.takeLast();
    if (rows.isEmpty()) {
        //: %1 is the row number of an address in the list file.
        return QCoreApplication::translate("ListCommand", "row %1").arg(last);
    }
    //: %1 lists row numbers ("4, 17"), %2 is the last row number.
    return QCoreApplication::translate("ListCommand", "rows %1 and %2")
        .arg(rows.join(QStringLiteral(", ")), last);
}

// What the summary says of pieces that will be cut: how many, and which rows of the list.
QString CutNotes(const listprint::RunCuts& cuts, const AddressList& list,
                 QString (*count)(qsizetype)) {
    if (cuts.addresses.isEmpty()) {
        return {};
    }
    //: Part of a summary line: starts with "; ". %1 is a count such as "2 addresses", %2
    //: names their rows, such as "rows 4 and 17".
    return QCoreApplication::translate("ListCommand", "; %1 will be cut (%2)")
        .arg(count(cuts.addresses.size()), Rows(cuts.addresses, list));
}

// A sheet or envelope that does not fit the paper, after the summary.
QString SheetNote(const listprint::RunCuts& cuts) {
    return cuts.sheet.isEmpty() ? QString() : QStringLiteral(". ") + cuts.sheet;
}

// The line for standard error naming what will be cut; the job was printed all the same.
QString CutLine(const QString& warning) {
    return warning.isEmpty() ? QString() : QStringLiteral("plimbo: ") + warning + u'\n';
}

} // namespace

ListCommand::ListCommand(DataPaths paths, PrinterCollection& printers, PdfFileRedirect* pdf)
    : paths_(std::move(paths)), printers_(printers), pdf_(pdf) {}

CommandResult ListCommand::Run(const ListRequest& request) {
    CommandResult result;
    try {
        // Addresses in the sender's own country need no country line.
        MainWindowState saved;
        basSavedState::ReadPrintState(saved, printers_.DefaultPrinterName());
        const QString home = countryformats::HomeCountry(saved.ReturnAddress, QLocale::system());
        const AddressList list = addresslist::ReadFile(request.file, home);
        if (list.addresses.isEmpty()) {
            const QString name = request.file == QLatin1String(addresslist::kStandardInput)
                                     ? tr("standard input")
                                     : request.file;
            if (list.skipped > 0) {
                //: %1 is the list file's name, %2 a count such as "2 records".
                throw CommandError(tr("%1: holds no address (%2 without one)")
                                       .arg(name, CountText::Records(list.skipped)));
            }
            //: %1 is the list file's name.
            throw CommandError(tr("%1: holds no address").arg(name));
        }
        QString warning;
        switch (request.kind) {
        case ListRequest::Kind::Labels:
            result.out = PrintLabels(request, list, warning);
            break;
        case ListRequest::Kind::Envelopes:
            result.out = PrintEnvelopes(request, list, warning);
            break;
        case ListRequest::Kind::ImportFavorites:
            result.out = ImportFavorites(list);
            break;
        }
        result.out += u'\n';
        result.err = CutLine(warning);
    } catch (const AddressListError& error) {
        result.exitCode = 1;
        result.err = QStringLiteral("plimbo: ") + error.Describe() + u'\n';
    } catch (const PrintError& error) {
        result.exitCode = 1;
        result.err = QStringLiteral("plimbo: ") + error.Description() + u'\n';
    } catch (const CommandError& error) {
        result.exitCode = 1;
        result.err = QStringLiteral("plimbo: ") + error.Message() + u'\n';
    } catch (const std::bad_alloc&) {
        result.exitCode = 1;
        result.err = QStringLiteral("plimbo: ") + tr("not enough memory for this list") + u'\n';
    } catch (const std::exception& error) {
        result.exitCode = 1;
        result.err = QStringLiteral("plimbo: ") + QString::fromLocal8Bit(error.what()) + u'\n';
    }
    if (result.exitCode != 0) {
        result.out.clear(); // nothing was done: no summary
    }
    return result;
}

QString ListCommand::OpenPrinter(const ListRequest& request, const QString& savedPrinter,
                                 int& selectedIndex) {
    if (!request.pdf.isEmpty()) {
        if (!pdf_) {
            throw CommandError(tr("this program cannot write PDF files"));
        }
        if (QFileInfo::exists(request.pdf) && !request.force) {
            //: %1 is the PDF file's name.
            throw CommandError(tr("%1: the file exists; --force replaces it").arg(request.pdf));
        }
        // The printer only lends its paper size to the file; without it, the default's.
        int index = PrinterIndex(printers_, savedPrinter);
        if (index < 0) {
            index = PrinterIndex(printers_, printers_.DefaultPrinterName());
        }
        if (index < 0) {
            throw CommandError(tr("no printer is installed"));
        }
        printers_.Select(index);
        pdf_->Redirect(request.pdf, request.force);
        // The file is not that printer's sheet: its feed does not move the marks.
        printers_.Current().SetAdjustment(PrinterAdjustment{});
        selectedIndex = index;
        //: Where the job went, in the summary "Printed ... %4": %1 is the PDF file's name.
        return tr("to %1").arg(request.pdf);
    }
    const QString name = request.printer.isEmpty() ? savedPrinter : request.printer;
    if (name.isEmpty()) {
        throw CommandError(tr("no printer is chosen; give --printer NAME"));
    }
    const int index = PrinterIndex(printers_, name);
    if (index < 0) {
        throw CommandError(tr("The specified printer (%1) cannot be found.").arg(name));
    }
    printers_.Select(index);
    selectedIndex = index;
    //: Where the job went, in the summary "Printed ... %4": %1 is the printer's name.
    return tr("on %1").arg(printers_.Entry(index).DeviceName);
}

std::optional<QRectF> ListCommand::PrintableArea(const ListRequest& request, int index) const {
    // A PDF file takes everything drawn on its page.
    return request.pdf.isEmpty() ? printers_.PrintableTwips(index) : std::nullopt;
}

QString ListCommand::PrintLabels(const ListRequest& request, const AddressList& list,
                                 QString& warning) {
    CollectingPrompts prompts;
    basLabel labels(paths_.LabelDataFile, prompts);
    labels.LoadLabelTypes();
    ThrowIfPrompted(prompts);
    MainWindowState state;
    basSavedState::ReadPrintState(state, printers_.DefaultPrinterName());
    const QString typeName =
        request.typeName.isEmpty() ? state.CurrentLabelType.Name : request.typeName;
    state.CurrentLabelType = FindType(labels.LabelTypes(), typeName, kLabelTypeTexts);
    // The window's checks, with the stored start position in place of the typed one.
    if (const auto fault = jobchecks::LabelTypeFault(state.CurrentLabelType)) {
        throw CommandError(*fault);
    }
    if (const auto fault = jobchecks::StartPositionFault(state.CurrentLabelType)) {
        throw CommandError(fault->Message);
    }

    int index = -1;
    const QString where = OpenPrinter(request, state.LabelPrinter, index);
    const listprint::LabelRun run = listprint::PrintLabels(
        printers_.Current(), state, list.addresses, PrintableArea(request, index));
    warning = run.cuts.warning;

    LabelType stored = state.CurrentLabelType;
    stored.StartRow = float(run.nextRow);
    stored.StartColumn = float(run.nextColumn);
    labels.UpdateLabelType(stored);
    if (!labels.SaveLabelTypes()) {
        //: %1 is the store's own message saying why.
        throw CommandError(tr("the labels were printed, but the next start position could not "
                              "be stored: %1")
                               .arg(prompts.messages.join(u' ')));
    }
    QString notes;
    if (run.shrunk > 0) {
        //: Part of a summary line: starts with "; ". %1 is a count such as "2 addresses".
        notes = tr("; %1 in a smaller font to fit").arg(CountText::Addresses(run.shrunk));
    }
    notes += CutNotes(run.cuts, list, CountText::Addresses);
    //: %1 counts labels, %2 sheets, %3 is the label type, %4 where the job went ("on
    //: PRINTER" or "to FILE"); %7, %8 and %9 add notes that start with "; " or ". ".
    return tr("Printed %1 on %2 (%3) %4; next label: column %5, row %6%7%8%9")
        .arg(CountText::Labels(run.labels), CountText::Sheets(run.sheets), stored.Name, where)
        .arg(run.nextColumn)
        .arg(run.nextRow)
        .arg(notes, ListNotes(list), SheetNote(run.cuts));
}

QString ListCommand::PrintEnvelopes(const ListRequest& request, const AddressList& list,
                                    QString& warning) {
    CollectingPrompts prompts;
    basEnvelope envelopes(paths_.EnvelopeDataFile, prompts);
    envelopes.LoadEnvelopeTypes();
    ThrowIfPrompted(prompts);
    MainWindowState state;
    basSavedState::ReadPrintState(state, printers_.DefaultPrinterName());
    const QString typeName =
        request.typeName.isEmpty() ? state.CurrentEnvelopeType.Name : request.typeName;
    state.CurrentEnvelopeType = FindType(envelopes.EnvelopeTypes(), typeName, kEnvelopeTypeTexts);
    if (const auto fault = jobchecks::EnvelopeTypeFault(state.CurrentEnvelopeType)) {
        throw CommandError(*fault);
    }

    int index = -1;
    const QString where = OpenPrinter(request, state.EnvelopePrinter, index);
    // A tray picked by hand belongs to the printer it was picked on.
    const bool savedPrinter = basPrinters::FindPrinter(printers_, state.EnvelopePrinter) == index;
    const std::optional<int> bin =
        PaperBin(printers_, index, savedPrinter ? state.ManualSource : QString());
    // The serials are taken before printing, so the window or another list command printing
    // meanwhile cannot take them too; those not printed go back.
    const bool intelligentMail =
        state.PrintBarcode && state.Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail;
    const qint32 taken = intelligentMail ? qint32(list.addresses.size()) : 0;
    if (intelligentMail) {
        state.Barcode.SerialNumber = basINI::TakeSerialNumbers(state.Barcode.SerialNumber, taken);
    }
    const qint32 firstTaken = state.Barcode.SerialNumber;
    qint32 printed = 0;
    const auto giveBack = qScopeGuard([&] {
        if (taken > 0 && firstTaken != BarcodeSettings::kUnreadableSerial) {
            basINI::GiveBackSerialNumbers(firstTaken + taken, firstTaken + printed);
        }
    });
    const listprint::EnvelopeRun run = listprint::PrintEnvelopes(
        printers_.Current(), state, list.addresses, bin, PrintableArea(request, index));
    printed = run.intelligentMail;
    // The envelope larger than the paper is part of what will be cut.
    QStringList cut{run.cuts.sheet, run.cuts.warning};
    cut.removeAll(QString());
    warning = cut.join(u' ');

    QString notes;
    if (run.withoutBarcode > 0) {
        //: Part of a summary line: starts with "; ". %1 is a number of envelopes.
        notes = tr("; %1 without a barcode (no ZIP code found)").arg(run.withoutBarcode);
    }
    if (run.intelligentMail > 0) {
        const qint32 next = run.firstSerialNumber + run.intelligentMail;
        //: Part of a summary line: starts with "; ". Intelligent Mail is a barcode's name.
        notes += tr("; Intelligent Mail serial numbers %1 to %2")
                     .arg(run.firstSerialNumber)
                     .arg(next - 1);
    }
    notes += CutNotes(run.cuts, list, CountText::Envelopes);
    //: %1 counts envelopes, %2 is the envelope type, %3 where the job went ("on PRINTER" or
    //: "to FILE"); %4 and %5 add notes that start with "; ".
    return tr("Printed %1 (%2) %3%4%5")
        .arg(CountText::Envelopes(run.envelopes), state.CurrentEnvelopeType.Name, where, notes,
             ListNotes(list));
}

QString ListCommand::ImportFavorites(const AddressList& list) {
    CollectingPrompts prompts;
    basFavorites favorites(paths_.FavoritesDataFile, prompts);
    favorites.LoadFavorites();
    ThrowIfPrompted(prompts);
    QSet<QString> present(favorites.Favorites().cbegin(), favorites.Favorites().cend());
    int added = 0;
    int already = 0;
    int overLimit = 0;
    for (const QString& address : list.addresses) {
        if (present.contains(address)) {
            ++already;
        } else if (favorites.Favorites().size() >= basStoreLimits::kMaxEntries) {
            ++overLimit;
        } else {
            favorites.AddFavorite(address);
            present.insert(address);
            ++added;
        }
    }
    if (!favorites.SaveFavorites()) {
        throw CommandError(prompts.messages.join(u' '));
    }
    //: %1 is a count such as "2 addresses", %2 a number of addresses.
    QString text = tr("Added %1 to the favorites; skipped %2 already there")
                       .arg(CountText::Addresses(added))
                       .arg(already);
    if (overLimit > 0) {
        //: Part of a summary line: starts with "; ". %1 is a number of addresses.
        text += tr("; skipped %1 over the limit of %2 favorites")
                    .arg(overLimit)
                    .arg(basStoreLimits::kMaxEntries);
    }
    return text + ListNotes(list);
}
