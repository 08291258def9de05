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
    // The boxes of the bytes from..to, in the rows they cross, as the parts of a path:
    // one path of each kind of box, however many calls.
    const span = (from, to) => {
      let parts = "";
      for (let at = from; at < to;) {
        const row = Math.floor(at / bytesARow);
        const end = Math.min(to, (row + 1) * bytesARow);
        parts += "M" + ((at - row * bytesARow) * scale).toFixed(2) + " " + (row * rowHeight + 1) + "h"
          + ((end - at) * scale).toFixed(2) + "v" + (rowHeight - 2) + "h-" + ((end - at) * scale).toFixed(2) + "z";
        at = end;
      }
      return parts;
    };
    const kinds = ["", "", ""];  // the calls, every other one, and the refused
    let at = 0;
    charges.forEach((charge, i) => {
      kinds[i === charges.length - 1 ? 2 : i % 2] += span(at, at + charge);
      at += charge;
    });
    svg.append(svgElement("path", {class: "map-reserve", d: span(limit, budget)}),
      svgElement("path", {class: "map-call", d: kinds[0]}), svgElement("path", {class: "map-call other", d: kinds[1]}),
      svgElement("path", {class: "map-refused", d: kinds[2]}));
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
