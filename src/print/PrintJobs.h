#pragma once

#include "LabelGrid.h"
#include "ListPrint.h"
#include "MainWindowState.h"
#include "PrintHost.h"
#include "PrintPreview.h"
#include "PrinterCollection.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

// The Print command and the envelope and label jobs, over the main window's state.
//
// An error after drawing began ends a job without EndDoc: nothing half drawn is sent. The
// printer backend drops such an unfinished document when the next job starts on it or when
// it is destroyed.
class PrintJobs {
    Q_DECLARE_TR_FUNCTIONS(PrintJobs)

public:
    // Why a job cannot print now, found before anything is drawn, and the list where the
    // user puts it right (none when the fix is outside the window, e.g. a hand-edited file).
    struct Refusal {
        QString Reason;
        std::optional<PrintHost::Focus> FixAt;
        // A value typed on the page: said in a message before anything is asked, as a
        // dialog's own checks do, rather than in place of the confirmation's picture.
        bool BeforeAsking = false;
    };

    // playPrintedSound runs after a job ended its document; its failures are not reported.
    // confirmation shows the question before printing with the page; without one the
    // question is asked with AskYesNo alone.
    PrintJobs(MainWindowState& state, PrinterCollection& printers, UserPrompts& prompts,
              PrintHost& host, std::function<void()> playPrintedSound,
              PrintConfirmation* confirmation = nullptr);

    // The Click of cmdPrint: copies the controls into the state, then prints an envelope on
    // the Envelopes page or labels on the Labels page, after the confirm question (with the
    // page it will print) when ConfirmPrint is on, with the busy pointer shown. A label run that
    // printed is stored with UpdateLabelType; after every label run the state goes back into the
    // controls.
    void PrintClick();

    // Prints one envelope. Every failure ends up as a message; nothing is thrown.
    void EnvelopePrint();

    // Prints LabelNbrPrint labels from the start row and column of CurrentLabelType and,
    // when the document ended, advances them. True when the labels were printed.
    bool LabelsPrint();

    // How a list run from the window ended.
    enum class ListOutcome { Printed, NotPrinted, Cancelled };
    struct ListRunResult {
        ListOutcome Outcome = ListOutcome::NotPrinted;
        int Pieces = 0; // labels or envelopes printed
        int Sheets = 0; // sheets of labels printed
        // What will be cut, as the confirmation says it; empty when nothing is.
        QString Warning;
    };

    // Prints one label (on the Labels page) or one envelope (on the Envelopes page) for each
    // address, by the list runs' job, with the window's settings: the controls are copied
    // into the state, the confirm question shows the run's first sheet or envelope when
    // ConfirmPrint is on, and progress may stop the run before anything is sent. A label run
    // that printed stores the next start position with UpdateLabelType; the address boxes
    // keep their text. Every failure ends up as a message.
    ListRunResult ListPrintClick(const QStringList& addresses,
                                 const listprint::RunProgress& progress = {});

    // What the list run would print first, for the confirmation.
    PrintPreview ListLabelsPreview(const QStringList& addresses) const;
    PrintPreview ListEnvelopePreview(const QStringList& addresses) const;

    // Asks the current printer for its high print quality.
    void SetHighPrintQuality();

    // What the envelope job and the label job would print now, for the confirmation; no
    // printer is selected and nothing is asked.
    PrintPreview EnvelopePreview() const;
    PrintPreview LabelsPreview() const;

    // The first reason, in the jobs' order, why the envelope or the label job would stop
    // before drawing; none when it can print.
    std::optional<Refusal> EnvelopeRefusal() const;
    // countMatters: false for a list run, which prints one label an address whatever
    // LabelNbrPrint holds.
    std::optional<Refusal> LabelsRefusal(bool countMatters = true) const;

private:
    // The envelope preview of state, which differs from the window's only in its address.
    PrintPreview EnvelopePreviewOf(const MainWindowState& state) const;
    // A label preview without its drawing: the paper, the sheet's labels and the run's
    // summary for count labels; extent tells the run's first sheet.
    PrintPreview SheetPreview(const std::optional<Refusal>& refusal, int count,
                              labelgrid::RunExtent& extent) const;
    ListRunResult ListLabelsPrint(const QStringList& addresses,
                                  const listprint::RunProgress& progress);
    ListRunResult ListEnvelopesPrint(const QStringList& addresses,
                                     const listprint::RunProgress& progress);
    // Shows why the job stopped.
    void Report(const std::exception& error);
    // The printer named exactly deviceName made current; null (and a message) when none is.
    Printer* SelectPrinter(const QString& deviceName);
    // Sends the keyboard focus to a list on the Options page, brought to the front.
    void ShowOptionsPage(PrintHost::Focus list);
    // Shows the reason and sends the focus where it is put right.
    void Refuse(const Refusal& refusal);
    void FocusOnFix(const Refusal& refusal);
    void PlaySound();
    // The confirm question, with the page when a confirmation is given. A job that cannot
    // print is not asked about: the confirmation (or a message) says why, and it is refused.
    bool Confirmed(const QString& question, const PrintPreview& preview,
                   const std::optional<Refusal>& refusal);
    // The Intelligent Mail serial number as stored now, into the state.
    void TakeStoredSerialNumber();
    // The entry named exactly deviceName, as SelectPrinter finds it.
    std::optional<int> PrinterIndex(const QString& deviceName) const;

    MainWindowState& state_;
    PrinterCollection& printers_;
    UserPrompts& prompts_;
    PrintHost& host_;
    std::function<void()> playPrintedSound_;
    PrintConfirmation* confirmation_;
};
