#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QPaintDevice;

// Lines of text laid out once per font and device and kept as glyph runs, so a line that
// repeats (the same address on every label, the city line of many) is drawn again without
// being shaped again. A line met for the first time is only noted: laying out and keeping
// runs costs more than drawing it as text once, and most lines of a long list of
// different addresses never come back. Runs are placed with the line's top-left corner at
// (0, 0).
class GlyphRunCache {
public:
    // Lines kept per font; past this the font's lines are dropped and laid out anew, so a
    // long list of different addresses keeps memory flat.
    static constexpr qsizetype kMaxLinesPerFont = 4096;

    // Empties the cache and lays out lines for device from now on (its resolution sets the
    // glyph positions). Called for every new document.
    void Reset(QPaintDevice* device);

    // The metrics of font on the device, kept per font.
    struct Metrics {
        qreal ascent = 0;
        qreal lineSpacing = 0;
    };
    const Metrics& MetricsOf(const QFont& font);
    // The glyph runs of one line in font once it repeats: null the first time the line is
    // asked for (the caller draws it as text), laid out the second time and kept.
    const QList<QGlyphRun>* RunsIfRepeated(const QFont& font, const QString& text);

    // Lines laid out so far (for tests and benchmarks).
    qsizetype Layouts() const { return layouts_; }

private:
    struct FontLines {
        Metrics metrics;
        QHash<QString, QList<QGlyphRun>> lines;
        QSet<QString> seenOnce; // asked for once, not laid out yet
    };
    FontLines& Entry(const QFont& font);

    QPaintDevice* device_ = nullptr;
    QHash<QString, FontLines> fonts_; // by QFont::key()
    QFont lastFont_;                  // the font of last_, compared before building a key
    FontLines* last_ = nullptr;
    qsizetype layouts_ = 0;
};
