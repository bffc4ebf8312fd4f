// The live panel in headless Chromium, as a person uses it: panelhost serve
// on the test panel (live-panel.cfg), the page driven with a real mouse.
//
//   PANELHOST=build/native/panelhost node tests/browser/live_panel.test.mjs
//
// (run as a program, not with node --test, so that the tests run in this one
// process and what it starts is tied to it)
//
// The browser is Debian's chromium on PATH, or the one VORLAN_CHROMIUM names.
// VORLAN_SCREENSHOT names where the page's picture is written (default:
// live-panel.png in the current folder).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import path from "node:path";
import * as harness from "./harness.mjs";
import { here, until } from "./harness.mjs";

const screenshot = process.env.VORLAN_SCREENSHOT || "live-panel.png";
let browser, base, page;

// A subtest's own server on the test panel, and its own page.
async function flyOwnPanel(t) {
  ({ base, page } = await harness.flyOwnPanel(t, browser,
    ["--panel", path.join(here, "live-panel.cfg"), "--scenarios", here]));
}
const state = () => harness.state(base);
const gauge = (label) => harness.gauge(base, label);
const onScreen = (label, x, y) => harness.onScreen(page, label, x, y);
const pixelsOf = (label) => harness.pixelsOf(page, label);

// Lets the mouse go and waits until the server has seen it let go, so that
// nothing the button did is still on its way.
async function letGo() {
  await page.mouse.up();
  await until("the button let go", async () => (await state()).held === null);
}

function keyLog() {
  return page.locator("#keys").innerText();
}

function post(path, body) {
  return page.evaluate(async ([path, body]) => {
    const r = await fetch(path, { method: "POST", headers: { "Content-Type": "application/json" }, body });
    return [r.status, (await r.json()).error];
  }, [path, body]);
}

before(async () => {
  browser = await harness.launchBrowser();
});

after(async () => {
  await browser?.close();
});

test("the page loads and shows the panel, frame after frame", async (t) => {
  await flyOwnPanel(t);
  const layout = await page.evaluate(() => window.vorlan.layout);
  assert.deepEqual(layout.gauges.map((g) => g.label), ["CLOCK", "BATTERYSW", "EMERWARN", "THROTTLE_QUAD", "ASI"]);
  // The panel's windows side by side, the whole of them within the page.
  const view = await page.evaluate(() => window.vorlan.view);
  assert.equal(view.panes.length, layout.windows.length);
  const box = await page.locator("#panel").boundingBox();
  assert.ok(Math.abs(box.width - view.width * view.scale) <= 1 && Math.abs(box.height - view.height * view.scale) <= 1);
  assert.ok(box.x + box.width <= 1500 && box.y + box.height <= 900, "the picture fits the page");
  // Every gauge is drawn: none of their places is left blank.
  for (const g of layout.gauges)
    assert.ok(new Set((await pixelsOf(g.label)).filter((_, i) => i % 4 === 0)).size > 1, g.label + " is drawn");
  // The panel runs: its ticks go on.
  const tick = await page.evaluate(() => window.vorlan.status.tick);
  await until("ticks to go on", () => page.evaluate((t) => window.vorlan.status.tick > t + 5, tick));
});

test("the battery switch clicked on the picture lights the lamp it powers", async (t) => {
  await flyOwnPanel(t);
  assert.equal((await state()).lamps.length, 0);
  const dark = await pixelsOf("EMERWARN");
  const at = await onScreen("BATTERYSW", 12, 45);
  await page.mouse.click(at.x, at.y);
  await until("the lamp to light", async () => (await state()).lamps.some((l) => l.gauge === "EMERWARN"));
  await until("the page to hear of it", () => page.evaluate(() => window.vorlan.lamps.some((l) => l.gauge === "EMERWARN")));
  await until("the lamp in the picture", async () => JSON.stringify(await pixelsOf("EMERWARN")) !== JSON.stringify(dark));
  await until("the key-event log", async () => (await keyLog()).includes("0x102C1 battery_master_toggle 0"));
  assert.match(await page.locator("#lamps").innerText(), /EMERWARN 2 "emergency lights disarmed light"/);
  await until("the sounds asked for", async () =>
    (await page.locator("#sounds").innerText()).includes("play Sound\\Vorlan_FPDA_bigswitch_click.wav"));
});

test("pause, a single tick, the speeds and a variable, from the page", async (t) => {
  await flyOwnPanel(t);
  await page.click("#pause");
  await until("the panel paused", async () => (await state()).paused);
  const tick = (await state()).tick;
  await page.click("#step");
  await until("one tick more", async () => (await state()).tick === tick + 1);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal((await state()).tick, tick + 1, "paused, nothing more runs");
  await page.click("#pause");
  await until("the panel running", async () => !(await state()).paused);
  await page.click('[data-speed="16"]');
  await until("sixteen times as fast", async () => (await state()).speed === 16);
  await page.click('[data-speed="1"]');
  await until("real time again", async () => (await state()).speed === 1);
  await page.fill('input[name="altitude"]', "12345");
  await page.press('input[name="altitude"]', "Enter");
  await until("the altitude set", async () => (await state()).variables.find((v) => v.name === "altitude").value === 12345);
});

test("a refused value is told beside its field, and the message goes once a good one is entered", async (t) => {
  await flyOwnPanel(t);
  const field = 'input[name="indicated_airspeed"]';
  await page.fill(field, "250C");
  await page.press(field, "Enter");
  await until("the refusal told", async () => (await page.locator("#message").innerText()).includes("C is a temperature"));
  assert.equal(await page.locator(field).evaluate((input) => input.classList.contains("refused")), true);
  await page.fill(field, "250kt");
  await page.press(field, "Enter");
  await until("the airspeed set", async () => (await state()).variables.find((v) => v.name === "indicated_airspeed").value === 250);
  // Gone at once, not when a timer ends.
  await until("the message gone", async () => (await page.locator("#message").innerText()) === "", 3);
  assert.equal(await page.locator(field).evaluate((input) => input.classList.contains("refused")), false);
});

test("the cursor takes the shape of the area under it", async (t) => {
  await flyOwnPanel(t);
  const up = await onScreen("ASI", 220, 20), hand = await onScreen("BATTERYSW", 12, 45), none = await onScreen("CLOCK", 140, 10);
  const cursorAt = async (p) => { await page.mouse.move(p.x, p.y); return page.locator("#panel").evaluate((c) => c.style.cursor); };
  assert.equal(await cursorAt(up), "n-resize");
  assert.equal(await cursorAt(hand), "pointer");
  assert.equal(await cursorAt(none), "default");
});

test("holding a speed-bug arrow moves the bug several steps", async (t) => {
  await flyOwnPanel(t);
  const bug = async () => (await gauge("ASI")).elements[8].value;  // speed bug 1
  const before = await bug();
  const at = await onScreen("ASI", 220, 20);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await until("the bug to step while held", async () => (await bug()) >= before + 4);
  await letGo();
  const released = await bug();
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await bug(), released, "the bug stops when the button is let go");
});

test("dragging a throttle lever sends throttle events, and the log shows them", async (t) => {
  await flyOwnPanel(t);
  const from = await onScreen("THROTTLE_QUAD", 300, 10), to = await onScreen("THROTTLE_QUAD", 300, 150);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 10 });
  await letGo();
  const sent = await until("throttle events", async () => {
    const keys = (await state()).keys.filter((k) => k.name === "engine3_throttle_set");
    return keys.length >= 3 && keys;
  });
  assert.ok(new Set(sent.map((k) => k.value)).size >= 3, "the lever went through several positions");
  await until("the log to show them", async () => ((await keyLog()).match(/engine3_throttle_set/g) || []).length >= 3);
});

test("a bad request is refused with a message and changes nothing", async (t) => {
  await flyOwnPanel(t);
  // Paused, the panel holds still: what it shows before the requests is what
  // it must show after them.
  assert.deepEqual(await post("/api/pause", '{"paused":true}'), [200, undefined]);
  const paused = await state();
  assert.equal(paused.paused, true);
  const answers = [
    await post("/api/mouse", '{"action":"press","gauge":"NO_SUCH_GAUGE","x":1,"y":1}'),
    await post("/api/mouse", '{"action":"press","gauge":"BATTERYSW","x":5000,"y":1}'),
    await post("/api/variable", '{"variable":"battery_master",'),
    await post("/api/variable", '{"variable":"no_such_variable","value":1}'),
    await post("/api/variable", '{"variable":"battery_master","value":"off"}'),
  ];
  for (const [status, error] of answers) {
    assert.ok(status >= 400 && status < 500, `status ${status}`);
    assert.ok(error && error.length > 0);
  }
  assert.deepEqual(await state(), paused);
});

test("a page that drops mid-stream leaves the server serving", async (t) => {
  await flyOwnPanel(t);
  await new Promise((resolve, reject) => {
    const request = http.get(base + "/events", (response) => {
      response.once("data", () => { request.destroy(); resolve(); });
    });
    request.on("error", (e) => (e.code === "ECONNRESET" ? resolve() : reject(e)));
  });
  const tick = await page.evaluate(() => window.vorlan.status.tick);
  await until("the page's stream to go on", () => page.evaluate((t) => window.vorlan.status.tick > t + 3, tick));
  const other = await page.context().newPage();
  await other.goto(base + "/");
  await until("a new page's first frame", () => other.evaluate(() => window.vorlan.frames > 0));
  await other.close();
  assert.ok((await state()).tick > 0);
});

test("a scenario flies from the page, its timeline shown", async (t) => {
  await flyOwnPanel(t);
  await page.fill("#scenario-path", path.join(here, "power-on.scn"));
  await page.click("#scenario button");
  await until("the flight's end", async () => (await page.locator("#timeline").innerText()).includes("scenario passed"), 30);
  assert.match(await page.locator("#timeline").innerText(), /end: 3 checks, all held/);
  await until("the live panel back", () => page.evaluate(() => window.vorlan.status && !window.vorlan.status.flying));
});

test("a long flight is stopped from the page where it is, and the live panel comes back", async (t) => {
  await flyOwnPanel(t);
  assert.equal(await page.locator("#stop-flight").isDisabled(), true, "nothing flies yet");
  await page.fill("#scenario-path", "long-flight.scn");  // by its path within the scenario folder
  await page.click("#scenario button");
  await until("the flight under way", () => page.evaluate(() => window.vorlan.status && window.vorlan.status.flying));
  await until("Stop offered", async () => !(await page.locator("#stop-flight").isDisabled()));
  await page.click("#stop-flight");
  await until("the flight's end", async () => (await page.locator("#timeline").innerText()).includes("scenario stopped"), 30);
  assert.equal((await state()).flight.result, "stopped");
  await until("the live panel back", () => page.evaluate(() => window.vorlan.status && !window.vorlan.status.flying));
});

test("a page of another site can neither knock the server over, nor open streams, nor frame the panel", async (t) => {
  await flyOwnPanel(t);
  // The other site's page: images of paths that are no UTF-8, an image of
  // the event stream every 20 ms, and the panel in a frame.
  const foreign = http.createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(`<!doctype html><body><iframe id="framed" src="${base}/"></iframe><script>
      for (const path of ["/%FF", "/api/gauge?label=%FF"]) { const i = new Image(); i.src = "${base}" + path; document.body.append(i); }
      let added = 0;
      const spam = setInterval(() => {
        const i = new Image(); i.src = "${base}/events?" + added; document.body.append(i);
        if (++added === 40) { clearInterval(spam); document.title = "done"; }
      }, 20);
    </script></body>`);
  });
  await new Promise((resolve) => foreign.listen(0, "localhost", resolve));
  t.after(() => new Promise((resolve) => foreign.close(resolve)));
  const other = await page.context().newPage();
  t.after(() => other.close());
  await other.goto(`http://localhost:${foreign.address().port}/`);
  await until("the other site's page to have sent its images", async () => (await other.title()) === "done");
  const framed = other.frames().find((f) => f !== other.mainFrame());
  assert.ok(framed, "the frame is there");
  assert.equal(await framed.locator("#panel").count(), 0, "the panel is not shown in another site's frame");
  const after = await state();
  assert.equal(after.pages, 1, "only the panel's own page listens");
  const tick = await page.evaluate(() => window.vorlan.status.tick);
  await until("the page's stream to go on", () => page.evaluate((t) => window.vorlan.status.tick > t + 3, tick));
});

test("one window is shown alone, and the page's picture is kept", async (t) => {
  await flyOwnPanel(t);
  await page.selectOption("#view", "1");
  const layout = await page.evaluate(() => window.vorlan.layout);
  const view = await page.evaluate(() => window.vorlan.view);
  assert.deepEqual([view.width, view.height], [layout.windows[1].width, layout.windows[1].height]);
  assert.equal(view.panes.length, 1);
  // Shown alone, the window's gauges still take their clicks where they lie.
  const bug = async () => (await gauge("ASI")).elements[8].value;
  const before = await bug();
  const at = await onScreen("ASI", 220, 20);
  await page.mouse.click(at.x, at.y);
  await until("the bug to step", async () => (await bug()) > before);
  await page.selectOption("#view", "cockpit");
  await page.screenshot({ path: screenshot });
});
