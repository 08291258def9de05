// The JavaScript side of platform_web.cpp: each primitive asks the page's console,
// Module.console, which the page gives when it starts a program (web/console.js).
// A read, and a write that gives the page its turn, wait without holding the page's
// thread (ASYNCIFY): the program goes on when the console's promise settles.
mergeInto(LibraryManager.library, {
  // The program has started: its console is set up.
  console_start: function () {
    Module.console.started();
    return Module.console.outputIsDevice ? 1 : 0;
  },

  // How many bytes came, 0 at the end of the input, -1 when a request cut the wait.
  console_read: function (bytes, size) {
    return Asyncify.handleAsync(async () => {
      const got = await Module.console.read(size);
      if (got === null)
        return 0;
      if (got === undefined)
        return -1;
      HEAPU8.set(got, bytes);
      return got.length;
    });
  },

  // Where the stack count is, in the module's 32-bit words: the page is given it at each
  // write. The console learns the budget and the count where a guard fails.
  $console_stack: {at: 0},
  console_watch_stack__deps: ["$console_stack"],
  console_watch_stack: function (inUse, budget, limit) {
    console_stack.at = inUse >> 2;
    Module.console.stackBudget?.(budget, limit);
  },

  // How many bytes the console took (it takes all or, taking the output as a file
  // that is full, none: -2), told the stack count with them; the page's turn comes
  // when the console asks for it. The program calls this again when it goes on after
  // the turn: then the count saved is given back, and nothing is written twice. No
  // function is made here: one that used this call's values would make every write
  // allocate a place to keep them.
  console_write__deps: ["$console_turn_after", "$console_stack"],
  console_write: function (bytes, size) {
    if (Asyncify.state !== Asyncify.State.Normal)
      return Asyncify.handleAsync(async () => 0);
    const taken = Module.console.write(HEAPU8, bytes, size, HEAP32[console_stack.at]);
    return Module.console.turnDue() ? console_turn_after(taken) : taken;
  },

  // The page's turn, after a write that the console took taken bytes of.
  $console_turn_after: function (taken) {
    return Asyncify.handleAsync(async () => {
      await Module.console.turn();
      return taken;
    });
  },

  console_request: function () {
    return Module.console.request();
  },

  console_now: function () {
    return performance.now();
  },

  // Where the code section of the program's module begins in its binary: a location
  // in a report counts from there, as the debug information of the build does.
  console_code_start: function () {
    const bytes = getBinary(wasmBinaryFile);
    const leb = (at) => {
      let value = 0;
      for (let shift = 0;; shift += 7) {
        const byte = bytes[at++];
        value += (byte & 0x7f) * 2 ** shift;
        if ((byte & 0x80) === 0)
          return [value, at];
      }
    };
    for (let at = 8; at < bytes.length;) {
      const [size, payload] = leb(at + 1);
      if (bytes[at] === 10)
        return payload;
      at = payload + size;
    }
    return 0;
  },

  // The program stops here for good: it sleeps and is never woken, and the page drops
  // it; nothing of it runs on.
  console_exit: function (status) {
    return Asyncify.handleSleep(() => Module.console.exit(status));
  },
});
