// What the browser tests of the live panel share: the browser, a server of
// a subtest's own with a page on it, and where a gauge's pixels lie on the
// screen however the page shows the panel.
//
// Every subtest flies a panel of its own: its own panelhost serve and its own
// page, so that nothing one leaves behind (a paused server, a drag's events
// still on their way) reaches the next. Every server started is ended when
// its subtest ends, however it ends, and when this process ends (a signal
// included): setpriv ties each to this process, so that even a process
// killed outright leaves none behind.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const here = path.dirname(fileURLToPath(import.meta.url));
export const checkout = path.resolve(here, "..", "..");
export const panelhost = process.env.PANELHOST;

function findChromium() {
  if (process.env.VORLAN_CHROMIUM) return process.env.VORLAN_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(folder, "chromium");
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error("no chromium on PATH (tools/deps.sh native installs it; VORLAN_CHROMIUM names another)");
}

const servers = new Set();
function endServers() {
  for (const child of servers) child.kill("SIGKILL");
  servers.clear();
}
process.on("exit", endServers);
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"])
  process.on(signal, () => { endServers(); process.exit(128 + os.constants.signals[signal]); });

// A command run so that it ends when this process ends, however it ends:
// [command, args] for spawn.
export function tiedToThisProcess(command, args) {
  for (const folder of (process.env.PATH || "").split(path.delimiter))
    if (folder && fs.existsSync(path.join(folder, "setpriv")))
      return [path.join(folder, "setpriv"), ["--pdeathsig", "SIGKILL", "--", command, ...args]];
  return [command, args];
}

// Starts panelhost serve with args on a free port and reads the address it
// prints: { child, base }.
export function startServer(args) {
  assert.ok(panelhost, "PANELHOST names the panelhost to serve");
  return new Promise((resolve, reject) => {
    const [command, all] = tiedToThisProcess(panelhost, ["serve", ...args, "--port", "0"]);
    const child = spawn(command, all, { stdio: ["ignore", "pipe", "inherit"] });
    servers.add(child);
    let printed = "";
    child.stdout.on("data", (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) resolve({ child, base: `http://127.0.0.1:${found[1]}` });
    });
    child.on("error", reject);
    child.on("exit", (code, signal) => {
      servers.delete(child);
      reject(new Error(`panelhost serve ended (${code ?? signal}): ${printed}`));
    });
  });
}

export function stopServer(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  const ended = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const forced = setTimeout(() => child.kill("SIGKILL"), 10000);
  return ended.finally(() => clearTimeout(forced));
}

// The browser, for the whole file: a new empty profile of its own.
export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium's sandbox cannot run as root: only then is it turned off.
    chromiumSandbox: process.getuid() !== 0,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

// Waits for a check to hold; the times are for a loaded two-core machine.
export async function until(what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A subtest's own panel: a new server (serve with args) and a page on it of
// the viewport's size, showing its first frame; both ended when the subtest
// ends, however it ends. { base, page, server }.
export async function flyOwnPanel(t, browser, args, viewport = { width: 1500, height: 900 }) {
  const server = await startServer(args);
  t.after(() => stopServer(server.child));
  const context = await browser.newContext({ viewport });
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(server.base + "/");
  await until("the first frame", () => page.evaluate(() => window.vorlan.frames > 0 && window.vorlan.layout), 60);
  return { base: server.base, page, server };
}

export async function state(base) {
  return (await fetch(base + "/api/state")).json();
}
export async function gauge(base, label) {
  return (await fetch(base + "/api/gauge?label=" + label)).json();
}

// Where the middle of a pixel of a gauge (in its own pixels) lies on the
// screen, as the page shows the panel now (its view: the windows shown,
// where, and at what scale).
export async function onScreen(page, label, x, y) {
  const { layout, view } = await page.evaluate(() => ({ layout: window.vorlan.layout, view: window.vorlan.view }));
  const g = layout.gauges.find((g) => g.label === label);
  assert.ok(g, label + " is on the panel");
  const pane = view.panes.find((p) => g.x >= p.window.x && g.x < p.window.x + p.window.width &&
                                      g.y >= p.window.y && g.y < p.window.y + p.window.height);
  assert.ok(pane, label + " is shown");
  const box = await page.locator("#panel").boundingBox();
  return { x: box.x + (pane.x + g.x - pane.window.x + (x + 0.5) * g.scale_x) * view.scale,
           y: box.y + (pane.y + g.y - pane.window.y + (y + 0.5) * g.scale_y) * view.scale };
}

// Where a box of a gauge's pixels lies on the screen: { x, y, width, height }.
export async function boxOnScreen(page, label, x, y, width, height) {
  const first = await onScreen(page, label, x, y), after = await onScreen(page, label, x + 1, y + 1);
  const across = after.x - first.x, down = after.y - first.y;  // a gauge pixel, on the screen
  return { x: first.x - across / 2, y: first.y - down / 2, width: width * across, height: height * down };
}

// The pixels of a gauge's place on the page's canvas, as the page shows it.
export function pixelsOf(page, label) {
  return page.evaluate((label) => {
    const { layout, view } = window.vorlan;
    const g = layout.gauges.find((g) => g.label === label);
    const pane = view.panes.find((p) => g.x >= p.window.x && g.x < p.window.x + p.window.width &&
                                        g.y >= p.window.y && g.y < p.window.y + p.window.height);
    const canvas = document.getElementById("panel");
    const k = canvas.width / view.width;
    const x = Math.floor((pane.x + g.x - pane.window.x) * k), y = Math.floor((pane.y + g.y - pane.window.y) * k);
    const width = Math.max(1, Math.round(g.gauge_width * g.scale_x * k));
    const height = Math.max(1, Math.round(g.gauge_height * g.scale_y * k));
    return Array.from(canvas.getContext("2d").getImageData(x, y, width, height).data);
  }, label);
}
