// zorvik: the game in a window, or headless for scripts and tests (see app/Program.hpp).
#include "app/Program.hpp"
#include "game/scenes/Scenes.hpp"

int main(int argc, char** argv) {
    zorvik::app::GameDefinition game{zorvik::registerScenes, std::string(zorvik::kFirstScene), {}};
    return zorvik::app::runProgram({argv + 1, argv + argc}, game);
}
