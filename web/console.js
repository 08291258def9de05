// The page's console: runs one program at a time as a console runs it, and gives each
// run to console/platform_web.js as Module.console.
//
// Standard input is the terminal, where a typed line arrives with CR LF when Enter is
// pressed, Backspace edits the line and Ctrl-Z types the byte 26; or the answers given,
// read as a file is read. Standard output is the terminal, a character device that
// every output operation reaches before the program reads again; or a file whose bytes
// the page keeps. Ctrl-C is the console's interrupt. The program runs on the page's
// thread and gives the page a turn every few milliseconds, so that keys, Ctrl-C among
// them, are seen while it streams. The terminal is given the output a few times a
// second while a program streams, without the lines that would scroll out of it
// unseen; that turn waits until the page is idle, so that the browser can collect what
// a long run leaves behind (else its heaps grow to their largest). A program that
// streams faster than the terminal draws even so waits in its turn until the terminal
// has caught up.
"use strict";

const consoleLimits = {
  turnEveryMs: 15,
  // While a program streams, the terminal is given its output so often, at the most.
  terminalEveryMs: 100,
  writesBetweenClocks: 64,
  // Bytes written and not yet drawn by the terminal: above the first, the program waits
  // in its turn until they are below the second.
  terminalBehind: 1 << 20,
  terminalCaughtUp: 1 << 18,
  // Output held for the terminal until the page's turn, at the most.
  heldForTerminal: 1 << 18,
  // Bytes written and not yet taken by a test, which takes them as from a pipe: as much
  // as a pipe holds.
  pipeHolds: 1 << 16,
  // A typed line longer than this is cut, as a console's line buffer is.
  typedLine: 4096,
  // Output taken as a file may hold so much; then the program ends as on a full disk.
  outputFile: 256 << 20,
};

// The scripts of the programs loaded so far, by their address.
const loadedScripts = new Map();

function loadScript(url) {
  if (!loadedScripts.has(url)) {
    loadedScripts.set(url, new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error("the program " + url + " could not be loaded"));
      document.head.appendChild(script);
    }));
  }
  return loadedScripts.get(url);
}

// A settled turn of the page: the next task, after the keys and the drawing queued.
// One channel serves every turn: a channel made for each would be a pair of ports
// and a pipe between them, 60 times a second.
const turnChannel = new MessageChannel();
const turnsWaiting = [];
turnChannel.port1.onmessage = () => turnsWaiting.shift()();

function nextTask() {
  return new Promise((resolve) => {
    turnsWaiting.push(resolve);
    turnChannel.port2.postMessage(0);
  });
}

// A turn that leaves the page idle for a moment once it has drawn; in 100 ms at the
// most.
function idleTurn() {
  return new Promise((resolve) => requestIdleCallback(resolve, {timeout: 100}));
}

const encoder = new TextEncoder();
const tourTitleEnd = encoder.encode(". reseni\r\n");

// What a run has written: bytes, lines, and the tours of knight_tours.
class OutputCount {
  constructor(countTours) {
    this.bytes = 0;
    this.lines = 0;
    this.tours = 0;
    this.countTours = countTours;
    this.matched = 0;  // bytes of the end of a tour's title that the last write ended in
  }

  // The bytes from from to end.
  add(bytes, from, end) {
    this.bytes += end - from;
    let lines = 0;
    for (let at = from; at < end; ++at) {
      if (bytes[at] === 10)
        ++lines;
    }
    this.lines += lines;
    if (!this.countTours)
      return;
    let at = this.matched > 0 ? this.goOn(bytes, from, end, this.matched) : from;
    while (at < end)
      at = bytes[at] === 46 ? this.goOn(bytes, at + 1, end, 1) : at + 1;
  }

  // Matches the end of a tour's title, "N. reseni" and its CR LF, from its matched-th
  // byte at bytes[at]: counts a whole one, keeps how much of one the bytes end in;
  // gives where the match stopped.
  goOn(bytes, at, end, matched) {
    while (matched < tourTitleEnd.length && at < end && bytes[at] === tourTitleEnd[matched]) {
      ++matched;
      ++at;
    }
    this.matched = 0;
    if (matched === tourTitleEnd.length)
      ++this.tours;
    else if (at === end)
      this.matched = matched;
    return at;
  }
}

// Copies size bytes: a few by hand, which makes no view of them.
function copyBytes(to, toAt, from, fromAt, size) {
  if (size > 256) {
    to.set(from.subarray(fromAt, fromAt + size), toAt);
    return;
  }
  for (let i = 0; i < size; ++i)
    to[toAt + i] = from[fromAt + i];
}

// Whether bytes are text that only prints, moves back or ends lines.
function plainText(bytes) {
  for (let at = 0; at < bytes.length; ++at) {
    const byte = bytes[at];
    if ((byte < 32 || byte > 126) && byte !== 13 && byte !== 10 && byte !== 9 && byte !== 8)
      return false;
  }
  return true;
}

// One run of a program.
//   name: the program; script: the address of its script (programs/NAME.js)
//   terminal: an xterm Terminal for a typed input or a device output, or null
//   answers: a Uint8Array read as a file, or null for the terminal's typed lines
//   outputAsFile: the output is a file whose bytes the page keeps
//   outputIsDevice: with no terminal and no file, whether the output that a test takes
//     as from a pipe is a device (the page's console) or not (a pipe)
//   onExit(status), onMessage(text): what the page shows outside the program's bytes
class ConsoleRun {
  constructor({name, script, terminal, answers, outputAsFile, outputIsDevice = !outputAsFile, onExit, onMessage}) {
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
    this.typed = [];        // bytes of the lines typed, delivered and not read
    this.typedToEnd = false;  // no line comes after those delivered (a test's answers)
    this.line = [];         // the line being typed
    this.lineCut = false;   // it reached the longest a typed line may be
    this.afterCr = false;   // the last key was Enter as CR: an LF after it is the same key
    this.inEscape = false;  // keys of an escape sequence (arrows), which edit nothing
    this.waitingRead = null;
    this.requests = 0;      // Ctrl-C pressed and not yet seen by the program
    this.stopped = false;
    this.status = null;
    this.file = new Uint8Array(1 << 16);  // the output kept, as a file or for a test
    this.fileSize = 0;
    this.behind = 0;        // bytes written to the terminal and not drawn yet
    // Those of them not yet given to it, until the page's turn.
    this.held = terminal !== null && !outputAsFile ? new Uint8Array(consoleLimits.heldForTerminal) : null;
    this.heldSize = 0;
    this.spareHeld = [];  // buffers of output held before, drawn since
    this.caughtUp = null;
    this.lastTurn = performance.now();
    this.lastPass = this.lastTurn;  // when the terminal was last given output
    this.writesUnclocked = 0;
    this.started = performance.now();
    this.ended = null;
    this.count = new OutputCount(name === "knight_tours");
    this.counted = 0;  // bytes of the output kept that the count has seen
  }

  async start() {
    await loadScript(this.script);
    const factory = window["start_" + this.name];
    if (typeof factory !== "function")
      throw new Error("the script " + this.script + " holds no program " + this.name);
    factory({console: this.programConsole(), print: () => {}, printErr: () => {}});
  }

  // What the program's side asks of the console (console/platform_web.js).
  programConsole() {
    return {
      outputIsDevice: this.outputIsDevice,
      read: (size) => this.read(size),
      write: (memory, at, size) => this.write(memory, at, size),
      turnDue: () => this.turnDue(),
      turn: () => this.turn(),
      request: () => this.takeRequest(),
      exit: (status) => this.exit(status),
    };
  }

  // ---- Standard input ----

  read(size) {
    this.passHeld();
    if (this.answers !== null) {
      if (this.answersRead >= this.answers.length)
        return Promise.resolve(null);
      const piece = this.answers.subarray(this.answersRead, this.answersRead + size);
      this.answersRead += piece.length;
      return Promise.resolve(piece);
    }
    return new Promise((resolve) => {
      this.waitingRead = {size, resolve};
      this.deliver();
    });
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
      waiting.resolve(Uint8Array.from(this.typed.splice(0, size)));
    } else if (this.typedToEnd) {
      this.waitingRead = null;
      waiting.resolve(null);
    }
  }

  // Keys typed at the terminal (what xterm's onData gives), or pasted: as a console
  // edits a line.
  type(keys) {
    if (this.stopped || this.status !== null)
      return;
    let echo = "";
    for (const key of keys) {
      const code = key.codePointAt(0);
      if (this.inEscape) {
        this.inEscape = !(code >= 0x40 && code <= 0x7e && key !== "[" && key !== "O");
        continue;
      }
      if (key === "\n" && this.afterCr) {
        this.afterCr = false;
        continue;
      }
      this.afterCr = key === "\r";
      if (key === "\x1b") {
        this.inEscape = true;
      } else if (key === "\x03") {
        this.interrupt();
      } else if (key === "\r" || key === "\n") {
        echo += "\r\n";
        this.typed.push(...this.line, 13, 10);
        this.line = [];
        this.lineCut = false;
      } else if (key === "\x7f" || key === "\b") {
        if (this.line.length > 0) {
          this.line.pop();
          echo += "\b \b";
        }
      } else if (this.line.length >= consoleLimits.typedLine) {
        if (!this.lineCut)
          this.onMessage("A typed line holds at most " + consoleLimits.typedLine + " bytes; the rest is cut.");
        this.lineCut = true;
      } else {
        const bytes = encoder.encode(key);
        this.line.push(...bytes);
        echo += key === "\x1a" ? "^Z" : key;
      }
    }
    if (echo !== "" && this.terminal !== null) {
      this.passHeld();  // the echo comes after what the program wrote before
      this.terminal.write(echo);
    }
    this.deliver();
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
  // write makes no object, however many a program makes.
  write(memory, at, size) {
    if (this.stopped)
      return size;
    if (this.outputAsFile) {
      if (this.fileSize + size > consoleLimits.outputFile) {
        this.onMessage("The output file holds " + consoleLimits.outputFile + " bytes at most, as a disk that is full.");
        return -2;
      }
      this.keep(memory, at, size);
    } else if (this.terminal !== null) {
      this.hold(memory, at, size);
    } else {
      this.keep(memory, at, size);
    }
    if (this.terminal !== null && !this.outputAsFile)
      this.count.add(memory, at, at + size);  // output kept is counted when the count is asked for
    this.changed();
    return size;
  }

  // Output for the terminal is held until a turn of the page passes it on, when it can
  // be drawn at all: then the terminal takes it in one piece, however many writes made it.
  hold(memory, at, size) {
    if (this.heldSize + size > this.held.length) {
      this.skipScrolledOut();
      if (this.heldSize + size > this.held.length)
        this.giveHeld();
    }
    this.behind += size;
    if (size > this.held.length) {
      this.passToTerminal(memory.slice(at, at + size));
      return;
    }
    copyBytes(this.held, this.heldSize, memory, at, size);
    this.heldSize += size;
  }

  // Lines held that would scroll out of the terminal's scrollback before it draws are
  // never given to it, as a terminal's jump scroll skips them: it is given the last
  // lines that fill its scrollback and its screen, from the CR LF before them, and so
  // shows and keeps what it would have. Only plain text is skipped: anything else may
  // change how the terminal shows what follows.
  skipScrolledOut() {
    let cut = this.heldSize;
    for (let lines = this.terminal.options.scrollback + this.terminal.rows; lines > 0; --lines) {
      cut = cut > 0 ? this.held.lastIndexOf(10, cut - 1) : -1;
      if (cut < 0)
        return;
    }
    if (cut === 0 || this.held[cut - 1] !== 13 || !plainText(this.held.subarray(0, cut - 1)))
      return;
    this.held.copyWithin(0, cut - 1, this.heldSize);
    this.heldSize -= cut - 1;
    this.behind -= cut - 1;
  }

  passHeld() {
    if (this.heldSize === 0)
      return;
    this.skipScrolledOut();
    this.giveHeld();
  }

  // The terminal keeps the piece given until it has drawn it; then its buffer holds
  // output again, so that a long run makes no new buffers.
  giveHeld() {
    if (this.heldSize === 0)
      return;
    this.lastPass = performance.now();
    const given = this.held;
    const piece = given.subarray(0, this.heldSize);
    this.held = this.spareHeld.pop() || new Uint8Array(consoleLimits.heldForTerminal);
    this.heldSize = 0;
    this.passToTerminal(piece, () => this.spareHeld.push(given));
  }

  // A piece counted in behind until the terminal has drawn it.
  passToTerminal(piece, drawn = () => {}) {
    this.terminal.write(piece, () => {
      this.behind -= piece.length;
      drawn();
      this.wakeWhenCaughtUp();
    });
  }

  // Whether the output's reader is behind, so that the program must wait: the terminal
  // has not drawn enough yet, or a test has not taken enough; a file takes all at once.
  readerBehind(caughtUp) {
    if (this.outputAsFile)
      return false;
    if (this.terminal !== null)
      return this.behind > (caughtUp ? consoleLimits.terminalCaughtUp : consoleLimits.terminalBehind);
    return this.fileSize > (caughtUp ? 0 : consoleLimits.pipeHolds);
  }

  wakeWhenCaughtUp() {
    if (this.caughtUp !== null && !this.readerBehind(true)) {
      const resolve = this.caughtUp;
      this.caughtUp = null;
      resolve();
    }
  }

  keep(memory, at, size) {
    if (this.fileSize + size > this.file.length) {
      const larger = new Uint8Array(Math.max(2 * this.file.length, this.fileSize + size));
      larger.set(this.file.subarray(0, this.fileSize));
      this.file = larger;
    }
    copyBytes(this.file, this.fileSize, memory, at, size);
    this.fileSize += size;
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
    if (performance.now() - this.lastPass >= consoleLimits.terminalEveryMs && this.heldSize > 0) {
      this.passHeld();
      await idleTurn();
    }
    await nextTask();
    while (this.readerBehind(false) && this.requests === 0 && !this.stopped)
      await new Promise((resolve) => { this.caughtUp = resolve; });
    if (this.stopped)
      await new Promise(() => {});  // the run has been ended: its program never goes on
    this.lastTurn = performance.now();
  }

  // Settles when the program next writes or ends, or after ms milliseconds.
  nextChange(ms) {
    return new Promise((resolve) => {
      this.onChange = resolve;
      setTimeout(resolve, ms);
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
    if (this.counted < this.fileSize) {
      this.count.add(this.file, this.counted, this.fileSize);
      this.counted = this.fileSize;
    }
    return this.count;
  }

  // What was written where no terminal is since the last time, taken.
  takeOutput() {
    this.progress();
    const taken = this.file.slice(0, this.fileSize);
    this.fileSize = 0;
    this.counted = 0;
    this.wakeWhenCaughtUp();
    return taken;
  }

  // The output taken as a file, or written where no terminal is: its bytes.
  output() {
    return this.file.subarray(0, this.fileSize);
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
    this.ended = performance.now();
    this.changed();
    // The page tells of the end once the terminal has drawn all that was written.
    if (this.terminal !== null && !this.outputAsFile) {
      this.passHeld();
      this.terminal.write("", () => this.onExit(status));
    }
    else
      this.onExit(status);
  }

  // Ends the run from the page: the program, standing in a read or a turn, never goes
  // on, and is dropped.
  stop() {
    this.stopped = true;
    this.waitingRead = null;
    if (this.caughtUp !== null)
      this.caughtUp();
  }
}

// What a status means, in plain words.
function statusMeaning(status) {
  const meanings = {
    0: "a normal end",
    100: "the input ended before a usable answer came",
    101: "the output could not be written whole: no room left",
    106: "an answer was not a whole number in the accepted form and range",
    202: "the stack budget of 16384 bytes is exhausted",
    255: "ended by Ctrl-C",
  };
  return meanings[status] || "a read or a write failed (code " + status + ")";
}
