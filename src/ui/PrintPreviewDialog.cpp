#include "PrintPreviewDialog.h"

#include "core/AppInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

PrintPreviewDialog::PrintPreviewDialog(const QString& question, const PrintPreview& preview,
                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(basGlobal::AppTitle());
    auto* layout = new QVBoxLayout(this);

    if (!preview.Drawable) {
        // Nothing to ask about: the job would stop, so say why and offer only OK.
        auto* reasonRow = new QHBoxLayout;
        reasonRow->addWidget(MessageIcon(QStyle::SP_MessageBoxInformation), 0, Qt::AlignTop);
        lblReason = new QLabel(preview.Reason, this);
        lblReason->setObjectName(QStringLiteral("lblReason"));
        lblReason->setWordWrap(true);
        // Wide enough that a reason of one short sentence stays on one line.
        lblReason->setMinimumWidth(lblReason->fontMetrics().averageCharWidth() * 60);
        reasonRow->addWidget(lblReason, 1);
        layout->addLayout(reasonRow);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        cmdOk = buttons->button(QDialogButtonBox::Ok);
        cmdOk->setDefault(true);
        cmdOk->setFocus();
        // OK declines too: the job is not printed.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::reject);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }

    picture_ =
        DrawPreviewPicture(preview, FittingScale(preview, QSize(kPictureWidth, kPictureHeight)));
    lblPicture = new QLabel(this);
    lblPicture->setObjectName(QStringLiteral("lblPicture"));
    lblPicture->setPixmap(QPixmap::fromImage(picture_.Picture));
    lblPicture->setAlignment(Qt::AlignCenter);
    // A picture says nothing to a screen reader: these say what it shows.
    lblPicture->setAccessibleName(tr("Page to print"));
    lblPicture->setAccessibleDescription(DescribePreview(preview, picture_));
    layout->addWidget(lblPicture);

    lblWarning = new QLabel(picture_.Warning, this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setStyleSheet(QStringLiteral("color: #d00000;"));
    lblWarning->setWordWrap(true);
    lblWarning->setVisible(!picture_.Warning.isEmpty());
    layout->addWidget(lblWarning);

    lblSummary = new QLabel(preview.RunSummary, this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setVisible(!lblSummary->text().isEmpty());
    layout->addWidget(lblSummary);

    auto* questionRow = new QHBoxLayout;
    questionRow->addWidget(MessageIcon(QStyle::SP_MessageBoxQuestion), 0, Qt::AlignTop);
    lblQuestion = new QLabel(question, this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setWordWrap(true);
    questionRow->addWidget(lblQuestion, 1);
    layout->addLayout(questionRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    cmdYes = buttons->button(QDialogButtonBox::Yes);
    cmdNo = buttons->button(QDialogButtonBox::No);
    cmdYes->setDefault(true);
    cmdYes->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* PrintPreviewDialog::MessageIcon(QStyle::StandardPixmap which) {
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(which, nullptr, this).pixmap(iconSize));
    return icon;
}
