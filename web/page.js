// The page: the list of programs, the terminal, the settings and what the page says
// beside the program's bytes, in the words of the language shown (words.js). The
// address names what the page shows: index.html alone the list, index.html#NAME a
// program, index.html#NAME/ANSWER/ANSWER... a program with answers that the page types
// at its terminal, a line each (each answer URI-encoded, so that any line can be
// carried; an empty one is an empty line); a first part cs/ or en/ names the language.
import {FitAddon} from "@xterm/addon-fit";
import {Terminal} from "@xterm/xterm";

import {addressParts as partsOf, addressedProgram, hashOf} from "./address.js";
import {catalog} from "./catalog.js";
import {digests} from "./digests.js";
import {ConsoleRun, consoleLimits} from "./console.js";
import {hasLoneLineFeeds, withCrLf} from "./helpers.js";
import {Pictures} from "./pictures.js";
import {TerminalMark} from "./terminal_mark.js";
import {firstLanguage, keepLanguage, languages, pageLanguage, pageWords, useLanguage, words} from "./words.js";

const element = (id) => document.getElementById(id);
// Where the list folds into a menu above the console: a phone, a tablet, a small laptop.
const narrowScreen = window.matchMedia("(max-width: 79.9rem)");
const roomBesideTerminal = window.matchMedia("(min-width: 100rem)");

// ---- The terminal ----

// Its columns follow its box, but never fewer than a size-8 board's and a trace
// line's: the font shrinks to fit them where the box is narrow.
const leastColumns = 44;
const fontSizes = {largest: 15, smallest: 8};
// Light or dark as the rest of the page is, and the pictures with it.
const darkLook = window.matchMedia("(prefers-color-scheme: dark)");
const terminalLooks = {
  light: {background: "#ffffff", foreground: "#1b1b1b", cursor: "#1b1b1b", selectionBackground: "#b5d5ff"},
  dark: {background: "#000000", foreground: "#e6e6e1", cursor: "#e6e6e1", selectionBackground: "#44475a"},
};
export const terminal = new Terminal({
  theme: darkLook.matches ? terminalLooks.dark : terminalLooks.light,
  scrollback: 1000,  // the terminal keeps its last lines only, however long a run
  cols: 80,
  rows: 24,
  cursorBlink: true,
  fontSize: fontSizes.largest,
  fontFamily: "DejaVu Sans Mono, Liberation Mono, monospace",
  allowProposedApi: true,  // for the mark on the trace line of the call stepped to
});
const fit = new FitAddon();
terminal.loadAddon(fit);
terminal.open(element("terminal"));
// Tab and Shift+Tab are the browser's, as everywhere on the web: they move the focus
// out of the terminal and back, so that the keyboard alone reaches every control. A tab
// is typed with Ctrl+I, as terminals take it, or with the Tab key of the keys row.
terminal.attachCustomKeyEventHandler((event) => !(event.key === "Tab" && !event.ctrlKey && !event.altKey
  && !event.metaKey));

// Rows: 24 where the screen is tall enough, fewer on a short one, so that the keys, the
// progress line and the status that says how a run ended stay in the first screen
// under the terminal (room for two lines of status).
function rowsForScreen() {
  const lineHeight = terminal.options.fontSize * 1.2;
  const top = element("terminal").getBoundingClientRect().top + window.scrollY;
  const below = document.querySelector(".keys").offsetHeight + element("progress").offsetHeight + 3 * lineHeight + 40;
  const room = Math.min(window.innerHeight * 0.62, window.innerHeight - top - below);
  return Math.max(10, Math.min(24, Math.floor(room / lineHeight)));
}

function fitTerminal() {
  for (let size = fontSizes.largest; size >= fontSizes.smallest; --size) {
    terminal.options.fontSize = size;
    const proposed = fit.proposeDimensions();
    if (proposed === undefined || !Number.isFinite(proposed.cols))
      return;
    if (proposed.cols >= leastColumns || size === fontSizes.smallest) {
      terminal.resize(Math.max(proposed.cols, leastColumns), rowsForScreen());
      return;
    }
  }
}
// Fitted again when its box changes width, or the window its size: a change of the box's
// height alone is the terminal's own rows. The fitting comes in the next frame, outside
// the observer, whose callback may not change the size of what it observes.
let fittedWidth = -1;
let fitting = 0;
const fitSoon = () => {
  cancelAnimationFrame(fitting);
  fitting = requestAnimationFrame(() => fitTerminal());
};
new ResizeObserver(([box]) => {
  if (box.contentRect.width === fittedWidth)
    return;
  fittedWidth = box.contentRect.width;
  fitSoon();
}).observe(element("terminal"));
window.addEventListener("resize", fitSoon);
darkLook.addEventListener("change", () => {
  terminal.options.theme = darkLook.matches ? terminalLooks.dark : terminalLooks.light;
});
fitTerminal();

// ---- The list of programs ----

// What the manual page says of a program, in the language shown: its summary, its
// statuses' meanings and the page itself.
const programWords = (program) => program.words[pageLanguage] ?? program.words.en;

for (const program of catalog) {
  const item = document.createElement("li");
  const link = document.createElement("a");
  link.href = "#" + program.name;
  link.textContent = program.name;
  // The link of the program shown runs it again: the address does not change then.
  link.addEventListener("click", (event) => {
    if (addressed()?.name === program.name) {
      event.preventDefault();
      showAddress();
    }
  });
  const summary = document.createElement("span");
  summary.className = "summary";
  item.append(link, " ", summary);
  element("programs").append(item);
}

// The summary and the manual page of the program shown, in the language shown.
function describeProgram(program) {
  element("program-summary").textContent = programWords(program).summary;
  element("manual-text").textContent = programWords(program).manual;
}

function nameThePrograms() {
  catalog.forEach((program, i) => {
    element("programs").children[i].querySelector(".summary").textContent = programWords(program).summary;
  });
}

function programNamed(name) {
  return catalog.find((program) => program.name === name) || null;
}

// On a narrow screen the list folds into a menu once a program is chosen, so that the
// program's terminal and keys are in the first screen.
function foldList(chosen) {
  element("program-menu").open = !(narrowScreen.matches && chosen);
}
narrowScreen.addEventListener("change", () => foldList(run !== null));

// ---- What the page says ----

export let run = null;
let progressTimer = null;
const pictures = new Pictures(element("pictures"), element("pictures-shown"), (step) => stepShown(step),
  () => ({name: run?.name ?? "", answers: run === null ? [] : linesOfRun(run) ?? []}), runBeside);

// A second run that the pictures draw beside the one shown: its answers given as a file,
// its output a console's, passed on a line at a time and taken by none.
function runBeside(name, answers, watcher) {
  const beside = new ConsoleRun({name, terminal: null, answers, outputAsFile: false, outputIsDevice: true,
    digest: digests[name] ?? null, watcher});
  (async () => {
    try {
      await beside.start();
    } catch {
      beside.exit(70);
      return;
    }
    while (beside.status === null && !beside.stopped) {
      await beside.nextChange(100);
      beside.takeOutput();
    }
  })();
  return beside;
}
export const traceMark = new TerminalMark(terminal);
let stepOfLink = null;  // the step of the calls shown, which the run's link keeps

// A step of the calls shown (or null: the latest, followed): once the run has ended,
// its trace line is marked in the terminal, and the run's link and the address keep it.
function stepShown(step) {
  const before = stepOfLink;
  stepOfLink = step?.step ?? null;
  if (run === null || run.status === null || stepOfLink === before)
    return;
  if (step === null)
    traceMark.clear();
  else
    traceMark.show(step.text, step.fromLast);
  if (!element("share").hidden) {
    offerLink(run);
    history.replaceState(null, "", element("run-link").value);
  }
}

// What the page says is kept as what makes its text, so that it is said again in the
// other language when the language changes.
const saying = {status: () => "", note: () => "", title: () => words.pickProgram, manualTitle: () => words.manualTitle};

function sayIn(place, text) {
  saying[place] = typeof text === "function" ? text : () => text;
  element({status: "status", note: "note", title: "program-name", manualTitle: "manual-title"}[place]).textContent
    = saying[place]();
}

function say(text) {
  sayIn("status", text);
}

// What the page has to say of a run while it goes (a line cut, a file full), kept
// until the next program starts.
function note(text) {
  sayIn("note", text);
}

function showProgress() {
  if (run === null)
    return;
  const seconds = ((run.ended ?? performance.now()) - run.started) / 1000;
  const count = run.progress();
  const parts = [words.bytesWritten(count.bytes), words.lines(count.lines)];
  if (count.countTours)
    parts.unshift(words.toursFound(count.tours));
  parts.push(words.seconds(seconds));
  element("progress").textContent = parts.join(words.progressSeparator);
}

function stopProgress() {
  clearInterval(progressTimer);
  progressTimer = null;
}

// What a status means, in the words of the program's manual page.
function statusMeaning(name, status) {
  const program = programNamed(name);
  return (program && programWords(program).statuses[status]) ?? words.otherStatus(status);
}

function ended(finished, status) {
  if (finished !== run)
    return;
  stopProgress();
  showProgress();
  pictures.ended(status);
  say(() => words.ended(finished.name, status, statusMeaning(finished.name, status)));
  if (finished.outputAsFile) {
    element("output-file").hidden = false;
    element("bytes").hidden = true;
    element("view").setAttribute("aria-expanded", "false");
  }
  offerLink(finished);
}

// ---- The address ----

const programNames = catalog.map((program) => program.name);

// The parts of the address: the language it names, or null, and the rest.
const addressParts = () => partsOf(location.hash, languages);

// The language the address names, or null.
const addressedLanguage = () => addressParts().language;

// What the address names: a program of the ten and the answers to type, or null.
const addressed = () => addressedProgram(location.hash, languages, programNames);

function addressOf(name, answers, step = null) {
  const address = new URL(location.href);
  address.hash = hashOf(pageLanguage, name, answers, step);
  return address.href;
}

// Shows what the address names: the list alone, with no program running, or the
// program, started anew.
function showAddress() {
  const language = addressedLanguage();
  if (language !== null && language !== pageLanguage)
    showLanguage(language);
  const shown = addressed();
  element("run").disabled = shown === null;
  if (shown === null) {
    // The bare list: no program runs, none asked for before starts, and nothing of the
    // last run shows.
    const asked = ++programsAsked;
    endRun();
    pictures.drop();
    terminal.write("", () => {
      if (asked === programsAsked)
        terminal.reset();
    });
    element("progress").textContent = "";
    note("");
    element("share").hidden = true;
    element("link-note").hidden = true;
    sayIn("title", () => words.pickProgram);
    element("program-summary").textContent = "";
    // A link to a program the page has not names it, beside the list.
    const [named] = addressParts().parts;
    say(named === "" ? "" : () => words.unknownProgram(named));
    foldList(false);
    return;
  }
  startProgram(shown.name, shown.answers, null, shown.step);
}

window.addEventListener("hashchange", showAddress);

// ---- Starting a program ----

const answersChoice = () => document.querySelector("input[name=input]:checked").value;

// The answers the settings give: bytes read as a file, null when they are typed, or
// what makes a text saying why there are none.
async function answersGiven() {
  if (answersChoice() === "box")
    return new TextEncoder().encode(element("answers-box").value.replace(/\r?\n/g, "\r\n"));
  if (answersChoice() !== "file")
    return null;
  const file = element("answers-file").files[0];
  if (!file)
    return () => words.chooseFile;
  if (file.size > consoleLimits.answersFile)
    return () => words.fileTooLarge(consoleLimits.answersFile, file.size);
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch {
    return () => words.fileUnreadable;
  }
}

function endRun() {
  stopProgress();
  typing?.cancel();
  typing = null;
  if (run !== null && run.status === null)
    run.stop();
  run = null;
}

// Each program asked for counts, so that of programs asked for quickly one after another
// only the last starts.
let programsAsked = 0;
const endedSaying = () => words.programEnded;

// The run before is said to have been ended for a moment, not through the run of the
// program asked-th. Made outside startProgram, so that the timer keeps none of its
// variables: a run ended within the moment is let go at once, with its memory.
function endedSaidForAMoment(asked) {
  setTimeout(() => {
    if (saying.status === endedSaying && asked === programsAsked)
      say("");
  }, 4000);
}

// lineEnds: for a file of answers whose lines end with LF alone, how the learner chose
// to run it ("crlf": those LF made CR LF, "given": as it is), or null: not chosen yet,
// and then the page asks before the run. linkStep: the step of the calls that a link
// shows once drawn, or null.
export async function startProgram(name, linkAnswers = [], lineEnds = null, linkStep = null) {
  const asked = ++programsAsked;
  const program = programNamed(name);
  sayIn("title", name);
  sayIn("manualTitle", () => words.manualOf(name));
  describeProgram(program);
  element("output-file").hidden = true;
  element("share").hidden = true;
  element("link-note").hidden = true;
  element("line-ends").hidden = true;
  foldList(true);
  // What the page said of the run before is said no longer, from the moment the next
  // is asked for: a program that never started was not running, and is not ended.
  const wasRunning = run !== null && run.running && run.status === null;
  say(wasRunning ? endedSaying : "");
  stopProgress();
  element("progress").textContent = "";
  let answers = linkAnswers.length > 0 ? null : await answersGiven();
  if (asked !== programsAsked)
    return;
  if (answers instanceof Uint8Array && answersChoice() === "file" && hasLoneLineFeeds(answers)) {
    if (lineEnds === null) {
      endRun();
      terminal.reset();
      say("");
      element("line-ends").hidden = false;
      return;
    }
    if (lineEnds === "crlf")
      answers = withCrLf(answers);
  }
  endRun();
  // The terminal draws what it was given of the run before, and is then cleared: none of
  // that run's output comes after.
  await new Promise((resolve) => terminal.write("", resolve));
  if (asked !== programsAsked)
    return;
  terminal.reset();
  traceMark.clear();
  stepOfLink = null;
  note("");
  if (typeof answers === "function") {
    say(answers);
    return;
  }
  const outputAsFile = document.querySelector("input[name=output]:checked").value === "file";
  if (outputAsFile)
    note(() => words.noPromptsInFile);
  const started = new ConsoleRun({
    name,
    terminal,
    answers,
    outputAsFile,
    digest: digests[name] ?? null,
    tourTitle: program.picture === "tours" ? program.reads : null,
    onExit: (status) => ended(started, status),
    onMessage: (text) => note(text),
    watcher: pictures.watch(program, outputAsFile, linkStep),
  });
  run = started;
  progressTimer = setInterval(showProgress, 250);
  terminal.focus();
  try {
    await started.start();
  } catch (error) {
    if (started !== run)
      return;
    stopProgress();
    say(() => words.notStarted(name, error.why === "missing"));
    return;
  }
  endedSaidForAMoment(asked);
  if (linkAnswers.length > 0)
    typing = typeAnswers(started, linkAnswers);
}

// ---- Answers from a link ----

// Types the answers at the terminal as a person would, a key at a time, each line once
// the program waits for it; then the program is the learner's. cancel() stops it.
let typing = null;
const keyEveryMs = 70;

function typeAnswers(typed, answers) {
  let cancelled = false;
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  (async () => {
    for (const answer of answers) {
      while (!cancelled && typed.waitingRead === null && typed.status === null)
        await pause(keyEveryMs);
      for (const key of answer + "\r") {
        if (cancelled || typed.status !== null)
          return;
        typed.type(key);
        await pause(keyEveryMs);
      }
    }
  })();
  return {cancel: () => { cancelled = true; }};
}

// The lines a run was answered: those typed, or those of the text box; null for a file.
function linesOfRun(shown) {
  return shown.answers === null ? shown.linesTyped()
    : answersChoice() === "box" ? element("answers-box").value.split(/\r?\n/) : null;
}

// A link that opens the program and types the lines of this run: those typed, or those
// of the text box.
function offerLink(finished) {
  const lines = linesOfRun(finished);
  if (lines === null)
    return;
  while (lines.length > 0 && lines[lines.length - 1] === "" && finished.answers !== null)
    lines.pop();
  element("run-link").value = addressOf(finished.name, lines, stepOfLink);
  element("share").hidden = false;
  element("link-note").hidden = location.protocol !== "file:";
}

element("copy-link").addEventListener("click", async () => {
  const link = element("run-link");
  link.select();
  try {
    await navigator.clipboard.writeText(link.value);
    note(() => words.linkCopied);
  } catch {
    note(() => words.linkSelected);
  }
});

// ---- Keys ----

// A large paste is typed a piece at a time, so that the page keeps answering.
terminal.onData((keys) => {
  const typed = run;
  const piece = 1 << 16;
  for (let at = 0; at < keys.length; at += piece)
    setTimeout(() => typed !== null && typed.type(keys.slice(at, at + piece)), 0);
});

element("run").addEventListener("click", () => {
  const shown = addressed();
  if (shown !== null)
    startProgram(shown.name);
});
element("answers-file").addEventListener("change", () => {
  document.querySelector("input[name=input][value=file]").checked = true;
  const shown = addressed();
  if (shown !== null)
    startProgram(shown.name);
});
element("key-enter").addEventListener("click", () => { run?.type("\r"); terminal.focus(); });
element("key-ctrl-c").addEventListener("click", () => { run?.interrupt(); terminal.focus(); });
element("key-ctrl-z").addEventListener("click", () => { run?.type("\x1a"); terminal.focus(); });
element("key-tab").addEventListener("click", () => { run?.type("\t"); terminal.focus(); });
for (const [button, lineEnds] of [["run-with-crlf", "crlf"], ["run-as-given", "given"]]) {
  element(button).addEventListener("click", () => {
    const shown = addressed();
    if (shown !== null)
      startProgram(shown.name, [], lineEnds);
  });
}
// Ctrl-C typed while a control of the page has the focus (a button, a switch) still
// reaches the program, as it would at a console; in a text field, or with text
// selected, it copies, as the browser does.
document.addEventListener("keydown", (event) => {
  const editing = event.target instanceof HTMLInputElement && event.target.type === "text"
    || event.target instanceof HTMLTextAreaElement && !event.target.classList.contains("xterm-helper-textarea");
  if (event.key !== "c" || !event.ctrlKey || event.altKey || event.metaKey || event.shiftKey || editing
    || element("terminal").contains(event.target) || String(getSelection()) !== "" || run === null)
    return;
  event.preventDefault();
  run.interrupt();
  terminal.focus();
});
// The pictures hidden: the run draws them no longer (pictures.js stops its drawing).
element("pictures-shown").addEventListener("change", (event) => {
  if (!event.target.checked && run !== null)
    run.watcher = null;
});
element("screen-reader").addEventListener("change", (event) => {
  terminal.options.screenReaderMode = event.target.checked;
});

// ---- The manual page ----

// Beside the terminal where the screen has room for both, over it elsewhere (a dialog
// that Escape closes); closed, it gives the terminal the keys again.
const manual = element("manual");
function showManual(shown) {
  if (!shown)
    manual.close();
  else if (roomBesideTerminal.matches)
    manual.show();
  else
    manual.showModal();
}
element("toggle-manual").addEventListener("click", () => showManual(!manual.open));
element("close-manual").addEventListener("click", () => showManual(false));
manual.addEventListener("close", () => terminal.focus());
new MutationObserver(() => element("toggle-manual").setAttribute("aria-expanded", String(manual.open)))
  .observe(manual, {attributes: true, attributeFilter: ["open"]});

// ---- The output taken as a file ----

element("download").addEventListener("click", () => {
  if (run === null)
    return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([...run.file.pieces()], {type: "application/octet-stream"}));
  link.download = run.name + "-output.txt";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});

// The bytes as text, every control byte named: a line end shows as \r\n and ends the
// line of the view.
function visibleBytes(bytes, limit, size) {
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
  if (size > limit)
    text += "\n" + words.moreBytes(size - limit);
  return text;
}

element("view").addEventListener("click", (event) => {
  const view = element("bytes");
  view.hidden = !view.hidden;
  event.target.setAttribute("aria-expanded", String(!view.hidden));
  if (!view.hidden && run !== null)
    view.textContent = visibleBytes(run.file.pieces(0, Math.min(run.file.size, 1 << 16)).next().value
      ?? new Uint8Array(0), 1 << 16, run.file.size);
});

// ---- The language ----

// Changes every word the page says, at once, and keeps the choice: a run goes on.
function showLanguage(language) {
  useLanguage(language);
  nameThePrograms();
  for (const place of Object.keys(saying))
    sayIn(place, saying[place]);
  const program = programNamed(addressed()?.name);
  if (program !== null)
    describeProgram(program);
  for (const button of document.querySelectorAll(".language"))
    button.setAttribute("aria-pressed", String(button.dataset.language === pageLanguage));
  showProgress();
  pictures.relabel();
  if (run !== null && run.status !== null && !element("share").hidden)
    offerLink(run);
}

// A button for each language, named in its own words.
for (const language of languages) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "language";
  button.dataset.language = language;
  button.lang = language;
  button.textContent = pageWords[language].languageName;
  document.querySelector(".languages").append(button);
  button.addEventListener("click", () => {
    showLanguage(button.dataset.language);
    keepLanguage(pageLanguage);
    // The address names the language too, so that a link made now opens in it; the
    // program shown is not started anew.
    const {parts} = addressParts();
    history.replaceState(null, "", "#" + (parts.join("") === "" ? pageLanguage : [pageLanguage, ...parts].join("/")));
  });
}

showLanguage(addressedLanguage() ?? firstLanguage());
showAddress();
