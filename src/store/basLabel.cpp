#include "basLabel.h"

namespace {

void ReadFields(RecordFileLoad& load, LabelType& type) {
    load.Text(type.Name);
    load.Whole(type.Columns, QStringLiteral("Columns"));
    load.Whole(type.Rows, QStringLiteral("Rows"));
    load.Single(type.TopMargin, QStringLiteral("TopMargin"));
    load.Single(type.LeftMargin, QStringLiteral("LeftMargin"));
    load.Single(type.Height, QStringLiteral("Height"));
    load.Single(type.Width, QStringLiteral("Width"));
    load.Single(type.StartColumn, QStringLiteral("StartColumn"));
    load.Single(type.StartRow, QStringLiteral("StartRow"));
}

void WriteFields(RecordWriter& writer, const LabelType& type) {
    writer.Text(type.Name);
    writer.Whole(type.Columns);
    writer.Whole(type.Rows);
    writer.Single(type.TopMargin);
    writer.Single(type.LeftMargin);
    writer.Single(type.Height);
    writer.Single(type.Width);
    writer.Single(type.StartColumn);
    writer.Single(type.StartRow);
}

// Where the next label goes and what the sheet is are merged on their own: a sheet changed in
// one process and a position stored by another are both kept. Where both processes changed
// the same part, the save in hand (the later one) wins.
LabelType MergeBoth(const LabelType& base, const LabelType& mine, const LabelType& theirs) {
    const auto samePosition = [](const LabelType& a, const LabelType& b) {
        return a.StartColumn == b.StartColumn && a.StartRow == b.StartRow;
    };
    const auto sameSheet = [](LabelType a, const LabelType& b) {
        a.StartColumn = b.StartColumn;
        a.StartRow = b.StartRow;
        a.ID = b.ID;
        a.Deleted = b.Deleted;
        return a == b;
    };
    LabelType merged = sameSheet(mine, base) ? theirs : mine;
    const LabelType& position = samePosition(mine, base) ? theirs : mine;
    merged.StartColumn = position.StartColumn;
    merged.StartRow = position.StartRow;
    return merged;
}

} // namespace

basLabel::basLabel(QString labelDataFile, UserPrompts& prompts)
    : store_(std::move(labelDataFile), prompts,
             {basStoreMessages::Kind::LabelTypes, &ReadFields, &WriteFields, &MergeBoth}) {}

void basLabel::LoadLabelTypes() {
    store_.Load();
}

void basLabel::LoadLabelTypesFromBytes(const std::optional<QByteArray>& bytes) {
    store_.LoadBytes(bytes);
}

bool basLabel::SaveLabelTypes() {
    return store_.Save();
}

bool basLabel::RefreshLabelTypes() {
    return store_.Refresh();
}

void basLabel::FillLabelTypeList(ListControl& list) const {
    store_.Fill(list);
}

bool basLabel::GetLabelType(LabelType& type) const {
    return store_.Get(type);
}

bool basLabel::UpdateLabelType(const LabelType& type) {
    return store_.Update(type);
}

bool basLabel::AddLabelType(LabelType& type) {
    return store_.Add(type);
}

bool basLabel::DeleteLabelType(const LabelType& type) {
    return store_.Delete(type);
}

void basLabel::InitLabelType(LabelType& type) {
    type = LabelType{};
    type.StartColumn = 1;
    type.StartRow = 1;
}
