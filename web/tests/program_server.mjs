// Runs programs of the web build for the end-to-end tests, in one headless Chromium
// with pages of the site opened from a folder: run_program.mjs, which a test starts as
// the program, asks it on a Unix socket.
//
//   node program_server.mjs SITE_DIR SOCKET
//
// Messages both ways are frames (frames.mjs). A client sends the run's header (its
// script, and whether its input is typed at a console or given as a file), the
// program's standard input as it comes, its end, and Ctrl-C; answers given as a file
// are read to their end before the program starts, typed lines reach it as they come.
// The server sends the output as it comes, then the status. A client that goes away
// ends its run. The server ends once its socket is removed, or at SIGTERM.
import fs from "node:fs";
import net from "node:net";
import {once} from "node:events";
import path from "node:path";
import {launchBrowser} from "../../harness/browser.mjs";
import {FrameReader, frame} from "./frames.mjs";

const [site, socketPath] = process.argv.slice(2);
const pageCount = 8;  // runs side by side; more wait for a page

const browser = await launchBrowser();
const idle = [];
const waiting = [];
for (let i = 0; i < pageCount; ++i) {
  const page = await browser.newPage();
  page.on("pageerror", (error) => process.stderr.write("program server, a page: " + error.stack + "\n"));
  await page.goto("file://" + path.resolve(site, "index.html"));
  idle.push(page);
}

function takePage() {
  return idle.length > 0 ? Promise.resolve(idle.pop()) : new Promise((resolve) => waiting.push(resolve));
}

function givePage(page) {
  if (waiting.length > 0)
    waiting.shift()(page);
  else
    idle.push(page);
}

async function serve(client) {
  const from = new FrameReader(client);
  const header = JSON.parse((await from.next("header")).toString());
  const pieces = [];
  if (!header.typed) {
    for (let data; (data = await from.next("data", "end")) !== null;)
      pieces.push(data);
  }
  const given = Buffer.concat(pieces);
  const page = await takePage();
  try {
    const name = path.basename(header.script, ".js");
    const script = "file://" + path.resolve(header.script);
    const run = await page.evaluate(([n, s, t, g]) => consoleTest.start(n, s, t, g),
      [name, script, header.typed, given.toString("base64")]);
    for (;;) {
      if (from.closed) {
        await page.evaluate((id) => consoleTest.stop(id), run);
        return;
      }
      const typed = from.take("data");
      const step = await page.evaluate(([id, bytes, ends, interrupts]) => consoleTest.step(id, bytes, ends, interrupts),
        [run, typed.toString("base64"), header.typed && from.ended, from.count("interrupt")]);
      // The client takes the output as fast as its reader does, as from a pipe.
      if (step.output.length > 0 && !client.write(frame("output", Buffer.from(step.output, "base64"))))
        await Promise.race([once(client, "drain"), once(client, "close")]);
      if (step.status !== null) {
        client.end(frame("status", Buffer.from(String(step.status))));
        return;
      }
    }
  } finally {
    givePage(page);
  }
}

try {
  fs.unlinkSync(socketPath);
} catch {}
const server = net.createServer((client) => serve(client).catch((error) => {
  process.stderr.write("program server: " + error.stack + "\n");
  client.destroy();
}));
server.listen(socketPath);
const end = async () => {
  server.close();
  await browser.close();
  process.exit(0);
};
process.on("SIGTERM", end);
setInterval(() => fs.existsSync(socketPath) || end(), 1000);
