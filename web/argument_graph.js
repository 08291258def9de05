// The calls of a tree by their arguments: each argument called once as a node, from the
// largest down, and each call from one argument to another as an edge with the number
// of times it was made, as the run counted them. Where a tree makes millions of calls,
// this is what they come to: the same few arguments, called again and again.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const rowHeight = 36;
// The arguments drawn at the most: the rest are in the counts' table.
const drawnMost = 200;

export class ArgumentGraphView {
  constructor(box, tree) {
    this.tree = tree;
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = box.appendChild(htmlElement("p", {class: "picture-summary"}));
    this.frame = box.appendChild(htmlElement("div", {class: "graph-frame", tabindex: "0", role: "group"}));
    this.svg = this.frame.appendChild(svgElement("svg", {class: "argument-graph", "aria-hidden": "true"}));
    this.details = box.appendChild(htmlElement("details", {class: "picture-text"}));
    this.details.addEventListener("toggle", () => this.drawTable(this.edges()));
    this.listSummary = this.details.appendChild(htmlElement("summary"));
    this.table = this.details.appendChild(htmlElement("div"));
    this.drawnFor = -1;
    this.drawnShape = "";
    this.counts = [];
    this.label();
  }

  label() {
    this.drawnShape = "";  // the counts' numbers are said again in the language shown
    this.heading.textContent = words.graphHeading;
    this.listSummary.textContent = words.graphList;
    this.frame.setAttribute("aria-label", words.graphFrame);
    this.drawnFor = -1;
  }

  // The arguments called, from the largest down, and the edges from each.
  edges() {
    const tree = this.tree;
    const shown = [];
    for (let argument = tree.largestArgument; argument >= 0 && shown.length < drawnMost; --argument) {
      if (tree.counts[argument] === 0)
        continue;
      const to = [0, 1].flatMap((which) => tree.edgeTo[2 * argument + which] < 0 ? []
        : [{to: tree.edgeTo[2 * argument + which], count: tree.edgeCount[2 * argument + which]}]);
      shown.push({argument, calls: tree.counts[argument], to});
    }
    return shown;
  }

  draw() {
    const tree = this.tree;
    if (tree.calls === this.drawnFor)
      return;
    this.drawnFor = tree.calls;
    const shown = this.edges();
    this.summary.textContent = words.graphSummary(shown.length, tree.calls);
    this.drawTable(shown);
    // The same arguments and calls as drawn: only the counts change.
    const edges = shown.flatMap((node) => node.to);
    const shape = shown.map((node) => node.argument + ">" + node.to.map((edge) => edge.to).join(",")).join(" ");
    if (shape === this.drawnShape) {
      edges.forEach((edge, i) => {
        if (this.counts[i] !== null)
          this.counts[i].textContent = "\u00d7" + number(edge.count);
      });
      return;
    }
    this.drawnShape = shape;
    this.counts = [];  // the text of each edge's count, null for an edge not drawn
    const rowOf = new Map(shown.map((node, row) => [node.argument, row]));
    this.svg.replaceChildren();
    const x = 90;
    const name = tree.whole.count > 0 ? tree.whole.label(0).replace(/\(.*$/, "") : "";
    for (const [row, node] of shown.entries()) {
      const y = row * rowHeight + 6;
      for (const edge of node.to) {
        const toRow = rowOf.get(edge.to);
        if (toRow === undefined) {
          this.counts.push(null);
          continue;
        }
        // The call to the next argument down goes straight, one further bends right, the
        // bends of rows next to each other apart.
        const span = toRow - row;
        const bend = x + 62 + 28 * (row % 2) + 30 * Math.max(0, span - 2);
        const fromY = y + 18;
        const toY = toRow * rowHeight + 6;
        const d = span === 1 ? "M" + x + " " + fromY + "V" + toY
          : "M" + (x + 40) + " " + (y + 9) + "C" + bend + " " + (y + 9) + " " + bend + " " + (toY + 9) + " " + (x + 40)
            + " " + (toY + 9);
        this.svg.append(svgElement("path", {class: "graph-edge", d}));
        const count = svgElement("text", {class: "graph-count", x: span === 1 ? x - 6 : bend - 4,
          y: span === 1 ? (fromY + toY) / 2 + 4 : (y + toY) / 2 + 14, "text-anchor": span === 1 ? "end" : "start"});
        count.textContent = "\u00d7" + number(edge.count);
        this.svg.append(count);
        this.counts.push(count);
      }
      this.svg.append(svgElement("rect", {class: "graph-node", x: x - 40, y, rx: 9, width: 80, height: 18}));
      const text = svgElement("text", {x, y: y + 13, "text-anchor": "middle"});
      text.textContent = name + "(" + node.argument + ")";
      this.svg.append(text);
    }
    this.svg.setAttribute("width", 280);
    this.svg.setAttribute("height", shown.length * rowHeight + 6);
  }

  // The edges as a table, for who cannot see them, made while it is open.
  drawTable(shown) {
    if (!this.details.open)
      return;
    const table = htmlElement("table");
    table.append(htmlElement("caption", {}, words.graphCaption));
    const head = htmlElement("tr");
    head.append(htmlElement("th", {scope: "col"}, words.graphFrom), htmlElement("th", {scope: "col"}, words.graphTo),
      htmlElement("th", {scope: "col"}, words.calls));
    table.append(head);
    for (const node of shown) {
      for (const edge of node.to) {
        const row = htmlElement("tr");
        row.append(htmlElement("td", {}, String(node.argument)), htmlElement("td", {}, String(edge.to)),
          htmlElement("td", {}, number(edge.count)));
        table.append(row);
      }
    }
    this.table.replaceChildren(table);
  }
}
