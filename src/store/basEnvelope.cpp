#include "basEnvelope.h"

namespace {

void ReadFields(RecordFileLoad& load, EnvelopeType& type) {
    load.Text(type.Name);
    load.Single(type.Height, QStringLiteral("Height"));
    load.Single(type.Width, QStringLiteral("Width"));
    load.Single(type.DeliveryLeft, QStringLiteral("DeliveryLeft"));
    load.Single(type.DeliveryTop, QStringLiteral("DeliveryTop"));
    load.Single(type.ReturnLeft, QStringLiteral("ReturnLeft"));
    load.Single(type.ReturnTop, QStringLiteral("ReturnTop"));
}

void WriteFields(RecordWriter& writer, const EnvelopeType& type) {
    writer.Text(type.Name);
    writer.Single(type.Height);
    writer.Single(type.Width);
    writer.Single(type.DeliveryLeft);
    writer.Single(type.DeliveryTop);
    writer.Single(type.ReturnLeft);
    writer.Single(type.ReturnTop);
}

} // namespace

basEnvelope::basEnvelope(QString envelopeDataFile, UserPrompts& prompts)
    : store_(std::move(envelopeDataFile), prompts,
             {basStoreMessages::Kind::EnvelopeTypes, &ReadFields, &WriteFields, nullptr}) {}

void basEnvelope::LoadEnvelopeTypes() {
    store_.Load();
}

void basEnvelope::LoadEnvelopeTypesFromBytes(const std::optional<QByteArray>& bytes) {
    store_.LoadBytes(bytes);
}

bool basEnvelope::RefreshEnvelopeTypes() {
    return store_.Refresh();
}

bool basEnvelope::SaveEnvelopeTypes() {
    return store_.Save();
}

void basEnvelope::FillEnvelopeTypeList(ListControl& list) const {
    store_.Fill(list);
}

bool basEnvelope::GetEnvelopeType(EnvelopeType& type) const {
    return store_.Get(type);
}

bool basEnvelope::UpdateEnvelopeType(const EnvelopeType& type) {
    return store_.Update(type);
}

bool basEnvelope::AddEnvelopeType(EnvelopeType& type) {
    return store_.Add(type);
}

bool basEnvelope::DeleteEnvelopeType(const EnvelopeType& type) {
    return store_.Delete(type);
}

void basEnvelope::InitEnvelopeType(EnvelopeType& type) {
    type = EnvelopeType{};
}
