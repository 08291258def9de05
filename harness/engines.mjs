// The three engines of the browsers that the page's users have, driven alike: Chromium
// (playwright-core), Firefox (Debian's firefox-esr, by puppeteer-core through WebDriver
// BiDi) and WebKit (WebKitGTK's MiniBrowser, by WebKitWebDriver over plain WebDriver
// calls, on an X server of its own, Xvfb). Each is the browser installed here; none is
// downloaded. launchEngine(name) gives {newPage(), close()}, or null when the engine is
// not installed; a page has goto(address), evaluate(function, ...args) (a function
// that returns a value at once), type(text), enter(), tab(back) (Tab, or Shift+Tab),
// control(key) (Ctrl with a key, to whatever has the focus), click(selector) and close().
import {execFileSync, spawn} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import net from "node:net";
import {launchBrowser} from "./browser.mjs";

const pageRequire = createRequire(new URL("../web/package.json", import.meta.url));

function installed(command) {
  try {
    return execFileSync("sh", ["-c", "command -v " + command]).toString().trim() || null;
  } catch {
    return null;
  }
}

// playwright-core and puppeteer-core give pages of the same shape.
function keyboardPage(page) {
  return {
    goto: (address) => page.goto(address),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    type: async (text) => {
      await page.focus(".xterm-helper-textarea");
      await page.keyboard.type(text);
    },
    enter: () => page.keyboard.press("Enter"),
    control: async (key) => {
      await page.keyboard.down("Control");
      await page.keyboard.press(key);
      await page.keyboard.up("Control");
    },
    // Shift held around the Tab: puppeteer takes no "Shift+Tab".
    tab: async (back) => {
      if (back)
        await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      if (back)
        await page.keyboard.up("Shift");
    },
    click: (selector) => page.click(selector),
    close: () => page.close(),
  };
}

async function chromium() {
  const browser = await launchBrowser();
  return {newPage: async () => keyboardPage(await browser.newPage()), close: () => browser.close()};
}

async function firefox() {
  const executablePath = process.env.FIREFOX || installed("firefox-esr") || installed("firefox");
  if (executablePath === null)
    return null;
  const puppeteer = pageRequire("puppeteer-core");
  const browser = await puppeteer.launch({browser: "firefox", executablePath, headless: true,
    extraPrefsFirefox: {"network.proxy.type": 0}});
  return {newPage: async () => keyboardPage(await browser.newPage()), close: () => browser.close()};
}

// ---- WebKit, by WebDriver ----

const elementKey = "element-6066-11e4-a52f-4f735466cecf";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function until(what, condition, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const value = await what();
      if (condition(value))
        return value;
    } catch {
      // not ready yet
    }
    if (Date.now() > deadline)
      throw new Error("waited in vain for the browser");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function miniBrowser() {
  if (process.env.MINIBROWSER)
    return process.env.MINIBROWSER;
  for (const folder of fs.readdirSync("/usr/lib", {withFileTypes: true})) {
    const candidate = "/usr/lib/" + folder.name + "/webkit2gtk-4.1/MiniBrowser";
    if (folder.isDirectory() && fs.existsSync(candidate))
      return candidate;
  }
  return null;
}

async function webkit() {
  const driver = installed("WebKitWebDriver");
  const xvfb = installed("Xvfb");
  const binary = miniBrowser();
  if (driver === null || xvfb === null || binary === null)
    return null;
  let display = 90 + Math.floor(Math.random() * 400);
  while (fs.existsSync("/tmp/.X11-unix/X" + display) || fs.existsSync("/tmp/.X" + display + "-lock"))
    ++display;
  const screen = spawn(xvfb, [":" + display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {stdio: "ignore"});
  const port = await freePort();
  const server = spawn(driver, ["--port=" + port], {stdio: "ignore", env: {...process.env, DISPLAY: ":" + display}});
  const base = "http://127.0.0.1:" + port;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {method, headers: {"Content-Type": "application/json"},
      body: body === undefined ? undefined : JSON.stringify(body)});
    const answer = await response.json();
    if (!response.ok)
      throw new Error(path + ": " + JSON.stringify(answer.value));
    return answer.value;
  };
  await until(() => call("GET", "/status"), (status) => status.ready, 20);
  const stopped = () => {
    server.kill();
    screen.kill();
  };
  return {
    async newPage() {
      const {sessionId} = await call("POST", "/session", {capabilities: {alwaysMatch: {
        "webkitgtk:browserOptions": {binary, args: ["--automation"]}}}});
      const session = "/session/" + sessionId;
      const find = async (selector) => {
        const found = await call("POST", session + "/element", {using: "css selector", value: selector});
        return found[elementKey] ?? found.ELEMENT ?? Object.values(found)[0];
      };
      return {
        goto: (address) => call("POST", session + "/url", {url: address}),
        evaluate: (fn, ...args) => call("POST", session + "/execute/sync",
          {script: "return (" + fn.toString() + ").apply(null, arguments);", args}),
        type: async (text) => call("POST", session + "/element/" + await find(".xterm-helper-textarea") + "/value",
          {text}),
        enter: async () => call("POST", session + "/element/" + await find(".xterm-helper-textarea") + "/value",
          {text: "\uE007"}),
        // Tab, or Shift and Tab, and Ctrl with a key, to the element that has the focus.
        tab: async (back) => {
          const active = await call("GET", session + "/element/active");
          const element = active[elementKey] ?? active.ELEMENT ?? Object.values(active)[0];
          await call("POST", session + "/element/" + element + "/value", {text: back ? "\uE008\uE004" : "\uE004"});
        },
        control: async (key) => {
          const active = await call("GET", session + "/element/active");
          const element = active[elementKey] ?? active.ELEMENT ?? Object.values(active)[0];
          await call("POST", session + "/element/" + element + "/value", {text: "\uE009" + key + "\uE000"});
        },
        click: async (selector) => call("POST", session + "/element/" + await find(selector) + "/click", {}),
        close: () => call("DELETE", session),
      };
    },
    close: async () => stopped(),
  };
}

const engines = {chromium, firefox, webkit};

export async function launchEngine(name) {
  return engines[name]();
}
