// The page's entry for the tests (web/tests/): a test runs a program on exact bytes,
// given as a file (its output then a pipe), or typed at a console as they come (its
// output then the console, a device); it takes the output as from a pipe, as it comes,
// and the status. A user's page never calls it. Its page part gives the tests what
// they look at in the page: the run shown, the terminal, the limits and the parts
// they drive alone.
import {Terminal} from "@xterm/xterm";

import {catalog} from "./catalog.js";
import {ConsoleRun, consoleLimits} from "./console.js";
import {run, startProgram, terminal, traceMark} from "./page.js";
import {feedLimits} from "./terminal_feed.js";
import {TourBoardView, TourRecord, readTourBlock} from "./tour_board.js";
import {pageWords} from "./words.js";

function toBase64(bytes) {
  let text = "";
  for (let at = 0; at < bytes.length; at += 1 << 15)
    text += String.fromCharCode(...bytes.subarray(at, at + (1 << 15)));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
}

const testRuns = new Map();
let testRunsStarted = 0;

window.consoleTest = {
  start(name, script, typed, givenBase64) {
    const id = ++testRunsStarted;
    const testRun = new ConsoleRun({
      name,
      script,
      terminal: null,
      answers: typed ? null : fromBase64(givenBase64),
      outputAsFile: false,
      outputIsDevice: typed,
    });
    testRuns.set(id, testRun);
    testRun.start().catch((error) => {
      testRun.onMessage(error.message);
      testRun.exit(70);
    });
    return id;
  },

  // Gives the run what was typed since, Ctrl-C so many times, and the end of the typing
  // when it has come; takes what it wrote since, and its status once it has ended,
  // waiting a little for either when there is neither yet.
  async step(id, typedBase64, typingEnded, interrupts) {
    const testRun = testRuns.get(id);
    if (typedBase64.length > 0)
      testRun.typeLines(fromBase64(typedBase64), false);
    if (typingEnded)
      testRun.typeLines(new Uint8Array(0), true);
    for (let i = 0; i < interrupts; ++i)
      testRun.interrupt();
    if (testRun.file.size === 0 && testRun.status === null)
      await testRun.nextChange(20);
    const output = testRun.takeOutput();
    if (testRun.status !== null)
      testRuns.delete(id);
    return {output: toBase64(output), status: testRun.status};
  },

  stop(id) {
    testRuns.get(id)?.stop();
    testRuns.delete(id);
  },

  page: {
    get run() {
      return run;
    },
    terminal,
    traceMark,
    Terminal,
    startProgram,
    catalog,
    pageWords,
    consoleLimits,
    feedLimits,
    ConsoleRun,
    TourRecord,
    TourBoardView,
    readTourBlock,
  },
};
