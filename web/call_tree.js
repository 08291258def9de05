// The calls of a traced routine, from its call trace lines ("Volana fukce NAME(ARGS)")
// and the stack count in use at each: a line's caller is the latest earlier line
// written at least one call's charge lower (the rise from the first line to the
// second, its call). A lower count alone would not do: a call made while its caller
// holds a partial result pending is charged those bytes too, and so stands higher than
// the calls that its caller made before it. The first calls are kept as a tree, drawn
// with the path of calls still open and, for a tree, each call of an argument already
// seen marked as work done again; a learner steps through them at his own pace, or
// lets them play. Past what can be drawn legibly only the calls of each argument are
// counted.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

const labelLongest = 32;
// The calls drawn in one task at the most, so that no task of the page takes long: the
// rest come in the next turns.
const callsDrawnATurn = 250;

export class CallTree {
  // lineStart: the start of every trace line (the catalog's), before the routine's name.
  constructor(lineStart, limit = 2000) {
    this.lineStart = new TextEncoder().encode(lineStart);
    this.limit = limit;
    this.parent = new Int32Array(limit);
    this.depth = new Int32Array(limit);
    this.operation = new Int32Array(limit);  // the output operation of its trace line
    this.repeated = new Uint8Array(limit);
    // Each call's label, its trace line's bytes after the literal start, read as text
    // only when it is drawn.
    this.labelBytes = new Uint8Array(limit * labelLongest);
    this.labelLength = new Uint8Array(limit);
    this.labels = [];
    this.calls = 0;
    this.counts = new Uint32Array(64);  // calls of each last argument, grown as they come
    this.largestArgument = 0;
    this.openNodes = new Int32Array(limit);
    this.openInUse = new Int32Array(limit);
    this.open = 0;
    this.callCharge = 1;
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
      || memory[at + start.length - 1] !== start[start.length - 1] || size < start.length + 4)
      return;
    let value = 0;
    let scale = 1;
    for (let i = end - 4, digit = memory[i] - 48; digit >= 0 && digit <= 9; digit = memory[--i] - 48, scale *= 10)
      value += digit * scale;
    if (value > 65535)
      return;
    if (value >= this.counts.length)
      this.growCounts(value);
    ++this.counts[value];
    if (value > this.largestArgument)
      this.largestArgument = value;
    if (this.calls++ < this.limit)
      this.record(this.calls - 1, memory, at, size, inUse, value, operation);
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

  record(node, memory, at, size, inUse, value, operation) {
    if (node === 1)
      this.callCharge = Math.max(1, inUse - this.openInUse[0]);
    while (this.open > 0 && this.openInUse[this.open - 1] > inUse - this.callCharge)
      --this.open;
    this.parent[node] = this.open > 0 ? this.openNodes[this.open - 1] : -1;
    this.depth[node] = this.open;
    this.openNodes[this.open] = node;
    this.openInUse[this.open] = inUse;
    ++this.open;
    this.operation[node] = operation;
    this.repeated[node] = this.counts[value] > 1 ? 1 : 0;
    const from = at + this.lineStart.length;
    const length = Math.min(size - 2 - this.lineStart.length, labelLongest);
    for (let i = 0; i < length; ++i)
      this.labelBytes[node * labelLongest + i] = memory[from + i];
    this.labelLength[node] = length;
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
}

// The tree drawn in box: each call a row in the order the calls began, below its
// caller and, for a tree, indented under it (layout "tree"), or each below the one
// before (layout "chain"); with the steps' controls, the counts of each argument, and
// the calls as a nested list while they are few.
export class CallTreeView {
  // stepped(operation): the output operation of the call shown, whenever it changes.
  constructor(box, tree, layout, stepped = () => {}) {
    this.tree = tree;
    this.stepped = stepped;
    this.layout = layout;
    this.drawn = 0;
    this.drawingOn = 0;  // the timer of the next turn of drawing, while calls wait to be drawn
    this.step = -1;
    this.following = true;  // the step follows the latest call until the learner steps
    this.openPath = [];
    this.timer = null;
    this.rowHeight = 22;
    this.nodes = [];
    box.replaceChildren();
    this.heading = box.appendChild(htmlElement("h3"));
    this.summary = htmlElement("p", {class: "picture-summary"});
    this.controls = htmlElement("div", {class: "steps", role: "group"});
    this.back = htmlElement("button", {type: "button"});
    this.play = htmlElement("button", {type: "button", "aria-pressed": "false"});
    this.forward = htmlElement("button", {type: "button"});
    this.speed = htmlElement("select");
    for (const perSecond of [1, 2, 4, 8, 16, 32])
      this.speed.append(htmlElement("option", {value: perSecond}));
    this.speed.value = "4";
    this.stepText = htmlElement("span", {class: "step-text"});
    this.controls.append(this.back, this.play, this.forward, this.speed, this.stepText);
    this.back.addEventListener("click", () => this.goTo(this.step - 1));
    this.forward.addEventListener("click", () => this.goTo(this.step + 1));
    this.play.addEventListener("click", () => this.playing() ? this.pause() : this.start());
    this.speed.addEventListener("change", () => this.playing() && this.start());
    this.frame = htmlElement("div", {class: "tree-frame", tabindex: "0", role: "group"});
    this.frame.addEventListener("keydown", (event) => this.key(event));
    this.svg = svgElement("svg", {class: "call-tree", "aria-hidden": "true", width: 0, height: 0});
    this.frame.append(this.svg);
    this.countsBox = htmlElement("div", {class: "call-counts"});
    this.details = htmlElement("details", {class: "picture-text"});
    this.listSummary = this.details.appendChild(htmlElement("summary"));
    this.list = htmlElement("div");
    this.details.append(this.list);
    this.details.addEventListener("toggle", () => this.drawList());
    box.append(this.summary, this.controls, this.frame, this.countsBox, this.details);
    this.label();
  }

  // The words that do not change while the run goes.
  label() {
    this.heading.textContent = this.layout === "tree" ? words.treeHeading : words.chainHeading;
    this.controls.setAttribute("aria-label", words.steps);
    this.back.textContent = words.back;
    this.play.textContent = this.playing() ? words.pause : words.play;
    this.forward.textContent = words.forward;
    this.speed.setAttribute("aria-label", words.speed);
    for (const option of this.speed.options)
      option.textContent = words.perSecond(Number(option.value));
    this.frame.setAttribute("aria-label", words.treeFrame);
    this.listSummary.textContent = words.callsList;
  }

  key(event) {
    const moves = {ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1};
    if (event.key in moves) {
      event.preventDefault();
      this.goTo(this.step + moves[event.key]);
    } else if (event.key === " ") {
      event.preventDefault();
      this.playing() ? this.pause() : this.start();
    }
  }

  playing() {
    return this.timer !== null;
  }

  // Plays from the step shown, or from the first call when the last is shown.
  start() {
    this.pause();
    if (this.step >= this.tree.recorded - 1)
      this.goTo(0);
    this.play.textContent = words.pause;
    this.play.setAttribute("aria-pressed", "true");
    this.timer = setInterval(() => {
      this.goTo(this.step + 1);
      if (this.step >= this.drawn - 1)
        this.pause();
    }, 1000 / Number(this.speed.value));
  }

  pause() {
    clearInterval(this.timer);
    this.timer = null;
    this.play.textContent = words.play;
    this.play.setAttribute("aria-pressed", "false");
  }

  stop() {
    this.pause();
    clearTimeout(this.drawingOn);
  }

  // Shows the calls up to node, node the latest begun and its callers still open.
  goTo(node) {
    const last = this.drawn - 1;
    node = Math.max(Math.min(node, last), Math.min(0, last));
    this.following = node === last && !this.playing();
    for (let i = this.step + 1; i <= node; ++i)
      this.nodes[i].classList.remove("later");
    for (let i = node + 1; i <= this.step; ++i)
      this.nodes[i].classList.add("later");
    for (const open of this.openPath)
      this.nodes[open].classList.remove("open", "current");
    this.step = node;
    this.openPath = node < 0 ? [] : this.tree.pathTo(node);
    for (const open of this.openPath)
      this.nodes[open].classList.add("open");
    if (node >= 0) {
      this.nodes[node].classList.add("current");
      this.scrollTo(node);
    }
    this.stepped(node >= 0 && !this.following ? this.tree.operation[node] : -1);
    this.showStep();
  }

  scrollTo(node) {
    const top = node * this.rowHeight;
    if (top < this.frame.scrollTop || top + this.rowHeight > this.frame.scrollTop + this.frame.clientHeight)
      this.frame.scrollTop = Math.max(0, top - this.frame.clientHeight / 2);
  }

  showStep() {
    const tree = this.tree;
    this.back.disabled = this.step <= 0;
    this.forward.disabled = this.step >= this.drawn - 1;
    this.play.disabled = this.drawn < 2;
    this.stepText.textContent = this.step < 0 ? ""
      : words.callShown(this.step + 1, this.drawn, tree.label(this.step), this.openPath.length, tree.repeated[this.step] === 1);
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
      this.stepped(0);
      this.summary.textContent = words.treeTooLarge(tree.calls, tree.limit);
      this.controls.hidden = true;
      this.frame.hidden = true;
      this.details.hidden = true;
      this.drawCounts();
      return;
    }
    let width = Number(this.svg.getAttribute("width"));
    const upTo = Math.min(tree.recorded, this.drawn + callsDrawnATurn);
    clearTimeout(this.drawingOn);
    if (upTo < tree.recorded)
      this.drawingOn = setTimeout(() => this.draw(), 0);
    for (let node = this.drawn; node < upTo; ++node) {
      const group = this.drawNode(node);
      this.svg.append(group);
      this.nodes.push(group);
      width = Math.max(width, this.x(node) + this.labelWidth(node) + 6);
    }
    const added = this.drawn < upTo;
    this.drawn = upTo;
    this.svg.setAttribute("width", width);
    this.svg.setAttribute("height", this.drawn * this.rowHeight + 4);
    if (this.following && added)
      this.goTo(this.drawn - 1);
    this.summary.textContent = this.layout === "tree" ? words.treeSummary(tree.calls) : words.chainSummary(tree.calls);
    this.showStep();
    this.drawCounts();
    this.drawList();
  }

  drawNode(node) {
    const tree = this.tree;
    const x = this.x(node);
    const y = node * this.rowHeight + 2;
    const group = svgElement("g", {class: "call" + (tree.repeated[node] ? " repeated" : ""),
      "data-parent": tree.parent[node], "data-label": tree.label(node)});
    const parent = tree.parent[node];
    if (parent >= 0) {
      const fromX = this.x(parent) + 6;
      const fromY = parent * this.rowHeight + 2 + this.rowHeight - 4;
      group.append(svgElement("path", {class: "call-link",
        d: "M" + fromX + " " + fromY + "V" + (y + (this.rowHeight - 4) / 2) + "H" + x}));
    }
    group.append(svgElement("rect", {x, y, rx: 4, width: this.labelWidth(node), height: this.rowHeight - 4}));
    const text = svgElement("text", {x: x + 5, y: y + this.rowHeight - 9});
    text.textContent = tree.label(node);
    group.append(text);
    return group;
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
      const item = htmlElement("li", {}, tree.label(node) + (tree.repeated[node] ? words.computedBefore : ""));
      const parent = tree.parent[node];
      if (parent < 0)
        top.append(item);
      else
        (lists[parent] ||= items[parent].appendChild(htmlElement("ul"))).append(item);
      items.push(item);
    }
    this.list.replaceChildren(top);
  }
}
