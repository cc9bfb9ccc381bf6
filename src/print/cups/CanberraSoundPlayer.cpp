#include "CanberraSoundPlayer.h"

#include "SharedLibrary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <canberra.h>

// libcanberra, loaded at the first sound rather than at start (it pulls in the sound
// libraries); null when it cannot be loaded, and then nothing plays.
struct CanberraFunctions {
    decltype(&::ca_context_create) create = nullptr;
    decltype(&::ca_context_change_props) changeProps = nullptr;
    decltype(&::ca_context_play) play = nullptr;
    decltype(&::ca_context_playing) playing = nullptr;
    decltype(&::ca_context_destroy) destroy = nullptr;
};

namespace {

const CanberraFunctions* LoadCanberra() {
    static const CanberraFunctions* const functions = []() -> const CanberraFunctions* {
        // Never destroyed, and kept loaded to the program's end: a sound plays on the
        // library's own thread, which may outlive the statics.
        static QLibrary* const library = new QLibrary(QStringLiteral("canberra"), 0);
        static CanberraFunctions loaded;
        const bool complete =
            library->load() &&
            sharedlibrary::Resolve(*library, "ca_context_create", loaded.create) &&
            sharedlibrary::Resolve(*library, "ca_context_change_props", loaded.changeProps) &&
            sharedlibrary::Resolve(*library, "ca_context_play", loaded.play) &&
            sharedlibrary::Resolve(*library, "ca_context_playing", loaded.playing) &&
            sharedlibrary::Resolve(*library, "ca_context_destroy", loaded.destroy);
        return complete ? &loaded : nullptr;
    }();
    return functions;
}

struct AliasEvent {
    const char* alias;
    const char* event;
};

constexpr AliasEvent kAliasEvents[] = {
    {"SystemAsterisk", "dialog-information"},
    {"SystemExclamation", "dialog-warning"},
    {"SystemHand", "dialog-error"},
    {"SystemQuestion", "dialog-question"},
    {"SystemDefault", "bell"},
};

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer() = default;

CanberraSoundPlayer::~CanberraSoundPlayer() {
    if (!context_) {
        return;
    }
    // A sound still playing runs on a thread of the sound driver's module, which destroying
    // the context unloads: wait for it to end (an event sound is short), two seconds at most.
    const QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired() && std::any_of(played_.begin(), played_.end(), [this](auto id) {
        int playing = 0;
        return canberra_->playing(context_, id, &playing) == CA_SUCCESS && playing;
    })) {
        QThread::msleep(5);
    }
    canberra_->destroy(context_);
}

QString CanberraSoundPlayer::EventForAlias(const QString& alias) {
    for (const AliasEvent& entry : kAliasEvents) {
        if (alias.compare(QLatin1String(entry.alias), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(entry.event);
        }
    }
    return {};
}

ca_context* CanberraSoundPlayer::Context() {
    if (!context_ && !contextFailed_) {
        canberra_ = LoadCanberra();
        if (!canberra_ || canberra_->create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            contextFailed_ = true;
            return nullptr;
        }
        canberra_->changeProps(context_, CA_PROP_APPLICATION_NAME, "Plimbo", CA_PROP_APPLICATION_ID,
                               "org.orvanex.Plimbo", nullptr);
    }
    return context_;
}

bool CanberraSoundPlayer::PlaySystem(const QString& alias) {
    const QString event = EventForAlias(alias);
    ca_context* context = event.isEmpty() ? nullptr : Context();
    if (!context) {
        return false;
    }
    const std::uint32_t id = std::uint32_t(played_.size()) + 1;
    //: The sound's description, for the desktop (a screen reader or the sound settings).
    const QByteArray description =
        QCoreApplication::translate("PrintedSound", "Printed", "a job went to the printer")
            .toUtf8();
    if (canberra_->play(context, id, CA_PROP_EVENT_ID, event.toUtf8().constData(),
                        CA_PROP_EVENT_DESCRIPTION, description.constData(),
                        nullptr) != CA_SUCCESS) {
        return false;
    }
    played_.append(id);
    return true;
}

bool CanberraSoundPlayer::PlayFile(const QString& path) {
    // A file that is not there plays nothing, not a fallback sound.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    ca_context* context = Context();
    if (!context) {
        return false;
    }
    const std::uint32_t id = std::uint32_t(played_.size()) + 1;
    if (canberra_->play(context, id, CA_PROP_MEDIA_FILENAME, path.toUtf8().constData(),
                        CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) != CA_SUCCESS) {
        return false;
    }
    played_.append(id);
    return true;
}
