#include "RecordReader.h"

namespace {

// Spaces and tabs sort before every other character an item usually holds, so most
// characters are told from them by a single comparison.
bool IsSpace(QChar c) {
    return c.unicode() <= u' ' && (c == u' ' || c == u'\t');
}

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Every character that ends an unquoted item sorts at or before the comma, so most of an
// item's characters take a single comparison.
bool EndsUnquotedItem(QChar c) {
    return c.unicode() <= u',' && (c == u',' || IsLineEnd(c));
}

} // namespace

// The scans read through a view: indexing the QString member itself would go through its
// detaching operator[] for every character.

bool RecordReader::AtEnd() {
    const QStringView text(text_);
    while (pos_ < text.size() && (IsSpace(text[pos_]) || IsLineEnd(text[pos_]))) {
        ++pos_;
    }
    return pos_ >= text.size();
}

void RecordReader::SkipSpaces() {
    const QStringView text(text_);
    while (pos_ < text.size() && IsSpace(text[pos_])) {
        ++pos_;
    }
}

void RecordReader::SkipSeparator() {
    const QStringView text(text_);
    if (pos_ >= text.size()) {
        return;
    }
    if (text[pos_] == u',' || text[pos_] == u'\n') {
        ++pos_;
    } else if (text[pos_] == u'\r') {
        ++pos_;
        if (pos_ < text.size() && text[pos_] == u'\n') {
            ++pos_;
        }
    }
}

RecordReader::Status RecordReader::Read(Item& item) {
    SkipSpaces();
    itemStart_ = pos_;
    const QStringView text(text_);
    const qsizetype size = text.size();
    if (pos_ >= size) {
        return Status::EndOfText;
    }
    Status status = Status::Ok;
    if (text[pos_] == u'"') {
        const qsizetype close = text.indexOf(u'"', pos_ + 1);
        if (close < 0) {
            pos_ = size;
            return Status::Unterminated;
        }
        item.text = text.sliced(pos_ + 1, close - pos_ - 1);
        item.quoted = true;
        pos_ = close + 1;
        SkipSpaces();
        if (pos_ < size && !EndsUnquotedItem(text[pos_])) {
            status = Status::TrailingText;
            while (pos_ < size && !EndsUnquotedItem(text[pos_])) {
                ++pos_;
            }
        }
    } else {
        qsizetype end = pos_;
        while (end < size && !EndsUnquotedItem(text[end])) {
            ++end;
        }
        qsizetype last = end;
        while (last > pos_ && IsSpace(text[last - 1])) {
            --last;
        }
        item.text = text.sliced(pos_, last - pos_);
        item.quoted = false;
        pos_ = end;
    }
    SkipSeparator();
    return status;
}

int RecordReader::ItemLine() const {
    // Items only move forward, so the lines are counted on from where the last call stopped:
    // a file of many damaged lines is not counted again from its start for each one.
    const QStringView text(text_);
    for (; countedTo_ < itemStart_; ++countedTo_) {
        const QChar c = text[countedTo_];
        // CR LF counts once, at its LF; a lone CR counts by itself.
        if (c == u'\n' ||
            (c == u'\r' && (countedTo_ + 1 >= text.size() || text[countedTo_ + 1] != u'\n'))) {
            ++linesBefore_;
        }
    }
    return linesBefore_ + 1;
}
