#!/usr/bin/env python3
"""Makes the web page from the window's texts (kanzaro_web_texts), the engine
built as WebAssembly and the page's own sources: one self-contained HTML file
with the module, the script, the styles and the icon inside, and beside it the
web app manifest, the service worker and the icon that hosting over HTTP(S)
uses. The Content-Security-Policy names the script and the styles by their
hashes and allows no request at all, but the manifest and the service worker
of the page's own origin."""

import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import shutil

# What a browser cannot do that the window does: start the system-information tool.
SYSINFO_WHY = "ブラウザからはｼｽﾃﾑ情報を起動できません"
COPY_NAME = "変換結果をコピー"
# The copy button sits in the gap between the result box and the target list.
COPY_GAP_TWIPS = 15


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def attribute(text):
    return html.escape(text, quote=True)


def control_html(control, labels_of):
    """One control as the window has it, under its designer name; a list or a
    box follows the label that names it."""
    name = control["name"]
    tip = control["tooltip"]
    title = f' title="{attribute(tip)}"' if tip else ""
    kind = control["kind"]
    if kind == "label":
        target = labels_of.get(name)
        target_attribute = f' for="{target}"' if target else ""
        return f'<label id="{name}"{target_attribute}>{html.escape(control["caption"])}</label>'
    if kind == "list":
        return f'<select id="{name}"{title}></select>'
    if kind == "textbox":
        if control["locked"]:
            return (f'<input id="{name}" type="text" readonly{title} autocomplete="off" '
                    f'spellcheck="false">')
        return (f'<input id="{name}" type="text" inputmode="decimal" enterkeyhint="go"{title} '
                f'autocomplete="off" autocapitalize="off" spellcheck="false">')
    if kind == "button":
        return f'<button id="{name}" type="button"{title}>{html.escape(control["caption"])}</button>'
    raise ValueError(f"unknown kind {kind}")


def controls_html(controls):
    labels_of = {c["named_by"]: c["name"] for c in controls if c["named_by"]}
    by_name = {c["name"]: c for c in controls}
    lines = []
    placed = set()
    # The window's tab order is the document's; each label stands just before
    # what it names, so that it is read first.
    for control in controls:
        if control["name"] in placed:
            continue
        if control["named_by"]:
            lines.append(control_html(by_name[control["named_by"]], labels_of))
            placed.add(control["named_by"])
        lines.append(control_html(control, labels_of))
        placed.add(control["name"])
        if control["locked"]:
            lines.append(f'<button id="copyResult" type="button" title="{COPY_NAME}" '
                         f'aria-label="{COPY_NAME}"></button>')
    return "\n".join(lines)


def places_css(texts):
    """The window's places in twips, for screens wide enough to show it."""
    rules = [f'#main_form .client {{ width: calc({texts["window_width"]} * var(--t)); '
             f'height: calc({texts["window_height"]} * var(--t)); }}']
    for c in texts["controls"]:
        rules.append(f'#{c["name"]} {{ left: calc({c["left"]} * var(--t)); '
                     f'top: calc({c["top"]} * var(--t)); width: calc({c["width"]} * var(--t)); '
                     f'height: calc({c["height"]} * var(--t)); }}')
        if c["locked"]:
            right = c["left"] + c["width"]
            next_left = min(o["left"] for o in texts["controls"] if o["left"] > right)
            left = right + COPY_GAP_TWIPS
            side = min(c["height"], next_left - right - 2 * COPY_GAP_TWIPS)
            rules.append(f'#copyResult {{ left: calc({left} * var(--t)); '
                         f'top: calc({c["top"]} * var(--t)); width: calc({side} * var(--t)); '
                         f'height: calc({side} * var(--t)); }}')
    return "\n".join(rules)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--texts", required=True, type=pathlib.Path)
    parser.add_argument("--wasm", required=True, type=pathlib.Path)
    parser.add_argument("--icon", required=True, type=pathlib.Path)
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    texts = json.loads(args.texts.read_text(encoding="utf-8"))
    source = lambda name: (args.sources / name).read_text(encoding="utf-8")
    icon = "data:image/png;base64," + base64.b64encode(args.icon.read_bytes()).decode()
    style = source("kanzaro.css") + "\n@media (min-width: 541px) {\n" + places_css(texts) + "\n}\n"
    script = source("kanzaro.js")
    csp = "; ".join([
        "default-src 'none'",
        f"script-src {sha256_source(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256_source(style)}",
        "img-src data:",
        "manifest-src 'self'",
        "worker-src 'self'",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    # What the script needs of the texts; </ never ends the data block early.
    page_texts = {k: texts[k] for k in ("title", "version", "convert_prompt", "convert_finished",
                                        "no_category", "no_input", "type_mismatch")}
    texts_json = json.dumps(page_texts, ensure_ascii=False).replace("</", "<\\/")
    fields = {
        "CSP": attribute(csp),
        "TITLE": html.escape(texts["title"]),
        "ICON": icon,
        "STYLE": style,
        "SCRIPT": script,
        "CONTROLS": controls_html(texts["controls"]),
        "TEXTS_JSON": texts_json,
        "WASM_BASE64": base64.b64encode(args.wasm.read_bytes()).decode(),
        "SYSINFO_WHY": attribute(SYSINFO_WHY),
        "ABOUT_CAPTION": html.escape(texts["about_caption"]),
        "ABOUT_OK": html.escape(texts["about_ok"]),
        # The access key is marked as the window marks it, underlined.
        "ABOUT_SYSINFO": html.escape(texts["about_sysinfo"]).replace("&amp;S", "<u>S</u>"),
        "ABOUT_SYSINFO_NAME": attribute(texts["about_sysinfo_name"]),
        "ABOUT_VERSION": html.escape(texts["about_version"]),
        "ABOUT_DESCRIPTION": html.escape(texts["about_description"]),
        "ABOUT_ACKNOWLEDGEMENTS": html.escape(texts["about_acknowledgements"]),
        "ABOUT_COPYRIGHT": html.escape(texts["about_copyright"]),
        "ABOUT_WEB_ADDRESS": html.escape(texts["about_web_address"]),
        "ABOUT_REDISTRIBUTION": html.escape(texts["about_redistribution"]),
    }
    page = source("kanzaro.html.in")
    for key, value in fields.items():
        page = page.replace("@" + key + "@", value)
    leftover = re.search(r"@[A-Z_]+@", page)
    if leftover:
        raise SystemExit(f"make_page.py: the field {leftover.group(0)} is left in the page")

    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "kanzaro.html").write_text(page, encoding="utf-8")
    page_hash = hashlib.sha256(page.encode()).hexdigest()[:16]
    (args.out / "kanzaro-sw.js").write_text(
        source("kanzaro-sw.js.in").replace("@VERSION@", texts["version"])
        .replace("@PAGE_HASH@", page_hash), encoding="utf-8")
    (args.out / "kanzaro.webmanifest").write_text(
        source("kanzaro.webmanifest.in").replace("@TITLE@", texts["title"]), encoding="utf-8")
    shutil.copyfile(args.icon, args.out / "kanzaro-256.png")


if __name__ == "__main__":
    main()
