// AppIdentifier: which of the four apps this is, found from the installed application
// identifier, and the settings that differ between them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace pellmark {

class AppIdentifier {
public:
    enum class AppId : std::int32_t { Moravel = 0, Kestrin = 1, Larvok = 2, Ormund = 3 };
    // The four apps, in value order.
    static constexpr AppId kApps[] = {AppId::Moravel, AppId::Kestrin, AppId::Larvok, AppId::Ormund};
    // The app's row in the tables of the four apps: its value.
    static constexpr int TableIndex(AppId app) { return static_cast<int>(app); }

    // Compares the platform's identifier with the four known ones, exactly; any other identifier
    // throws UnknownAppError. Computed anew on every call.
    static AppId currentApp();
    static const char* Identifier(AppId app);

    static bool ShowRateAppPanel();
    static std::string RateAppPanelUrl();
    static std::vector<std::string> SongsList();

    class AdService {
    public:
        static std::string ApplicationId();
        static std::string BannerId();
        static std::string InterstitialId();
        static bool AvailableForKids();
        // Content rating sent with ad requests.
        static std::string ContentRating();
    };

    // The app services the identifier is read from.
    static void Bind(const IAppServices* app) { s_app = app; }
    static void Reset() { s_app = nullptr; }

private:
    static inline const IAppServices* s_app = nullptr;
};

struct UnknownAppError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pellmark
