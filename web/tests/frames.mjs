// The frames that run_program.mjs and program_server.mjs exchange: a byte that names
// the frame's kind, the length of its data in four bytes, and the data.
const kinds = {header: 104, data: 100, end: 101, interrupt: 105, output: 111, status: 115};
const names = Object.fromEntries(Object.entries(kinds).map(([name, code]) => [code, name]));

export function frame(kind, data = Buffer.alloc(0)) {
  const head = Buffer.alloc(5);
  head[0] = kinds[kind];
  head.writeUInt32BE(data.length, 1);
  return Buffer.concat([head, data]);
}

// Frames come no further while so many bytes of them wait to be taken: the writer
// then waits, as on a pipe that its reader does not empty.
const heldAtMost = 1 << 20;

// Reads the frames that a stream brings, as they come.
export class FrameReader {
  constructor(stream) {
    this.stream = stream;
    this.pending = Buffer.alloc(0);
    this.frames = [];
    this.held = 0;  // bytes of the frames that wait to be taken
    this.ended = false;   // an end frame has come
    this.closed = false;  // the stream has gone
    this.wake = null;
    this.lastKind = null;  // of the frame that next() gave last
    stream.on("data", (data) => {
      this.pending = Buffer.concat([this.pending, data]);
      while (this.pending.length >= 5 && this.pending.length >= 5 + this.pending.readUInt32BE(1)) {
        const size = this.pending.readUInt32BE(1);
        const kind = names[this.pending[0]];
        if (kind === "end")
          this.ended = true;
        this.frames.push({kind, data: this.pending.subarray(5, 5 + size)});
        this.held += size;
        this.pending = this.pending.subarray(5 + size);
      }
      if (this.held > heldAtMost)
        stream.pause();
      this.signal();
    });
    for (const event of ["end", "close", "error"])
      stream.on(event, () => { this.closed = true; this.signal(); });
  }

  // Frames taken: the stream may bring more.
  taken(frames) {
    for (const f of frames)
      this.held -= f.data.length;
    if (this.held <= heldAtMost && this.stream.isPaused())
      this.stream.resume();
  }

  signal() {
    if (this.wake !== null) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  // Waits for a frame, or for ms milliseconds when given.
  wait(ms) {
    return new Promise((resolve) => {
      this.wake = resolve;
      if (ms !== undefined)
        setTimeout(() => this.signal(), ms);
    });
  }

  // The next frame of one of kinds: its data, or null for an end frame or when the
  // stream has gone.
  async next(...wanted) {
    for (;;) {
      const at = this.frames.findIndex((f) => wanted.includes(f.kind));
      if (at >= 0) {
        const [found] = this.frames.splice(at, 1);
        this.taken([found]);
        this.lastKind = found.kind;
        return found.kind === "end" ? null : found.data;
      }
      if (this.closed)
        return null;
      await this.wait();
    }
  }

  // The data of every frame of kind that has come, taken.
  take(kind) {
    const taken = this.frames.filter((f) => f.kind === kind);
    this.frames = this.frames.filter((f) => f.kind !== kind);
    this.taken(taken);
    return Buffer.concat(taken.map((f) => f.data));
  }

  // How many frames of kind have come, taken.
  count(kind) {
    const before = this.frames.length;
    this.frames = this.frames.filter((f) => f.kind !== kind);
    return before - this.frames.length;
  }
}
