// A line of the terminal marked and scrolled to: the trace line of the call that the
// pictures show. The line is found in what the terminal keeps, from its end, as the
// fromLast-th line that ends with the text; one scrolled out of the terminal is not
// marked.
export class TerminalMark {
  constructor(terminal) {
    this.terminal = terminal;
    this.marker = null;
    this.decoration = null;
  }

  // Whether the line was found and marked.
  show(text, fromLast) {
    this.clear();
    const buffer = this.terminal.buffer.active;
    let seen = 0;
    for (let row = buffer.length - 1; row >= 0; --row) {
      if (!buffer.getLine(row).translateToString(true).endsWith(text) || ++seen < fromLast)
        continue;
      this.marker = this.terminal.registerMarker(row - (buffer.baseY + buffer.cursorY));
      this.decoration = this.terminal.registerDecoration({marker: this.marker, width: this.terminal.cols,
        backgroundColor: "#ffd88a", foregroundColor: "#000000"}) ?? null;
      this.terminal.scrollToLine(Math.max(0, row - (this.terminal.rows >> 1)));
      return true;
    }
    return false;
  }

  clear() {
    this.decoration?.dispose();
    this.marker?.dispose();
    this.decoration = null;
    this.marker = null;
  }
}
