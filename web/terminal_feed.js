// The feeding of the terminal: a program's output for the terminal is held until a
// turn of the page passes it on, a few times a second while it streams, without the
// lines that would scroll out of the terminal unseen; a program that streams faster
// than the terminal draws waits in its turn until the terminal has caught up.
import {copyBytes} from "./helpers.js";

export const feedLimits = {
  // Bytes written and not yet drawn by the terminal: above the first, the program waits
  // in its turn until they are below the second.
  behind: 1 << 20,
  caughtUp: 1 << 18,
  // Output held until the page's turn, at the most.
  held: 1 << 18,
};

// Whether bytes are text that only prints, moves back or ends lines.
function plainText(bytes) {
  for (let at = 0; at < bytes.length; ++at) {
    const byte = bytes[at];
    if ((byte < 32 || byte > 126) && byte !== 13 && byte !== 10 && byte !== 9 && byte !== 8)
      return false;
  }
  return true;
}

// terminal: an xterm Terminal; passed(bytes, from, end): each piece of output as it
// leaves the feed, given to the terminal or skipped.
export class TerminalFeed {
  constructor(terminal, passed) {
    this.terminal = terminal;
    this.passed = passed;
    this.held = new Uint8Array(feedLimits.held);
    this.heldSize = 0;
    this.spareHeld = [];  // buffers of output held before, drawn since
    this.behind = 0;      // bytes written and not drawn yet, held ones among them
    this.caughtUp = null;
    this.lastPass = performance.now();  // when the terminal was last given output
  }

  // The size bytes of memory from at, which the feed copies and does not keep: the
  // terminal takes them in one piece with those held before, however many writes made
  // them.
  hold(memory, at, size) {
    if (this.heldSize + size > this.held.length) {
      this.skipScrolledOut();
      if (this.heldSize + size > this.held.length)
        this.giveHeld();
    }
    this.behind += size;
    if (size > this.held.length) {
      this.passed(memory, at, at + size);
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
    this.passed(this.held, 0, cut - 1);
    this.held.copyWithin(0, cut - 1, this.heldSize);
    this.heldSize -= cut - 1;
    this.behind -= cut - 1;
  }

  // Gives the terminal all that is held, now.
  passHeld() {
    if (this.heldSize === 0)
      return;
    this.skipScrolledOut();
    this.giveHeld();
  }

  // Whether the held output is due: it has waited long enough since the last pass.
  due(everyMs) {
    return this.heldSize > 0 && performance.now() - this.lastPass >= everyMs;
  }

  // The terminal keeps the piece given until it has drawn it; then its buffer holds
  // output again, so that a long run makes no new buffers.
  giveHeld() {
    if (this.heldSize === 0)
      return;
    this.lastPass = performance.now();
    const given = this.held;
    this.passed(given, 0, this.heldSize);
    const piece = given.subarray(0, this.heldSize);
    this.held = this.spareHeld.pop() || new Uint8Array(feedLimits.held);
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

  // Whether the terminal has drawn too little of what it was given, so that the
  // program must wait; once waiting, until it has drawn enough.
  isBehind(caughtUp) {
    return this.behind > (caughtUp ? feedLimits.caughtUp : feedLimits.behind);
  }

  // Settles once the terminal has caught up, or the feed is stopped.
  catchUp() {
    return new Promise((resolve) => { this.caughtUp = resolve; });
  }

  wakeWhenCaughtUp() {
    if (this.caughtUp !== null && !this.isBehind(true))
      this.stop();
  }

  stop() {
    const resolve = this.caughtUp;
    this.caughtUp = null;
    resolve?.();
  }

  // Settles once the terminal has drawn all it was given, the held output passed first.
  drawn() {
    this.passHeld();
    return new Promise((resolve) => this.terminal.write("", resolve));
  }
}
