// AppIdentifier: per-variant settings.
#include "foundation/AppIdentifier.h"

#include "platform/AppSettings.h"

namespace pellmark {
namespace {

// Works out which app is running from the platform's identifier and picks that app's settings,
// links, songs and advertising values. Bind must have supplied the services first, since the
// parameterless queries go through currentApp, which reads the identifier anew and throws when it
// is unbound or unknown. Rows here and in settings::Variants are found by the AppId value, so both
// tables must keep the enum's order: Kestrin is 1 and takes the second row.
constexpr const char* kIdentifiers[] = {"zelmo.moravel2", "zelmo.kestrin", "zelmo.larvok",
                                        "zelmo.ormund"};

// Gives a pointer into the settings table, or null for a value outside 0 to 3, which the callers
// below turn into an empty string.
const settings::VariantSettings* SettingsOf(AppIdentifier::AppId app) {
    const int i = AppIdentifier::TableIndex(app);
    return i >= 0 && i < 4 ? &settings::Variants[i] : nullptr;
}

}  // namespace

AppIdentifier::AppId AppIdentifier::currentApp() {
    if (s_app == nullptr) {
        throw UnknownAppError("no application identifier is available");
    }
    const std::string id = s_app->ApplicationIdentifier();
    for (const AppId app : kApps) {
        if (id == kIdentifiers[TableIndex(app)]) {
            return app;
        }
    }
    throw UnknownAppError("unknown application identifier \"" + id + "\"");
}

// The index is not checked, so `app` must be one of the four enumerators.
const char* AppIdentifier::Identifier(AppId app) {
    return kIdentifiers[TableIndex(app)];
}

// These are the same two apps that RateAppPanelUrl sends to their own store page; the others get
// the developer page. A change to one belongs in the other too.
bool AppIdentifier::ShowRateAppPanel() {
    const AppId app = currentApp();
    return app == AppId::Moravel || app == AppId::Ormund;
}

std::string AppIdentifier::RateAppPanelUrl() {
    switch (currentApp()) {
        case AppId::Moravel:
            return settings::Variants[TableIndex(AppId::Moravel)].storePageUrl;
        case AppId::Ormund:
            return settings::Variants[TableIndex(AppId::Ormund)].storePageUrl;
        case AppId::Kestrin:
        case AppId::Larvok:
            return settings::DeveloperPageUrl;
    }
    return settings::DeveloperPageUrl;
}

std::vector<std::string> AppIdentifier::SongsList() {
    // Some songs are shared between variants: Kestrin's second is Moravel's third, and
    // Ormund's second is Kestrin's first.
    switch (currentApp()) {
        case AppId::Moravel:
            return {"songs/morning_canvas", "songs/gallery_walk", "songs/quiet_brush",
                    "songs/amber_light", "songs/linen_waltz"};
        case AppId::Kestrin:
            return {"songs/high_meadow", "songs/quiet_brush"};
        case AppId::Larvok:
            // An empty list is a normal result for this app, so callers must cope with having no
            // song.
            return {};
        case AppId::Ormund:
            return {"songs/harbour_lanterns", "songs/high_meadow", "songs/slow_tide",
                    "songs/evening_frame"};
    }
    return {};
}

std::string AppIdentifier::AdService::ApplicationId() {
    const auto* s = SettingsOf(currentApp());
    return s ? s->adApplicationId : "";
}

std::string AppIdentifier::AdService::BannerId() {
    const auto* s = SettingsOf(currentApp());
    return s ? s->adBannerId : "";
}

std::string AppIdentifier::AdService::InterstitialId() {
    const auto* s = SettingsOf(currentApp());
    return s ? s->adInterstitialId : "";
}

// Kestrin is the exception both here and in ContentRating, so the two answers need to stay in
// agreement.
bool AppIdentifier::AdService::AvailableForKids() {
    return currentApp() != AppId::Kestrin;
}

std::string AppIdentifier::AdService::ContentRating() {
    return currentApp() == AppId::Kestrin ? "MA" : "T";
}

}  // namespace pellmark
