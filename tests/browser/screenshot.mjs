// The README's picture of the live panel (make live-screenshot): panelhost
// serve on the default cockpit, powered, the engines running, climbing
// through 12,345 ft at 250 kt, shown as a person first sees it (its windows
// side by side, fitted to the window), with the tooltip of a speed-bug
// arrow under the pointer. Nothing of the machine it is taken on shows in
// it: the server is given no file, and no scenario of this checkout is
// flown.
//
//   PANELHOST=build/native/panelhost node tests/browser/screenshot.mjs docs/live-panel.png
//
// The browser is Debian's chromium on PATH, or the one VORLAN_CHROMIUM names.
import { launchBrowser, onScreen, startServer, stopServer, until } from "./harness.mjs";

const output = process.argv[2];
if (!process.env.PANELHOST || !output) {
  console.error("usage: PANELHOST=build/native/panelhost node tests/browser/screenshot.mjs FILE.png");
  process.exit(2);
}

const sets = [
  "battery_master=1", "on_ground=0", "altitude=12345ft", "indicated_airspeed=250kt", "mach_number=0.47M",
  "vertical_speed=1500fpm", "heading=30", "radio_height=600", "engine1_running=1", "engine2_running=1",
  "engine3_running=1", "engine4_running=1", "engine1_n2=88", "engine2_n2=88", "engine3_n2=88", "engine4_n2=88",
];

const server = await startServer(sets.flatMap((set) => ["--set", set]));
const browser = await launchBrowser();
try {
  const page = await (await browser.newContext({ viewport: { width: 1920, height: 1000 } })).newPage();
  await page.goto(server.base + "/");
  await until("the first frame", () => page.evaluate(() => window.vorlan.frames > 0 && window.vorlan.layout), 60);
  // Two seconds of ticks: the needles settled, the engines spooled.
  const start = await page.evaluate(() => window.vorlan.status.tick);
  await until("two seconds of ticks", () => page.evaluate((t) => window.vorlan.status.tick > t + 36, start), 60);
  const arrow = await onScreen(page, "ASI", 223, 25);  // the up arrow of speed bug 1
  await page.mouse.move(arrow.x, arrow.y);
  await until("the tooltip", async () => (await page.locator("#tip").innerText()).includes("steps the speed bug 1 up"), 60);
  await page.screenshot({ path: output });
  console.log(`live-screenshot: the default cockpit, live, in ${output}`);
} finally {
  await browser.close();
  await stopServer(server.child);
}
