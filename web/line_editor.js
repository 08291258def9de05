// The editing of a typed line, as a console in line-input mode edits it: the keys
// typed (what the terminal gives for a key, or a paste) become bytes of the line and
// its echo; Enter ends the line with CR LF; Backspace removes the last character, all
// its bytes in UTF-8; Ctrl-Z types the byte 26, a lone Esc the byte 27; a key that the
// terminal gives as an escape sequence (an arrow, a function key, Alt with a key) edits
// nothing; Ctrl-C is the interrupt, whatever came before it.
const lineEditorEncoder = new TextEncoder();

// A key's sequence at keys[at], begun by Esc: how many characters it takes. Esc alone,
// at the end of what the terminal gave, is a key of its own.
function sequenceLength(keys, at) {
  if (at + 1 >= keys.length)
    return 1;
  const introducer = keys[at + 1];
  if (introducer === "[") {  // CSI: parameters, then a final byte from @ to ~
    let end = at + 2;
    while (end < keys.length && !(keys.charCodeAt(end) >= 0x40 && keys.charCodeAt(end) <= 0x7e))
      ++end;
    return Math.min(end + 1, keys.length) - at;
  }
  if (introducer === "O")  // SS3: one byte more (F1 to F4, keypad keys)
    return Math.min(3, keys.length - at);
  return 2;  // Alt with a key
}

export class LineEditor {
  // limit: the longest line; onCut(): the line reached it, and is cut.
  constructor(limit, onCut) {
    this.limit = limit;
    this.onCut = onCut;
    this.line = [];         // the bytes of the line being typed
    this.lineCut = false;
    this.afterCr = false;   // the last key was Enter as CR: an LF after it is the same key
  }

  // The keys typed: gives the echo, the lines ended (bytes with CR LF), and how many
  // times Ctrl-C was pressed.
  type(keys) {
    const typed = {echo: "", lines: [], interrupts: 0};
    for (let at = 0; at < keys.length;) {
      if (keys[at] === "\x1b") {
        const length = sequenceLength(keys, at);
        if (length === 1)
          this.add("\x1b", "^[", typed);
        at += length;
        this.afterCr = false;
        continue;
      }
      const code = keys.charCodeAt(at);
      const key = code >= 0xd800 && code < 0xdc00 ? keys.slice(at, at + 2) : keys[at];
      at += key.length;
      if (key === "\n" && this.afterCr) {
        this.afterCr = false;
        continue;
      }
      this.afterCr = key === "\r";
      if (key === "\x03") {
        ++typed.interrupts;
      } else if (key === "\r" || key === "\n") {
        typed.echo += "\r\n";
        typed.lines.push([...this.line, 13, 10]);
        this.line = [];
        this.lineCut = false;
      } else if (key === "\x7f" || key === "\b") {
        if (this.removeCharacter())
          typed.echo += "\b \b";
      } else {
        this.add(key, key === "\x1a" ? "^Z" : key, typed);
      }
    }
    return typed;
  }

  // A key's bytes onto the line, and its echo; an ASCII key, most of them, is its
  // byte, which needs no encoding.
  add(key, echo, typed) {
    const code = key.charCodeAt(0);
    const size = code < 0x80 ? 1 : code < 0x800 ? 2 : key.length > 1 ? 4 : 3;
    if (this.line.length + size > this.limit) {
      if (!this.lineCut)
        this.onCut();
      this.lineCut = true;
      return;
    }
    if (size === 1)
      this.line.push(code);
    else
      this.line.push(...lineEditorEncoder.encode(key));
    typed.echo += echo;
  }

  // The last character of the line, its lead byte and the bytes that continue it.
  removeCharacter() {
    if (this.line.length === 0)
      return false;
    while (this.line.length > 1 && (this.line[this.line.length - 1] & 0xc0) === 0x80)
      this.line.pop();
    this.line.pop();
    return true;
  }
}
