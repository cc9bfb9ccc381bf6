#pragma once

#include <QRectF>
#include <QSize>
#include <optional>

// The part of the paper a printer can print on, as the printer reports it for the upright
// sheet, laid onto the page as a job lays it out.
namespace printablearea {

// portrait: the printable area on the upright paper, twips; none when the printer sets no
// limit (a PDF file). A landscape page goes onto the paper turned a quarter turn
// anticlockwise, as PostScript's landscape does: the page's left edge is the paper's bottom.
std::optional<QRectF> OnPage(const std::optional<QRectF>& portrait, QSize portraitPaper,
                             int orientation);

} // namespace printablearea
