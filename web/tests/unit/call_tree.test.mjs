// A call's caller from the stack count in use at each trace line, against the
// programs' own rule of charges: each call under the call that made it.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {CallTree} from "../../call_tree.js";
import {routines} from "../../returns.js";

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

function treeOf(lines, limit = 2000, program = null) {
  const tree = new CallTree(lineStart, program === null ? null : routines.get(program), limit);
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
      assert.deepEqual(Array.from(tree.whole.parent.subarray(0, lines.length)), lines.map((line) => line.caller));
    });
  }

  test("power_linear 2, 10: a chain, each call under the one before", () => {
    const lines = powerTrace(2, 10);
    const tree = treeOf(lines, 2000);
    assert.deepEqual(Array.from(tree.whole.parent.subarray(0, 10)), [-1, 0, 1, 2, 3, 4, 5, 6, 7, 8]);
    assert.deepEqual(tree.whole.pathTo(9), [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
  });

  test("the calls of an argument counted, and those after the first marked repeated", () => {
    const tree = treeOf(fibonacciTrace(5), 2000);  // 5, 3, 1, 2, 4, 2, 3, 1, 2
    assert.deepEqual(Array.from(tree.counts.subarray(0, 6)), [0, 2, 3, 2, 1, 1]);
    assert.deepEqual(Array.from(tree.whole.repeated.subarray(0, 9)), [0, 0, 0, 0, 0, 1, 1, 1, 1]);
    assert.equal(tree.whole.label(4), "Fib(4)");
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

// The steps as the calls begin ("Fib(5)") and return ("Fib(5)=5"), read from a tree.
const stepsOf = (record) => Array.from(record.events.subarray(0, record.steps), (event) =>
  event >= 0 ? record.label(event) : record.label(~event) + "=" + record.value[~event]);

describe("the returns and their values", () => {
  test("fibonacci 5: each call returns after the calls it made, with the sum of their values", () => {
    const lines = fibonacciTrace(5);
    lines.push({text: "5. clen Fibonacciho posloupnosti = 5\r\n", inUse: 2});
    const tree = treeOf(lines, 2000, "fibonacci");
    tree.endWith(0);
    assert.deepEqual(stepsOf(tree.whole), ["Fib(5)", "Fib(3)", "Fib(1)", "Fib(1)=1", "Fib(2)", "Fib(2)=1", "Fib(3)=2",
      "Fib(4)", "Fib(2)", "Fib(2)=1", "Fib(3)", "Fib(1)", "Fib(1)=1", "Fib(2)", "Fib(2)=1", "Fib(3)=2", "Fib(4)=3",
      "Fib(5)=5"]);
    assert.equal(tree.result, 5);
    assert.equal(tree.valuesAgree, true);
  });

  const cases = [
    // program, X, N, the result line's value, how its calls are charged
    ["power_linear", 2, 10, 1024],
    ["power_linear", -3, 3, -27],
    ["power_linear", 2, 32, 0],
    ["power_halving", 3, 20, -808182895],
    ["power_halving", 2, 31, -2147483648],
    ["power_halving", 7, 0, 1],
  ];
  for (const [program, x, n, result] of cases) {
    test(program + " " + x + ", " + n + ": the first call returns " + result + ", as the result line says", () => {
      const lines = [];
      const call = (k, inUse) => {
        lines.push({text: "Volana fukce X_NA_N(" + x + ", " + k + ")\r\n", inUse});
        if (k > 1)
          call(program === "power_linear" || k % 2 === 1 ? k - 1 : k >> 1, inUse + 18);
      };
      call(n, 2 + 10 + 8);
      lines.push({text: x + "^" + n + " = " + result + "\r\n", inUse: 2});
      const tree = treeOf(lines, 2000, program);
      assert.equal(tree.whole.steps, tree.calls);  // no call returns before the last has begun
      tree.endWith(0);
      assert.equal(tree.whole.steps, 2 * tree.calls);
      assert.equal(tree.firstValue, result);
      assert.equal(tree.valuesAgree, true);
    });
  }

  test("a result line that differs from the values derived is found out", () => {
    const lines = fibonacciTrace(6);
    lines.push({text: "6. clen Fibonacciho posloupnosti = 9\r\n", inUse: 2});
    const tree = treeOf(lines, 2000, "fibonacci");
    tree.endWith(0);
    assert.equal(tree.firstValue, 8);
    assert.equal(tree.valuesAgree, false);
  });

  test("a run cut short by Ctrl-C leaves its calls open, with no value to check", () => {
    const tree = treeOf(fibonacciTrace(6), 2000, "fibonacci");
    tree.endWith(255);
    assert.equal(tree.firstValue, null);
    assert.equal(tree.valuesAgree, null);
    assert.equal(tree.refused, null);
  });

  test("past its limit the values are still derived, the first call's among them", () => {
    const lines = fibonacciTrace(12);
    lines.push({text: "12. clen Fibonacciho posloupnosti = 144\r\n", inUse: 2});
    const tree = treeOf(lines, 100, "fibonacci");
    tree.endWith(0);
    assert.equal(tree.valuesAgree, true);
  });
});

describe("the tree folded", () => {
  // The tree of fibonacci N folded: each call of an argument seen before a leaf that
  // stands for the calls it made, as the program's rule makes them.
  function foldedFibonacci(n) {
    const seen = new Set();
    const nodes = [];
    const callsOf = (k) => k > 2 ? 1 + callsOf(k - 2) + callsOf(k - 1) : 1;
    const fib = (k) => k > 2 ? fib(k - 2) + fib(k - 1) : 1;
    const call = (k, parent) => {
      const index = nodes.length;
      nodes.push({label: "Fib(" + k + ")", parent, size: callsOf(k), value: fib(k)});
      if (seen.has(k))
        return;
      seen.add(k);
      if (k > 2) {
        call(k - 2, index);
        call(k - 1, index);
      }
    };
    call(n, -1);
    return nodes;
  }

  test("fibonacci 20: 13,529 calls folded into the first call of each argument and those that repeat one", () => {
    const tree = treeOf(fibonacciTrace(20), 2000, "fibonacci");
    tree.endWith(0);
    assert.equal(tree.calls, 13529);
    assert.ok(tree.tooLarge);
    const folded = tree.folded;
    const drawn = Array.from({length: folded.count}, (_, node) =>
      ({label: folded.label(node), parent: folded.parent[node], size: folded.size[node], value: folded.value[node]}));
    assert.deepEqual(drawn, foldedFibonacci(20));
    assert.equal(folded.steps, 2 * folded.count);
    // The last, Fib(18) called again by Fib(19), stands for the first, which Fib(20) called.
    assert.deepEqual([folded.label(folded.count - 1), folded.firstOf(folded.count - 1)], ["Fib(18)", 1]);
  });

  test("fibonacci 12: each call from one argument to another counted, the first call's and the second's", () => {
    const tree = treeOf(fibonacciTrace(12), 2000, "fibonacci");
    const calls = (k) => tree.counts[k];
    for (let k = 3; k <= 12; ++k) {
      assert.deepEqual([tree.edgeTo[2 * k], tree.edgeCount[2 * k]], [k - 2, calls(k)], "Fib(" + k + ") to Fib(" + (k - 2) + ")");
      assert.deepEqual([tree.edgeTo[2 * k + 1], tree.edgeCount[2 * k + 1]], [k - 1, calls(k)], "Fib(" + k + ") to Fib(" + (k - 1) + ")");
    }
    assert.equal(tree.edgeTo[2 * 2], -1, "Fib(2) calls none");
  });
});

describe("the call a guard refused", () => {
  // The report of a failure is written with the count of the refused call: its
  // arguments, return address and saved frame charged, not its frame.
  test("power_linear 2, 1134: the 1134th call, X_NA_N(2, 1), under the 1133rd", () => {
    const lines = powerTrace(2, 1134).slice(0, 1133);
    lines.push({text: "Runtime error 202 at 0000:0000\r\n", inUse: 2 + 14 * 1133 + 10});
    const tree = treeOf(lines, 2000, "power_linear");
    tree.endWith(202);
    assert.deepEqual(tree.refused, {label: "X_NA_N(2, 1)", inUse: 15874, callerLabel: "X_NA_N(2, 2)", wholeCaller: 1132,
      foldedCaller: 1132});
    assert.equal(tree.whole.steps, 1133);  // no call returned
  });

  test("fibonacci 9: a second call refused, after the first call of its caller returned", () => {
    // Fib(7), the first call of Fib(9), calls Fib(5), which returns whole; then its
    // call of Fib(6) is refused, with Fib(6)'s count less its frame of 4.
    const lines = fibonacciTrace(9);
    const refusedAt = lines.findIndex((line) => line.caller === 1 && line.text.includes("Fib(6)"));
    const kept = lines.slice(0, refusedAt);
    kept.push({text: "Runtime error 202 at 0000:0000\r\n", inUse: lines[refusedAt].inUse - 4});
    const tree = treeOf(kept, 2000, "fibonacci");
    tree.endWith(202);
    assert.equal(tree.refused.label, "Fib(6)");
    assert.equal(tree.refused.callerLabel, "Fib(7)");
    assert.equal(tree.refused.wholeCaller, 1);
    assert.equal(stepsOf(tree.whole).at(-1), "Fib(5)=5");
    // Folded, Fib(5) is new, and so are its calls but the second Fib(3) and Fib(2).
    assert.equal(tree.refused.foldedCaller, 1);
    assert.equal(stepsOf(tree.folded).at(-1), "Fib(5)=5");
  });

  test("fibonacci: a call refused inside a fold is drawn under the call that stands for its caller", () => {
    // Fib(9), its first call Fib(7) whole, then Fib(8): its first call Fib(6) is a call
    // of an argument seen before, and inside it Fib(4)'s second call, Fib(3), is refused.
    const lines = fibonacciTrace(9);
    const fold = lines.findIndex((line, i) => i > 1 && line.caller > 0 && line.text.includes("Fib(6)")
      && lines[line.caller].text.includes("Fib(8)"));
    const caller = lines.findIndex((line, i) => i > fold && line.text.includes("Fib(4)"));
    const refusedAt = lines.findIndex((line, i) => i > caller && line.caller === caller && line.text.includes("Fib(3)"));
    const kept = lines.slice(0, refusedAt);
    kept.push({text: "Runtime error 202 at 0000:0000\r\n", inUse: lines[refusedAt].inUse - 4});
    const tree = treeOf(kept, 2000, "fibonacci");
    tree.endWith(202);
    assert.equal(tree.refused.label, "Fib(3)");
    assert.equal(tree.refused.callerLabel, "Fib(4)");
    assert.equal(tree.refused.wholeCaller, caller);
    assert.equal(tree.folded.label(tree.refused.foldedCaller), "Fib(6)");
    assert.equal(tree.folded.repeated[tree.refused.foldedCaller], 1, "the call that stands for the refused call's caller");
  });
});
