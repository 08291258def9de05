// The calls of a traced routine, from its call trace lines ("Volana fukce NAME(ARGS)")
// and the stack count in use at each: a line's caller is the latest earlier line
// written at least one call's charge lower (the rise from the first line to the
// second, its call). A lower count alone would not do: a call made while its caller
// holds a partial result pending is charged those bytes too, and so stands higher than
// the calls that its caller made before it. The calls still open above a new call have
// returned before it began, and the last ones return when the run ends well: so each
// call's return is a step of its own, after the steps of the calls it made. Its value
// is derived from the values its calls returned by its routine's rule (returns.js),
// and the first call's is checked against the result line the program writes. The
// first calls are kept as a tree, drawn with the path of calls still open and, for a
// tree, each call of an argument already seen marked as work done again; a learner
// steps through them at his own pace, or lets them play. Past what can be drawn
// legibly only the calls of each argument are counted.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const labelLongest = 32;
// The calls drawn in one task at the most, so that no task of the page takes long: the
// rest come in the next turns.
const callsDrawnATurn = 250;
// The calls open at once at the most: the budget holds fewer of the cheapest call.
const openMost = 4096;

export class CallTree {
  // lineStart: the start of every trace line (the catalog's), before the routine's name;
  // routine: its rule of values and calls (returns.js), or null where none is known.
  constructor(lineStart, routine = null, limit = 2000) {
    this.lineStart = new TextEncoder().encode(lineStart);
    this.lineStartText = lineStart;
    this.routine = routine;
    this.limit = limit;
    this.parent = new Int32Array(limit);
    this.depth = new Int32Array(limit);
    this.operation = new Int32Array(limit);  // the output operation of its trace line
    this.repeated = new Uint8Array(limit);
    this.rank = new Int32Array(limit);  // the calls of its argument before it
    this.value = new Int32Array(limit);  // what it returned, once it has
    this.returned = new Uint8Array(limit);
    // Each call's label, its trace line's bytes after the literal start, read as text
    // only when it is drawn.
    this.labelBytes = new Uint8Array(limit * labelLongest);
    this.labelLength = new Uint8Array(limit);
    this.labels = [];
    this.calls = 0;
    this.counts = new Uint32Array(64);  // calls of each last argument, grown as they come
    this.largestArgument = 0;
    // The steps: a call's beginning as its number, its return as ~number; each with the
    // output operation of the latest trace line by then.
    this.events = new Int32Array(2 * limit);
    this.eventOperation = new Int32Array(2 * limit);
    this.steps = 0;
    // The calls open, recorded or not: their number (-1 past the limit), the count in
    // use at their trace line, their first and last arguments, the calls they made and
    // the values of the first two.
    this.openNodes = new Int32Array(openMost);
    this.openInUse = new Int32Array(openMost);
    this.openFirst = new Int32Array(openMost);
    this.openLast = new Int32Array(openMost);
    this.openMade = new Int32Array(openMost);
    this.openValues = new Int32Array(2 * openMost);
    this.open = 0;
    this.callCharge = 1;
    this.operations = 0;  // the latest trace line's operation
    this.firstValue = null;  // what the first call returned, once it has
    this.result = null;  // the number the result line ends with, once it is written
    this.lastInUse = 0;  // the count in use at the latest write that is no trace line
    this.refused = null;  // the call a guard refused: {parent, label, inUse}
    this.ended = false;
  }

  get recorded() {
    return Math.min(this.calls, this.limit);
  }

  get tooLarge() {
    return this.calls > this.limit;
  }

  // A write of the program, its operation-th, made with inUse bytes of the budget in
  // use: a trace line is one write of its own.
  wrote(memory, at, size, inUse, operation) {
    const end = at + size;
    const start = this.lineStart;
    if (memory[end - 3] !== 41 || memory[end - 1] !== 10 || memory[at] !== start[0]
      || memory[at + start.length - 1] !== start[start.length - 1] || size < start.length + 4) {
      this.wroteOther(memory, at, size, inUse);
      return;
    }
    const value = numberBefore(memory, end - 3);
    if (value > 65535)
      return;
    if (value >= this.counts.length)
      this.growCounts(value);
    ++this.counts[value];
    if (value > this.largestArgument)
      this.largestArgument = value;
    this.returnAbove(inUse);
    const node = this.calls < this.limit ? this.calls : -1;
    if (this.calls++ === 1)
      this.callCharge = Math.max(1, inUse - this.openInUse[0]);
    this.operations = operation;
    if (node >= 0)
      this.record(node, memory, at, size, value, operation);
    this.begin(node, inUse, firstArgument(memory, at + start.length, end), value);
  }

  // A write that is no trace line: the result line, or the report of a failure.
  wroteOther(memory, at, size, inUse) {
    this.lastInUse = inUse;
    const end = at + size - (memory[at + size - 2] === 13 ? 2 : 1);
    if (this.calls > 0 && memory[at + size - 1] === 10 && size > 4 && memory[end - 1] >= 48 && memory[end - 1] <= 57) {
      let from = end;
      while (from > at && memory[from - 1] >= 48 && memory[from - 1] <= 57)
        --from;
      const negative = memory[from - 1] === 45;
      const sign = negative ? from - 1 : from;
      if (memory[sign - 1] === 32 && memory[sign - 2] === 61)
        this.result = (negative ? -1 : 1) * numberBefore(memory, end) | 0;
    }
  }

  // Room for the counts of arguments up to value: doubled, as few arguments are large.
  growCounts(value) {
    let length = this.counts.length;
    while (length <= value)
      length *= 2;
    const counts = new Uint32Array(length);
    counts.set(this.counts);
    this.counts = counts;
  }

  record(node, memory, at, size, value, operation) {
    this.parent[node] = this.open > 0 ? this.openNodes[this.open - 1] : -1;
    this.depth[node] = this.open;
    this.operation[node] = operation;
    this.repeated[node] = this.counts[value] > 1 ? 1 : 0;
    this.rank[node] = this.counts[value] - 1;
    const from = at + this.lineStart.length;
    const length = Math.min(size - 2 - this.lineStart.length, labelLongest);
    for (let i = 0; i < length; ++i)
      this.labelBytes[node * labelLongest + i] = memory[from + i];
    this.labelLength[node] = length;
    this.event(node);
  }

  event(event) {
    this.eventOperation[this.steps] = this.operations;
    this.events[this.steps++] = event;
  }

  begin(node, inUse, first, last) {
    if (this.open === openMost)
      return;
    const at = this.open++;
    this.openNodes[at] = node;
    this.openInUse[at] = inUse;
    this.openFirst[at] = first;
    this.openLast[at] = last;
    this.openMade[at] = 0;
  }

  // The calls that have returned before a call charged to inUse began: those open at a
  // call's charge below it or higher.
  returnAbove(inUse) {
    while (this.open > 0 && this.openInUse[this.open - 1] > inUse - this.callCharge)
      this.returnLatest();
  }

  returnLatest() {
    const at = --this.open;
    const made = this.openMade[at];
    const values = this.openValues;
    const value = this.routine === null ? 0
      : this.routine.value(this.openFirst[at], this.openLast[at], made, values[2 * at], values[2 * at + 1]);
    const node = this.openNodes[at];
    if (node >= 0) {
      this.value[node] = value;
      this.returned[node] = 1;
      this.event(~node);
    }
    if (at === 0) {
      this.firstValue = value;
    } else {
      const made = this.openMade[at - 1]++;
      if (made < 2)
        this.openValues[2 * (at - 1) + made] = value;
    }
  }

  // The run has ended with status: on 0 every call open returns; on 202 the call that
  // its guard refused is the next of the latest open, by the routine's rule.
  endWith(status) {
    this.ended = true;
    if (status === 0) {
      while (this.open > 0)
        this.returnLatest();
    } else if (status === 202 && this.routine !== null && this.calls > 0) {
      // The refused call's count lacks its own frame: a call still open above its caller
      // stands at that count or higher.
      while (this.open > 0 && this.openInUse[this.open - 1] >= this.lastInUse)
        this.returnLatest();
      const at = this.open - 1;
      const parent = at >= 0 ? this.openNodes[at] : -1;
      if (parent < 0)
        return;
      const argument = this.routine.next(this.openLast[at], this.openMade[at]);
      this.refused = {parent, label: this.label(parent).replace(/\d+\)$/, argument + ")"), inUse: this.lastInUse};
    }
  }

  // Whether the first call's value, derived, is the one the result line gives: null
  // while either is unknown.
  get valuesAgree() {
    return this.firstValue === null || this.result === null ? null : this.firstValue === this.result;
  }

  label(node) {
    if (this.labels[node] === undefined) {
      const from = node * labelLongest;
      this.labels[node] = String.fromCharCode(...this.labelBytes.subarray(from, from + this.labelLength[node]));
    }
    return this.labels[node];
  }

  // The calls open when node began: node and its callers, from the first.
  pathTo(node) {
    const path = [];
    for (let at = node; at >= 0; at = this.parent[at])
      path.unshift(at);
    return path;
  }

  // Which of the calls with its label node is, counted from the last: 1 for the last.
  fromLast(node) {
    const argument = numberBefore(this.labelBytes, node * labelLongest + this.labelLength[node] - 1);
    return this.counts[argument] - this.rank[node];
  }
}

// The whole number whose last digit stands before end.
function numberBefore(bytes, end) {
  let value = 0;
  let scale = 1;
  for (let i = end - 1, digit = bytes[i] - 48; digit >= 0 && digit <= 9; digit = bytes[--i] - 48, scale *= 10)
    value += digit * scale;
  return value;
}

// The first argument of a trace line, signed, after its opening parenthesis.
function firstArgument(memory, from, end) {
  let at = from;
  while (at < end && memory[at] !== 40)
    ++at;
  const negative = memory[++at] === 45;
  let value = 0;
  for (at += negative ? 1 : 0; at < end && memory[at] >= 48 && memory[at] <= 57; ++at)
    value = value * 10 + memory[at] - 48;
  return negative ? -value | 0 : value | 0;
}

// The tree drawn in box: each call a row in the order the calls began, below its
// caller and, for a tree, indented under it (layout "tree"), or each below the one
// before (layout "chain"); its value beside it once it has returned, and the call a
// guard refused below the last; with the steps' controls, the counts of each argument,
// and the calls as a nested list while they are few.
export class CallTreeView {
  // stepped(step): the step shown, whenever it changes ({step, operation, node, text,
  // fromLast}: its number from 0, the output operation that the plot marks, the call
  // and its trace line), or null when none is.
  // firstStep: the step to show once it is drawn (from the page's address), or null.
  constructor(box, tree, layout, stepped = () => {}, firstStep = null) {
    this.tree = tree;
    this.stepped = stepped;
    this.layout = layout;
    this.firstStep = firstStep;
    this.drawn = 0;
    this.stepsDrawn = 0;  // the steps whose calls are drawn
    this.drawingOn = 0;  // the timer of the next turn of drawing, while calls wait to be drawn
    this.step = -1;
    this.openCount = 0;  // the calls open at the step shown
    this.following = true;  // the step follows the latest until the learner steps
    this.timer = null;
    this.rowHeight = 22;
    this.zoom = 1;
    this.width = 0;
    this.nodes = [];
    this.refusedDrawn = false;
    this.refusedGroup = null;
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = htmlElement("p", {class: "picture-summary"});
    this.controls = htmlElement("div", {class: "steps", role: "group"});
    const button = (go) => {
      const made = htmlElement("button", {type: "button"});
      made.addEventListener("click", go);
      return made;
    };
    this.first = button(() => this.goTo(0));
    this.back = button(() => this.goTo(this.step - 1));
    this.play = button(() => this.playing() ? this.pause() : this.start());
    this.play.setAttribute("aria-pressed", "false");
    this.forward = button(() => this.goTo(this.step + 1));
    this.last = button(() => this.goTo(this.stepsDrawn - 1));
    this.speed = htmlElement("select");
    for (const perSecond of [1, 2, 4, 8, 16, 32])
      this.speed.append(htmlElement("option", {value: perSecond}));
    this.speed.value = "4";
    this.speed.addEventListener("change", () => this.playing() && this.start());
    this.slider = htmlElement("input", {type: "range", min: 1, max: 1, value: 1, class: "step-slider"});
    this.slider.addEventListener("input", () => this.goTo(Number(this.slider.value) - 1));
    this.zoomOut = button(() => this.zoomBy(1 / 1.5));
    this.zoomIn = button(() => this.zoomBy(1.5));
    this.stepText = htmlElement("span", {class: "step-text", "aria-live": "polite"});
    this.controls.append(this.first, this.back, this.play, this.forward, this.last, this.speed, this.slider,
      this.zoomOut, this.zoomIn, this.stepText);
    this.frame = htmlElement("div", {class: "tree-frame", tabindex: "0", role: "group"});
    this.frame.addEventListener("keydown", (event) => this.key(event));
    this.svg = svgElement("svg", {class: "call-tree", "aria-hidden": "true", width: 0, height: 0});
    this.frame.append(this.svg);
    this.refusedText = htmlElement("p", {class: "refused-call"});
    this.refusedText.hidden = true;
    this.countsBox = htmlElement("div", {class: "call-counts"});
    this.details = htmlElement("details", {class: "picture-text"});
    this.listSummary = this.details.appendChild(htmlElement("summary"));
    this.list = htmlElement("div");
    this.details.append(this.list);
    this.details.addEventListener("toggle", () => this.drawList());
    box.append(this.summary, this.controls, this.frame, this.refusedText, this.countsBox, this.details);
    this.label();
  }

  // The words that do not change while the run goes.
  label() {
    this.heading.textContent = this.layout === "tree" ? words.treeHeading : words.chainHeading;
    this.controls.setAttribute("aria-label", words.steps);
    this.first.textContent = words.firstStep;
    this.back.textContent = words.back;
    this.play.textContent = this.playing() ? words.pause : words.play;
    this.forward.textContent = words.forward;
    this.last.textContent = words.lastStep;
    this.speed.setAttribute("aria-label", words.speed);
    for (const option of this.speed.options)
      option.textContent = words.perSecond(Number(option.value));
    this.slider.setAttribute("aria-label", words.stepSlider);
    this.zoomOut.textContent = "\u2212";
    this.zoomOut.setAttribute("aria-label", words.zoomOut);
    this.zoomIn.textContent = "+";
    this.zoomIn.setAttribute("aria-label", words.zoomIn);
    this.frame.setAttribute("aria-label", words.treeFrame);
    this.listSummary.textContent = words.callsList;
    this.showRefused();
  }

  key(event) {
    const moves = {ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1};
    if (Object.hasOwn(moves, event.key)) {
      event.preventDefault();
      this.goTo(this.step + moves[event.key]);
    } else if (event.key === "Home" || event.key === "End") {
      event.preventDefault();
      this.goTo(event.key === "Home" ? 0 : this.stepsDrawn - 1);
    } else if (event.key === " ") {
      event.preventDefault();
      this.playing() ? this.pause() : this.start();
    }
  }

  playing() {
    return this.timer !== null;
  }

  // Plays from the step shown, or from the first when the last is shown.
  start() {
    this.pause();
    if (this.step >= this.stepsDrawn - 1)
      this.goTo(0);
    this.play.textContent = words.pause;
    this.play.setAttribute("aria-pressed", "true");
    this.stepText.setAttribute("aria-live", "off");  // a screen reader is not flooded while it plays
    this.timer = setInterval(() => {
      this.goTo(this.step + 1);
      if (this.step >= this.stepsDrawn - 1)
        this.pause();
    }, 1000 / Number(this.speed.value));
  }

  pause() {
    clearInterval(this.timer);
    this.timer = null;
    this.play.textContent = words.play;
    this.play.setAttribute("aria-pressed", "false");
    this.stepText.setAttribute("aria-live", "polite");
  }

  stop() {
    this.pause();
    clearTimeout(this.drawingOn);
  }

  // The call of a step, and whether the step is its return.
  callOf(step) {
    const event = this.tree.events[step];
    return event >= 0 ? event : ~event;
  }

  // One step done forwards (its call begins, or returns), or undone.
  apply(step, forwards) {
    const event = this.tree.events[step];
    const classes = this.nodes[event >= 0 ? event : ~event].classList;
    if (event >= 0) {
      classes.toggle("later", !forwards);
      classes.toggle("open", forwards);
      this.openCount += forwards ? 1 : -1;
    } else {
      if (forwards)
        this.showValue(~event);
      classes.toggle("returned", forwards);
      classes.toggle("open", !forwards);
      this.openCount += forwards ? -1 : 1;
    }
  }

  // Shows the steps up to step: the calls begun by then, those returned with their
  // values, and the path of those still open.
  goTo(step) {
    const last = this.stepsDrawn - 1;
    step = Math.max(Math.min(step, last), Math.min(0, last));
    this.following = step === last && !this.playing() && this.firstStep === null;
    if (this.step >= 0)
      this.nodes[this.callOf(this.step)].classList.remove("current");
    for (let i = this.step + 1; i <= step; ++i)
      this.apply(i, true);
    for (let i = this.step; i > step; --i)
      this.apply(i, false);
    this.step = step;
    this.refusedGroup?.classList.toggle("later", step < last);
    if (step >= 0) {
      const node = this.callOf(step);
      this.nodes[node].classList.add("current");
      this.scrollTo(node);
    }
    this.stepped(step < 0 || this.following ? null : this.stepAt(step));
    this.showStep();
  }

  stepAt(step) {
    const tree = this.tree;
    const node = this.callOf(step);
    return {step, operation: tree.eventOperation[step], node, text: tree.lineStartText + tree.label(node),
      fromLast: tree.fromLast(node)};
  }

  showValue(node) {
    const value = this.nodes[node].querySelector(".call-value");
    if (value.textContent === "") {
      value.textContent = words.returnsValue(this.tree.value[node]);
      this.widen(this.x(node) + this.labelWidth(node) + value.textContent.length * 8 + 14);
    }
  }

  // The frame follows the call shown, down and across, at the zoom shown.
  scrollTo(node) {
    const row = this.rowHeight * this.zoom;
    const top = node * row;
    if (top < this.frame.scrollTop || top + row > this.frame.scrollTop + this.frame.clientHeight)
      this.frame.scrollTop = Math.max(0, top - this.frame.clientHeight / 2);
    const left = this.x(node) * this.zoom;
    const right = left + this.labelWidth(node) * this.zoom;
    if (left < this.frame.scrollLeft || right > this.frame.scrollLeft + this.frame.clientWidth)
      this.frame.scrollLeft = Math.max(0, left - this.frame.clientWidth / 3);
  }

  zoomBy(factor) {
    this.zoom = Math.min(2, Math.max(1 / 16, this.zoom * factor));
    this.size();
    if (this.step >= 0)
      this.scrollTo(this.callOf(this.step));
  }

  // The picture's size at the zoom shown: its drawing keeps its own units.
  size() {
    const height = (this.drawn + (this.refusedDrawn ? 1 : 0)) * this.rowHeight + 4;
    this.svg.setAttribute("viewBox", "0 0 " + this.width + " " + height);
    this.svg.setAttribute("width", this.width * this.zoom);
    this.svg.setAttribute("height", height * this.zoom);
  }

  widen(width) {
    if (width > this.width) {
      this.width = width;
      this.size();
    }
  }

  showStep() {
    const tree = this.tree;
    this.first.disabled = this.back.disabled = this.step <= 0;
    this.forward.disabled = this.last.disabled = this.step >= this.stepsDrawn - 1;
    this.play.disabled = this.stepsDrawn < 2;
    this.slider.max = Math.max(1, this.stepsDrawn);
    this.slider.value = this.step + 1;
    this.slider.disabled = this.stepsDrawn < 2;
    if (this.step < 0) {
      this.stepText.textContent = "";
      return;
    }
    const event = tree.events[this.step];
    const node = event >= 0 ? event : ~event;
    this.stepText.textContent = event >= 0
      ? words.callShown(this.step + 1, this.stepsDrawn, tree.label(node), this.openCount, tree.repeated[node] === 1)
      : words.returnShown(this.step + 1, this.stepsDrawn, tree.label(node), tree.value[node], this.openCount);
  }

  labelWidth(node) {
    return this.tree.label(node).length * 8 + 10;
  }

  x(node) {
    return this.layout === "tree" ? 4 + this.tree.depth[node] * 18 : 4;
  }

  // The calls recorded since the last drawing, added to it.
  draw() {
    const tree = this.tree;
    if (tree.tooLarge) {
      // No call of the tree is stepped to any more: the plot marks none either.
      this.pause();
      this.step = -1;
      this.stepped(null);
      this.summary.textContent = words.treeTooLarge(tree.calls, tree.limit);
      this.controls.hidden = true;
      this.frame.hidden = true;
      this.details.hidden = true;
      this.refusedText.hidden = true;
      this.drawCounts();
      return;
    }
    const upTo = Math.min(tree.recorded, this.drawn + callsDrawnATurn);
    clearTimeout(this.drawingOn);
    if (upTo < tree.recorded)
      this.drawingOn = setTimeout(() => this.draw(), 0);
    let width = this.width;
    for (let node = this.drawn; node < upTo; ++node) {
      const group = this.drawNode(node);
      this.svg.append(group);
      this.nodes.push(group);
      width = Math.max(width, this.x(node) + this.labelWidth(node) + 6);
    }
    this.drawn = upTo;
    const before = this.stepsDrawn;
    while (this.stepsDrawn < tree.steps && this.callOf(this.stepsDrawn) < this.drawn)
      ++this.stepsDrawn;
    if (this.drawn === tree.recorded && tree.refused !== null && !this.refusedDrawn)
      width = Math.max(width, this.drawRefused());
    this.width = Math.max(this.width, width);
    this.size();
    if (this.firstStep !== null && (this.firstStep < this.stepsDrawn || tree.ended)) {
      const wanted = this.firstStep;
      this.firstStep = null;
      this.goTo(wanted);
    } else if (this.following && this.stepsDrawn > before) {
      this.goTo(this.stepsDrawn - 1);
    }
    this.summary.textContent = (this.layout === "tree" ? words.treeSummary(tree.calls) : words.chainSummary(tree.calls))
      + (tree.valuesAgree === false ? words.valuesDisagree(tree.firstValue, tree.result) : "");
    this.showStep();
    this.drawCounts();
    this.drawList();
  }

  drawNode(node) {
    const tree = this.tree;
    const x = this.x(node);
    const y = node * this.rowHeight + 2;
    const group = svgElement("g", {class: "call later" + (tree.repeated[node] ? " repeated" : ""),
      "data-parent": tree.parent[node], "data-label": tree.label(node)});
    const parent = tree.parent[node];
    if (parent >= 0)
      group.append(this.link(parent, x, y));
    group.append(svgElement("rect", {x, y, rx: 4, width: this.labelWidth(node), height: this.rowHeight - 4}));
    const text = svgElement("text", {x: x + 5, y: y + this.rowHeight - 9});
    text.textContent = tree.label(node);
    const valueX = x + this.labelWidth(node) + 6;
    group.append(text, svgElement("text", {class: "call-value", x: valueX, y: y + this.rowHeight - 9}));
    return group;
  }

  // The line from a caller down to its call at x, y.
  link(parent, x, y) {
    const fromX = this.x(parent) + 6;
    const fromY = parent * this.rowHeight + 2 + this.rowHeight - 4;
    const toY = y + (this.rowHeight - 4) / 2;
    return svgElement("path", {class: "call-link", d: "M" + fromX + " " + fromY + "V" + toY + "H" + x});
  }

  // The call its guard refused, below the last, under its caller: its width.
  drawRefused() {
    const tree = this.tree;
    const {parent, label} = tree.refused;
    const x = this.layout === "tree" ? this.x(parent) + 18 : 4;
    const y = this.drawn * this.rowHeight + 2;
    const group = svgElement("g", {class: "call refused", "data-label": label});
    group.append(this.link(parent, x, y));
    const width = label.length * 8 + 10;
    group.append(svgElement("rect", {x, y, rx: 4, width, height: this.rowHeight - 4}));
    const text = svgElement("text", {x: x + 5, y: y + this.rowHeight - 9});
    text.textContent = label;
    const mark = svgElement("text", {class: "call-value", x: x + width + 6, y: y + this.rowHeight - 9});
    mark.textContent = "\u2715 202";
    group.append(text, mark);
    this.svg.append(group);
    this.refusedGroup = group;
    this.refusedDrawn = true;
    this.showRefused();
    return x + width + 60;
  }

  showRefused() {
    const refused = this.tree.refused;
    if (!this.refusedDrawn || refused === null)
      return;
    this.refusedText.hidden = false;
    this.refusedText.textContent = words.refusedCall(refused.label, this.tree.label(refused.parent), refused.inUse);
  }

  endWith(status) {
    this.tree.endWith(status);
  }

  // How often each argument was called, for a tree: the work done again counted.
  drawCounts() {
    if (this.layout !== "tree")
      return;
    const tree = this.tree;
    const shownRows = 100;
    const table = htmlElement("table");
    table.append(htmlElement("caption", {}, words.countsCaption));
    const head = htmlElement("tr");
    head.append(htmlElement("th", {scope: "col"}, words.argument), htmlElement("th", {scope: "col"}, words.calls));
    table.append(head);
    let rows = 0;
    let more = 0;
    for (let value = tree.largestArgument; value >= 0; --value) {
      if (tree.counts[value] === 0)
        continue;
      if (rows++ >= shownRows) {
        ++more;
        continue;
      }
      const row = htmlElement("tr");
      row.append(htmlElement("td", {}, String(value)), htmlElement("td", {}, number(tree.counts[value])));
      table.append(row);
    }
    this.countsBox.replaceChildren(table);
    if (more > 0)
      this.countsBox.append(htmlElement("p", {}, words.moreArguments(more)));
  }

  // The calls as a nested list, made while the list is open and the calls are few.
  drawList() {
    if (!this.details.open)
      return;
    const tree = this.tree;
    const listLimit = 200;
    if (tree.recorded > listLimit) {
      this.list.replaceChildren(htmlElement("p", {}, words.listTooLong(listLimit)));
      return;
    }
    const items = [];
    const lists = [];
    const top = htmlElement("ul");
    for (let node = 0; node < tree.recorded; ++node) {
      const item = htmlElement("li", {}, tree.label(node) + (tree.repeated[node] ? words.computedBefore : "")
        + (tree.returned[node] ? words.listedValue(tree.value[node]) : ""));
      const parent = tree.parent[node];
      if (parent < 0)
        top.append(item);
      else
        (lists[parent] ||= items[parent].appendChild(htmlElement("ul"))).append(item);
      items.push(item);
    }
    const refused = tree.refused;
    if (refused !== null)
      (lists[refused.parent] ||= items[refused.parent].appendChild(htmlElement("ul")))
        .append(htmlElement("li", {class: "refused-call"}, refused.label + words.listedRefused));
    this.list.replaceChildren(top);
  }
}
