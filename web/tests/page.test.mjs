// The page in headless Chromium, opened from its folder as a user opens it, driven by
// real keystrokes: what a console does for a program, the answers from a file and from
// the text box, the output taken as a file, Ctrl-C at every moment, and the faults a
// user may bring (a huge paste, a huge file, a program started while another runs).
// Keeps a screenshot of the page (size 5 finished, its status shown) as
// build-web/screenshot.png.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import os from "node:os";
import {after, afterEach, before, describe, test} from "node:test";
import {launchBrowser} from "../../harness/browser.mjs";

const site = process.env.CONSOLE_SITE;
const build = process.env.CONSOLE_BUILD;
const address = (program) => "file://" + path.resolve(site, "index.html") + (program ? "#" + program : "");

let browser;
let scratch;  // the tests' temporary files, removed whatever the result
before(async () => {
  browser = await launchBrowser();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "page-tests-"));
});
after(async () => {
  await browser.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

// Every page a test opens is closed after it, and must have raised no error; and in
// the state the test left it in, no element marked hidden may be displayed.
const opened = [];
afterEach(async () => {
  const pages = opened.splice(0);
  const errors = pages.flatMap((page) => page.errors);
  const shownThoughHidden = [];
  for (const page of pages) {
    const shown = await page.evaluate(() => [...document.querySelectorAll("[hidden]")]
      .filter((element) => getComputedStyle(element).display !== "none")
      .map((element) => element.id || element.className || element.tagName)).catch(() => []);
    shownThoughHidden.push(...shown);
  }
  await Promise.all(pages.map((page) => page.context().close()));
  assert.deepEqual(errors, [], "the page raised errors");
  assert.deepEqual(shownThoughHidden, [], "elements marked hidden are displayed");
});

// A page of a context of its own (options as a browser context takes them), opened at
// the page's address with program, and what it raises.
async function open(program, options = {}, prepare = async () => {}, at = address) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  opened.push(page);
  await prepare(page);
  await page.goto(at(program));
  return page;
}

const axeScript = createRequire(import.meta.url)
  .resolve("axe-core/axe.min.js", {paths: [path.resolve(import.meta.dirname, "..")]});

const screen = (page) => page.evaluate(() => {
  const buffer = consoleTest.page.terminal.buffer.active;
  const lines = [];
  for (let row = 0; row < buffer.length; ++row)
    lines.push(buffer.getLine(row).translateToString(true));
  return lines.join("\n").replace(/ +$/gm, "").replace(/\n+$/, "");
});  // as it shows, without the blanks at the ends of its lines
const progress = (page) => page.evaluate(() => document.getElementById("progress").textContent);
const status = (page) => page.evaluate(() => document.getElementById("status").textContent);

async function until(page, what, condition, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await what(page);
    if (condition(value))
      return value;
    if (Date.now() > deadline)
      assert.fail("waited in vain; it is:\n" + value);
    await page.waitForTimeout(20);
  }
}

// knight_tours opened, its prompt shown, answer typed and Enter pressed.
async function answerKnightTours(answer) {
  const page = await open("knight_tours");
  await until(page, screen, (text) => text.includes("max. 8):"));
  await page.keyboard.type(answer);
  await page.keyboard.press("Enter");
  return page;
}

// The Ctrl-C key clicked: the run must end with 255 within 200 ms of it.
async function endsWithin200msOfCtrlC(page) {
  const took = await page.evaluate(() => new Promise((resolve) => {
    const pressed = performance.now();
    const watch = setInterval(() => {
      if (consoleTest.page.run.status !== null) {
        clearInterval(watch);
        resolve(performance.now() - pressed);
      }
    }, 1);
    document.getElementById("key-ctrl-c").click();
  }));
  assert.equal(await statusOf(page), 255);
  assert.ok(took < 200, "Ctrl-C took " + took + " ms");
}

const ended = (page) => until(page, status, (text) => / ended with status \d+/.test(text));
const statusOf = async (page) => Number((await ended(page)).match(/ended with status (\d+)/)[1]);

describe("the keyboard alone", () => {
  const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.className);

  test("Tab leaves the terminal for the next control, Shift+Tab comes back", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    assert.equal(await focused(page), "xterm-helper-textarea");
    await page.keyboard.press("Tab");
    assert.notEqual(await focused(page), "xterm-helper-textarea");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(page), "xterm-helper-textarea");
    assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById("terminal")).outlineStyle),
      "none", "the terminal shows no focus ring while it has the keys");
    await page.keyboard.type("a b");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("Pocet slov: 2"), "a Tab was typed into the line");
  });

  test("Ctrl+I and the Tab key of the keys row type a tab, which separates no words", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    await page.keyboard.type("a");
    await page.keyboard.press("Control+i");
    await page.keyboard.type("b");
    await page.click("#key-tab");
    await page.keyboard.type("c d");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.deepEqual(await page.evaluate(() => consoleTest.page.run.lines),
      [[0x61, 9, 0x62, 9, 0x63, 0x20, 0x64, 13, 10]]);
    assert.ok((await screen(page)).endsWith("Pocet slov: 2"));
  });

  test("Ctrl-C typed after a button or a switch was used still ends the program", async () => {
    for (const control of [".language[data-language=cs]", "#pictures-shown", "#toggle-manual"]) {
      const page = await open("power_linear");
      await until(page, screen, (text) => text.endsWith("Zadejte X:"));
      await page.click(control);
      await page.keyboard.press("Escape");
      await page.keyboard.press("Control+c");
      const ended = await until(page, () => page.evaluate(() => consoleTest.page.run.status), (code) => code !== null);
      assert.equal(ended, 255, control);
    }
  });
});

describe("an address or a kept choice that names no language or program of the page", () => {
  for (const hash of ["constructor/knight_tours", "__proto__/power_linear", "toString", "cs/hasOwnProperty"]) {
    test("#" + hash + ": ignored, the page speaks and lists as it would", async () => {
      const page = await open(hash);
      assert.equal(await page.evaluate(() => document.title), hash.startsWith("cs/") ? "Konzolová cvičení" : "Console exercises");
      assert.equal(await page.evaluate(() => consoleTest.page.run), null, "a program was started");
      assert.equal(await page.$$eval("#programs .summary", (shown) => shown.filter((summary) => summary.textContent === "").length), 0);
    });
  }

  test("a link to a program the page has not names it, beside the list", async () => {
    const page = await open("cs/no_such_program/5");
    assert.equal(await page.evaluate(() => consoleTest.page.run), null);
    assert.equal(await page.textContent("#status"),
      "Odkaz uvádí program „no_such_program“, který na této stránce není: vyberte některý ze seznamu.");
    assert.equal(await page.$$eval("#programs li", (items) => items.length), 10);
  });

  test("a language kept as toString is no language", async () => {
    const page = await open("", {}, (page) => page.addInitScript(() => localStorage.setItem("language", "toString")));
    assert.equal(await page.evaluate(() => document.title), "Console exercises");
  });
});

describe("the terminal is a console", () => {
  test("a typed answer, edited with Backspace, and Enter alone", async () => {
    const page = await open("power_linear");
    await until(page, screen, (text) => text.endsWith("Zadejte X:"));
    await page.keyboard.press("Enter");  // an empty line: the number is still awaited
    await page.keyboard.type("27");
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Enter");
    await until(page, screen, (text) => text.endsWith("Zadejte N:"));
    await page.keyboard.type("3");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.equal(await screen(page), ["Vypocet X^N (X na N-tou)", "Zadejte X:", "2", "Zadejte N: 3",
      "Volana fukce X_NA_N(2, 3)", "Volana fukce X_NA_N(2, 2)", "Volana fukce X_NA_N(2, 1)", "2^3 = 8"].join("\n"));
  });

  test("a wrong answer ends with the report, and the page says what its code means", async () => {
    const page = await answerKnightTours("1,5");
    assert.equal(await statusOf(page), 106);
    assert.match(await screen(page), /max\. 8\): 1,5\nRuntime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\.$/);
    assert.match(await status(page), /not a whole number/);
  });

  test("Ctrl-Z then Enter ends the input", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    await page.keyboard.press("Control+z");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 100);
    assert.match(await screen(page), /Zadejte vetu:  \^Z\nRuntime error 100 at /);
  });

  test("the backspaces of order_three_words hide its last comma", async () => {
    const page = await open("order_three_words");
    for (const word of ["c", "b", "a"]) {
      await until(page, screen, (text) => text.endsWith("slovo:"));
      await page.keyboard.type(word);
      await page.keyboard.press("Enter");
    }
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("a, b, c"), await screen(page));
  });
});

describe("Ctrl-C", () => {
  test("while waiting for an answer: 255", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    await page.keyboard.press("Control+c");
    assert.equal(await statusOf(page), 255);
    assert.match(await status(page), /Ctrl-C/);
  });

  test("while tracing: 255 after a prefix of the trace", async () => {
    const page = await open("fibonacci");
    await until(page, screen, (text) => text.endsWith("Zadejte N:"));
    await page.keyboard.type("40");
    await page.keyboard.press("Enter");
    await until(page, screen, (text) => text.includes("Fib(2)"));
    await page.keyboard.press("Control+c");
    assert.equal(await statusOf(page), 255);
    assert.match(await screen(page), /Volana fukce Fib\(\d+\)$/);
  });

  test("while size 7 streams, it ends the run within 200 ms, and the tab keeps answering", async () => {
    const page = await answerKnightTours("7");
    await page.waitForTimeout(2000);
    assert.match(await progress(page), /^[\d,]+ tours found, [\d,]+ bytes written, [\d,]+ lines, [\d.]+ s$/);
    await endsWithin200msOfCtrlC(page);
  });

  test("a second program after the first", async () => {
    const page = await answerKnightTours("5");
    assert.equal(await statusOf(page), 0);
    await page.evaluate(() => { location.hash = "reverse_words"; });
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    await page.keyboard.type("a b c");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("Text pozpatku: c b a"));
  });
});

describe("long output", () => {
  // Each write is a call from the program into the page, millions of them a second
  // while size 7 streams. Sampled for two seconds: what those calls allocate on the
  // page's heap (a function made in one would keep its values there, some 24 bytes a
  // call), against the bytes they wrote.
  test("a program's writes allocate nothing on the page's heap", async () => {
    const page = await answerKnightTours("7");
    await page.waitForTimeout(500);
    const session = await page.context().newCDPSession(page);
    await session.send("HeapProfiler.enable");
    const bytesWritten = () => page.evaluate(() => consoleTest.page.run.progress().bytes);
    const from = await bytesWritten();
    await session.send("HeapProfiler.startSampling", {samplingInterval: 4096,
      includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true});
    await page.waitForTimeout(2000);
    const {profile} = await session.send("HeapProfiler.stopSampling");
    const written = await bytesWritten() - from;
    const writePath = new Set(["_console_write", "write", "hold", "copyBytes", "readerBehind", "isBehind", "turnDue"]);
    let allocated = 0;
    const walk = (node) => {
      const {functionName, url} = node.callFrame;
      if (writePath.has(functionName) && /\/(console|terminal_feed|knight_tours)\.js$/.test(url))
        allocated += node.selfSize;
      node.children.forEach(walk);
    };
    walk(profile.head);
    assert.ok(written > 10e6, "only " + written + " bytes written");
    assert.ok(allocated < written / 1000, allocated + " bytes allocated by writes of " + written + " bytes");
  });
});

// The page's run of program on the answer typed, its output to the terminal or taken as
// a file (output): the output's text (as a file), the status, and whether it ran in the
// module of the run before.
const runToItsEnd = (page, program, answer, output) => page.evaluate(async ([program, answer, output]) => {
  document.querySelector(`input[name=output][value=${output}]`).checked = true;
  document.querySelector("input[name=input][value=typed]").checked = true;
  await consoleTest.page.startProgram(program);
  const current = consoleTest.page.run;
  current.type(answer + "\r");
  const status = await new Promise((resolve) => {
    const told = current.onExit;
    const unended = setTimeout(() => resolve("not ended in 20 s"), 20000);
    current.onExit = (status) => {
      clearTimeout(unended);  // a timer left would keep the run
      told(status);
      resolve(status);
    };
  });
  const sameModule = current.module === window.lastModule;
  window.lastModule = current.module;
  return {text: new TextDecoder().decode(current.output()), status, sameModule};
}, [program, answer, output]);

describe("a run that has ended", () => {
  // A learner runs fibonacci again and again: each run's calls are recorded in some
  // megabytes, and the program's memory with them. Nothing of the page may keep a run
  // once the next has started, as a timer made beside a run's handlers once did.
  test("is let go, with its calls and its memory, once the next has run", async () => {
    const page = await open("fibonacci");
    await runToItsEnd(page, "fibonacci", "20", "terminal");
    await page.evaluate(() => { window.firstRun = new WeakRef(consoleTest.page.run); });
    await runToItsEnd(page, "fibonacci", "20", "terminal");
    const session = await page.context().newCDPSession(page);
    await session.send("HeapProfiler.collectGarbage");
    assert.equal(await page.evaluate(() => window.firstRun.deref() === undefined), true);
  });
});

describe("a program run again", () => {
  const runOnce = (page, program, answer) => runToItsEnd(page, program, answer, "file");

  // A trace cut by the guard, a number refused, a whole run and a bigger one: each run
  // again after another, in the module they all ran in, as in a module of its own.
  test("runs in the module of its last run, from its start, as in a module made anew", async () => {
    const answers = ["3173", "abc", "6", "20", "3173"];
    const page = await open("fibonacci");
    const again = [];
    for (const answer of answers)
      again.push(await runOnce(page, "fibonacci", answer));
    assert.deepEqual(again.map(({sameModule}) => sameModule), [false, true, true, true, true]);
    for (const [i, answer] of answers.entries()) {
      const {text, status} = await runOnce(await open("fibonacci"), "fibonacci", answer);
      assert.equal(again[i].status, status, "the status of " + answer);
      assert.equal(again[i].text, text, "the output of " + answer);
    }
    assert.deepEqual(again.map(({status}) => status), [202, 106, 0, 0, 202]);
  });

  // A run ended from the page stands in a read or a turn, its frames saved: a program
  // started in its module would go on from there.
  test("does not run in the module of a run ended from the page", async () => {
    const page = await open("fibonacci");
    const expected = await runOnce(page, "fibonacci", "6");
    await page.evaluate(async () => {
      await consoleTest.page.startProgram("fibonacci");
      consoleTest.page.run.type("40\r");
      window.endedModule = consoleTest.page.run.module;
    });
    await until(page, (page) => page.evaluate(() => consoleTest.page.run.progress().bytes), (bytes) => bytes > 100000);
    const after = await runOnce(page, "fibonacci", "6");
    assert.equal(await page.evaluate(() => window.lastModule !== window.endedModule), true);
    assert.deepEqual({text: after.text, status: after.status}, {text: expected.text, status: expected.status});
  });
});

describe("lines that scroll out before the terminal draws are not given to it", () => {
  // A line begun and drawn; then, written by a run a line at a time into a terminal of
  // its own, 40 columns wide: a head, lines that just fill what the run holds for its
  // terminal, and a prompt that does not fit beside them. Against the same bytes written
  // whole into another terminal: what each keeps, cell by cell, and how many bytes the
  // run gave its own.
  const cases = [
    ["plain lines", "", "Volana fukce Fib(3)\r\n", true],
    ["tabs, backspaces, carriage returns, empty lines", "", "tabs\tand\tback\b\bspaces\r\ncarriage\rreturn\r\n\r\n", true],
    ["lines wider than the terminal", "", "a line that takes two rows of the terminal\r\n", true],
    ["line feeds alone", "", "line feeds alone\n", false],
    ["an escape sequence among the lines skipped", "\x1b[1m", "bold from here on\r\n", false],
  ];
  for (const [name, head, unit, skipped] of cases) {
    test(name, async () => {
      const page = await open();
      const {given, total, shown, reference} = await page.evaluate(async ({head, unit}) => {
        const options = {scrollback: 5000, cols: 40, rows: 24};
        const [shown, reference] = [new consoleTest.page.Terminal(options), new consoleTest.page.Terminal(options)];
        let given = 0;
        const write = shown.write.bind(shown);
        shown.write = (data, done) => { given += data.length; write(data, done); };
        const written = new consoleTest.page.ConsoleRun({name: "lines", terminal: shown, answers: null, outputAsFile: false});
        const writes = [];
        const runWrites = (text) => {
          const bytes = new TextEncoder().encode(text);
          writes.push(bytes);
          written.write(bytes, 0, bytes.length);
        };
        runWrites("a line begun, ");
        written.feed.passHeld();
        if (head !== "")
          runWrites(head);
        const units = Math.floor((consoleTest.page.feedLimits.held - head.length) / unit.length);
        for (let i = 0; i < units; ++i) {
          for (const line of unit.split(/(?<=\n)/))
            runWrites(line);
        }
        runWrites("x".repeat(consoleTest.page.feedLimits.held - head.length - units * unit.length + 1));
        written.feed.passHeld();
        const total = writes.reduce((sum, bytes) => sum + bytes.length, 0);
        for (const bytes of writes)
          reference.write(bytes);
        const kept = async (terminal) => {
          await new Promise((resolve) => terminal.write("", resolve));
          const buffer = terminal.buffer.active;
          const rows = [];
          for (let row = 0; row < buffer.length; ++row) {
            const line = buffer.getLine(row);
            let bold = "";
            for (let column = 0; column < terminal.cols; ++column)
              bold += line.getCell(column).isBold() ? "B" : ".";
            rows.push(line.translateToString(false) + "|" + bold + "|" + line.isWrapped);
          }
          return rows.join("\n") + "\ncursor " + buffer.cursorX + "," + buffer.cursorY;
        };
        return {given, total, shown: await kept(shown), reference: await kept(reference)};
      }, {head, unit});
      assert.equal(shown, reference);
      if (skipped)
        assert.ok(given < total, given + " of " + total + " bytes given");
      else
        assert.equal(given, total);
    });
  }
});

describe("answers and output as files", () => {
  // A program started from the list with the answers of the text box, its output
  // taken as a file.
  async function startWithAnswers(program, answers) {
    const page = await open();
    await page.check("input[name=input][value=box]");
    await page.check("input[name=output][value=file]");
    await page.fill("#answers-box", answers);
    await page.click(`a[href='#${program}']`);
    return page;
  }

  test("a file of answers whose lines end with LF alone: the page asks, and runs what the learner chose", async () => {
    const file = path.join(scratch, "lf-answers.txt");
    fs.writeFileSync(file, "2\n10\n");
    for (const [button, result] of [["#run-with-crlf", "2^10 = 1024"], ["#run-as-given", "2^0 = 1"]]) {
      const page = await open("power_linear");
      await page.check("input[name=output][value=file]");
      await page.setInputFiles("#answers-file", file);
      await until(page, () => page.isVisible("#line-ends"), (shown) => shown);
      assert.equal(await page.evaluate(() => consoleTest.page.run), null, "the program ran before the learner chose");
      assert.match(await page.textContent("#line-ends"), /end with LF alone/);
      await page.click(button);
      assert.equal(await statusOf(page), 0);
      const output = await page.evaluate(() => new TextDecoder().decode(consoleTest.page.run.output()));
      assert.ok(output.endsWith(result + "\r\n"), button + ": " + output);
      assert.ok(await page.isHidden("#line-ends"));
    }
  });

  test("answers from the text box, output taken as a file, viewed with its control bytes", async () => {
    const page = await startWithAnswers("order_three_words", "c\nb\na\n");
    assert.equal(await statusOf(page), 0);
    assert.match(await page.textContent("#note"), /terminal shows only what is typed, not the program's prompts/);
    await page.click("#view");
    const view = await page.evaluate(() => document.getElementById("bytes").textContent);
    assert.ok(view.startsWith("\\r\\n\nProgram vypise dve zadana slova podle abecedy.\\r\\n\n"), view);
    assert.ok(view.endsWith("a, b, c, \\b\\b \\r\\n\n"), view);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    const saved = fs.readFileSync(await download.path(), "latin1");
    assert.equal(saved, "\r\nProgram vypise dve zadana slova podle abecedy.\r\n"
      + "Zadejte 1. slovo: Zadejte 2. slovo: Zadejte 3. slovo: a, b, c, \b\b \r\n");
  });

  test("the progress line counts the output kept as a file as it counts the terminal's", async () => {
    const page = await startWithAnswers("knight_tours", "5\n");
    assert.equal(await statusOf(page), 0);
    assert.match(await progress(page), /^304 tours found, 30,359 bytes written, 2,129 lines, /);
  });

  test("answers from a file of 100 MB: its first 255 bytes of a line kept, the rest skipped", async () => {
    const file = path.join(scratch, "answers-100MB.txt");
    fs.writeFileSync(file, Buffer.concat([Buffer.alloc(100 << 20, "x"), Buffer.from("\r\n")]));
    const page = await open();
    await page.check("input[name=input][value=file]");
    await page.check("input[name=output][value=file]");
    await page.setInputFiles("#answers-file", file);
    await page.click("a[href='#reverse_letters']");
    assert.equal(await statusOf(page), 0);
    const output = await page.evaluate(() => new TextDecoder("latin1").decode(consoleTest.page.run.output()));
    assert.ok(output.endsWith("Text pozpatku: " + "x".repeat(255) + "\r\n"));
  });
});

describe("faults a user brings", () => {
  test("a paste of 10 MB: the tab keeps answering, a line keeps its first bytes", async () => {
    const page = await open("reverse_words");
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    await page.evaluate(() => consoleTest.page.terminal.paste("ab ".repeat(Math.floor((10 << 20) / 3)) + "\r"));
    assert.equal(await statusOf(page), 0);
    assert.match(await status(page), /ended with status 0/);
    assert.match(await page.evaluate(() => document.getElementById("note").textContent),
      /A typed line holds at most 4096 bytes/);
  });

  test("a key held down", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    for (let i = 0; i < 300; ++i)
      await page.keyboard.down("a");
    await page.keyboard.up("a");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("Pocet slov: 1"));
  });

  test("a program started while another runs ends it, and says so", async () => {
    const page = await answerKnightTours("8");
    await page.waitForTimeout(500);
    await page.evaluate(() => { window.firstRun = consoleTest.page.run; });
    await page.click("a[href='#power_halving']");
    await until(page, status, (text) => /The program that ran was ended/.test(text));
    await until(page, screen, (text) => text.endsWith("Zadejte X:"));
    const written = await page.evaluate(() => firstRun.progress().bytes);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => firstRun.progress().bytes), written);
    assert.ok(await page.evaluate(() => firstRun.stopped && consoleTest.page.run !== firstRun));
  });
});

test("the page opened from its folder, size 5 finished: the screenshot", async () => {
  const page = await open("knight_tours", {viewport: {width: 1280, height: 900}});
  assert.ok(page.url().startsWith("file://"));
  await until(page, screen, (text) => text.includes("max. 8):"));
  await page.keyboard.type("5");
  await page.keyboard.press("Enter");
  assert.equal(await statusOf(page), 0);
  assert.ok((await screen(page)).endsWith("Nalezeno celkem 304 reseni."));
  assert.match(await progress(page), /^304 tours found, 30,359 bytes written, 2,129 lines, /);
  await page.screenshot({path: path.join(build, "screenshot.png")});
});

describe("on every screen", () => {
  // Phones and tablets by touch, laptops and desktops by mouse: the page no wider than
  // the screen, the terminal inside its box with the columns a size-8 board needs, the
  // keys in the first screen, and a tap on them doing what they say.
  const screens = [
    {name: "phone-360x640", width: 360, height: 640, touch: true},
    {name: "phone-390x844", width: 390, height: 844, touch: true},
    {name: "tablet-768x1024", width: 768, height: 1024, touch: true},
    {name: "tablet-1024x768", width: 1024, height: 768, touch: true},
    {name: "laptop-1366x768", width: 1366, height: 768, touch: false},
    {name: "desktop-1920x1080", width: 1920, height: 1080, touch: false},
  ];
  for (const {name, width, height, touch} of screens) {
    test(name, async () => {
      const page = await open("knight_tours",
        {viewport: {width, height}, hasTouch: touch, isMobile: touch, deviceScaleFactor: touch ? 2 : 1});
      await until(page, screen, (text) => text.includes("max. 8):"));
      const layout = await page.evaluate(() => {
        const box = (selector) => document.querySelector(selector).getBoundingClientRect();
        const keys = [...document.querySelectorAll(".keys button")].map((key) => key.getBoundingClientRect());
        return {pageWidth: document.documentElement.scrollWidth, terminal: box("#terminal"),
          screen: box(".xterm-screen"), keysBottom: Math.max(...keys.map((key) => key.bottom)), columns: consoleTest.page.terminal.cols};
      });
      assert.ok(layout.pageWidth <= width, "the page is " + layout.pageWidth + " px wide");
      assert.ok(layout.screen.left >= layout.terminal.left && layout.screen.right <= layout.terminal.right,
        "the terminal is drawn outside its box");
      assert.ok(layout.columns >= 44, layout.columns + " columns");
      assert.ok(layout.keysBottom <= height, "the keys end at " + layout.keysBottom + " px");
      await page.keyboard.type("5");
      if (touch)
        await page.tap("#key-enter");
      else
        await page.click("#key-enter");
      assert.equal(await statusOf(page), 0);
      assert.ok((await screen(page)).endsWith("Nalezeno celkem 304 reseni."));
      // The status that says how the run ended, and the pictures, begin in the first screen.
      const {status, pictures} = await page.evaluate(() => ({
        status: document.getElementById("status").getBoundingClientRect().bottom,
        pictures: document.getElementById("pictures").getBoundingClientRect().top}));
      assert.ok(status <= height, "the status ends at " + status + " px");
      if (width >= 768)
        assert.ok(pictures < height, "the pictures begin at " + pictures + " px");
      fs.mkdirSync(path.join(build, "screenshots"), {recursive: true});
      await page.screenshot({path: path.join(build, "screenshots", name + ".png")});
    });
  }

  test("a tap on Ctrl-C on a phone ends a streaming run", async () => {
    const page = await open("knight_tours", {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
    await until(page, screen, (text) => text.includes("max. 8):"));
    await page.keyboard.type("7");
    await page.tap("#key-enter");
    await until(page, progress, (text) => /^[1-9][\d,]* tours found/.test(text));
    await page.tap("#key-ctrl-c");
    assert.equal(await statusOf(page), 255);
  });
});

describe("browsers without an idle callback (Safari, iOS)", () => {
  test("size 6 streams to its end, and the page raises nothing", async () => {
    const page = await open("knight_tours", {}, (page) => page.addInitScript(() => {
      delete window.requestIdleCallback;
      delete Window.prototype.requestIdleCallback;
    }));
    assert.equal(await page.evaluate(() => typeof requestIdleCallback), "undefined");
    await until(page, screen, (text) => text.includes("max. 8):"));
    await page.keyboard.type("6");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("Nalezeno celkem 524486 reseni."));
  });
});

describe("the manual page", () => {
  // The dialog closed (its close event comes in a task of its own), the focus on the
  // terminal again.
  const untilTheTerminalHasTheKeys = (page) => until(page, () => page.evaluate(() =>
    !document.getElementById("manual").open && document.activeElement === document.querySelector(".xterm-helper-textarea")),
  (back) => back, 5);

  test("over the terminal at 1366x768: a dialog that Escape closes, the terminal focused again", async () => {
    const page = await open("fibonacci", {viewport: {width: 1366, height: 768}});
    await until(page, screen, (text) => text.endsWith("Zadejte N:"));
    await page.click("#toggle-manual");
    const shown = await page.evaluate(() => {
      const box = document.getElementById("manual").getBoundingClientRect();
      return {modal: document.getElementById("manual").matches(":modal"), top: box.top, bottom: box.bottom,
        expanded: document.getElementById("toggle-manual").getAttribute("aria-expanded"),
        text: document.getElementById("manual-text").textContent};
    });
    assert.ok(shown.modal && shown.top >= 0 && shown.bottom <= 768, JSON.stringify(shown));
    assert.equal(shown.expanded, "true");
    assert.match(shown.text, /fibonacci/);
    await page.keyboard.press("Escape");
    await untilTheTerminalHasTheKeys(page);
    await page.keyboard.type("3");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
  });

  test("beside the terminal at 1920x1080", async () => {
    const page = await open("fibonacci", {viewport: {width: 1920, height: 1080}});
    await page.click("#toggle-manual");
    const placed = await page.evaluate(() => {
      const manual = document.getElementById("manual");
      return {modal: manual.matches(":modal"), left: manual.getBoundingClientRect().left,
        terminalRight: document.getElementById("terminal").getBoundingClientRect().right};
    });
    assert.ok(!placed.modal && placed.left >= placed.terminalRight, JSON.stringify(placed));
    await page.click("#close-manual");
    await untilTheTerminalHasTheKeys(page);
  });
});

describe("answers from a file, and the address", () => {
  test("a program picked, then the file chosen, runs; its link runs it again; Run again runs what the address names",
    async () => {
      const page = await open();
      assert.ok(await page.isDisabled("#run"));
      const answers = path.join(scratch, "answers.txt");
      fs.writeFileSync(answers, "3\r\n4\r\n");
      await page.check("input[name=input][value=file]");
      await page.check("input[name=output][value=file]");
      await page.click("a[href='#power_halving']");
      await until(page, status, (text) => /Choose the file of answers/.test(text));
      await page.setInputFiles("#answers-file", answers);
      assert.equal(await statusOf(page), 0);
      const output = () => page.evaluate(() => new TextDecoder().decode(consoleTest.page.run.output()));
      assert.ok((await output()).endsWith("3^4 = 81\r\n"));
      await page.evaluate(() => { window.firstRun = consoleTest.page.run; });
      await page.click("a[href='#power_halving']");
      await until(page, () => page.evaluate(() => consoleTest.page.run !== firstRun && consoleTest.page.run?.status === 0), (done) => done);
      await page.evaluate(() => { location.hash = "squeeze_spaces"; });
      await until(page, () => page.evaluate(() => consoleTest.page.run?.name), (name) => name === "squeeze_spaces");
      await page.click("#run");
      await until(page, () => page.evaluate(() => consoleTest.page.run?.name + " " + consoleTest.page.run?.status),
        (text) => text === "squeeze_spaces 0");
    });

  test("going back to the list ends the run, and the list shows alone", async () => {
    const page = await open();
    await page.click("a[href='#knight_tours']");
    await until(page, screen, (text) => text.includes("max. 8):"));
    await page.keyboard.type("8");
    await page.keyboard.press("Enter");
    await until(page, progress, (text) => /^[1-9][\d,]* tours found/.test(text));
    await page.evaluate(() => { window.firstRun = consoleTest.page.run; });
    await page.goBack();
    await until(page, () => page.evaluate(() => document.getElementById("program-name").textContent),
      (text) => text === "Pick a program");
    assert.ok(await page.evaluate(() => consoleTest.page.run === null && firstRun.stopped));
    assert.ok(await page.isDisabled("#run"));
  });

  test("a link with answers types them, a line each, then leaves the program to the learner", async () => {
    const page = await open("power_linear/2/10");
    await until(page, screen, (text) => text.includes("Zadejte X: 2"));
    assert.ok(!(await screen(page)).includes("2^10"), "typed before it was seen");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).startsWith("Vypocet X^N (X na N-tou)\nZadejte X: 2\nZadejte N: 10\n"));
    assert.ok((await screen(page)).endsWith("2^10 = 1024"));
  });

  test("a link carries blanks, commas and empty lines, and bad answers are typed as they stand", async () => {
    const words = await open("count_words//" + encodeURIComponent("a b,c  d"));
    assert.equal(await statusOf(words), 0);
    assert.ok((await screen(words)).endsWith("Zadejte vetu:  a b,c  d\nPocet slov: 3"), await screen(words));
    const bad = await open("knight_tours/1,5");
    assert.equal(await statusOf(bad), 106);
    const none = await open("rm%20-rf/5");
    assert.equal(await none.evaluate(() => consoleTest.page.run), null);
    assert.equal(await none.evaluate(() => document.getElementById("program-name").textContent), "Pick a program");
  });

  test("the page offers the link of the run just typed", async () => {
    const page = await open("reverse_words");
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    assert.ok(await page.isHidden("#share"), "a link is offered before the run has ended");
    await page.keyboard.type("a/b c%d");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    const link = await page.inputValue("#run-link");
    assert.ok(link.endsWith("index.html#en/reverse_words/a%2Fb%20c%25d"), link);
    // Opened from a folder, the page says that the link opens only here, and how to serve it.
    assert.match(await page.textContent("#link-note"), /only on this computer.*python3 -m http\.server/);
    assert.ok(await page.isVisible("#link-note"));
    const again = await open(link.slice(link.indexOf("#") + 1));
    assert.equal(await statusOf(again), 0);
    assert.ok((await screen(again)).endsWith("Text pozpatku: c%d a/b"), await screen(again));
    // The next run starts without the link of the one before; the bare list shows none.
    await again.evaluate(() => { location.hash = "en/count_words"; });
    await until(again, screen, (text) => text.endsWith("Zadejte vetu:"));
    assert.ok(await again.isHidden("#share") && await again.isHidden("#link-note"));
    await again.evaluate(() => { location.hash = ""; });
    await until(again, () => again.evaluate(() => consoleTest.page.run), (run) => run === null);
    assert.ok(await again.isHidden("#share"));
  });
});

test("without JavaScript the page says what it needs, and what needs none", async () => {
  const page = await open("", {javaScriptEnabled: false});
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /needs JavaScript/);
  assert.match(text, /Windows \(a zip\) or for Linux/);
  assert.equal(await page.title(), "Console exercises");
  // No control shows, as none would do anything, and no heading is empty.
  const shown = await page.evaluate(() => [...document.querySelectorAll("button, input, textarea, select, h1, h2")]
    .filter((element) => element.getClientRects().length > 0
      && (!/^H[12]$/.test(element.tagName) || element.textContent.trim() === ""))
    .map((element) => element.outerHTML.slice(0, 80)));
  assert.deepEqual(shown, [], "controls or empty headings are shown");
  assert.equal(await page.textContent("h1"), "Console exercises");
});

describe("keys", () => {
  test("Backspace after a letter outside ASCII removes all its bytes", async () => {
    const page = await open("reverse_letters");
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    await page.keyboard.type("ab\u017e");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("\u010d");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.deepEqual(await page.evaluate(() => consoleTest.page.run.lines), [[0x61, 0x62, 0xc4, 0x8d, 13, 10]]);
  });

  // A lone Esc is a key of its own, the byte 27 that a console passes on: the keys
  // after it are typed, and Ctrl-C is the interrupt whatever came before it.
  test("Esc at the prompt, then an answer", async () => {
    const page = await open("knight_tours");
    await until(page, screen, (text) => text.includes("max. 8):"));
    await page.keyboard.press("Escape");
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("Nalezeno celkem 304 reseni."));
  });

  test("Esc inside a dialogue", async () => {
    const page = await open("power_linear");
    await until(page, screen, (text) => text.endsWith("Zadejte X:"));
    await page.keyboard.type("2");
    await page.keyboard.press("Enter");
    await until(page, screen, (text) => text.endsWith("Zadejte N:"));
    await page.keyboard.press("Escape");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.type("3");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
    assert.ok((await screen(page)).endsWith("2^3 = 8"));
  });

  test("Esc while size 7 streams, then Ctrl-C from the keyboard", async () => {
    const page = await answerKnightTours("7");
    await until(page, progress, (text) => /^[1-9][\d,]* tours found/.test(text));
    await page.keyboard.press("Escape");
    await page.keyboard.press("Control+c");
    assert.equal(await statusOf(page), 255);
  });

  test("Esc at the prompt, then Ctrl-C", async () => {
    const page = await open("count_words");
    await until(page, screen, (text) => text.endsWith("Zadejte vetu:"));
    await page.keyboard.press("Escape");
    await page.keyboard.press("Control+c");
    assert.equal(await statusOf(page), 255);
  });
});

describe("programs that cannot be started, files that cannot be read", () => {
  // A copy of the site with programs damaged as a download or a disk may damage them.
  function damagedSite() {
    const copy = path.join(scratch, "site-" + Math.random().toString(36).slice(2));
    fs.cpSync(site, copy, {recursive: true});
    const programs = path.join(copy, "programs");
    fs.rmSync(path.join(programs, "count_words.js"));
    const whole = fs.readFileSync(path.join(programs, "fibonacci.js"));
    fs.writeFileSync(path.join(programs, "fibonacci.js"), whole.subarray(0, whole.length >> 1));
    fs.writeFileSync(path.join(programs, "reverse_letters.js"), "throw new Error('a script that throws');\n");
    fs.writeFileSync(path.join(programs, "squeeze_spaces.js"),
      "window.start_squeeze_spaces = () => Promise.reject(new Error('a broken module'));\n");
    // 40 bytes of a module's WebAssembly overwritten: the script still loads and starts.
    const module = fs.readFileSync(path.join(programs, "power_linear.js"), "latin1");
    const wasm = module.lastIndexOf("base64,") + 7 + 20000;  // inside the module's base64
    fs.writeFileSync(path.join(programs, "power_linear.js"),
      module.slice(0, wasm) + "A".repeat(40) + module.slice(wasm + 40), "latin1");
    return copy;
  }

  test("a missing, truncated, throwing or broken program says so, takes no keys, and the next one runs", async () => {
    const copy = damagedSite();
    const context = await browser.newContext();
    const page = await context.newPage();
    page.errors = [];
    opened.push(page);  // the damaged scripts' own errors are expected: not collected
    await page.goto("file://" + path.join(copy, "index.html"));
    for (const [program, why] of [["count_words", "missing"], ["fibonacci", "damaged"],
      ["reverse_letters", "damaged"], ["squeeze_spaces", "damaged"], ["power_linear", "damaged"]]) {
      await page.click(`a[href='#${program}']`);
      // The address changes in a task of its own: the status of the program before may
      // still stand when the click returns.
      const said = await until(page, status, (text) => text.startsWith(program + " could not be started"));
      assert.match(said, new RegExp("^" + program + " could not be started: its script is " + why));
      const before = await progress(page);
      await page.keyboard.type("abc");
      await page.keyboard.press("Enter");
      await page.waitForTimeout(600);
      assert.equal(await progress(page), before, "the progress line goes on");
      assert.equal(await screen(page), "", "keys were echoed");
    }
    await page.click("a[href='#reverse_words']");
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    await page.keyboard.type("x y");
    await page.keyboard.press("Enter");
    assert.equal(await statusOf(page), 0);
  });

  test("a file of answers removed after it was chosen, and one too large for the page", async () => {
    const page = await open();
    const answers = path.join(scratch, "gone.txt");
    fs.writeFileSync(answers, "5\r\n");
    await page.check("input[name=input][value=file]");
    await page.setInputFiles("#answers-file", answers);
    fs.rmSync(answers);
    await page.click("a[href='#knight_tours']");
    await until(page, status, (text) => /could not be read/.test(text));
    assert.equal(await page.evaluate(() => consoleTest.page.run), null);
    const large = path.join(scratch, "large.txt");
    fs.writeFileSync(large, "5\r\n".repeat(1000));
    await page.evaluate(() => { consoleTest.page.consoleLimits.answersFile = 1000; });
    await page.setInputFiles("#answers-file", large);
    await until(page, status, (text) => /too large: the page holds 1,000 bytes at most, and it has 3,000/.test(text));
    assert.equal(await page.evaluate(() => consoleTest.page.run), null);
  });

  test("a long read of a file of answers: Ctrl-C ends it with 255 within 200 ms", async () => {
    const answers = path.join(scratch, "empty-lines.txt");
    fs.writeFileSync(answers, Buffer.alloc(300 << 20, "\r\n"));
    const page = await open();
    await page.check("input[name=input][value=file]");
    await page.setInputFiles("#answers-file", answers);
    await page.click("a[href='#knight_tours']");
    await until(page, () => page.evaluate(() => consoleTest.page.run?.answersRead ?? 0), (read) => read > 0);
    await endsWithin200msOfCtrlC(page);
  });
});

describe("the audit of accessibility", () => {
  async function audit(page) {
    await page.addScriptTag({path: axeScript});
    const {violations} = await page.evaluate(() => axe.run());
    return violations.map((v) => v.id + ": " + v.nodes.map((node) => node.target.join(" ")).join(", "));
  }

  test("the list, a running program, the manual page and the output's bytes", async () => {
    const page = await open("", {viewport: {width: 1366, height: 768}});
    assert.deepEqual(await audit(page), [], "the list");
    await page.click("a[href='#power_linear']");
    await until(page, screen, (text) => text.endsWith("Zadejte X:"));
    assert.deepEqual(await audit(page), [], "a running program");
    await page.click("#toggle-manual");
    assert.deepEqual(await audit(page), [], "the manual page");
    await page.keyboard.press("Escape");
    await page.check("input[name=input][value=box]");
    await page.check("input[name=output][value=file]");
    await page.fill("#answers-box", "2\n3\n");
    await page.click("#run");
    assert.equal(await statusOf(page), 0);
    await page.click("#view");
    assert.deepEqual(await audit(page), [], "the output's bytes");
  });
});

describe("the pictures", () => {
  // A program opened and its answers typed, a line each once it waits for one; then its
  // end waited for.
  async function runTyped(program, answers, options = {}, at = address) {
    const page = await open(program, options, async () => {}, at);
    for (const answer of answers) {
      await until(page, () => page.evaluate(() => (consoleTest.page.run?.waitingRead ?? null) !== null), (waiting) => waiting);
      await page.keyboard.type(answer);
      await page.keyboard.press("Enter");
      await page.waitForTimeout(50);
    }
    await ended(page);
    await page.waitForTimeout(300);  // the pane's last drawing
    return page;
  }

  // The trace of a run, its call arguments in order.
  const tracedArguments = (text) => [...text.matchAll(/^Volana fukce \w+\((?:-?\d+, )?(\d+)\)$/gm)].map((m) => Number(m[1]));

  // The tree drawn: each call's label, its caller's index, whether it is marked as work
  // done again, and the value it returned as drawn ("" before its return).
  const drawnCalls = (page) => page.$$eval(".call-tree g.call:not(.refused)", (calls) => calls.map((call) =>
    ({label: call.dataset.label, parent: Number(call.dataset.parent), repeated: call.classList.contains("repeated"),
      value: call.classList.contains("returned") ? call.querySelector(".call-value").textContent.replace(/^\u2192 /, "") : ""})));

  // The calls as the nested list of the text alternative gives them, in the same terms.
  async function listedCalls(page) {
    await page.click(".call-tree ~ * summary, details.picture-text:has(ul) summary").catch(() => {});
    return page.evaluate(() => {
      const items = [...document.querySelectorAll(".picture-text li:not(.refused-call)")];
      return items.map((item) => {
        const parent = item.parentElement.closest("li");
        const [, label, before, value] = item.firstChild.textContent.match(/^(.*?)( \(computed before\))?(?:, returns (-?\d+))?$/);
        return {label, parent: parent === null ? -1 : items.indexOf(parent), repeated: before !== undefined, value: value ?? ""};
      });
    });
  }

  test("fibonacci 6: the tree of calls, their values, the work done again and the calls of each argument", async () => {
    const page = await runTyped("fibonacci", ["6"]);
    const traced = tracedArguments(await screen(page));
    // The tree by the rule of the program: Fib(N) for N > 2 calls Fib(N - 2), then
    // Fib(N - 1), and returns the sum of their values; Fib(1) and Fib(2) return 1.
    const expected = [];
    const seen = new Set();
    let next = 0;
    const call = (n, parent) => {
      assert.equal(traced[next], n, "the trace's call " + next);
      const index = next++;
      const node = {label: "Fib(" + n + ")", parent, repeated: seen.has(n), value: ""};
      expected.push(node);
      seen.add(n);
      const value = n > 2 ? call(n - 2, index) + call(n - 1, index) : 1;
      node.value = String(value);
      return value;
    };
    call(6, -1);
    assert.equal(next, traced.length);
    assert.deepEqual(await drawnCalls(page), expected);
    const counts = await page.$$eval(".call-counts tr", (rows) => rows.slice(1).map((row) => row.textContent));
    assert.deepEqual(counts, ["61", "51", "42", "33", "25", "13"]);
    await page.click("text=The calls as a list");
    assert.deepEqual(await listedCalls(page), expected, "the list says what the tree draws");
  });

  test("fibonacci 6: 15 calls and 15 returns stepped through both ways, the open path shrinking as calls return", async () => {
    const page = await runTyped("fibonacci", ["6"]);
    const highlighted = () => page.$$eval(".call-tree g.call", (calls) =>
      ({open: calls.flatMap((call, i) => call.classList.contains("open") ? [i] : []),
        current: calls.findIndex((call) => call.classList.contains("current")),
        shown: calls.filter((call) => !call.classList.contains("later")).length,
        returned: calls.filter((call) => call.classList.contains("returned")).length}));
    const stepText = () => page.textContent(".step-text");
    // The last step: Fib(6) returns, no call is open.
    assert.deepEqual(await highlighted(), {open: [], current: 0, shown: 15, returned: 15});
    assert.equal(await stepText(), "Step 30 of 30: Fib(6) returns 8, 0 calls open");
    await page.getByRole("button", {name: "First", exact: true}).click();
    assert.deepEqual(await highlighted(), {open: [0], current: 0, shown: 1, returned: 0});
    for (let i = 0; i < 5; ++i)
      await page.getByRole("button", {name: "Forward", exact: true}).click();
    // Step 6 is the call of Fib(1), under Fib(3) under Fib(4) under Fib(6); Fib(2) has
    // returned before it.
    assert.deepEqual(await highlighted(), {open: [0, 1, 3, 4], current: 4, shown: 5, returned: 1});
    assert.equal(await stepText(), "Step 6 of 30: Fib(1) is called, 4 calls open");
    // The plot marks its trace line: the 8th output operation, after the title, its line
    // end and the prompt.
    assert.deepEqual(await page.$eval(".plot-marker", (marker) => [marker.getAttribute("visibility"), marker.getAttribute("x1")]),
      ["visible", "7.5"]);
    await page.focus(".tree-frame");
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await highlighted(), {open: [0, 1, 3], current: 4, shown: 5, returned: 2});
    assert.equal(await stepText(), "Step 7 of 30: Fib(1) returns 1, 3 calls open");
    await page.keyboard.press("ArrowLeft");
    assert.deepEqual(await highlighted(), {open: [0, 1, 3, 4], current: 4, shown: 5, returned: 1});
    await page.keyboard.press("End");
    assert.deepEqual(await highlighted(), {open: [], current: 0, shown: 15, returned: 15});
    await page.keyboard.press("Home");
    assert.deepEqual(await highlighted(), {open: [0], current: 0, shown: 1, returned: 0});
    // The slider goes to any step: step 18 is the return of the second Fib(3), with 2.
    await page.$eval(".step-slider", (slider) => {
      slider.value = "18";
      slider.dispatchEvent(new Event("input"));
    });
    assert.equal(await stepText(), "Step 18 of 30: Fib(3) returns 2, 2 calls open");
    await page.selectOption(".steps select", "32");
    await page.getByRole("button", {name: "Play", exact: true}).click();
    await until(page, highlighted, (drawn) => drawn.current === 0 && drawn.returned === 15, 5);
    assert.equal(await page.textContent(".steps button[aria-pressed]"), "Play");
  });

  test("fibonacci 6: a step marks its trace line in the terminal, and the run's link keeps the step", async () => {
    const page = await runTyped("fibonacci", ["6"]);
    const marked = () => page.evaluate(() => {
      const marker = consoleTest.page.traceMark.marker;
      if (marker === null)
        return null;
      const buffer = consoleTest.page.terminal.buffer.active;
      // The marked line, and how many lines like it come after it.
      const text = buffer.getLine(marker.line).translateToString(true);
      let after = 0;
      for (let row = marker.line + 1; row < buffer.length; ++row)
        after += buffer.getLine(row).translateToString(true) === text ? 1 : 0;
      return {text, after};
    });
    assert.equal(await marked(), null, "a line is marked while the latest step is followed");
    await page.getByRole("button", {name: "First", exact: true}).click();
    for (let i = 0; i < 19; ++i)
      await page.getByRole("button", {name: "Forward", exact: true}).click();
    // Step 20 is the call of the 4th of the 5 Fib(2).
    assert.equal(await page.textContent(".step-text"),
      "Step 20 of 30: Fib(2) is called, 4 calls open; the value for its argument was computed before");
    assert.deepEqual(await marked(), {text: "Volana fukce Fib(2)", after: 1});
    const link = await page.inputValue("#run-link");
    assert.match(link, /#en\/fibonacci\/6\/step=20$/);
    assert.equal(new URL(page.url()).hash, "#en/fibonacci/6/step=20", "the address keeps the step");
    // The link opens on that step, once its answers have been typed and the run has ended.
    const opened = await open("fibonacci", {}, async () => {}, () => link);
    await until(opened, () => opened.textContent(".step-text").catch(() => ""), (text) => text.startsWith("Step 20 of 30:"));
    assert.deepEqual(await opened.$$eval(".call-tree g.call.current", (calls) => calls.map((call) => call.dataset.label)), ["Fib(2)"]);
  });

  // The rows of the tree as drawn, from the top: each call's label as shown, its depth,
  // and whether it is a copy of the calls that a folded call stands for.
  const drawnRows = (page) => page.$$eval(".call-tree g.call", (calls) => calls
    .map((call) => ({label: call.querySelector(".call-label").textContent, depth: Number(call.dataset.depth),
      copy: call.classList.contains("copy"), y: Number(call.getAttribute("transform").match(/ ([\d.]+)\)$/)[1])}))
    .sort((a, b) => a.y - b.y)
    .map(({label, depth, copy}) => ({label, depth, copy})));

  test("fibonacci 20: 13,529 calls drawn folded, a fold opened and closed, and the calls by argument", async () => {
    const page = await runTyped("fibonacci", ["20"]);
    // Folded by the program's rule: each first call of an argument makes its calls, each
    // later one stands for the 2 F(k) - 1 calls it makes.
    const fib = (k) => k > 2 ? fib(k - 2) + fib(k - 1) : 1;
    const expected = [];
    const seen = new Set();
    const call = (k, depth) => {
      expected.push({label: "Fib(" + k + ")" + (seen.has(k) ? " again: " + (2 * fib(k) - 1).toLocaleString("en") + (k > 2 ? " calls" : " call") : ""),
        depth, copy: false});
      if (seen.has(k))
        return;
      seen.add(k);
      if (k > 2) {
        call(k - 2, depth + 1);
        call(k - 1, depth + 1);
      }
    };
    call(20, 0);
    assert.equal(await page.textContent(".picture:nth-child(2) .picture-summary"), "13,529 calls, folded into "
      + expected.length + ": a call of an argument seen before stands for all the calls it made, and opens, on a click "
      + "or Enter, into a copy of what the first call of that argument made.");
    assert.deepEqual(await drawnRows(page), expected);
    assert.equal(await page.textContent(".step-text"), "Step " + 2 * expected.length + " of " + 2 * expected.length
      + ": Fib(20) returns 6765, 0 calls open");
    // Fib(18) again, the last row, opens into a copy of the rows under the first Fib(18),
    // one deeper, as it is called one deeper.
    const rows = await drawnRows(page);
    const under = rows.slice(2, rows.findIndex((row, i) => i > 1 && row.depth <= 1));
    const fold = ".call-tree g.call.repeated:not(.copy)[data-label='Fib(18)'] rect";
    await page.click(fold);
    const opened = await drawnRows(page);
    assert.deepEqual(opened.slice(rows.length), under.map((row) => ({...row, depth: row.depth + 1, copy: true})));
    await page.click(fold);
    assert.deepEqual(await drawnRows(page), rows, "closed again");
    // The calls by argument: Fib(k) calls Fib(k - 2) and Fib(k - 1) as often as it is
    // called itself.
    const calls = new Array(21).fill(0);
    calls[20] = 1;
    for (let n = 20; n > 2; --n) {
      calls[n - 1] += calls[n];
      calls[n - 2] += calls[n];
    }
    const edges = [];
    for (let n = 20; n > 2; --n)
      edges.push([String(n), String(n - 2), calls[n].toLocaleString("en")], [String(n), String(n - 1), calls[n].toLocaleString("en")]);
    await page.click("text=The calls from one argument to another as a table");
    const table = () => page.$$eval(".picture:nth-child(4) .picture-text tr", (rows) =>
      rows.slice(1).map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.deepEqual(await until(page, table, (rows) => rows.length > 0, 5), edges);
    assert.equal(await page.$$eval(".argument-graph .graph-node", (nodes) => nodes.length), 20);
  });

  for (const [n, calls, value] of [[25, "150,049", 75025], [32, "4,356,617", 2178309]]) {
    test("fibonacci " + n + ": " + calls + " calls, folded, the first call's value the result line's", async () => {
      const page = await runTyped("fibonacci", [String(n)]);
      assert.match(await page.textContent(".picture:nth-child(2) .picture-summary"), new RegExp("^" + calls + " calls, folded into \\d+:"));
      assert.match(await page.textContent(".step-text"), new RegExp(": Fib\\(" + n + "\\) returns " + value + ", 0 calls open$"));
      assert.match(await screen(page), new RegExp("^" + n + "\\. clen Fibonacciho posloupnosti = " + value + "$", "m"));
      // The link of a step of the folded tree opens on that step.
      await page.getByRole("button", {name: "First", exact: true}).click();
      await page.getByRole("button", {name: "Forward", exact: true}).click();
      const link = await page.inputValue("#run-link");
      assert.match(link, new RegExp("#en/fibonacci/" + n + "/step=2$"));
      const opened = await open("fibonacci", {}, async () => {}, () => link);
      await until(opened, () => opened.textContent(".step-text").catch(() => ""), (text) => text.startsWith("Step 2 of "));
      assert.match(await opened.textContent(".step-text"), new RegExp("^Step 2 of \\d+: Fib\\(" + (n - 2) + "\\) is called"));
    });
  }

  // The plot's points, as bytes in use: the budget is its height when the run comes
  // near it.
  const plotted = (page) => page.evaluate(() => {
    const height = 200;
    const top = Number(document.querySelector(".plot-scale span").textContent.match(/^[\d,\u00a0]+/)[0].replace(/\D/g, ""));
    const points = document.querySelector(".plot-line").getAttribute("points").trim().split(" ");
    return points.map((point) => Math.round(top * (1 - Number(point.split(",")[1]) / height)));
  });

  test("power_linear 2 and 1134: the budget climbs to the guard's limit, and 202 ends the run there", async () => {
    const page = await runTyped("power_linear", ["2", "1134"]);
    assert.match(await status(page), /ended with status 202/);
    const points = await plotted(page);
    const limit = 16384 - 516;
    const callCharge = 14;
    assert.ok(Math.abs(points.at(-1) - limit) <= callCharge, "the last point is at " + points.at(-1));
    for (let i = 1; i < points.length - 1; ++i)
      assert.ok(points[i] >= points[i - 1], "the budget in use climbs: " + points.slice(i - 1, i + 1));
    assert.match(await page.textContent(".picture .picture-summary"),
      /a guard fails at 15,868\. The run ended with status 202 where the budget ran out, at 15,8\d\d bytes\.$/);
    // Both axes named: up the bytes in use, across the program's output operations.
    assert.match(await page.textContent(".plot-axes"), /^\u2191 bytes of the budget in use.*output operations, 1 to 1,1\d\d \u2192$/);
    assert.equal(await page.getAttribute(".plot-end", "visibility"), "visible");
    await page.click("text=The numbers behind the plot");
    const most = await page.$$eval(".picture:nth-child(1) .picture-text table tr", (rows) => rows.slice(1).map((row) => Number(row.cells[2].textContent)));
    assert.equal(Math.max(...most), Math.max(...points), "the table says what the plot draws");
  });

  // Whether the call shown is drawn inside the tree's frame.
  const inView = (page) => page.$eval(".tree-frame", (frame) => {
    const current = frame.querySelector(".call.current rect").getBoundingClientRect();
    const box = frame.getBoundingClientRect();
    return current.left >= box.left && current.right <= box.right && current.top >= box.top && current.bottom <= box.bottom;
  });

  test("power_linear 2 and 1134: the call its guard refused, drawn below the last, with the count it had", async () => {
    const page = await runTyped("power_linear", ["2", "1134"]);
    const refused = await page.$$eval(".call-tree g.call.refused", (calls) => calls.map((call) =>
      ({label: call.dataset.label, shown: !call.classList.contains("later"), mark: call.querySelector(".call-value").textContent})));
    assert.deepEqual(refused, [{label: "X_NA_N(2, 1)", shown: true, mark: "\u2715 202"}]);
    // 2 bytes of the main block, 1133 calls of 14, and the refused call's 10 before its frame.
    assert.equal(await page.textContent(".refused-call"), "X_NA_N(2, 1), called by X_NA_N(2, 2), was refused by its guard "
      + "with 15,874 bytes of the budget in use: its frame would have passed the guard's limit, so the run ended with status 202.");
    // Where it ran out: the first call with the main block's 2 bytes, 1,132 of 14, and the
    // refused call's 10 before its frame.
    await page.click("text=The charges as a table");
    assert.deepEqual(await page.$$eval(".picture:nth-child(3) .picture-text tr", (rows) =>
      rows.slice(1).map((row) => [...row.cells].map((cell) => cell.textContent))),
    [["1", "16", "16"], ["1,132", "14", "15,848"], ["the refused call, before its frame", "10", "10"]]);
    assert.match(await page.textContent(".picture:nth-child(3) .picture-summary"), /: 15,874 bytes of the 16,384, where a call may not pass 15,868 with its frame;/);
    assert.equal(await page.$$eval(".budget-map .map-refused", (boxes) => boxes.length), 1);
    // No call returned: the run ended inside the deepest.
    assert.deepEqual(await page.$$eval(".call-tree g.call.returned", (calls) => calls.length), 0);
    assert.equal(await page.textContent(".step-text"), "Step 1,133 of 1,133: X_NA_N(2, 2) is called, 1,133 calls open");
    // The frame follows the call shown across too: at the first step, back at the left.
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the last call is in the frame");
    await page.getByRole("button", {name: "First", exact: true}).click();
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the first call is in the frame");
  });

  test("fibonacci 3173: 1,586 calls open at the 202, the call shown in the frame down and across, zoomed too", async () => {
    const page = await runTyped("fibonacci", ["3173"], {viewport: {width: 390, height: 844}});
    await until(page, () => page.$$eval(".call-tree g.call.refused", (calls) => calls.map((call) => call.dataset.label)),
      (labels) => labels.length === 1);
    assert.deepEqual(await page.$$eval(".call-tree g.call.refused", (calls) => calls.map((call) => call.dataset.label)), ["Fib(1)"]);
    assert.match(await page.textContent(".refused-call"), /^Fib\(1\), called by Fib\(3\), was refused by its guard with 15,868 bytes/);
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the last call is in the frame");
    await page.getByRole("button", {name: "Zoom out", exact: true}).click();
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the last call is in the frame zoomed out");
    for (let i = 0; i < 3; ++i)
      await page.getByRole("button", {name: "Zoom in", exact: true}).click();
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the last call is in the frame zoomed in");
    await page.focus(".tree-frame");
    await page.keyboard.press("Home");
    assert.ok(await until(page, () => inView(page), (shown) => shown, 5).catch(() => false), "the first call is in the frame");
  });

  test("fibonacci 6: each picture saved as SVG and as PNG, with its title and the run's answers", async () => {
    const page = await runTyped("fibonacci", ["6"], {acceptDownloads: true});
    const saved = async (picture, kind) => {
      const [download] = await Promise.all([page.waitForEvent("download"),
        page.click(".picture:nth-child(" + picture + ") .save-picture button[data-kind=" + kind + "]")]);
      return {name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path())};
    };
    const svg = await saved(2, "svg");
    assert.equal(svg.name, "fibonacci-6-2.svg");
    const text = svg.bytes.toString("utf8");
    assert.match(text, /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.match(text, />The tree of calls<\/text>/);
    assert.match(text, />fibonacci, answered 6<\/text>/);
    assert.equal(text.match(/<g [^>]*class="call[ "]/g).length, 15, "the calls drawn");
    // The file stands alone: it draws the same in a page of its own.
    const alone = await page.context().newPage();
    await alone.setContent(text);
    assert.equal(await alone.$$eval("g.call", (calls) => calls.filter((call) => getComputedStyle(call).visibility === "visible").length), 15);
    await alone.close();
    for (const picture of [1, 2, 4]) {
      const png = await saved(picture, "png");
      assert.equal(png.name, "fibonacci-6-" + picture + ".png");
      assert.deepEqual([...png.bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], "a PNG");
      assert.ok(png.bytes.readUInt32BE(16) >= 720 && png.bytes.readUInt32BE(20) > 88, "its size: " + png.bytes.readUInt32BE(16));
    }
  });

  test("two real runs on one budget axis: power_linear beside power_halving, fibonacci 10 beside 6", async () => {
    // The most in use by the programs' charges: the main block's 2 bytes and, down the
    // deepest chain, 14 bytes a call of power_linear, 18 of power_halving; fibonacci's
    // first call 10 and each call for N - 1 under it 14 (its caller's value pending).
    const fibonacciMost = (n) => 2 + 10 + 14 * (n - 2);
    const cases = [
      ["power_linear", ["2", "10"], "Run power_halving 2, 10 beside it", [
        ["power_linear 2, 10", "10", "10", String(2 + 14 * 10), "0"], ["power_halving 2, 10", "5", "5", String(2 + 18 * 5), "0"]]],
      ["fibonacci", ["10"], "Run fibonacci 6 beside it", [
        ["fibonacci 10", "109", "9", String(fibonacciMost(10)), "0"], ["fibonacci 6", "15", "5", String(fibonacciMost(6)), "0"]]],
    ];
    for (const [program, answers, start, rows] of cases) {
      const page = await runTyped(program, answers);
      const beside = page.locator(".picture:last-child");
      if (program === "fibonacci")
        await beside.locator("input[type=number]").fill("6");
      await beside.getByRole("button", {name: start, exact: true}).click();
      await until(page, () => beside.locator(".picture-summary").textContent(), (text) => text.includes("ending with status 0"));
      await beside.locator("summary").click();
      assert.deepEqual(await beside.locator("tr + tr").evaluateAll((found) => found.map((row) =>
        [...row.cells].map((cell) => cell.textContent))), rows, program);
      assert.equal(await beside.locator(".compare-line").count(), 2);
    }
  });

  test("fibonacci 3130: 244,336 calls, the call refused inside a fold drawn under the call that stands for its caller", async () => {
    const page = await runTyped("fibonacci", ["3130"]);
    assert.equal(await statusOf(page), 202);
    // Fib(3)'s second call, Fib(2), finds 15,864 bytes in use, 520 free: too few for its frame.
    assert.equal(await page.textContent(".refused-call"), "Fib(2), called by Fib(3), was refused by its guard with 15,864 bytes "
      + "of the budget in use: its frame would have passed the guard's limit, so the run ended with status 202.");
    const [refused, under] = await page.evaluate(() => {
      const rows = [...document.querySelectorAll(".call-tree g.call")].sort((a, b) => a.row - b.row);
      const at = rows.findIndex((row) => row.classList.contains("refused"));
      let caller = at - 1;
      while (Number(rows[caller].dataset.depth) >= Number(rows[at].dataset.depth))
        --caller;
      return [Number(rows[at].dataset.depth), {depth: Number(rows[caller].dataset.depth), folded: rows[caller].classList.contains("repeated"),
        open: rows[caller].classList.contains("open")}];
    });
    assert.deepEqual(under, {depth: refused - 1, folded: true, open: true}, "drawn under an open call that stands for others");
  });

  test("power_linear 2 and 10: a chain of ten calls, each made by the one before", async () => {
    const page = await runTyped("power_linear", ["2", "10"]);
    const expected = [];
    for (let n = 10; n >= 1; --n)
      expected.push({label: "X_NA_N(2, " + n + ")", parent: 9 - n, repeated: false, value: String(2 ** n)});
    assert.deepEqual(await drawnCalls(page), expected);
    assert.equal(await page.getAttribute(".plot-end", "visibility"), "hidden", "the end of a run that ends well is marked");
    // A run that uses little is drawn to its own scale, and to the whole budget on the switch.
    assert.equal(await page.getAttribute(".plot-limit", "visibility"), "hidden");
    await page.check(".plot-whole");
    assert.equal(await page.getAttribute(".plot-limit", "visibility"), "visible");
    assert.match(await page.textContent(".plot-scale"), /^16,384 bytes/);
    assert.ok(await page.isHidden(".picture:nth-child(3)"), "where the budget ran out is drawn for a run that ends well");
  });

  // The blocks of a run's output, by number: each its board's steps by row.
  const printedTours = (output) => new Map([...output.matchAll(/\r\n(\d+)\. reseni\r\n((?:[ \d]+\r\n)+)/g)]
    .map((m) => [Number(m[1]), m[2].trim().split(/\s+/).map(Number)]));

  // The tours of size 5 as the program prints them, from a run of its own in the page.
  const printedToursOfFive = async (page) => printedTours(await page.evaluate(async () => {
    const id = consoleTest.start("knight_tours", null, false, btoa("5\r\n"));
    let text = "";
    for (;;) {
      const {output, status} = await consoleTest.step(id, "", false, 0);
      text += atob(output);
      if (status !== null)
        return text;
    }
  }));

  test("knight_tours 5: tours 1, 152 and 304 drawn with the moves of their printed numbers", async () => {
    const page = await runTyped("knight_tours", ["5"]);
    const tours = await printedToursOfFive(page);
    assert.equal(tours.size, 304);
    // The run has ended: the board says how many it found, not how many so far.
    await until(page, () => page.textContent(".tour-board .picture-summary, .picture .picture-summary"),
      (text) => text.startsWith("304 tours found; "));
    for (const number of [1, 152, 304]) {
      await page.fill(".steps input[type=number]", String(number));
      await page.dispatchEvent(".steps input[type=number]", "change");
      const drawn = await page.evaluate(() => ({
        path: document.querySelector(".knight-path").getAttribute("points").split(" ")
          .map((point) => point.split(",").map((at) => (Number(at) - 20) / 40)),
        steps: [...document.querySelectorAll(".tour-board .step")].map((step) => Number(step.textContent)),
        table: [...document.querySelectorAll(".picture-text tr + tr td")].map((cell) => Number(cell.textContent)),
        start: [document.querySelector(".path-start").getAttribute("cx"), document.querySelector(".path-start").getAttribute("cy")],
      }));
      const board = tours.get(number);
      assert.deepEqual(drawn.steps, board, "the steps of tour " + number);
      assert.deepEqual(drawn.table, board, "the table of tour " + number);
      assert.deepEqual(drawn.start, ["20", "20"], "the start corner");
      // The line goes through the cells in the order of their steps.
      const cellOf = (step) => board.indexOf(step);
      assert.deepEqual(drawn.path, board.map((_, i) => [cellOf(i + 1) % 5, Math.floor(cellOf(i + 1) / 5)]));
    }
  });

  test("knight_tours 5: from tour 4 to tour 5, the moves kept, undone and made anew, and how often each cell changed", async () => {
    const page = await runTyped("knight_tours", ["5"]);
    const tours = await printedToursOfFive(page);
    await page.fill(".steps input[type=number]", "5");
    await page.dispatchEvent(".steps input[type=number]", "change");
    await page.check("text=The change from the tour before");
    const [before, after] = [tours.get(4), tours.get(5)];
    let kept = 0;
    while (before.indexOf(kept + 1) === after.indexOf(kept + 1))
      ++kept;
    const undone = 25 - kept;
    const steps = () => page.$$eval(".tour-board .step", (cells) => cells.map((cell) => Number(cell.textContent)));
    const sentence = () => page.textContent(".tour-change ~ .picture-summary");
    assert.match(await sentence(), new RegExp("^From tour 4 to tour 5: moves 1 to " + kept + " stay, moves " + (kept + 1)
      + " to 25 are undone, the last first, and made anew\\. Step " + 2 * undone + " of " + 2 * undone + ": move 25 made anew\\."));
    assert.deepEqual(await steps(), after);
    // Back to the start of the change: tour 4; then through the undoing, a move at a time.
    await page.$eval(".tour-change + .steps .step-slider", (slider) => {
      slider.value = "0";
      slider.dispatchEvent(new Event("input"));
    });
    assert.deepEqual(await steps(), before);
    const forward = page.locator(".tour-change + .steps button").last();
    for (let step = 1; step <= undone; ++step)
      await forward.click();
    assert.deepEqual(await steps(), before.map((move) => move <= kept ? move : 0), "all but the moves kept undone");
    assert.equal(await page.$$eval(".tour-board .cell.freed", (cells) => cells.length), undone);
    await forward.click();
    assert.deepEqual(await steps(), after.map((move) => move <= kept + 1 ? move : 0), "the first move made anew");
    // How often each cell changed, over the 303 changes from one tour to the next.
    await page.check("text=How often each cell changed");
    const changes = after.map((_, cell) => {
      let count = 0;
      for (let number = 2; number <= 304; ++number)
        count += tours.get(number - 1)[cell] !== tours.get(number)[cell] ? 1 : 0;
      return count;
    });
    await page.click("text=The board as a table");
    assert.deepEqual(await page.$$eval(".picture-text tr + tr td", (cells) => cells.map((cell) => Number(cell.textContent.replace(/\D/g, "")))),
      changes);
    assert.match(await sentence(), new RegExp("over 303 changes; the most often, " + Math.max(...changes) + " times\\.$"));
  });

  test("knight_tours 7: the board follows the run a few times a second, each tour drawn a tour", async () => {
    const page = await answerKnightTours("7");
    const shown = () => page.evaluate(() => ({number: Number(document.querySelector(".steps input[type=number]").value),
      steps: [...document.querySelectorAll(".tour-board .step")].map((step) => Number(step.textContent))}));
    const first = await until(page, shown, (board) => board.number > 0);
    await page.waitForTimeout(700);
    const later = await shown();
    assert.ok(later.number > first.number, "the board stayed at tour " + first.number);
    assert.deepEqual([...later.steps].sort((a, b) => a - b), Array.from({length: 49}, (_, i) => i + 1));
    assert.equal(later.steps[0], 1, "the tour starts in the corner");
    await page.click("#key-ctrl-c");
    assert.equal(await statusOf(page), 255);
  });

  test("a block that is not a knight's tour is refused, and drawn as a warning", async () => {
    const page = await open("");
    const block = "1. reseni\r\n  1  6 15 10 21\r\n 14  9 20  5 16\r\n 19  2  7 22 11\r\n  8 13 24 17  4\r\n 25 18  3 12 23\r\n";
    const corruptions = [
      ["none", (text) => text, null],
      ["two steps swapped", (text) => text.replace(" 6 15", "15  6"), /no knight's move/],
      ["a step twice", (text) => text.replace(" 25 18", " 24 18"), /comes twice/],
      ["a step too large", (text) => text.replace(" 25 18", " 26 18"), /not a step/],
      ["a short line", (text) => text.replace(" 14  9 20  5 16", " 14  9 20  5"), /not 5 cells/],
      ["a line missing", (text) => text.replace(" 25 18  3 12 23\r\n", ""), /not 4 cells|no knight|not a step/],
      ["the start elsewhere", (text) => text.replace("  1  6", "  6  1"), /not in the corner|no knight/],
      ["letters", (text) => text.replace(" 9 ", " x "), /not 5 cells/],
    ];
    for (const [name, corrupt, error] of corruptions) {
      const read = await page.evaluate((text) => consoleTest.page.readTourBlock(text, consoleTest.page.catalog.find((program) => program.name === "knight_tours").reads), corrupt(block));
      if (error === null)
        assert.equal(read.error, undefined, name);
      else
        assert.match(read.error ?? "", error, name);
    }
    const warning = await page.evaluate((text) => {
      const record = new consoleTest.page.TourRecord(consoleTest.page.catalog.find((program) => program.name === "knight_tours").reads);
      const view = new consoleTest.page.TourBoardView(document.body.appendChild(document.createElement("div")), record);
      const bytes = new TextEncoder().encode("\r\n" + text);
      record.passed(bytes, 0, bytes.length);
      view.draw();
      return {warning: view.svg.querySelector(".tour-warning")?.textContent, path: view.svg.querySelector(".knight-path")};
    }, corruptions[1][1](block));
    assert.match(warning.warning, /^Block 1 is not a knight's tour: step \d+ is no knight's move/);
    assert.equal(warning.path, null);
  });

  test("a tour block cut between the terminal's pieces is read whole", async () => {
    const page = await open("");
    const read = await page.evaluate(() => {
      const record = new consoleTest.page.TourRecord(consoleTest.page.catalog.find((program) => program.name === "knight_tours").reads);
      const text = "Zadej velikost pole (min. 4, max. 8): \r\n1. reseni\r\n  1  6 15 10 21\r\n 14  9 20  5 16\r\n"
        + " 19  2  7 22 11\r\n  8 13 24 17  4\r\n 25 18  3 12 23\r\nNalezeno celkem 1 reseni.\r\n";
      const bytes = new TextEncoder().encode(text);
      const reads = [];
      for (let cut = 1; cut < bytes.length; ++cut) {
        const pieces = new consoleTest.page.TourRecord(consoleTest.page.catalog.find((program) => program.name === "knight_tours").reads);
        pieces.passed(bytes, 0, cut);
        pieces.passed(bytes, cut, bytes.length);
        reads.push(pieces.kept.length === 1 && pieces.kept[0].error === undefined && pieces.blocks === 1);
      }
      record.passed(bytes, 0, bytes.length);
      return {whole: record.kept.length, everyCut: reads.every((read) => read)};
    });
    assert.deepEqual(read, {whole: 1, everyCut: true});
  });

  test("past the first thousand tours, each piece's last whole block is the latest", async () => {
    const page = await open("");
    const latest = await page.evaluate(() => {
      const tour = "  1  6 15 10 21\r\n 14  9 20  5 16\r\n 19  2  7 22 11\r\n  8 13 24 17  4\r\n 25 18  3 12 23\r\n";
      const blocks = (from, to) => {
        let text = "";
        for (let number = from; number <= to; ++number)
          text += "\r\n" + number + ". reseni\r\n" + tour;
        return new TextEncoder().encode(text);
      };
      const record = new consoleTest.page.TourRecord(consoleTest.page.catalog.find((program) => program.name === "knight_tours").reads);
      const seen = [];
      const pass = (bytes) => {
        record.passed(bytes, 0, bytes.length);
        seen.push(record.latest.number, record.latest.error ?? "a tour");
      };
      pass(blocks(1, 1200));
      pass(blocks(1201, 1500));
      const cut = blocks(1501, 1502);
      pass(cut.subarray(0, cut.length - 20));  // the last block cut inside its board
      pass(new TextEncoder().encode("\r\n7. reseni\r\n 99"));  // no whole block at all
      return {seen, kept: record.kept.length, first: record.kept[0].number, last: record.kept.at(-1).number};
    });
    assert.deepEqual(latest, {seen: [1200, "a tour", 1500, "a tour", 1501, "a tour", 1501, "a tour"],
      kept: 1000, first: 1, last: 1000});
  });

  test("order_three_words: its two backspaces are boxes of their own", async () => {
    const page = await runTyped("order_three_words", ["c", "b", "a"]);
    const rows = await page.$$eval(".byte-row", (rows) => rows.map((row) =>
      [row.querySelector(".row-kind").textContent, [...row.querySelectorAll("li")].map((box) => box.getAttribute("aria-label"))]));
    assert.deepEqual(rows.at(-2), ["read", ["a 97", "carriage return 13", "line feed 10"]]);
    const written = rows.at(-1);
    assert.equal(written[0], "written");
    assert.deepEqual(written[1].slice(-6), ["blank 32", "backspace 8", "backspace 8", "blank 32", "carriage return 13", "line feed 10"]);
  });

  test("printed, the page keeps the pictures and the terminal, and drops the keys and settings", async () => {
    const page = await runTyped("fibonacci", ["6"]);
    await page.emulateMedia({media: "print"});
    assert.deepEqual(await page.evaluate(() => ["#pictures", ".call-tree", ".stack-plot", "#terminal", ".keys", "#settings", ".steps"]
      .map((selector) => getComputedStyle(document.querySelector(selector)).display !== "none")),
    [true, true, true, true, false, false, false]);
    assert.equal(await page.$eval(".tree-frame", (frame) => frame.scrollHeight <= frame.clientHeight), true,
      "the whole tree is printed");
  });

  // The longest tasks of one run: a busy machine can stall any one task, while a task
  // of the page's own that is too long is long in every run, so three runs are tried,
  // each the first run of a page of its own, whose code is not yet optimised.
  // callsDrawn: the calls the tree draws once the run's work is done.
  const longTaskCases = [
    ["a long chain of calls ends: fibonacci 3173", "fibonacci", ["3173"], "terminal", 202, 1133],
    ["a long chain of calls ends: power_linear 2, 1134", "power_linear", ["2", "1134"], "terminal", 202, 1133],
    ["size 6 is written to a file, its progress line counting", "knight_tours", ["6"], "file", 0, 0],
  ];
  for (const [name, program, answers, output, expectedStatus, callsDrawn] of longTaskCases) {
    test("no task of the page takes more than 50 ms when " + name, async () => {
      async function longTasks() {
        const page = await open(program, {}, (page) => page.addInitScript(() => {
          window.longTasks = [];
          new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((task) => task.duration)))
            .observe({type: "longtask", buffered: true});
        }));
        await until(page, screen, (text) => /(Zadejte [XN]|max\. 8\)):$/.test(text));
        if (output === "file") {
          await page.check("input[name=output][value=file]");
          await page.click("#run");
        }
        await page.evaluate(() => { window.longTasks = []; });
        for (const answer of answers) {
          await until(page, () => page.evaluate(() => (consoleTest.page.run?.waitingRead ?? null) !== null), (waiting) => waiting);
          await page.keyboard.type(answer);
          await page.keyboard.press("Enter");
        }
        assert.equal(await statusOf(page), expectedStatus);
        await until(page, () => page.evaluate(() => document.querySelectorAll(".call-tree g.call").length),
          (drawn) => drawn >= callsDrawn);
        await page.waitForTimeout(300);
        return page.evaluate(() => window.longTasks.filter((ms) => ms > 50));
      }
      const tries = [];
      while (tries.length < 3 && (tries.length === 0 || tries.at(-1).length > 0))
        tries.push(await longTasks());
      assert.deepEqual(tries.at(-1), [], "the tasks over 50 ms of each run, " + JSON.stringify(tries));
    });
  }

  test("the switch hides the pane, and a run then draws nothing", async () => {
    const page = await open("power_linear");
    await page.uncheck("#pictures-shown");
    assert.ok(await page.isHidden("#pictures"));
    await page.evaluate(() => { window.firstRun = consoleTest.page.run; });
    await page.click("#run");
    await until(page, () => page.evaluate(() => {
      const run = consoleTest.page.run;
      return run !== null && run !== firstRun && run.waitingRead !== null;
    }), (waiting) => waiting);
    assert.equal(await page.evaluate(() => consoleTest.page.run.watcher), null);
  });

  test("the page unpacked from its zip draws the four kinds of picture", async () => {
    const zip = fs.readdirSync(build).find((name) => /^console-exercises-.*-web\.zip$/.test(name));
    const unpacked = path.join(scratch, "zip");
    fs.mkdirSync(unpacked);
    execFileSync("cmake", ["-E", "tar", "xf", path.resolve(build, zip)], {cwd: unpacked});
    const [folder] = fs.readdirSync(unpacked);
    const at = (program) => "file://" + path.join(unpacked, folder, "index.html") + "#" + program;
    const drawn = {
      knight_tours: [["5"], ".tour-board .step", 25],
      fibonacci: [["6"], ".call-tree g.call", 15],
      power_halving: [["2", "10"], ".call-tree g.call", 5],
      reverse_letters: [["abc"], ".byte-row li", null],
    };
    for (const [program, [answers, selector, count]] of Object.entries(drawn)) {
      const page = await runTyped(program, answers, {}, at);
      const found = (await page.$$(selector)).length;
      assert.ok(count === null ? found > 0 : found === count, program + ": " + found + " of " + selector);
    }
  });

  const kinds = [
    ["knight_tours", ["5"]],
    ["fibonacci", ["6"]],
    ["power_linear", ["2", "1134"]],
    ["order_three_words", ["c", "b", "a"]],
  ];
  for (const [program, answers] of kinds) {
    test(program + ": the pane's screenshots are kept, and it passes the audit with its texts open, light and dark",
      async () => {
      for (const [name, width, height, touch] of [["laptop", 1366, 768, false], ["phone", 390, 844, true]]) {
        for (const colorScheme of ["light", "dark"]) {
          const page = await runTyped(program, answers,
            {viewport: {width, height}, hasTouch: touch, isMobile: touch, colorScheme});
          fs.mkdirSync(path.join(build, "screenshots"), {recursive: true});
          await page.locator("#pictures").screenshot({path: path.join(build, "screenshots",
            "pictures-" + program + "-" + name + "-" + colorScheme + ".png")});
          for (const summary of await page.$$(".picture:not([hidden]) .picture-text:not([hidden]) summary"))
            await summary.click();
          await page.addScriptTag({path: axeScript});
          const {violations} = await page.evaluate(() => axe.run());
          assert.deepEqual(violations.map((v) => v.id + ": " + v.nodes.map((node) => node.target.join(" ")).join(", ")), [],
            program + " " + name + " " + colorScheme);
          const pageWidth = await page.evaluate(() => document.documentElement.scrollWidth);
          assert.ok(pageWidth <= width, "the page is " + pageWidth + " px wide");
          await page.context().close();
        }
      }
    });
  }
});

describe("in Czech and in English", () => {
  // What each language's status line says, and its progress line's count of bytes.
  const languages = {
    en: {locale: "en-US", title: "Console exercises", ended: (name, status) => name + " ended with status " + status + ": ",
      again: ". Run it again, or pick another.",
      bytes: /^(\d[\d,]* tours? found, )?\d[\d,]* bytes? written, \d[\d,]* lines?, \d+\.\d s$/,
      tours: /^[1-9][\d,]* tours found, /},
    cs: {locale: "cs-CZ", title: "Konzolová cvičení", ended: (name, status) => name + " skončil s\u00a0kódem " + status + ": ",
      again: ". Spusťte ho znovu nebo vyberte jiný.",
      bytes: /^(nalezená řešení: \d[\d\u00a0 ]*; )?zapsané bajty: \d[\d\u00a0 ]*; řádky: \d[\d\u00a0 ]*; \d+,\d\u00a0s$/,
      tours: /^nalezená řešení: [1-9][\d\u00a0 ]*; /},
  };

  // A status's meaning as the program's manual page in that language says it, read
  // from the page as the build renders it: the lines after the code, up to the next.
  function meaningInManual(language, program, status) {
    const page = fs.readFileSync(path.join(build, "man", language === "en" ? "" : "cs", program + ".txt"), "utf8");
    const section = page.split(language === "en" ? "\nEXIT STATUS\n" : "\nNÁVRATOVÝ KÓD\n")[1];
    const lines = section.split("\n");
    const at = lines.findIndex((line) => new RegExp("^ +" + status + " ").test(line));
    const meaning = [lines[at].trim().slice(String(status).length)];
    for (const line of lines.slice(at + 1)) {
      if (!/^ {14}\S/.test(line))
        break;
      meaning.push(line);
    }
    return meaning.join(" ").replace(/\s+/g, " ").trim();
  }

  async function typeAnswers(page, answers) {
    for (const answer of answers) {
      await until(page, () => page.evaluate(() => (consoleTest.page.run?.waitingRead ?? null) !== null), (waiting) => waiting);
      await page.keyboard.type(answer);
      await page.keyboard.press("Enter");
    }
  }

  for (const [language, says] of Object.entries(languages)) {
    describe(language, () => {
      const openIn = (program, options = {}) => open(program, {locale: says.locale, ...options});

      test("the list in the browser's language, its lang and its summaries", async () => {
        const page = await openIn("");
        assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.title,
          document.querySelector("h1").textContent]), [language, says.title, says.title]);
        const summaries = await page.$$eval("#programs .summary", (shown) => shown.map((summary) => summary.textContent));
        const manualSummaries = await page.evaluate(() => consoleTest.page.catalog.map((program) => program.manual));
        assert.equal(summaries.length, 10);
        for (const [i, program] of (await page.evaluate(() => consoleTest.page.catalog.map((program) => program.name))).entries()) {
          const manual = fs.readFileSync(path.join(build, "man", language === "en" ? "" : "cs", program + ".txt"), "utf8");
          assert.ok(manual.replace(/\s+/g, " ").includes(program + " - " + summaries[i]),
            program + "'s summary is not its manual page's: " + summaries[i]);
        }
        assert.equal(manualSummaries.length, 10);
      });

      // Each status a run can give here, its meaning as the manual page of the language says.
      const runs = [
        ["power_linear", ["2", "3"], 0],
        ["knight_tours", ["x"], 106],
        ["power_linear", ["2", "1134"], 202],
      ];
      for (const [program, answers, status] of runs) {
        test(program + " typed, ended with " + status + ": the status in the words of the manual page", async () => {
          const page = await openIn(program);
          await typeAnswers(page, answers);
          const said = await until(page, () => page.textContent("#status"), (text) => text.endsWith(says.again));
          // The page binds its short words with U+00A0 where the rendered page has a blank.
          assert.equal(said.replace(/\u00a0/g, " "), (says.ended(program, status)
            + meaningInManual(language, program, status) + says.again).replace(/\u00a0/g, " "));
          assert.match(await progress(page), says.bytes);
        });
      }

      test("the end of the input gives 100, and Ctrl-C 255, in the words of the manual page", async () => {
        const page = await openIn("count_words");
        await typeAnswers(page, []);
        await until(page, () => page.evaluate(() => (consoleTest.page.run?.waitingRead ?? null) !== null), (waiting) => waiting);
        await page.keyboard.press("Control+z");
        await page.keyboard.press("Enter");
        const said = await until(page, () => page.textContent("#status"), (text) => text.endsWith(says.again));
        assert.equal(said.replace(/\u00a0/g, " "), (says.ended("count_words", 100)
          + meaningInManual(language, "count_words", 100) + says.again).replace(/\u00a0/g, " "));
        await page.click("#run");
        await until(page, () => page.evaluate(() => (consoleTest.page.run?.waitingRead ?? null) !== null), (waiting) => waiting);
        await page.click("#key-ctrl-c");
        const stopped = await until(page, () => page.textContent("#status"), (text) => text.endsWith(says.again));
        assert.equal(stopped, says.ended("count_words", 255) + meaningInManual(language, "count_words", 255) + says.again);
      });

      test("the manual page shown is the language's", async () => {
        const page = await openIn("fibonacci");
        await page.click("#toggle-manual");
        const text = await page.textContent("#manual-text");
        assert.ok(text.startsWith(fs.readFileSync(path.join(build, "man", language === "en" ? "" : "cs", "fibonacci.txt"),
          "utf8").slice(0, 200)));
        await page.keyboard.press("Escape");
      });

      test("the audit with the list, a run and its pictures", async () => {
        const page = await openIn("");
        await page.addScriptTag({path: axeScript});
        const audit = async () => (await page.evaluate(() => axe.run())).violations.map((v) => v.id);
        assert.deepEqual(await audit(), [], "the list");
        await page.click("a[href='#fibonacci']");
        await typeAnswers(page, ["6"]);
        await until(page, () => page.textContent("#status"), (text) => text.endsWith(says.again));
        for (const summary of await page.$$(".picture:not([hidden]) .picture-text:not([hidden]) summary"))
          await summary.click();
        assert.deepEqual(await audit(), [], "fibonacci 6 and its pictures");
      });

      // Every picture open, with every switch of its own on and every text alternative shown.
      const pictured = [
        ["fibonacci", ["20"], async (page) => page.click(".call-tree g.call.repeated[data-label='Fib(18)'] rect")],
        ["power_linear", ["2", "1134"], async (page) => page.check(".plot-whole")],
        ["knight_tours", ["5"], async (page) => {
          for (const box of await page.$$(".tour-change input[type=checkbox]"))
            await box.check();
        }],
        ["reverse_letters", ["abc"], async () => {}],
      ];
      for (const [program, answers, open] of pictured) {
        test("the audit of " + program + " " + answers.join(" ") + " with every picture open", async () => {
          const page = await openIn(program);
          await typeAnswers(page, answers);
          await until(page, () => page.textContent("#status"), (text) => text.endsWith(says.again));
          await page.waitForTimeout(300);  // the pane's last drawing
          await open(page);
          for (const summary of await page.$$(".picture:not([hidden]) .picture-text:not([hidden]) summary"))
            await summary.click();
          await page.addScriptTag({path: axeScript});
          const {violations} = await page.evaluate(() => axe.run());
          assert.deepEqual(violations.map((v) => v.id + ": " + v.nodes.map((node) => node.target.join(" ")).join(", ")), []);
        });
      }
    });
  }

  test("the switch during a run changes every word at once, and the run goes on", async () => {
    const page = await open("knight_tours", {locale: "en-US"});
    await typeAnswers(page, ["7"]);
    await until(page, progress, (text) => languages.en.tours.test(text));
    await page.click(".language[data-language=cs]");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "cs");
    assert.equal(await page.evaluate(() => consoleTest.page.run.status), null, "the run was ended");
    await until(page, progress, (text) => languages.cs.tours.test(text));
    assert.equal(await page.textContent("#pictures h2"), "Obrázky");
    assert.equal(await page.textContent(".picture h3"), "Cesta jezdce");
    assert.equal(await page.textContent("#key-enter"), "Enter");
    assert.equal(await page.textContent("#run"), "Spustit znovu");
    assert.match(page.url(), /#cs\/knight_tours$/);
    await page.click("#key-ctrl-c");
    const said = await until(page, () => page.textContent("#status"), (text) => text.endsWith(languages.cs.again));
    assert.ok(said.startsWith(languages.cs.ended("knight_tours", 255)), said);
    await page.click(".language[data-language=en]");
    assert.ok((await page.textContent("#status")).startsWith(languages.en.ended("knight_tours", 255)));
  });

  test("a link keeps the language it was made in, and the choice is kept for the next visit", async () => {
    const page = await open("cs/power_linear/2/3", {locale: "en-US"});
    const said = await until(page, () => page.textContent("#status"), (text) => text.endsWith(languages.cs.again));
    assert.ok(said.startsWith(languages.cs.ended("power_linear", 0)), said);
    assert.match(await page.inputValue("#run-link"), /#cs\/power_linear\/2\/3$/);
    const next = await page.context().newPage();
    await next.goto(address(""));
    assert.equal(await next.evaluate(() => document.documentElement.lang), "en", "a link's language is not a choice");
    await next.click(".language[data-language=cs]");
    const later = await page.context().newPage();
    await later.goto(address("fibonacci"));
    assert.equal(await later.evaluate(() => document.documentElement.lang), "cs");
    assert.equal(await later.textContent("#program-summary"),
      await later.evaluate(() => consoleTest.page.catalog.find((program) => program.name === "fibonacci").words.cs.summary));
  });

  test("every word the page says exists in both languages, and every word the page names", async () => {
    const page = await open("");
    const problems = await page.evaluate(() => {
      const found = [];
      const compare = (en, cs, where) => {
        for (const key of new Set([...Object.keys(en), ...Object.keys(cs)])) {
          if (!(key in en) || !(key in cs))
            found.push(where + key + " is in one language only");
          else if (typeof en[key] !== typeof cs[key] || (typeof en[key] === "function" && en[key].length !== cs[key].length))
            found.push(where + key + " differs in kind between the languages");
          else if (typeof en[key] === "object")
            compare(en[key], cs[key], where + key + ".");
        }
      };
      compare(consoleTest.page.pageWords.en, consoleTest.page.pageWords.cs, "");
      for (const named of document.querySelectorAll("[data-words], [data-words-title], [data-words-label], [data-words-placeholder]"))
        for (const attribute of ["data-words", "data-words-title", "data-words-label", "data-words-placeholder"])
          if (named.hasAttribute(attribute) && !(named.getAttribute(attribute) in consoleTest.page.pageWords.en))
            found.push(attribute + "=" + named.getAttribute(attribute) + " names no word");
      for (const program of consoleTest.page.catalog) {
        const codes = (language) => Object.keys(program.words[language].statuses).join(" ");
        if (codes("en") !== codes("cs"))
          found.push(program.name + "'s statuses differ between the languages: " + codes("en") + " / " + codes("cs"));
      }
      return found;
    });
    assert.deepEqual(problems, []);
  });
});
