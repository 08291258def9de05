// The page's Czech as Czech typography writes it: a one-letter preposition or
// conjunction (k, s, v, z, o, u, a, i) is bound to the next word by a non-breaking
// space, so that no line ends in one; quotation marks are Czech („…“), never straight;
// and a number of five digits or more is grouped.
import assert from "node:assert/strict";
import {test} from "node:test";

import {pageWords, setLanguage} from "../../words.js";

// Every text of the Czech table, those made by its functions too (given 12345 for every
// number, so that the grouping shows).
function texts(table, key = "") {
  return Object.entries(table).flatMap(([name, value]) => {
    if (typeof value === "function")
      return [[key + name, String(value(...Array(value.length).fill(12345)))]];
    if (typeof value === "object")
      return texts(value, key + name + ".");
    return [[key + name, value]];
  });
}

setLanguage("cs");
const czech = texts(pageWords.cs);

test("no one-letter preposition or conjunction stands before an ordinary space", () => {
  for (const [key, text] of czech)
    assert.doesNotMatch(text, /(^|[\s(„])[ksvzouaiKSVZOUAI] /, key + ": " + text);
});

test("no straight double quote", () => {
  for (const [key, text] of czech)
    assert.ok(!text.includes("\""), key + ": " + text);
});

// The messages whose counts grow without bound (tours, bytes, lines, calls, operations),
// with such counts; the others count what a run keeps small (columns, rows of bytes) or
// name codes and programs. A call's value is the program's own number, as its result
// line writes it.
const big = 12345;
const unbounded = {
  toursFound: [big], bytesWritten: [big], lines: [big], fileTooLarge: [big, big], moreBytes: [big],
  plotSummary: [big, big, big, big, big], plotRanOut: [big], treeSummary: [big],
  chainSummary: [big], moreArguments: [big], boardSummary: [big, big, big, true, true], tourLabel: [big, 8],
  tourCaption: [big], notATour: [big, "tah 3 není v\u00a0rohu"], moreInRow: [big],
  callShown: [big, big, "Fib(3)", big, true], returnShown: [big, big, "Fib(3)", 2, big],
  foldedCallShown: [big, big, "Fib(3)", big], foldedSummary: [big, big], foldedCall: ["Fib(3)", big],
  refusedCall: ["Fib(1)", "Fib(3)", big], graphSummary: [big, big], mapSummary: [big, big, big, big], plotFileNotes: [big, big], compareScale: [big, big],
  compareSummary: ["fibonacci", "25", big, "fibonacci", "20", big, 0], compareDeepest: ["fibonacci", big],
};

test("no number of five digits or more ungrouped, in the texts or where a count grows", () => {
  for (const [key, text] of czech)
    if (!key.includes(".") && typeof pageWords.cs[key] !== "function")
      assert.doesNotMatch(text, /\d{5}/, key + ": " + text);
  for (const [key, given] of Object.entries(unbounded))
    assert.doesNotMatch(pageWords.cs[key](...given), /\d{5}/, key);
});
