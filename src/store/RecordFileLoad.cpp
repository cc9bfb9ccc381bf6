#include "RecordFileLoad.h"

#include "RecordNumbers.h"
#include "StoreMessages.h"
#include "core/FileText.h"
#include "core/TextUtil.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <limits>

namespace {

// The quotes of a number item are dropped like those of any other item, and so are the
// spaces they held, which an unquoted item loses anyway.
std::optional<double> NumberOf(const RecordReader::Item& item) {
    return basRecordNumbers::ParseDecimal(item.quoted ? item.text.trimmed() : item.text);
}

// Lines and blanks as the reader sees them: a lone CR ends a line too, and only spaces,
// tabs and line ends are blank.
bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

qsizetype FirstLineEnd(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineEnd(text[i])) {
            return i;
        }
    }
    return -1;
}

bool AllBlank(QStringView text) {
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && !IsLineEnd(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

RecordFileLoad::RecordFileLoad(QString path, UserPrompts& prompts)
    : path_(std::move(path)), prompts_(prompts) {}

bool RecordFileLoad::Open() {
    if (!basFuncLib::FileExists(path_)) {
        return false;
    }
    QFile file(path_);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        // Going on could read nothing more, so one question is all the user gets.
        Fail(Failure::Unreadable, true, file.errorString());
        declined_ = true;
        return false;
    }
    OpenBytes(bytes);
    return true;
}

void RecordFileLoad::OpenBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    const QString text = basText::DecodeFileText(bytes);
    const QStringView view(text);
    const qsizetype lineEnd = FirstLineEnd(view);
    const QStringView firstLine = view.left(lineEnd < 0 ? view.size() : lineEnd);
    const QStringView rest = lineEnd < 0 ? QStringView() : view.mid(lineEnd + 1);
    nothingToLose_ = AllBlank(view) || (!firstLine.contains(QLatin1Char(',')) && AllBlank(rest));
    reader_ = RecordReader(text);
}

void RecordFileLoad::SkipVersion() {
    if (reader_.AtEnd()) {
        Fail(Failure::Empty, true);
        return;
    }
    QString version;
    Text(version);
}

bool RecordFileLoad::NextRecord() {
    return Going() && !reader_.AtEnd();
}

QString RecordFileLoad::AtLine(const QString& description) const {
    //: %1 says what is wrong, %2 is a line number of the data file.
    return QCoreApplication::translate("StoreMessages", "%1 (line %2)")
        .arg(description, QString::number(reader_.ItemLine()));
}

QString RecordFileLoad::Describe(Failure failure, const QString& detail) const {
    switch (failure) {
    case Failure::Unreadable:
        return detail;
    case Failure::Empty:
        return QCoreApplication::translate("StoreMessages", "the file is empty");
    case Failure::EndsInsideLine:
        return QCoreApplication::translate("StoreMessages", "the file ends inside a line");
    case Failure::NoClosingQuote:
        return AtLine(
            QCoreApplication::translate("StoreMessages", "a quoted text has no closing quote"));
    case Failure::TextAfterQuote:
        return AtLine(QCoreApplication::translate("StoreMessages", "text follows a closing quote"));
    case Failure::NotANumber:
        //: %1 names a field of the data file, as the file format spells it.
        return AtLine(
            QCoreApplication::translate("StoreMessages", "%1 is not a number").arg(detail));
    case Failure::OutOfRange:
        //: %1 names a field of the data file, as the file format spells it.
        return AtLine(
            QCoreApplication::translate("StoreMessages", "%1 is out of range").arg(detail));
    }
    return detail;
}

void RecordFileLoad::Fail(Failure failure, bool nothingLeft, const QString& detail) {
    failed_ = true;
    // A damaged file answered Yes fails at nearly every item: its questions are worded only
    // for prompts that show them.
    const QString question =
        prompts_.ReadsMessages()
            ? basStoreMessages::ReadErrorQuestion(path_, Describe(failure, detail))
            : QString();
    if (prompts_.AskYesNo(question) != UserPrompts::kYes) {
        declined_ = true;
    }
    if (nothingLeft) {
        exhausted_ = true;
    }
}

bool RecordFileLoad::ReadItem(RecordReader::Item& item) {
    if (!Going()) {
        return false;
    }
    switch (reader_.Read(item)) {
    case RecordReader::Status::Ok:
        return true;
    case RecordReader::Status::EndOfText:
        Fail(Failure::EndsInsideLine, true);
        return false;
    case RecordReader::Status::Unterminated:
        Fail(Failure::NoClosingQuote, true);
        return false;
    case RecordReader::Status::TrailingText:
        Fail(Failure::TextAfterQuote, false);
        return false;
    }
    return false;
}

bool RecordFileLoad::Text(QString& value) {
    RecordReader::Item item;
    const bool clean = ReadItem(item);
    if (clean || item.quoted) {
        value = item.text.toString();
    }
    return clean;
}

bool RecordFileLoad::Single(float& value, const QString& field) {
    RecordReader::Item item;
    if (!ReadItem(item)) {
        return false;
    }
    const auto number = NumberOf(item);
    if (!number) {
        Fail(Failure::NotANumber, false, field);
        return false;
    }
    if (std::abs(*number) > double(std::numeric_limits<float>::max())) {
        Fail(Failure::OutOfRange, false, field);
        return false;
    }
    value = float(*number);
    return true;
}

bool RecordFileLoad::Whole(qint16& value, const QString& field) {
    RecordReader::Item item;
    if (!ReadItem(item)) {
        return false;
    }
    const auto number = NumberOf(item);
    if (!number) {
        Fail(Failure::NotANumber, false, field);
        return false;
    }
    // A fraction is rounded to the nearest whole number, ties to even.
    const double whole = std::nearbyint(*number);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()) {
        Fail(Failure::OutOfRange, false, field);
        return false;
    }
    value = qint16(whole);
    return true;
}
