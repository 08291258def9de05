// The knight's tours of a run, read from its tour blocks as they pass to the terminal
// ("K. reseni", then the board's lines, each cell the step at which the knight entered
// it, three columns a cell): the first thousand kept and the latest, each checked
// against the knight's rules before it is drawn as the board with the knight's path.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const toursKept = 1000;

// A text as it stands in a regular expression.
const literally = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// A block that is not a tour: why, said in the language shown whenever it is said.
function refused(number, why, ...details) {
  return {number, get error() {
    return typeof words[why] === "function" ? words[why](...details) : words[why];
  }};
}

// The tour of a block's board lines (after its header), or why they are none: each of
// the N lines N cells of three columns, every step from 1 to N*N once, 1 in the corner,
// and each step a knight's move from the one before.
export function readTourBoard(number, lines) {
  const size = lines.length;
  if (size < 1 || size > 8)
    return refused(number, "boardLines", size);
  const cells = new Uint8Array(size * size);  // by row, then column: the step there
  const place = new Int32Array(size * size + 1).fill(-1);  // the cell of each step
  for (let row = 0; row < size; ++row) {
    const line = lines[row];
    if (line.length !== 3 * size || !/^( {0,2}\d{1,3})+$/.test(line))
      return refused(number, "lineNotCells", row + 1, size);
    for (let column = 0; column < size; ++column) {
      const step = Number(line.slice(3 * column, 3 * column + 3));
      if (!(step >= 1 && step <= size * size) || place[step] >= 0)
        return refused(number, "stepTwice", step);
      cells[row * size + column] = step;
      place[step] = row * size + column;
    }
  }
  if (place[1] !== 0)
    return refused(number, "startNotInCorner");
  for (let step = 2; step <= size * size; ++step) {
    const from = place[step - 1];
    const to = place[step];
    const rows = Math.abs(Math.floor(from / size) - Math.floor(to / size));
    const columns = Math.abs((from % size) - (to % size));
    if (rows * columns !== 2)
      return refused(number, "notKnightsMove", step);
  }
  return {number, size, cells, place};
}

// A whole block's text, from its header on (its number, then title and its line
// end): the tour, or why it is none.
export function readTourBlock(text, title) {
  const header = new RegExp("^(\\d+)" + literally(title) + "\r\n").exec(text);
  if (header === null)
    return refused(0, "noHeader");
  const lines = text.slice(header[0].length).split("\r\n");
  if (lines[lines.length - 1] === "")
    lines.pop();
  return readTourBoard(Number(header[1]), lines);
}

// The blocks in the output as it passes: a block is read once its board is whole (its
// first line says how many lines it has), a piece's end kept for the next piece.
export class TourRecord {
  // title: the end of a block's title, after its number (the catalog's).
  constructor(title) {
    this.title = title;
    this.titleBytes = Uint8Array.from(title + "\r\n", (character) => character.charCodeAt(0));
    this.header = new RegExp("\r\n(\\d+)" + literally(title) + "\r\n", "g");
    this.kept = [];           // the first tours, by number
    this.latestTour = null;   // the latest block read, a tour or not
    this.latestBytes = new Uint8Array(1024);  // past the first tours, the latest block's bytes
    this.latestLength = 0;    // and, while they are not read yet, their length
    this.blocks = 0;          // the blocks read while the first tours are kept
    // How often each cell changed from one tour kept to the next, and over how many.
    this.changes = new Float64Array(64);
    this.changesOver = 0;
    this.rest = "";           // the end of the output that may begin a block
  }

  // The latest block, read from its bytes when it is asked for: a board that follows a
  // long run reads one a drawing, and a piece of output makes nothing.
  get latest() {
    if (this.latestLength > 0) {
      this.latestTour = readTourBlock(latin1(this.latestBytes, 0, this.latestLength), this.title);
      this.latestLength = 0;
    }
    return this.latestTour;
  }

  passed(bytes, from, end) {
    if (this.kept.length >= toursKept) {
      this.keepLatest(bytes, from, end);
      return;
    }
    const text = this.rest + latin1(bytes, from, end);
    let kept = text.length;  // from where the text is kept for the next piece
    let read = 0;
    const header = this.header;
    header.lastIndex = 0;
    for (let match; (match = header.exec(text)) !== null;) {
      const board = match.index + match[0].length;
      const lines = this.boardLines(text, board);
      if (lines === null) {
        kept = match.index;  // the board goes on in the next piece
        break;
      }
      this.take(readTourBoard(Number(match[1]), lines));
      read = header.lastIndex = lines.end;
    }
    this.rest = text.slice(Math.max(read, Math.min(kept, text.length - 32), text.length - 1024));
  }

  // The last whole block of a piece, from its header on, kept as bytes; a piece without
  // one leaves the latest as it was.
  keepLatest(bytes, from, end) {
    const block = lastWholeBlock(bytes, from, end, this.titleBytes);
    if (block === null || block.end - block.start > this.latestBytes.length)
      return;
    for (let at = block.start; at < block.end; ++at)
      this.latestBytes[at - block.start] = bytes[at];
    this.latestLength = block.end - block.start;
  }

  // The lines of a board that begins at from, as many as its first line has cells of
  // three columns (lines.end: where they end), or null while they are not all there.
  boardLines(text, from) {
    const firstEnd = text.indexOf("\r\n", from);
    if (firstEnd < 0)
      return null;
    const size = Math.max(1, Math.min(8, Math.round((firstEnd - from) / 3)));
    const lines = [];
    for (let at = from; lines.length < size; ) {
      const lineEnd = text.indexOf("\r\n", at);
      if (lineEnd < 0)
        return null;
      lines.push(text.slice(at, lineEnd));
      at = lineEnd + 2;
      lines.end = at;
    }
    return lines;
  }

  take(tour) {
    ++this.blocks;
    this.latestTour = tour;
    this.latestLength = 0;
    if (tour.number === this.kept.length + 1 && this.kept.length < toursKept) {
      const before = this.kept.at(-1);
      this.kept.push(tour);
      if (before?.size === tour.size && tour.cells !== undefined) {
        for (let at = 0; at < tour.cells.length; ++at)
          this.changes[at] += before.cells[at] !== tour.cells[at] ? 1 : 0;
        ++this.changesOver;
      }
    }
  }

  // The tour of a number kept, or the latest.
  tour(number) {
    if (this.latest !== null && number === this.latest.number)
      return this.latest;
    return this.kept[number - 1] ?? null;
  }
}

// Where the last whole block of bytes[from, end) starts (its number, after the CR LF
// before it) and ends (after its board's last CR LF), or null: a block is whole once
// its board has as many lines as its first line has cells of three columns. title:
// the bytes of a block's title after its number, with their CR LF.
export function lastWholeBlock(bytes, from, end, title) {
  for (let at = end - title.length; at > from + 2; --at) {
    let match = true;
    for (let i = 0; i < title.length && match; ++i)
      match = bytes[at + i] === title[i];
    let start = at;
    while (match && start > from && bytes[start - 1] >= 48 && bytes[start - 1] <= 57)
      --start;
    if (!match || start === at || start < from + 2 || bytes[start - 1] !== 10 || bytes[start - 2] !== 13)
      continue;
    const board = at + title.length;
    const firstEnd = bytes.indexOf(13, board);
    const size = Math.round((firstEnd - board) / 3);
    if (firstEnd < 0 || firstEnd >= end || size < 1 || size > 8)
      continue;
    let blockEnd = board;
    for (let lines = 0; lines < size && blockEnd > 0; ++lines) {
      const lineEnd = bytes.indexOf(13, blockEnd);
      blockEnd = lineEnd >= 0 && lineEnd + 1 < end && bytes[lineEnd + 1] === 10 ? lineEnd + 2 : -1;
    }
    if (blockEnd > 0)
      return {start, end: blockEnd};
  }
  return null;
}

// What the search undid and redid from one tour to the next of the same size, as
// the two boards show it: the moves both begin with (kept), then the later moves of
// the first undone, the last first, and the later moves of the second made.
export function tourChange(before, after) {
  const last = after.size * after.size;
  let kept = 0;
  while (kept < last && before.place[kept + 1] === after.place[kept + 1])
    ++kept;
  return {kept, undone: last - kept, steps: 2 * (last - kept)};
}

// The board at step j of a change: the steps taken, and the place of each.
export function boardAt(before, after, change, j) {
  const last = after.size * after.size;
  if (j <= change.undone)
    return {taken: last - j, place: before.place, redone: 0};
  return {taken: change.kept + j - change.undone, place: after.place, redone: j - change.undone};
}

function latin1(bytes, from, end) {
  let text = "";
  for (let at = from; at < end; at += 1 << 13)
    text += String.fromCharCode.apply(null, bytes.subarray(at, Math.min(end, at + (1 << 13))));
  return text;
}

// The board drawn in box: its cells with their steps, the knight's moves as a line
// from the corner where it starts to its last cell, and the board as a table.
export class TourBoardView {
  constructor(box, record) {
    this.record = record;
    this.shown = 0;            // the number of the tour shown, or 0: the latest
    this.ended = false;        // the run has ended: its tours are all found
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = htmlElement("p", {class: "picture-summary"});
    const controls = this.controls = htmlElement("div", {class: "steps", role: "group"});
    this.back = htmlElement("button", {type: "button"});
    this.number = htmlElement("input", {type: "number", min: 1});
    this.forward = htmlElement("button", {type: "button"});
    this.toLatest = htmlElement("button", {type: "button"});
    controls.append(this.back, this.number, this.forward, this.toLatest);
    this.back.addEventListener("click", () => this.show(this.shownNumber() - 1));
    this.forward.addEventListener("click", () => this.show(this.shownNumber() + 1));
    this.toLatest.addEventListener("click", () => this.show(0));
    this.number.addEventListener("change", () => this.show(Number(this.number.value)));
    // The change from the tour before, stepped through, and the heat map of the changes.
    this.changeRow = htmlElement("div", {class: "steps tour-change", role: "group"});
    this.changeLabel = htmlElement("label");
    this.changeSwitch = this.changeLabel.appendChild(htmlElement("input", {type: "checkbox"}));
    this.changeText = this.changeLabel.appendChild(htmlElement("span"));
    this.heatLabel = htmlElement("label");
    this.heatSwitch = this.heatLabel.appendChild(htmlElement("input", {type: "checkbox"}));
    this.heatText = this.heatLabel.appendChild(htmlElement("span"));
    this.changeBack = htmlElement("button", {type: "button"});
    this.changeSlider = htmlElement("input", {type: "range", min: 0, max: 0, value: 0, class: "step-slider"});
    this.changeForward = htmlElement("button", {type: "button"});
    this.changeRow.append(this.changeLabel, this.heatLabel);
    this.changeSteps = htmlElement("div", {class: "steps", role: "group"});
    this.changeSteps.append(this.changeBack, this.changeSlider, this.changeForward);
    this.changeSwitch.addEventListener("change", () => this.stepChange(null));
    this.heatSwitch.addEventListener("change", () => this.draw(true));
    this.changeBack.addEventListener("click", () => this.stepChange(this.changeAt - 1));
    this.changeForward.addEventListener("click", () => this.stepChange(this.changeAt + 1));
    this.changeSlider.addEventListener("input", () => this.stepChange(Number(this.changeSlider.value)));
    this.changeSentence = htmlElement("p", {class: "picture-summary", "aria-live": "polite"});
    this.changeStep = null;  // the step of the change asked for, or null: its end, the tour
    this.changeAt = 0;  // the step of the change shown
    this.svg = svgElement("svg", {class: "tour-board", role: "img"});
    this.details = htmlElement("details", {class: "picture-text"});
    this.tableSummary = this.details.appendChild(htmlElement("summary"));
    this.table = htmlElement("table");
    this.details.append(this.table);
    box.append(this.summary, controls, this.changeRow, this.changeSteps, this.changeSentence, this.svg, this.details);
    this.drawnTour = undefined;
    this.label();
  }

  // The words that do not change while the run goes; a board drawn is said again.
  label() {
    this.heading.textContent = words.boardHeading;
    this.controls.setAttribute("aria-label", words.toursKept);
    this.back.textContent = words.back;
    this.number.setAttribute("aria-label", words.tourNumber);
    this.forward.textContent = words.forward;
    this.toLatest.textContent = words.latest;
    this.tableSummary.textContent = words.boardTable;
    this.svg.setAttribute("aria-label", words.boardLabel);
    this.changeRow.setAttribute("aria-label", words.tourChanges);
    this.changeSteps.setAttribute("aria-label", words.changeSteps);
    this.changeText.textContent = " " + words.tourChange;
    this.heatText.textContent = " " + words.tourHeat;
    this.changeBack.textContent = words.back;
    this.changeForward.textContent = words.forward;
    this.changeSlider.setAttribute("aria-label", words.changeSteps);
    this.drawnTour = undefined;
    this.board = null;
  }

  shownNumber() {
    return this.shown === 0 ? this.record.latest?.number ?? 0 : this.shown;
  }

  // The run has ended: the tours read are all it found.
  endWith() {
    this.ended = true;
  }

  // Shows the tour of a number: one kept, or else the latest (0).
  show(number) {
    this.shown = number >= 1 && number <= this.record.kept.length ? number : 0;
    this.changeStep = null;
    this.draw(true);
  }

  // Shows a step of the change from the tour before (null: its end).
  stepChange(step) {
    this.changeStep = step;
    this.draw(true);
  }

  draw(anew = false) {
    const record = this.record;
    const tour = this.shown === 0 ? record.latest : record.tour(this.shown);
    const kept = record.kept.length;
    const latest = record.latest;
    this.summary.textContent = latest === null ? words.noTour
      : words.boardSummary(latest.number, kept, tour?.number ?? 0, this.shown === 0, this.ended);
    this.back.disabled = tour === null || tour.number <= 1;
    this.forward.disabled = tour === null || this.shown === 0;
    this.number.max = String(record.latest?.number ?? 1);
    if (document.activeElement !== this.number)
      this.number.value = tour === null ? "" : String(tour.number);
    if (tour === this.drawnTour && !anew)
      return;
    this.drawnTour = tour;
    if (tour === null)
      this.svg.replaceChildren();
    else if (tour.error !== undefined)
      this.drawWarning(tour);
    else
      this.drawTour(tour);
  }

  drawWarning(tour) {
    const text = svgElement("text", {class: "tour-warning", x: 8, y: 24});
    text.textContent = words.notATour(tour.number, tour.error);
    this.svg.setAttribute("viewBox", "0 0 400 40");
    this.svg.setAttribute("aria-label", text.textContent);
    this.svg.replaceChildren(text);
    this.table.replaceChildren();
    this.board = null;
  }

  // The tour before one shown, where the change to it can be drawn: of the same size,
  // and a tour.
  tourBefore(tour) {
    const before = this.changeSwitch.checked && tour.number >= 2 ? this.record.tour(tour.number - 1) : null;
    return before?.size === tour.size && before.place !== undefined ? before : null;
  }

  // The board of a size is made once; each tour drawn then changes its steps and its
  // line in place, so that a board that follows a long run makes nothing new. With the
  // change on, the board is the one at the change's step; with the heat map, each cell
  // is shaded by how often it changed.
  drawTour(tour) {
    const size = tour.size;
    const last = size * size;
    if (this.board?.size !== size)
      this.makeBoard(size);
    const board = this.board;
    const before = this.tourBefore(tour);
    const change = before === null ? null : tourChange(before, tour);
    const step = change === null ? 0 : Math.max(0, Math.min(this.changeStep ?? change.steps, change.steps));
    const state = change === null ? {taken: last, place: tour.place} : boardAt(before, tour, change, step);
    const mostChanges = Math.max(0, ...this.record.changes.subarray(0, last));
    this.showChange(tour, change, step, mostChanges);
    const cell = 40;
    const centre = (at) => [(at % size) * cell + cell / 2, Math.floor(at / size) * cell + cell / 2];
    const stepOf = new Uint8Array(last);
    const points = [];
    for (let s = 1; s <= state.taken; ++s) {
      stepOf[state.place[s]] = s;
      points.push(centre(state.place[s]).join(","));
    }
    board.path.setAttribute("points", points.join(" "));
    const [startX, startY] = centre(state.place[1]);
    const [endX, endY] = centre(state.place[state.taken]);
    board.start.setAttribute("cx", startX);
    board.start.setAttribute("cy", startY);
    board.end.setAttribute("x", endX - 14);
    board.end.setAttribute("y", endY - 14);
    const heat = this.heatSwitch.checked;
    const most = Math.max(1, mostChanges);
    for (let at = 0; at < last; ++at) {
      const shown = stepOf[at] === 0 ? "" : String(stepOf[at]);
      board.steps[at].data = shown;
      board.cells[at].data = heat ? number(this.record.changes[at]) : shown;
      const freed = change !== null && stepOf[at] === 0;
      const redone = change !== null && stepOf[at] > change.kept && state.place === tour.place;
      board.rects[at].classList.toggle("freed", freed);
      board.rects[at].classList.toggle("redone", redone);
      board.heat[at].setAttribute("fill-opacity", heat ? (0.75 * this.record.changes[at] / most).toFixed(3) : "0");
    }
    board.caption.data = heat ? words.heatCaption(this.record.changesOver) : words.tourCaption(tour.number);
    this.svg.setAttribute("aria-label", words.tourLabel(tour.number, size));
  }

  // The controls and the sentence of the change shown.
  showChange(tour, change, step, mostChanges) {
    const on = this.changeSwitch.checked;
    this.changeSteps.hidden = change === null;
    this.changeSentence.hidden = !on && !this.heatSwitch.checked;
    const sentences = [];
    if (on)
      sentences.push(change === null ? words.noTourBefore(tour.number) : words.changeShown(tour.number, tour.size * tour.size, change.kept, step, change.steps));
    if (this.heatSwitch.checked)
      sentences.push(words.heatShown(this.record.changesOver, mostChanges));
    this.changeSentence.textContent = sentences.join(" ");
    if (change === null)
      return;
    this.changeAt = step;
    this.changeSlider.max = change.steps;
    this.changeSlider.value = step;
    this.changeBack.disabled = step <= 0;
    this.changeForward.disabled = step >= change.steps;
  }

  makeBoard(size) {
    const cell = 40;
    const parts = [];
    const rects = [];
    const heat = [];
    for (let at = 0; at < size * size; ++at) {
      const dark = (Math.floor(at / size) + at % size) % 2 === 1;
      rects.push(svgElement("rect", {class: dark ? "cell dark" : "cell", x: (at % size) * cell, y: Math.floor(at / size) * cell,
        width: cell, height: cell}));
      heat.push(svgElement("rect", {class: "heat", x: (at % size) * cell, y: Math.floor(at / size) * cell, width: cell,
        height: cell, "fill-opacity": 0}));
    }
    parts.push(...rects, ...heat);
    const path = svgElement("polyline", {class: "knight-path"});
    const start = svgElement("circle", {class: "path-start", r: 15});
    const end = svgElement("rect", {class: "path-end", width: 28, height: 28, rx: 3});
    parts.push(path, start, end);
    const steps = [];
    for (let at = 0; at < size * size; ++at) {
      const text = svgElement("text", {class: "step", x: (at % size) * cell + cell / 2, y: Math.floor(at / size) * cell + cell / 2 + 5});
      steps.push(text.appendChild(document.createTextNode("")));
      parts.push(text);
    }
    this.svg.setAttribute("viewBox", "0 0 " + size * cell + " " + size * cell);
    this.svg.replaceChildren(...parts);
    const caption = htmlElement("caption");
    const head = htmlElement("tr");
    head.append(htmlElement("td"));
    for (let column = 1; column <= size; ++column)
      head.append(htmlElement("th", {scope: "col"}, words.column(column)));
    const rows = [caption, head];
    const cells = [];
    for (let row = 0; row < size; ++row) {
      const line = htmlElement("tr");
      line.append(htmlElement("th", {scope: "row"}, words.row(row + 1)));
      for (let column = 0; column < size; ++column)
        cells.push(line.appendChild(htmlElement("td")).appendChild(document.createTextNode("")));
      rows.push(line);
    }
    this.table.replaceChildren(...rows);
    this.board = {size, path, start, end, steps, cells, rects, heat, caption: caption.appendChild(document.createTextNode(""))};
  }
}
