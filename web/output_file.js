// The output that a run keeps: taken as a file, or, where no terminal is, for a test
// that takes it as from a pipe.
"use strict";

class OutputFile {
  constructor() {
    this.bytes = new Uint8Array(1 << 20);
    this.size = 0;
  }

  // The size bytes of memory from at: a short write makes no object. The file grows
  // by four times, so that a long run copies what it holds only a few times.
  keep(memory, at, size) {
    if (this.size + size > this.bytes.length) {
      const larger = new Uint8Array(Math.max(4 * this.bytes.length, this.size + size));
      larger.set(this.bytes.subarray(0, this.size));
      this.bytes = larger;
    }
    copyBytes(this.bytes, this.size, memory, at, size);
    this.size += size;
  }

  // Its bytes, as they are now.
  view() {
    return this.bytes.subarray(0, this.size);
  }

  // Its bytes, taken away: the file is empty after.
  take() {
    const taken = this.bytes.slice(0, this.size);
    this.size = 0;
    return taken;
  }
}
