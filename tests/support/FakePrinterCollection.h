#pragma once

#include "RecordingPrinter.h"
#include "print/PrintError.h"
#include "print/PrinterCollection.h"

#include <QList>
#include <QMap>
#include <QPromise>
#include <QStringList>
#include <memory>
#include <vector>

// Installed printers, each with its own RecordingPrinter, and their bins. Before any
// Select the current printer is the default printer's (or the first one's).
class FakePrinterCollection : public PrinterCollection {
public:
    // Adds a printer; its bins are given in the order it reports them.
    RecordingPrinter& Add(const QString& deviceName, qint16 paperBin = 0,
                          const QList<PaperBinInfo>& binList = {},
                          const QString& port = QString()) {
        const QString where = port.isEmpty() ? QStringLiteral("fake:/") + deviceName : port;
        entries.append({deviceName, where, paperBin});
        bins.insert(where, binList);
        printers_.push_back(std::make_unique<RecordingPrinter>());
        return *printers_.back();
    }

    RecordingPrinter& PrinterAt(int index) { return *printers_.at(std::size_t(index)); }
    RecordingPrinter& PrinterNamed(const QString& name) {
        for (int i = 0; i < Count(); ++i) {
            if (entries.at(i).DeviceName == name) {
                return PrinterAt(i);
            }
        }
        throw PrintError(QStringLiteral("no fake printer ") + name);
    }
    // The printer whose Current() the jobs would get now.
    int CurrentIndex() const {
        if (current_ >= 0) {
            return current_;
        }
        for (int i = 0; i < Count(); ++i) {
            if (entries.at(i).DeviceName == defaultName) {
                return i;
            }
        }
        return 0;
    }

    // Loading: the printers are being read until Finish, or until a call that needs them
    // waits for them (counted in waits).
    void StartLoading() {
        loaded = false;
        loading_ = std::make_unique<QPromise<void>>();
        loading_->start();
    }
    void Finish() {
        loaded = true;
        loading_->finish();
    }
    bool Loaded() const override { return loaded; }
    QFuture<void> Loading() override {
        return loading_ ? loading_->future() : QtFuture::makeReadyFuture();
    }

    int Count() const override {
        Wait();
        return int(entries.size());
    }
    PrinterInfo Entry(int index) const override {
        Wait();
        return entries.at(index);
    }
    QString DefaultPrinterName() const override {
        Wait();
        return defaultName;
    }
    QList<PaperBinInfo> Bins(const QString& deviceName, const QString& port) const override {
        Wait();
        binQueries.append(deviceName + QStringLiteral(" @ ") + port);
        return bins.value(port);
    }
    // The paper of each printer is its RecordingPrinter's portrait size.
    QSize PaperTwips(int index) const override {
        return printers_.at(std::size_t(index))->portraitSize;
    }
    // A printer's printable area is its entry in printable, else none.
    std::optional<QRectF> PrintableTwips(int index) const override {
        return printable.contains(index) ? std::optional<QRectF>(printable.value(index))
                                         : std::nullopt;
    }
    void SelectEntry(int index) override {
        Wait();
        selected.append(index);
        if (!selectError.isEmpty()) {
            throw PrintError(selectError);
        }
        current_ = index;
    }
    Printer& Current() override {
        Wait();
        return PrinterAt(CurrentIndex());
    }
    bool TakesAdjustment(int index) const override { return !files.contains(index); }

    QList<PrinterInfo> entries;
    QMap<QString, QList<PaperBinInfo>> bins; // by port, so two printers may share a name
    QString defaultName;
    QMap<int, QRectF> printable;    // by index; twips on the upright sheet
    QList<int> files;               // entries that write a file and take no adjustment
    QString selectError;            // when set, Select throws it
    QList<int> selected;            // every Select, in order
    mutable QStringList binQueries; // "name @ port" of every Bins call
    mutable bool loaded = true;
    mutable int waits = 0; // calls that waited for the printers

private:
    void Wait() const {
        if (!loaded) {
            ++waits;
            loaded = true;
        }
    }

    std::unique_ptr<QPromise<void>> loading_;
    std::vector<std::unique_ptr<RecordingPrinter>> printers_;
    int current_ = -1;
};
