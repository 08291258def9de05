// Two real runs on one budget axis: the run shown beside a second one that the learner
// starts, power_linear beside power_halving for the same X and N, or fibonacci N
// beside another N. Both plots are drawn to the same scales, bytes in use up and
// output operations across, and the deepest chain of each as a bar to one scale, with
// a table of both runs.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const width = 400;
const height = 160;
const drawEveryMs = 250;

// The program run beside each, with the same answers (null: the same program, with
// another N).
const besides = new Map([["power_linear", "power_halving"], ["power_halving", "power_linear"], ["fibonacci", null]]);

export class CompareView {
  // first: the run shown ({name, plot, tree}); runShown(): its answers; startBeside(name,
  // answers): starts the second run, giving {plot, tree, run}.
  constructor(box, first, runShown, startBeside) {
    this.box = box;
    this.first = first;
    this.runShown = runShown;
    this.startBeside = startBeside;
    this.second = null;
    this.timer = null;
    box.hidden = true;
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = box.appendChild(htmlElement("p", {class: "picture-summary"}));
    const controls = box.appendChild(htmlElement("div", {class: "steps", role: "group"}));
    this.numberLabel = controls.appendChild(htmlElement("label"));
    this.numberText = this.numberLabel.appendChild(htmlElement("span"));
    this.number = this.numberLabel.appendChild(htmlElement("input", {type: "number", min: 0, max: 65535}));
    this.start = controls.appendChild(htmlElement("button", {type: "button"}));
    this.start.addEventListener("click", () => this.run());
    // Drawn once a second run has started; till then hidden, and its Save buttons too.
    this.svg = box.appendChild(svgElement("svg", {class: "compare-plot", viewBox: "0 0 " + width + " " + (height + 84),
      role: "img", hidden: ""}));
    this.details = box.appendChild(htmlElement("details", {class: "picture-text", hidden: ""}));
    this.tableSummary = this.details.appendChild(htmlElement("summary"));
    this.table = this.details.appendChild(htmlElement("table"));
    this.label();
  }

  get other() {
    return besides.get(this.first.name) ?? this.first.name;
  }

  label() {
    this.heading.textContent = words.compareHeading;
    this.numberText.textContent = "N ";
    this.numberLabel.hidden = besides.get(this.first.name) !== null;
    this.tableSummary.textContent = words.compareTable;
    this.svg.setAttribute("aria-label", words.compareLabel);
    this.showStart();
    this.draw();
  }

  // The answers of the second run: the first's, or its X with the N asked for.
  answers() {
    const shown = this.runShown().answers;
    if (besides.get(this.first.name) !== null)
      return shown;
    return [this.number.value === "" ? shown[0] : String(Number(this.number.value))];
  }

  showStart() {
    this.start.textContent = words.compareStart(this.other, this.answers().join(", "));
  }

  // The run shown has ended: the second can be asked for.
  endWith() {
    if (!besides.has(this.first.name))
      return;
    this.box.hidden = false;
    const n = Number(this.runShown().answers.at(-1));
    if (this.number.value === "" && Number.isFinite(n))
      this.number.value = String(Math.max(1, n - 3));
    this.number.oninput = () => this.showStart();
    this.showStart();
    this.summary.textContent = words.compareOffer;
  }

  run() {
    this.stop();
    const answers = this.answers();
    this.second = {name: this.other, answers, ...this.startBeside(this.other, answers)};
    this.svg.removeAttribute("hidden");
    this.details.hidden = false;
    this.timer = setInterval(() => this.draw(), drawEveryMs);
    this.draw();
  }

  stop() {
    clearInterval(this.timer);
    this.timer = null;
    this.second?.run.stop();
  }

  draw() {
    const second = this.second;
    if (second === null)
      return;
    if (second.run.status !== null && !second.ended) {
      clearInterval(this.timer);
      this.timer = null;
      second.ended = true;
      second.tree.endWith(second.run.status);
    }
    const runs = [{...this.first, answers: this.runShown().answers, status: this.first.status()}, {...second,
      status: second.run.status}];
    const budget = this.first.plot.budget;
    const peak = Math.max(...runs.map((shown) => shown.plot.peak));
    const top = peak * 4 > budget ? budget : Math.max(16, Math.ceil(peak * 1.25 / 10) * 10);
    const operations = Math.max(1, ...runs.map((shown) => shown.plot.operations));
    const parts = [svgElement("line", {class: "compare-axis", x1: 0, y1: height, x2: width, y2: height})];
    runs.forEach((shown, i) => {
      const points = shown.plot.columns().map((column) =>
        (width * column.to / operations).toFixed(1) + "," + (height * (1 - column.most / top)).toFixed(1));
      parts.push(svgElement("polyline", {class: "compare-line run-" + i, points: points.join(" ")}));
    });
    // The deepest chain of each, to one scale.
    const deepest = Math.max(1, ...runs.map((shown) => shown.tree.deepest));
    runs.forEach((shown, i) => {
      const y = height + 8 + i * 36;
      const text = svgElement("text", {class: "compare-text", x: 0, y: y + 10});
      text.textContent = words.compareDeepest(shown.name + " " + shown.answers.join(", "), shown.tree.deepest);
      parts.push(text, svgElement("rect", {class: "compare-bar run-" + i, x: 0, y: y + 14, height: 14,
        width: Math.max(1, width * shown.tree.deepest / deepest)}));
    });
    const scale = svgElement("text", {class: "compare-text", x: 4, y: 12});
    scale.textContent = words.compareScale(top, operations);
    parts.push(scale);
    this.svg.replaceChildren(...parts);
    this.summary.textContent = words.compareSummary(runs[0].name, runs[0].answers.join(", "), runs[0].tree.deepest,
      runs[1].name, runs[1].answers.join(", "), runs[1].tree.deepest, runs[1].status);
    this.drawTable(runs);
  }

  drawTable(runs) {
    const head = htmlElement("tr");
    for (const title of ["", words.compareCalls, words.compareDeepestTitle, words.compareMost, words.compareStatus])
      head.append(htmlElement("th", {scope: "col"}, title));
    const rows = [head];
    runs.forEach((shown, i) => {
      const row = htmlElement("tr", {class: "run-" + i});
      row.append(htmlElement("th", {scope: "row"}, shown.name + " " + shown.answers.join(", ")),
        htmlElement("td", {}, number(shown.tree.calls)), htmlElement("td", {}, number(shown.tree.deepest)),
        htmlElement("td", {}, number(shown.plot.peak)), htmlElement("td", {}, shown.status === null ? "" : String(shown.status)));
      rows.push(row);
    });
    this.table.replaceChildren(...rows);
  }
}
