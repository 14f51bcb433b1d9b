#pragma once
// The tutorial's flags, shared by the round's behaviours that report to it and that it steers.
// They are class-wide so they outlive a scene; all false when the program starts.
namespace zorvik {

class TekstGUI {
public:
    // The detector is pinned where it was when the first find was detected.
    static inline bool blokadaRuchu = false;
    // A buried object has been detected.
    static inline bool wykrytyPrzedmiot = false;
    // A buried object has been dug out.
    static inline bool wykopanyPrzedmiot = false;
    // The exit question is up: the game stands still.
    static inline bool graZatrzymana = false;
};

}  // namespace zorvik
