#!/usr/bin/env node
// The programs in a web page against the same programs built for this machine, side by
// side in one run, in headless Chromium:
//
//   node bench/web_benchmark.mjs SITE LINUX_PROGRAMS [--runs N] [--memory-minutes M] [--panes-only]
//     [--memory-of PROGRAM]
//
//   1. knight_tours, size 6 whole, and fibonacci 25, each with its output taken as a
//      file inside the page, against the Linux build writing into a pipe that cat
//      empties (targets: at most 0.75 times);
//   2. knight_tours, size 6 whole, into the page's terminal, and
//   3. fibonacci 25 into the page's terminal, each against the Linux build at a
//      pseudo-terminal of tmux, 80 by 24 (targets: at most 4 times);
//   4. knight_tours, size 6 whole, and fibonacci 27 into the page's terminal with the
//      picture pane open, against the same with it hidden, at least 7 of each (targets:
//      at most 1.15 times), and the longest task of the page with the pane open
//      (target: at most 50 ms);
//   5. where the page's time goes in one profiled run of size 6 with its output as a
//      file: WebAssembly, JavaScript and the rest;
//   6. the page's memory (its renderer process, resident) after M minutes of size 8,
//      and of fibonacci 32 run again each time it ends, into the terminal with the
//      picture pane open, against its memory after the first second (target: at most
//      64 MB more); all of the browser's renderers beside it.
// --panes-only measures 4 and 6 alone; --memory-of PROGRAM measures 6 for one of the two.
// The runs of a pair alternate, N of each (5 by default); each figure is the median. A
// page's run counts from its start (the module made anew, the answer given) to its end
// with all of its output drawn; a Linux run, from the start of its process to its end.
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {launchBrowser} from "../harness/browser.mjs";

const [site, linux] = process.argv.slice(2, 4).map((p) => path.resolve(p ?? ""));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option("--runs", 5);
const memoryMinutes = option("--memory-minutes", 10);
const panesOnly = process.argv.includes("--panes-only");
const memoryOf = process.argv.includes("--memory-of") ? process.argv[process.argv.indexOf("--memory-of") + 1] : null;
for (const needed of [path.join(site, "index.html"), path.join(linux, "knight_tours")]) {
  if (!fs.existsSync(needed)) {
    process.stderr.write("usage: web_benchmark.mjs SITE LINUX_PROGRAMS (" + needed + " is missing)\n");
    process.exit(2);
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (ms) => (ms / 1000).toFixed(3) + " s";

// ---- The Linux build ----

function linuxThroughPipe(program, answer) {
  const started = performance.now();
  const result = spawnSync("sh", ["-c", `printf '${answer}\\r\\n' | "$0" | cat > /dev/null`, path.join(linux, program)]);
  if (result.status !== 0)
    throw new Error(program + " through a pipe ended with " + result.status);
  return performance.now() - started;
}

// In a tmux session of its own, on a server of its own: the program's output goes to
// the pseudo-terminal that tmux reads and keeps on its screen, as a terminal does.
const tmuxDir = fs.mkdtempSync(path.join(os.tmpdir(), "web-benchmark-"));
const tmux = (...args) => execFileSync("tmux", ["-S", path.join(tmuxDir, "socket"), "-f", "/dev/null", ...args]);

function linuxAtTerminal(program, answer) {
  const took = path.join(tmuxDir, "took");
  fs.rmSync(took, {force: true});
  const command = `start=$(date +%s%N); printf '${answer}\\r\\n' | '${path.join(linux, program)}';`
    + ` end=$(date +%s%N); echo $(((end - start) / 1000)) > ${took}.part; mv ${took}.part ${took}`;
  tmux("new-session", "-d", "-x", "80", "-y", "24", "sh", "-c", command + "; sleep 60");
  while (!fs.existsSync(took))
    execFileSync("sleep", ["0.05"]);
  tmux("kill-server");
  return Number(fs.readFileSync(took, "utf8")) / 1000;
}

// ---- The page ----

const browser = await launchBrowser();
const page = await browser.newPage({viewport: {width: 1280, height: 900}});
page.on("pageerror", (error) => process.stderr.write("the page: " + error.message + "\n"));
await page.goto("file://" + path.join(site, "index.html"));

// A run that the page starts as a user does, with the answer typed into the terminal
// or given as a file, its output into the terminal or taken as a file.
function webRun(program, answer, outputAsFile) {
  return page.evaluate(async ([program, answer, outputAsFile]) => {
    document.querySelector(`input[name=output][value=${outputAsFile ? "file" : "terminal"}]`).checked = true;
    document.querySelector(`input[name=input][value=${outputAsFile ? "box" : "typed"}]`).checked = true;
    document.getElementById("answers-box").value = answer + "\n";
    const started = performance.now();
    await consoleTest.page.startProgram(program);
    const current = consoleTest.page.run;
    if (!outputAsFile)
      current.type(answer + "\r");
    const took = await new Promise((resolve) => {
      const told = current.onExit;
      current.onExit = (status) => {
        told(status);
        resolve(status === 0 ? performance.now() - started : -status);
      };
      if (current.status !== null)
        current.onExit(current.status);
    });
    if (took < 0)
      throw new Error(program + " ended with " + -took);
    return took;
  }, [program, answer, outputAsFile]);
}

// The runs of a pair, alternating: the page's (or the one measured) against the one
// it is compared with, the floor.
async function pair(title, target, linuxRun, webRunOnce, names = ["Linux build", "the page"], runsOfPair = runs) {
  await webRunOnce();  // the script loaded and compiled once, as for a user who came back
  const linuxTimes = [];
  const webTimes = [];
  for (let i = 0; i < runsOfPair; ++i) {
    linuxTimes.push(await linuxRun());
    webTimes.push(await webRunOnce());
  }
  const ratio = median(webTimes) / median(linuxTimes);
  console.log(title);
  console.log("  " + names[0] + " " + seconds(median(linuxTimes)) + ", " + names[1] + " " + seconds(median(webTimes))
    + ": ratio " + ratio.toFixed(2) + " (target at most " + target + ") " + (ratio <= target ? "met" : "NOT MET"));
}

// A run into the page's terminal with the picture pane open or hidden.
function withPictures(shown, program, answer) {
  return async () => {
    await page.evaluate((shown) => {
      const pane = document.getElementById("pictures-shown");
      if (pane.checked !== shown)
        pane.click();
    }, shown);
    return webRun(program, answer, false);
  };
}

// The tasks of the page longer than 50 ms, kept from the page's start on.
await page.evaluate(() => {
  window.longTasks = [];
  new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((task) => task.duration)))
    .observe({type: "longtask"});
});
const longestTask = () => page.evaluate(() => Math.max(0, ...window.longTasks.splice(0)));

console.log(`Medians of ${runs} alternating runs of each, on ${os.cpus().length} processors.`);
if (runs > 0 && !panesOnly) {
await pair("knight_tours 6, whole, output as a file in the page / through a pipe on Linux", 0.75,
  () => linuxThroughPipe("knight_tours", "6"), () => webRun("knight_tours", "6", true));
await pair("fibonacci 25, output as a file in the page / through a pipe on Linux", 0.75,
  () => linuxThroughPipe("fibonacci", "25"), () => webRun("fibonacci", "25", true));
await pair("knight_tours 6, whole, into the terminal of the page / of tmux on Linux", 4,
  () => linuxAtTerminal("knight_tours", "6"), () => webRun("knight_tours", "6", false));
await pair("fibonacci 25 into the terminal of the page / of tmux on Linux", 4,
  () => linuxAtTerminal("fibonacci", "25"), () => webRun("fibonacci", "25", false));
}
if (runs > 0) {
  const panes = ["the pane hidden", "the pane open"];
  const paneRuns = Math.max(runs, 7);
  await pair("knight_tours 6, whole, into the terminal of the page, its picture pane open / hidden", 1.15,
    withPictures(false, "knight_tours", "6"), withPictures(true, "knight_tours", "6"), panes, paneRuns);
  await pair("fibonacci 27 into the terminal of the page, its picture pane open / hidden", 1.15,
    withPictures(false, "fibonacci", "27"), withPictures(true, "fibonacci", "27"), panes, paneRuns);
  const longest = await longestTask();
  console.log("  the longest task of the page in those runs " + longest.toFixed(0) + " ms (target at most 50) "
    + (longest <= 50 ? "met" : "NOT MET"));
}

// ---- Where the page's time goes ----

// One run of size 6 with its output as a file, under Chromium's sampling profiler: the
// time of the samples in the programs' WebAssembly, in JavaScript (the page's scripts
// and the module's glue), and the rest (the collector, the browser's own work).
async function timeSplit() {
  const session = await page.context().newCDPSession(page);
  await session.send("Profiler.enable");
  await session.send("Profiler.setSamplingInterval", {interval: 100});
  await session.send("Profiler.start");
  await webRun("knight_tours", "6", true);
  const {profile} = await session.send("Profiler.stop");
  const kinds = new Map(profile.nodes.map(({id, callFrame}) => {
    const wasm = callFrame.url.startsWith("wasm://") || /^\$?wasm-function/.test(callFrame.functionName);
    return [id, wasm ? "WebAssembly" : callFrame.url.endsWith(".js") ? "JavaScript" : "the rest"];
  }));
  const spent = {"WebAssembly": 0, "JavaScript": 0, "the rest": 0};
  profile.samples.forEach((id, i) => { spent[kinds.get(id)] += profile.timeDeltas[i] / 1000; });
  console.log("knight_tours 6, output as a file in the page, one profiled run: "
    + Object.entries(spent).map(([kind, ms]) => kind + " " + ms.toFixed(0) + " ms").join(", "));
}
if (runs > 0 && !panesOnly)
  await timeSplit();

// ---- The page's memory while size 8 and fibonacci 32 stream ----

// The browser's renderer processes: their ids, and each one's resident memory in MB
// and processor time in clock ticks, from /proc.
const cdp = await browser.newBrowserCDPSession();
async function renderers() {
  const {processInfo} = await cdp.send("SystemInfo.getProcessInfo");
  return processInfo.filter(({type}) => type === "renderer").map(({id}) => {
    const status = fs.readFileSync(`/proc/${id}/status`, "utf8");
    const stat = fs.readFileSync(`/proc/${id}/stat`, "utf8").split(") ")[1].split(" ");
    return {id, megabytes: Number(status.match(/^VmRSS:\s+(\d+)/m)[1]) / 1024, ticks: Number(stat[11]) + Number(stat[12])};
  });
}

// The page's own renderer is the one that worked most since the renderers were
// read before (its program streams in it).
function busiestRenderer(before, now) {
  const ticksBefore = new Map(before.map(({id, ticks}) => [id, ticks]));
  const worked = (r) => r.ticks - (ticksBefore.get(r.id) ?? 0);
  return now.reduce((busiest, r) => (worked(r) > worked(busiest) ? r : busiest)).id;
}

async function memory(pageRenderer, all) {
  all = all ?? await renderers();
  return {page: all.find(({id}) => id === pageRenderer)?.megabytes ?? NaN, all: all.reduce((sum, r) => sum + r.megabytes, 0)};
}

// A run into a page of its own, in a renderer of its own, with the pane open, started
// again each time it ends: the page's renderer's memory after its first second, then
// each minute for minutes.
async function memoryOver(program, answer, minutes) {
  const streaming = await browser.newPage({viewport: {width: 1280, height: 900}});
  await streaming.goto("file://" + path.join(site, "index.html"));
  await streaming.evaluate(([program, answer]) => {
    document.querySelector("input[name=output][value=terminal]").checked = true;
    document.querySelector("input[name=input][value=typed]").checked = true;
    window.runsEnded = 0;
    (async () => {
      for (;;) {
        await consoleTest.page.startProgram(program);
        const current = consoleTest.page.run;
        current.type(answer + "\r");
        await new Promise((resolve) => {
          const told = current.onExit;
          current.onExit = (status) => {
              told(status);
              resolve();
          };
        });
        ++window.runsEnded;
      }
    })();
  }, [program, answer]);
  const started = performance.now();
  const before = await renderers();
  await streaming.waitForTimeout(1000 - (performance.now() - started));
  const now = await renderers();
  const pageRenderer = busiestRenderer(before, now);
  const first = await memory(pageRenderer, now);
  const samples = [];
  for (let minute = 1; minute <= minutes; ++minute) {
    await streaming.waitForTimeout(60000 * minute + 1000 - (performance.now() - started));
    samples.push(await memory(pageRenderer));
  }
  const runsEnded = await streaming.evaluate(() => window.runsEnded);
  const progress = (runsEnded > 0 ? runsEnded + " runs ended, the latest: " : "")
    + await streaming.evaluate(() => document.getElementById("progress").textContent);
  const last = samples[samples.length - 1];
  const grown = last.page - first.page;
  const figures = (which) => samples.map((sample) => sample[which].toFixed(0)).join(" ");
  const pane = await streaming.evaluate(() => document.getElementById("pictures-shown").checked ? "open" : "hidden");
  console.log(`${program} ${answer} into the terminal of the page, its picture pane ${pane}, for ${minutes} minutes`
    + ` (${progress})`);
  console.log("  the page's renderer after 1 s " + first.page.toFixed(0) + " MB, then each minute " + figures("page")
    + " MB: grown " + grown.toFixed(0) + " MB (target at most 64) " + (grown <= 64 ? "met" : "NOT MET"));
  console.log("  all renderers (with the browser's own) after 1 s " + first.all.toFixed(0) + " MB, then each minute "
    + figures("all") + " MB");
  await streaming.close();
}

if (memoryMinutes > 0) {
  await page.close();
  for (const [program, answer] of [["knight_tours", "8"], ["fibonacci", "32"]]) {
    if (memoryOf === null || memoryOf === program)
      await memoryOver(program, answer, memoryMinutes);
  }
}

await browser.close();
fs.rmSync(tmuxDir, {recursive: true, force: true});
