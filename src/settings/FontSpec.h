#pragma once

#include <QString>

// One font choice as the address boxes show it and the print jobs use it.
struct FontSpec {
    QString Name;    // face name, at most 31 characters
    qint16 Bold = 0; // flags: -1 on, 0 off (1 on as the font dialog returns them)
    qint16 Italic = 0;
    qint16 Size = 0; // whole points
    qint16 Strikethru = 0;
    qint16 Underline = 0;
    qint32 Forecolor = 0; // 0x00BBGGRR

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
