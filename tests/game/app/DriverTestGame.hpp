#pragma once
// A small game for driver tests: one scene, "Test", whose behaviours write what happened to them
// into the store, so a script can check it with `expect setting`.
//
// Screen 400x800 and a camera of size 5 at the origin make 80 pixels a world unit, with the world
// origin at pixel (200, 400).
//   "Camera"     the camera, at depth -10
//   "Recorder"   awake: "sawEarly" = stored "early"; start: "startFrame"; every update: "lastFrame";
//                touches: "began"/"ended" (frame) and "touchX"; back key: "back" (frame);
//                pause/resume: "paused" T/N; quit: "quit" T; messages Echo(text), EchoInt(int),
//                EchoFloat(float), EchoVec(vector) write "echo..." and log "Echo <text>"
//   "Pad"        a 1x1 shape at world (2, -1) (pixel 360, 320): "downFrame", "upFrame"
//   "Canvas"     a screen canvas; its button "Start" at pixel (100, 700), 120x60: "clicks"
//   "Name"       an input field at pixel (200, 600), 200x40; its edit's end: "name" = its text
//   "Label"      a widget text "Punkty: 0";  "Sign" a world text "Witaj" at z -9.1
//   "Hidden"     an inactive object
#include "app/GameDefinition.hpp"

namespace drivertest {

zorvik::app::GameDefinition testGame();

}  // namespace drivertest
