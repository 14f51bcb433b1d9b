#include "game/scenes/Catalogue.hpp"

#include <stdexcept>

namespace zorvik {

namespace {

using enum Metal;

// Coins and struck pieces grow less per step than the larger objects: their pictures fill more.
constexpr float kCoinStep = 0.16f, kObjectStep = 0.13f;

// number, value, VID, sale multiplier, enlargement step, metal. The metal matches the picture's
// alloy; VIDs sit where a common machine reads that metal (gold reads low, near brass, as it
// does on many real machines: a small gold coin is easy to mistake for a pull tab).
constexpr std::array<FindKind, kFindKinds> kFinds{{
    {1, 60, 95, 1.5f, kObjectStep, Silver},   // silver pendant with an onyx-like stone
    {2, 15, 66, 1.2f, kObjectStep, Copper},   // brass buckle
    {3, 4, 24, 1.0f, kCoinStep, Iron},        // a common steel button
    {4, 70, 88, 1.6f, kCoinStep, Silver},     // sixth of 1684
    {5, 45, 91, 1.4f, kCoinStep, Silver},     // 20 kopecks 1910
    {6, 40, 89, 1.4f, kCoinStep, Silver},     // 15 kopecks 1911
    {7, 250, 58, 2.0f, kCoinStep, Gold},      // gold sovereign
    {8, 80, 68, 1.5f, kObjectStep, Copper},   // brotherhood crucifix, 17th-18th c.
    {9, 65, 87, 1.6f, kCoinStep, Silver},     // sixth of Jan II Kazimierz
    {10, 25, 42, 1.3f, kObjectStep, Lead},    // the riddle: a lead whorl
    {11, 20, 73, 1.2f, kCoinStep, Copper},    // dienieżka of Alexander II
    {12, 35, 65, 1.3f, kCoinStep, Copper},    // medal with a saint
    {13, 25, 75, 1.2f, kCoinStep, Copper},    // 3 kreuzer 1871
    {14, 18, 76, 1.2f, kCoinStep, Copper},    // half kopeck 1853
    {15, 30, 40, 1.3f, kCoinStep, Lead},      // aluminium medal with a saint
    {16, 15, 63, 1.2f, kCoinStep, Copper},    // 10 reichspfennig 1937
    {17, 35, 85, 1.4f, kCoinStep, Silver},    // 10 groszy 1840, reverse
    {18, 35, 85, 1.4f, kCoinStep, Silver},    // 10 groszy 1840, obverse
    {19, 40, 93, 1.4f, kObjectStep, Silver},  // broken silver ring
    {20, 30, 64, 1.3f, kCoinStep, Copper},    // uniform button, pattern 28
    {21, 70, 88, 1.6f, kCoinStep, Silver},    // 6 groszy 1683
    {22, 30, 86, 1.4f, kCoinStep, Silver},    // 3 pence 1920
    {23, 45, 67, 1.4f, kObjectStep, Copper},  // indulgence crucifix, Czestochowa
    {24, 25, 77, 1.2f, kCoinStep, Copper},    // 1 schilling 1810
    {25, 65, 87, 1.6f, kCoinStep, Silver},    // sixth of Jan Kazimierz Waza
    {26, 25, 86, 1.3f, kCoinStep, Silver},    // 3 kreuzer of Frederick II
    {27, 25, 77, 1.2f, kCoinStep, Copper},    // 1 schilling 1810
    {28, 55, 96, 1.5f, kCoinStep, Silver},    // 2 zlote 1925
    {29, 20, 73, 1.2f, kCoinStep, Copper},    // dienieżka 1855
    {30, 12, 74, 1.1f, kCoinStep, Copper},    // 2 heller
    {31, 85, 90, 1.6f, kObjectStep, Silver},  // old silver rosary
    {32, 8, 70, 1.1f, kCoinStep, Copper},     // 1 grosz 1931, obverse
    {33, 50, 66, 1.4f, kCoinStep, Copper},    // medal of the Sacred Hearts
    {34, 30, 78, 1.3f, kCoinStep, Copper},    // 1 kreuzer 1763 S
    {35, 45, 92, 1.4f, kCoinStep, Silver},    // 19th-century medallion
    {36, 30, 68, 1.3f, kObjectStep, Copper},  // crucifix
    {37, 30, 64, 1.3f, kCoinStep, Copper},    // governor's button
    {38, 120, 60, 1.8f, kCoinStep, Gold},     // gilt general's button
    {39, 55, 96, 1.5f, kCoinStep, Silver},    // 2 zlote 1925
    {40, 25, 77, 1.2f, kCoinStep, Copper},    // 1 schilling 1810
    {41, 30, 78, 1.3f, kCoinStep, Copper},    // 1 kreuzer 1763 S
    {42, 15, 45, 1.2f, kObjectStep, Lead},    // aluminium crucifix
    {43, 15, 76, 1.2f, kCoinStep, Copper},    // 2 kopecks 1867
    {44, 12, 75, 1.1f, kCoinStep, Copper},    // 1 kopeck 1864
    {45, 8, 70, 1.1f, kCoinStep, Copper},     // 1 grosz 1931, reverse
    {46, 12, 75, 1.1f, kCoinStep, Copper},    // 1 kopeck 1864
    {47, 25, 66, 1.3f, kCoinStep, Copper},    // medal
    {48, 20, 73, 1.2f, kCoinStep, Copper},    // dienieżka of Nicholas I
    {49, 50, 85, 1.5f, kCoinStep, Silver},    // Hungarian denarius
    {50, 60, 65, 1.5f, kObjectStep, Copper},  // legionary eagle badge
    {51, 5, 62, 1.0f, kCoinStep, Copper},     // button
    {52, 20, 69, 1.3f, kObjectStep, Copper},  // something interesting: an old key
    {53, 400, 62, 2.0f, kCoinStep, Gold},     // gold ducat of Francesco Foscari
    {54, 35, 67, 1.3f, kObjectStep, Copper},  // pendant
    {55, 10, 38, 1.1f, kObjectStep, Lead},    // lead bullet
    {56, 45, 86, 1.4f, kCoinStep, Silver},    // 1/12 thaler
    {57, 15, 84, 1.2f, kCoinStep, Silver},    // a period fake
    {58, 1, 12, 1.0f, kObjectStep, Iron},     // scrap: nail
    {59, 1, 13, 1.0f, kObjectStep, Iron},     // scrap: nail
    {60, 3, 22, 1.0f, kObjectStep, Iron},     // scrap: horseshoe
    {61, 2, 18, 1.0f, kObjectStep, Iron},     // scrap: bolt
    {62, 1, 15, 1.0f, kObjectStep, Iron},     // scrap: strip
    {63, 1, 47, 1.0f, kObjectStep, Lead},     // scrap: can piece
    {64, 1, 50, 1.0f, kObjectStep, Lead},     // scrap: pull tab
    {65, 1, 26, 1.0f, kObjectStep, Iron},     // scrap: bottle cap
    {66, 3, 71, 1.0f, kObjectStep, Copper},   // scrap: copper wire
    {67, 1, 20, 1.0f, kObjectStep, Iron},     // scrap: washer
    {68, 2, 16, 1.0f, kObjectStep, Iron},     // scrap: barbed wire
    {69, 2, 24, 1.0f, kObjectStep, Iron},     // scrap: chain
    {70, 10, 61, 1.2f, kObjectStep, Copper},  // a piece of a watch
    {71, 1, 17, 1.0f, kObjectStep, Iron},     // scrap: screw
    {72, 1, 19, 1.0f, kObjectStep, Iron},     // scrap: spring
    {73, 1, 36, 1.0f, kObjectStep, Lead},     // scrap: foil
    {74, 2, 21, 1.0f, kObjectStep, Iron},     // scrap: hinge
    {75, 4, 28, 1.0f, kObjectStep, Iron},     // immersion heater
    {76, 5, 48, 1.0f, kObjectStep, Lead},     // aluminium spoon
    {77, 3, 68, 1.0f, kObjectStep, Copper},   // scrap: shell base
    {78, 2, 39, 1.0f, kObjectStep, Lead},     // scrap: lead pipe
    {79, 1, 11, 1.0f, kObjectStep, Iron},     // scrap: staple
    {80, 2, 29, 1.0f, kObjectStep, Iron},     // scrap: plate
}};

// Each head has its own coil: the trigger shape sits at the coil, the reading beside it.
constexpr std::array<DetectorKind, kDetectors> kDetectorKinds{{
    {0, 0.00f, 1.4f},
    {1, 0.10f, 1.5f},
    {2, 0.15f, 1.6f},
    {3, 0.20f, 1.7f},
    {4, 0.25f, 1.8f},
}};

}  // namespace

std::string_view metalName(Metal metal) {
    switch (metal) {
        case Iron: return "iron";
        case Copper: return "copper";
        case Silver: return "silver";
        case Gold: return "gold";
        case Lead: return "lead";
    }
    return "iron";
}

std::string FindKind::tag() const { return "Przedmiot" + std::to_string(number); }

std::string FindKind::sceneObjectName(int copy) const { return tag() + " (" + std::to_string(copy) + ")"; }

const std::array<FindKind, kFindKinds>& findKinds() { return kFinds; }

const FindKind& findKind(int number) {
    if (number < 1 || number > kFindKinds) throw std::out_of_range("no find numbered " + std::to_string(number));
    return kFinds[std::size_t(number - 1)];
}

std::string DetectorKind::headSprite() const { return "Zorvik" + std::to_string(number + 1); }

const std::array<DetectorKind, kDetectors>& detectorKinds() { return kDetectorKinds; }

std::string beepClip(int detector, Metal metal) {
    return "Beep" + std::to_string(detector) + "-" + std::string(metalName(metal));
}

}  // namespace zorvik
