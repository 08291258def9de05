// Starts the Chromium that the page's tests and the web benchmark drive, headless,
// through playwright-core (which downloads no browser): the one on PATH, or CHROMIUM's.
// The package is the page's own, installed in web/ by npm.
import {execFileSync} from "node:child_process";
import {createRequire} from "node:module";

const {chromium} = createRequire(new URL("../web/package.json", import.meta.url))("playwright-core");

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
