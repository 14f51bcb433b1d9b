#pragma once
// A platform that passes every call on to another one: the base of the decorators that record a
// session, replay its network replies or turn held keys into touches.
#include "engine/core/Platform.hpp"

namespace zorvik::app {

class ForwardingPlatform : public engine::Platform {
public:
    explicit ForwardingPlatform(engine::Platform& inner) : inner_(inner) {}

    engine::PlatformEvents poll() override { return inner_.poll(); }
    engine::ScreenSize screenSize() const override { return inner_.screenSize(); }
    double frameDelta() override { return inner_.frameDelta(); }
    engine::RenderDevice& renderDevice() override { return inner_.renderDevice(); }
    engine::AudioDevice& audioDevice() override { return inner_.audioDevice(); }
    engine::FileSystem& files() override { return inner_.files(); }
    engine::Services& services() override { return inner_.services(); }
    void present() override { inner_.present(); }
    void textInput(const std::optional<engine::TextArea>& field) override { inner_.textInput(field); }

protected:
    engine::Platform& inner() { return inner_; }
    const engine::Platform& inner() const { return inner_; }

private:
    engine::Platform& inner_;
};

}  // namespace zorvik::app
