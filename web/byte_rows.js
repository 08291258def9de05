// The lines a text program reads and writes, as rows of byte boxes in the order the
// bytes moved: each byte a box with its character and its code, a blank, a line end
// or a backspace shown as what it is. The last few lines are kept, each up to a size.
import {htmlElement} from "./helpers.js";
import {words} from "./words.js";

const byteNames = {8: "BS", 9: "TAB", 10: "LF", 13: "CR", 26: "^Z", 32: "\u2423"};

export class ByteRows {
  constructor(rowsKept = 8, bytesInRow = 160) {
    this.rowsKept = rowsKept;
    this.bytesInRow = bytesInRow;
    this.rows = [];  // {kind: "read" or "written", bytes: [], more: bytes past bytesInRow, ended}
  }

  read(bytes) {
    this.add("read", bytes, 0, bytes.length);
  }

  wrote(memory, at, size) {
    this.add("written", memory, at, at + size);
  }

  add(kind, bytes, from, end) {
    let row = this.rows[this.rows.length - 1];
    for (let at = from; at < end; ++at) {
      if (row === undefined || row.kind !== kind || row.ended) {
        row = {kind, bytes: [], more: 0, ended: false};
        this.rows.push(row);
        if (this.rows.length > this.rowsKept)
          this.rows.shift();
      }
      if (row.bytes.length < this.bytesInRow)
        row.bytes.push(bytes[at]);
      else
        ++row.more;
      row.ended = bytes[at] === 10;
    }
  }
}

// The rows drawn in box: each an ordered list of its boxes, which is also what a screen
// reader reads.
export class ByteRowsView {
  constructor(box, rows) {
    this.rows = rows;
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = htmlElement("p", {class: "picture-summary"});
    this.list = htmlElement("div", {class: "byte-rows"});
    box.append(this.summary, this.list);
    this.label();
  }

  label() {
    this.heading.textContent = words.bytesHeading;
  }

  draw() {
    const rows = this.rows.rows;
    this.summary.textContent = rows.length === 0 ? words.nothingMoved : words.rowsSummary(rows.length);
    this.list.replaceChildren(...rows.map((row) => this.drawRow(row)));
  }

  drawRow(row) {
    const made = htmlElement("div", {class: "byte-row " + row.kind});
    const kind = words[row.kind];
    const title = words.rowTitle(kind, row.bytes.length + row.more);
    made.append(htmlElement("span", {class: "row-kind"}, kind));
    const boxes = htmlElement("ol", {"aria-label": title});
    for (const byte of row.bytes) {
      const named = byteNames[byte];
      const shown = named ?? (byte >= 33 && byte < 127 ? String.fromCharCode(byte) : byte.toString(16).toUpperCase().padStart(2, "0"));
      const item = htmlElement("li", {class: named !== undefined || byte < 32 || byte >= 127 ? "byte control" : "byte",
        "aria-label": (words.byteNames[byte] ?? (byte >= 33 && byte < 127 ? String.fromCharCode(byte) : words.byte)) + " " + byte});
      item.append(htmlElement("span", {class: "glyph", "aria-hidden": "true"}, shown),
        htmlElement("span", {class: "code", "aria-hidden": "true"}, String(byte)));
      boxes.append(item);
    }
    made.append(boxes);
    if (row.more > 0)
      made.append(htmlElement("span", {class: "row-more"}, words.moreInRow(row.more)));
    return made;
  }
}
