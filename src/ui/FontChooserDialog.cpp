#include "FontChooserDialog.h"

#include "controls/AccessibleName.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace basFontDialog;

namespace {

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// The face the panel can show for a name it does not list ("Arial" served by a metric
// twin): the family the font system substitutes.
QString ListedFamily(const QFont& font) {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(font.family(), Qt::CaseInsensitive) == 0) {
            return family;
        }
    }
    return QFontInfo(font).family();
}

// The family's style nearest to a weight and slant. The panel matches styles by name only
// and would fall back to its first listed style (often a bold one) for a weight the family
// lacks, such as the light weight a plain font is offered with.
QString NearestStyle(const QString& family, int weight, bool italic) {
    QString best;
    int bestDistance = 0;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        const int distance = std::abs(QFontDatabase::weight(family, style) - weight) +
                             (QFontDatabase::italic(family, style) == italic ? 0 : 10000);
        if (best.isEmpty() || distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

int LimitSize(int tenths, const ChooseFontRecord& chooseFont) {
    if (!(chooseFont.Flags & CF_LIMITSIZE)) {
        return tenths;
    }
    if (chooseFont.SizeMin > 0 && tenths < chooseFont.SizeMin * 10) {
        return chooseFont.SizeMin * 10;
    }
    if (chooseFont.SizeMax > 0 && tenths > chooseFont.SizeMax * 10) {
        return chooseFont.SizeMax * 10;
    }
    return tenths;
}

} // namespace

FontChooserDialog::FontChooserDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Font"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    fontPanel_ = new QFontDialog(this);
    fontPanel_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    fontPanel_->setWindowFlags(Qt::Widget);
    // Esc inside the panel ends the panel's own dialog loop; let it end this one.
    connect(fontPanel_, &QDialog::rejected, this, &QDialog::reject);
    NameFontPanel();
    // Enter in any field of the panel is OK of the whole chooser; the panel, a dialog of its
    // own, would otherwise take it for itself and leave the chooser without a choice.
    fontPanel_->installEventFilter(this);
    for (QWidget* field : fontPanel_->findChildren<QWidget*>()) {
        field->installEventFilter(this);
    }

    cmdColor_ = new QPushButton(tr("C&olor..."), this);
    connect(cmdColor_, &QPushButton::clicked, this, &FontChooserDialog::PickColor);

    auto* buttons = new QDialogButtonBox(this);
    cmdOK_ = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel_ = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdOK_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdColor_);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontPanel_);
    layout->addLayout(bottom);
    SetColor(color_);
}

void FontChooserDialog::NameFontPanel() {
    fontPanel_->setAccessibleName(tr("Font"));
    // Qt's panel ties its captions to its fields for the access keys only. Each caption
    // heads a column of its grid: the caption, a field and, for face, style and size, a list
    // under it. The field takes the caption's name and the list the same with " list".
    auto* grid = qobject_cast<QGridLayout*>(fontPanel_->layout());
    for (QLabel* label : fontPanel_->findChildren<QLabel*>()) {
        if (!label->buddy()) {
            continue;
        }
        const QString name = NameOfCaption(label->text());
        SetAccessibleName(label->buddy(), name);
        const int at = grid ? grid->indexOf(label) : -1;
        if (at < 0) {
            continue;
        }
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        for (int below = row + 1; below < grid->rowCount(); ++below) {
            QLayoutItem* item = grid->itemAtPosition(below, column);
            QWidget* widget = item ? item->widget() : nullptr;
            if (qobject_cast<QLineEdit*>(widget)) {
                SetAccessibleName(widget, name);
            } else if (qobject_cast<QListView*>(widget)) {
                //: %1 is the caption of the list's column, e.g. "Size".
                SetAccessibleName(widget, tr("%1 list").arg(name));
            }
        }
    }
}

bool FontChooserDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            mods == Qt::NoModifier) {
            cmdOK_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FontChooserDialog::SetCurrentFont(const QFont& font) {
    fontPanel_->setCurrentFont(font);
}

QFont FontChooserDialog::CurrentFont() const {
    return fontPanel_->currentFont();
}

void FontChooserDialog::SetColor(const QColor& color) {
    color_ = color;
    cmdColor_->setIcon(Swatch(color));
}

void FontChooserDialog::PickColor() {
    const QColor chosen = QColorDialog::getColor(color_, this, tr("Color"));
    if (chosen.isValid()) {
        SetColor(chosen);
    }
}

QColor ColorFromRgb(qint32 rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

qint32 RgbFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont FontFromRecords(const LogFontRecord& logFont, const ChooseFontRecord& chooseFont) {
    QFont font(FaceNameOf(logFont));
    if (chooseFont.PointSize > 0) {
        font.setPointSizeF(chooseFont.PointSize / 10.0);
    } else if (logFont.Height != 0) {
        font.setPixelSize(std::abs(logFont.Height));
    }
    // Both scales run from 100 (thin) to 900 (black); 0 means "any", taken as regular.
    const int weight = logFont.Weight > 0 ? qBound(1, logFont.Weight, 1000) : 400;
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.Italic != 0);
    font.setUnderline(logFont.Underline != 0);
    font.setStrikeOut(logFont.StrikeOut != 0);
    return font;
}

void FontIntoRecords(const QFont& font, LogFontRecord& logFont, ChooseFontRecord& chooseFont) {
    SetFaceName(logFont, font.family());
    logFont.Weight = font.weight();
    logFont.Italic = font.style() != QFont::StyleNormal ? 1 : 0;
    logFont.Underline = font.underline() ? 1 : 0;
    logFont.StrikeOut = font.strikeOut() ? 1 : 0;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    chooseFont.PointSize = static_cast<qint32>(std::lround(points * 10.0));
}

bool DialogFontChooser::Choose(LogFontRecord& logFont, ChooseFontRecord& chooseFont,
                               QWidget* owner) {
    FontChooserDialog dialog(owner);
    const QFont start = FontFromRecords(logFont, chooseFont);
    const QString startName = FaceNameOf(logFont);
    QFont shown = start;
    const QString shownFamily = ListedFamily(start);
    shown.setFamily(shownFamily);
    shown.setStyleName(NearestStyle(shownFamily, start.weight(), start.italic()));
    dialog.SetCurrentFont(shown);
    dialog.SetColor(ColorFromRgb(chooseFont.Color));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QFont chosen = dialog.CurrentFont();
    FontIntoRecords(chosen, logFont, chooseFont);
    // A face kept as shown keeps its stored name, so "Arial" stays "Arial" where another
    // family stands in for it.
    if (chosen.family() == shownFamily) {
        SetFaceName(logFont, startName);
    }
    chooseFont.PointSize = LimitSize(chooseFont.PointSize, chooseFont);
    chooseFont.Color = RgbFromColor(dialog.Color());
    return true;
}
