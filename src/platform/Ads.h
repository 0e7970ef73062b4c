// Ads: the mobile advertising service as the game sees it: banner and full-screen ad objects that
// load with a request, show and hide, and tell the game what became of them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pellmark {

// The game's pictures that an offline stand-in for the ad service draws its full-screen house ad
// with: the darkened background, the promoted apps' cards (one per ad shown, in turn) and the
// get-now button released and pressed. The game names them (GameContent::HouseAd); an empty
// name is not drawn.
struct HouseAdPictures {
    std::string background;
    std::vector<std::string> cards;
    std::string getNow;
    std::string getNowPressed;
};

// What the game asks of every ad it loads: extra key-value pairs for the ad network.
struct AdRequest {
    std::map<std::string, std::string> extras;
    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

// The five things an ad object reports.
enum class AdNotification { Loaded, FailedToLoad, Opening, Closed, LeavingApplication };

const char* AdNotificationName(AdNotification notification);

// Receives an ad's notifications; `message` is the service's reason for FailedToLoad and empty
// otherwise. Back-ends call it on the game's frame loop, never from inside a call that the game
// makes on the ad, so a listener may destroy the very ad it hears from.
using AdListener = std::function<void(AdNotification notification, const std::string& message)>;

// Calls a listener through a copy of it, which stays alive even if the call destroys the ad (and
// with it the listener the ad held). An empty listener is skipped.
inline void NotifyAdListener(AdListener listener, AdNotification notification,
                             const std::string& message = "") {
    if (listener) {
        listener(notification, message);
    }
}

// What banners and full-screen ads share. Destroying the object is the service's "destroy": the
// ad leaves the screen at once and sends nothing more.
class IAd {
public:
    virtual ~IAd() = default;
    // Replaces the listener; notifications that come later go to the new one.
    virtual void SetListener(AdListener listener) = 0;
    // Starts loading; Loaded or FailedToLoad follows later.
    virtual void LoadAd(const AdRequest& request) = 0;
};

// A banner along one edge of the screen. Show and Hide take effect whether or not it has loaded;
// a hidden banner keeps its ad.
class IBannerView : public IAd {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float GetHeightInPixels() const = 0;
};

// An ad that covers the whole screen until the player closes it: Opening when it appears, Closed
// when it is gone. It can be shown once.
class IInterstitialAd : public IAd {
public:
    virtual bool IsLoaded() const = 0;
    // Shows the ad if it has loaded; otherwise does nothing.
    virtual void Show() = 0;
};

// A banner's size: the adaptive size anchored to a screen edge, for the current orientation at
// this width in pixels; the service picks the height.
struct AdSize {
    int width = 0;
};

enum class AdPosition { Top, Bottom };

class IAds {
public:
    virtual ~IAds() = default;
    // Starts the service with the application id it issued for this app.
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace pellmark
