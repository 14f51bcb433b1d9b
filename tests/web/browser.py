"""Debian's headless Chromium, driven with selenium, with a phone's screen and touch, for the
browser game served by zorvik-scores; and that server on a free loopback port."""
import base64
import io
import json
import os
import re
import shutil
import subprocess
import threading
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

START_SECONDS = 20
PHONE = {"width": 915, "height": 412, "ratio": 2.625}  # a phone held sideways, in CSS pixels
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0 Mobile Safari/537.36")


class ScoreServer:
    """zorvik-scores on 127.0.0.1, a free port, its data in `work`, serving `site` at /play/."""

    def __init__(self, binary, site, work):
        work.mkdir(parents=True, exist_ok=True)
        config = work / "zorvik.toml"
        config.write_text(f'[server]\nplay_folder = {json.dumps(str(site))}\n', encoding="utf-8")
        self.process = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--data-dir", str(work),
                                         "--config", str(config)],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        found = {}
        ready = threading.Event()

        def read():
            for line in self.process.stdout:
                m = re.search(r"listening on http://127\.0\.0\.1:(\d+)/", line)
                if m:
                    found["port"] = int(m.group(1))
                    ready.set()
            ready.set()

        threading.Thread(target=read, daemon=True).start()
        if not ready.wait(START_SECONDS) or "port" not in found:
            self.stop()
            raise RuntimeError("zorvik-scores did not start")
        self.origin = f"http://127.0.0.1:{found['port']}"

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def chromium_path():
    return os.environ.get("ZORVIK_CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"


class Browser:
    """One headless Chromium with a phone's screen, touch and user agent; its console is kept."""

    def __init__(self, profile, language="en-US"):
        options = webdriver.ChromeOptions()
        options.add_argument(f"--lang={language}")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.binary_location = chromium_path()
        for flag in ("--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--disable-quic",
                     f"--user-data-dir={profile}"):
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.language = language
        self.console = []
        self.hold(PHONE["width"], PHONE["height"])

    def hold(self, width, height, ratio=PHONE["ratio"]):
        """The phone's screen at this size (CSS pixels), as a phone turned that way reports it."""
        self.size = (width, height)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if width > height else "portraitPrimary",
                                  "angle": 90 if width > height else 0}})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                    {"userAgent": PHONE_AGENT, "acceptLanguage": self.language})

    def open(self, url):
        self.driver.get(url)

    def read_console(self):
        self.console += self.driver.get_log("browser")
        return self.console

    def errors(self):
        return [e["message"] for e in self.read_console() if e["level"] == "SEVERE"]

    def wait_for_log(self, text, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(text in e["message"] for e in self.read_console()):
                return True
            time.sleep(0.1)
        return False

    def wait_until(self, script, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.driver.execute_script(script)
            if value:
                return value
            time.sleep(0.1)
        return None

    def scene(self):
        return json.loads(self.driver.execute_script("return zorvikQuery('scene')"))

    def object(self, name):
        for o in self.scene()["objects"]:
            if o["name"] == name:
                return o
        return None

    def css_point(self, scene, record):
        """Where on the page (CSS pixels) an object of the scene shows."""
        width, height = scene["screenSize"]
        x, y = record["screen"]
        return x * self.size[0] / width, y * self.size[1] / height

    def touch(self, x, y, hold_seconds=0.1):
        """A finger down and up at a page point, as a phone's touch screen reports it."""
        point = [{"x": x, "y": y, "id": 0}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(hold_seconds)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def touch_object(self, name):
        scene = self.scene()
        record = next((o for o in scene["objects"] if o["name"] == name and "screen" in o), None)
        if record is None:
            raise AssertionError(f"{name} is not on the screen")
        self.touch(*self.css_point(scene, record))

    def type_text(self, text):
        """Keys typed on the page's keyboard, "\\n" as Enter."""
        for ch in text:
            if ch == "\n":
                for kind in ("rawKeyDown", "keyUp"):
                    self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
                continue
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "key": ch, "text": ch})
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": ch})

    def press_escape(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "Escape", "code": "Escape", "windowsVirtualKeyCode": 27})

    def sound_state(self):
        """The state of SDL's audio context: "suspended" until the page's first touch."""
        return self.driver.execute_script(
            "return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null")

    def screenshot(self, path):
        png = self.driver.get_screenshot_as_png()
        Path(path).write_bytes(png)
        return png

    def store(self):
        return json.loads(self.driver.execute_script("return zorvikStore()"))

    def quit(self):
        self.driver.quit()
