#!/usr/bin/env python3
"""The web page's figures on this machine: the file's size, raw and
compressed, and what fills it; from navigation to the first possible
conversion in headless Chromium (the median of RUNS fresh loads, beside a
blank page's load, the floor); a conversion's round trip through the page
(the convert button's handler to the result in the box).

  bench/web_bench.py build/web/site/kanzaro.html [RUNS]
"""

import gzip
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import headless_chromium  # noqa: E402


def sizes(page):
    text = page.read_text(encoding="utf-8")
    raw = len(text.encode())
    parts = {
        "engine (base64 wasm)": re.search(r'id="kanzaro-engine">([^<]*)<', text).group(1),
        "icon (base64 png, twice)": "".join(re.findall(r'data:image/png;base64,[^"]*', text)),
        "script": re.findall(r"<script>(.*?)</script>", text, re.S)[-1],
        "styles": re.search(r"<style>(.*?)</style>", text, re.S).group(1),
    }
    print(f"file          {raw / 1024:7.1f} KiB  (goal <= 400 KB)")
    print(f"gzip -9       {len(gzip.compress(text.encode(), 9)) / 1024:7.1f} KiB  (goal <= 150 KB)")
    for name, part in parts.items():
        print(f"  {name:26s} {len(part.encode()) / 1024:6.1f} KiB")


def median_ms(values):
    return statistics.median(values)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    sizes(page)
    blank_dir = pathlib.Path(tempfile.mkdtemp())
    blank = blank_dir / "blank.html"
    blank.write_text("<!DOCTYPE html><title>blank</title><p>blank", encoding="utf-8")
    driver, profile = headless_chromium.start()
    try:
        ready, floor = [], []
        for _ in range(runs + 1):  # the first pair warms the caches and is dropped
            driver.get("about:blank")
            driver.get(blank.as_uri())
            floor.append(driver.execute_script(
                "const n = performance.getEntriesByType('navigation')[0]; return n.loadEventStart"))
            driver.get("about:blank")
            driver.get(page.as_uri())
            ready.append(driver.execute_async_script(
                "const done = arguments[0];"
                "const look = () => { const m = performance.getEntriesByName('kanzaro-ready');"
                "  m.length ? done(m[0].startTime) : setTimeout(look, 1); }; look();"))
        ready, floor = ready[1:], floor[1:]
        print(f"navigation to the first possible conversion: median {median_ms(ready):6.1f} ms "
              f"of {runs} (goal <= 150 ms); blank page loaded: {median_ms(floor):5.1f} ms; "
              f"ratio {median_ms(ready) / median_ms(floor):.1f}")
        # Round trips: the convert button pressed, the result read back, in the page.
        trip = driver.execute_async_script(
            "const done = arguments[0];"
            "const b = document.getElementById('Command3'), t1 = document.getElementById('Text1'),"
            " t2 = document.getElementById('Text2'), c = document.getElementById('Combo1');"
            "c.selectedIndex = 2; c.dispatchEvent(new Event('change'));"
            "(async () => {"
            "  const times = [];"
            "  for (let i = 0; i < 2000; ++i) {"
            "    t1.value = String(1 + i / 7); t2.value = ''; b.textContent = '';"
            "    const start = performance.now(); b.click();"
            "    while (b.textContent === '') await null;"  # the handler's end: the finished caption
            "    times.push(performance.now() - start);"
            "    if (t2.value === '') throw new Error('no result');"
            "  }"
            "  times.sort((x, y) => x - y);"
            "  done([times[times.length >> 1], times[Math.floor(times.length * 0.99)],"
            "        times.reduce((x, y) => x + y) / times.length]);"
            "})().catch((e) => done([NaN, NaN, String(e)]));")
        print(f"conversion round trip: median {trip[0] * 1000:.0f} us, 99th percentile "
              f"{trip[1] * 1000:.0f} us, mean {trip[2] * 1000:.0f} us (goal < 1 ms)")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(blank_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
