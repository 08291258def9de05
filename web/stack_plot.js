// The stack budget in use over a run, as the library's own guard counts it at each of
// the program's output operations: a plot of a fixed number of columns, each keeping
// the least and the most of the operations it covers. When the columns are full, each
// two become one, so that the plot's memory stays the same however long the run.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

export class StackPlot {
  constructor(columns = 512) {
    this.least = new Int32Array(columns);
    this.most = new Int32Array(columns);
    this.filled = 0;      // columns complete
    this.inColumn = 0;    // operations in the column being filled
    this.span = 1;        // operations a column covers
    this.operations = 0;
    this.last = 0;
    this.peak = 0;
    this.budget = 16384;  // as the program tells at its start
    this.limit = 16384;
  }

  setBudget(budget, limit) {
    this.budget = budget;
    this.limit = limit;
  }

  // The count in use at one more operation.
  add(inUse) {
    if (this.inColumn === 0) {
      if (this.filled === this.least.length)
        this.halve();
      this.least[this.filled] = inUse;
      this.most[this.filled] = inUse;
    } else {
      if (inUse < this.least[this.filled])
        this.least[this.filled] = inUse;
      if (inUse > this.most[this.filled])
        this.most[this.filled] = inUse;
    }
    if (++this.inColumn === this.span) {
      this.inColumn = 0;
      ++this.filled;
    }
    ++this.operations;
    this.last = inUse;
    if (inUse > this.peak)
      this.peak = inUse;
  }

  halve() {
    const half = this.least.length >> 1;
    for (let i = 0; i < half; ++i) {
      this.least[i] = Math.min(this.least[2 * i], this.least[2 * i + 1]);
      this.most[i] = Math.max(this.most[2 * i], this.most[2 * i + 1]);
    }
    this.filled = half;
    this.span *= 2;
  }

  // The columns drawn: those complete and the one being filled.
  columns() {
    const count = this.filled + (this.inColumn > 0 ? 1 : 0);
    const shown = [];
    for (let i = 0; i < count; ++i)
      shown.push({from: i * this.span + 1, to: Math.min((i + 1) * this.span, this.operations),
        least: this.least[i], most: this.most[i]});
    return shown;
  }
}

// The plot drawn in box: the budget from 0 to its size upwards, the operations along,
// the part kept for the library above the guard's limit shaded; with its numbers in a
// table beside it for who cannot see it.
export class StackPlotView {
  constructor(box, plot) {
    this.plot = plot;
    this.ending = null;
    this.height = 200;
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = htmlElement("p", {class: "picture-summary"});
    const frame = htmlElement("div", {class: "plot-frame"});
    this.scale = htmlElement("div", {class: "plot-scale", "aria-hidden": "true"});
    this.svg = svgElement("svg", {class: "stack-plot", viewBox: "0 0 1 200", preserveAspectRatio: "none",
      role: "img"});
    this.reserve = svgElement("rect", {class: "plot-reserve", x: 0, y: 0, width: 1});
    this.limitLine = svgElement("line", {class: "plot-limit", x1: 0, x2: 1, "vector-effect": "non-scaling-stroke"});
    this.band = svgElement("path", {class: "plot-band", "vector-effect": "non-scaling-stroke"});
    this.line = svgElement("polyline", {class: "plot-line", "vector-effect": "non-scaling-stroke"});
    this.end = svgElement("line", {class: "plot-end", y1: 0, y2: this.height, "vector-effect": "non-scaling-stroke"});
    this.marker = svgElement("line", {class: "plot-marker", y1: 0, y2: this.height, "vector-effect": "non-scaling-stroke",
      visibility: "hidden"});
    this.marked = -1;
    this.svg.append(this.reserve, this.limitLine, this.band, this.line, this.end, this.marker);
    frame.append(this.scale, this.svg);
    this.details = htmlElement("details", {class: "picture-text"});
    this.numbers = this.details.appendChild(htmlElement("summary"));
    this.table = htmlElement("table");
    this.details.append(this.table);
    this.details.addEventListener("toggle", () => this.drawTable());
    // The axes named: up, the bytes in use; across, the program's output operations.
    this.axes = htmlElement("div", {class: "plot-axes"});
    this.axisUp = this.axes.appendChild(htmlElement("span"));
    this.axisAcross = this.axes.appendChild(htmlElement("span"));
    // The whole budget on a switch, so that a run that uses little shows how far it is
    // from the guard's limit.
    this.wholeSwitch = htmlElement("input", {type: "checkbox", class: "plot-whole"});
    this.wholeSwitch.addEventListener("change", () => this.draw());
    this.wholeLabel = htmlElement("label", {class: "plot-whole-label"});
    this.wholeText = htmlElement("span");
    this.wholeLabel.append(this.wholeSwitch, " ", this.wholeText);
    box.append(this.summary, frame, this.axes, this.wholeLabel, this.details);
    this.label();
  }

  // The words that do not change while the run goes.
  label() {
    this.heading.textContent = words.plotHeading;
    this.svg.setAttribute("aria-label", words.plotLabel);
    this.numbers.textContent = words.plotNumbers;
    this.axisUp.textContent = "\u2191 " + words.plotAxisUp;
    this.wholeText.textContent = words.plotWhole;
  }

  // The plot's top: the whole budget once a run comes near it or the switch asks for it,
  // otherwise a round number above the most in use, so that a run that uses little
  // still shows its shape.
  top() {
    const plot = this.plot;
    if (plot.peak * 4 > plot.budget || this.wholeSwitch.checked)
      return plot.budget;
    const wanted = Math.max(plot.peak * 1.25, 16);
    const step = 10 ** Math.floor(Math.log10(wanted));
    return Math.ceil(wanted / step) * step;
  }

  y(bytes) {
    return this.height * (1 - bytes / this.scaleTop);
  }

  // The operation of the call that the tree shows, marked on the plot (-1: none).
  mark(operation) {
    this.marked = operation;
    this.drawMarker();
  }

  drawMarker() {
    const shown = this.marked >= 1 && this.marked <= this.plot.operations;
    this.marker.setAttribute("visibility", shown ? "visible" : "hidden");
    if (!shown)
      return;
    const x = Math.floor((this.marked - 1) / this.plot.span) + 0.5;
    this.marker.setAttribute("x1", x);
    this.marker.setAttribute("x2", x);
  }

  // The run has ended with status: where it ended by the guard, the end is marked.
  endWith(status) {
    this.ending = status;
  }

  draw() {
    const plot = this.plot;
    const columns = plot.columns();
    const width = Math.max(columns.length, 1);
    this.scaleTop = this.top();
    const wholeBudget = this.scaleTop === plot.budget;
    this.svg.setAttribute("viewBox", "0 0 " + width + " " + this.height);
    const limitY = this.y(plot.limit);
    for (const shown of [this.reserve, this.limitLine])
      shown.setAttribute("visibility", wholeBudget ? "visible" : "hidden");
    this.reserve.setAttribute("width", width);
    this.reserve.setAttribute("height", Math.max(0, limitY));
    this.limitLine.setAttribute("x2", width);
    this.limitLine.setAttribute("y1", limitY);
    this.limitLine.setAttribute("y2", limitY);
    let path = "";
    let points = "";
    columns.forEach((column, i) => {
      const top = this.y(column.most);
      points += (i + 0.5) + "," + top.toFixed(2) + " ";
      const bottom = Math.max(this.y(column.least), top + 0.8);  // a flat column still shows
      path += "M" + (i + 0.5) + " " + top.toFixed(2) + "V" + bottom.toFixed(2);
    });
    this.band.setAttribute("d", path);
    this.line.setAttribute("points", points);
    this.band.setAttribute("stroke-width", Math.max(1, Math.min(6, 512 / width)).toString());
    this.end.setAttribute("visibility", this.ending === 202 ? "visible" : "hidden");
    this.end.setAttribute("x1", width - 0.5);
    this.end.setAttribute("x2", width - 0.5);
    const labels = [htmlElement("span", {}, words.plotBytes(this.scaleTop))];
    if (wholeBudget)
      labels.push(htmlElement("span", {class: "plot-limit-label", style: "top:" + (100 * limitY / this.height).toFixed(1) + "%"},
        words.plotLimit(plot.limit)));
    labels.push(htmlElement("span", {style: "bottom:0"}, "0"));
    this.scale.replaceChildren(...labels);
    this.axisAcross.textContent = words.plotAxisAcross(Math.max(1, plot.operations)) + " \u2192";
    this.drawMarker();
    this.summary.textContent = this.describe();
    this.drawTable();
  }

  // The scale and the axes, which are words beside the drawing, for its file.
  fileNotes() {
    return words.plotFileNotes(this.scaleTop, Math.max(1, this.plot.operations));
  }

  describe() {
    const plot = this.plot;
    let text = words.plotSummary(plot.operations, plot.last, plot.peak, plot.budget, plot.limit);
    if (this.ending === 202)
      text += words.plotRanOut(plot.last);
    return text;
  }

  // The table is made only while it is open: as many rows as the plot has columns.
  drawTable() {
    if (!this.details.open)
      return;
    const head = htmlElement("tr");
    for (const title of [words.plotOperations, words.plotLeast, words.plotMost])
      head.append(htmlElement("th", {scope: "col"}, title));
    const rows = [head];
    for (const column of this.plot.columns()) {
      const row = htmlElement("tr");
      row.append(htmlElement("td", {}, column.from === column.to ? String(column.from) : column.from + "\u2013" + column.to),
        htmlElement("td", {}, String(column.least)), htmlElement("td", {}, String(column.most)));
      rows.push(row);
    }
    this.table.replaceChildren(...rows);
  }
}
