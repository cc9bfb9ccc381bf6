#include "RecordWriter.h"

#include "RecordNumbers.h"

void RecordWriter::Separate() {
    if (lineStarted_) {
        text_ += u',';
    }
    lineStarted_ = true;
}

void RecordWriter::Text(const QString& text) {
    Separate();
    text_ += u'"';
    if (text.contains(u'"')) {
        text_ += QString(text).replace(u'"', u'~');
    } else {
        text_ += text;
    }
    text_ += u'"';
}

void RecordWriter::Single(float value) {
    Separate();
    basRecordNumbers::SingleText number;
    text_ += QLatin1StringView(number.data(), basRecordNumbers::FormatSingleInto(value, number));
}

void RecordWriter::Whole(qint16 value) {
    Separate();
    text_ += QString::number(value);
}

void RecordWriter::EndLine() {
    text_ += QLatin1String("\r\n");
    lineStarted_ = false;
}
