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
import { checkout, onScreen, pixelsOf, state, until } from "./harness.mjs";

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
