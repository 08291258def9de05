// What a run has written, for the page's progress line: bytes, lines, and the tours of
// knight_tours, counted with the browser's own scans of the bytes.

// The LF bytes of bytes: four at a time where they are aligned, each word's bytes
// that equal 10 found at once (a byte is 0 after the XOR exactly when it was 10).
export function countLineFeeds(bytes) {
  let count = 0;
  let at = 0;
  const head = Math.min(bytes.length, (4 - (bytes.byteOffset & 3)) & 3);
  for (; at < head; ++at)
    count += bytes[at] === 10 ? 1 : 0;
  // A piece too short to reach an aligned word has none: no view is made of it, as a
  // view must begin at a multiple of 4.
  const quadCount = (bytes.length - at) >> 2;
  if (quadCount > 0) {
    const quads = new Int32Array(bytes.buffer, bytes.byteOffset + at, quadCount);
    for (let i = 0; i < quads.length; ++i) {
      const x = quads[i] ^ 0x0a0a0a0a;
      const zero = ~(((x & 0x7f7f7f7f) + 0x7f7f7f7f) | x | 0x7f7f7f7f);
      if (zero !== 0)
        count += (((zero >>> 7) * 0x01010101) >>> 24);
    }
  }
  for (at += quadCount << 2; at < bytes.length; ++at)
    count += bytes[at] === 10 ? 1 : 0;
  return count;
}

export class OutputCount {
  // tourTitle: the end of a tour block's title, after its number, for a program whose
  // tours are counted (the catalog's), or null.
  constructor(tourTitle) {
    this.bytes = 0;
    this.lines = 0;
    this.tours = 0;
    this.countTours = tourTitle !== null;
    this.titleEnd = new TextEncoder().encode((tourTitle ?? "") + "\r\n");
    this.matched = 0;  // bytes of the end of a tour's title that the last piece ended in
  }

  // The bytes from from to end: a piece of output as it leaves the run, not a write
  // (the scans need a view of their own, which a write must not make).
  add(bytes, from, end) {
    const piece = bytes.subarray(from, end);
    this.bytes += piece.length;
    this.lines += countLineFeeds(piece);
    if (!this.countTours)
      return;
    let at = this.matched > 0 ? this.goOn(piece, 0, piece.length, this.matched) : 0;
    const first = this.titleEnd[0];
    for (let dot = piece.indexOf(first, at); dot >= 0; dot = piece.indexOf(first, at))
      at = this.goOn(piece, dot + 1, piece.length, 1);
  }

  // Matches the end of a tour's title and its CR LF, after the number, from its matched-th
  // byte at bytes[at]: counts a whole one, keeps how much of one the bytes end in;
  // gives where the match stopped.
  goOn(bytes, at, end, matched) {
    const titleEnd = this.titleEnd;
    while (matched < titleEnd.length && at < end && bytes[at] === titleEnd[matched]) {
      ++matched;
      ++at;
    }
    this.matched = 0;
    if (matched === titleEnd.length)
      ++this.tours;
    else if (at === end)
      this.matched = matched;
    return at;
  }
}
