// The calls of a traced routine, from its call trace lines ("Volana fukce NAME(ARGS)")
// and the stack count in use at each: a line's caller is the latest earlier line
// written at least one call's charge lower (the rise from the first line to the
// second, its call). A lower count alone would not do: a call made while its caller
// holds a partial result pending is charged those bytes too, and so stands higher than
// the calls that its caller made before it. The calls still open above a new call have
// returned before it began, and the last ones return when the run ends well: so each
// call's return is a step of its own, after the steps of the calls it made. Its value
// is derived from the values its calls returned by its routine's rule (returns.js),
// and the first call's is checked against the result line the program writes.
//
// The calls are recorded twice: whole while they are few (the first 2000), and folded,
// where a call of an argument already seen stands for all the calls it made, so that a
// tree of millions of calls is recorded in a few thousand. Every call is counted by
// its argument, and each call from one argument to another.

const labelLongest = 32;
// The calls open at once at the most: the budget holds fewer of the cheapest call.
const openMost = 4096;
// What the stack keeps of each call open, at these places of its eight.
const stride = 8;
const inUseAt = 0;
const firstAt = 1;
const lastAt = 2;
const madeAt = 3;
const valuesAt = 4;
const wholeAt = 6;
const foldedAt = 7;

// The calls recorded of a run, numbered in the order they began: each with its caller,
// its depth, whether its argument was seen before, its value once it has returned, and the calls it stands for (itself and all
// it made); and the steps, a call's beginning as its number and its return as ~number,
// each with the output operation of the latest trace line by then.
export class CallRecord {
  constructor(limit) {
    this.limit = limit;
    this.count = 0;
    this.parent = new Int32Array(limit);
    this.depth = new Int32Array(limit);
    this.repeated = new Uint8Array(limit);
    this.rank = new Int32Array(limit);  // the calls of its argument before it, in the run
    this.argument = new Int32Array(limit);
    this.value = new Int32Array(limit);
    this.returned = new Uint8Array(limit);
    this.size = new Float64Array(limit);  // the calls it stands for, once it has returned
    this.startedAt = new Float64Array(limit);  // the run's calls before it
    // Each call's label, its trace line's bytes after the literal start, read as text
    // only when it is drawn.
    this.labelBytes = new Uint8Array(limit * labelLongest);
    this.labelLength = new Uint8Array(limit);
    this.labels = [];
    this.events = new Int32Array(2 * limit);
    this.eventOperation = new Int32Array(2 * limit);
    this.steps = 0;
  }

  // A call begun, its trace line's label the bytes of memory from..end: its number.
  begin(parent, depth, memory, from, end, argument, rank, startedAt, operation) {
    const node = this.count++;
    this.parent[node] = parent;
    this.depth[node] = depth;
    this.repeated[node] = rank > 0 ? 1 : 0;
    this.rank[node] = rank;
    this.argument[node] = argument;
    this.startedAt[node] = startedAt;
    const length = Math.min(end - from, labelLongest);
    for (let i = 0; i < length; ++i)
      this.labelBytes[node * labelLongest + i] = memory[from + i];
    this.labelLength[node] = length;
    this.event(node, operation);
    return node;
  }

  returnOf(node, value, calls, operation) {
    this.value[node] = value;
    this.returned[node] = 1;
    this.size[node] = calls - this.startedAt[node];
    this.event(~node, operation);
  }

  event(event, operation) {
    this.eventOperation[this.steps] = operation;
    this.events[this.steps++] = event;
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

  // The first call recorded with node's argument.
  firstOf(node) {
    for (let at = 0; at < this.count; ++at) {
      if (this.argument[at] === this.argument[node])
        return at;
    }
    return node;
  }
}

export class CallTree {
  // lineStart: the start of every trace line (the catalog's), before the routine's name;
  // routine: its rule of values and calls (returns.js), or null where none is known.
  constructor(lineStart, routine = null, limit = 2000, foldedLimit = 16384) {
    this.lineStart = new TextEncoder().encode(lineStart);
    this.lineStartText = lineStart;
    this.routine = routine;
    this.limit = limit;
    this.whole = new CallRecord(limit);
    this.folded = new CallRecord(foldedLimit);
    this.calls = 0;
    this.counts = new Uint32Array(64);  // calls of each last argument, grown as they come
    // The calls from each argument to another, its first call's and its second's: the
    // argument called and how often.
    this.edgeTo = new Int32Array(128).fill(-1);
    this.edgeCount = new Float64Array(128);
    this.largestArgument = 0;
    // The calls open, eight numbers each (one array, read at a call's every line): the
    // count in use at their trace line, their first and last arguments, the calls they
    // made, the values of the first two, and their numbers in the two records (-1
    // where not recorded).
    this.stack = new Int32Array(stride * openMost);
    this.open = 0;
    this.deepest = 0;  // the most calls open at once
    this.foldAt = -1;  // where the stack keeps the open call that stands for those above it
    this.callCharge = 1;
    this.oneArgument = true;  // the routine takes one argument: its first is its last
    this.operations = 0;  // the latest trace line's operation
    this.firstValue = null;  // what the first call returned, once it has
    this.result = null;  // the number the result line ends with, once it is written
    this.lastInUse = 0;  // the count in use at the latest write that is no trace line
    // The call a guard refused: its label, the count in use at its guard and its caller
    // in each record (-1 where not recorded).
    this.refused = null;
    // Where a guard refused a call: the bytes each call open was charged, the first with
    // the main block's, and last the refused call's before its frame.
    this.charges = null;
    this.ended = false;
  }

  get recorded() {
    return this.whole.count;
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
    const rank = this.counts[value]++;
    if (value > this.largestArgument)
      this.largestArgument = value;
    this.returnAbove(inUse);
    if (this.calls === 1)
      this.callCharge = Math.max(1, inUse - this.stack[inUseAt]);
    this.operations = operation;
    this.begin(memory, at + start.length, end - 2, inUse, value, rank, operation);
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
    const edgeTo = new Int32Array(2 * length).fill(-1);
    edgeTo.set(this.edgeTo);
    this.edgeTo = edgeTo;
    const edgeCount = new Float64Array(2 * length);
    edgeCount.set(this.edgeCount);
    this.edgeCount = edgeCount;
  }

  // A call begun: recorded whole while there is room, and folded unless a call open
  // under it stands for it.
  begin(memory, from, end, inUse, value, rank, operation) {
    if (this.open === openMost)
      return;
    const stack = this.stack;
    const at = stride * this.open++;
    if (this.open > this.deepest)
      this.deepest = this.open;
    if (at > 0) {
      const edge = 2 * stack[at - stride + lastAt] + (stack[at - stride + madeAt] > 0 ? 1 : 0);
      if (this.edgeCount[edge]++ === 0)
        this.edgeTo[edge] = value;
    }
    if (this.foldAt < 0 || this.whole.count < this.whole.limit) {
      this.record(at, memory, from, end, value, rank, operation);
    } else {
      stack[at + wholeAt] = -1;
      stack[at + foldedAt] = -1;
    }
    if (this.calls++ === 0)
      this.oneArgument = memory.subarray(from, end).indexOf(44) < 0;
    stack[at + inUseAt] = inUse;
    stack[at + firstAt] = this.oneArgument ? value : firstArgument(memory, from, end);
    stack[at + lastAt] = value;
    stack[at + madeAt] = 0;
  }

  // The call begun at at of the stack, in the records that have room for it.
  record(at, memory, from, end, value, rank, operation) {
    const stack = this.stack;
    const caller = at - stride;
    const whole = this.whole;
    const folded = this.folded;
    const wholeCaller = caller < 0 ? -1 : stack[caller + wholeAt];
    stack[at + wholeAt] = whole.count < whole.limit && (caller < 0 || wholeCaller >= 0)
      ? whole.begin(wholeCaller, at / stride, memory, from, end, value, rank, this.calls, operation) : -1;
    stack[at + foldedAt] = this.foldAt < 0 && folded.count < folded.limit
      ? folded.begin(caller < 0 ? -1 : stack[caller + foldedAt], at / stride, memory, from, end, value, rank, this.calls,
        operation) : -1;
    if (this.foldAt < 0 && rank > 0)
      this.foldAt = at;
  }

  // The count in use at the trace line of the latest call open, or -1 where none is.
  get latestInUse() {
    return this.open > 0 ? this.stack[stride * (this.open - 1) + inUseAt] : -1;
  }

  // The calls that have returned before a call charged to inUse began: those open at a
  // call's charge below it or higher.
  returnAbove(inUse) {
    const stack = this.stack;
    const below = inUse - this.callCharge;
    while (this.open > 0 && stack[stride * (this.open - 1) + inUseAt] > below)
      this.returnLatest();
  }

  returnLatest() {
    const stack = this.stack;
    const at = stride * --this.open;
    const routine = this.routine;
    const value = routine === null ? 0 : routine.value(stack[at + firstAt], stack[at + lastAt], stack[at + madeAt],
      stack[at + valuesAt], stack[at + valuesAt + 1]);
    if ((stack[at + wholeAt] & stack[at + foldedAt]) >= 0)
      this.recordReturn(at, value);
    if (at === 0) {
      this.firstValue = value;
      return;
    }
    const made = stack[at - stride + madeAt]++;
    if (made < 2)
      stack[at - stride + valuesAt + made] = value;
  }

  // The return of a call recorded, whole or folded, kept at at.
  recordReturn(at, value) {
    const stack = this.stack;
    if (stack[at + wholeAt] >= 0)
      this.whole.returnOf(stack[at + wholeAt], value, this.calls, this.operations);
    if (stack[at + foldedAt] >= 0)
      this.folded.returnOf(stack[at + foldedAt], value, this.calls, this.operations);
    if (this.foldAt === at)
      this.foldAt = -1;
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
      while (this.open > 0 && this.latestInUse >= this.lastInUse)
        this.returnLatest();
      if (this.open === 0)
        return;
      const stack = this.stack;
      const at = stride * (this.open - 1);
      this.charges = [];
      for (let call = 0; call <= at; call += stride)
        this.charges.push(stack[call + inUseAt] - (call > 0 ? stack[call - stride + inUseAt] : 0));
      this.charges.push(this.lastInUse - stack[at + inUseAt]);
      // The labels as the trace lines write them, the routine's name from the first.
      const first = this.whole.label(0);
      const name = first.slice(0, first.indexOf("(") + 1);
      const labelOf = (x, n) => name + (this.oneArgument ? n : x + ", " + n) + ")";
      // The innermost call open that the folded record has: the refused call is drawn
      // under it where its caller is inside a fold.
      let ancestor = at;
      while (ancestor > 0 && stack[ancestor + foldedAt] < 0)
        ancestor -= stride;
      this.refused = {label: labelOf(stack[at + firstAt], this.routine.next(stack[at + lastAt], stack[at + madeAt])),
        inUse: this.lastInUse, callerLabel: labelOf(stack[at + firstAt], stack[at + lastAt]),
        wholeCaller: stack[at + wholeAt], foldedCaller: stack[ancestor + foldedAt]};
    }
  }

  // Whether the first call's value, derived, is the one the result line gives: null
  // while either is unknown.
  get valuesAgree() {
    return this.firstValue === null || this.result === null ? null : this.firstValue === this.result;
  }

  // Which of the calls of its argument a node of record is, counted from the last: 1 for
  // the last.
  fromLast(record, node) {
    return this.counts[record.argument[node]] - record.rank[node];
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

// The first argument of a trace line's label, signed, after its opening parenthesis.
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
