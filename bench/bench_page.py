"""The players' page in headless Chromium against `quibbleton --host` on
127.0.0.1: the page's weight and its requests (all to the host), and the time
from opening the address to the join form, and to a drawn card for a player
who comes back (the token kept by the browser), each median of several
loads, against a bare HTML page from a plain loopback server in the same
run. Goals: under 40 KB, no outside request, a card within 300 ms.

    python3 bench_page.py QUIBBLETON [LOADS]
"""
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

QUIBBLETON = sys.argv[1]
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 15

# Records, in the page's own clock (0 at navigation start), when the join form
# shows and when the card holds its 25 squares.
WATCH = """
window.__seen = {};
new MutationObserver(() => {
  const join = document.getElementById('join');
  if (join && !join.hidden && !window.__seen.join) window.__seen.join = performance.now();
  if (document.querySelectorAll('#card button').length === 25 && !window.__seen.card)
    window.__seen.card = performance.now();
}).observe(document, {subtree: true, childList: true, attributes: true});
"""


def browser():
    options = Options()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=500,800", "--no-first-run", "--proxy-server=direct://", "--proxy-bypass-list=*"):
        options.add_argument(argument)
    options.add_experimental_option("mobileEmulation", {"deviceMetrics": {"width": 360, "height": 740, "pixelRatio": 2}})
    options.binary_location = "/usr/bin/chromium"
    b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    b.execute_cdp_cmd("Network.enable", {})
    b.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    return b


def seen(b, what):
    WebDriverWait(b, 10).until(lambda d: d.execute_script(f"return window.__seen && window.__seen.{what}"))
    return b.execute_script(f"return window.__seen.{what}")


def bare_server(folder):
    with open(os.path.join(folder, "bare.html"), "w") as f:
        f.write("<!DOCTYPE html><title>bare</title><p id=join>bare</p>")
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args):
            super().__init__(*args, directory=folder)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    folder = tempfile.TemporaryDirectory()
    listfile = os.path.join(folder.name, "list.txt")
    with open(listfile, "w") as f:
        f.write("".join(f"Phrase number {n} of the meeting\r\n" for n in range(1, 41)))
    env = dict(os.environ, HOME=folder.name, XDG_CONFIG_HOME=folder.name, XDG_DATA_HOME=folder.name, LC_ALL="C.UTF-8")
    host = subprocess.Popen([QUIBBLETON, "--host", "--bind", "127.0.0.1", "--list", listfile],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    try:
        url = host.stdout.readline().strip().split(" at ", 1)[1]
        origin = "{0.scheme}://{0.netloc}".format(urllib.parse.urlsplit(url))

        # What a phone downloads: the page and what it asks for.
        b = browser()
        b.get(url)
        seen(b, "join")
        entries = b.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
        requested = [url] + entries
        outside = [r for r in requested if not r.startswith(origin)]
        weight = 0
        for r in requested:
            with urllib.request.urlopen(r) as answer:
                weight += len(answer.read())
        b.find_element(By.ID, "name").send_keys("Bench\n")
        seen(b, "card")

        bare = bare_server(folder.name)
        bare_url = f"http://127.0.0.1:{bare.server_address[1]}/bare.html"
        join_ms, card_ms, bare_ms = [], [], []
        for _ in range(LOADS):
            b.get(bare_url)
            bare_ms.append(seen(b, "join"))
            b.get(url)  # the token in localStorage: straight back to the card
            card_ms.append(seen(b, "card"))
        b.quit()
        fresh = browser()  # never joined: the join form each time
        for _ in range(LOADS):
            fresh.get(url)
            join_ms.append(seen(fresh, "join"))
        fresh.quit()
        bare.shutdown()
    finally:
        host.terminate()
        host.wait()

    med = statistics.median
    print(json.dumps({
        "requests": requested, "outside_requests": outside, "page_bytes": weight,
        "bare_page_ms": round(med(bare_ms), 1),
        "open_to_join_form_ms": round(med(join_ms), 1),
        "open_to_card_returning_ms": round(med(card_ms), 1),
        "open_to_card_returning_p90_ms": round(sorted(card_ms)[int(0.9 * (len(card_ms) - 1))], 1),
        "card_over_bare": round(med(card_ms) / med(bare_ms), 2),
        "join_form_over_bare": round(med(join_ms) / med(bare_ms), 2),
    }, indent=1))


if __name__ == "__main__":
    main()
