#include "PpdInputSlots.h"

#include <cups/ppd.h>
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

} // namespace

InputSlotList ReadPpdInputSlots(http_t* http, cups_dest_t* dest) {
    InputSlotList slots;
    char path[1024] = "";
    time_t modified = 0;
    if (cupsGetPPD3(http, dest->name, &modified, path, sizeof path) != HTTP_STATUS_OK) {
        return slots;
    }
    ppd_file_t* ppd = ppdOpenFile(path);
    unlink(path);
    if (!ppd) {
        return slots;
    }
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, dest->num_options, dest->options);
    if (const ppd_option_t* option = ppdFindOption(ppd, "InputSlot")) {
        for (int i = 0; i < option->num_choices; ++i) {
            slots.choices.append(
                {QString::fromUtf8(option->choices[i].choice), ChoiceText(option->choices[i])});
        }
        if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, "InputSlot")) {
            slots.defaultKeyword = QString::fromUtf8(marked->choice);
        }
    }
    ppdClose(ppd);
    return slots;
}

#pragma GCC diagnostic pop
