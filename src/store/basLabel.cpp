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

} // namespace

basLabel::basLabel(QString labelDataFile, UserPrompts& prompts)
    : store_(std::move(labelDataFile), prompts,
             {QStringLiteral("Are you sure you want to delete this label definition?"),
              QStringLiteral("label"), QStringLiteral("label types"), &ReadFields, &WriteFields}) {}

void basLabel::LoadLabelTypes() {
    store_.Load();
}

bool basLabel::SaveLabelTypes() {
    return store_.Save();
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
