#!/usr/bin/env python3
"""The layer check finds each kind of crossing, and only those, in a small tree of its own."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# (file, include line, is it a crossing)
CASES = [
    ("engine/core/A.cpp", '#include "game/round/Wykopywanie.hpp"', True),
    ("engine/render/B.hpp", '#include "app/Program.hpp"', True),
    ("engine/platform/sdl/C.cpp", '#include "game/x.hpp"', True),
    ("engine/render/D.cpp", "#include <SDL.h>", True),
    ("engine/core/E.cpp", "#include <SDL_ttf.h>", True),
    ("game/online/F.cpp", "#include <curl/curl.h>", True),
    ("game/storage/G.cpp", "#  include <openssl/evp.h>", True),
    ("app/H.cpp", "#include <unistd.h>", True),
    ("app/I.cpp", "#include <sys/stat.h>", True),
    ("game/J.cpp", "#include <SDL2/SDL_mixer.h>", True),
    ("engine/platform/sdl/K.cpp", "#include <SDL.h>", False),
    ("engine/platform/services/L.cpp", "#include <openssl/evp.h>", False),
    ("engine/platform/services/M.cpp", "#include <sys/stat.h>", False),
    ("game/round/N.cpp", '#include "engine/core/Behaviour.hpp"', False),
    ("app/O.cpp", '#include "game/scenes/Scenes.hpp"', False),
    ("app/P.cpp", '#include "engine/platform/headless/HeadlessPlatform.hpp"', False),
    ("game/Q.cpp", "#include <string_view>", False),
    ("engine/core/R.cpp", "// #include <SDL.h> is only a comment", False),
    ("tests/S.cpp", "#include <SDL.h>", False),
    ("server/T.cpp", "#include <unistd.h>", False),
    ("tools/U.cpp", "#include <curl/curl.h>", False),
    ("bench/V.cpp", '#include "game/round/Wykopywanie.hpp"', False),
    ("engine/core/W.cpp", '#include "engine/physics/PhysicsWorld.hpp"', True),
    ("engine/core/X.hpp", '#include "engine/runtime/Engine.hpp"', True),
    ("engine/core/Y.hpp", '#include "engine/core/Scene.hpp"', False),
    ("engine/input/Z.cpp", '#include "engine/render/Camera.hpp"', True),
    ("engine/render/ui/AA.cpp", '#include "engine/input/Input.hpp"', True),
    ("engine/audio/AB.cpp", '#include "engine/runtime/Engine.hpp"', True),
    ("engine/physics/AC.cpp", '#include "engine/platform/sdl/Gamepad.hpp"', True),
    ("engine/assets/AD.cpp", '#include "engine/render/Sprite.hpp"', False),
    ("engine/input/AE.cpp", '#include "engine/physics/Collider.hpp"', False),
    ("engine/runtime/AF.cpp", '#include "engine/render/Renderer.hpp"', False),
    ("engine/runtime/AG.cpp", '#include "engine/input/Input.hpp"', False),
    ("engine/platform/sdl/AH.cpp", '#include "engine/render/RenderDevice.hpp"', False),
    ("engine/demo/AI.cpp", '#include "engine/runtime/Engine.hpp"', False),
    ("game/storage/AJ.cpp", '#include "engine/platform/services/Crypto.hpp"', True),
    ("game/scenes/AK.cpp", '#include "engine/runtime/Engine.hpp"', False),
    ("game/storage/AL.cpp", '#include "engine/services/Crypto.hpp"', False),
    ("common/text/AM.cpp", '#include "engine/core/Log.hpp"', True),
    ("common/scores/AN.hpp", '#include "server/protocol/ScoreService.hpp"', True),
    ("common/config/AO.cpp", '#include "game/config/BuildSettings.hpp"', True),
    ("common/AP.cpp", "#include <unistd.h>", True),
    ("common/scores/AQ.cpp", '#include "common/text/Utf8.hpp"', False),
    ("common/config/AR.cpp", "#include <toml++/toml.h>", False),
    ("engine/render/AS.cpp", '#include "common/text/Utf8.hpp"', False),
    ("server/AT.cpp", '#include "common/scores/Scripts.hpp"', False),
    ("engine/services/AM.hpp", '#include "engine/runtime/Engine.hpp"', True),
    ("engine/services/AN.cpp", '#include "engine/core/Log.hpp"', False),
    ("engine/core/AO.hpp", '#include "engine/services/Http.hpp"', True),
    # The floors of game/.
    ("game/round/BA.cpp", '#include "game/menu/MenuNames.hpp"', False),
    ("game/menu/BB.cpp", '#include "game/round/RoundNames.hpp"', True),
    ("game/online/BC.cpp", '#include "game/support/SupportNames.hpp"', True),
    ("game/shared/BD.hpp", '#include "game/storage/StoredKeys.hpp"', True),
    ("game/storage/BE.cpp", '#include "game/shared/SceneNames.hpp"', False),
    ("game/elsewhere/BF.cpp", '#include "game/shared/Labels.hpp"', True),
    ("game/scenes/menu/BG.cpp", '#include "game/scenes/Catalogue.hpp"', False),
    ("game/scenes/BH.cpp", '#include "game/round/Wykopywanie.hpp"', False),
    ("game/languages/BI.cpp", '#include "game/scenes/SceneNames.hpp"', True),
]

# (header, its text, is it written again): the first header in path order writes a text first.
TEXTS = [
    ("game/effects/EffectNames.hpp", 'inline constexpr std::string_view kWklejTlo = "WklejTlo";', False),
    ("game/round/RoundNames.hpp", 'inline constexpr std::string_view kWklejTlo = "WklejTlo";', True),
    ("game/menu/MenuNames.hpp", 'inline constexpr std::string_view kLong =\n    "WklejTlo";', True),
    ("game/support/SupportNames.hpp", "inline constexpr std::string_view kTlo = effects::kWklejTlo;", False),
    ("game/online/Panel.cpp", 'constexpr std::string_view kWklejTlo = "WklejTlo";', False),
    ("game/ads/AdNames.hpp", '// kWklejTlo = "WklejTlo" in a comment', False),
    ("game/movement/MovementNames.hpp", 'inline constexpr auto kA = "Gora", kB = "Gora";', False),
    ("game/storage/StoredFlags.hpp", 'inline constexpr std::string_view kOn = "ON";', False),
    ("game/shared/StatusIcons.hpp", 'inline constexpr std::string_view kDone = "ON";', False),
    ("game/languages/LanguageNames.hpp", 'inline constexpr std::string_view kOn = "ON";', True),
]


def tree_of(root, cases):
    for top in ("engine", "game", "app"):
        (root / top).mkdir(parents=True, exist_ok=True)
    for path, line, _ in cases:
        file = root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(line + "\n", encoding="utf-8")


class CheckLayersTest(unittest.TestCase):
    def test_each_crossing_is_reported_with_its_place_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            tree_of(Path(folder), CASES)
            reported = {v.split(":")[0] for v in check_layers.check(folder)}
        expected = {path for path, _, crossing in CASES if crossing}
        self.assertEqual(reported, expected)

    def test_a_clean_tree_passes_and_a_crossing_fails_the_run(self):
        with tempfile.TemporaryDirectory() as folder:
            tree_of(Path(folder), [c for c in CASES if not c[2]])
            self.assertEqual(check_layers.main(["check", folder]), 0)
            tree_of(Path(folder), [CASES[0]])
            self.assertEqual(check_layers.main(["check", folder]), 1)

    def test_a_text_written_by_a_second_header_is_reported_there_unless_two_contracts_share_it(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for top in ("engine", "game", "app"):
                (root / top).mkdir()
            for path, text, _ in TEXTS:
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text + "\n", encoding="utf-8")
            reported = {v.split(":")[0] for v in check_layers.check(folder)}
        self.assertEqual(reported, {path for path, _, again in TEXTS if again})

    def test_each_game_folder_stands_on_one_floor_and_shared_is_the_bottom(self):
        folders = [f for floor in check_layers.GAME_FLOORS for f in floor]
        self.assertEqual(len(folders), len(set(folders)))
        self.assertEqual(check_layers.GAME_FLOORS[0], ["shared"])

    def test_a_folder_that_is_not_a_source_tree_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(check_layers.main(["check", folder]), 2)


if __name__ == "__main__":
    unittest.main()
