#include "PpdInputSlots.h"

#include "CupsLibrary.h"
#include "core/Units.h"

#include <unistd.h>

// The PPD calls are deprecated in libcups but remain the only source of the slots' names;
// they live in this file alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

QString ChoiceText(const ppd_choice_t& choice) {
    const QString text = QString::fromUtf8(choice.text).trimmed();
    return text.isEmpty() ? QString::fromUtf8(choice.choice) : text;
}

InputSlotList SlotsOf(ppd_file_t* ppd) {
    const cupslib::Functions& cups = cupslib::Loaded();
    InputSlotList slots;
    if (const ppd_option_t* option = cups.ppdFindOption(ppd, "InputSlot")) {
        for (int i = 0; i < option->num_choices; ++i) {
            slots.choices.append(
                {QString::fromUtf8(option->choices[i].choice), ChoiceText(option->choices[i])});
        }
        if (const ppd_choice_t* marked = cups.ppdFindMarkedChoice(ppd, "InputSlot")) {
            slots.defaultKeyword = QString::fromUtf8(marked->choice);
        }
    }
    return slots;
}

// ImageableArea gives the printable rectangle in points from the page's bottom-left corner.
std::optional<QMarginsF> MarginsOf(ppd_file_t* ppd) {
    const cupslib::Functions& cups = cupslib::Loaded();
    const ppd_size_t* size = cups.ppdPageSize(ppd, nullptr);
    if (!size || size->width <= 0 || size->length <= 0) {
        return std::nullopt;
    }
    return QMarginsF(
        units::PointsToTwips(size->left), units::PointsToTwips(size->length - size->top),
        units::PointsToTwips(size->width - size->right), units::PointsToTwips(size->bottom));
}

ppd_file_t* OpenMarked(const char* path, int numOptions, cups_option_t* options) {
    const cupslib::Functions& cups = cupslib::Loaded();
    ppd_file_t* ppd = cups.ppdOpenFile(path);
    if (ppd) {
        cups.ppdMarkDefaults(ppd);
        cups.cupsMarkOptions(ppd, numOptions, options);
    }
    return ppd;
}

} // namespace

PpdFacts ReadPpd(http_t* http, cups_dest_t* dest) {
    const cupslib::Functions& cups = cupslib::Loaded();
    PpdFacts facts;
    char path[1024] = "";
    time_t modified = 0;
    if (cups.cupsGetPPD3(http, dest->name, &modified, path, sizeof path) != HTTP_STATUS_OK) {
        return facts;
    }
    ppd_file_t* ppd = OpenMarked(path, dest->num_options, dest->options);
    unlink(path);
    if (!ppd) {
        return facts;
    }
    facts.slots = SlotsOf(ppd);
    facts.margins = MarginsOf(ppd);
    cups.ppdClose(ppd);
    return facts;
}

std::optional<QMarginsF> PpdFileMargins(const QString& path, int numOptions,
                                        cups_option_t* options) {
    if (!cupslib::Get()) {
        return std::nullopt;
    }
    const cupslib::Functions& cups = cupslib::Loaded();
    ppd_file_t* ppd = OpenMarked(path.toLocal8Bit().constData(), numOptions, options);
    if (!ppd) {
        return std::nullopt;
    }
    const std::optional<QMarginsF> margins = MarginsOf(ppd);
    cups.ppdClose(ppd);
    return margins;
}

#pragma GCC diagnostic pop
