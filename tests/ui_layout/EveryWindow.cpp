/*
 * Shows each window and dialog of the program in turn with sample data, hands each one to a
 * visitor while it is shown, and hides it again afterwards. VisitEveryWindow goes through the main
 * window's pages first, then dialogs built over store files in a temporary directory, then print
 * confirmations made from the preview fixture's state. DataTexts gathers the strings those windows
 * show that come from data rather than from the program's own words, so that a translation check
 * can leave them out. QtsOwnTexts lists the standard button captions.
 */
#include "EveryWindow.h"

#include "catalog/StandardLabelSheets.h"
#include "controls/ZEPMultiLineBox.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "ui/FontChooserDialog.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/frmAbout.h"
#include "ui/frmBarcode.h"
#include "ui/frmEnvelope.h"
#include "ui/frmFavorites.h"
#include "ui/frmLabel.h"
#include "ui/frmMailingList.h"
#include "ui/frmPrinterAdjust.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString kQuestion = QStringLiteral("Are you sure you want to print this envelope?");

// A fresh list is built on each call, so the addresses the list window shows are the same ones
// DataTexts later splits into lines.
AddressList SampleList() {
    AddressList list;
    list.addresses = {QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901"),
                      QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704")};
    // Two line numbers, one skipped row with its line and one ignored column, so none of these
    // fields is empty when the list window shows them.
    list.lines = {2, 3};
    list.skipped = 1;
    list.skippedLines = {4};
    list.ignoredColumns = {QStringLiteral("Notes")};
    return list;
}

// The window is visited while it is shown, because Qt settles layouts and sizes only once a widget
// is shown; it is hidden afterwards so that only one window is open at a time.
void Show(const QString& what, QWidget& window, const EveryWindowFixture::Visitor& visit) {
    window.show();
    visit(what, window);
    window.hide();
}

} // namespace

void EveryWindowFixture::VisitEveryWindow(const Visitor& visit) {
    frmMain& main = Open();
    main.show();
    for (int page = 1; page <= 3; ++page) {
        visit(QStringLiteral("main window, page %1").arg(page), main);
        main.CyclePage(1);
    }
    main.hide();

    // The store objects below keep paths inside this directory and are declared after it, so they
    // are destroyed before the directory and its files are removed.
    QTemporaryDir dir;
    basFavorites favorites{dir.filePath("ZEPFavorites.dat"), prompts};
    basEnvelope envelopes{dir.filePath("ZEPEnvelope.dat"), prompts};
    basLabel labels{dir.filePath("ZEPLabel.dat"), prompts};
    ZEPMultiLineBox address;
    // The printer adjustment with its longest result: every value changed, landscape pages
    // turned. A printer on A4 measures in millimetres, one on Letter in inches.
    const auto adjustment = [&](const QString& printer) {
        auto dialog = std::make_unique<frmPrinterAdjust>(printers, prompts, printer);
        // "Hall A4" is the printer the fixture's constructor adds, so it is measured in
        // millimetres, while "Office Laser" does not end in A4 and gets the inch values.
        const bool metric = printer.endsWith(QLatin1String("A4"));
        dialog->chkTurnLandscape->setChecked(true);
        dialog->txtFirstLeft->setText(metric ? QStringLiteral("26.5") : QStringLiteral("1.05"));
        dialog->txtFirstTop->setText(metric ? QStringLiteral("24.5") : QStringLiteral("0.97"));
        dialog->txtSecondRight->setText(metric ? QStringLiteral("25.5") : QStringLiteral("1.02"));
        dialog->txtSecondBottom->setText(metric ? QStringLiteral("26") : QStringLiteral("1.04"));
        // Computing fills lblResult; if it stays empty, the failure message prints every prompt
        // recorded so far, so the cause can be seen.
        dialog->cmdCompute->click();
        EXPECT_FALSE(dialog->lblResult->text().isEmpty()) << prompts.all.join(u'\n').toStdString();
        return dialog;
    };
    // A table of named factories, so that each dialog is built just before its turn and destroyed
    // when the unique_ptr on the next loop pass goes out of scope.
    const struct {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"favorites", [&] { return std::make_unique<frmFavorites>(favorites, prompts, &address); }},
        {"about", [&] { return std::make_unique<frmAbout>(shell, prompts); }},
        {"font chooser", [] { return std::make_unique<FontChooserDialog>(); }},
        {"envelope type", [&] { return std::make_unique<frmEnvelope>(envelopes, prompts, shell); }},
        {"label type", [&] { return std::make_unique<frmLabel>(labels, prompts, shell); }},
        {"barcode", [&] { return std::make_unique<frmBarcode>(BarcodeSettings(), prompts); }},
        {"printer adjustment, inches", [&] { return adjustment(QStringLiteral("Office Laser")); }},
        {"printer adjustment, millimetres", [&] { return adjustment(QStringLiteral("Hall A4")); }},
        {"list window",
         [&] {
             ListRunPlan plan;
             // The plan takes both the name and the whole value of the preview fixture's current
             // label type, so the list window's sheet matches the label window's.
             plan.typeName = preview.state.CurrentLabelType.Name;
             plan.printer = QStringLiteral("Office Laser");
             plan.labelType = preview.state.CurrentLabelType;
             return std::make_unique<frmMailingList>(SampleList(), QStringLiteral("club.csv"),
                                                     plan);
         }},
    };
    for (const auto& d : dialogs) {
        const std::unique_ptr<QWidget> dialog = d.make();
        Show(QString::fromLatin1(d.what), *dialog, visit);
    }

    // All three confirmations draw their jobs from this one object, which is built from the
    // preview fixture's state.
    PrintJobs jobs(preview.state, preview.printers, preview.prompts, preview.host, {});
    // The envelope confirmation comes first and the labels confirmation second.
    for (const bool labelJob : {false, true}) {
        PrintPreviewDialog confirmation(kQuestion,
                                        labelJob ? jobs.LabelsPreview() : jobs.EnvelopePreview());
        Show(labelJob ? QStringLiteral("labels confirmation")
                      : QStringLiteral("envelope confirmation"),
             confirmation, visit);
    }
    // The envelope printer is cleared only after both confirmations above are built, so that they
    // still see it; the third preview is made without it.
    preview.state.EnvelopePrinter.clear();
    PrintPreviewDialog refusal(kQuestion, jobs.EnvelopePreview());
    Show(QStringLiteral("confirmation of a job that cannot print"), refusal, visit);
}

QStringList EveryWindowFixture::QtsOwnTexts() {
    // Each caption is listed both with and without its access-key marker, because
    // UntranslatedTexts compares whole texts exactly.
    return {"&Yes", "&No", "Yes", "No", "OK", "&OK", "Cancel", "&Cancel", "Close", "&Close"};
}

QStringList EveryWindowFixture::DataTexts() const {
    // The question is passed to the confirmation dialog as it stands, the file name is handed to
    // the list window, and "Notes" is the sample's ignored column.
    QStringList texts = {kQuestion, QStringLiteral("club.csv"), QStringLiteral("Notes")};
    for (const QString& address : SampleList().addresses) {
        // The addresses are split at their line breaks, because each line is shown as a text of
        // its own: three lines each here.
        texts += address.split(QStringLiteral("\r\n"));
    }
    // Every printer's device name and the names of its paper bins, as the printer drop-downs and
    // the adjustment dialog show them.
    for (int i = 0; i < printers.Count(); ++i) {
        texts.append(printers.Entry(i).DeviceName);
        for (const PaperBinInfo& bin :
             printers.Bins(printers.Entry(i).DeviceName, printers.Entry(i).Port)) {
            texts.append(bin.Name);
        }
    }
    texts += QFontDatabase::families();
    texts += {preview.state.CurrentLabelType.Name, preview.state.CurrentEnvelopeType.Name};
    // The label sheets' product codes, makers and papers, as their templates name them.
    for (const LabelSheet& sheet : LabelSheets::Standard()) {
        texts += {sheet.Code, sheet.Maker, sheet.Paper};
    }
    // The program's and its maker's names, and the build's date in the locale's words.
    texts += {QCoreApplication::applicationName(), QCoreApplication::organizationName()};
    // Day and month names come from the default locale, so they follow whichever language the test
    // runs in.
    for (int day = 1; day <= 7; ++day) {
        texts.append(QLocale().dayName(day));
    }
    for (int month = 1; month <= 12; ++month) {
        texts.append(QLocale().monthName(month));
    }
    return texts;
}
