#!/usr/bin/env python3
"""The web page in headless Chromium: conversions typed through the page
against kanzaro-convert, the window's controls, texts and tab order, the key
filter, the three messages, the caption cycle, the version dialog, the address
state, the copy button, a phone's viewport, offline use from a file and over
HTTP with its service worker, and that no request leaves the page.

  page_test.py --site DIR --texts page_texts.json --cli kanzaro-convert --screenshots DIR
"""

import argparse
import functools
import http.server
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import headless_chromium

ARGS = None
TEXTS = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves a folder and notes every path asked for."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.server.requested.append(self.path)
        super().do_GET()


def serve(folder):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(folder)))
    server.requested = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def cli_results(lines, *flags):
    """kanzaro-convert --batch on CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE lines."""
    run = subprocess.run([ARGS.cli, *flags, "--batch"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, encoding="utf-8")
    return run.stdout.splitlines()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver, cls.user_data_dir = headless_chromium.start()
        cls.page_url = (pathlib.Path(ARGS.site) / "kanzaro.html").resolve().as_uri()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.user_data_dir, ignore_errors=True)

    def setUp(self):
        self.driver.set_window_size(1024, 768)
        self.open()

    # ---- helpers
    def open(self, url=None, fragment=""):
        # A fresh document each time: a hash-only change would keep the old one.
        self.driver.get("about:blank")
        self.driver.get((url or self.page_url) + fragment)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.el(element_id).get_attribute("value")

    def caption(self):
        return self.el("Command3").text

    def choose(self, category, source=None, target=None):
        """Chooses entries as a user does, each list's change event in turn
        (one script: a Select helper asks for every option on its own)."""
        self.driver.execute_script(
            "for (const [id, index] of arguments[0]) {"
            "  const list = document.getElementById(id);"
            "  if (index === null || list.selectedIndex === index) continue;"
            "  list.selectedIndex = index;"
            "  list.dispatchEvent(new Event('change', {bubbles: true}));"
            "}", [["Combo1", category], ["Combo2", source], ["Combo3", target]])

    def open_dialogs(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('dialog[open]')].map(d => d.id)")

    def message(self):
        """The prompt of the open message box, closed with OK; None if none is open."""
        if "msgbox" not in self.open_dialogs():
            return None
        prompt = self.el("msgPrompt").text
        self.assertEqual(self.el("msgCaption").text, TEXTS["title"])
        self.el("msgOK").click()
        self.assertNotIn("msgbox", self.open_dialogs())
        return prompt

    def convert_through_page(self, category, source, target, text):
        """Chooses the units, types `text` into an emptied Text1 and presses
        Enter: the message shown (closed with OK) or None, and the result."""
        self.choose(category, source, target)
        self.driver.execute_script("document.getElementById('Text1').value = ''")
        self.el("Text1").send_keys(text + Keys.ENTER)
        return self.message(), self.value("Text2")

    # ---- the window's controls
    def test_controls_mirror_the_window(self):
        focusable = []
        for control in TEXTS["controls"]:
            element = self.el(control["name"])
            if control["caption"] is not None:
                # textContent: a label's leading space survives.
                self.assertEqual(element.get_property("textContent"), control["caption"],
                                 control["name"])
            self.assertEqual(element.get_attribute("title") or None, control["tooltip"],
                             control["name"])
            if control["named_by"]:
                self.assertEqual(self.el(control["named_by"]).get_attribute("for"), control["name"])
            if control["kind"] != "label":
                focusable.append(control["name"])
            # Desktop: the window's places, scaled alike.
            scale = self.driver.execute_script(
                "return parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--t'))")
            rect = self.driver.execute_script(
                "const r = arguments[0].getBoundingClientRect(),"
                " c = arguments[0].parentElement.getBoundingClientRect();"
                " return [r.left - c.left, r.top - c.top, r.width, r.height]", element)
            wanted = [control[k] * scale for k in ("left", "top", "width", "height")]
            for got, want in zip(rect, wanted):
                self.assertAlmostEqual(got, want, delta=1.0, msg=control["name"])
        self.assertTrue(self.el("Text2").get_property("readOnly"))
        self.assertEqual(self.el("Text1").get_attribute("inputmode"), "decimal")
        self.assertEqual(self.driver.title, TEXTS["title"])
        # Tab order is the window's; the copy button comes after the result.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Combo1")
        order = ["Combo1"]
        for _ in range(len(focusable)):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            order.append(self.driver.switch_to.active_element.get_attribute("id"))
        self.assertEqual(order, focusable + ["copyResult"])

    def test_start_state(self):
        combo1 = Select(self.el("Combo1"))
        self.assertEqual(self.el("Combo1").get_property("selectedIndex"), -1)
        self.assertEqual(len(combo1.options), 13)
        self.assertEqual(len(Select(self.el("Combo2")).options), 0)
        self.assertEqual(self.caption(), TEXTS["convert_prompt"])
        self.assertFalse(self.el("explain").get_property("open"))
        self.assertFalse(self.el("honestDigits").is_selected())

    # ---- conversions against the command line
    def test_conversions_match_kanzaro_convert(self):
        values = ["1", "2.5", "-3e2", "0.001", "12345.678", "1E-7", "86400"]
        rows = []
        names = [o.text for o in Select(self.el("Combo1")).options]
        for category in range(len(names)):
            self.choose(category)
            units = len(Select(self.el("Combo2")).options)
            for source in range(units):
                target = (source + 1 + category) % units
                rows.append((category, source, target, values[(source + category) % len(values)]))
        self.assertEqual({row[0] for row in rows}, set(range(13)))  # 12 tables and temperature
        rows += [(0, 3, 7, "1-2"), (12, 0, 1, "1e999"), (12, 1, 1, "-40")]
        expected = cli_results(["\t".join(map(str, row)) for row in rows])
        for row, want in zip(rows, expected):
            prompt, got = self.convert_through_page(*row)
            if want.startswith("error: not a number"):
                self.assertEqual((prompt, got), (TEXTS["type_mismatch"], ""), row)
                self.assertEqual(self.value("Text1"), "")
            elif want.startswith("error:"):
                self.assertEqual((prompt, got), (None, ""), row)
            else:
                self.assertEqual((prompt, got), (None, want), row)
            self.assertEqual(self.caption(), TEXTS["convert_finished"])

    def test_honest_digits_and_explain_panel(self):
        self.el("honestDigits").click()
        row = (2, 6, 2, "1")  # US gal -> m3
        self.assertEqual(self.convert_through_page(*row)[1],
                         cli_results(["\t".join(map(str, row))], "--digits", "auto")[0])
        self.el("explain").find_element(By.TAG_NAME, "summary").click()
        explained = subprocess.run([ARGS.cli, "--explain", "2", "6", "2"], capture_output=True,
                                   text=True, encoding="utf-8").stdout
        # "listed factor  0.003785011": the label, then the value.
        facts = {line[:15].strip(): line[15:] for line in explained.splitlines()}
        for panel, label in (("listed", "listed factor"), ("exact", "exact factor"),
                             ("exact_ratio", "exact ratio"), ("trusted_digits", "trusted digits")):
            self.assertEqual(self.el("explain_" + panel).text, facts[label], panel)
        self.assertIn("h=1", self.driver.current_url)

    # ---- key filter, messages, caption cycle
    def test_key_filter(self):
        self.choose(0)
        box = self.el("Text1")
        box.send_keys("a+/:, ")
        self.assertEqual(self.value("Text1"), "")
        box.send_keys("1e-3")
        self.assertEqual(self.value("Text1"), "1e-3")
        box.send_keys(Keys.BACKSPACE)
        self.assertEqual(self.value("Text1"), "1e-")
        box.send_keys("１２", "E", ".")  # full-width digits never appear
        self.assertEqual(self.value("Text1"), "1e-E.")
        # Nor through an input method, whose text lands before it can be refused.
        for composed, wanted in (("２３", "1e-E."), ("4", "1e-E.4")):
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": composed, "selectionStart": len(composed), "selectionEnd": len(composed)})
            self.driver.execute_cdp_cmd("Input.insertText", {"text": composed})
            WebDriverWait(self.driver, 5).until(lambda d: self.value("Text1") == wanted)

    def test_messages(self):
        cases = [
            # (category chosen, text, the one message)
            (False, "", TEXTS["no_category"]),
            (False, "5", TEXTS["no_category"]),
            (True, "", TEXTS["no_input"]),
        ]
        for chosen, text, prompt in cases:
            with self.subTest(chosen=chosen, text=text):
                self.open()
                if chosen:
                    self.choose(0)
                if text:
                    self.driver.execute_script("arguments[0].value = arguments[1]", self.el("Text1"), text)
                self.el("Command3").click()
                self.assertEqual(self.open_dialogs(), ["msgbox"])
                self.assertEqual(self.message(), prompt)
                self.assertEqual(self.open_dialogs(), [])
                self.assertEqual(self.caption(), TEXTS["convert_prompt"])
                self.assertEqual(self.value("Text1"), text)

    def test_caption_cycle(self):
        self.assertEqual(self.convert_through_page(0, 3, 7, "1"), (None, "0.621371192"))
        self.assertEqual(self.caption(), TEXTS["convert_finished"])
        # A failed test leaves the finished caption.
        self.driver.execute_script("arguments[0].value = ''", self.el("Text1"))
        self.el("Command3").click()
        self.assertEqual(self.message(), TEXTS["no_input"])
        self.assertEqual(self.caption(), TEXTS["convert_finished"])
        # Typing keeps it; a click into Text1 restores the prompt.
        self.el("Text1").send_keys(Keys.TAB)
        self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.driver.switch_to.active_element.send_keys("2")
        self.assertEqual(self.caption(), TEXTS["convert_finished"])
        self.el("Text1").click()
        self.assertEqual(self.caption(), TEXTS["convert_prompt"])
        for unit_list in ("Combo2", "Combo3"):
            self.el("Command3").click()
            self.assertEqual(self.caption(), TEXTS["convert_finished"])
            Select(self.el(unit_list)).select_by_index(1)
            self.assertEqual(self.caption(), TEXTS["convert_prompt"], unit_list)
        # Choosing a category empties both boxes and leaves the caption.
        self.el("Command3").send_keys(Keys.ENTER)
        Select(self.el("Combo1")).select_by_index(1)
        self.assertEqual((self.value("Text1"), self.value("Text2")), ("", ""))
        self.assertEqual(self.caption(), TEXTS["convert_finished"])

    def test_type_mismatch_empties_both_boxes(self):
        self.assertEqual(self.convert_through_page(0, 0, 1, "2"), (None, "0.2"))
        self.assertEqual(self.convert_through_page(0, 0, 1, "1-2"), (TEXTS["type_mismatch"], ""))
        self.assertEqual(self.value("Text1"), "")
        self.assertEqual(self.caption(), TEXTS["convert_finished"])

    # ---- the version dialog and exit
    def test_version_dialog(self):
        self.el("Command2").click()
        self.el("Command2").click()
        self.assertEqual(self.open_dialogs(), ["frmAbout"])
        self.assertEqual(self.el("frmAbout_caption").text, TEXTS["about_caption"])
        self.assertEqual(self.el("lblTitle").text, TEXTS["title"])
        self.assertEqual(self.el("lblVersion").text, TEXTS["about_version"])
        self.assertEqual(self.el("lblDescription").text, TEXTS["about_description"])
        self.assertEqual(self.el("frmAbout_Label3").text, TEXTS["about_copyright"])
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "cmdOK")
        sysinfo = self.el("cmdSysInfo")
        self.assertFalse(sysinfo.is_enabled())
        self.assertTrue(sysinfo.get_attribute("title"))
        self.assertEqual(sysinfo.get_attribute("aria-label"), TEXTS["about_sysinfo_name"])
        # Modeless: the window still converts beside it.
        self.assertEqual(self.convert_through_page(0, 3, 7, "1"), (None, "0.621371192"))
        self.el("Command2").click()
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(self.open_dialogs(), [])
        self.el("Command2").click()
        self.el("cmdOK").click()
        self.assertEqual(self.open_dialogs(), [])

    def test_exit_leaves_version_dialog(self):
        self.el("Command2").click()
        self.el("Command1").click()
        self.assertFalse(self.el("main_form").is_displayed())
        self.assertEqual(self.open_dialogs(), ["frmAbout"])

    # ---- address state, copy
    def test_address_keeps_choice_and_value(self):
        self.convert_through_page(4, 1, 3, "1")
        fragment = urllib.parse.urlsplit(self.driver.current_url).fragment
        self.assertEqual(urllib.parse.parse_qs(fragment),
                         {"c": ["4"], "f": ["1"], "t": ["3"], "v": ["1"]})
        expected = self.value("Text2")
        self.open(fragment="#" + fragment)
        self.assertEqual([self.el(n).get_property("selectedIndex") for n in ("Combo1", "Combo2", "Combo3")],
                         [4, 1, 3])
        self.assertEqual((self.value("Text1"), self.value("Text2")), ("1", expected))
        # Nonsense in the address is passed over.
        self.open(fragment="#c=99&f=-1&v=abc")
        self.assertEqual(self.el("Combo1").get_property("selectedIndex"), -1)
        self.assertEqual(self.open_dialogs(), [])

    def test_copy_button(self):
        self.convert_through_page(0, 3, 7, "1")
        self.driver.execute_script(
            "window.copied = []; navigator.clipboard.writeText = async (t) => { copied.push(t); };")
        self.el("copyResult").click()
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script("return copied.length") == 1)
        self.assertEqual(self.driver.execute_script("return copied"), ["0.621371192"])
        self.assertEqual(self.el("announce").get_attribute("aria-live"), "polite")

    # ---- phone
    def test_phone_layout(self):
        for width, height in ((360, 640), (390, 844)):
            with self.subTest(width=width):
                self.driver.set_window_size(width, height)
                self.open()
                self.convert_through_page(5, 1, 4, "12345.678")
                shot = pathlib.Path(ARGS.screenshots) / f"phone-{width}.png"
                self.driver.save_screenshot(str(shot))
                overflow = self.driver.execute_script(
                    "const w = document.documentElement.clientWidth;"
                    "const out = [...document.querySelectorAll('#main_form .client > *')]"
                    "  .filter(e => { const r = e.getBoundingClientRect(); return r.left < 0 || r.right > w; })"
                    "  .map(e => e.id);"
                    "if (document.documentElement.scrollWidth > w) out.push('page');"
                    "return out;")
                self.assertEqual(overflow, [], shot)
                for name in ("Combo1", "Text1", "Combo2", "Combo3", "Command3", "Text2", "copyResult"):
                    self.assertGreaterEqual(self.el(name).rect["height"], 44, name)
                # One column, in the order one converts.
                tops = [self.el(n).rect["y"] for n in ("Combo1", "Text1", "Combo2", "Combo3", "Command3", "Text2")]
                self.assertEqual(tops, sorted(tops))
        self.driver.set_window_size(1024, 768)
        self.driver.save_screenshot(str(pathlib.Path(ARGS.screenshots) / "desktop.png"))

    # ---- no request, offline
    def requests_seen(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def test_no_request_leaves_the_page(self):
        self.driver.get_log("performance")
        self.open()
        self.convert_through_page(0, 3, 7, "1")
        self.el("copyResult").click()
        self.el("Command2").click()
        others = [u for u in self.requests_seen()
                  if u.split("#")[0] not in (self.page_url, "about:blank") and not u.startswith("data:")]
        self.assertEqual(others, [])
        # Nor can anything put into the page reach out: a server that would see it sees nothing.
        sentinel = serve(tempfile.mkdtemp())
        try:
            probe = f"http://127.0.0.1:{sentinel.server_port}/probe"
            blocked = self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1], url = arguments[0], seen = [];"
                "document.addEventListener('securitypolicyviolation', e => seen.push(e.violatedDirective));"
                "const img = new Image(); img.src = url + '.png';"
                "const style = document.createElement('link'); style.rel = 'stylesheet';"
                "style.href = url + '.css'; document.head.append(style);"
                "fetch(url).then(() => done(['fetched', seen]), () => setTimeout(() => done(['refused', seen]), 200));",
                probe)
            self.assertEqual(blocked[0], "refused")
            self.assertTrue(set(blocked[1]) >= {"connect-src", "img-src", "style-src-elem"}, blocked[1])
            time.sleep(0.2)
            self.assertEqual(sentinel.requested, [])
        finally:
            sentinel.shutdown()
            sentinel.server_close()

    def test_offline_from_a_file(self):
        self.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                           upload_throughput=0)
        try:
            self.open()
            self.assertEqual(self.convert_through_page(12, 0, 1, "300"),
                             (None, cli_results(["12\t0\t1\t300"])[0]))
        finally:
            self.driver.delete_network_conditions()

    def test_hosted_installs_and_works_offline(self):
        server = serve(ARGS.site)
        url = f"http://127.0.0.1:{server.server_port}/kanzaro.html"
        try:
            self.open(url)
            self.assertEqual(self.driver.execute_script(
                "return document.querySelector('link[rel=manifest]').href"),
                f"http://127.0.0.1:{server.server_port}/kanzaro.webmanifest")
            WebDriverWait(self.driver, 10).until(lambda d: d.execute_async_script(
                "const done = arguments[0];"
                "navigator.serviceWorker.ready.then(r => done(!!r.active), () => done(false));"))
            WebDriverWait(self.driver, 10).until(lambda d: d.execute_async_script(
                "const done = arguments[0];"
                "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
                ".then(l => done(l.flat().length >= 3), () => done(false));"))
            self.assertTrue(set(server.requested) <=
                            {"/kanzaro.html", "/kanzaro.webmanifest", "/kanzaro-sw.js", "/kanzaro-256.png"},
                            server.requested)
        finally:
            server.shutdown()
            server.server_close()
        # The server is gone: the service worker serves the page.
        self.open(url, "#c=0&f=3&t=7&v=1")
        self.assertEqual(self.value("Text2"), "0.621371192")
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.getRegistrations().then(rs => Promise.all(rs.map(r => r.unregister())))"
            ".then(() => caches.keys()).then(k => Promise.all(k.map(n => caches.delete(n)))).then(done);")


def main():
    global ARGS, TEXTS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--texts", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--screenshots", required=True)
    ARGS, rest = parser.parse_known_args()
    TEXTS = json.loads(pathlib.Path(ARGS.texts).read_text(encoding="utf-8"))
    pathlib.Path(ARGS.screenshots).mkdir(parents=True, exist_ok=True)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
