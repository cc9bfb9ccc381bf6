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

    if (preview.Drawable) {
        picture_ = DrawPreviewPicture(preview,
                                      FittingScale(preview, QSize(kPictureWidth, kPictureHeight)));
        lblPicture = new QLabel(this);
        lblPicture->setObjectName(QStringLiteral("lblPicture"));
        lblPicture->setPixmap(QPixmap::fromImage(picture_.Picture));
        lblPicture->setAlignment(Qt::AlignCenter);
        layout->addWidget(lblPicture);
    }

    lblWarning = new QLabel(picture_.Warning, this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setStyleSheet(QStringLiteral("color: #d00000;"));
    lblWarning->setWordWrap(true);
    lblWarning->setVisible(!picture_.Warning.isEmpty());
    layout->addWidget(lblWarning);

    lblSummary = new QLabel(preview.Drawable ? preview.RunSummary : QString(), this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setVisible(!lblSummary->text().isEmpty());
    layout->addWidget(lblSummary);

    auto* questionRow = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    questionRow->addWidget(icon, 0, Qt::AlignTop);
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
