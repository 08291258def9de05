// The picture pane: what the program of a run makes visible, drawn from what the run
// gives the page (its writes with the stack count in use at each, the output as it
// passes to the terminal, its reads), never from the programs' bytes changed. The
// recursion programs get the stack budget plot and their calls; knight_tours its
// tours; the text programs the bytes they read and write. Drawn a few times a second
// while the run goes, and once more at its end.
import {ArgumentGraphView} from "./argument_graph.js";
import {BudgetMapView} from "./budget_map.js";
import {ByteRows, ByteRowsView} from "./byte_rows.js";
import {CallTree} from "./call_tree.js";
import {catalog} from "./catalog.js";
import {CallTreeView} from "./call_tree_view.js";
import {CompareView} from "./compare_runs.js";
import {htmlElement} from "./helpers.js";
import {savePicture} from "./picture_file.js";
import {routines} from "./returns.js";
import {StackPlot, StackPlotView} from "./stack_plot.js";
import {TourBoardView, TourRecord} from "./tour_board.js";
import {words} from "./words.js";

const drawEveryMs = 250;

// What a run gives each kind of picture, as the run's watcher (console.js): a class
// each, so that the run's every write makes one call that the browser can inline.
class RecursionWatch {
  constructor(plot, tree) {
    this.plot = plot;
    this.tree = tree;
  }

  budget(budget, limit) {
    this.plot.setBudget(budget, limit);
  }

  wrote(memory, at, size, inUse) {
    this.plot.add(inUse);
    this.tree.wrote(memory, at, size, inUse, this.plot.operations);
  }

  passed() {}

  read() {}
}

class ToursWatch {
  constructor(record) {
    this.record = record;
  }

  budget() {}

  wrote() {}

  passed(bytes, from, end) {
    this.record.passed(bytes, from, end);
  }

  read() {}
}

class BytesWatch {
  constructor(rows) {
    this.rows = rows;
  }

  budget() {}

  wrote(memory, at, size) {
    this.rows.wrote(memory, at, size);
  }

  passed() {}

  read(bytes) {
    this.rows.read(bytes);
  }
}

export class Pictures {
  // stepped(step): a step of the calls shown by the learner (CallTreeView's), or null.
  // runShown(): the program of the run drawn and the lines it was answered, which a
  // picture saved as a file names.
  // runBeside(name, answers, watcher): starts a second run, its answers as bytes, its
  // output kept for none, drawn by watcher: the run (console.js's).
  constructor(pane, shownSwitch, stepped = () => {}, runShown = () => ({name: "", answers: []}), runBeside = null) {
    this.pane = pane;
    this.runBeside = runBeside;
    this.status = null;
    this.stepped = stepped;
    this.runShown = runShown;
    this.saveRows = [];
    this.shownSwitch = shownSwitch;
    this.views = [];
    this.watcher = null;
    this.timer = null;
    shownSwitch.addEventListener("change", () => this.showPane());
    this.showPane();
  }

  get shown() {
    return this.shownSwitch.checked;
  }

  showPane() {
    this.pane.hidden = !this.shown;
    if (!this.shown)
      this.drop();
    else if (this.views.length === 0)
      this.say(() => words.fromNextRun);
  }

  // What the pane says where it draws nothing (text: a function that makes it).
  say(text) {
    this.saying = text;
    this.pane.querySelector(".pictures-body").replaceChildren(htmlElement("p", {class: "picture-summary"}, text()));
  }

  // The language has changed: everything is said again in it.
  relabel() {
    if (this.views.length === 0) {
      this.say(this.saying);
      return;
    }
    for (const view of this.views)
      view.label();
    this.labelSaving();
    this.draw();
  }

  // A new run of a program of the catalog: the watcher to give it, or null while the
  // pane is hidden or the output is taken as a file (written in blocks, not an
  // operation at a time). The catalog says what picture it gets, and what text of its
  // output that picture reads. firstStep: the step of the calls to show once drawn.
  watch(program, outputAsFile, firstStep = null) {
    this.drop();
    if (!this.shown)
      return null;
    if (outputAsFile) {
      this.say(() => words.fileNotDrawn);
      return null;
    }
    const body = this.pane.querySelector(".pictures-body");
    body.replaceChildren();
    const box = () => body.appendChild(htmlElement("div", {class: "picture"}));
    const kind = program.picture;
    let watcher;
    if (kind === "tours") {
      const record = new TourRecord(program.reads);
      watcher = new ToursWatch(record);
      this.views = [new TourBoardView(box(), record)];
    } else if (kind === "bytes") {
      const rows = new ByteRows();
      watcher = new BytesWatch(rows);
      this.views = [new ByteRowsView(box(), rows)];
    } else {
      const plot = new StackPlot();
      const tree = new CallTree(program.reads, routines.get(program.name) ?? null);
      watcher = new RecursionWatch(plot, tree);
      const plotView = new StackPlotView(box(), plot);
      const stepped = (step) => {
        plotView.mark(step?.operation ?? -1);
        this.stepped(step);
      };
      this.views = [plotView, new CallTreeView(box(), tree, kind, stepped, firstStep), new BudgetMapView(box(), tree, plot)];
      if (kind === "tree")
        this.views.push(new ArgumentGraphView(box(), tree));
      if (this.runBeside !== null) {
        const first = {name: program.name, plot, tree, status: () => this.status};
        this.views.push(new CompareView(box(), first, this.runShown, (name, answers) => this.startBeside(name, answers)));
      }
    }
    this.saveRows = [...body.children].map((picture, i) => this.offerSaving(picture, i + 1));
    this.watcher = watcher;
    this.timer = setInterval(() => this.draw(), drawEveryMs);
    this.draw();
    return watcher;
  }

  // Buttons that save the picture's drawing as SVG and as PNG, named after the run.
  offerSaving(picture, number) {
    const svg = picture.querySelector("svg");
    if (svg === null)
      return null;
    const row = htmlElement("div", {class: "save-picture"});
    for (const kind of ["svg", "png"]) {
      const button = row.appendChild(htmlElement("button", {type: "button", "data-kind": kind}));
      button.addEventListener("click", () => {
        const {name, answers} = this.runShown();
        const file = [name, ...answers, number].join("-").replace(/[^A-Za-z0-9_-]+/g, "_");
        savePicture(svg, kind, file, picture.querySelector("h3").textContent, words.pictureOfRun(name, answers),
          this.views[number - 1]?.fileNotes?.() ?? "");
      });
    }
    picture.append(row);
    this.labelSaving([row]);
    return row;
  }

  labelSaving(rows = this.saveRows) {
    for (const row of rows) {
      for (const button of row?.children ?? [])
        button.textContent = button.dataset.kind === "svg" ? words.saveSvg : words.savePng;
    }
  }

  draw() {
    for (const view of this.views)
      view.draw();
  }

  // A second run beside the one shown, its answers a line each: what it is drawn from,
  // and the run.
  startBeside(name, answers) {
    const plot = new StackPlot();
    const tree = new CallTree(catalog.find((program) => program.name === name).reads, routines.get(name) ?? null);
    const bytes = new TextEncoder().encode(answers.map((answer) => answer + "\r\n").join(""));
    return {plot, tree, run: this.runBeside(name, bytes, new RecursionWatch(plot, tree))};
  }

  // The run has ended with status: drawn once more, and no longer while nothing comes.
  ended(status) {
    if (this.watcher === null)
      return;
    clearInterval(this.timer);
    this.timer = null;
    this.status = status;
    for (const view of this.views)
      view.endWith?.(status);
    this.draw();
  }

  // The pictures of the run before are dropped: their drawing stops.
  drop() {
    clearInterval(this.timer);
    this.timer = null;
    this.status = null;
    for (const view of this.views)
      view.stop?.();
    this.views = [];
    this.watcher = null;
    this.say(() => "");
  }
}
