#!/usr/bin/env node
// The programs in a web page against the same programs built for this machine, side by
// side in one run, in headless Chromium:
//
//   node bench/web_benchmark.mjs SITE LINUX_PROGRAMS [--runs N] [--memory-minutes M]
//
//   1. knight_tours, size 6 whole, its output taken as a file inside the page, against
//      the Linux build writing into a pipe that cat empties (target: at most 2.5 times);
//   2. knight_tours, size 6 whole, into the page's terminal, and
//   3. fibonacci 25 into the page's terminal, each against the Linux build at a
//      pseudo-terminal of tmux, 80 by 24 (targets: at most 4 times);
//   4. the page's memory (its renderer processes, resident) after M minutes of size 8
//      into the terminal, against its memory after the first 10 seconds, by when the
//      terminal's scrollback is full and the page has reached its steady state (target:
//      at most 64 MB more); the figure after the first second is shown beside it.
// The runs of a pair alternate, N of each (5 by default); each figure is the median. A
// page's run counts from its start (the module made anew, the answer given) to its end
// with all of its output drawn; a Linux run, from the start of its process to its end.
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {launchBrowser} from "../web/tests/browser.mjs";

const [site, linux] = process.argv.slice(2, 4).map((p) => path.resolve(p ?? ""));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
};
const runs = option("--runs", 5);
const memoryMinutes = option("--memory-minutes", 10);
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
    await startProgram(program);
    const current = run;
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

async function pair(title, target, linuxRun, webRunOnce) {
  await webRunOnce();  // the script loaded and compiled once, as for a user who came back
  const linuxTimes = [];
  const webTimes = [];
  for (let i = 0; i < runs; ++i) {
    linuxTimes.push(linuxRun());
    webTimes.push(await webRunOnce());
  }
  const ratio = median(webTimes) / median(linuxTimes);
  console.log(title);
  console.log("  Linux build " + seconds(median(linuxTimes)) + ", the page " + seconds(median(webTimes))
    + ": ratio " + ratio.toFixed(2) + " (target at most " + target + ") " + (ratio <= target ? "met" : "NOT MET"));
}

console.log(`Medians of ${runs} alternating runs of each, on ${os.cpus().length} processors.`);
await pair("knight_tours 6, whole, output as a file in the page / through a pipe on Linux", 2.5,
  () => linuxThroughPipe("knight_tours", "6"), () => webRun("knight_tours", "6", true));
await pair("knight_tours 6, whole, into the terminal of the page / of tmux on Linux", 4,
  () => linuxAtTerminal("knight_tours", "6"), () => webRun("knight_tours", "6", false));
await pair("fibonacci 25 into the terminal of the page / of tmux on Linux", 4,
  () => linuxAtTerminal("fibonacci", "25"), () => webRun("fibonacci", "25", false));

// ---- The page's memory while size 8 streams ----

// The resident memory of the browser's renderer processes, in MB.
const cdp = await browser.newBrowserCDPSession();
async function rendererMegabytes() {
  const {processInfo} = await cdp.send("SystemInfo.getProcessInfo");
  let kilobytes = 0;
  for (const {type, id} of processInfo) {
    if (type !== "renderer")
      continue;
    const status = fs.readFileSync(`/proc/${id}/status`, "utf8");
    kilobytes += Number(status.match(/^VmRSS:\s+(\d+)/m)[1]);
  }
  return kilobytes / 1024;
}

if (memoryMinutes > 0) {
  await page.close();  // a page of its own, in a renderer of its own
  const streaming = await browser.newPage({viewport: {width: 1280, height: 900}});
  await streaming.goto("file://" + path.join(site, "index.html"));
  await streaming.evaluate(async () => {
    document.querySelector("input[name=output][value=terminal]").checked = true;
    document.querySelector("input[name=input][value=typed]").checked = true;
    await startProgram("knight_tours");
    run.type("8\r");
  });
  await streaming.waitForTimeout(1000);
  const firstSecond = await rendererMegabytes();
  await streaming.waitForTimeout(9000);
  const steady = await rendererMegabytes();
  const samples = [];
  for (let minute = 1; minute <= memoryMinutes; ++minute) {
    await streaming.waitForTimeout(60000);
    samples.push(await rendererMegabytes());
  }
  const progress = await streaming.evaluate(() => document.getElementById("progress").textContent);
  const grown = samples[samples.length - 1] - steady;
  console.log(`knight_tours 8 into the terminal of the page for ${memoryMinutes} minutes (${progress})`);
  console.log("  renderer memory after 1 s " + firstSecond.toFixed(0) + " MB, after 10 s " + steady.toFixed(0)
    + " MB, then each minute " + samples.map((mb) => mb.toFixed(0)).join(" ") + " MB: grown "
    + grown.toFixed(0) + " MB since 10 s (target at most 64) " + (grown <= 64 ? "met" : "NOT MET")
    + ", highest " + Math.max(...samples).toFixed(0) + " MB");
}

await browser.close();
fs.rmSync(tmuxDir, {recursive: true, force: true});
