// What a run has written, counted as its output passes in pieces.
import assert from "node:assert/strict";
import {test} from "node:test";

import {OutputCount, countLineFeeds} from "../../progress.js";

const bytes = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));
const tours = "Zadej velikost pole (min. 4, max. 8): \r\n1. reseni\r\n  1\r\n\r\n2. reseni\r\n  1\r\n"
  + "Nalezeno celkem 2 reseni.\r\n";

test("line feeds counted four bytes at a time, in pieces of any length at any alignment", () => {
  const text = bytes("a\nbb\n\n\ncccc\nd" + "\n".repeat(9));
  for (let from = 0; from < 5; ++from) {
    for (let end = from; end <= text.length; ++end) {
      const piece = text.subarray(from, end);
      assert.equal(countLineFeeds(piece), [...piece].filter((byte) => byte === 10).length, from + " to " + end);
    }
  }
});

test("tours counted by their title, whatever the pieces; the total line is no tour", () => {
  const output = bytes(tours);
  for (let cut = 0; cut <= output.length; ++cut) {
    const count = new OutputCount(". reseni");
    count.add(output, 0, cut);
    count.add(output, cut, output.length);
    assert.deepEqual([count.tours, count.lines, count.bytes], [2, 7, output.length], "cut at " + cut);
  }
});

test("a program whose tours are not counted counts bytes and lines only", () => {
  const count = new OutputCount(null);
  count.add(bytes(tours), 0, tours.length);
  assert.deepEqual([count.countTours, count.tours, count.lines], [false, 0, 7]);
});
