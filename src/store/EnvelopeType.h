#pragma once

#include <QString>

// One envelope type: its size and where the two addresses go, in inches.
struct EnvelopeType {
    qint32 ID = 0; // slot number in the store, valid for one run
    QString Name;
    float Height = 0;
    float Width = 0;
    float DeliveryLeft = 0;
    float DeliveryTop = 0;
    float ReturnLeft = 0;
    float ReturnTop = 0;
    bool Deleted = false;

    friend bool operator==(const EnvelopeType&, const EnvelopeType&) = default;
};
