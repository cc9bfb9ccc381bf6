#include "CupsQueues.h"

#include "CupsConnection.h"
#include "CupsLibrary.h"
#include "PpdInputSlots.h"
#include "core/Units.h"
#include "print/pdf/PdfPagePrinter.h"

#include <QSizeF>
#include <algorithm>
#include <array>

namespace CupsQueues {

namespace {

constexpr double kHundredthsPerMillimetre = 100.0;
// The IPP margins, in the order of QMarginsF: left, top, right, bottom.
constexpr std::array<const char*, 4> kMarginNames{"media-left-margin", "media-top-margin",
                                                  "media-right-margin", "media-bottom-margin"};

double HundredthsToTwips(int hundredths) {
    return units::InchesToTwips(units::MillimetresToInches(hundredths / kHundredthsPerMillimetre));
}

// A driverless queue's margins: those of its default media, else the widest it supports (a
// zero margin is borderless printing, used only when a job asks for it).
std::optional<QMarginsF> IppMargins(http_t* http, cups_dest_t* dest) {
    const cupslib::Functions& cups = cupslib::Loaded();
    cups_dinfo_t* info = cups.cupsCopyDestInfo(http, dest);
    if (!info) {
        return std::nullopt;
    }
    std::optional<QMarginsF> margins;
    if (ipp_attribute_t* col = cups.cupsFindDestDefault(http, dest, info, "media-col")) {
        margins = MediaColMargins(cups.ippGetCollection(col, 0));
    }
    if (!margins) {
        double sides[4] = {0, 0, 0, 0};
        bool any = false;
        for (std::size_t i = 0; i < kMarginNames.size(); ++i) {
            ipp_attribute_t* supported =
                cups.cupsFindDestSupported(http, dest, info, kMarginNames[i]);
            for (int v = 0; supported && v < cups.ippGetCount(supported); ++v) {
                sides[i] = std::max(sides[i], HundredthsToTwips(cups.ippGetInteger(supported, v)));
                any = true;
            }
        }
        if (any) {
            margins = QMarginsF(sides[0], sides[1], sides[2], sides[3]);
        }
    }
    cups.cupsFreeDestInfo(info);
    return margins;
}

QPageSize DefaultPaper(http_t* http, cups_dest_t* dest) {
    const cupslib::Functions& cups = cupslib::Loaded();
    // The user's own choice first; cupsGetDestMediaDefault is not used, as it answered
    // Letter for an A4 printer.
    if (const char* chosen = cups.cupsGetOption("media", dest->num_options, dest->options)) {
        const QPageSize paper = PaperForMediaKeyword(QString::fromUtf8(chosen));
        if (paper.isValid()) {
            return paper;
        }
    }
    QPageSize paper;
    if (cups_dinfo_t* info = cups.cupsCopyDestInfo(http, dest)) {
        if (ipp_attribute_t* media = cups.cupsFindDestDefault(http, dest, info, "media")) {
            paper = PaperForMediaKeyword(QString::fromUtf8(cups.ippGetString(media, 0, nullptr)));
        }
        cups.cupsFreeDestInfo(info);
    }
    return paper.isValid() ? paper : QPageSize(QPageSize::Letter);
}

// The bins and, when the PPD gives them, the margins.
void ReadPpdFacts(http_t* http, cups_dest_t* dest, CupsQueue& queue) {
    const PpdFacts facts = ReadPpd(http, dest);
    queue.margins = facts.margins;
    const InputSlotList& slots = facts.slots;
    for (int i = 0; i < slots.choices.size(); ++i) {
        CupsBin bin;
        bin.info.Number = qint16(i + 1);
        bin.info.Name = slots.choices[i].text.left(kMaxBinNameLength);
        bin.keyword = slots.choices[i].keyword;
        if (bin.keyword == slots.defaultKeyword) {
            queue.defaultBin = bin.info.Number;
        }
        queue.bins.append(bin);
    }
}

QString DeviceUri(const cups_dest_t* dest) {
    const cupslib::Functions& cups = cupslib::Loaded();
    for (const char* option : {"device-uri", "printer-uri-supported"}) {
        if (const char* value = cups.cupsGetOption(option, dest->num_options, dest->options)) {
            return QString::fromUtf8(value);
        }
    }
    return {};
}

} // namespace

QPageSize PaperForMediaKeyword(const QString& keyword) {
    if (!cupslib::Get()) {
        return {};
    }
    const cupslib::Functions& cups = cupslib::Loaded();
    const QByteArray name = keyword.toUtf8();
    // PWG keywords from IPP, PPD names ("Letter") and legacy names ("a4") from lpoptions.
    const pwg_media_t* media = cups.pwgMediaForPWG(name.constData());
    if (!media) {
        media = cups.pwgMediaForPPD(name.constData());
    }
    if (!media) {
        media = cups.pwgMediaForLegacy(name.constData());
    }
    if (!media || media->width <= 0 || media->length <= 0) {
        return {};
    }
    return QPageSize(
        QSizeF(media->width / kHundredthsPerMillimetre, media->length / kHundredthsPerMillimetre),
        QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

std::optional<QMarginsF> MediaColMargins(ipp_t* mediaCol) {
    const cupslib::Functions& cups = cupslib::Loaded();
    if (!mediaCol) {
        return std::nullopt;
    }
    double sides[4] = {0, 0, 0, 0};
    bool any = false;
    for (std::size_t i = 0; i < kMarginNames.size(); ++i) {
        if (ipp_attribute_t* margin =
                cups.ippFindAttribute(mediaCol, kMarginNames[i], IPP_TAG_INTEGER)) {
            sides[i] = HundredthsToTwips(cups.ippGetInteger(margin, 0));
            any = true;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return QMarginsF(sides[0], sides[1], sides[2], sides[3]);
}

std::optional<QRectF> PrintableOf(const CupsQueue& queue) {
    if (!queue.margins || queue.margins->isNull()) {
        return std::nullopt;
    }
    const QSize paper = PdfPagePrinter::PortraitTwips(queue.paper);
    return QRectF(0, 0, paper.width(), paper.height()).marginsRemoved(*queue.margins);
}

QList<CupsQueue> Read(const CupsConnection& connection) {
    const cupslib::Functions& cups = cupslib::Loaded();
    QList<CupsQueue> queues;
    if (!connection.IsOpen()) {
        return queues;
    }
    cups_dest_t* dests = nullptr;
    const int count = cups.cupsGetDests2(connection.Http(), &dests);
    QString defaultName;
    for (int i = 0; i < count; ++i) {
        cups_dest_t* dest = &dests[i];
        if (dest->is_default) {
            defaultName = QString::fromUtf8(dest->name);
        }
        if (dest->instance) {
            continue; // an instance is its queue with other options, not another printer
        }
        CupsQueue queue;
        queue.name = QString::fromUtf8(dest->name);
        queue.deviceUri = DeviceUri(dest);
        queue.paper = DefaultPaper(connection.Http(), dest);
        ReadPpdFacts(connection.Http(), dest, queue);
        if (!queue.margins) {
            queue.margins = IppMargins(connection.Http(), dest);
        }
        queues.append(queue);
    }
    cups.cupsFreeDests(count, dests);
    for (CupsQueue& queue : queues) {
        queue.isDefault = queue.name == defaultName;
    }
    std::sort(queues.begin(), queues.end(), [](const CupsQueue& a, const CupsQueue& b) {
        const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return queues;
}

} // namespace CupsQueues
