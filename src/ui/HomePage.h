#pragma once

#include <QString>

// The product's pages on the web. The host is named here and nowhere else.
inline constexpr const char* kHomePageHost = "www.orvanex.com";

// The home page without its scheme, as the about box's link reads before it loads.
inline QString HomePageAddress() {
    return QString::fromLatin1(kHomePageHost) + QStringLiteral("/ZEPEnvelopes");
}

// The home page's full address: "https://www.orvanex.com/ZEPEnvelopes".
inline QString HomePageUrl() {
    return QStringLiteral("https://") + HomePageAddress();
}

// The support page below the home page, opened by the dialogs' Help buttons.
inline QString SupportPageUrl() {
    return HomePageUrl() + QStringLiteral("/support.asp");
}
