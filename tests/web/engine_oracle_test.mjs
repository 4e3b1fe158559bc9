// The engine built as WebAssembly against kanzaro-convert on every ordered pair
// of every category and a set of values: listed factors, exact factors and the
// trusted digits, the same texts to the byte and the same failures.
//   node engine_oracle_test.mjs ENGINE.wasm KANZARO-CONVERT
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";

const [wasmPath, cliPath] = process.argv.slice(2);
const module = new WebAssembly.Module(readFileSync(wasmPath));
const imports = {};
for (const entry of WebAssembly.Module.imports(module)) {
  (imports[entry.module] ??= {})[entry.name] = () => { throw new Error(`${entry.name} called`); };
}
imports.env.emscripten_notify_memory_growth = () => {};
const x = new WebAssembly.Instance(module, imports).exports;
x._initialize();
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const reply = () => decoder.decode(new Uint8Array(x.memory.buffer, x.kz_reply_text(), x.kz_reply_length()));

function Convert(category, from, to, text, exact, honest) {
  const bytes = encoder.encode(text);
  const at = x.kz_input(bytes.length);
  new Uint8Array(x.memory.buffer, at, bytes.length).set(bytes);
  const code = x.kz_convert(category, from, to, exact, honest);
  const outcome = Math.floor(code / 100);
  if (outcome === 0) return reply();
  if (outcome === 2 && code % 100 === 13) return "error: not a number";
  if (outcome === 2 && code % 100 === 6) return "error: overflow";
  return `error: code ${code}`;
}

x.kz_catalogue();
const catalogue = JSON.parse(reply());
const kTemperature = catalogue.length - 1;
const values = ["1", "-2.5", "0.001", "12345.678", "7e-7", "1E+300", "-0", "3.", ".5", "abc", "1-2",
                "1e999", "1e-400"];
const modes = [
  {flags: [], exact: 0, honest: 0},
  {flags: ["--exact"], exact: 1, honest: 0},
  {flags: ["--digits", "auto"], exact: 0, honest: 1},
];

let cases = 0;
const failures = [];
for (const mode of modes) {
  const lines = [];
  const expected = [];
  catalogue.forEach((category, c) => {
    category.units.forEach((_, from) => {
      category.units.forEach((_, to) => {
        for (const value of values) {
          // A temperature to itself gives the window's text back unread, also
          // with the trusted digits (it has no factor to distrust); the command
          // line reads it as a number first, and with --digits writes it anew.
          if (c === kTemperature && from === to && (mode.honest || !Number.isFinite(Number(value)))) continue;
          lines.push(`${c}\t${from}\t${to}\t${value}`);
          expected.push(Convert(c, from, to, value, mode.exact, mode.honest));
        }
      });
    });
  });
  let output = "";
  try {
    output = execFileSync(cliPath, [...mode.flags, "--batch"], {input: lines.join("\n") + "\n"}).toString();
  } catch (error) {
    output = error.stdout.toString();  // status 1: some lines failed, as intended
  }
  const got = output.split("\n");
  lines.forEach((line, i) => {
    ++cases;
    const cli = got[i].startsWith("error: not a number") ? "error: not a number"
              : got[i].startsWith("error: overflow") ? "error: overflow" : got[i];
    if (cli !== expected[i]) failures.push(`${mode.flags.join(" ")} ${line}: cli ${got[i]}, wasm ${expected[i]}`);
  });
}
if (failures.length) {
  console.error(failures.slice(0, 40).join("\n"));
  console.error(`${failures.length} of ${cases} cases differ`);
  process.exit(1);
}
console.log(`${cases} cases, the engine as WebAssembly and kanzaro-convert agree on every one`);
