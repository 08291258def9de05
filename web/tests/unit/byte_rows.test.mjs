// The bytes a text program reads and writes, as rows in the order they moved.
import assert from "node:assert/strict";
import {test} from "node:test";

import {ByteRows} from "../../byte_rows.js";

const bytes = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

test("reads and writes make rows of their own, each ended by its LF", () => {
  const rows = new ByteRows();
  rows.wrote(bytes("Zadejte text:  "), 0, 15);
  rows.read(bytes("a  b\r\n"));
  rows.wrote(bytes("xUpraveny text: a b\r\n"), 1, 20);
  assert.deepEqual(rows.rows.map((row) => [row.kind, String.fromCharCode(...row.bytes), row.ended]),
    [["written", "Zadejte text:  ", false], ["read", "a  b\r\n", true], ["written", "Upraveny text: a b\r\n", true]]);
});

test("a row keeps so many bytes and counts the rest; so many rows are kept", () => {
  const rows = new ByteRows(2, 4);
  rows.read(bytes("abcdefg\n"));
  assert.deepEqual(rows.rows[0].bytes, [97, 98, 99, 100]);
  assert.equal(rows.rows[0].more, 4);
  rows.read(bytes("1\n2\n3\n"));
  assert.deepEqual(rows.rows.map((row) => String.fromCharCode(...row.bytes)), ["2\n", "3\n"]);
});

test("the backspaces and the blank of order_three_words stay bytes of the row", () => {
  const rows = new ByteRows();
  rows.wrote(bytes("a, b, c, \b\b \r\n"), 0, 14);
  assert.deepEqual(rows.rows[0].bytes.slice(-5), [8, 8, 32, 13, 10]);
});
