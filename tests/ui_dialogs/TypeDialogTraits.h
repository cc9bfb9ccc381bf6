#pragma once

// What the tests of the envelope type and label type dialogs need to know of each dialog:
// its store, the two types the store starts with, and which of its boxes to use.
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"
#include "store/basLabel.h"
#include "ui/frmEnvelope.h"
#include "ui/frmLabel.h"

#include <QList>

// A caption with an access key and the box the key leads to.
struct CaptionedBox {
    const char* caption;
    ZEPTextBox* box;
};

struct EnvelopeDialogTraits {
    using Dialog = frmEnvelope;
    using Store = basEnvelope;
    using Record = EnvelopeType;

    static constexpr const char* kStoreFile = "ZEPEnvelope.dat";
    static constexpr const char* kDeleteQuestion =
        "Are you sure you want to delete this envelope definition?";

    // Stored as IDs 1 and 2.
    static QList<EnvelopeType> Seeds() {
        return {{0, "No. 10", 4.125f, 9.5f, 4.5f, 2.0f, 0.25f, 0.5f, false},
                {0, "A2 card", 4.375f, 5.75f, 2.0f, 1.75f, 0.125f, 0.125f, false}};
    }
    static bool Add(Store& store, Record& type) { return store.AddEnvelopeType(type); }
    static bool Get(const Store& store, Record& type) { return store.GetEnvelopeType(type); }
    static QList<Record> All(const Store& store) { return store.EnvelopeTypes(); }

    static ZEPTextBox* NameBox(Dialog& d) { return d.txtEnvelopeName; }
    // A number box to type a change into, and the change.
    static ZEPTextBox* ValueBox(Dialog& d) { return d.txtHeight; }
    static constexpr const char* kValue = "1";
    // Where the Cancel test presses Esc.
    static ZEPTextBox* EscapeBox(Dialog& d) { return d.txtHeight; }
    // The numbers OK asks for before it looks at the others.
    static QList<ZEPTextBox*> RequiredNumbers(Dialog& d) { return {d.txtHeight, d.txtWidth}; }
    static QList<CaptionedBox> AccessKeys(Dialog& d) {
        return {{"Envelope &Name:", d.txtEnvelopeName},
                {"Fro&m Left:", d.txtReturnLeft},
                {"F&rom Top:", d.txtReturnTop},
                {"From &Left:", d.txtDeliveryLeft},
                {"From &Top:", d.txtDeliveryTop},
                {"H&eight:", d.txtHeight},
                {"&Width:", d.txtWidth}};
    }
};

struct LabelDialogTraits {
    using Dialog = frmLabel;
    using Store = basLabel;
    using Record = LabelType;

    static constexpr const char* kStoreFile = "ZEPLabel.dat";
    static constexpr const char* kDeleteQuestion =
        "Are you sure you want to delete this label definition?";

    // Stored as IDs 1 and 2, each with its own start position.
    static QList<LabelType> Seeds() {
        return {Sheet("Address 30", 3, 10, 2, 5), Sheet("Shipping", 2, 5, 1, 1)};
    }
    static bool Add(Store& store, Record& type) { return store.AddLabelType(type); }
    static bool Get(const Store& store, Record& type) { return store.GetLabelType(type); }
    static QList<Record> All(const Store& store) { return store.LabelTypes(); }

    static ZEPTextBox* NameBox(Dialog& d) { return d.txtLabelName; }
    static ZEPTextBox* ValueBox(Dialog& d) { return d.txtLabelColumns; }
    static constexpr const char* kValue = "9";
    static ZEPTextBox* EscapeBox(Dialog& d) { return d.txtLabelRows; }
    // A sheet needs a size and at least one label across and down.
    static QList<ZEPTextBox*> RequiredNumbers(Dialog& d) {
        return {d.txtLabelHeight, d.txtLabelWidth, d.txtLabelColumns, d.txtLabelRows};
    }
    static QList<CaptionedBox> AccessKeys(Dialog& d) {
        return {{"Label &Name:", d.txtLabelName},     {"H&eight:", d.txtLabelHeight},
                {"&Width:", d.txtLabelWidth},         {"&Columns per page:", d.txtLabelColumns},
                {"&Rows per page:", d.txtLabelRows},  {"&Left margin:", d.txtLabelLeftMargin},
                {"&Top margin:", d.txtLabelTopMargin}};
    }

private:
    static LabelType Sheet(const char* name, qint16 columns, qint16 rows, float startColumn,
                           float startRow) {
        LabelType type;
        type.Name = name;
        type.Columns = columns;
        type.Rows = rows;
        type.TopMargin = 0.5f;
        type.LeftMargin = 0.1875f;
        type.Height = 1;
        type.Width = 2.625f;
        type.StartColumn = startColumn;
        type.StartRow = startRow;
        return type;
    }
};
