#pragma once

#include "basFontDialog.h"

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

// The program's font chooser: Qt's own chooser (face, style, size, underline, strikeout)
// with a colour button, OK and Cancel.
class FontChooserDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontChooserDialog(QWidget* owner = nullptr);

    void SetCurrentFont(const QFont& font);
    QFont CurrentFont() const;
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }

    QFontDialog* FontPanel() const { return fontPanel_; }
    QPushButton* ColorButton() const { return cmdColor_; }
    QPushButton* OkButton() const { return cmdOK_; }
    QPushButton* CancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PickColor();
    // Names the fields and lists of Qt's font panel for screen readers.
    void NameFontPanel();

    QFontDialog* fontPanel_ = nullptr;
    QPushButton* cmdColor_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QColor color_ = Qt::black;
};

// The font chooser that ShowFontDialog uses by default: opens a FontChooserDialog on the
// records and writes the choice back into them.
class DialogFontChooser : public basFontDialog::FontChooser {
public:
    bool Choose(basFontDialog::LogFontRecord& logFont, basFontDialog::ChooseFontRecord& chooseFont,
                QWidget* owner) override;
};

// Conversions between the chooser's records and Qt's font and colour.
QFont FontFromRecords(const basFontDialog::LogFontRecord& logFont,
                      const basFontDialog::ChooseFontRecord& chooseFont);
void FontIntoRecords(const QFont& font, basFontDialog::LogFontRecord& logFont,
                     basFontDialog::ChooseFontRecord& chooseFont);
QColor ColorFromRgb(qint32 rgb); // 0x00BBGGRR
qint32 RgbFromColor(const QColor& color);
