#pragma once

#include "MainWindowFixture.h"
#include "PreviewFixture.h"

#include <QStringList>
#include <functional>

class QWidget;

// Every window and dialog of the program, each shown in turn with sample data: the main
// window on each of its pages, the dialogs, the confirmation of an envelope, of labels and of
// a job that cannot print, and the list window.
class EveryWindowFixture : public MainWindowFixture {
public:
    EveryWindowFixture() { printers.Add(QStringLiteral("Hall A4")).portraitSize = {11906, 16838}; }

    using Visitor = std::function<void(const QString& what, QWidget& window)>;

protected:
    void VisitEveryWindow(const Visitor& visit);

    // The texts the windows show that are data, not the program's words: the sample names,
    // addresses and printers, the font families.
    QStringList DataTexts() const;
    // The texts of Qt's standard buttons, which Qt's own catalogues translate.
    static QStringList QtsOwnTexts();

    PreviewParts preview;
};
