/*
 * Fills the value that steers the simulated ads from the build settings, copying the fields as
 * they are except for the video result, a text matched to an enum value, and the picture, a path
 * under the asset folder.
 */
#include "app/AdSimulationSettings.hpp"

namespace zorvik::app {
namespace {

engine::VideoResult videoResult(const std::string& name) {
    if (name == "skipped") return engine::VideoResult::Skipped;
    if (name == "failed") return engine::VideoResult::Failed;
    // An unknown, misspelled or empty text counts as Finished, without an error.
    return engine::VideoResult::Finished;
}

}  // namespace

engine::AdSimulation adSimulation(const BuildSettings& settings, const std::string& assetDir) {
    engine::AdSimulation ads;
    ads.consentNeeded = settings.adsConsentNeeded;
    ads.consentDialogFails = settings.adsConsentDialogFails;
    ads.bannerFailures = settings.adsBannerFailures;
    ads.videoReady = settings.videoReady;
    ads.videoResult = videoResult(settings.videoResult);
    ads.moviePicture = assetDir + "/sprites/AdvertCard.png";
    ads.movieStorePage = settings.otherGameStorePage;
    return ads;
}

}  // namespace zorvik::app
