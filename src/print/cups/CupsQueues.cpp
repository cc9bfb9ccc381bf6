#include "CupsQueues.h"

#include "CupsConnection.h"
#include "PpdInputSlots.h"

#include <QSizeF>
#include <algorithm>
#include <cups/cups.h>

namespace CupsQueues {

namespace {

constexpr double kHundredthsPerMillimetre = 100.0;

QPageSize DefaultPaper(http_t* http, cups_dest_t* dest) {
    // The user's own choice first; cupsGetDestMediaDefault is not used, as it answered
    // Letter for an A4 printer.
    if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options)) {
        const QPageSize paper = PaperForMediaKeyword(QString::fromUtf8(chosen));
        if (paper.isValid()) {
            return paper;
        }
    }
    QPageSize paper;
    if (cups_dinfo_t* info = cupsCopyDestInfo(http, dest)) {
        if (ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media")) {
            paper = PaperForMediaKeyword(QString::fromUtf8(ippGetString(media, 0, nullptr)));
        }
        cupsFreeDestInfo(info);
    }
    return paper.isValid() ? paper : QPageSize(QPageSize::Letter);
}

void ReadBins(http_t* http, cups_dest_t* dest, CupsQueue& queue) {
    const InputSlotList slots = ReadPpdInputSlots(http, dest);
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
    for (const char* option : {"device-uri", "printer-uri-supported"}) {
        if (const char* value = cupsGetOption(option, dest->num_options, dest->options)) {
            return QString::fromUtf8(value);
        }
    }
    return {};
}

} // namespace

QPageSize PaperForMediaKeyword(const QString& keyword) {
    const QByteArray name = keyword.toUtf8();
    // PWG keywords from IPP, PPD names ("Letter") and legacy names ("a4") from lpoptions.
    const pwg_media_t* media = pwgMediaForPWG(name.constData());
    if (!media) {
        media = pwgMediaForPPD(name.constData());
    }
    if (!media) {
        media = pwgMediaForLegacy(name.constData());
    }
    if (!media || media->width <= 0 || media->length <= 0) {
        return {};
    }
    return QPageSize(
        QSizeF(media->width / kHundredthsPerMillimetre, media->length / kHundredthsPerMillimetre),
        QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

QList<CupsQueue> Read(const CupsConnection& connection) {
    QList<CupsQueue> queues;
    if (!connection.IsOpen()) {
        return queues;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.Http(), &dests);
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
        ReadBins(connection.Http(), dest, queue);
        queues.append(queue);
    }
    cupsFreeDests(count, dests);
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
