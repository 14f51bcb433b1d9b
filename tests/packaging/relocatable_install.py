#!/usr/bin/python3
"""An installed game is relocatable and finds its config as a user's program does.

usage: relocatable_install.py BUILD_DIR

Installs the game component into a temporary prefix, moves the whole tree elsewhere, and runs the
moved program: --version names the version and the commit; a headless run reaches the main menu
(its pictures and sounds found beside the program); the program holds no path into the build
folder; a zorvik.toml in $XDG_CONFIG_HOME/zorvik is read (a misspelt setting there is refused,
naming that file), and --config is read before it."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = None
REACH_MENU = 'wait 3\nexpect exists "Funkcje+AktualnaWersja"\n'


def install_moved(top):
    subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(top / "first"), "--component", "game"],
                   check=True, capture_output=True)
    (top / "first").rename(top / "moved")
    return top / "moved" / "games" / "zorvik"


class RelocatableInstall(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.top = Path(cls.temp.name)
        cls.program = install_moved(cls.top)
        (cls.top / "menu.zs").write_text(REACH_MENU)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def run_game(self, *args, config_home=None):
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = str(self.top / "home")
        if config_home:
            env["XDG_CONFIG_HOME"] = str(config_home)
        return subprocess.run([str(self.program), *args], capture_output=True, text=True, env=env, timeout=120)

    def play_to_menu(self, *args, config_home=None):
        return self.run_game("--headless", "--data-dir", str(self.top / "data"), "--script",
                             str(self.top / "menu.zs"), *args, config_home=config_home)

    def test_version_names_the_commit(self):
        result = self.run_game("--version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^zorvik \d+\.\d+\.\d+ \(commit [0-9a-f]{7,}(-dirty)?\)\n$")

    def test_moved_tree_reaches_the_menu(self):
        result = self.play_to_menu()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_program_holds_no_build_path(self):
        build = str(BUILD.resolve()).encode()
        self.assertNotIn(build, self.program.read_bytes())

    def test_user_config_is_read_and_config_option_comes_first(self):
        config_home = self.top / "config"
        (config_home / "zorvik").mkdir(parents=True, exist_ok=True)
        user_config = config_home / "zorvik" / "zorvik.toml"
        user_config.write_text("[scores]\nbase_adress = \"http://127.0.0.1:1/\"\n")
        refused = self.play_to_menu(config_home=config_home)
        self.assertEqual(refused.returncode, 2)
        self.assertIn(str(user_config), refused.stderr)
        given = self.top / "given.toml"
        given.write_text("[scores]\nbase_address = \"http://127.0.0.1:1/\"\n")
        chosen = self.play_to_menu("--config", str(given), config_home=config_home)
        self.assertEqual(chosen.returncode, 0, chosen.stderr)
        self.assertTrue(re.search(r"Build settings from .*given\.toml", chosen.stderr), chosen.stderr)


if __name__ == "__main__":
    BUILD = Path(sys.argv.pop(1))
    unittest.main()
