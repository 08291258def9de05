// The page's console: runs one program at a time as a console runs it, and gives each
// run to console/platform_web.js as Module.console. It joins the parts of the console,
// each a module of its own (line_editor.js, terminal_feed.js, output_file.js,
// progress.js, turns.js).
//
// Standard input is the terminal, where a typed line arrives with CR LF when Enter is
// pressed (line_editor.js); or the answers given, read as a file is read. Standard
// output is the terminal, a character device that every output operation reaches
// before the program reads again (terminal_feed.js); or a file whose bytes the page
// keeps (output_file.js). Ctrl-C is the console's interrupt. The program runs on the
// page's thread and gives the page a turn every few milliseconds, on its writes and on
// its reads of the answers, so that keys, Ctrl-C among them, are seen while it runs.
import {LineEditor} from "./line_editor.js";
import {OutputFile} from "./output_file.js";
import {OutputCount} from "./progress.js";
import {TerminalFeed} from "./terminal_feed.js";
import {idleTurn, nextTask} from "./turns.js";
import {words} from "./words.js";

export const consoleLimits = {
  turnEveryMs: 15,
  // While a program streams, the terminal is given its output so often, at the most.
  terminalEveryMs: 100,
  writesBetweenClocks: 64,
  // Bytes written and not yet taken by a test, which takes them as from a pipe: as much
  // as a pipe holds.
  pipeHolds: 1 << 16,
  // A typed line longer than this is cut, as a console's line buffer is.
  typedLine: 4096,
  // Output taken as a file may hold so much; then the program ends as on a full disk.
  outputFile: 256 << 20,
  // Answers given as a file may hold so much: the page holds them whole.
  answersFile: 1 << 30,
};

// The scripts of the programs loaded so far, by their address; one that failed to load
// is tried again the next time.
const loadedScripts = new Map();

function loadScript(url) {
  if (!loadedScripts.has(url)) {
    loadedScripts.set(url, new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = url;
      script.onload = resolve;
      script.onerror = () => {
        loadedScripts.delete(url);
        script.remove();
        reject(new ProgramNotStarted("missing"));
      };
      document.head.appendChild(script);
    }));
  }
  return loadedScripts.get(url);
}

// Whether a program's factory is the one the build made: its source text, which holds
// the program's module, has the build's digest. A browser that has no digest to make (a
// page served where it is no secure context) runs it unchecked.
async function madeByTheBuild(factory, digest) {
  if (digest === null || typeof crypto === "undefined" || crypto.subtle === undefined)
    return true;
  const made = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(factory.toString())));
  return Array.from(made, (byte) => byte.toString(16).padStart(2, "0")).join("") === digest;
}

// The modules whose programs have ended, by their script: the next run of the program
// runs in its module again (console/platform_web.js), rather than in one made anew.
// What a module keeps for good, as its print functions, must hold nothing of a run.
const endedModules = new Map();
const unheard = () => {};

// A program that could not be started, and why in a word: its script "missing" (not
// found, or not readable), or "damaged" (it holds no program that starts).
export class ProgramNotStarted extends Error {
  constructor(why) {
    super(why);
    this.why = why;
  }
}

// One run of a program.
//   name: the program; script: the address of its script (programs/NAME.js)
//   terminal: an xterm Terminal for a typed input or a device output, or null
//   answers: a Uint8Array read as a file, or null for the terminal's typed lines
//   outputAsFile: the output is a file whose bytes the page keeps
//   outputIsDevice: with no terminal and no file, whether the output that a test takes
//     as from a pipe is a device (the page's console) or not (a pipe)
//   digest: the SHA-256 (hex) of the program's factory as its source text, which the run
//     checks before it starts the program (the build's, web/bundle.mjs), or null
//   tourTitle: the end of the title of a tour block, whose tours the progress counts
//     (the catalog's, for knight_tours), or null
//   onExit(status), onMessage(text): what the page shows outside the program's bytes
//     (text: a function that makes it in the language shown)
//   watcher: who draws the run (pictures.js), or null: told of each write with the
//     stack count in use at it, of each piece the terminal is given and of each read
export class ConsoleRun {
  constructor({name, script, terminal, answers, outputAsFile, outputIsDevice = !outputAsFile, digest = null,
    tourTitle = null, onExit, onMessage, watcher = null}) {
    this.digest = digest;
    this.name = name;
    this.script = script || "programs/" + name + ".js";
    this.terminal = terminal;
    this.answers = answers;
    this.answersRead = 0;
    this.outputAsFile = outputAsFile;
    this.outputIsDevice = outputIsDevice;
    this.onExit = onExit || (() => {});
    this.onChange = null;   // who waits for the program to write or end
    this.onMessage = onMessage || (() => {});
    this.watcher = watcher;
    this.editor = new LineEditor(consoleLimits.typedLine,
      () => this.onMessage(() => words.typedLineCut(consoleLimits.typedLine)));
    this.typed = [];          // bytes of the lines typed, delivered and not read
    this.lines = [];          // every line typed, with its CR LF
    this.typedToEnd = false;  // no line comes after those delivered (a test's answers)
    this.waitingRead = null;
    this.caughtUp = null;     // a program waiting for a test to take its output
    this.startedUp = null;
    this.module = null;       // the program's module, once it has started
    this.requests = 0;        // Ctrl-C pressed and not yet seen by the program
    this.running = false;     // the program has started, and not ended
    this.stopped = false;
    this.status = null;
    this.count = new OutputCount(tourTitle);
    this.file = new OutputFile();  // the output kept, as a file or for a test
    this.counted = 0;              // bytes of it that the count has seen
    this.feed = terminal !== null && !outputAsFile
      ? new TerminalFeed(terminal, (bytes, from, end) => this.passed(bytes, from, end)) : null;
    this.lastTurn = performance.now();
    this.writesUnclocked = 0;
    this.started = performance.now();
    this.ended = null;
  }

  // Loads the program's script and starts the program; a program that cannot be
  // started throws ProgramNotStarted, and the run takes no key.
  async start() {
    try {
      // Started once the program has set its console up; a module that fails before
      // that rejects its promise.
      const startedUp = new Promise((resolve) => { this.startedUp = resolve; });
      let made = this.runAgain();
      if (made === null) {
        const factory = await this.factory();
        this.running = true;
        made = factory({console: this.programConsole(), print: unheard, printErr: unheard});
      }
      await Promise.race([made, startedUp]);
      made.catch(() => {});
    } catch (error) {
      this.running = false;
      this.stop();
      throw error instanceof ProgramNotStarted ? error : new ProgramNotStarted("damaged");
    }
  }

  // The program run again in the module of its last run, if that run has ended: the
  // module, or null.
  runAgain() {
    const ended = endedModules.get(this.script);
    endedModules.delete(this.script);
    this.running = true;  // its main block runs at once, up to its first read
    if (ended?.runAgain(this.programConsole()))
      return Promise.resolve(ended);
    this.running = false;
    return null;
  }

  // The factory of the program's modules, from its script, checked.
  async factory() {
    await loadScript(this.script);
    const factory = window["start_" + this.name];
    if (typeof factory !== "function" || !await madeByTheBuild(factory, this.digest))
      throw new ProgramNotStarted("damaged");
    return factory;
  }

  // What the program's side asks of the console (console/platform_web.js).
  programConsole() {
    return {
      outputIsDevice: this.outputIsDevice,
      started: (module) => {
        this.module = module;
        this.startedUp?.();
      },
      read: (size) => this.read(size),
      write: (memory, at, size, inUse) => this.write(memory, at, size, inUse),
      stackBudget: (budget, limit) => this.watcher?.budget(budget, limit),
      turnDue: () => this.turnDue(),
      turn: () => this.turn(),
      request: () => this.takeRequest(),
      exit: (status) => this.exit(status),
    };
  }

  // ---- Standard input ----

  // Gives the bytes read, null at the end of the input, undefined when a request cut
  // the read short.
  read(size) {
    this.feed?.passHeld();
    if (this.answers !== null)
      return this.readAnswers(size);
    return new Promise((resolve) => {
      this.waitingRead = {size, resolve};
      this.deliver();
    });
  }

  // Answers are read as a file is read, a turn of the page given as on writes: a run
  // that reads much and writes little is still seen to Ctrl-C.
  async readAnswers(size) {
    if (this.turnDue())
      await this.turn();
    if (this.requests > 0)
      return undefined;
    if (this.answersRead >= this.answers.length)
      return null;
    const piece = this.answers.subarray(this.answersRead, this.answersRead + size);
    this.answersRead += piece.length;
    this.watcher?.read(piece);
    return piece;
  }

  // Gives the read waiting what was typed, or its end by a request.
  deliver() {
    const waiting = this.waitingRead;
    if (waiting === null || this.stopped)
      return;
    if (this.requests > 0) {
      this.waitingRead = null;
      waiting.resolve(undefined);
    } else if (this.typed.length > 0) {
      // One line a read, as a console gives them.
      const lineEnd = this.typed.indexOf(10);
      const size = Math.min(waiting.size, lineEnd < 0 ? this.typed.length : lineEnd + 1);
      this.waitingRead = null;
      const line = Uint8Array.from(this.typed.splice(0, size));
      this.watcher?.read(line);
      waiting.resolve(line);
    } else if (this.typedToEnd) {
      this.waitingRead = null;
      waiting.resolve(null);
    }
  }

  // Keys typed at the terminal (what xterm's onData gives), or pasted: as a console
  // edits a line. A run whose program does not run takes none.
  type(keys) {
    if (!this.running || this.stopped || this.status !== null)
      return;
    const {echo, lines, interrupts} = this.editor.type(keys);
    for (const line of lines) {
      this.typed.push(...line);
      this.lines.push(line);
    }
    if (echo !== "" && this.terminal !== null) {
      this.feed?.passHeld();  // the echo comes after what the program wrote before
      this.terminal.write(echo);
    }
    for (let i = 0; i < interrupts; ++i)
      this.interrupt();
    this.deliver();
  }

  // The lines typed so far, as text, without their line ends.
  linesTyped() {
    const decoder = new TextDecoder();
    return this.lines.map((line) => decoder.decode(Uint8Array.from(line.slice(0, -2))));
  }

  // For a test: bytes typed as they are, lines with their CR LF; ends: no more come, and
  // the input ends after them.
  typeLines(bytes, ends) {
    for (let at = 0; at < bytes.length; at += 1 << 15)
      this.typed.push(...bytes.subarray(at, at + (1 << 15)));
    this.typedToEnd = this.typedToEnd || ends;
    this.deliver();
  }

  // ---- Standard output ----

  // The size bytes of memory from at, which the run copies and does not keep: a short
  // write makes no object, however many a program makes. inUse: the stack budget in
  // use as the program wrote them.
  write(memory, at, size, inUse) {
    if (this.stopped)
      return size;
    this.watcher?.wrote(memory, at, size, inUse);
    if (this.feed !== null) {
      this.feed.hold(memory, at, size);
    } else {
      if (this.outputAsFile && this.file.size + size > consoleLimits.outputFile) {
        this.onMessage(() => words.outputFileFull(consoleLimits.outputFile));
        return -2;
      }
      this.file.keep(memory, at, size);
    }
    this.changed();
    return size;
  }

  // A piece of the output on its way to the terminal, given or skipped.
  passed(bytes, from, end) {
    this.count.add(bytes, from, end);
    this.watcher?.passed(bytes, from, end);
  }

  // Whether the output's reader is behind, so that the program must wait: the terminal
  // has not drawn enough yet, or a test has not taken enough; a file takes all at once.
  readerBehind(caughtUp) {
    if (this.feed !== null)
      return this.feed.isBehind(caughtUp);
    if (this.outputAsFile)
      return false;
    return this.file.size > (caughtUp ? 0 : consoleLimits.pipeHolds);
  }

  // The clock is read every so many writes only: a write of a block takes well under
  // a microsecond.
  turnDue() {
    if (this.requests > 0 || this.readerBehind(false))
      return true;
    if (++this.writesUnclocked < consoleLimits.writesBetweenClocks)
      return false;
    this.writesUnclocked = 0;
    return performance.now() - this.lastTurn >= consoleLimits.turnEveryMs;
  }

  async turn() {
    // Output taken as a file is counted a turn's writes at a time: a quarter of a
    // second's, counted at once for the progress line, could hold the page 70 ms.
    if (this.outputAsFile)
      this.progress();
    if (this.feed?.due(consoleLimits.terminalEveryMs)) {
      this.feed.passHeld();
      await idleTurn();
    }
    await nextTask();
    while (this.readerBehind(false) && this.requests === 0 && !this.stopped)
      await (this.feed !== null ? this.feed.catchUp() : new Promise((resolve) => { this.caughtUp = resolve; }));
    if (this.stopped)
      await new Promise(() => {});  // the run has been ended: its program never goes on
    this.lastTurn = performance.now();
  }

  // Settles when the program next writes or ends, or after ms milliseconds.
  nextChange(ms) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => this.changed(), ms);
      this.onChange = () => {
        clearTimeout(timer);
        resolve();
      };
    });
  }

  changed() {
    if (this.onChange !== null) {
      const resolve = this.onChange;
      this.onChange = null;
      resolve();
    }
  }

  // What the run has written so far: bytes, lines, tours.
  progress() {
    for (const piece of this.file.pieces(this.counted))
      this.count.add(piece, 0, piece.length);
    this.counted = this.file.size;
    return this.count;
  }

  // What was written where no terminal is since the last time, taken.
  takeOutput() {
    this.progress();
    const taken = this.file.take();
    this.counted = 0;
    if (this.caughtUp !== null && !this.readerBehind(true)) {
      const resolve = this.caughtUp;
      this.caughtUp = null;
      resolve();
    }
    return taken;
  }

  // The output taken as a file, or written where no terminal is: its bytes.
  output() {
    return this.file.view();
  }

  // ---- Requests to end, and the end ----

  interrupt() {
    if (this.status !== null || this.stopped)
      return;
    ++this.requests;
    this.deliver();
  }

  takeRequest() {
    if (this.requests === 0)
      return 0;
    --this.requests;
    return 1;  // the console's interrupt
  }

  exit(status) {
    if (this.status !== null)
      return;
    this.status = status;
    this.running = false;
    this.ended = performance.now();
    if (this.module !== null && !this.stopped)
      endedModules.set(this.script, this.module);
    this.changed();
    // The page tells of the end once the terminal has drawn all that was written.
    if (this.feed !== null)
      this.feed.drawn().then(() => this.onExit(status));
    else
      this.onExit(status);
  }

  // Ends the run from the page: the program, standing in a read or a turn, never goes
  // on, and is dropped, and nothing of the run waits on.
  stop() {
    this.stopped = true;
    this.running = false;
    this.waitingRead = null;
    this.feed?.stop();
    this.caughtUp?.();
    this.caughtUp = null;
    this.changed();
  }
}
