#pragma once
// Names the ad behaviours share with the scenes: objects and messages.
#include <string_view>

namespace zorvik::ads {

// The object that carries the ad behaviours; the boot scene makes it and it outlives every scene.
inline constexpr std::string_view kAdsObject = "Ads";
// A scene's native-ad object, switched off at start.
inline constexpr std::string_view kNativeAds = "ReklamyNatywne";
// Messages a scene control may send to the ad object.
inline constexpr std::string_view kSetBannerVisibility = "WidocznoscBanera";
inline constexpr std::string_view kRequestBanner = "WczytajReklamy";
// The retry routine of a failed banner load, started by name.
inline constexpr std::string_view kBannerFailed = "WystapilBladLadowaniaReklamy";

}  // namespace zorvik::ads
