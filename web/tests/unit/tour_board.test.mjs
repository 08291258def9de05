// Tour blocks read from the output as it passes in pieces, and the checks of a tour.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {TourRecord, boardAt, lastWholeBlock, readTourBlock, tourChange} from "../../tour_board.js";

// Size 5's first two tours, as knight_tours writes them.
const title = ". reseni";
const titleBytes = Uint8Array.from(title + "\r\n", (character) => character.charCodeAt(0));
const boards = [
  [[1, 6, 15, 10, 21], [14, 9, 20, 5, 16], [19, 2, 7, 22, 11], [8, 13, 24, 17, 4], [25, 18, 3, 12, 23]],
  [[1, 6, 17, 12, 21], [16, 11, 20, 5, 18], [7, 2, 9, 22, 13], [10, 15, 24, 19, 4], [25, 8, 3, 14, 23]],
];
const block = (number, board) => "\r\n" + number + ". reseni\r\n"
  + board.map((row) => row.map((step) => String(step).padStart(3)).join("") + "\r\n").join("");
const output = "Zadej velikost pole (min. 4, max. 8): " + block(1, boards[0]) + block(2, boards[1]) + "Nalezeno";
const bytes = Uint8Array.from(output, (character) => character.charCodeAt(0));

describe("tour blocks read as the output passes", () => {
  test("whole, every split of the output into two pieces gives both tours as printed", () => {
    for (let cut = 0; cut <= bytes.length; ++cut) {
      const record = new TourRecord(title);
      record.passed(bytes, 0, cut);
      record.passed(bytes, cut, bytes.length);
      assert.equal(record.kept.length, 2, "cut at " + cut);
      assert.deepEqual(record.kept.map((tour) => tour.number), [1, 2]);
      assert.equal(record.kept[0].error, undefined, "cut at " + cut);
    }
  });

  test("a byte at a time", () => {
    const record = new TourRecord(title);
    for (let at = 0; at < bytes.length; ++at)
      record.passed(bytes, at, at + 1);
    assert.equal(record.kept.length, 2);
    assert.equal(record.latest.number, 2);
  });

  test("the last whole block of a piece, and none in a piece that holds no whole one", () => {
    const found = lastWholeBlock(bytes, 0, bytes.length, titleBytes);
    assert.equal(output.slice(found.start, found.end), block(2, boards[1]).slice(2));
    assert.equal(lastWholeBlock(bytes, 0, output.indexOf("2. reseni") + 20, titleBytes)?.start, output.indexOf("1. reseni"));
    assert.equal(lastWholeBlock(bytes, 0, 60, titleBytes), null);
  });
});

describe("a block checked against the knight's rules", () => {
  const text = (board) => block(7, board).slice(2);
  test("a tour is read with its number", () => {
    const tour = readTourBlock(text(boards[0]), title);
    assert.equal(tour.number, 7);
    assert.equal(tour.error, undefined);
  });
  const broken = [
    ["a step twice", boards[0].map((row, r) => r === 4 ? [25, 18, 3, 12, 12] : row)],
    ["a move that is no knight's move", boards[0].map((row, r) => r === 0 ? [1, 6, 15, 21, 10] : row)],
    ["1 not in the corner", boards[0].map((row) => [...row].reverse())],
    ["a line short of a cell", boards[0].map((row, r) => r === 2 ? row.slice(0, 4) : row)],
  ];
  for (const [name, board] of broken) {
    test("refused: " + name, () => {
      assert.ok(readTourBlock(text(board), title).error !== undefined);
    });
  }
});

describe("from one tour to the next", () => {
  // The board at a step of the change: each cell's move, 0 where the cell is free.
  const boardOf = (state) => {
    const cells = new Array(25).fill(0);
    for (let move = 1; move <= state.taken; ++move)
      cells[state.place[move]] = move;
    return cells;
  };
  const record = new TourRecord(title);
  record.passed(bytes, 0, bytes.length);
  const [before, after] = record.kept;

  test("size 5's tours 1 and 2: the moves both begin with kept, the rest undone, the last first, then made anew", () => {
    // Tours 1 and 2 share moves 1 to 6 and part ways at move 7 (cell 12 against cell 10).
    const change = tourChange(before, after);
    assert.deepEqual(change, {kept: 6, undone: 19, steps: 38});
    assert.deepEqual(boardOf(boardAt(before, after, change, 0)), Array.from(before.cells).map(Number));
    assert.deepEqual(boardOf(boardAt(before, after, change, 1)), Array.from(before.cells).map((move) => move === 25 ? 0 : move),
      "move 25 undone first");
    assert.deepEqual(boardOf(boardAt(before, after, change, 19)), Array.from(before.cells).map((move) => move <= 6 ? move : 0),
      "all but the moves kept undone");
    assert.deepEqual(boardOf(boardAt(before, after, change, 20)), Array.from(after.cells).map((move) => move <= 7 ? move : 0),
      "move 7 of the second made");
    assert.deepEqual(boardOf(boardAt(before, after, change, 38)), Array.from(after.cells).map(Number));
  });

  test("how often each cell changed, counted over the tours kept", () => {
    assert.equal(record.changesOver, 1);
    assert.deepEqual(Array.from(record.changes.subarray(0, 25)),
      Array.from(before.cells).map((move, cell) => move === after.cells[cell] ? 0 : 1));
  });
});
