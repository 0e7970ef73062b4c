// FakeAds: fake ad objects that write what happens to them into their records.
#include "support/FakeAds.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pellmark::test {
namespace {

// The part that banners and full-screen ads share: the listener, the requests, the destroy.
template <class Interface>
class FakeAd : public Interface {
public:
    explicit FakeAd(FakeAdRecord& record) : m_record(record) {}
    // The record outlives the ad, so the destructor leaves the ad's final state there for the test
    // to read. Clearing the listener lets go of whatever it captured, and destroyed makes a later
    // Fire return at once.
    ~FakeAd() override {
        m_record.destroyed = true;
        m_record.shown = false;
        m_record.listener = nullptr;
    }
    void SetListener(AdListener listener) override { m_record.listener = std::move(listener); }
    // Only notes the request. The record's loaded flag stays false until the test fires Loaded.
    void LoadAd(const AdRequest& request) override { m_record.requests.push_back(request); }

protected:
    // Refers into a deque of the FakeAds that made this ad. That object must outlive the ad,
    // because even the destructor writes here.
    FakeAdRecord& m_record;
};

class FakeBanner : public FakeAd<IBannerView> {
public:
    FakeBanner(FakeAdRecord& record, const float& height) : FakeAd(record), m_height(height) {}
    void Show() override {
        ++m_record.showCalls;
        m_record.shown = true;
    }
    void Hide() override { m_record.shown = false; }
    float GetHeightInPixels() const override { return m_height; }

private:
    // Bound to FakeAds::bannerHeight and not copied, so a height that a test sets later also
    // applies to banners that already exist.
    const float& m_height;
};

class FakeInterstitial : public FakeAd<IInterstitialAd> {
public:
    using FakeAd::FakeAd;
    bool IsLoaded() const override { return m_record.loaded; }
    void Show() override {
        ++m_record.showCalls;
        // A Show before Loaded is counted but puts nothing on the screen: showCalls becomes 1
        // while shown stays false.
        if (m_record.loaded) {
            m_record.shown = true;
        }
    }
};

template <class Records>
FakeAdRecord& Last(Records& records, const char* what) {
    // ADD_FAILURE marks the test failed without stopping it, so there must still be a record to
    // return. An empty one is added because back() on an empty deque is undefined.
    if (records.empty()) {
        ADD_FAILURE() << "the game made no " << what;
        records.emplace_back();
    }
    return records.back();
}

}  // namespace

void FakeAdRecord::Fire(AdNotification notification, const std::string& message) {
    if (destroyed) {
        return;
    }
    if (notification == AdNotification::Loaded) {
        loaded = true;
    } else if (notification == AdNotification::Closed && fullScreen) {
        // A full-screen ad is used up once it has been on the screen.
        shown = false;
        loaded = false;
    }
    // The flags are updated before the listener runs, so a listener that calls Show in answer to
    // Loaded finds the ad loaded.
    NotifyAdListener(listener, notification, message);
}

std::unique_ptr<IBannerView> FakeAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) {
    // Adding to the end of a deque leaves references to its elements valid, so the banner can keep
    // this one while more are created.
    FakeAdRecord& record = banners.emplace_back();
    record.adUnitId = adUnitId;
    record.size = size;
    record.position = position;
    return std::make_unique<FakeBanner>(record, bannerHeight);
}

std::unique_ptr<IInterstitialAd> FakeAds::CreateInterstitial(const std::string& adUnitId) {
    FakeAdRecord& record = interstitials.emplace_back();
    // Fire looks at this flag: with it, Closed resets shown and loaded, while for a banner Closed
    // changes neither.
    record.fullScreen = true;
    record.adUnitId = adUnitId;
    return std::make_unique<FakeInterstitial>(record);
}

FakeAdRecord& FakeAds::LastBanner() {
    return Last(banners, "banner");
}

FakeAdRecord& FakeAds::LastInterstitial() {
    return Last(interstitials, "full-screen ad");
}

// Prints an event on one line, so that a failed comparison is readable: a name with two parameters
// comes out as name(x=1, y=2), and one without parameters as name().
std::ostream& operator<<(std::ostream& os, const LoggedEvent& event) {
    os << event.name << "(";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        const auto& p = event.parameters[i];
        os << (i ? ", " : "") << p.name << "=";
        std::visit([&os](const auto& v) { os << v; }, p.value);
    }
    return os << ")";
}

void FakeAnalytics::AnswerDependencyCheck(DependencyStatus status) {
    // The list is emptied before the first answer runs. A check asked from inside an answer
    // therefore goes into the fresh list and waits for the next call, and does not disturb this
    // loop.
    for (auto& answer : std::exchange(pendingChecks, {})) {
        answer(status);
    }
}

std::vector<std::string> FakeAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) {
        names.push_back(e.name);
    }
    return names;
}

}  // namespace pellmark::test
