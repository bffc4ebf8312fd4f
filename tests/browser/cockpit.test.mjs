// The live panel of the default cockpit (panels/cockpit.cfg) in headless
// Chromium, as a pilot uses it: on a small screen and a large one, the names
// under the cursor, the variables the gauges read, and many pages at once.
//
//   PANELHOST=build/native/panelhost node tests/browser/cockpit.test.mjs
//
// (run as a program, not with node --test, so that the tests run in this one
// process and what it starts is tied to it)
//
// The browser is Debian's chromium on PATH, or the one VORLAN_CHROMIUM names.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import * as harness from "./harness.mjs";
import { checkout, gauge, onScreen, pixelsOf, state, until } from "./harness.mjs";

const cockpit = path.join(checkout, "panels", "cockpit.cfg");
let browser;

before(async () => {
  browser = await harness.launchBrowser();
});

after(async () => {
  await browser?.close();
});

for (const viewport of [{ width: 800, height: 600 }, { width: 2560, height: 1440 }]) {
  test(`at ${viewport.width} x ${viewport.height} the whole cockpit fits, and the battery switch lights EMERWARN`, async (t) => {
    const { base, page } = await harness.flyOwnPanel(t, browser, ["--panel", cockpit], viewport);
    const { layout, view } = await page.evaluate(() => ({ layout: window.vorlan.layout, view: window.vorlan.view }));
    assert.equal(view.shown, "cockpit");
    assert.deepEqual(view.panes.map((p) => p.window.number).sort(), layout.windows.map((w) => w.number).sort());
    // Every window shown whole within the page, nothing to scroll.
    const box = await page.locator("#panel").boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
              `the picture ${JSON.stringify(box)} lies within the page`);
    const scrolls = await page.locator("#picture").evaluate((p) => [p.scrollWidth > p.clientWidth, p.scrollHeight > p.clientHeight]);
    assert.deepEqual(scrolls, [false, false]);
    // No two windows on one another.
    for (const a of view.panes)
      for (const b of view.panes)
        if (a !== b)
          assert.ok(a.x + a.window.width <= b.x || b.x + b.window.width <= a.x || a.y + a.window.height <= b.y ||
                    b.y + b.window.height <= a.y, `Window${a.window.number} and Window${b.window.number} apart`);

    assert.equal((await state(base)).lamps.some((l) => l.gauge === "EMERWARN"), false);
    const dark = await pixelsOf(page, "EMERWARN");
    const at = await onScreen(page, "BATTERYSW", 12, 45);  // the switch's lower half: toward battery
    await page.mouse.click(at.x, at.y);
    await until("the lamp to light", async () => (await state(base)).lamps.some((l) => l.gauge === "EMERWARN"));
    await until("the lamp in the picture", async () => JSON.stringify(await pixelsOf(page, "EMERWARN")) !== JSON.stringify(dark));
  });
}

test("the tooltip over a speed-bug arrow names the gauge, the bug and what a click does, the area outlined", async (t) => {
  const { page } = await harness.flyOwnPanel(t, browser, ["--panel", cockpit], { width: 1600, height: 1000 });
  const arrow = await onScreen(page, "ASI", 223, 25);  // the up arrow of speed bug 1 (box 213,5 20 x 40)
  await page.mouse.move(arrow.x, arrow.y);
  const tip = page.locator("#tip");
  await until("what the click does", async () => (await tip.innerText()).includes("steps the speed bug 1 up"));
  const text = await tip.innerText();
  for (const words of ["ASI \u2014 Main instrument panel", "speed bug 1", "up arrow: click; hold to repeat"])
    assert.ok(text.includes(words), `the tooltip says ${words}: ${text}`);
  const outline = await page.locator("#area-outline").boundingBox();
  const area = await harness.boxOnScreen(page, "ASI", 213, 5, 20, 40);
  for (const side of ["x", "y", "width", "height"])
    assert.ok(Math.abs(outline[side] - area[side]) <= 1, `the outline's ${side} ${outline[side]} is the area's ${area[side]}`);
  // Elsewhere on the gauge: no area, and the tooltip says so.
  const face = await onScreen(page, "ASI", 140, 140);
  await page.mouse.move(face.x, face.y);
  await until("the tooltip of no area", async () => (await tip.innerText()).includes("no clickable area here"));
  assert.equal(await page.locator("#area-outline").isVisible(), false);
  await page.mouse.move(arrow.x, arrow.y);
  await until("the arrow's tooltip again", async () => (await tip.innerText()).includes("steps the speed bug 1 up"));
});

test("a heading typed with its unit turns the HSI's compass card", async (t) => {
  const { base, page } = await harness.flyOwnPanel(t, browser, ["--panel", cockpit]);
  await page.fill("#variable-search", "heading");
  const field = page.locator('input[name="heading"]');
  assert.equal(await field.isVisible(), true);
  assert.equal(await page.locator('tr[data-name="battery_master"]').isVisible(), false, "the search leaves the others out");
  const card = async () => (await gauge(base, "HSI")).elements[1].value;  // element 2, the compass card
  assert.equal(await card(), 0);
  const before = await pixelsOf(page, "HSI");
  await field.fill("90 deg");
  await field.press("Enter");
  await until("the compass card turned", async () => (await card()) === 90);
  await until("the HSI drawn turned", async () => JSON.stringify(await pixelsOf(page, "HSI")) !== JSON.stringify(before));
  await until("the field showing the heading", async () => (await field.inputValue()) === "90 deg");
});

test("a held variable stays where it is held while the stand-in would move it, and goes on when let go", async (t) => {
  const { base, page } = await harness.flyOwnPanel(t, browser, ["--panel", cockpit]);
  const variable = async (name) => (await state(base)).variables.find((v) => v.name === name);
  await page.fill("#variable-search", "flap");
  await page.check('input[name="hold flap_position"]');
  await until("the flaps held", async () => (await variable("flap_position")).held);
  await until("the page to tell of it", async () =>
    (await page.locator("#model").textContent()).includes("1 variable held") &&
    (await page.locator('tr[data-name="flap_position"]').evaluate((row) => row.classList.contains("held"))));
  // The handle down: the stand-in's flaps would follow it.
  await page.fill('input[name="flap_handle"]', "16383");
  await page.press('input[name="flap_handle"]', "Enter");
  await until("the handle down", async () => (await variable("flap_handle")).value === 16383);
  const tick = (await state(base)).tick;
  await until("two seconds of ticks", async () => (await state(base)).tick > tick + 36);
  assert.equal((await variable("flap_position")).value, 0);
  await page.uncheck('input[name="hold flap_position"]');
  await until("the flaps following their handle", async () => (await variable("flap_position")).value > 0);
  assert.equal((await page.locator("#model").textContent()).includes("held"), false);
});

test("forty pages at once all receive frames, and the server still answers commands", async (t) => {
  const server = await harness.startServer(["--panel", cockpit]);
  t.after(() => harness.stopServer(server.child));
  // Chromium opens at most six connections to one server from one browser
  // context: the pages go five to a context, with a connection to spare.
  const pages = [];
  let context;
  for (let i = 0; i < 40; ++i) {
    if (i % 5 === 0) {
      context = await browser.newContext({ viewport: { width: 800, height: 600 } });
      t.after(() => context.close());
    }
    const page = await context.newPage();
    await page.goto(server.base + "/");
    pages.push(page);
  }
  const everyPage = async (what) => Promise.all(pages.map((page) => page.evaluate(what)));
  await until("every page's first frame", async () => (await everyPage(() => window.vorlan.frames)).every((n) => n > 0), 120);
  assert.equal((await state(server.base)).pages, 40);
  // Commands are answered while they all listen, and every page is sent
  // the frames that show what they did.
  const command = (variable, value) => fetch(server.base + "/api/variable", {
    method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ variable, value }),
  });
  for (const [variable, value] of [["battery_master", 1], ["heading", "90deg"], ["heading", "180deg"]]) {
    const seen = await everyPage(() => window.vorlan.frames);
    assert.equal((await command(variable, value)).status, 200);
    await until(`the frames of ${variable} ${value} on every page`, async () =>
      (await everyPage(() => window.vorlan.frames)).every((n, i) => n > seen[i]), 120);
  }
  assert.ok((await everyPage(() => window.vorlan.lamps.some((l) => l.gauge === "EMERWARN"))).every(Boolean),
            "the lamp lit on every page");
  assert.equal((await state(server.base)).pages, 40);
});
