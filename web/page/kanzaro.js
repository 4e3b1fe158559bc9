// The main window's handlers on the page, over the engine built as
// WebAssembly: the same key filter, checks, messages and caption cycle, the
// result as ConvertUnits writes it. The version dialog is modeless, the
// messages modal, as in the window.
"use strict";
(() => {
  const $ = (id) => document.getElementById(id);
  const texts = JSON.parse($("kanzaro-texts").textContent);
  const [Combo1, Combo2, Combo3, Text1, Text2] = ["Combo1", "Combo2", "Combo3", "Text1", "Text2"].map($);
  const [Command1, Command2, Command3] = ["Command1", "Command2", "Command3"].map($);
  const frmAbout = $("frmAbout");
  const msgbox = $("msgbox");
  const honest = $("honestDigits");
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const kConverted = 0;
  const kFailed = 2;
  const kTypeMismatch = 13;

  // ---- The engine: kz_* exports over the module's memory.
  let engine = null;

  async function LoadEngine() {
    const encoded = atob($("kanzaro-engine").textContent.trim());
    const bytes = new Uint8Array(encoded.length);
    for (let i = 0; i < encoded.length; ++i) bytes[i] = encoded.charCodeAt(i);
    const module = await WebAssembly.compile(bytes);
    // The module asks for nothing it uses: growth notices and an exit that never comes.
    const imports = {};
    for (const entry of WebAssembly.Module.imports(module)) {
      (imports[entry.module] ??= {})[entry.name] = () => {
        if (entry.name === "proc_exit") throw new Error("the engine stopped");
      };
    }
    const instance = await WebAssembly.instantiate(module, imports);
    const x = instance.exports;
    x._initialize();
    const reply = () => decoder.decode(new Uint8Array(x.memory.buffer, x.kz_reply_text(), x.kz_reply_length()));
    return {
      catalogue() { x.kz_catalogue(); return JSON.parse(reply()); },
      convert(category, from, to, text, useHonest) {
        const bytes = encoder.encode(text);
        const at = x.kz_input(bytes.length);
        new Uint8Array(x.memory.buffer, at, bytes.length).set(bytes);
        const code = x.kz_convert(category, from, to, 0, useHonest ? 1 : 0);
        return {outcome: Math.floor(code / 100), failure: code % 100, text: reply()};
      },
      explain(category, from, to) {
        x.kz_explain(category, from, to);
        const json = reply();
        return json ? JSON.parse(json) : null;
      },
    };
  }

  // ---- Messages: modal, one OK button, the title as caption.
  function ShowMessage(prompt) {
    return new Promise((resolve) => {
      const back = document.activeElement;
      $("msgPrompt").textContent = prompt;
      msgbox.addEventListener("close", () => {
        if (back && back.isConnected && typeof back.focus === "function") back.focus();
        resolve();
      }, {once: true});
      msgbox.showModal();
      $("msgOK").focus();
    });
  }
  $("msgOK").addEventListener("click", () => msgbox.close());

  // ---- The caption of Command3, the window's status display.
  function SetConvertCaption(caption) { Command3.textContent = caption; }
  function ResetConvertCaption() { SetConvertCaption(texts.convert_prompt); }

  function SelectedText(list) { return list.selectedIndex < 0 ? "" : list.options[list.selectedIndex].text; }

  function Fill(list, names) {
    list.replaceChildren(...names.map((name) => new Option(name, name)));
  }

  let catalogue = [];

  function Form_Load() {
    Fill(Combo1, catalogue.map((category) => category.name));
    Combo1.selectedIndex = -1;  // the list starts with no selection
  }

  function Combo1_Click() {
    Text1.value = "";
    Text2.value = "";
    Combo2.replaceChildren();
    Combo3.replaceChildren();
    const category = catalogue[Combo1.selectedIndex];
    if (!category) return;
    Fill(Combo2, category.units);
    Combo2.selectedIndex = 0;
    Fill(Combo3, category.units);
    Combo3.selectedIndex = 0;
  }

  // ---- The key filter of Text1: digits, e, E, - and . pass (backspace is no
  // character here: deleting always works); every other character is dropped.
  const kTypeable = /^[0-9eE.\-]$/;
  function text1_keypress(character) { return kTypeable.test(character); }
  const Typeable = (text) => [...text].every(text1_keypress);

  Text1.addEventListener("beforeinput", (event) => {
    // Typed characters only; pasted or dropped text is checked when converting.
    if ((event.inputType === "insertText" || event.inputType === "insertReplacementText") &&
        event.data !== null && !Typeable(event.data)) {
      event.preventDefault();
    }
  });
  // An input method's text cannot be refused before it lands: what it brings
  // that cannot be typed (full-width digits among it) is taken out again.
  let beforeComposition = null;
  Text1.addEventListener("compositionstart", () => {
    beforeComposition = {value: Text1.value, start: Text1.selectionStart, end: Text1.selectionEnd};
  });
  Text1.addEventListener("compositionend", (event) => {
    const before = beforeComposition;
    beforeComposition = null;
    if (!before) return;
    const kept = [...(event.data || "")].filter(text1_keypress).join("");
    setTimeout(() => {
      Text1.value = before.value.slice(0, before.start) + kept + before.value.slice(before.end);
      const caret = before.start + kept.length;
      Text1.setSelectionRange(caret, caret);
    }, 0);
  });

  // ---- Conversion: Module1's binding of ConvertUnits.
  async function ConvertUnits() {
    const result = engine.convert(Combo1.selectedIndex, Combo2.selectedIndex, Combo3.selectedIndex,
                                  Text1.value, honest.checked);
    if (result.outcome === kConverted) {
      Text2.value = result.text;
      Announce();
    } else if (result.outcome === kFailed) {
      if (result.failure === kTypeMismatch) {
        await ShowMessage(texts.type_mismatch);
        Text1.value = "";
        Text2.value = "";
      } else {
        Text2.value = "";  // an earlier result never stands beside a new input
      }
    }
  }

  async function Command3_Click() {
    // A message box holds its handler: nothing else converts meanwhile.
    if (msgbox.open) return;
    if (SelectedText(Combo1) === "") {
      await ShowMessage(texts.no_category);
      return;
    }
    if (Text1.value === "") {
      await ShowMessage(texts.no_input);
      return;
    }
    if (engine) await ConvertUnits();
    SetConvertCaption(texts.convert_finished);
    SaveState();
    Explain();
  }

  function Announce() {
    // Spoken once per conversion: the result and its unit.
    $("announce").textContent = "";
    $("announce").textContent = `${Text2.value} ${SelectedText(Combo3)}`;
  }

  // ---- The version dialog: one, modeless.
  function Command2_Click() {
    if (!frmAbout.open) frmAbout.show();
    $("cmdOK").focus();
  }
  function cmdOK_Click() { frmAbout.close(); }
  $("cmdOK").addEventListener("click", cmdOK_Click);
  frmAbout.addEventListener("keydown", (event) => {
    if (event.key === "Escape" || (event.key === "Enter" && event.target.id !== "cmdSysInfo")) {
      event.preventDefault();
      event.stopPropagation();
      cmdOK_Click();
    }
  });

  // ---- Exit: the window goes; an open version dialog stays.
  function Command1_Click() {
    $("main_form").hidden = true;
    $("extras").hidden = true;
    $("closed").hidden = false;
    window.close();  // only a window that a script opened closes
  }

  // ---- The choice and the value in the address: #c=..&f=..&t=..&v=..
  function SaveState() {
    if (Combo1.selectedIndex < 0) return;
    const state = new URLSearchParams({
      c: Combo1.selectedIndex, f: Combo2.selectedIndex, t: Combo3.selectedIndex, v: Text1.value,
    });
    if (honest.checked) state.set("h", "1");
    const address = "#" + state.toString();
    if (location.hash === address) return;
    try {
      history.replaceState(null, "", address);
    } catch {
      location.replace(address);
    }
  }

  function IndexIn(text, count) {
    if (text === null || !/^[0-9]+$/.test(text)) return -1;
    const index = Number(text);
    return index < count ? index : -1;
  }

  async function RestoreState() {
    const state = new URLSearchParams(location.hash.slice(1));
    const category = IndexIn(state.get("c"), catalogue.length);
    if (category < 0) return;
    honest.checked = state.get("h") === "1";
    Combo1.selectedIndex = category;
    Combo1_Click();
    const units = catalogue[category].units.length;
    const from = IndexIn(state.get("f"), units);
    const to = IndexIn(state.get("t"), units);
    if (from >= 0) Combo2.selectedIndex = from;
    if (to >= 0) Combo3.selectedIndex = to;
    Explain();
    const value = state.get("v");
    if (value) {
      Text1.value = value;
      await Command3_Click();
    }
  }

  // ---- Beyond the window, on request: the explain panel.
  const kExplainLabels = [
    ["listed", "表の係数"], ["exact", "定義からの係数"], ["exact_ratio", "定義の比"],
    ["trusted_digits", "信頼できる桁数"], ["from_definition", "変換元の定義"],
    ["to_definition", "変換先の定義"], ["steps", "換算式"],
  ];
  function Explain() {
    const list = $("explainList");
    const facts = engine && Combo1.selectedIndex >= 0
        ? engine.explain(Combo1.selectedIndex, Combo2.selectedIndex, Combo3.selectedIndex) : null;
    list.replaceChildren();
    if (!facts) return;
    for (const [key, label] of kExplainLabels) {
      if (!(key in facts)) continue;
      const term = document.createElement("dt");
      term.textContent = label;
      const value = document.createElement("dd");
      value.id = "explain_" + key;
      value.textContent = facts[key];
      list.append(term, value);
    }
  }

  // ---- Copying the result.
  $("copyResult").addEventListener("click", async () => {
    const text = Text2.value;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      Text2.select();
      document.execCommand("copy");
    }
    $("announce").textContent = "";
    $("announce").textContent = "コピーしました";
  });

  function Text1_Click() { ResetConvertCaption(); }
  function Combo2_Click() { ResetConvertCaption(); }
  function Combo3_Click() { ResetConvertCaption(); }

  // ---- Bindings: a list's change is the user's own choice, never the fill's.
  Combo1.addEventListener("change", () => { Combo1_Click(); SaveState(); Explain(); });
  Combo2.addEventListener("change", () => { Combo2_Click(); SaveState(); Explain(); });
  Combo3.addEventListener("change", () => { Combo3_Click(); SaveState(); Explain(); });
  Text1.addEventListener("click", Text1_Click);
  Command3.addEventListener("click", Command3_Click);
  Command2.addEventListener("click", Command2_Click);
  Command1.addEventListener("click", Command1_Click);
  honest.addEventListener("change", () => {
    SaveState();
    if (Text2.value !== "" && Text1.value !== "") Command3_Click();
  });
  // Command3 is the default button: Enter presses it unless a button has the focus.
  $("main_form").addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing || event.target instanceof HTMLButtonElement) return;
    event.preventDefault();
    Command3_Click();
  });
  window.addEventListener("hashchange", () => { if (engine) RestoreState(); });

  // Served over HTTP(S), the page installs and works offline; from a file it
  // asks for nothing.
  if (location.protocol === "https:" || location.protocol === "http:") {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "kanzaro.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("kanzaro-sw.js").catch(() => {});
  }

  Combo1.focus();
  LoadEngine().then(async (loaded) => {
    engine = loaded;
    catalogue = engine.catalogue();
    Form_Load();
    performance.mark("kanzaro-ready");
    document.documentElement.dataset.ready = "true";
    await RestoreState();
  });
})();
