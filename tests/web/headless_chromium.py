"""Debian's Chromium, headless, through chromium-driver: the one way the web
page's tests and its benchmark start a browser."""

import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def options(user_data_dir):
    chosen = webdriver.ChromeOptions()
    browser = os.environ.get("KANZARO_CHROMIUM") or shutil.which("chromium")
    if browser:
        chosen.binary_location = browser
    # No background traffic of the browser's own, no first-run pages, a fresh profile.
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic",
                 f"--user-data-dir={user_data_dir}"):
        chosen.add_argument(flag)
    # Chromium will not start as root with its sandbox; users never run it so.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        chosen.add_argument("--no-sandbox")
    chosen.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return chosen


def start():
    """A new browser and its profile folder, which the caller removes after quit()."""
    user_data_dir = tempfile.mkdtemp(prefix="kanzaro-chromium-")
    driver_path = os.environ.get("KANZARO_CHROMEDRIVER") or shutil.which("chromedriver")
    driver = webdriver.Chrome(service=Service(driver_path), options=options(user_data_dir))
    return driver, user_data_dir
