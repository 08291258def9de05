// The page's languages are the build's: the one list in CMakeLists.txt, whose manual
// pages and READMEs the build makes, is the list of the page's tables of words.
import assert from "node:assert/strict";
import {existsSync, readFileSync} from "node:fs";
import {test} from "node:test";

import {languages, pageWords} from "../../words.js";

const top = new URL("../../../", import.meta.url);
const listed = /^set\(CONSOLE_LANGUAGES ([a-z ]+)\)$/m.exec(readFileSync(new URL("CMakeLists.txt", top), "utf8"));

test("the page has a table of words for each language of the build, in its order", () => {
  assert.ok(listed !== null, "CMakeLists.txt lists no CONSOLE_LANGUAGES");
  assert.deepEqual(languages, listed[1].split(" "));
});

test("each language but the first has its manual pages' words and the READMEs", () => {
  for (const language of languages.slice(1)) {
    for (const file of ["man/" + language + "/common.cmake", "man/" + language + "/page.1.in",
      "web/README." + language + ".txt", "packaging/windows/README." + language + ".txt"])
      assert.ok(existsSync(new URL(file, top)), file);
  }
});

test("each language names itself in its own words", () => {
  for (const language of languages)
    assert.equal(typeof pageWords[language].languageName, "string");
});
