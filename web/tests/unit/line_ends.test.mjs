// The line ends of a file of answers: whether an LF follows no CR, and those made CR LF.
import assert from "node:assert/strict";
import {test} from "node:test";

import {hasLoneLineFeeds, withCrLf} from "../../helpers.js";

const bytes = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));
const text = (made) => String.fromCharCode(...made);

test("an LF that follows no CR is found, anywhere; CR LF and a lone CR are no such LF", () => {
  for (const [given, lone] of [["2\n10\n", true], ["\n", true], ["2\r\n10\r\n", false], ["2\r\n10\n", true],
    ["2\r10\r", false], ["", false], ["abc", false], ["a\r\r\nb", false]])
    assert.equal(hasLoneLineFeeds(bytes(given)), lone, JSON.stringify(given));
});

test("every lone LF made CR LF, and nothing else changed", () => {
  for (const [given, made] of [["2\n10\n", "2\r\n10\r\n"], ["\n\n", "\r\n\r\n"], ["a\r\nb\nc", "a\r\nb\r\nc"],
    ["a\rb", "a\rb"], ["", ""]])
    assert.equal(text(withCrLf(bytes(given))), made, JSON.stringify(given));
});
