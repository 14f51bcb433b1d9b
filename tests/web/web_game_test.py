#!/usr/bin/env python3
"""The browser game in Debian's headless Chromium, with a phone's screen and touch, served by a
zorvik-scores of this build on a free loopback port.

Usage: web_game_test.py ZORVIK-SCORES SITE-FOLDER ZORVIK WORK-FOLDER
(ZORVIK, the desktop game, runs the same script as the page for the comparison of stores.)
Screenshots are kept in WORK-FOLDER.
"""
import io
import json
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import PHONE, Browser, ScoreServer  # noqa: E402

SERVER, SITE, GAME, WORK = (Path(a).resolve() for a in sys.argv[1:5])
MENU_LOADED = 'Scene \\"Menu Startowe\\" loaded'
ROUND_LOADED = 'Scene \\"POZIOM1\\" loaded'
# The main menu's controls, each of which must show whole on a phone held sideways.
MAIN_MENU_CONTROLS = ["PrzyciskStartu", "PrzyciskWczytywania", "PrzyciskStartuSamouczka", "OpenShop",
                      "OpenSettings", "OpenBestScores", "OpenSupport", "ZapytanieWyjdz"]
# The picture asking for the phone to be turned, over the menu while the screen is taller than wide.
TURN_REQUEST = "TurnToLandscape Request"
SCRIPTS = Path(__file__).resolve().parent / "scripts"
# How the scripts run, in the page's address and on the desktop's command line alike.
SCRIPT_OPTIONS = {"lang": "English", "scene": "Menu%20Startowe", "seed": "3", "date": "2026-06-15",
                  "device": "web-script", "args": "--screen%201280x720%20--dt%200.05"}


SAVE_NOTICE = "Progress cannot be saved"
# As a full disk does it: a write transaction takes its writes and is aborted instead of committed,
# while `zorvikTestStorage.full` holds; the transactions so refused are counted.
DISK_FULL_HOOK = """
window.zorvikTestStorage = { full: false, refused: 0 };
const realTransaction = IDBDatabase.prototype.transaction;
IDBDatabase.prototype.transaction = function (names, mode, options) {
  const transaction = realTransaction.call(this, names, mode, options);
  if (mode === "readwrite" && zorvikTestStorage.full) {
    zorvikTestStorage.refused++;
    queueMicrotask(() => transaction.abort());
  }
  return transaction;
};
"""
# IDBFS takes each sync and never answers it, while `zorvikTestStorage.silent` holds, as it does
# when the browser aborts a transaction or never opens the storage.
SILENT_SYNCS = """
window.zorvikTestStorage = { silent: true };
const realSyncfs = IDBFS.syncfs;
IDBFS.syncfs = (mount, populate, done) => { if (!zorvikTestStorage.silent) realSyncfs(mount, populate, done); };
"""
# The browser's calls the game makes, recorded instead of made: vibration, a new tab, the share
# dialog, offered while `zorvikTestCalls.shareOffered` holds (else the game's share is a download).
RECORD_CALLS_HOOK = """
window.zorvikTestCalls = { made: [], shareOffered: true };
navigator.vibrate = (pattern) => { zorvikTestCalls.made.push(["vibrate", pattern]); return true; };
window.open = (url, target) => { zorvikTestCalls.made.push(["open", url, target]); return null; };
navigator.canShare = (data) => zorvikTestCalls.shareOffered && Array.isArray(data.files);
navigator.share = (data) => {
  zorvikTestCalls.made.push(["share", data.files.map((file) => [file.name, file.type, file.size]), data.text]);
  return Promise.resolve();
};
"""
# The data folder's store as IndexedDB holds it, read by a page of the same origin (null if none).
READ_KEPT_STORE = """
const done = arguments[arguments.length - 1];
const opening = indexedDB.open("/zorvik");
opening.onerror = () => done(null);
opening.onsuccess = () => {
  const db = opening.result;
  const reading = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get("/zorvik/settings.json");
  reading.onerror = () => done(null);
  reading.onsuccess = () => {
    db.close();
    done(reading.result ? new TextDecoder().decode(reading.result.contents) : null);
  };
};
"""


def is_button_orange(pixel):
    r, g, b = pixel[:3]
    return r > 150 and 80 < g < 230 and b < 140 and r > b + 60


def orange_share(shot, x, y, ratio):
    """The share of a button's orange in the box of 40 x 8 page pixels around a page point (the
    caption in its middle is dark)."""
    box = [shot.getpixel((int((x + dx) * ratio), int((y + dy) * ratio)))
           for dx in range(-20, 21, 2) for dy in range(-4, 5, 2)
           if 0 <= (x + dx) * ratio < shot.size[0] and 0 <= (y + dy) * ratio < shot.size[1]]
    return sum(map(is_button_orange, box)) / len(box)


class WebGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        WORK.mkdir(parents=True, exist_ok=True)
        # The build's site with the test scripts beside the page, served as it is at start.
        site = WORK / "site"
        shutil.rmtree(site, ignore_errors=True)
        shutil.copytree(SITE, site)
        for script in SCRIPTS.glob("*.zs"):
            shutil.copy(script, site)
        # Players of an earlier run would hold the names and devices the tests register.
        shutil.rmtree(WORK / "server", ignore_errors=True)
        cls.server = ScoreServer(str(SERVER), site, WORK / "server")
        cls.play = cls.server.origin + "/play/"

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.profile = tempfile.TemporaryDirectory(prefix="zorvik-chromium-")
        self.browser = Browser(self.profile.name)

    def tearDown(self):
        self.browser.quit()
        self.profile.cleanup()

    def open_menu(self, query="lang=English"):
        self.browser.open(self.play + "?" + query)
        self.assertTrue(self.browser.wait_for_log(MENU_LOADED), "the menu never loaded")
        # Its first frames lay the panel out.
        time.sleep(1)

    def test_page_loads_the_menu_without_console_errors(self):
        self.open_menu()
        self.browser.screenshot(WORK / "menu-landscape.png")
        self.assertEqual(self.browser.errors(), [])
        self.assertEqual(self.browser.object("Pieniadze")["text"], "Money: 0")

    def test_a_touch_on_start_plays_a_round(self):
        for width, height in ((PHONE["width"], PHONE["height"]), (PHONE["height"], PHONE["width"])):
            with self.subTest(held=f"{width}x{height}"):
                self.browser.hold(width, height)
                self.open_menu(f"lang=English&device=round-{width}")
                self.assertEqual(self.browser.sound_state(), "suspended", "a page may not play before a touch")
                if height > width:
                    # Held upright, the menu asks for the phone to be turned; the player turns it.
                    self.assertTrue(self.browser.object(TURN_REQUEST)["active"], "no request to turn the phone")
                    self.browser.hold(height, width)
                    time.sleep(1)
                    self.assertFalse(self.browser.object(TURN_REQUEST)["active"])
                self.browser.touch_object("PrzyciskStartu")
                self.assertTrue(self.browser.wait_for_log(ROUND_LOADED), "the round never started")
                self.assertTrue(self.browser.wait_until("return zorvikQuery('scene').includes('\"Lopata\"')"))
                # The round goes on in frames: its clock runs.
                first = self.round_clock()
                time.sleep(2)
                self.assertNotEqual(self.round_clock(), first)
                self.browser.screenshot(WORK / f"round-{width}x{height}.png")
                self.assertEqual(self.browser.sound_state(), "running", "the first touch starts the sound")
                # Escape is the back key: it opens the round's exit question, which parks the
                # detector (its depth 12) and hides the shovel button, and closes it again.
                self.browser.press_escape()
                time.sleep(0.5)
                self.assertEqual(self.browser.object("Lopata")["z"], 12)
                self.assertFalse(self.browser.object("LopataP")["active"])
                self.browser.press_escape()
                time.sleep(0.5)
                self.assertEqual(self.browser.object("Lopata")["z"], 9)
                self.assertTrue(self.browser.object("LopataP")["active"])
                self.assertEqual(self.browser.errors(), [])

    def run_page_script(self, script, options):
        """The script run by the page, headless; the store it leaves, once written to IndexedDB."""
        query = "&".join(f"{k}={v}" for k, v in options.items())
        self.browser.open(f"{self.play}?{query}&script={script}")
        done = "return window.zorvikMainReturned && zorvikStorage.settled() && zorvikStorage.completed > 0"
        self.assertTrue(self.browser.wait_until(done, 60), "the page's script did not end with a save")
        self.assertFalse(any("failed" in e["message"] for e in self.browser.read_console()),
                         [e["message"] for e in self.browser.read_console()])
        return self.browser.store()

    def test_money_earned_survives_a_reload(self):
        store = self.run_page_script("sell-in-menu.zs", SCRIPT_OPTIONS)
        self.assertEqual(store["Pieniadze"]["value"], "300")
        # A fresh start of the page, without the script, reads it back from IndexedDB.
        self.open_menu("lang=English&device=web-script")
        self.assertEqual(self.browser.object("Pieniadze")["text"], "Money: 300")
        self.assertEqual(self.browser.store()["Pieniadze"]["value"], "300")
        self.assertEqual(self.browser.errors(), [])

    def test_a_script_leaves_the_same_store_in_the_page_and_on_the_desktop(self):
        page = self.run_page_script("sell-in-menu.zs", SCRIPT_OPTIONS)
        data = WORK / "desktop-data"
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir()
        config = WORK / "no-server.toml"
        config.write_text('[scores]\nbase_address = "http://127.0.0.1:9/"\n', encoding="utf-8")
        run = subprocess.run([str(GAME), "--headless", "--data-dir", str(data), "--config", str(config),
                              "--scene", SCRIPT_OPTIONS["scene"].replace("%20", " "), "--seed", SCRIPT_OPTIONS["seed"],
                              "--date", SCRIPT_OPTIONS["date"], "--system-language", SCRIPT_OPTIONS["lang"],
                              "--device-id", SCRIPT_OPTIONS["device"], *SCRIPT_OPTIONS["args"].split("%20"),
                              "--script", str(SCRIPTS / "sell-in-menu.zs")],
                             capture_output=True, text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        desktop = json.loads((data / "settings.json").read_text(encoding="utf-8"))
        # The installation's label carries the local time it was made at.
        for store in (page, desktop):
            self.assertIn("USER", store)
            del store["USER"]
        self.assertEqual(page, desktop)

    def test_a_typed_name_registers_and_shows_in_the_best_ten(self):
        self.run_page_script("best-score-1200.zs", {"lang": "English", "device": "web-phone"})
        self.open_menu("lang=English&device=web-phone")
        for name in ("OpenBestScores", "OpenRegistration", "PoleNazwaU"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        self.browser.type_text("Ala\n")
        time.sleep(1)
        self.browser.touch_object("RejestracjaPrzycisk")
        registered = "return zorvikQuery('scene').includes('Registration was successful.')"
        self.assertTrue(self.browser.wait_until(registered, 20), self.browser.object("RejestracjaInfoText"))
        self.assertEqual(self.browser.object("twojaNazwaText")["text"], "Your name: Ala")
        for name in ("CloseRegistration", "CloseBestScores", "OpenBestScores"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        listed = "return zorvikQuery('scene').includes('1. Ala: 1200')"
        self.assertTrue(self.browser.wait_until(listed, 20), self.browser.object("NajlepszeWynikiText"))
        self.browser.screenshot(WORK / "best-ten.png")
        self.assertEqual(self.browser.errors(), [])

    def test_the_name_field_raises_a_phones_keyboard_and_takes_its_text(self):
        self.open_menu("lang=English&device=web-keyboard")
        for name in ("OpenBestScores", "OpenRegistration", "PoleNazwaU"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        focused = "return document.activeElement && document.activeElement.id"
        self.assertEqual(self.browser.driver.execute_script(focused), "zorvik-keyboard",
                         "a focused text field of the page is what raises a phone's keyboard")
        # A phone's keyboard inserts text without key presses.
        self.browser.driver.execute_cdp_cmd("Input.insertText", {"text": "Oľa"})
        time.sleep(0.5)
        self.assertEqual(self.browser.object("PoleNazwaU")["text"], "Oľa")
        self.browser.touch_object("CloseRegistration")
        time.sleep(0.5)
        self.assertNotEqual(self.browser.driver.execute_script(focused), "zorvik-keyboard")
        self.assertEqual(self.browser.errors(), [])

    def test_a_page_without_storage_says_so_and_plays_on(self):
        # As in a private window that keeps nothing: no IndexedDB for the page.
        self.browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(window, 'indexedDB', { get: () => undefined });"})
        self.open_menu("lang=English&device=web-private")
        self.assertIsNotNone(self.browser.driver.execute_script("return zorvikStorage.problem"))
        self.assertTrue(self.wait_for_notice(True), "the save notice never showed")
        self.browser.screenshot(WORK / "menu-without-storage.png")
        self.browser.touch_object("PrzyciskStartu")
        self.assertTrue(self.browser.wait_for_log(ROUND_LOADED), "the round never started")

    def test_a_save_the_storage_refuses_is_told_until_the_storage_takes_it(self):
        self.browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": DISK_FULL_HOOK})
        self.run_page_script("finds-in-menu.zs", {"lang": "English", "device": "web-full"})
        self.open_menu("lang=English&device=web-full")
        self.assertFalse(self.notice_shown())
        self.browser.driver.execute_script("zorvikTestStorage.full = true")
        for name in ("OpenShop", "OpenItems", "ZapytanieSprzedaj", "SprzedajWszystkiePrzedmioty"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        self.assertTrue(self.wait_for_notice(True), "a refused sync is not told")
        self.assertEqual(self.browser.store()["Pieniadze"]["value"], "300", "the game plays on with the money")
        shot = Image.open(io.BytesIO(self.browser.screenshot(WORK / "menu-storage-full.png"))).convert("RGB")
        self.assertTrue(self.notice_band_drawn(shot), "the notice's band is not drawn")
        # Tried again every two seconds, and told while refused.
        refused = self.browser.driver.execute_script("return zorvikTestStorage.refused")
        time.sleep(2.5)
        self.assertGreater(self.browser.driver.execute_script("return zorvikTestStorage.refused"), refused)
        self.assertTrue(self.notice_shown())
        self.browser.driver.execute_script("zorvikTestStorage.full = false")
        self.assertTrue(self.wait_for_notice(False), "the notice stays once the storage takes the save")
        self.assertIsNone(self.browser.driver.execute_script("return zorvikStorage.problem"))
        self.open_menu("lang=English&device=web-full")
        self.assertEqual(self.browser.object("Pieniadze")["text"], "Money: 300")
        self.assertEqual(self.browser.errors(), [])

    def test_a_sync_that_never_answers_counts_as_refused(self):
        self.open_menu("lang=English&device=web-silent")
        driver = self.browser.driver
        driver.execute_script(SILENT_SYNCS)
        for name in ("OpenShop", "ZmienCzasTrwania"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        chosen = self.browser.store()["CzasTrwania"]["value"]
        self.assertFalse(driver.execute_script("return zorvikStorage.settled()"), "the choice is not being saved")
        self.assertFalse(self.notice_shown(), "a sync under way is no failure")
        # Given its five seconds (and the one gathered after it its own), it is told.
        self.assertTrue(self.wait_for_notice(True, 15), "a sync that never answers is not told")
        driver.execute_script("zorvikTestStorage.silent = false")
        self.assertTrue(self.wait_for_notice(False, 10), "the notice stays once the storage answers")
        self.open_menu("lang=English&device=web-silent")
        self.assertEqual(self.browser.store()["CzasTrwania"]["value"], chosen)
        self.assertEqual(self.browser.errors(), [])

    def test_a_hidden_page_keeps_the_round_it_pauses(self):
        # A phone may end a hidden page: the round's pause saves it, and the save reaches the storage
        # while the page is hidden and gets no frames.
        self.open_menu("lang=English&device=web-hidden")
        self.browser.touch_object("PrzyciskStartu")
        self.assertTrue(self.browser.wait_for_log(ROUND_LOADED), "the round never started")
        time.sleep(1)
        driver = self.browser.driver
        self.assertNotIn("zapisano", json.loads(driver.execute_async_script(READ_KEPT_STORE) or "{}"))
        game = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.get(self.play + "page.js")  # any page of the game's origin
        time.sleep(1)
        kept = json.loads(driver.execute_async_script(READ_KEPT_STORE) or "{}")
        self.assertEqual(kept.get("zapisano", {}).get("value"), "T", "the paused round is not in the storage")
        driver.close()
        driver.switch_to.window(game)
        # The other page asks for an icon the server does not have.
        self.assertEqual([e for e in self.browser.errors() if "favicon.ico" not in e], [])

    def test_the_end_of_a_round_rumbles_and_its_link_and_share_are_the_browsers(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_CALLS_HOOK})
        downloads = WORK / "downloads"
        shutil.rmtree(downloads, ignore_errors=True)
        downloads.mkdir()
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
        self.run_page_script("round-nearly-over.zs", {"lang": "English", "device": "web-services"})
        self.open_menu("lang=English&device=web-services")
        self.browser.touch_object("PrzyciskWczytywania")
        self.assertTrue(self.browser.wait_for_log(ROUND_LOADED), "the saved round never loaded")
        finish = "return zorvikQuery('scene').includes('PrzyciskKoniecGry(Clone)')"
        self.assertTrue(self.browser.wait_until(finish, 20), "the round never ended")
        time.sleep(1)
        self.browser.screenshot(WORK / "round-over.png")
        # The finishing control shows on the screen, where a finger finds it.
        scene = self.browser.scene()
        x, y = self.browser.css_point(scene, next(o for o in scene["objects"] if o["name"] == "PrzyciskKoniecGry(Clone)"))
        self.assertTrue(0 <= x < self.browser.size[0] and 0 <= y < self.browser.size[1], f"finishing control at {x:.0f},{y:.0f}")
        self.browser.touch_object("PrzyciskKoniecGry(Clone)")
        self.assertTrue(self.browser.wait_for_log('Scene \\"Koniec gry\\" loaded'), "no game over")
        time.sleep(1)
        calls = lambda: driver.execute_script("return zorvikTestCalls.made")  # noqa: E731
        self.assertEqual(calls(), [["vibrate", 700]], "the end of a round rumbles")
        self.browser.touch_object("RateGame")
        time.sleep(0.5)
        self.assertEqual(calls()[1:], [["open", "https://example.org/sklep/zorvik", "_blank"]], "a link opens a new tab")
        self.browser.touch_object("ShareButton")
        self.assertTrue(self.browser.wait_until("return zorvikTestCalls.made.length > 2", 10), "no share")
        (kind, files, text), = calls()[2:]
        self.assertEqual((kind, text), ("share", "Zorvik"))
        (name, mime, size), = files
        self.assertEqual((Path(name).suffix, mime), (".png", "image/png"))
        self.assertGreater(size, 10000, "the shared picture is the screen's")
        # Without a share dialog the picture is downloaded.
        driver.execute_script("zorvikTestCalls.shareOffered = false")
        time.sleep(0.5)
        self.browser.touch_object("ShareButton")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and not list(downloads.glob("*.png")):
            time.sleep(0.2)
        downloaded = list(downloads.glob("*.png"))
        self.assertEqual([p.name for p in downloaded], [name])
        picture = Image.open(downloaded[0])
        self.assertEqual(list(picture.size), self.browser.scene()["screenSize"], "the picture is the game's screen")
        self.assertEqual(len(calls()), 3, "no share dialog where the browser offers none")
        self.assertEqual(self.browser.errors(), [])

    def notice_shown(self):
        band, text = self.browser.object("SaveNoticeBand"), self.browser.object("SaveNoticeText")
        return band["active"] and text["text"].startswith(SAVE_NOTICE)

    def wait_for_notice(self, shown, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.notice_shown() == shown:
                return True
            time.sleep(0.2)
        return False

    def notice_band_drawn(self, shot):
        """Whether the save notice's dark red band shows where the scene puts it."""
        scene = self.browser.scene()
        x, y = self.browser.css_point(scene, next(o for o in scene["objects"] if o["name"] == "SaveNoticeBand"))
        ratio = PHONE["ratio"]
        r, g, b = shot.getpixel((int((x - 150) * ratio), int(y * ratio)))
        return r < 90 and r > g + 8 and r > b + 8

    def test_a_typed_character_outside_the_fonts_shows_a_replacement_mark(self):
        self.open_menu("lang=English&device=web-marks")
        for name in ("OpenBestScores", "OpenRegistration", "PoleNazwaU"):
            self.browser.touch_object(name)
            time.sleep(0.5)
        empty = self.dark_pixels_in("PoleNazwaU", WORK / "field-empty.png")
        # A snowman has no glyph in the Latin font, the dragon none in the cut CJK one.
        self.browser.type_text("\u2603\u2603\u9f8d\u9f8d")
        time.sleep(0.5)
        self.assertEqual(self.browser.object("PoleNazwaU")["text"], "\u2603\u2603\u9f8d\u9f8d")
        marked = self.dark_pixels_in("PoleNazwaU", WORK / "field-marks.png")
        # Four boxes' thin outlines (some 350 pixels here); nothing drawn would add none.
        self.assertGreater(marked - empty, 200, (empty, marked))
        self.assertEqual(self.browser.errors(), [])

    def dark_pixels_in(self, name, path):
        """Pixels darker than the field's placeholder in a band through an object's middle."""
        shot = Image.open(io.BytesIO(self.browser.screenshot(path))).convert("L")
        scene = self.browser.scene()
        x, y = self.browser.css_point(scene, next(o for o in scene["objects"] if o["name"] == name))
        ratio = PHONE["ratio"]
        box = shot.crop((int((x - 150) * ratio), int((y - 10) * ratio), int((x + 150) * ratio), int((y + 10) * ratio)))
        return sum(1 for value in box.getdata() if value < 120)

    def test_the_language_the_device_kind_and_its_id_come_from_the_browser(self):
        self.browser.quit()
        self.browser = Browser(self.profile.name, language="de-DE")
        self.open_menu("")
        self.assertEqual(self.browser.object("Pieniadze")["text"], "Geld: 0")
        # A phone's coarse pointer makes the installation a mobile one.
        self.assertTrue(self.browser.store()["USER"]["value"].startswith("(M) "), self.browser.store()["USER"])
        read_id = "return FS.readFile('/zorvik/device-id', {encoding: 'utf8'})"
        device = self.browser.wait_until(read_id)
        self.assertRegex(device, r"\S{8,}")
        self.open_menu("")
        self.assertEqual(self.browser.driver.execute_script(read_id), device, "the id is kept in the page's storage")
        self.assertEqual(self.browser.errors(), [])

    def round_clock(self):
        return next(o.get("text") for o in self.browser.scene()["objects"] if o["name"] == "Czas")

    def test_a_turned_phone_shows_every_main_menu_control(self):
        self.open_menu("lang=English&device=turned")
        for width, height in ((PHONE["height"], PHONE["width"]), (PHONE["width"], PHONE["height"])):
            with self.subTest(held=f"{width}x{height}"):
                self.browser.hold(width, height)
                time.sleep(1)
                shot = Image.open(io.BytesIO(self.browser.screenshot(WORK / f"menu-turned-{width}x{height}.png")))
                scene = self.browser.scene()
                self.assertEqual(shot.size, (round(width * PHONE["ratio"]), round(height * PHONE["ratio"])))
                # Held upright the menu waits under a picture asking to turn the phone.
                self.assertEqual(self.browser.object(TURN_REQUEST)["active"], height > width)
                if height > width:
                    continue
                for name in MAIN_MENU_CONTROLS:
                    record = next(o for o in scene["objects"] if o["name"] == name)
                    x, y = self.browser.css_point(scene, record)
                    self.assertTrue(0 <= x < width and 0 <= y < height, f"{name} at {x:.0f},{y:.0f}")
                    share = orange_share(shot.convert("RGB"), x, y, PHONE["ratio"])
                    self.assertGreater(share, 0.3, f"{name} at {x:.0f},{y:.0f} is not drawn there")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
