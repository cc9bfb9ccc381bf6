#pragma once

#include "FakePrintHost.h"
#include "QtPrinting.h"
#include "print/MainWindowState.h"
#include "print/PrintJobs.h"
#include "support/FakePrinterCollection.h"

#include <gtest/gtest.h>

// A window state ready to print on two installed printers, with every side effect logged.
class PrintJobFixture : public ::testing::Test {
protected:
    PrintJobFixture() {
        printers.Add(QStringLiteral("Office Laser"), 7,
                     {{1, QStringLiteral("Upper tray")}, {7, QStringLiteral("Auto select")}});
        printers.Add(QStringLiteral("Label Writer"));
        printers.defaultName = QStringLiteral("Label Writer");

        state.ReturnAddress = QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901");
        state.DeliveryAddress =
            QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704");
        state.PrintReturn = true;
        state.EnvelopePrinter = QStringLiteral("Office Laser");
        state.FeedMethod = 4;
        state.ReturnAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
        state.DeliveryAddressFont = {QStringLiteral("Times New Roman"), -1, 1, 12, 0, 1, 0xFF};
        state.CurrentEnvelopeType = {
            1, QStringLiteral("Small"), 3.625f, 6.5f, 2.75f, 1.5f, 0.25f, 0.25f, false};

        state.LabelAddress = QStringLiteral("Bob Receiver\r\nSpringfield, IL 62704");
        state.LabelNbrPrint = 1;
        state.LabelPrinter = QStringLiteral("Label Writer");
        state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 9, 0, 0, 0};
        state.CurrentLabelType = {
            3,    QStringLiteral("Address 1 x 2 5/8"), 3, 10, 0.5f, 0.25f, 1.0f, 2.625f, 1.0f, 1.0f,
            false};
    }

    RecordingPrinter& Envelopes() { return printers.PrinterNamed(QStringLiteral("Office Laser")); }
    RecordingPrinter& Labels() { return printers.PrinterNamed(QStringLiteral("Label Writer")); }

    // Whether the printer that played the sound had ended its document first.
    void OnSound() {
        events.append(QStringLiteral("Sound"));
        soundAfterEndDoc.append(printers.PrinterAt(printers.CurrentIndex()).ended);
    }

    QStringList events;
    MainWindowState state;
    FakePrinterCollection printers;
    LoggedPrompts prompts{events};
    FakePrintHost host{events};
    QList<bool> soundAfterEndDoc;
    PrintJobs jobs{state, printers, prompts, host, [this] { OnSound(); }};
};
