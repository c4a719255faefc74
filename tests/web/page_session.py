"""Zarvell's page in Debian's headless Chromium, driven through chromium-driver.

A SiteServer serves the built site on a free port of 127.0.0.1; a PageSession starts a
fresh Chromium profile (the machine's network is closed, so everything the browser might
fetch on its own is switched off) and works the page as a user would: through labels,
buttons and keys. zarvell_cli() runs the native zarvell-cli for the expected output.
"""
import functools
import http.server
import os
import pathlib
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SITE_DIR = pathlib.Path(os.environ.get("ZARVELL_SITE_DIR", "build-web/site"))
CLI = os.environ.get("ZARVELL_CLI", "build/src/cli/zarvell-cli")
CHROMIUM = os.environ.get("ZARVELL_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("ZARVELL_CHROMEDRIVER", "/usr/bin/chromedriver")

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage",
]

SEARCH_TIMEOUT_S = 120


def zarvell_cli(*args):
    """What the native zarvell-cli prints to stdout, with "." and "," as separators."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run([CLI, *args], capture_output=True, check=True, env=env).stdout.decode("utf-8")


def all_ranges_on(list_text):
    """The list with every range switched on: ";begin" becomes "begin"."""
    return "\n".join(line[1:] if line.startswith(";begin") else line for line in list_text.split("\n"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".mjs": "text/javascript", ".js": "text/javascript", ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class SiteServer:
    """The site on http://127.0.0.1:PORT/; stop() takes the network away, start() gives it back."""

    def __init__(self, site_dir=SITE_DIR):
        if not (site_dir / "index.html").is_file():
            raise RuntimeError(f"No site in {site_dir}: build it with cmake --build --preset web")
        self.site_dir = site_dir
        self.port = 0
        self.httpd = None
        self.start()

    def start(self):
        handler = functools.partial(QuietHandler, directory=str(self.site_dir))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


class PageSession:
    """One Chromium with a fresh profile on the page."""

    def __init__(self, server, width=1366, height=768):
        if not pathlib.Path(CHROMIUM).exists() or not pathlib.Path(CHROMEDRIVER).exists():
            raise RuntimeError("Chromium and chromium-driver are missing: scripts/install-deps.sh web installs them")
        self.server = server
        self.profile = tempfile.TemporaryDirectory(prefix="zarvell-chromium-")
        self.downloads = pathlib.Path(self.profile.name) / "downloads"
        self.downloads.mkdir()
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile.name}/profile")
        options.add_argument(f"--window-size={width},{height}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})

    def close(self):
        self.driver.quit()
        self.profile.cleanup()

    # Loading

    def open(self, fragment=""):
        self.driver.get(self.server.url + "index.html" + fragment)
        self.wait_ready()

    def wait_ready(self):
        self.wait(lambda d: d.execute_script(
            "return document.body.classList.contains('ready') || document.getElementById('loading')?.textContent.includes('could not')"))
        loading = self.driver.find_elements(By.ID, "loading")
        if loading and "could not" in loading[0].text:
            raise AssertionError(loading[0].text)

    def fresh_start(self):
        """The page as a first visit shows it: nothing kept in the browser (the page keeps
        its inputs as it is left, so they are cleared once it is gone)."""
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": self.server.url.rstrip("/"), "storageTypes": "local_storage"})
        self.open()

    def wait(self, condition, timeout=30):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(condition)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    # The tabs and their fields, found by what the user reads

    def tab(self, caption):
        button = self.driver.find_element(By.XPATH, f"//*[@role='tab'][normalize-space()='{caption}']")
        button.click()
        return button

    def panel(self, calculator):
        return self.driver.find_element(By.ID, f"panel-{calculator}")

    def field(self, calculator, label):
        """The control a label (or an aria-label) names in a calculator's tab."""
        control = self.script("""
            const [panel, name] = arguments;
            const named = [...panel.querySelectorAll('[aria-label]')].find((e) => e.getAttribute('aria-label') === name);
            if (named) return named;
            const label = [...panel.querySelectorAll('label')].find((e) => e.textContent.trim() === name);
            return label ? label.control : null;""", self.panel(calculator), label)
        if control is None:
            raise AssertionError(f"No field labelled {label!r} in {calculator}")
        return control

    def type_into(self, calculator, label, text):
        control = self.field(calculator, label)
        control.send_keys(Keys.CONTROL, "a")
        control.send_keys(text, Keys.TAB)

    def tick(self, calculator, label, on=True):
        box = self.field(calculator, label)
        if box.is_selected() != on:
            box.click()

    def choose_arrangement(self, calculator, caption):
        self.tab_of(calculator)
        self.field(calculator, caption).click()

    def choose_device(self, calculator, name):
        Select(self.field(calculator, "Known devices:")).select_by_visible_text(name)

    def calculate_button(self, calculator):
        return self.panel(calculator).find_element(By.CSS_SELECTOR, "button.calculate")

    # Searching

    def searching(self):
        return self.script("return document.body.classList.contains('searching')")

    def calculate(self, calculator):
        self.tab_of(calculator)
        self.calculate_button(calculator).click()
        self.wait_search_end()

    def tab_of(self, calculator):
        self.driver.find_element(By.ID, f"tab-panel-{calculator}").click()

    def wait_search_end(self, timeout=SEARCH_TIMEOUT_S):
        self.wait(lambda d: not self.searching(), timeout)

    def status(self):
        return self.driver.find_element(By.ID, "status").get_attribute("textContent")

    def results_text(self):
        return self.script("return document.getElementById('results-text').textContent")

    def set_list(self, text):
        self.tab("Resistors")
        self.script("""
            const area = document.getElementById('list-text');
            area.value = arguments[0];
            area.dispatchEvent(new Event('input', { bubbles: true }));""", text)

    def list_text(self):
        return self.script("return document.getElementById('list-text').value")

    # Files

    def downloaded(self, name, timeout=10):
        path = self.downloads / name
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if path.is_file() and not list(self.downloads.glob("*.crdownload")):
                return path
            time.sleep(0.05)
        raise TimeoutException(f"{name} was not downloaded")

    def clear_downloads(self):
        for path in self.downloads.iterdir():
            path.unlink()

    def choose_file(self, input_id, path):
        self.driver.find_element(By.ID, input_id).send_keys(str(path))
