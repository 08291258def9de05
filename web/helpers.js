// Small helpers of every floor of the page: the making of its elements, and a copy of
// bytes that makes no view of them.

const svgNamespace = "http://www.w3.org/2000/svg";

export function svgElement(name, attributes = {}) {
  const made = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes))
    made.setAttribute(key, value);
  return made;
}

export function htmlElement(name, attributes = {}, text = "") {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes))
    made.setAttribute(key, value);
  made.textContent = text;
  return made;
}

// Copies size bytes: a few by hand, which makes no view of them.
export function copyBytes(to, toAt, from, fromAt, size) {
  if (size > 256) {
    to.set(from.subarray(fromAt, fromAt + size), toAt);
    return;
  }
  for (let i = 0; i < size; ++i)
    to[toAt + i] = from[fromAt + i];
}

// Whether bytes hold an LF that follows no CR: a line end as most editors on phones,
// macOS and Linux write it, which the programs read as an ordinary byte.
export function hasLoneLineFeeds(bytes) {
  for (let at = bytes.indexOf(10); at >= 0; at = bytes.indexOf(10, at + 1))
    if (at === 0 || bytes[at - 1] !== 13)
      return true;
  return false;
}

// The bytes with every LF that follows no CR made CR LF.
export function withCrLf(bytes) {
  const made = [];
  bytes.forEach((byte, at) => {
    if (byte === 10 && (at === 0 || bytes[at - 1] !== 13))
      made.push(13);
    made.push(byte);
  });
  return Uint8Array.from(made);
}
