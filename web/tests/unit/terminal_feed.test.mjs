// The output held for the terminal, given to it whole, or without the lines that
// would scroll out of it before it draws.
import assert from "node:assert/strict";
import {test} from "node:test";

import {TerminalFeed, feedLimits} from "../../terminal_feed.js";

// A terminal that draws at once what it is given, keeping it as text.
function fakeTerminal(scrollback = 1000, rows = 24) {
  return {
    options: {scrollback},
    rows,
    given: "",
    write(piece, drawn) {
      this.given += typeof piece === "string" ? piece : new TextDecoder("latin1").decode(piece);
      drawn?.();
    },
  };
}
const bytes = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

test("writes are held and given to the terminal in one piece, each counted as it passes", () => {
  const terminal = fakeTerminal();
  let passed = 0;
  const feed = new TerminalFeed(terminal, (from, at, end) => { passed += end - at; });
  for (const text of ["Zadejte X: ", "2", "\r\n"])
    feed.hold(bytes(text), 0, text.length);
  assert.equal(terminal.given, "");
  feed.passHeld();
  assert.equal(terminal.given, "Zadejte X: 2\r\n");
  assert.equal(passed, 14);
  assert.ok(!feed.isBehind(true));
});

test("lines that would scroll out unseen are skipped: given from the line end before the last screens", () => {
  const terminal = fakeTerminal(5, 3);
  const skipped = [];
  const feed = new TerminalFeed(terminal, (from, at, end) => skipped.push(end - at));
  const lines = Array.from({length: 20}, (_, i) => "line " + i + "\r\n").join("");
  feed.hold(bytes(lines), 0, lines.length);
  feed.passHeld();
  // Scrollback and screen hold 8 rows: the last 7 lines and the line end before them.
  assert.equal(terminal.given, "\r\n" + Array.from({length: 7}, (_, i) => "line " + (13 + i) + "\r\n").join(""));
  assert.equal(skipped.reduce((sum, size) => sum + size, 0), lines.length);
});

test("more than the feed holds goes to the terminal at once, after what was held", () => {
  const terminal = fakeTerminal();
  const feed = new TerminalFeed(terminal, () => {});
  feed.hold(bytes("a"), 0, 1);
  const large = new Uint8Array(feedLimits.held + 1).fill(98);
  feed.hold(large, 0, large.length);
  assert.equal(terminal.given.length, feedLimits.held + 2);
  assert.equal(terminal.given[0], "a");
});
