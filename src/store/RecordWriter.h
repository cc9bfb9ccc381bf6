#pragma once

#include <QByteArray>
#include <QString>

// Writes the items of a data file: items of a line separated by single commas, lines
// ended by CR LF, text in UTF-8.
class RecordWriter {
public:
    // A text item in double quotes. The format has no escape for a double quote inside an
    // item, so each one is written as a tilde; the stores read tildes back as quotes.
    void Text(const QString& text);
    // A single-precision number: at most seven significant digits, a period as the point.
    void Single(float value);
    // A whole number.
    void Whole(qint16 value);
    void EndLine();

    QByteArray Bytes() const { return text_.toUtf8(); }

private:
    void Separate();

    QString text_;
    bool lineStarted_ = false;
};
