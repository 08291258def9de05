// A call's caller from the stack count in use at each trace line, against the
// programs' own rule of charges: each call under the call that made it.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {CallTree} from "../../call_tree.js";

const encoder = new TextEncoder();
const lineStart = "Volana fukce ";  // as the programs write it

// The trace of fibonacci N by its charges: the main block 2 bytes; a call 6 before its
// guard and its frame of 4 after; the call for N - 1 4 more, the value of the call for
// N - 2 held pending. Each line with the count in use as it is written, and its caller.
function fibonacciTrace(n) {
  const lines = [];
  const call = (argument, inUse, caller) => {
    const node = lines.length;
    lines.push({text: "Volana fukce Fib(" + argument + ")\r\n", inUse, caller});
    if (argument > 2) {
      call(argument - 2, inUse + 10, node);
      call(argument - 1, inUse + 14, node);
    }
  };
  call(n, 2 + 6 + 4, -1);
  return lines;
}

// power_linear X, N: each call 14 bytes above its caller, nothing pending.
function powerTrace(x, n) {
  const lines = [];
  for (let k = n, inUse = 2 + 10 + 4; k >= 1; --k, inUse += 14)
    lines.push({text: "Volana fukce X_NA_N(" + x + ", " + k + ")\r\n", inUse, caller: lines.length - 1});
  return lines;
}

function treeOf(lines, limit) {
  const tree = new CallTree(lineStart, limit);
  lines.forEach(({text, inUse}, operation) => {
    const bytes = encoder.encode(text);
    tree.wrote(bytes, 0, bytes.length, inUse, operation);
  });
  return tree;
}

describe("a call's caller from the stack counts", () => {
  for (const n of [3, 5, 6, 12]) {
    test("fibonacci " + n + ": every call under the call that made it, the second calls too", () => {
      const lines = fibonacciTrace(n);
      const tree = treeOf(lines, 2000);
      assert.equal(tree.recorded, lines.length);
      assert.deepEqual(Array.from(tree.parent.subarray(0, lines.length)), lines.map((line) => line.caller));
    });
  }

  test("power_linear 2, 10: a chain, each call under the one before", () => {
    const lines = powerTrace(2, 10);
    const tree = treeOf(lines, 2000);
    assert.deepEqual(Array.from(tree.parent.subarray(0, 10)), [-1, 0, 1, 2, 3, 4, 5, 6, 7, 8]);
    assert.deepEqual(tree.pathTo(9), [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
  });

  test("the calls of an argument counted, and those after the first marked repeated", () => {
    const tree = treeOf(fibonacciTrace(5), 2000);  // 5, 3, 1, 2, 4, 2, 3, 1, 2
    assert.deepEqual(Array.from(tree.counts.subarray(0, 6)), [0, 2, 3, 2, 1, 1]);
    assert.deepEqual(Array.from(tree.repeated.subarray(0, 9)), [0, 0, 0, 0, 0, 1, 1, 1, 1]);
    assert.equal(tree.label(4), "Fib(4)");
  });

  test("past its limit the tree keeps counting and records no more", () => {
    const lines = fibonacciTrace(12);  // 287 calls
    const tree = treeOf(lines, 100);
    assert.equal(tree.calls, 287);
    assert.equal(tree.recorded, 100);
    assert.ok(tree.tooLarge);
    assert.equal(tree.counts[1], 55);  // Fib(1) is called F(11) times
  });

  test("a write that is no trace line is not a call", () => {
    const tree = treeOf([{text: "Zadejte N: ", inUse: 2}, {text: "5. clen Fibonacciho posloupnosti = 5\r\n", inUse: 2}]);
    assert.equal(tree.calls, 0);
  });
});
