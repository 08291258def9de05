// The output that a run keeps: taken as a file, or, where no terminal is, for a test
// that takes it as from a pipe. It is kept in chunks, so that a long run never copies
// what it holds to grow.
import {copyBytes} from "./helpers.js";

const outputChunk = 4 << 20;

export class OutputFile {
  constructor() {
    this.chunks = [];
    this.size = 0;
    this.memory = null;  // the module's memory as bytes, and as words: a view made once
    this.memoryWords = null;
  }

  // The size bytes of memory from at: a write makes no object. A block, as a file or a
  // pipe is written, is copied four bytes at a time.
  keep(memory, at, size) {
    while (size > 0) {
      const used = this.size % outputChunk;
      if (used === 0 && this.size === this.chunks.length * outputChunk)
        this.addChunk();
      const taken = Math.min(size, outputChunk - used);
      this.copy(this.chunks[this.chunks.length - 1], used, memory, at, taken);
      this.size += taken;
      at += taken;
      size -= taken;
    }
  }

  addChunk() {
    const bytes = new Uint8Array(outputChunk);
    this.chunks.push(bytes);
    bytes.words = new Int32Array(bytes.buffer);
  }

  copy(chunk, to, memory, at, size) {
    if (((at | to | size | memory.byteOffset) & 3) !== 0 || size > 256) {
      copyBytes(chunk, to, memory, at, size);
      return;
    }
    if (this.memory !== memory) {
      this.memory = memory;
      this.memoryWords = new Int32Array(memory.buffer, memory.byteOffset, memory.length >> 2);
    }
    const words = chunk.words;
    const from = at >> 2;
    const into = to >> 2;
    for (let i = 0; i < size >> 2; ++i)
      words[into + i] = this.memoryWords[from + i];
  }

  // The bytes from from to end, as pieces of the chunks, in order.
  *pieces(from = 0, end = this.size) {
    while (from < end) {
      const chunk = Math.floor(from / outputChunk);
      const start = from - chunk * outputChunk;
      const stop = Math.min(outputChunk, end - chunk * outputChunk);
      yield this.chunks[chunk].subarray(start, stop);
      from += stop - start;
    }
  }

  // Its bytes, as they are now, in one piece.
  view() {
    if (this.chunks.length === 1)
      return this.chunks[0].subarray(0, this.size);
    const whole = new Uint8Array(this.size);
    let at = 0;
    for (const piece of this.pieces()) {
      whole.set(piece, at);
      at += piece.length;
    }
    return whole;
  }

  // Its bytes, taken away: the file is empty after.
  take() {
    const taken = this.view().slice();
    this.chunks.length = Math.min(this.chunks.length, 1);
    this.size = 0;
    return taken;
  }
}
