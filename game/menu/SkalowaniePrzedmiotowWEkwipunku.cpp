#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"

namespace zorvik {

namespace {
// The detail view lies this far right of the grid; the view moves there and back.
constexpr float kDetailOffset = 50.0f;
constexpr float kDetailRise = 3.8f;
constexpr int kEnlargeSteps = 5, kShowSteps = 6;
}  // namespace

void SkalowaniePrzedmiotowWEkwipunku::start() {
    opis = find("Opis(Clone)");
    Canvas = find("Canvas");
    wykrywacz = find("Zorvik STEROWANIE");
    wykrywaczM = find("Zorvik");
    PierwotnaSkala = transform().localScale();
    OstatniaPozycja = transform().position();
    if (engine::Camera* camera = engine::Camera::main(*scene())) kamera = camera->gameObject();
}

float SkalowaniePrzedmiotowWEkwipunku::WezSkale() const {
    return transform().localScale().x + float(kShowSteps) * PowiekszenieSkaliX;
}

// In the round the detector carries the camera; elsewhere the camera moves itself.
void SkalowaniePrzedmiotowWEkwipunku::moveView(float dx) {
    engine::GameObject* moved = wykrywacz ? wykrywacz.get() : kamera.get();
    if (!moved) return;
    engine::Vector3 p = moved->transform().position();
    moved->transform().setPosition({p.x + dx, p.y, p.z});
}

void SkalowaniePrzedmiotowWEkwipunku::onPressDown() {
    if (zablokowane) return;
    powieksz = !powieksz;
    engine::Vector3 p = transform().position();
    if (!powieksz) {
        moveView(-kDetailOffset);
        transform().setPosition({p.x, p.y, p.z + 0.01f});
        if (PierwotnaSkala) transform().setLocalScale(*PierwotnaSkala);
        if (OstatniaPozycja) transform().setPosition(*OstatniaPozycja);
        return;
    }
    transform().setPosition({p.x, p.y, p.z - 0.01f});
    engine::Vector3 s = transform().localScale();
    float grow = float(kEnlargeSteps) * PowiekszenieSkaliX;
    transform().setLocalScale({s.x + grow, s.y + grow, s.z});
    engine::Vector3 c = kamera ? kamera->transform().position() : engine::Vector3{};
    p = transform().position();
    transform().setPosition({c.x + kDetailOffset, c.y + kDetailRise, p.z});
    moveView(kDetailOffset);
    if (opis) sendMessage(*opis.get(), "WprowadzOpisPrzedmiotu", short(numerPrzedmiotu));
}

}  // namespace zorvik
