/*
 * Stands between the game and the real device services. Device calls go straight to the inner
 * services, while http() and ftp() hand out the two clients given at construction, so the game
 * uses the substitutes without knowing it. A request for a problem report goes to neither: it runs
 * a callback the owner sets later.
 */
#pragma once
// Device services that pass every call on to other ones, but for the network, which a recorder
// or a replay puts in between.
#include <functional>

#include "engine/services/Services.hpp"

namespace zorvik::app {

class ForwardingServices : public engine::Services {
public:
    // Keeps references only, so the inner services and both clients must outlive this object. The
    // clients may still be under construction by their owner's member order, but must be declared
    // before it, as RecordingPlatform does.
    ForwardingServices(engine::Services& inner, engine::Http& http, engine::Ftp& ftp)
        : inner_(inner), http_(http), ftp_(ftp) {}

    void vibrate(int milliseconds) override { inner_.vibrate(milliseconds); }
    void openLink(const std::string& url) override { inner_.openLink(url); }
    std::string systemLanguage() const override { return inner_.systemLanguage(); }
    std::string deviceId() const override { return inner_.deviceId(); }
    std::string deviceModel() const override { return inner_.deviceModel(); }
    std::string deviceKind() const override { return inner_.deviceKind(); }
    void keepScreenOn(bool on) override { inner_.keepScreenOn(on); }
    engine::AdNetwork& ads() override { return inner_.ads(); }
    engine::RewardedVideo& rewardedVideo() override { return inner_.rewardedVideo(); }
    engine::MoviePlayer& movies() override { return inner_.movies(); }
    engine::Http& http() override { return http_; }
    engine::DeviceFacts deviceFacts() const override { return inner_.deviceFacts(); }
    engine::Ftp& ftp() override { return ftp_; }
    engine::ScreenCapture& capture() override { return inner_.capture(); }
    void share(const std::string& path, const std::string& mimeType, const std::string& text) override {
        inner_.share(path, mimeType, text);
    }
    engine::CalendarDay today() const override { return inner_.today(); }
    std::tm localTime() const override { return inner_.localTime(); }
    // Stops here and never reaches the inner services; until a callback is set, the request does
    // nothing.
    void saveProblemReport() override {
        if (onProblemReport_) onProblemReport_();
    }
    // Replaces the callback set before; an empty function switches reports off again.
    void onProblemReport(std::function<void()> save) { onProblemReport_ = std::move(save); }

private:
    engine::Services& inner_;
    engine::Http& http_;
    engine::Ftp& ftp_;
    std::function<void()> onProblemReport_;
};

}  // namespace zorvik::app
