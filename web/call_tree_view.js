// The calls of a run drawn: each call a row in the order the calls began, below its
// caller and, for a tree, indented under it (layout "tree"), or each below the one
// before (layout "chain"); its value beside it once it has returned, and the call a
// guard refused below the last. A learner steps through the calls and their returns
// at his own pace, or lets them play. Past the calls that are drawn whole, the tree is
// drawn folded: a call of an argument seen before stands for the calls it made, and
// opens, on a click or Enter, into a copy of the first call's rows.
import {htmlElement, svgElement} from "./helpers.js";
import {number, words} from "./words.js";

// The calls drawn in one task at the most, so that no task of the page takes long: the
// rest come in the next turns.
const callsDrawnATurn = 250;
const rowHeight = 22;
// The rows displayed beside those in the frame's view, half above them, half below.
const windowRows = 60;
const indent = 18;

export class CallTreeView {
  // stepped(step): the step shown, whenever it changes ({step, operation, text,
  // fromLast}: its number from 0, the output operation that the plot marks, and the
  // call's trace line), or null when none is.
  // firstStep: the step to show once it is drawn (from the page's address), or null.
  constructor(box, tree, layout, stepped = () => {}, firstStep = null) {
    this.tree = tree;
    this.stepped = stepped;
    this.layout = layout;
    this.firstStep = firstStep;
    this.timer = null;
    this.zoom = 1;
    this.frameWork = 0;  // the next frame's work, while it is asked for
    this.scrollingTo = null;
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
    this.frame.addEventListener("scroll", () => this.nextFrame(), {passive: true});
    this.svg = svgElement("svg", {class: "call-tree", "aria-hidden": "true", width: 0, height: 0});
    this.svg.addEventListener("click", (event) => this.clicked(event));
    // The rows, scaled by the zoom: the picture's own size changes as rows come, and its
    // rows stay where they are.
    this.content = this.svg.appendChild(svgElement("g"));
    // The frame scrolls over a box of the picture's size, which clips the drawing: the
    // drawing's own size grows by doubling, since a change of it lays out all its rows.
    this.sizer = this.frame.appendChild(htmlElement("div", {class: "tree-sizer"}));
    this.sizer.append(this.svg);
    this.refusedText = htmlElement("p", {class: "refused-call"});
    this.countsBox = htmlElement("div", {class: "call-counts"});
    this.details = htmlElement("details", {class: "picture-text"});
    this.listSummary = this.details.appendChild(htmlElement("summary"));
    this.list = htmlElement("div");
    this.details.append(this.list);
    this.details.addEventListener("toggle", () => this.drawList());
    box.append(this.summary, this.controls, this.frame, this.refusedText, this.countsBox, this.details);
    this.show(tree.whole);
    this.label();
  }

  // The record drawn from now on (the tree's whole or folded one), from its first call.
  show(record) {
    this.pause();
    this.record = record;
    this.folded = record === this.tree.folded;
    this.drawn = 0;
    this.stepsDrawn = 0;  // the steps whose calls are drawn
    this.step = -1;
    this.openCount = 0;  // the calls open at the step shown
    this.following = true;  // the step follows the latest until the learner steps
    this.width = 0;
    this.sized = true;  // the picture's size is its drawing's
    this.nodes = [];  // the group of each call drawn
    this.rows = [];  // the groups in the order drawn, copies of unfolded calls among them
    this.rowsLaidOut = 0;
    this.lastAtDepth = [];  // while laid out: the latest row of each depth
    this.refusedGroup = null;
    this.refusedText.hidden = true;
    this.content.replaceChildren();
    this.svg.setAttribute("width", 0);
    this.svg.setAttribute("height", 0);
    this.svg.classList.toggle("folded", this.folded);
    this.frame.setAttribute("aria-label", this.folded ? words.foldedFrame : words.treeFrame);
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
    this.frame.setAttribute("aria-label", this.folded ? words.foldedFrame : words.treeFrame);
    this.listSummary.textContent = words.callsList;
    for (const group of this.rows)
      this.nameFold(group);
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
    } else if (event.key === "Enter" && this.step >= 0) {
      event.preventDefault();
      this.toggleFold(this.nodes[this.callOf(this.step)]);
    }
  }

  clicked(event) {
    const group = event.target.closest?.("g.call");
    if (group)
      this.toggleFold(group);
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
    this.drawLater(false);
    cancelAnimationFrame(this.frameWork);
  }

  endWith(status) {
    this.tree.endWith(status);
  }

  callOf(step) {
    const event = this.record.events[step];
    return event >= 0 ? event : ~event;
  }

  // One step done forwards (its call begins, or returns), or undone.
  apply(step, forwards) {
    const event = this.record.events[step];
    const node = event >= 0 ? event : ~event;
    const classes = this.nodes[node].classList;
    if (event >= 0) {
      if (!forwards && classes.contains("unfolded"))
        this.toggleFold(this.nodes[node]);  // its copy goes with it
      classes.toggle("later", !forwards);
      classes.toggle("open", forwards);
      this.openCount += forwards ? 1 : -1;
    } else {
      if (forwards)
        this.showValue(this.nodes[node]);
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
      const group = this.nodes[this.callOf(step)];
      group.classList.add("current");
      this.scrollTo(group);
    }
    if (!this.sized)
      this.size();
    this.stepped(step < 0 || this.following ? null : this.stepAt(step));
    this.showStep();
  }

  stepAt(step) {
    const tree = this.tree;
    const node = this.callOf(step);
    return {step, operation: this.record.eventOperation[step], text: tree.lineStartText + this.record.label(node),
      fromLast: tree.fromLast(this.record, node)};
  }

  // The value of a call drawn, and for a call that stands for others, how many.
  showValue(group) {
    const value = group.querySelector(".call-value");
    if (value.textContent !== "")
      return;
    const node = Number(group.dataset.node);
    value.textContent = words.returnsValue(this.record.value[node]);
    if (this.isFold(group)) {
      this.nameFold(group);
      const width = this.labelWidth(group.querySelector(".call-label").textContent);
      group.querySelector("rect").setAttribute("width", width);
      value.setAttribute("x", Number(group.dataset.x) + width + 6);
    }
    this.widen(Number(value.getAttribute("x")) + value.textContent.length * 8 + 8);
  }

  // A folded call's label: the calls it stands for, once it has returned.
  isFold(group) {
    return this.folded && group.classList.contains("repeated");
  }

  nameFold(group) {
    if (!this.isFold(group))
      return;
    const node = Number(group.dataset.node);
    const record = this.record;
    group.querySelector(".call-label").textContent = record.returned[node] || group.classList.contains("copy")
      ? words.foldedCall(record.label(node), record.size[node]) : record.label(node);
  }

  // The frame follows the call shown, down and across, at the zoom shown: in the next
  // frame, where the browser lays the page out anyway (reading the frame's size now
  // would lay it out at every step).
  scrollTo(group) {
    this.scrollingTo = group;
    this.nextFrame();
  }

  // The work of the next frame, once however often it is asked for: the frame scrolled
  // to the call shown, if asked, and the rows in view displayed. Only the rows in the
  // frame's view, with some above and below, are displayed, and those whose line to
  // their caller crosses it: a big tree's every frame would otherwise lay out and
  // paint all its rows.
  nextFrame() {
    if (this.frameWork !== 0)
      return;
    this.frameWork = requestAnimationFrame(() => {
      this.frameWork = 0;
      if (this.scrollingTo !== null)
        this.scrollNow(this.scrollingTo);
      this.scrollingTo = null;
      this.showWindow();
    });
  }

  scrollNow(group) {
    const row = rowHeight * this.zoom;
    const top = group.row * row;
    if (top < this.frame.scrollTop || top + row > this.frame.scrollTop + this.frame.clientHeight)
      this.frame.scrollTop = Math.max(0, top - this.frame.clientHeight / 2);
    const left = Number(group.dataset.x) * this.zoom;
    const right = left + Number(group.querySelector("rect").getAttribute("width")) * this.zoom;
    if (left < this.frame.scrollLeft || right > this.frame.scrollLeft + this.frame.clientWidth)
      this.frame.scrollLeft = Math.max(0, left - this.frame.clientWidth / 3);
  }

  zoomBy(factor) {
    this.zoom = Math.min(2, Math.max(1 / 16, this.zoom * factor));
    this.size();
    this.nextFrame();
    if (this.step >= 0)
      this.scrollTo(this.nodes[this.callOf(this.step)]);
  }

  // The picture's size at the zoom shown: its rows keep their own units.
  size() {
    this.sized = true;
    const width = Math.ceil(this.width * this.zoom);
    const height = Math.ceil((this.rows.length * rowHeight + 4) * this.zoom);
    this.sizer.style.width = width + "px";
    this.sizer.style.height = height + "px";
    this.svg.dataset.width = width;  // the picture's own size, for a file made of it
    this.svg.dataset.height = height;
    if (this.content.zoomed !== this.zoom) {
      this.content.zoomed = this.zoom;
      this.content.setAttribute("transform", "scale(" + this.zoom + ")");
    }
    this.reserve(width, height);
  }

  // A drawing at least width by height (at the zoom shown): grown by doubling, and
  // ahead of the rows, so that its size changes seldom and while its rows are few.
  reserve(width, height) {
    const grown = (needed, now) => needed <= now ? now : 2 ** Math.ceil(Math.log2(Math.max(needed, 256)));
    const svgWidth = grown(width, Number(this.svg.getAttribute("width")));
    const svgHeight = grown(height, Number(this.svg.getAttribute("height")));
    if (svgWidth !== Number(this.svg.getAttribute("width")))
      this.svg.setAttribute("width", svgWidth);
    if (svgHeight !== Number(this.svg.getAttribute("height")))
      this.svg.setAttribute("height", svgHeight);
  }

  // Room for a drawing as wide as width: the picture is sized once its drawing is done.
  widen(width) {
    if (width > this.width) {
      this.width = width;
      this.sized = false;
    }
  }

  showStep() {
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
    const record = this.record;
    const event = record.events[this.step];
    const node = event >= 0 ? event : ~event;
    const label = record.label(node);
    if (event < 0)
      this.stepText.textContent = words.returnShown(this.step + 1, this.stepsDrawn, label, record.value[node], this.openCount);
    else if (this.folded && record.repeated[node])
      this.stepText.textContent = words.foldedCallShown(this.step + 1, this.stepsDrawn, label, this.openCount);
    else
      this.stepText.textContent = words.callShown(this.step + 1, this.stepsDrawn, label, this.openCount, record.repeated[node] === 1);
  }

  labelWidth(text) {
    return text.length * 8 + 10;
  }

  x(depth) {
    return this.layout === "tree" ? 4 + depth * indent : 4;
  }

  // The calls recorded since the last drawing, added to it.
  draw() {
    const tree = this.tree;
    if (tree.tooLarge && !this.folded)
      this.show(tree.folded);
    const record = this.record;
    const upTo = Math.min(record.count, this.drawn + callsDrawnATurn);
    this.drawLater(upTo < record.count);
    // Room for every call recorded so far, and the one a guard may refuse.
    let deepest = 0;
    for (let node = this.drawn; node < record.count; ++node)
      deepest = Math.max(deepest, record.depth[node]);
    const rowsComing = this.rows.length + record.count - this.drawn + 1;
    this.reserve((this.x(deepest + 1) + 400) * this.zoom, (rowsComing * rowHeight + 4) * this.zoom);
    for (let node = this.drawn; node < upTo; ++node) {
      const group = this.drawCall(node, record.depth[node], false);
      // While the latest is followed, the frame shows the last rows: those before them
      // are drawn away from the start, not laid out once to be hidden in the next frame.
      if (this.following && node < upTo - windowRows)
        group.classList.add("away");
      this.content.append(group);
      this.nodes.push(group);
      this.rows.push(group);
    }
    this.drawn = upTo;
    const before = this.stepsDrawn;
    while (this.stepsDrawn < record.steps && this.callOf(this.stepsDrawn) < this.drawn)
      ++this.stepsDrawn;
    const caller = tree.refused === null ? -1 : this.folded ? tree.refused.foldedCaller : tree.refused.wholeCaller;
    if (this.drawn === record.count && caller >= 0 && this.refusedGroup === null)
      this.drawRefused(caller);
    this.layOut(this.rowsLaidOut);
    // The step a link names is of the run as it ended, whole or folded: it is shown once
    // the run has ended and the step is drawn.
    if (this.firstStep !== null && tree.ended && (this.firstStep < this.stepsDrawn || this.drawn === record.count)) {
      const wanted = this.firstStep;
      this.firstStep = null;
      this.goTo(wanted);
    } else if (this.following && this.stepsDrawn > before) {
      this.goTo(this.stepsDrawn - 1);
    }
    const summary = this.folded ? words.foldedSummary(tree.calls, record.count)
      : this.layout === "tree" ? words.treeSummary(tree.calls) : words.chainSummary(tree.calls);
    this.summary.textContent = summary
      + (tree.valuesAgree === false ? words.valuesDisagree(tree.firstValue, tree.result) : "");
    this.showStep();
    this.drawCounts();
    this.drawList();
  }

  // The rest of the calls drawn in a later task, after the page has drawn a frame: each
  // turn's rows laid out in a frame of its own, not all of them in one.
  drawLater(more) {
    cancelAnimationFrame(this.drawingOn);
    clearTimeout(this.drawingNext);
    this.drawingOn = more ? requestAnimationFrame(() => { this.drawingNext = setTimeout(() => this.draw(), 0); }) : 0;
  }

  // A call's group, drawn at the top of its row at depth: a copy, of an unfolded call,
  // shows what the call did, and takes no step.
  drawCall(node, depth, copy) {
    const record = this.record;
    const classes = "call" + (copy ? " copy returned" : " later") + (record.repeated[node] ? " repeated" : "");
    const group = this.rowGroup(record.label(node), depth, classes, {"data-node": node,
      "data-parent": copy ? -2 : record.parent[node]});
    if (copy)
      this.showValue(group);
    return group;
  }

  // A row's group at depth: the line to its caller, laid out later, its box with label,
  // and the value beside it, set when there is one.
  rowGroup(label, depth, classes, data, value = "") {
    const x = this.x(depth);
    const width = this.labelWidth(label);
    const group = svgElement("g", {class: classes, ...data, "data-depth": depth, "data-x": x, "data-label": label});
    const text = svgElement("text", {class: "call-label", x: x + 5, y: rowHeight - 7});
    text.textContent = label;
    const beside = svgElement("text", {class: "call-value", x: x + width + 6, y: rowHeight - 7});
    beside.textContent = value;
    group.append(svgElement("path", {class: "call-link"}), svgElement("rect", {x, y: 2, rx: 4, width, height: rowHeight - 4}),
      text, beside);
    this.widen(x + width + 6 + value.length * 8);
    return group;
  }

  // Each row from the from-th on placed, and joined to its caller's row above.
  layOut(from) {
    const lastAtDepth = this.lastAtDepth;
    for (let row = from; row < this.rows.length; ++row) {
      const group = this.rows[row];
      const depth = Number(group.dataset.depth);
      group.setAttribute("transform", "translate(0 " + row * rowHeight + ")");
      group.row = row;
      const above = this.layout === "tree" ? lastAtDepth[depth - 1] : row - 1;
      const link = group.firstChild;
      const linked = depth > 0 && above !== undefined && above >= 0;
      group.above = linked ? above : row;
      if (linked) {
        const fromX = this.x(depth - 1) + 6;
        const fromY = (above - row) * rowHeight + rowHeight - 2;
        link.setAttribute("d", "M" + fromX + " " + fromY + "V" + rowHeight / 2 + "H" + this.x(depth));
      } else {
        link.removeAttribute("d");
      }
      lastAtDepth[depth] = row;
    }
    this.rowsLaidOut = this.rows.length;
    this.size();
    this.nextFrame();
  }

  showWindow() {
    const row = rowHeight * this.zoom;
    const from = Math.floor(this.frame.scrollTop / row) - windowRows / 2;
    const to = Math.ceil((this.frame.scrollTop + Math.max(this.frame.clientHeight, 400)) / row) + windowRows / 2;
    for (const group of this.rows)
      group.classList.toggle("away", !(group.row >= from && (group.row < to || group.above < to)));
  }

  // A folded call that has returned opens into a copy of the rows of the first call of
  // its argument, or closes again.
  toggleFold(group) {
    if (!this.isFold(group) || !this.record.returned[Number(group.dataset.node)])
      return;
    const row = this.rows.indexOf(group);
    const depth = Number(group.dataset.depth);
    let end = row + 1;
    while (end < this.rows.length && Number(this.rows[end].dataset.depth) > depth)
      ++end;
    if (end > row + 1) {
      for (const removed of this.rows.splice(row + 1, end - row - 1))
        removed.remove();
      group.classList.remove("unfolded");
    } else {
      const copies = this.copyOfCalls(this.record.firstOf(Number(group.dataset.node)), depth);
      this.rows.splice(row + 1, 0, ...copies);
      group.after(...copies);
      group.classList.add("unfolded");
    }
    this.lastAtDepth = [];
    this.layOut(0);
  }

  // Copies of the rows under first, the call that the folded call stands for, at its
  // depth: the calls first made, as the record has them.
  copyOfCalls(first, depth) {
    const record = this.record;
    const shift = depth - record.depth[first];
    const copies = [];
    for (let node = first + 1; node < record.count && record.depth[node] > record.depth[first]; ++node)
      copies.push(this.drawCall(node, record.depth[node] + shift, true));
    return copies;
  }

  // The call its guard refused, below the last, under its caller.
  drawRefused(caller) {
    const group = this.rowGroup(this.tree.refused.label, this.record.depth[caller] + 1, "call refused", {},
      "\u2715 202");
    this.content.append(group);
    this.rows.push(group);
    this.refusedGroup = group;
    this.showRefused();
  }

  showRefused() {
    const refused = this.tree.refused;
    if (this.refusedGroup === null || refused === null)
      return;
    this.refusedText.hidden = false;
    this.refusedText.textContent = words.refusedCall(refused.label, refused.callerLabel, refused.inUse);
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
    const record = this.record;
    const listLimit = 200;
    if (record.count > listLimit) {
      this.list.replaceChildren(htmlElement("p", {}, words.listTooLong(listLimit)));
      return;
    }
    const items = [];
    const lists = [];
    const top = htmlElement("ul");
    const under = (parent, item) => (lists[parent] ||= items[parent].appendChild(htmlElement("ul"))).append(item);
    for (let node = 0; node < record.count; ++node) {
      const folded = this.folded && record.repeated[node] && record.returned[node];
      const text = (folded ? words.foldedCall(record.label(node), record.size[node]) : record.label(node))
        + (record.repeated[node] && !folded ? words.computedBefore : "")
        + (record.returned[node] ? words.listedValue(record.value[node]) : "");
      const item = htmlElement("li", {}, text);
      if (record.parent[node] < 0)
        top.append(item);
      else
        under(record.parent[node], item);
      items.push(item);
    }
    const refused = this.tree.refused;
    const caller = refused === null ? -1 : this.folded ? refused.foldedCaller : refused.wholeCaller;
    if (caller >= 0)
      under(caller, htmlElement("li", {class: "refused-call"}, refused.label + words.listedRefused));
    this.list.replaceChildren(top);
  }
}
