// The parts of the page's address.
import assert from "node:assert/strict";
import {describe, test} from "node:test";

import {addressParts, addressedProgram, hashOf} from "../../address.js";

const languages = ["en", "cs"];
const programs = ["knight_tours", "power_linear", "squeeze_spaces"];

describe("the address's parts", () => {
  const cases = [
    ["", null, [""], null],
    ["#knight_tours", null, ["knight_tours"], {name: "knight_tours", answers: [], step: null}],
    ["#cs/power_linear/2/10", "cs", ["power_linear", "2", "10"], {name: "power_linear", answers: ["2", "10"], step: null}],
    ["#en", "en", [], null],
    ["#xx/knight_tours", null, ["xx", "knight_tours"], null],
    ["#squeeze_spaces/a%20%20b//%2F", null, ["squeeze_spaces", "a%20%20b", "", "%2F"],
      {name: "squeeze_spaces", answers: ["a  b", "", "/"], step: null}],
    ["#power_linear/%E0%A4", null, ["power_linear", "%E0%A4"], {name: "power_linear", answers: [], step: null}],
    // A last part step=K is the step shown, from 1; anything else like it is an answer.
    ["#power_linear/2/10/step=7", null, ["power_linear", "2", "10", "step=7"], {name: "power_linear", answers: ["2", "10"], step: 6}],
    ["#power_linear/2/step=7/10", null, ["power_linear", "2", "step=7", "10"],
      {name: "power_linear", answers: ["2", "step=7", "10"], step: null}],
    ["#power_linear/step=0", null, ["power_linear", "step=0"], {name: "power_linear", answers: ["step=0"], step: null}],
    ["#power_linear/step%3D7", null, ["power_linear", "step%3D7"], {name: "power_linear", answers: ["step=7"], step: null}],
    // Names that every object inherits are no language and no program.
    ["#constructor/knight_tours", null, ["constructor", "knight_tours"], null],
    ["#__proto__/knight_tours", null, ["__proto__", "knight_tours"], null],
    ["#toString", null, ["toString"], null],
    ["#cs/hasOwnProperty", "cs", ["hasOwnProperty"], null],
  ];
  for (const [hash, language, parts, program] of cases) {
    test(JSON.stringify(hash), () => {
      assert.deepEqual(addressParts(hash, languages), {language, parts});
      assert.deepEqual(addressedProgram(hash, languages, programs), program);
    });
  }

  test("a hash made of answers gives them back, whatever their bytes", () => {
    const answers = ["", "a b", "/", "%", "#", "č", "  x  "];
    const hash = "#" + hashOf("cs", "squeeze_spaces", answers);
    assert.deepEqual(addressedProgram(hash, languages, programs), {name: "squeeze_spaces", answers, step: null});
    assert.equal(addressParts(hash, languages).language, "cs");
  });

  test("a step kept with the answers, an answer that reads like a step among them", () => {
    const hash = "#" + hashOf("en", "power_linear", ["step=3", "4"], 11);
    assert.equal(hash, "#en/power_linear/step%3D3/4/step=12");
    assert.deepEqual(addressedProgram(hash, languages, programs), {name: "power_linear", answers: ["step=3", "4"], step: 11});
  });
});
