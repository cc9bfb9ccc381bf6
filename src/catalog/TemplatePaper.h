#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The paper a label template names in its size attribute.
namespace TemplatePaper {

struct Paper {
    QString Name;     // as entries show it: "A4", "Letter"
    double Width = 0; // inches, portrait
    double Height = 0;
    bool Metric = false; // a millimetre paper (ISO sizes), whose products state millimetres
};

// The paper of a size ID: the ISO A and B sizes ("A4", "B5") and the North American ones
// ("US-Letter", "US-Legal", "US-Executive", "US-Tabloid", with or without "US-"), case
// aside. Nothing for any other ID.
std::optional<Paper> Named(QStringView id);

} // namespace TemplatePaper
