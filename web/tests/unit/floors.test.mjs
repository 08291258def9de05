// The page's modules stand on the floors that docs/design.md lists for web/: each
// imports only modules of its own floor or of those below it, never in a circle, and
// every module of web/ stands on a floor.
import assert from "node:assert/strict";
import {readFileSync, readdirSync} from "node:fs";
import {test} from "node:test";

const web = new URL("../../", import.meta.url);
const design = readFileSync(new URL("../docs/design.md", web), "utf8");

// The floors: the numbered items under "- `web/`", each the names in backquotes
// before the first parenthesis or after the colon, over one line or more.
function floorsOf(text) {
  const lines = text.split("\n");
  const from = lines.findIndex((line) => line.startsWith("- `web/`"));
  const floors = [];
  for (const line of lines.slice(from + 1)) {
    if (/^- /.test(line))
      break;
    const item = /^ {2}(\d)\. [^:]+:(.*)$/.exec(line);
    if (item !== null)
      floors.push(item[2]);
    else if (/^ {5}\S/.test(line) && floors.length > 0)
      floors[floors.length - 1] += " " + line;
    else if (floors.length > 0 && line.trim() === "")
      break;
  }
  // A module is named in backquotes outside the parentheses that say what it holds.
  return floors.map((floor) => floor.replace(/\([^)]*\)/g, "").match(/`[a-z_]+\.js`/g).map((name) => name.slice(1, -1)));
}

const floors = floorsOf(design);
const floorOf = new Map(floors.flatMap((names, floor) => names.map((name) => [name, floor])));
const modules = readdirSync(web).filter((name) => name.endsWith(".js"));
const importsOf = (name) => [...readFileSync(new URL(name, web), "utf8").matchAll(/^import .*?"\.\/([a-z_]+\.js)";$/gm)]
  .map((match) => match[1]);

test("the design lists four floors", () => {
  assert.equal(floors.length, 4);
});

test("every module of web/ stands on a floor", () => {
  for (const name of modules)
    assert.ok(floorOf.has(name), name + " is on no floor of docs/design.md");
});

test("every import goes down or stays on its floor", () => {
  for (const name of modules)
    for (const imported of importsOf(name))
      assert.ok(floorOf.get(imported) <= floorOf.get(name),
        name + " (floor " + (floorOf.get(name) + 1) + ") imports " + imported + " (floor " + (floorOf.get(imported) + 1) + ")");
});

test("no module imports itself through others", () => {
  const seen = new Map();  // the modules being visited, and those done
  const visit = (name, path) => {
    if (seen.get(name) === "done")
      return;
    assert.notEqual(seen.get(name), "open", "a circle: " + [...path, name].join(" -> "));
    seen.set(name, "open");
    for (const imported of importsOf(name).filter((module) => modules.includes(module)))
      visit(imported, [...path, name]);
    seen.set(name, "done");
  };
  for (const name of modules)
    visit(name, []);
});
