#!/usr/bin/env node
// A program of the web build run as a program of this machine, for the end-to-end
// tests (CONSOLE_PROGRAM_RUNNER): its standard input, its output and its status are
// this process's, and SIGINT is the page's Ctrl-C. A file as standard input is given as
// a file of answers; anything else as lines typed at a console, whose output is then a
// device. The page runs in program_server.mjs, on the socket CONSOLE_WEB_SERVER.
//
//   run_program.mjs PROGRAM.js
import fs from "node:fs";
import net from "node:net";
import {FrameReader, frame} from "./frames.mjs";

const script = process.argv[2];
const typed = !fs.fstatSync(0).isFile();
const socket = net.connect(process.env.CONSOLE_WEB_SERVER);
socket.on("error", (error) => {
  process.stderr.write("run_program: no program server (" + error.message + ")\n");
  process.exit(70);
});

socket.write(frame("header", Buffer.from(JSON.stringify({script, typed}))));
process.on("SIGINT", () => socket.write(frame("interrupt")));
process.on("SIGXFSZ", () => {});  // a file-size limit is a failed write, as for the programs
if (typed) {
  process.stdin.on("data", (data) => socket.write(frame("data", data)));
  process.stdin.on("end", () => socket.write(frame("end")));
} else {
  socket.write(frame("data", fs.readFileSync(0)));
  socket.write(frame("end"));
}

const from = new FrameReader(socket);
for (;;) {
  const data = await from.next("output", "status");
  if (data === null)
    process.exit(70);  // the server went away
  if (from.lastKind === "status")
    process.exit(Number(data.toString()));
  try {
    for (let done = 0; done < data.length;)
      done += fs.writeSync(1, data, done);
  } catch {
    process.exit(74);  // the output failed
  }
}
