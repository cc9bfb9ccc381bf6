#include "frmAbout.h"

#include "HomePage.h"
#include "core/AppInfo.h"
#include "core/Shell.h"
#include "core/Units.h"
#include "core/UserPrompts.h"
#include "frmAboutText.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVersionNumber>
#include <exception>

namespace {

// The window's layout is given in twips; this places it in pixels of the current screen.
class TwipsLayout {
public:
    explicit TwipsLayout(const QWidget& widget)
        : perPixelX_(units::TwipsPerPixel(widget.logicalDpiX())),
          perPixelY_(units::TwipsPerPixel(widget.logicalDpiY())) {}

    int X(double twips) const { return qRound(twips / perPixelX_); }
    int Y(double twips) const { return qRound(twips / perPixelY_); }
    QRect Rect(double left, double top, double width, double height) const {
        return QRect(X(left), Y(top), X(width), Y(height));
    }
    QPoint Point(double left, double top) const { return QPoint(X(left), Y(top)); }

private:
    double perPixelX_;
    double perPixelY_;
};

QFont FontOf(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return font;
}

// One pixel high rule in a colour of the window's palette.
QFrame* Rule(QWidget* parent, const char* name, QPalette::ColorRole role) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, parent->palette().color(role));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

AboutSources AboutSources::FromPlatform() {
    // The program file's date is that of the running executable itself.
    return AboutSources{QDate::currentDate(), QCoreApplication::applicationFilePath(),
                        QCoreApplication::applicationVersion(), QLocale::system()};
}

frmAbout::frmAbout(Shell& shell, UserPrompts& prompts, QWidget* owner, const AboutSources& sources)
    : QDialog(owner), shell_(shell), prompts_(prompts) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    // A fixed border with a title and close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    Load(sources);
}

void frmAbout::BuildControls() {
    const TwipsLayout twips(*this);
    // The window manager draws the border and title; the layout's 4725 x 2835 is the area
    // inside them, so that the OK button (down to 2775) fits.
    setFixedSize(twips.X(4725), twips.Y(2835));

    imgIcon = Named(new QLabel(this), "imgIcon");
    imgIcon->setAccessibleName(tr("Program icon"));
    imgIcon->setGeometry(twips.Rect(180, 270, 480, 480));
    imgIcon->setAlignment(Qt::AlignCenter);

    lblAppTitle = Named(new QLabel(QStringLiteral("title"), this), "lblAppTitle");
    lblAppTitle->setGeometry(twips.Rect(720, 90, 3975, 465));
    lblAppTitle->setFont(FontOf("Times New Roman", 15.75));
    lblAppTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAppTitle->setWordWrap(true);

    lblAppVersion = Named(new QLabel(tr(kVersionDesignText), this), "lblAppVersion");
    lblAppVersion->setGeometry(twips.Rect(720, 630, 3975, 735));
    lblAppVersion->setFont(FontOf("MS Sans Serif", 9.75));
    lblAppVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAppVersion->setWordWrap(true);

    lblNotice = Named(new QLabel(tr(kNoticeDesignText), this), "lblNotice");
    lblNotice->move(twips.Point(900, 1440));

    Label3 = Named(new QLabel(QString::fromLatin1(kMakerName), this), "Label3");
    Label3->move(twips.Point(900, 1710));
    Label3->adjustSize();

    lnkHelpRoot = Named(new QLabel(HomePageAddress(), this), "lnkHelpRoot");
    // It ends where the rule below it starts, so that a click on the rule is not a click on
    // the link.
    lnkHelpRoot->setGeometry(twips.Rect(900, 1980, 3705, 2250 - 1980));
    QFont linkFont = FontOf("MS Sans Serif", 8.25);
    linkFont.setUnderline(true);
    lnkHelpRoot->setFont(linkFont);
    QPalette linkPalette = lnkHelpRoot->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lnkHelpRoot->setPalette(linkPalette);
    lnkHelpRoot->setCursor(Qt::PointingHandCursor);
    lnkHelpRoot->installEventFilter(this);

    // An etched rule: a shadow line with a highlight line one pixel below it.
    Line2 = Rule(this, "Line2", QPalette::Dark);
    Line2->setGeometry(twips.X(810), twips.Y(2250), twips.X(4590) - twips.X(810), 1);
    Line1 = Rule(this, "Line1", QPalette::Light);
    Line1->setGeometry(twips.X(825), twips.Y(2265), twips.X(4605) - twips.X(825), 1);

    cmdOK = Named(new QPushButton(tr("&OK"), this), "cmdOK");
    cmdOK->setGeometry(twips.Rect(3405, 2445, 1200, 330));
    cmdOK->setDefault(true);
    // Esc closes the box through the dialog's own reject, as a cancel button would.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}

void frmAbout::Load(const AboutSources& sources) {
    const QWidget* mainWindow = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QIcon icon =
        mainWindow != nullptr ? mainWindow->windowIcon() : QApplication::windowIcon();
    imgIcon->setPixmap(icon.pixmap(imgIcon->size()));
    lblAppTitle->setText(basGlobal::AppTitle());
    lnkHelpRoot->setText(HomePageUrl());

    if (sources.today.isValid()) {
        lblNotice->setText(frmAboutText::NoticeForYear(lblNotice->text(), sources.today.year()));
    }
    lblNotice->adjustSize();

    lblAppVersion->setText(frmAboutText::VersionText(
        lblAppVersion->text(), QVersionNumber::fromString(sources.version),
        frmAboutText::FileModified(sources.programFile), sources.locale));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lnkHelpRoot && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            lnkHelpRoot->rect().contains(mouse->position().toPoint())) {
            OpenHomePage();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::OpenHomePage() {
    try {
        shell_.OpenDocument(HomePageUrl());
    } catch (const std::exception& error) {
        prompts_.ShowInfo(QString::fromUtf8(error.what()));
    }
}
