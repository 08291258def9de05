// Every word of the page in both languages, and every word the page's markup names.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {test} from "node:test";

import {languages, pageWords} from "../../words.js";

const [first, ...others] = languages;

// The keys of a table and of the tables inside it, with the kind of each value.
function shape(table, path = "") {
  return Object.entries(table).flatMap(([key, value]) => typeof value === "object"
    ? shape(value, path + key + ".") : [path + key + ": " + typeof value]);
}

for (const language of others) {
  test("every word of " + first + " is in " + language + ", of the same kind, and no other", () => {
    assert.deepEqual(shape(pageWords[language]).sort(), shape(pageWords[first]).sort());
  });
}

for (const language of languages) {
  test("every text of " + language + " is said, with the numbers it is given", () => {
    for (const [key, value] of Object.entries(pageWords[language])) {
      const said = typeof value === "function" ? value(...Array(value.length).fill(3)) : value;
      if (typeof said === "object")
        continue;  // a table of names
      assert.equal(typeof said, "string", key);
      assert.ok(said.length > 0 && !said.includes("undefined") && !said.includes("NaN"), key + ": " + said);
    }
  });
}

test("every word the markup names is in the tables", () => {
  const page = readFileSync(new URL("../../index.html", import.meta.url), "utf8");
  const named = [...page.matchAll(/data-words(?:-title|-label|-placeholder)?="([^"]+)"/g)].map((match) => match[1]);
  assert.ok(named.length > 20);
  for (const key of named)
    for (const language of languages)
      assert.ok(Object.hasOwn(pageWords[language], key), language + " lacks " + key);
});
