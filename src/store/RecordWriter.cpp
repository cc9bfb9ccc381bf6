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
    text_ += QString(text).replace(u'"', u'~');
    text_ += u'"';
}

void RecordWriter::Single(float value) {
    Separate();
    text_ += basRecordNumbers::FormatSingle(value);
}

void RecordWriter::Whole(qint16 value) {
    Separate();
    text_ += QString::number(value);
}

void RecordWriter::EndLine() {
    text_ += QLatin1String("\r\n");
    lineStarted_ = false;
}
