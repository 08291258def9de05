// The JavaScript side of platform_web.cpp: each primitive asks the page's console,
// Module.console, which the page gives when it starts a program (web/console.js).
// A read, and a write that gives the page its turn, wait without holding the page's
// thread (ASYNCIFY): the program goes on when the console's promise settles.
mergeInto(LibraryManager.library, {
  // The program has started: its console is set up. The page is given the module, in
  // which the program may run again once it has ended.
  console_start__deps: ["$console_again"],
  console_start: function () {
    Module.console.started(Module);
    return Module.console.outputIsDevice ? 1 : 0;
  },

  // Runs the program again in this module, with the console given, once its run has
  // ended (it sleeps in console_exit, all its frames unwound): its static memory is set
  // back to what it held before it first started, its stack emptied, and it starts as
  // it first did, from its static constructors. False, and nothing done, for a module
  // whose program has not ended so. A module made for each run would leave its memory
  // and code to the collector, which takes them late.
  $console_again__deps: ["$console_fresh", "$console_keep_fresh", "$console_check_fresh"],
  $console_again__postset: "addOnPreRun(console_keep_fresh); addOnPreMain(console_check_fresh); Module.runAgain = console_again;",
  $console_again: function (pageConsole) {
    if (console_fresh.memory === null || ABORT || Module.console !== null
        || Asyncify.state !== Asyncify.State.Normal || Asyncify.exportCallStack.length > 0)
      return false;
    Module.console = pageConsole;
    HEAPU8.set(console_fresh.memory);
    stackRestore(console_fresh.stack);
    Asyncify.currData = null;
    Module.asm.__wasm_call_ctors();
    callMain();
    return true;
  },

  // The static memory is what lies below the stack, kept before the constructors run;
  // where it ends is known once they have, and a module where it ends elsewhere is not
  // run again.
  $console_fresh: {memory: null, stack: 0},
  $console_keep_fresh__deps: ["$console_fresh"],
  $console_keep_fresh: function () {
    console_fresh.stack = stackSave();
    console_fresh.memory = HEAPU8.slice(0, console_fresh.stack - TOTAL_STACK);
  },
  $console_check_fresh__deps: ["$console_fresh"],
  $console_check_fresh: function () {
    if (console_fresh.memory.length !== _emscripten_stack_get_end())
      console_fresh.memory = null;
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

  // The program stops here for good: it sleeps and is never woken; nothing of it runs
  // on, and the module keeps nothing of its console.
  console_exit: function (status) {
    return Asyncify.handleSleep(() => {
      const ended = Module.console;
      Module.console = null;
      ended.exit(status);
    });
  },
});
