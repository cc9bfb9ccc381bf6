#include "RecordReader.h"

namespace {

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

bool RecordReader::AtEnd() {
    while (pos_ < text_.size() && (IsSpace(text_[pos_]) || IsLineEnd(text_[pos_]))) {
        ++pos_;
    }
    return pos_ >= text_.size();
}

void RecordReader::SkipSpaces() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) {
        ++pos_;
    }
}

void RecordReader::SkipSeparator() {
    if (pos_ >= text_.size()) {
        return;
    }
    if (text_[pos_] == u',' || text_[pos_] == u'\n') {
        ++pos_;
    } else if (text_[pos_] == u'\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == u'\n') {
            ++pos_;
        }
    }
}

RecordReader::Status RecordReader::Read(Item& item) {
    SkipSpaces();
    itemStart_ = pos_;
    const qsizetype size = text_.size();
    if (pos_ >= size) {
        return Status::EndOfText;
    }
    Status status = Status::Ok;
    if (text_[pos_] == u'"') {
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        if (close < 0) {
            pos_ = size;
            return Status::Unterminated;
        }
        item.text = text_.mid(pos_ + 1, close - pos_ - 1);
        item.quoted = true;
        pos_ = close + 1;
        SkipSpaces();
        if (pos_ < size && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) {
            status = Status::TrailingText;
            while (pos_ < size && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) {
                ++pos_;
            }
        }
    } else {
        qsizetype end = pos_;
        while (end < size && text_[end] != u',' && !IsLineEnd(text_[end])) {
            ++end;
        }
        qsizetype last = end;
        while (last > pos_ && IsSpace(text_[last - 1])) {
            --last;
        }
        item.text = text_.mid(pos_, last - pos_);
        item.quoted = false;
        pos_ = end;
    }
    SkipSeparator();
    return status;
}

int RecordReader::ItemLine() const {
    // Items only move forward, so the lines are counted on from where the last call stopped:
    // a file of many damaged lines is not counted again from its start for each one.
    for (; countedTo_ < itemStart_; ++countedTo_) {
        const QChar c = text_[countedTo_];
        // CR LF counts once, at its LF; a lone CR counts by itself.
        if (c == u'\n' ||
            (c == u'\r' && (countedTo_ + 1 >= text_.size() || text_[countedTo_ + 1] != u'\n'))) {
            ++linesBefore_;
        }
    }
    return linesBefore_ + 1;
}
