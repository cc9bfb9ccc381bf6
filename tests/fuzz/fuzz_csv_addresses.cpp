// The CSV reader over any text. Checked beyond "no crash": every address is clean lines
// (ListFuzzChecks.h; control characters in fields are the file reader's to take out), and every row
// that is not blank is either an address or counted as skipped; the columns named as not read are
// columns of the header.
#include "ListFuzzChecks.h"
#include "lists/CsvAddresses.h"
#include "lists/CsvParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The text is parsed once, as csvaddresses::Read parses it, for the reading and the checks.
    AddressList list;
    QList<csv::Record> records;
    try {
        records = csv::Parse(text, csv::DetectSeparator(text));
        list = csvaddresses::FromRecords(records);
    } catch (const ListParseError& error) {
        FUZZ_CHECK(error.line >= 1 && !error.message.isEmpty());
        return 0;
    }
    fuzz::CheckAddresses(list, true); // controls are taken out above this reader
    FUZZ_CHECK(!records.isEmpty());
    qsizetype rows = 0;
    for (qsizetype i = 1; i < records.size(); ++i) {
        for (const QString& field : records.at(i).fields) {
            if (!field.trimmed().isEmpty()) {
                ++rows;
                break;
            }
        }
    }
    FUZZ_CHECK(list.addresses.size() + list.skipped == rows);
    for (const QString& column : list.ignoredColumns) {
        bool found = false;
        for (const QString& header : records.first().fields) {
            found = found || header.trimmed() == column;
        }
        FUZZ_CHECK(found);
    }
    return 0;
}
