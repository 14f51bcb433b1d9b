#pragma once
// The data of the round: the 80 kinds of buried finds and the five detectors.
// Values are points for digging a find out; VID is the target number a detector shows over it.
#include <array>
#include <string>
#include <string_view>

namespace zorvik {

// What a find is made of, as the detector hears it; each class has its own beep per detector.
enum class Metal { Iron, Copper, Silver, Gold, Lead };

std::string_view metalName(Metal metal);

struct FindKind {
    int number;            // 1..80: picture, tag and description row follow from it
    int value;             // points for digging it out; gold far above scrap
    int vid;               // detector target number: iron ~10-30, lead/aluminium ~35-50,
                           // copper/brass ~60-80, gold ~50-70, silver ~85-110
    float saleMultiplier;  // the menu's sale price is value x this
    float enlargeStep;     // scale added per enlargement step of its picture
    Metal metal;

    // "Przedmiot7": the tag of the buried object, the name of its picture and of its sprite.
    std::string tag() const;
    // "Przedmiot7 (1)": the buried object the scene holds; "Przedmiot7 (2)" its second copy.
    std::string sceneObjectName(int copy = 1) const;
    // The language row that describes it (99 + number).
    int descriptionRow() const { return 99 + number; }
};

inline constexpr int kFindKinds = 80;
inline constexpr int kDetectors = 5;

const std::array<FindKind, kFindKinds>& findKinds();
// The kind with that number (1..80).
const FindKind& findKind(int number);

struct DetectorKind {
    int number;            // 0..4, the stored "WybranyWykrywacz"
    float colliderOffsetY; // the head's trigger shape, up from the head's centre
    float vidTextY;        // local height of the reading text beside the detector

    // "Zorvik1" for detector 0: the head's sprite.
    std::string headSprite() const;
};

const std::array<DetectorKind, kDetectors>& detectorKinds();

// "Beep2-silver": the clip a find of that metal plays on detector d.
std::string beepClip(int detector, Metal metal);

}  // namespace zorvik
