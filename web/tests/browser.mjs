// Starts the Chromium that the tests and the benchmark drive, headless, through
// playwright-core (which downloads no browser): the one on PATH, or CHROMIUM's.
import {execFileSync} from "node:child_process";
import {chromium} from "playwright-core";

export function chromiumPath() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// Without the network settings below, Chromium tries hosts that a closed machine
// refuses, at every start.
export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}
