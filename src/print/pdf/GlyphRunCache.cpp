#include "GlyphRunCache.h"

#include <QFontMetricsF>
#include <QTextLayout>

void GlyphRunCache::Reset(QPaintDevice* device) {
    device_ = device;
    fonts_.clear();
    last_ = nullptr;
}

GlyphRunCache::FontLines& GlyphRunCache::Entry(const QFont& font) {
    // Jobs print many lines in one font: the last one is found without building its key.
    if (last_ != nullptr && font == lastFont_) {
        return *last_;
    }
    // QFont::key() names every property that changes the drawn glyphs, underline included.
    const QString key = font.key();
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        FontLines entry;
        const QFontMetricsF metrics(font, device_);
        entry.metrics = {metrics.ascent(), metrics.lineSpacing()};
        it = fonts_.insert(key, entry);
    }
    lastFont_ = font;
    last_ = &it.value();
    return *last_;
}

const GlyphRunCache::Metrics& GlyphRunCache::MetricsOf(const QFont& font) {
    return Entry(font).metrics;
}

const QList<QGlyphRun>* GlyphRunCache::RunsIfRepeated(const QFont& font, const QString& text) {
    FontLines& entry = Entry(font);
    auto it = entry.lines.constFind(text);
    if (it != entry.lines.constEnd()) {
        return &it.value();
    }
    if (entry.seenOnce.size() >= kMaxLinesPerFont) {
        entry.seenOnce.clear();
    }
    if (!entry.seenOnce.remove(text)) {
        entry.seenOnce.insert(text);
        return nullptr;
    }
    if (entry.lines.size() >= kMaxLinesPerFont) {
        entry.lines.clear();
    }
    QTextLayout layout(text, font, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    ++layouts_;
    return &entry.lines.insert(text, layout.glyphRuns()).value();
}
