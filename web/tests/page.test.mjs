// The page in headless Chromium, opened from its folder as a user opens it, driven by
// real keystrokes: what a console does for a program, the answers from a file and from
// the text box, the output taken as a file, Ctrl-C at every moment, and the faults a
// user may bring (a huge paste, a huge file, a program started while another runs).
// Keeps a screenshot of the page (size 5 finished, its status shown) as
// build-web/screenshot.png.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {launchBrowser} from "../../harness/browser.mjs";

const site = process.env.CONSOLE_SITE;
const build = process.env.CONSOLE_BUILD;
const address = (program) => "file://" + path.resolve(site, "index.html") + (program ? "#" + program : "");

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// A page with program started, and what it shows.
async function open(program) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(address(program));
  page.errors = errors;
  return page;
}

const screen = (page) => page.evaluate(() => {
  const buffer = terminal.buffer.active;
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

const ended = (page) => until(page, status, (text) => / ended with status \d+/.test(text));
const statusOf = async (page) => Number((await ended(page)).match(/ended with status (\d+)/)[1]);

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
    assert.deepEqual(page.errors, []);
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
    const took = await page.evaluate(() => new Promise((resolve) => {
      const pressed = performance.now();
      const watch = setInterval(() => {
        if (run.status !== null) {
          clearInterval(watch);
          resolve(performance.now() - pressed);
        }
      }, 1);
      document.getElementById("key-ctrl-c").click();
    }));
    assert.equal(await statusOf(page), 255);
    assert.ok(took < 200, "Ctrl-C took " + took + " ms");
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
    const bytesWritten = () => page.evaluate(() => run.progress().bytes);
    const from = await bytesWritten();
    await session.send("HeapProfiler.startSampling", {samplingInterval: 4096,
      includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true});
    await page.waitForTimeout(2000);
    const {profile} = await session.send("HeapProfiler.stopSampling");
    const written = await bytesWritten() - from;
    const writePath = new Set(["_console_write", "write", "hold", "copyBytes", "add", "goOn", "turnDue"]);
    let allocated = 0;
    const walk = (node) => {
      const {functionName, url} = node.callFrame;
      if (writePath.has(functionName) && /\/(console|knight_tours)\.js$/.test(url))
        allocated += node.selfSize;
      node.children.forEach(walk);
    };
    walk(profile.head);
    assert.ok(written > 10e6, "only " + written + " bytes written");
    assert.ok(allocated < written / 1000, allocated + " bytes allocated by writes of " + written + " bytes");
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
        const [shown, reference] = [new Terminal(options), new Terminal(options)];
        let given = 0;
        const write = shown.write.bind(shown);
        shown.write = (data, done) => { given += data.length; write(data, done); };
        const written = new ConsoleRun({name: "lines", terminal: shown, answers: null, outputAsFile: false});
        const writes = [];
        const runWrites = (text) => {
          const bytes = new TextEncoder().encode(text);
          writes.push(bytes);
          written.write(bytes, 0, bytes.length);
        };
        runWrites("a line begun, ");
        written.passHeld();
        if (head !== "")
          runWrites(head);
        const units = Math.floor((consoleLimits.heldForTerminal - head.length) / unit.length);
        for (let i = 0; i < units; ++i) {
          for (const line of unit.split(/(?<=\n)/))
            runWrites(line);
        }
        runWrites("x".repeat(consoleLimits.heldForTerminal - head.length - units * unit.length + 1));
        written.passHeld();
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

  test("answers from the text box, output taken as a file, viewed with its control bytes", async () => {
    const page = await startWithAnswers("order_three_words", "c\nb\na\n");
    assert.equal(await statusOf(page), 0);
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
    const file = path.join(build, "answers-100MB.txt");
    fs.writeFileSync(file, Buffer.concat([Buffer.alloc(100 << 20, "x"), Buffer.from("\r\n")]));
    const page = await open();
    await page.check("input[name=input][value=file]");
    await page.check("input[name=output][value=file]");
    await page.setInputFiles("#answers-file", file);
    await page.click("a[href='#reverse_letters']");
    assert.equal(await statusOf(page), 0);
    const output = await page.evaluate(() => new TextDecoder("latin1").decode(run.output()));
    assert.ok(output.endsWith("Text pozpatku: " + "x".repeat(255) + "\r\n"));
    fs.unlinkSync(file);
  });
});

describe("faults a user brings", () => {
  test("a paste of 10 MB: the tab keeps answering, a line keeps its first bytes", async () => {
    const page = await open("reverse_words");
    await until(page, screen, (text) => text.endsWith("Zadejte text:"));
    await page.evaluate(() => terminal.paste("ab ".repeat(Math.floor((10 << 20) / 3)) + "\r"));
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
    await page.evaluate(() => { window.firstRun = run; });
    await page.click("a[href='#power_halving']");
    await until(page, status, (text) => /The program that ran was ended/.test(text));
    await until(page, screen, (text) => text.endsWith("Zadejte X:"));
    const written = await page.evaluate(() => firstRun.progress().bytes);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => firstRun.progress().bytes), written);
    assert.ok(await page.evaluate(() => firstRun.stopped && run !== firstRun));
  });
});

test("the page opened from its folder, size 5 finished: the screenshot", async () => {
  const page = await browser.newPage({viewport: {width: 1280, height: 900}});
  await page.goto(address("knight_tours"));
  assert.ok(page.url().startsWith("file://"));
  await until(page, screen, (text) => text.includes("max. 8):"));
  await page.keyboard.type("5");
  await page.keyboard.press("Enter");
  assert.equal(await statusOf(page), 0);
  assert.ok((await screen(page)).endsWith("Nalezeno celkem 304 reseni."));
  assert.match(await progress(page), /^304 tours found, 30,359 bytes written, 2,129 lines, /);
  await page.screenshot({path: path.join(build, "screenshot.png")});
});
