#pragma once

#include <QString>

// One label sheet type, lengths in inches, and where its partly used sheet continues.
struct LabelType {
    qint32 ID = 0; // slot number in the store, valid for one run
    QString Name;
    qint16 Columns = 0;
    qint16 Rows = 0;
    float TopMargin = 0;
    float LeftMargin = 0;
    float Height = 0;
    float Width = 0;
    float StartColumn = 0;
    float StartRow = 0;
    bool Deleted = false;

    friend bool operator==(const LabelType&, const LabelType&) = default;
};
