// The page's dialogues and a streaming run in each engine that the page's users have:
// Chromium, Firefox and WebKit (Safari's, and every browser's on iOS), each opened from
// the site's folder and typed at as a user types. An engine not installed here is
// skipped, saying so.
import assert from "node:assert/strict";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {launchEngine} from "../../harness/engines.mjs";

const site = process.env.CONSOLE_SITE;
const address = (program) => "file://" + path.resolve(site, "index.html") + "#" + program;

// What the terminal shows, without the blanks at the ends of its lines, and the status.
function shown() {
  const buffer = consoleTest.page.terminal.buffer.active;
  const lines = [];
  for (let row = 0; row < buffer.length; ++row)
    lines.push(buffer.getLine(row).translateToString(true));
  return {
    screen: lines.join("\n").replace(/ +$/gm, "").replace(/\n+$/, ""),
    status: document.getElementById("status").textContent,
    errors: window.pageErrors,
    calls: [...document.querySelectorAll(".call-tree g.call")].map((call) => call.dataset.label),
    plotted: document.querySelector(".plot-line")?.getAttribute("points").trim().split(" ").length ?? 0,
    board: [...document.querySelectorAll(".tour-board .step")].map((step) => Number(step.textContent)),
  };
}

// Keeps the errors the page raises from now on, for shown().
function keepErrors() {
  window.pageErrors = [];
  window.addEventListener("error", (event) => window.pageErrors.push(String(event.message)));
}

async function until(page, condition, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await page.evaluate(shown);
    if (condition(now))
      return now;
    if (Date.now() > deadline)
      assert.fail("waited in vain; the page shows:\n" + now.screen + "\n" + now.status);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const endedWith = (page) => until(page, ({status}) => / ended with status \d+/.test(status));

// Clicks selector until the page shows what the click brings: WebKit's driver, on a
// busy machine, now and then loses a click: the page does not start the run.
async function clickUntil(page, selector, condition) {
  for (let tries = 1; ; ++tries) {
    await page.click(selector);
    try {
      return await until(page, condition, tries < 3 ? 10 : 60);
    } catch (error) {
      if (tries === 3)
        throw error;
    }
  }
}

for (const name of ["chromium", "firefox", "webkit"]) {
  describe(name, () => {
    let engine = null;
    before(async () => { engine = await launchEngine(name); });
    after(async () => { await engine?.close(); });

    // A page of its own for each test, closed after it whatever the result.
    async function withPage(t, program, body) {
      if (engine === null)
        return t.skip(name + " is not installed here");
      const page = await engine.newPage();
      try {
        await page.goto(address(program));
        await page.evaluate(keepErrors);
        await body(page);
        assert.deepEqual((await page.evaluate(shown)).errors, []);
      } finally {
        await page.close();
      }
    }

    test("a typed dialogue", (t) => withPage(t, "power_linear", async (page) => {
      await until(page, ({screen}) => screen.endsWith("Zadejte X:"));
      await page.type("2");
      await page.enter();
      await until(page, ({screen}) => screen.endsWith("Zadejte N:"));
      await page.type("10");
      await page.enter();
      const {screen, status} = await endedWith(page);
      assert.match(status, /ended with status 0/);
      assert.ok(screen.endsWith("Volana fukce X_NA_N(2, 1)\n2^10 = 1024"), screen);
      const {calls, plotted} = await until(page, ({calls}) => calls.length === 10);
      assert.deepEqual(calls, Array.from({length: 10}, (_, i) => "X_NA_N(2, " + (10 - i) + ")"));
      assert.ok(plotted >= 10, "the plot has " + plotted + " points");
    }));

    test("Tab leaves the terminal for the next control, and Shift+Tab comes back", (t) =>
      withPage(t, "count_words", async (page) => {
        await until(page, ({screen}) => screen.endsWith("Zadejte vetu:"));
        await page.type("a");
        const focused = () => page.evaluate(() => document.activeElement.className);
        assert.equal(await focused(), "xterm-helper-textarea");
        await page.tab(false);
        assert.notEqual(await focused(), "xterm-helper-textarea", "Tab stayed in the terminal");
        await page.tab(true);
        assert.equal(await focused(), "xterm-helper-textarea", "Shift+Tab did not come back");
        assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById("terminal")).outlineStyle),
          "none", "the terminal shows no focus ring while it has the keys");
        await page.type(" b");
        await page.enter();
        const {screen} = await endedWith(page);
        assert.ok(screen.endsWith("Zadejte vetu:  a b\nPocet slov: 2"), screen);
      }));

    test("Ctrl+I types a tab, and Ctrl-C typed after a button was used ends the program", (t) =>
      withPage(t, "count_words", async (page) => {
        await until(page, ({screen}) => screen.endsWith("Zadejte vetu:"));
        await page.type("a");
        await page.control("i");
        await page.type("b");
        await page.enter();
        const {screen} = await endedWith(page);
        assert.ok(screen.endsWith("Pocet slov: 1"), "the tab separated words: " + screen);
        await clickUntil(page, "#run", ({screen}) => screen.endsWith("Zadejte vetu:"));
        await page.click("#toggle-manual");
        await page.click("#close-manual");
        await page.click("#pictures-shown");
        await page.control("c");
        const {status} = await endedWith(page);
        assert.match(status, /ended with status 255/);
      }));

    test("a language named by an inherited key is no language", (t) => withPage(t, "constructor/knight_tours",
      async (page) => {
        const {title, run, summaries} = await page.evaluate(() => ({title: document.title, run: consoleTest.page.run,
          summaries: [...document.querySelectorAll("#programs .summary")].filter((shown) => shown.textContent).length}));
        assert.deepEqual([title, run, summaries], ["Console exercises", null, 10]);
      }));

    test("a program run again, in the module of its run before, shows what that run showed", (t) =>
      withPage(t, "fibonacci", async (page) => {
        const runOnce = async () => {
          await until(page, ({screen}) => screen.endsWith("Zadejte N:"));
          await page.type("6");
          await page.enter();
          return (await endedWith(page)).screen;
        };
        const first = await runOnce();
        await page.evaluate(() => { window.firstModule = consoleTest.page.run.module; });
        await clickUntil(page, "#run", ({screen}) => screen.endsWith("Zadejte N:"));
        assert.equal(await runOnce(), first);
        assert.equal(await page.evaluate(() => consoleTest.page.run.module === window.firstModule), true);
        assert.ok(first.endsWith("6. clen Fibonacciho posloupnosti = 8"), first);
      }));

    test("a link to the next program: the terminal holds nothing of the one before", (t) =>
      withPage(t, "power_linear", async (page) => {
        await until(page, ({screen}) => screen.endsWith("Zadejte X:"));
        await page.type("2");
        await page.enter();
        await until(page, ({screen}) => screen.endsWith("Zadejte N:"));
        await page.evaluate(() => { location.hash = "knight_tours"; });
        const {screen} = await until(page, ({screen}) => screen.includes("max. 8):"));
        assert.equal(screen, "Zadej velikost pole (min. 4, max. 8):");
      }));

    test("size 5 typed, streamed to its end", (t) => withPage(t, "knight_tours", async (page) => {
      await until(page, ({screen}) => screen.includes("max. 8):"));
      await page.type("5");
      await page.enter();
      const {screen, status} = await endedWith(page);
      assert.match(status, /ended with status 0/);
      assert.ok(screen.endsWith("Nalezeno celkem 304 reseni."), screen);
      // The latest tour drawn: the last of size 5.
      const {board} = await until(page, ({board}) => board.length === 25);
      assert.deepEqual(board, [1, 4, 11, 16, 25, 12, 17, 2, 5, 10, 3, 20, 7, 24, 15, 18, 13, 22, 9, 6, 21, 8, 19, 14, 23]);
    }));

    test("size 6 whole, streamed", (t) => withPage(t, "knight_tours", async (page) => {
      await until(page, ({screen}) => screen.includes("max. 8):"));
      await page.type("6");
      await page.enter();
      const {screen, status} = await until(page, ({status}) => / ended with status \d+/.test(status), 180);
      assert.match(status, /ended with status 0/);
      assert.ok(screen.endsWith("Nalezeno celkem 524486 reseni."), screen);
    }));

    test("the calls' returns stepped through, the step's trace line marked and kept in the link", (t) =>
      withPage(t, "fibonacci", async (page) => {
        await until(page, ({screen}) => screen.endsWith("Zadejte N:"));
        await page.type("6");
        await page.enter();
        await endedWith(page);
        const stepShown = () => page.evaluate(() => document.querySelector(".step-text").textContent);
        await until(page, ({calls}) => calls.length === 15);
        assert.equal(await stepShown(), "Step 30 of 30: Fib(6) returns 8, 0 calls open");
        await page.click(".picture:nth-child(2) .steps button:nth-child(1)");  // First
        for (let i = 0; i < 6; ++i)
          await page.click(".picture:nth-child(2) .steps button:nth-child(4)");  // Forward
        assert.equal(await stepShown(), "Step 7 of 30: Fib(1) returns 1, 3 calls open");
        const marked = await page.evaluate(() => {
          const marker = consoleTest.page.traceMark.marker;
          return marker && consoleTest.page.terminal.buffer.active.getLine(marker.line).translateToString(true);
        });
        assert.equal(marked, "Volana fukce Fib(1)");
        assert.match(await page.evaluate(() => document.getElementById("run-link").value), /#en\/fibonacci\/6\/step=7$/);
      }));

    test("fibonacci 20 drawn folded, and a fold opened", (t) => withPage(t, "fibonacci", async (page) => {
      await until(page, ({screen}) => screen.endsWith("Zadejte N:"));
      await page.type("20");
      await page.enter();
      await endedWith(page);
      const {calls} = await until(page, ({calls}) => calls.length === 37);
      assert.equal(calls.at(-1), "Fib(18)");
      // WebKit's driver clicks no SVG element ("not interactable"): the click is the page's own.
      await page.evaluate(() => document.querySelector(".call-tree g.call.repeated[data-label='Fib(18)'] rect")
        .dispatchEvent(new MouseEvent("click", {bubbles: true})));
      await until(page, ({calls}) => calls.length > 37, 10);
    }));

    test("knight_tours 5: the change from the tour before, and the heat map", (t) => withPage(t, "knight_tours",
      async (page) => {
        await until(page, ({screen}) => screen.includes("max. 8):"));
        await page.type("5");
        await page.enter();
        await endedWith(page);
        await until(page, ({board}) => board.length === 25);
        await page.click(".tour-change label:nth-child(1) input");
        await page.click(".tour-change label:nth-child(2) input");
        const said = await page.evaluate(() => document.querySelector(".tour-change ~ .picture-summary").textContent);
        assert.match(said, /^From tour 303 to tour 304: moves 1 to \d+ stay, .* over 303 changes; the most often, \d+ times\.$/);
      }));

    test("Ctrl-C while size 7 streams", (t) => withPage(t, "knight_tours", async (page) => {
      await until(page, ({screen}) => screen.includes("max. 8):"));
      await page.type("7");
      await page.enter();
      await until(page, ({screen}) => screen.includes("100. reseni"));
      await page.click("#key-ctrl-c");
      const {status} = await endedWith(page);
      assert.match(status, /ended with status 255/);
    }));
  });
}
