// The page: the list of programs, the terminal, the settings and what the page says
// beside the program's bytes. A program's address is index.html#NAME. The page also
// gives the tests an entry (window.consoleTest) that runs a program on exact bytes.
"use strict";

const element = (id) => document.getElementById(id);

const terminal = new Terminal({
  scrollback: 1000,  // the terminal keeps its last lines only, however long a run
  cols: 80,
  rows: 24,
  cursorBlink: true,
  fontFamily: "DejaVu Sans Mono, Liberation Mono, monospace",
});
terminal.open(element("terminal"));

let run = null;
let progressTimer = null;

// ---- The list of programs ----

for (const program of catalog) {
  const item = document.createElement("li");
  const link = document.createElement("a");
  link.href = "#" + program.name;
  link.textContent = program.name;
  const summary = document.createElement("span");
  summary.textContent = program.summary;
  item.append(link, " ", summary);
  element("programs").append(item);
}

function programNamed(name) {
  return catalog.find((program) => program.name === name) || null;
}

// ---- What the page says ----

function say(text) {
  element("status").textContent = text;
}

// What the page has to say of a run while it goes (a line cut, a file full), kept
// until the next program starts.
function note(text) {
  element("note").textContent = text;
}

function showProgress() {
  if (run === null)
    return;
  const seconds = ((run.ended ?? performance.now()) - run.started) / 1000;
  const count = run.progress();
  const parts = [count.bytes.toLocaleString("en") + " bytes written", count.lines.toLocaleString("en") + " lines"];
  if (count.countTours)
    parts.unshift(count.tours.toLocaleString("en") + " tours found");
  parts.push(seconds.toFixed(1) + " s");
  element("progress").textContent = parts.join(", ");
}

function ended(finished, status) {
  if (finished !== run)
    return;
  clearInterval(progressTimer);
  showProgress();
  say(finished.name + " ended with status " + status + ": " + statusMeaning(status) + ". Run it again, or pick another.");
  if (finished.outputAsFile) {
    element("output-file").hidden = false;
    element("bytes").hidden = true;
    element("view").setAttribute("aria-expanded", "false");
  }
}

// ---- Starting a program ----

async function answersGiven() {
  const input = document.querySelector("input[name=input]:checked").value;
  if (input === "box")
    return encoder.encode(element("answers-box").value.replace(/\r?\n/g, "\r\n"));
  if (input === "file") {
    const file = element("answers-file").files[0];
    if (!file)
      return undefined;
    return new Uint8Array(await file.arrayBuffer());
  }
  return null;
}

async function startProgram(name) {
  const program = programNamed(name);
  if (program === null)
    return;
  const answers = await answersGiven();
  if (answers === undefined) {
    say("Choose the file of answers first.");
    return;
  }
  if (run !== null && run.status === null) {
    run.stop();
    say("The program that ran was ended.");
  } else {
    say("");
  }
  element("program-name").textContent = name;
  element("program-summary").textContent = program.summary;
  element("manual-text").textContent = program.manual;
  element("output-file").hidden = true;
  note("");
  terminal.reset();
  const outputAsFile = document.querySelector("input[name=output]:checked").value === "file";
  const started = new ConsoleRun({
    name,
    terminal,
    answers,
    outputAsFile,
    onExit: (status) => ended(started, status),
    onMessage: (text) => note(text),
  });
  run = started;
  clearInterval(progressTimer);
  progressTimer = setInterval(showProgress, 250);
  terminal.focus();
  try {
    await started.start();
  } catch (error) {
    say(error.message);
  }
}

window.addEventListener("hashchange", () => startProgram(location.hash.slice(1)));
if (location.hash.length > 1)
  startProgram(location.hash.slice(1));

// ---- Keys ----

// A large paste is typed a piece at a time, so that the page keeps answering.
terminal.onData((keys) => {
  const typing = run;
  const piece = 1 << 16;
  for (let at = 0; at < keys.length; at += piece)
    setTimeout(() => typing !== null && typing.type(keys.slice(at, at + piece)), 0);
});

element("run").addEventListener("click", () => run !== null && startProgram(run.name));
element("key-enter").addEventListener("click", () => { run?.type("\r"); terminal.focus(); });
element("key-ctrl-c").addEventListener("click", () => { run?.interrupt(); terminal.focus(); });
element("key-ctrl-z").addEventListener("click", () => { run?.type("\x1a"); terminal.focus(); });
element("screen-reader").addEventListener("change", (event) => {
  terminal.options.screenReaderMode = event.target.checked;
});
element("toggle-manual").addEventListener("click", (event) => {
  const manual = element("manual");
  manual.hidden = !manual.hidden;
  event.target.setAttribute("aria-expanded", String(!manual.hidden));
});

// ---- The output taken as a file ----

element("download").addEventListener("click", () => {
  if (run === null)
    return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([run.output()], {type: "application/octet-stream"}));
  link.download = run.name + "-output.txt";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});

// The bytes as text, every control byte named: a line end shows as \r\n and ends the
// line of the view.
function visibleBytes(bytes, limit) {
  const names = {8: "\\b", 9: "\\t", 10: "\\n\n", 13: "\\r", 26: "\\x1A", 92: "\\\\"};
  let text = "";
  for (const byte of bytes.subarray(0, limit)) {
    if (byte in names)
      text += names[byte];
    else if (byte < 32 || byte >= 127)
      text += "\\x" + byte.toString(16).toUpperCase().padStart(2, "0");
    else
      text += String.fromCharCode(byte);
  }
  if (bytes.length > limit)
    text += "\n... and " + (bytes.length - limit).toLocaleString("en") + " bytes more; download them all.";
  return text;
}

element("view").addEventListener("click", (event) => {
  const view = element("bytes");
  view.hidden = !view.hidden;
  event.target.setAttribute("aria-expanded", String(!view.hidden));
  if (!view.hidden && run !== null)
    view.textContent = visibleBytes(run.output(), 1 << 16);
});

// ---- The entry for tests ----

function toBase64(bytes) {
  let text = "";
  for (let at = 0; at < bytes.length; at += 1 << 15)
    text += String.fromCharCode(...bytes.subarray(at, at + (1 << 15)));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
}

// A test runs a program on exact bytes: given as a file (its output then a pipe), or
// typed at a console as they come (its output then the console, a device); it takes the
// output as from a pipe, as it comes, and the status.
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
    if (testRun.fileSize === 0 && testRun.status === null)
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
};
