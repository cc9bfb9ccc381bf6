#include "ZEPFont.h"

void ZEPFont::SetName(const QString& name) {
    Apply([&](QFont& f) { f.setFamily(name); });
}
void ZEPFont::SetSize(double points) {
    if (points > 0) {
        Apply([&](QFont& f) { f.setPointSizeF(points); });
    }
}
void ZEPFont::SetBold(bool on) {
    Apply([&](QFont& f) { f.setBold(on); });
}
void ZEPFont::SetItalic(bool on) {
    Apply([&](QFont& f) { f.setItalic(on); });
}
void ZEPFont::SetUnderline(bool on) {
    Apply([&](QFont& f) { f.setUnderline(on); });
}
void ZEPFont::SetStrikethrough(bool on) {
    Apply([&](QFont& f) { f.setStrikeOut(on); });
}
