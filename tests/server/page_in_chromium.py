#!/usr/bin/python3
"""The leaderboard page in headless Chromium, at a phone's size: the best ten in order, names
shown as text (never as markup), the name search, and no sideways scrolling.

usage: page_in_chromium.py ZORVIK_SCORES_BINARY
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

SUFFIX = "LokalnySerwerWynikowZorvik0123456789abcdef"
CODE = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc"
PHONE = (390, 844)


class Server:
    """zorvik-scores on a free loopback port with a fresh data folder."""

    def __init__(self, binary):
        self.folder = tempfile.TemporaryDirectory(prefix="zorvik-page-")
        self.process = subprocess.Popen(
            [binary, "--listen", "127.0.0.1:0", "--data-dir", self.folder.name],
            stderr=subprocess.PIPE, text=True)
        line = self.process.stderr.readline()
        found = re.search(r"listening on (http://127\.0\.0\.1:\d+/)", line)
        if not found:
            self.stop()
            raise RuntimeError("the server did not start: " + line)
        self.base = found.group(1)

    def register(self, device, name, score):
        body = urllib.parse.urlencode({"Nazwa": name, "Haslo": "", "NajlepszyWynik": score,
                                       "IdUrzadzenia": device, "TajnyKod": CODE}).encode()
        url = self.base + "WprowadzDaneDoRejestracji" + SUFFIX + ".php"
        with urllib.request.urlopen(url, body, timeout=10) as reply:
            return reply.read().decode()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.folder.cleanup()


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    options.add_argument("--disable-gpu")
    options.add_argument("--window-size=%d,%d" % PHONE)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(sys.argv[1])
        players = [("Gracz%02d" % i, 1000 + i) for i in range(12)]
        players += [("<script>x()</script>", 5), ("Bardzo długie imię x", 250000)]
        for device, (name, score) in enumerate(players):
            assert cls.server.register("dev-%d" % device, name, str(score)) == "OK", name
        cls.browser = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def search(self, name):
        """Types the name into the page's search field and sends the form as a player would."""
        self.browser.get(self.server.base)
        self.browser.find_element(By.ID, "name").send_keys(name)
        self.browser.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        # The answer is a new page; wait for it to load.
        return WebDriverWait(self.browser, 20).until(
            expected_conditions.presence_of_element_located((By.ID, "result"))).text

    def rows(self):
        return [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                for row in self.browser.find_elements(By.CSS_SELECTOR, "#best tr")[1:]]

    def test_the_best_ten_are_listed_in_order(self):
        self.browser.get(self.server.base)
        rows = self.rows()
        self.assertEqual(len(rows), 10)
        self.assertEqual(rows[0], ["1", "Bardzo długie imię x", "250000"])
        self.assertEqual(rows[1], ["2", "Gracz11", "1011"])
        self.assertEqual(rows[9], ["10", "Gracz03", "1003"])

    def test_the_page_fits_a_phone_without_sideways_scrolling(self):
        self.browser.get(self.server.base)
        overflow = self.browser.execute_script(
            "return document.documentElement.scrollWidth - window.innerWidth")
        self.assertLessEqual(overflow, 0)
        size = self.browser.execute_script(
            "return parseFloat(getComputedStyle(document.querySelector('td.name')).fontSize)")
        self.assertGreaterEqual(size, 14)

    def test_the_search_finds_a_rank_and_shows_markup_as_text(self):
        result = self.search("<script>x()</script>")
        self.assertEqual(result, "<script>x()</script> is number 14 with a best score of 5.")
        self.assertEqual(self.browser.find_element(By.ID, "name").get_attribute("value"),
                         "<script>x()</script>")

    def test_a_name_with_spaces_is_found_as_the_browser_sends_it(self):
        self.assertEqual(self.search("Bardzo długie imię x"),
                         "Bardzo długie imię x is number 1 with a best score of 250000.")

    def test_a_name_nobody_has_is_said_so(self):
        self.browser.get(self.server.base + "?name=" + urllib.parse.quote("Nikt taki"))
        self.assertEqual(self.browser.find_element(By.ID, "result").text, "No player is called Nikt taki.")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
