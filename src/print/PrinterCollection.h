#pragma once

#include "core/Units.h"

#include <QFuture>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class Printer;

// One installed printer as the collection lists it.
struct PrinterInfo {
    QString DeviceName;  // the name users see
    QString Port;        // where it prints (a device URI here)
    qint16 PaperBin = 0; // its current bin number, 0 when it has none

    friend bool operator==(const PrinterInfo&, const PrinterInfo&) = default;
};

// One input bin of a printer: a non-zero number stable for the printer, and a name of at
// most 24 characters.
struct PaperBinInfo {
    qint16 Number = 0;
    QString Name;

    friend bool operator==(const PaperBinInfo&, const PaperBinInfo&) = default;
};

// The installed printers and the current printer. The current printer stays current from
// one job to the next; before any Select it is the default printer.
class PrinterCollection {
public:
    virtual ~PrinterCollection() = default;

    // Whether the printers are known. A collection that reads them in the background makes
    // every other call wait for them until then.
    virtual bool Loaded() const { return true; }
    // Finished once the printers are known; starts reading them when not started yet.
    virtual QFuture<void> Loading() { return QtFuture::makeReadyFuture(); }

    virtual int Count() const = 0;
    // Entry index, 0 to Count()-1.
    virtual PrinterInfo Entry(int index) const = 0;
    // The device name of the default printer; empty when there is none.
    virtual QString DefaultPrinterName() const = 0;
    // The bins of a printer in the order it reports them; empty when it reports none or
    // cannot be asked (never an error).
    virtual QList<PaperBinInfo> Bins(const QString& deviceName, const QString& port) const = 0;

    // The portrait width and height, in whole twips, of the paper entry index prints on, as
    // its Width and Height give them. A collection that knows no paper sizes has US Letter.
    virtual QSize PaperTwips(int /*index*/) const {
        return {int(units::InchesToTwips(8.5)), int(units::InchesToTwips(11))};
    }

    // The part of that paper entry index can print on, in twips on the upright sheet; none
    // when it prints to the paper's edges or does not say (a PDF file has no margins).
    virtual std::optional<QRectF> PrintableTwips(int /*index*/) const { return std::nullopt; }

    // Makes entry index the current printer, with its adjustment from the settings file set
    // on it (none for a printer that takes none). Every job selects its printer this way, so
    // every job on a printer is adjusted alike. May throw PrintError.
    void Select(int index);
    virtual Printer& Current() = 0;

    // Whether entry index is a real printer that an adjustment corrects; a file takes none.
    virtual bool TakesAdjustment(int /*index*/) const { return true; }

protected:
    // Makes entry index the current printer. May throw PrintError.
    virtual void SelectEntry(int index) = 0;
};
