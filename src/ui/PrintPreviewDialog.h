#pragma once

#include "PrintPreviewPicture.h"
#include "print/PrintPreview.h"

#include <QDialog>
#include <QStyle>

class QLabel;
class QPushButton;

// The question before printing with a picture of what will print: the page above the
// question, a red line when something will be cut, and for a run of several sheets how
// many sheets and labels it takes. Yes (the default) accepts; No, Esc and the close box
// reject. A job that cannot be drawn is not asked about: its reason stands in place of the
// page and the question, with OK alone, which rejects.
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The picture fits in this many pixels.
    static constexpr int kPictureWidth = 560;
    static constexpr int kPictureHeight = 440;

    PrintPreviewDialog(const QString& question, const PrintPreview& preview,
                       QWidget* parent = nullptr);

    const PreviewPicture& Picture() const { return picture_; }

    QLabel* lblPicture = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblQuestion = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    // Only for a job that cannot be drawn; the widgets above are then null.
    QLabel* lblReason = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    QLabel* MessageIcon(QStyle::StandardPixmap which);

    PreviewPicture picture_;
};
