// What a run has written, for the page's progress line: bytes, lines, and the tours of
// knight_tours, counted with the browser's own scans of the bytes.
"use strict";

const tourTitleEnd = new TextEncoder().encode(". reseni\r\n");

class OutputCount {
  constructor(countTours) {
    this.bytes = 0;
    this.lines = 0;
    this.tours = 0;
    this.countTours = countTours;
    this.matched = 0;  // bytes of the end of a tour's title that the last piece ended in
  }

  // The bytes from from to end: a piece of output as it leaves the run, not a write
  // (the scans need a view of their own, which a write must not make).
  add(bytes, from, end) {
    const piece = bytes.subarray(from, end);
    this.bytes += piece.length;
    for (let at = piece.indexOf(10); at >= 0; at = piece.indexOf(10, at + 1))
      ++this.lines;
    if (!this.countTours)
      return;
    let at = this.matched > 0 ? this.goOn(piece, 0, piece.length, this.matched) : 0;
    for (let dot = piece.indexOf(46, at); dot >= 0; dot = piece.indexOf(46, at))
      at = this.goOn(piece, dot + 1, piece.length, 1);
  }

  // Matches the end of a tour's title, "N. reseni" and its CR LF, from its matched-th
  // byte at bytes[at]: counts a whole one, keeps how much of one the bytes end in;
  // gives where the match stopped.
  goOn(bytes, at, end, matched) {
    while (matched < tourTitleEnd.length && at < end && bytes[at] === tourTitleEnd[matched]) {
      ++matched;
      ++at;
    }
    this.matched = 0;
    if (matched === tourTitleEnd.length)
      ++this.tours;
    else if (at === end)
      this.matched = matched;
    return at;
  }
}
