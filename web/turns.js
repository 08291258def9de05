// The page's turns: a program runs on the page's one thread, and gives the page a turn
// now and then, so that keys, Ctrl-C among them, and the drawing of the terminal come
// while it streams.
// A settled turn of the page: the next task, after the keys and the drawing queued.
// One channel serves every turn: a channel made for each would be a pair of ports
// and a pipe between them, 60 times a second. It is made at the first turn, so that a
// module that only imports this one holds nothing open.
let turnChannel = null;
const turnsWaiting = [];

export function nextTask() {
  if (turnChannel === null) {
    turnChannel = new MessageChannel();
    turnChannel.port1.onmessage = () => turnsWaiting.shift()();
  }
  return new Promise((resolve) => {
    turnsWaiting.push(resolve);
    turnChannel.port2.postMessage(0);
  });
}

// A turn that leaves the page idle for a moment once it has drawn, in 100 ms at the
// most, so that the browser can collect what a long run leaves behind (else its heaps
// grow to their largest). Where the browser has no idle callback (Safari, every browser
// on iOS), a timer's turn, which comes after the drawing.
export function idleTurn() {
  if (typeof requestIdleCallback === "function")
    return new Promise((resolve) => requestIdleCallback(resolve, {timeout: 100}));
  return new Promise((resolve) => setTimeout(resolve, 0));
}
