// Where the stack budget ran out: the calls open when a guard refused one, each a box
// of the bytes it was charged, laid out along the budget in rows of 1024 bytes as a
// map of it, the refused call's last, past the guard's limit with its frame. A table
// beside it gives the charges in runs of equal ones.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const bytesARow = 1024;
const rowHeight = 16;
const rowWidth = 512;

export class BudgetMapView {
  constructor(box, tree, plot) {
    this.tree = tree;
    this.plot = plot;
    this.box = box;
    this.drawnFor = null;
    box.hidden = true;
  }

  label() {
    this.drawnFor = null;
    this.draw();
  }

  // The charges as runs of equal ones: [bytes each, calls].
  runs() {
    const runs = [];
    const charges = this.tree.charges;
    for (let i = 0; i < charges.length - 1; ++i) {
      if (runs.length > 0 && runs.at(-1)[0] === charges[i])
        ++runs.at(-1)[1];
      else
        runs.push([charges[i], 1]);
    }
    return runs;
  }

  draw() {
    const charges = this.tree.charges;
    if (charges === null || this.drawnFor === charges)
      return;
    this.drawnFor = charges;
    const {budget, limit} = this.plot;
    const box = this.box;
    box.hidden = false;
    const total = charges.reduce((sum, charge) => sum + charge, 0);
    box.replaceChildren(htmlElement("h3", {}, words.mapHeading),
      htmlElement("p", {class: "picture-summary"}, words.mapSummary(charges.length - 1, total, limit, budget)));
    const rows = Math.ceil(budget / bytesARow);
    const scale = rowWidth / bytesARow;
    const svg = svgElement("svg", {class: "budget-map", "aria-hidden": "true", viewBox: "0 0 " + rowWidth + " " + rows * rowHeight,
      preserveAspectRatio: "xMinYMin meet"});
    // The bytes from..to, in the rows they cross.
    const span = (from, to, attributes) => {
      for (let at = from; at < to;) {
        const row = Math.floor(at / bytesARow);
        const end = Math.min(to, (row + 1) * bytesARow);
        svg.append(svgElement("rect", {...attributes, x: (at - row * bytesARow) * scale, y: row * rowHeight + 1,
          width: (end - at) * scale, height: rowHeight - 2}));
        at = end;
      }
    };
    span(limit, budget, {class: "map-reserve"});
    let at = 0;
    charges.forEach((charge, i) => {
      const last = i === charges.length - 1;
      span(at, at + charge, {class: last ? "map-refused" : i % 2 === 0 ? "map-call" : "map-call other"});
      at += charge;
    });
    const limitRow = Math.floor(limit / bytesARow);
    const limitX = (limit - limitRow * bytesARow) * scale;
    svg.append(svgElement("line", {class: "map-limit", x1: limitX, x2: limitX, y1: limitRow * rowHeight - 2,
      y2: (limitRow + 1) * rowHeight + 2}));
    box.append(htmlElement("div", {class: "map-frame"}, ""));
    box.lastChild.append(svg);
    const details = htmlElement("details", {class: "picture-text"});
    details.append(htmlElement("summary", {}, words.mapTable));
    const table = htmlElement("table");
    const head = htmlElement("tr");
    for (const title of [words.mapCalls, words.mapEach, words.mapBytes])
      head.append(htmlElement("th", {scope: "col"}, title));
    table.append(head);
    const row = (...cells) => {
      const made = htmlElement("tr");
      made.append(...cells.map((cell) => htmlElement("td", {}, cell)));
      table.append(made);
    };
    for (const [each, calls] of this.runs())
      row(number(calls), number(each), number(each * calls));
    row(words.mapRefused, number(charges.at(-1)), number(charges.at(-1)));
    details.append(table);
    box.append(details);
  }
}
