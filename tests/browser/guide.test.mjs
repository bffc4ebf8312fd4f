// The pilot's guide in headless Chromium, as a reader opens it: panelhost
// guide writes it into a folder of its own, and every page is opened from
// there as a file.
//
//   PANELHOST=build/native/panelhost node tests/browser/guide.test.mjs
//
// (run as a program, not with node --test, so that the tests run in this one
// process and what it starts is tied to it)
//
// The browser is Debian's chromium on PATH, or the one VORLAN_CHROMIUM names.
// VORLAN_GUIDE_SCREENSHOT names where a picture of one gauge's section is
// written (default: guide-section.png in the current folder), and
// VORLAN_GUIDE_GAUGE which gauge's (default RADALT1).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launchBrowser, tiedToThisProcess } from "./harness.mjs";

const panelhost = process.env.PANELHOST;
const screenshot = process.env.VORLAN_GUIDE_SCREENSHOT || "guide-section.png";
const pictured = process.env.VORLAN_GUIDE_GAUGE || "RADALT1";


// Every panelhost started is ended when it has run too long, and when this
// process ends (a signal included): setpriv ties each to this process, so
// that even a process killed outright leaves none behind. The guide's folder
// goes with them.
const children = new Set();
let folder;
function endEverything() {
  for (const child of children) child.kill("SIGKILL");
  children.clear();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
}
process.on("exit", endEverything);
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"])
  process.on(signal, () => { endEverything(); process.exit(128 + os.constants.signals[signal]); });


// Runs panelhost to its end: its exit status and what it printed.
function panelhostRun(args, seconds = 300) {
  return new Promise((resolve, reject) => {
    const [command, all] = tiedToThisProcess(panelhost, args);
    const child = spawn(command, all, { stdio: ["ignore", "pipe", "pipe"] });
    children.add(child);
    let out = "", err = "";
    child.stdout.on("data", (chunk) => (out += chunk));
    child.stderr.on("data", (chunk) => (err += chunk));
    const timer = setTimeout(() => child.kill("SIGKILL"), seconds * 1000);
    child.on("error", reject);
    child.on("exit", (code, signal) => {
      clearTimeout(timer);
      children.delete(child);
      resolve({ code: code ?? signal, out, err });
    });
  });
}

let browser, gauges;

before(async () => {
  assert.ok(panelhost, "PANELHOST names the panelhost that writes the guide");
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "vorlan-guide-"));
  const written = await panelhostRun(["guide", "-o", folder]);
  assert.equal(written.code, 0, "panelhost guide: " + written.out + written.err);
  // The module's gauges, from its own table.
  const listed = await panelhostRun(["list"]);
  assert.equal(listed.code, 0, listed.err);
  gauges = [...listed.out.matchAll(/^\s*\d+\s+([A-Z0-9_]+)\s/gm)].map((m) => m[1]);
  assert.equal(gauges.length, 114, "panelhost list lists the module's gauges:\n" + listed.out);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  endEverything();
});

// A page of the guide, opened in a context of the subtest's own and closed
// when it ends, however it ends; every request that fails is kept.
async function open(t, file) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  t.after(() => context.close());
  const page = await context.newPage();
  const failed = [];
  page.on("requestfailed", (request) => failed.push(request.url() + ": " + request.failure()?.errorText));
  page.on("response", (response) => { if (!response.ok()) failed.push(response.url() + ": " + response.status()); });
  await page.goto(pathToFileURL(path.join(folder, file)).href, { waitUntil: "load" });
  return { page, failed };
}

function pages() {
  return fs.readdirSync(folder).filter((f) => f.endsWith(".html")).sort();
}

test("every gauge of the module has its section, with its picture, on its window's page", async (t) => {
  const { page } = await open(t, "index.html");
  const windows = await page.$$eval("ul.windows a[href^='window']", (as) => [...new Set(as.map((a) => a.getAttribute("href").split("#")[0]))]);
  assert.equal(windows.length, 4, "the default cockpit's four windows");
  const found = [];
  for (const file of windows) {
    const { page: window } = await open(t, file);
    const sections = await window.$$eval("section.gauge", (all) =>
      all.map((s) => ({ gauge: s.dataset.gauge, pictures: s.querySelectorAll(".picture img").length })));
    for (const section of sections) {
      assert.equal(section.pictures, 1, section.gauge + " has its picture");
      found.push(section.gauge);
    }
  }
  assert.deepEqual([...found].sort(), [...gauges].sort());
});

test("every link resolves, and every picture, sound and style sheet loads", async (t) => {
  const ids = new Map();  // page: the ids it holds
  const links = [];
  for (const file of pages()) {
    const { page, failed } = await open(t, file);
    ids.set(file, new Set(await page.$$eval("[id]", (all) => all.map((e) => e.id))));
    for (const href of await page.$$eval("a[href]", (as) => as.map((a) => a.getAttribute("href"))))
      links.push({ from: file, href });
    // Pictures: every one loaded, none empty.
    const pictures = await page.$$eval("img", (all) => all.map((i) => ({ src: i.getAttribute("src"), complete: i.complete, width: i.naturalWidth })));
    assert.ok(pictures.length > 0 || file === "sounds.html", file + " shows pictures");
    for (const picture of pictures)
      assert.ok(picture.complete && picture.width > 0, file + ": the picture " + picture.src + " does not load");
    // The style sheet: the navigation bar stays at the top only with it.
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector("nav")).position), "sticky",
                 file + ": its style sheet does not load");
    for (const src of await page.$$eval("audio[src]", (all) => all.map((a) => a.getAttribute("src")))) {
      const sound = path.join(folder, src);
      assert.ok(fs.existsSync(sound), file + ": the sound " + src + " is not there");
      assert.equal(fs.readFileSync(sound).subarray(8, 12).toString(), "WAVE", file + ": " + src + " is no wave file");
    }
    assert.deepEqual(failed, [], file + ": requests that failed");
  }
  for (const file of ids.keys()) assert.ok(links.some((l) => l.from === file), file + " links nowhere");
  for (const { from, href } of links) {
    assert.ok(!/^[a-z]+:/i.test(href), from + ": " + href + " leaves the guide");
    const [file, fragment] = href.split("#");
    const target = file === "" ? from : file;
    assert.ok(fs.existsSync(path.join(folder, target)), from + ": " + href + " names no file");
    if (fragment && target.endsWith(".html"))
      assert.ok(ids.get(target)?.has(fragment), from + ": " + href + " names no place on " + target);
  }
});

test("each gauge's area outlines lie on its picture, each linked to its row", async (t) => {
  let outlines = 0;
  for (const file of pages().filter((f) => f.startsWith("window"))) {
    const { page } = await open(t, file);
    const sections = await page.$$eval("section.gauge", (all) => all.map((s) => {
      const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, right: r.right, bottom: r.bottom }; };
      return {
        gauge: s.id,
        picture: box(s.querySelector(".picture img")),
        rows: s.querySelectorAll("table.areas tr[id]").length,
        areas: [...s.querySelectorAll("rect.area")].map((r) => ({ ...box(r), href: r.parentElement.getAttribute("href") })),
      };
    }));
    for (const s of sections) {
      const p = s.picture;
      assert.ok(p.right - p.x > 0 && p.bottom - p.y > 0, s.gauge + "'s picture has a size on the page");
      assert.equal(s.areas.length, s.rows, s.gauge + ": an outline for each area listed");
      for (const a of s.areas) {
        const inside = a.x >= p.x - 0.5 && a.y >= p.y - 0.5 && a.right <= p.right + 0.5 && a.bottom <= p.bottom + 0.5;
        assert.ok(inside, `${s.gauge}: the outline of ${a.href} lies off its picture: ${JSON.stringify(a)} on ${JSON.stringify(p)}`);
        assert.ok(a.href.startsWith("#" + s.gauge + "-area-"), s.gauge + ": " + a.href + " links to its own row");
        ++outlines;
      }
    }
  }
  assert.ok(outlines >= 184, outlines + " outlines: one for each clickable area of the module");
});

test("every step of the first flights has a picture", async (t) => {
  const { page } = await open(t, "first-flight.html");
  const steps = await page.$$eval("li.step", (all) => all.map((s) => ({ id: s.id, pictures: s.querySelectorAll(".pictures img").length })));
  assert.ok(steps.some((s) => s.id.startsWith("cold_and_dark-")) && steps.some((s) => s.id.startsWith("ils_approach-")),
            "the cold-and-dark start and the ILS approach: " + steps.map((s) => s.id).join(" "));
  for (const step of steps) assert.ok(step.pictures > 0, step.id + " has no picture");
});

test("a picture of one gauge's section", async (t) => {
  const { page } = await open(t, "index.html");
  const href = await page.$eval(`ul.windows a[href$='#${pictured}']`, (a) => a.getAttribute("href"));
  const { page: window } = await open(t, href.split("#")[0]);
  // The navigation bar stays at the top of the window: out of the picture.
  await window.addStyleTag({ content: "nav { position: static; }" });
  await window.locator("#" + pictured).screenshot({ path: screenshot });
});
