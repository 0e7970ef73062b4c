// AppSettings: the store addresses and ad-service identifiers of the four app variants, kept in
// this one place. The values below are PLACEHOLDERS: replace them with the addresses and
// identifiers issued for each published app before a release build.
#pragma once

namespace pellmark::settings {

struct VariantSettings {
    const char* storePageUrl;      // the variant's own store page (rating)
    const char* adApplicationId;   // application id issued by the ad service
    const char* adBannerId;        // banner ad-unit id
    const char* adInterstitialId;  // interstitial ad-unit id; empty for no full-screen ads
};

// The maker's developer page in the store.
inline constexpr const char* DeveloperPageUrl = "https://store.example.invalid/developer/zelmo";

// Indexed by AppIdentifier::AppId.
inline constexpr VariantSettings Variants[4] = {
    {"https://store.example.invalid/app/zelmo.moravel2", "placeholder-ad-app-moravel",
     "placeholder-banner-moravel", "placeholder-interstitial-moravel"},
    {"https://store.example.invalid/app/zelmo.kestrin", "placeholder-ad-app-kestrin",
     "placeholder-banner-kestrin", ""},
    {"https://store.example.invalid/app/zelmo.larvok", "placeholder-ad-app-larvok",
     "placeholder-banner-larvok", "placeholder-interstitial-larvok"},
    {"https://store.example.invalid/app/zelmo.ormund", "placeholder-ad-app-ormund",
     "placeholder-banner-ormund", "placeholder-interstitial-ormund"},
};

}  // namespace pellmark::settings
