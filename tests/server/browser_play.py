"""Players in a real browser (headless Chromium) against a game served on
127.0.0.1 by the host's window and by `quibbleton --host`: join by the
address, the card drawn on a phone-sized screen, five in a row marked, BINGO
on the player's page, on the other player's page and in the host's window or
terminal, a reload that keeps the card and its marks, and the end of the game.

    python3 browser_play.py GAMEHOST QUIBBLETON SCREENSHOT_FOLDER
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

HOST_PROGRAM = sys.argv.pop(1)
QUIBBLETON = sys.argv.pop(1)
SHOTS = sys.argv.pop(1)
NAME = "Dana <b>&amp;</b>"  # shown as typed, never as markup


def browser(width, height, lang):
    options = Options()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={max(width, 500)},{height}", f"--lang={lang}", "--no-first-run",
                     "--proxy-server=direct://", "--proxy-bypass-list=*"):
        options.add_argument(argument)
    if width < 500:
        # A window is never narrower than 500 pixels: a phone's screen is emulated.
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {"width": width, "height": height, "pixelRatio": 2}})
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Host:
    def __init__(self, command=(HOST_PROGRAM,), **kwargs):
        self.process = subprocess.Popen(list(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        **kwargs)
        self.process.stdin.reconfigure(line_buffering=True)
        self.url = self.process.stdout.readline().strip()
        self.lines = []

    def said(self, line, seconds=10, start=False):
        """Whether the host says `line` (or a line starting with it) in time."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            got = self.process.stdout.readline()
            if not got:
                return False
            self.lines.append(got.strip())
            if got.strip() == line or (start and got.startswith(line)):
                return True
        return False

    def tell(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.said("done " + command)

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.process.stdin.close()
        self.process.stdout.close()


class BrowserPlay(unittest.TestCase):
    def setUp(self):
        os.makedirs(SHOTS, exist_ok=True)
        self.host = Host()
        self.assertTrue(self.host.url.startswith("http://127.0.0.1:"), self.host.url)
        self.browsers = []

    def tearDown(self):
        for b in self.browsers:
            b.quit()
        self.host.stop()

    def open(self, width, height, lang):
        b = browser(width, height, lang)
        self.browsers.append(b)
        b.get(self.host.url)
        return b

    def join(self, b, name):
        WebDriverWait(b, 10).until(lambda d: d.find_element(By.ID, "join").is_displayed())
        b.find_element(By.ID, "name").send_keys(name + "\n")
        WebDriverWait(b, 10).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#card button")) == 25)

    def square(self, b, n):
        return b.find_element(By.CSS_SELECTOR, f'#card button[data-square="{n}"]')

    def test_play_to_bingo(self):
        phone = self.open(320, 640, "en-US")
        other = self.open(1280, 800, "de-DE")
        self.assertEqual(other.find_element(By.ID, "joinButton").text, "Mitspielen")
        self.join(phone, NAME)
        self.assertTrue(self.host.said("players 1"))
        self.join(other, "Lee")
        self.assertTrue(self.host.said("players 2"))
        self.assertEqual(phone.find_element(By.ID, "who").text, "Playing as " + NAME)

        self.assertFalse(phone.find_element(By.ID, "join").is_displayed())
        self.assertEqual(phone.execute_script("return window.innerWidth"), 320)
        # Every phrase fits its square on a 320-pixel phone: nothing hidden.
        for n in range(1, 26):
            square = self.square(phone, n)
            width, height, scroll_w, scroll_h = phone.execute_script(
                "const b = arguments[0]; return [b.clientWidth, b.clientHeight, b.scrollWidth, b.scrollHeight];", square)
            self.assertLessEqual(scroll_h, height, f"square {n}: {square.text!r}")
            self.assertLessEqual(scroll_w, width, f"square {n}: {square.text!r}")
        self.assertEqual(self.square(phone, 13).text, "FREE")
        letters = [e.text for e in phone.find_elements(By.CSS_SELECTOR, "#card .letter")]
        self.assertEqual(letters, list("BINGO"))

        # The middle row through FREE, by keyboard for the last one.
        for n in (3, 8, 18):
            self.square(phone, n).click()
            WebDriverWait(phone, 5).until(lambda d: self.square(d, n).get_attribute("aria-pressed") == "true")
        self.square(phone, 23).send_keys(" ")
        WebDriverWait(phone, 5).until(lambda d: "BINGO" in d.find_element(By.ID, "news").text)
        self.assertEqual(phone.find_element(By.ID, "news").text, "BINGO! You have a line.")
        WebDriverWait(other, 5).until(lambda d: d.find_element(By.ID, "news").text)
        self.assertEqual(other.find_element(By.ID, "news").text, NAME + " hat BINGO!")
        self.assertEqual(other.find_elements(By.CSS_SELECTOR, "#news b"), [])
        # The host's window shows the winner with the line's phrases.
        self.assertTrue(self.host.said(f"bingo {NAME} has BINGO (row 3): ", start=True), self.host.lines)
        line = [self.square(phone, n).text for n in (3, 8, 18, 23)]
        self.assertEqual(self.host.lines[-1].split(": ", 1)[1].split(" · "), line[:2] + ["FREE"] + line[2:])
        phone.save_screenshot(os.path.join(SHOTS, "phone-bingo.png"))

        # A reload comes back to the same card with its marks.
        before = [self.square(phone, n).text for n in range(1, 26)]
        phone.refresh()
        WebDriverWait(phone, 10).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#card button")) == 25)
        self.assertEqual([self.square(phone, n).text for n in range(1, 26)], before)
        for n in (3, 8, 18, 23):
            self.assertEqual(self.square(phone, n).get_attribute("aria-pressed"), "true", n)
        self.assertEqual(self.square(phone, 1).get_attribute("aria-pressed"), "false")

        # A new round deals new cards by itself; the end says so.
        self.assertTrue(self.host.tell("round"))
        WebDriverWait(phone, 10).until(lambda d: "Round 2" in d.find_element(By.ID, "news").text)
        self.assertEqual(self.square(phone, 3).get_attribute("aria-pressed"), "false")
        self.assertTrue(self.host.tell("end"))
        WebDriverWait(other, 10).until(lambda d: d.find_element(By.ID, "status").text)
        self.assertEqual(other.find_element(By.ID, "status").text, "Die Spielleitung hat das Spiel beendet.")
        for b in self.browsers:
            severe = [entry for entry in b.get_log("browser") if entry["level"] == "SEVERE"]
            self.assertEqual(severe, [])

    def test_reconnects_after_a_drop(self):
        phone = self.open(360, 740, "fr-FR")
        phone.save_screenshot(os.path.join(SHOTS, "phone-join-fr.png"))
        self.join(phone, "Camille")
        # The connection drops (the host closes it for silence, a network blip):
        # the page says so and comes back to its card.
        card = [self.square(phone, n).text for n in range(1, 26)]
        phone.execute_script("socket.close();")
        WebDriverWait(phone, 10).until(
            lambda d: len(d.find_elements(By.CSS_SELECTOR, "#card button")) == 25
            and d.find_element(By.ID, "status").text == "")
        self.assertEqual([self.square(phone, n).text for n in range(1, 26)], card)
        self.assertEqual(phone.find_element(By.ID, "joinButton").get_attribute("textContent"), "Rejoindre la partie")


class HostCommandPlay(unittest.TestCase):
    """The same game hosted from a terminal: `quibbleton --host` on 127.0.0.1."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        lst = os.path.join(self.folder.name, "list.txt")
        with open(lst, "w", encoding="utf-8") as f:
            f.write("".join(f"Terminal phrase {n}\r\n" for n in range(1, 31)))
        env = dict(os.environ, HOME=self.folder.name, XDG_CONFIG_HOME=self.folder.name, XDG_DATA_HOME=self.folder.name)
        self.host = subprocess.Popen([QUIBBLETON, "--host", "--bind", "127.0.0.1", "--list", lst],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        first = self.host.stdout.readline().strip()
        self.assertTrue(first.startswith("Players join at http://127.0.0.1:"), first)
        self.url = first.split(" at ", 1)[1]
        self.browsers = []

    def tearDown(self):
        for b in self.browsers:
            b.quit()
        if self.host.poll() is None:
            self.host.kill()
        self.host.wait()
        self.host.stdout.close()
        self.host.stderr.close()
        self.folder.cleanup()

    def said(self, start):
        for _ in range(50):
            got = self.host.stdout.readline()
            if not got or got.startswith(start):
                return got.strip()
        return ""

    def player(self, name, lang):
        b = browser(360, 740, lang)
        self.browsers.append(b)
        b.get(self.url)
        WebDriverWait(b, 10).until(lambda d: d.find_element(By.ID, "join").is_displayed())
        b.find_element(By.ID, "name").send_keys(name + "\n")
        WebDriverWait(b, 10).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#card button")) == 25)
        return b

    def test_play_to_bingo_and_ctrl_c(self):
        b = self.player("Robin", "en-US")
        self.assertEqual(self.said("Robin joined"), "Robin joined (1 player)")
        sam = self.player("Sam", "fr-FR")
        self.assertEqual(self.said("Sam joined"), "Sam joined (2 players)")
        # The first column, FREE not among it.
        for n in range(1, 6):
            b.find_element(By.CSS_SELECTOR, f'#card button[data-square="{n}"]').click()
        WebDriverWait(b, 5).until(lambda d: "BINGO" in d.find_element(By.ID, "news").text)
        column = [b.find_element(By.CSS_SELECTOR, f'#card button[data-square="{n}"]').text for n in range(1, 6)]
        self.assertEqual(self.said("Robin has BINGO"), "Robin has BINGO: " + " · ".join(column))
        WebDriverWait(sam, 5).until(lambda d: d.find_element(By.ID, "news").text)
        self.assertEqual(sam.find_element(By.ID, "news").text, "Robin a BINGO !")
        # Ctrl+C ends the game for the page too.
        self.host.send_signal(signal.SIGINT)
        self.assertEqual(self.host.wait(10), 0)
        WebDriverWait(b, 10).until(lambda d: d.find_element(By.ID, "status").text)
        self.assertEqual(b.find_element(By.ID, "status").text, "The host has ended the game.")
        WebDriverWait(sam, 10).until(lambda d: d.find_element(By.ID, "status").text)
        self.assertEqual(sam.find_element(By.ID, "status").text, "L’hôte a terminé la partie.")


if __name__ == "__main__":
    unittest.main()
