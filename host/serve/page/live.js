// The live panel's page: the picture as tiles drawn onto a canvas, shown as
// one window, all of them or the cockpit's windows side by side, at any
// size; the mouse sent to the host as a simulator's panel would report it,
// and what lies under it told; the side panel fed by the server's events.
"use strict";

const CURSORS = { 1: "n-resize", 2: "s-resize", 3: "w-resize", 4: "e-resize", 5: "pointer" };
const CURSOR_WORDS = { 1: "up arrow", 2: "down arrow", 3: "left arrow", 4: "right arrow", 5: "hand" };
const MOUSE_REPEAT = 0x00200000, MOUSE_MOVE = 0x00800000;
const MAX_LINES = 300;
const GAP = 10;  // between windows side by side, in panel pixels
const ZOOMS = [0.1, 0.125, 0.15, 0.2, 0.25, 0.33, 0.4, 0.5, 0.6, 0.67, 0.75, 0.85, 1, 1.25, 1.5, 2, 3, 4];

const canvas = document.getElementById("panel");
const view = canvas.getContext("2d");
const picture = document.createElement("canvas");  // the whole panel, windows one below the other
const drawn = picture.getContext("2d");
// What the tests read: how many frames were drawn, the layout, the status,
// and how the picture is shown (live.view).
const live = (window.vorlan = { frames: 0, layout: null, status: null, lamps: [], variables: [], view: null });
let shown = "cockpit";  // "cockpit", "all" or a window's number
let zoom = "fit";       // "fit" or a scale
let drawing = Promise.resolve();
let messageTimer = null;

function $(id) { return document.getElementById(id); }

// A message until the next good command, or for a while.
function say(text) {
  clearTimeout(messageTimer);
  $("message").textContent = text;
  if (text) messageTimer = setTimeout(() => { $("message").textContent = ""; }, 8000);
}

async function post(path, body) {
  const response = await fetch(path, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body || {}) });
  const reply = await response.json().catch(() => ({}));
  if (!response.ok) say(reply.error || response.statusText);
  else if (path !== "/api/mouse") say("");
  return { ok: response.ok, reply };
}

function addLine(list, text, className) {
  const item = document.createElement("li");
  item.textContent = text;
  if (className) item.className = className;
  if (list.reversed) list.prepend(item); else list.append(item);
  while (list.children.length > MAX_LINES) (list.reversed ? list.lastChild : list.firstChild).remove();
}

// ---------------------------------------------------------------- the view

// The windows side by side as a cockpit lays them out, from the place the
// configuration gives each on the simulator's screen (position=0 top left
// to 8 bottom right): a column for the left places, one for the centre and
// one for the right, each window below the one before in the order of the
// rows and then of the windows' numbers; the windows without a place in a
// column of their own to the right. Without a place for any window, they
// stand side by side in a row. The columns stand side by side, level at
// the top, each window centred in its column.
function cockpitPanes(windows) {
  const placed = windows.some((w) => w.position >= 0);
  const columns = [];
  const columnOf = (w) => (!placed ? w.number : w.position >= 0 ? w.position % 3 : 3);
  for (const w of windows) {
    const c = columnOf(w);
    (columns[c] = columns[c] || []).push(w);
  }
  const panes = [];
  let x = 0;
  for (const column of columns.filter(Boolean)) {
    column.sort((a, b) => Math.floor(a.position / 3) - Math.floor(b.position / 3) || a.number - b.number);
    const width = Math.max(...column.map((w) => w.width));
    let y = 0;
    for (const w of column) {
      panes.push({ window: w, x: x + Math.floor((width - w.width) / 2), y });
      y += w.height + GAP;
    }
    x += width + GAP;
  }
  return panes;
}

// Where each window shown lies in the view, in panel pixels.
function panesShown() {
  const l = live.layout;
  if (!l) return [];
  if (shown === "cockpit") return cockpitPanes(l.windows);
  if (shown === "all") return l.windows.map((w) => ({ window: w, x: w.x, y: w.y }));
  const w = l.windows.find((w) => w.number === shown);
  return w ? [{ window: w, x: 0, y: 0 }] : l.windows.map((w) => ({ window: w, x: w.x, y: w.y }));
}

// The scale that shows the whole view in the picture's part of the page,
// never larger than its pixels.
function fitScale(width, height) {
  const box = $("picture");
  const style = getComputedStyle(box);
  const room = (size, a, b) => size - parseFloat(a) - parseFloat(b);
  const across = room(box.clientWidth, style.paddingLeft, style.paddingRight);
  const down = room(box.clientHeight, style.paddingTop, style.paddingBottom);
  return Math.max(0.05, Math.min(1, across / width, down / height));
}

// Lays the view out and draws it: the canvas as large as the view at its
// scale, in the screen's own pixels.
function present() {
  const panes = panesShown();
  const width = Math.max(1, ...panes.map((p) => p.x + p.window.width));
  const height = Math.max(1, ...panes.map((p) => p.y + p.window.height));
  const scale = zoom === "fit" ? fitScale(width, height) : zoom;
  const ratio = window.devicePixelRatio || 1;
  const cssWidth = Math.round(width * scale), cssHeight = Math.round(height * scale);
  if (canvas.width !== Math.round(cssWidth * ratio) || canvas.height !== Math.round(cssHeight * ratio)) {
    canvas.width = Math.round(cssWidth * ratio);
    canvas.height = Math.round(cssHeight * ratio);
  }
  canvas.style.width = cssWidth + "px";
  canvas.style.height = cssHeight + "px";
  live.view = { shown, scale: cssWidth / width, width, height, panes };
  const k = canvas.width / width;
  view.fillStyle = "#1e2022";
  view.fillRect(0, 0, canvas.width, canvas.height);
  view.imageSmoothingEnabled = k < 1;
  view.imageSmoothingQuality = "high";
  for (const p of panes) {
    const w = p.window;
    view.drawImage(picture, w.x, w.y, w.width, w.height, p.x * k, p.y * k, w.width * k, w.height * k);
  }
  $("zoom").textContent = (zoom === "fit" ? "fit, " : "") + Math.round(live.view.scale * 100) + " %";
  $("fit").classList.toggle("chosen", zoom === "fit");
}

function zoomBy(steps) {
  const now = live.view ? live.view.scale : 1;
  const next = steps > 0 ? ZOOMS.find((z) => z > now + 1e-6) : [...ZOOMS].reverse().find((z) => z < now - 1e-6);
  zoom = next ?? (steps > 0 ? ZOOMS[ZOOMS.length - 1] : ZOOMS[0]);
  present();
  hideTip();
}

$("zoom-in").addEventListener("click", () => zoomBy(1));
$("zoom-out").addEventListener("click", () => zoomBy(-1));
$("fit").addEventListener("click", () => { zoom = "fit"; present(); hideTip(); });
$("picture").addEventListener("wheel", (event) => {
  if (!event.ctrlKey) return;
  event.preventDefault();
  zoomBy(event.deltaY < 0 ? 1 : -1);
}, { passive: false });
document.addEventListener("keydown", (event) => {
  if (event.target.closest("input, select, textarea")) return;
  if (event.key === "+" || event.key === "=") zoomBy(1);
  else if (event.key === "-") zoomBy(-1);
  else if (event.key === "0") { zoom = "fit"; present(); }
});
new ResizeObserver(() => { if (zoom === "fit") present(); }).observe($("picture"));
$("side").addEventListener("click", () => { $("aside").hidden = !$("aside").hidden; present(); });

$("view").addEventListener("change", (e) => {
  shown = e.target.value === "cockpit" || e.target.value === "all" ? e.target.value : Number(e.target.value);
  present();
  hideTip();
});

function bitmapOf(tile) {
  const bytes = Uint8Array.from(atob(tile.png), (c) => c.charCodeAt(0));
  return createImageBitmap(new Blob([bytes], { type: "image/png" }));
}

function drawFrame(frame) {
  // Frames are drawn in the order they came, each once all its tiles are read.
  drawing = drawing.then(async () => {
    const bitmaps = await Promise.all(frame.tiles.map(bitmapOf));
    frame.tiles.forEach((tile, i) => {
      drawn.clearRect(tile.x, tile.y, tile.width, tile.height);
      drawn.drawImage(bitmaps[i], tile.x, tile.y);
    });
    present();
    live.frames += 1;
    live.frameTick = frame.tick;
  }).catch((error) => say("a frame could not be drawn: " + error));
}

function setLayout(layout) {
  live.layout = layout;
  picture.width = layout.width;
  picture.height = layout.height;
  const select = $("view");
  select.length = 2;
  for (const w of layout.windows) {
    const option = document.createElement("option");
    option.value = w.number;
    option.textContent = "Window" + String(w.number).padStart(2, "0") + (w.title ? ": " + w.title : "");
    select.append(option);
  }
  if (typeof shown === "number" && !layout.windows.some((w) => w.number === shown)) shown = "cockpit";
  select.value = String(shown);
  present();
}

// ---------------------------------------------------------------- the mouse

// The point of the panel under the pointer (in panel pixels, not rounded),
// or null off every window shown.
function panelPointAt(event) {
  const v = live.view;
  if (!v) return null;
  const box = canvas.getBoundingClientRect();
  const vx = (event.clientX - box.left) / v.scale, vy = (event.clientY - box.top) / v.scale;
  for (const p of v.panes) {
    const x = vx - p.x, y = vy - p.y;
    if (x >= 0 && y >= 0 && x < p.window.width && y < p.window.height) return { x: p.window.x + x, y: p.window.y + y, pane: p };
  }
  return null;
}

// The gauge at a point of the panel: the one drawn last (on top) whose
// place holds it, and the point in the gauge's own pixels.
function gaugeAt(point) {
  const gauges = live.layout ? live.layout.gauges : [];
  for (let i = gauges.length - 1; i >= 0; --i) {
    const g = gauges[i];
    const x = Math.floor((point.x - g.x) / g.scale_x), y = Math.floor((point.y - g.y) / g.scale_y);
    if (x >= 0 && y >= 0 && x < g.gauge_width && y < g.gauge_height) return { gauge: g, x, y, pane: point.pane };
  }
  return null;
}

function hitAt(event) {
  const point = panelPointAt(event);
  return point && gaugeAt(point);
}

// A point in a gauge's own pixels, wherever the pointer is (a drag goes on
// past the gauge's edge).
function pointIn(gauge, pane, event) {
  const v = live.view, box = canvas.getBoundingClientRect();
  const px = pane.window.x + (event.clientX - box.left) / v.scale - pane.x;
  const py = pane.window.y + (event.clientY - box.top) / v.scale - pane.y;
  return { x: Math.floor((px - gauge.x) / gauge.scale_x), y: Math.floor((py - gauge.y) / gauge.scale_y) };
}

// The first row whose box holds the point takes the click.
function rowAt(hit) {
  return hit && hit.gauge.rows.find((r) => r.x <= hit.x && hit.x < r.x + r.width && r.y <= hit.y && hit.y < r.y + r.height);
}

// ---------------------------------------------------------------- under the pointer

function mouseWords(row) {
  const how = row.flags & MOUSE_MOVE ? "click or drag" : row.flags & MOUSE_REPEAT ? "click; hold to repeat" : "click";
  return (CURSOR_WORDS[row.cursor] ? CURSOR_WORDS[row.cursor] + ": " : "") + how;
}

// A box of a gauge's pixels on the page, relative to the stage.
function placeBox(element, hit, x, y, width, height) {
  const v = live.view, g = hit.gauge, p = hit.pane;
  const left = (p.x + g.x - p.window.x + x * g.scale_x) * v.scale;
  const top = (p.y + g.y - p.window.y + y * g.scale_y) * v.scale;
  Object.assign(element.style, { left: left + "px", top: top + "px", width: width * g.scale_x * v.scale + "px",
                                 height: height * g.scale_y * v.scale + "px" });
  element.hidden = false;
}

// What each area of a gauge does, asked of the server the first time the
// pointer comes over the gauge (it learns it by clicking the areas on
// panels of its own), kept by gauge label.
const areasOf = new Map();
function studyOf(gauge, then) {
  if (areasOf.has(gauge.label)) return areasOf.get(gauge.label);
  areasOf.set(gauge.label, null);
  fetch("/api/areas?label=" + encodeURIComponent(gauge.label))
    .then((response) => (response.ok ? response.json() : null))
    .then((study) => { areasOf.set(gauge.label, study && study.areas); then(); })
    .catch(() => areasOf.delete(gauge.label));
  return null;
}

let lastTip = null;  // the tooltip shown, to fill in when what it waits for comes

function hideTip() {
  lastTip = null;
  $("tip").hidden = true;
  $("gauge-outline").hidden = true;
  $("area-outline").hidden = true;
}

// The gauge's name and what the area under the pointer does, beside it,
// with the gauge's place and the area's box outlined.
function showTip(event, hit, row) {
  if (!hit) return hideTip();
  const g = hit.gauge;
  placeBox($("gauge-outline"), hit, 0, 0, g.gauge_width, g.gauge_height);
  if (row) placeBox($("area-outline"), hit, row.x, row.y, row.width, row.height);
  else $("area-outline").hidden = true;
  const tip = $("tip");
  const title = hit.pane.window.title;
  const lines = [["gauge", g.label + (title ? " \u2014 " + title : "")]];
  if (row) {
    const areas = studyOf(g, () => { if (lastTip && lastTip.hit.gauge === g) showTip(lastTip.event, lastTip.hit, lastTip.row); });
    const area = areas && areas[g.rows.indexOf(row)];
    if (area && area.parts.length) lines.push(["element", area.parts.join(", ")]);
    lines.push(["mouse", mouseWords(row)]);
    lines.push(["action", area ? area.what : row.event ? "sends " + row.event : "\u2026"]);
  } else {
    lines.push(["element", "no clickable area here"]);
  }
  lastTip = { event: { clientX: event.clientX, clientY: event.clientY }, hit, row };
  tip.replaceChildren(...lines.filter(([, text]) => text).map(([kind, text]) => {
    const line = document.createElement("div");
    line.className = kind;
    line.textContent = text;
    return line;
  }));
  tip.hidden = false;
  const x = Math.min(event.clientX + 16, window.innerWidth - tip.offsetWidth - 4);
  const y = event.clientY + 18 + tip.offsetHeight > window.innerHeight ? event.clientY - tip.offsetHeight - 8 : event.clientY + 18;
  tip.style.left = Math.max(0, x) + "px";
  tip.style.top = Math.max(0, y) + "px";
}

// ---------------------------------------------------------------- pressing

let held = null;          // the gauge pressed on, and the window it was shown in
let moving = false;       // a move is on its way
let nextMove = null;      // the latest point to move to once it has arrived

async function sendMove() {
  if (moving || !nextMove) return;
  moving = true;
  const point = nextMove;
  nextMove = null;
  await post("/api/mouse", { action: "move", gauge: point.gauge, x: point.x, y: point.y });
  moving = false;
  sendMove();
}

canvas.addEventListener("pointerdown", (event) => {
  if (event.button !== 0) return;
  const hit = hitAt(event);
  if (!hit) return;
  canvas.setPointerCapture(event.pointerId);
  held = hit;
  post("/api/mouse", { action: "press", gauge: hit.gauge.label, x: hit.x, y: hit.y, page: live.page });
});

canvas.addEventListener("pointermove", (event) => {
  if (held) {
    const p = pointIn(held.gauge, held.pane, event);
    nextMove = { gauge: held.gauge.label, x: p.x, y: p.y };
    sendMove();
    return;
  }
  const hit = hitAt(event), row = rowAt(hit);
  canvas.style.cursor = (row && CURSORS[row.cursor]) || "default";
  showTip(event, hit, row);
});
canvas.addEventListener("pointerleave", () => { if (!held) hideTip(); });

function release() {
  if (!held) return;
  held = null;
  nextMove = null;
  post("/api/mouse", { action: "release" });
}
canvas.addEventListener("pointerup", release);
canvas.addEventListener("pointercancel", release);

// ---------------------------------------------------------------- controls

$("pause").addEventListener("click", () => post("/api/pause", { paused: !(live.status && live.status.paused) }));
$("step").addEventListener("click", () => post("/api/step"));
for (const button of document.querySelectorAll("[data-speed]"))
  button.addEventListener("click", () => post("/api/speed", { speed: Number(button.dataset.speed) }));
$("scenario").addEventListener("submit", (event) => {
  event.preventDefault();
  const path = $("scenario-path").value.trim();
  if (!path) return say("name a scenario file");
  $("timeline").replaceChildren();
  post("/api/scenario", { path });
});
$("stop-flight").addEventListener("click", () => post("/api/scenario/stop"));

function showStatus(status) {
  live.status = status;
  $("status").textContent = "tick " + status.tick + (status.paused ? ", paused" : ", \u00d7" + status.speed) +
    (status.flying ? ", flying a scenario" : "");
  $("pause").textContent = status.paused ? "Run" : "Pause";
  $("step").disabled = !status.paused;
  $("stop-flight").disabled = !status.flying;
  for (const button of document.querySelectorAll("[data-speed]"))
    button.classList.toggle("chosen", Number(button.dataset.speed) === status.speed);
  const model = status.paused ? "the stand-in's models paused" : "the stand-in's models running";
  $("model").textContent = "\u2014 " + model + (status.holds ? ", " + status.holds + (status.holds === 1 ? " variable" : " variables") + " held" : "");
  $("model").classList.toggle("held", status.holds > 0);
}

// The variables the gauges read, each in the pilot's unit where it has one:
// a value typed goes in at once (a number alone is in the simulator's own
// units, or one with a unit: 250kt, 90deg); Hold pins the variable against
// the stand-in's models, as --hold does, until let go.
function variableRow(v) {
  const row = $("variables").insertRow();
  row.dataset.name = v.name;
  row.title = v.id + ": " + v.unit + (v.takes ? "; takes " + v.takes + " or a plain number" : "");
  const name = row.insertCell();
  name.className = "name";
  name.textContent = v.name;
  const input = document.createElement("input");
  input.name = v.name;
  input.addEventListener("change", async () => {
    const text = input.value.trim();
    if (text === "") return say(v.name + " takes a number, or one with a unit (250kt)");
    const value = Number(text);
    const { ok } = await post("/api/variable", { variable: v.name, value: Number.isFinite(value) ? value : text });
    input.classList.toggle("refused", !ok);
    if (ok) input.blur();
  });
  const value = row.insertCell();
  value.className = "value";
  value.append(input);
  const hold = document.createElement("input");
  hold.type = "checkbox";
  hold.name = "hold " + v.name;
  hold.title = "Hold " + v.name + " where it is, whatever the stand-in's models would make of it";
  hold.addEventListener("change", () => post("/api/variable", { variable: v.name, hold: hold.checked }));
  const label = document.createElement("label");
  label.append(hold, " hold");
  const held = row.insertCell();
  held.className = "unit";
  held.append(label);
  return row;
}

function filterVariables() {
  const words = $("variable-search").value.toLowerCase().split(/\s+/).filter(Boolean);
  for (const row of $("variables").rows) {
    const text = (row.dataset.name + " " + row.title).toLowerCase();
    row.hidden = !words.every((word) => text.includes(word));
  }
}
$("variable-search").addEventListener("input", filterVariables);

function showVariables(variables) {
  live.variables = variables;
  const table = $("variables");
  let added = false;
  for (const v of variables) {
    let row = table.querySelector(`tr[data-name="${CSS.escape(v.name)}"]`);
    if (!row) {
      row = variableRow(v);
      added = true;
    }
    const input = row.querySelector("input[name]:not([type])");
    if (document.activeElement !== input) input.value = v.shown;
    row.querySelector("input[type=checkbox]").checked = v.held;
    row.classList.toggle("held", v.held);
  }
  if (added) filterVariables();
}

// ---------------------------------------------------------------- sound

let audio = null;
let audioAt = 0;  // when the next piece begins, in the context's time

$("sound").addEventListener("click", async () => {
  if (!audio) {
    audio = new AudioContext();
    audioAt = 0;
  } else if (audio.state === "running") {
    await audio.suspend();
  } else {
    await audio.resume();
  }
  $("sound").textContent = audio.state === "running" ? "Sound on" : "Sound off";
});

function play(piece) {
  if (!audio || audio.state !== "running") return;
  const bytes = Uint8Array.from(atob(piece.pcm), (c) => c.charCodeAt(0));
  const samples = new Int16Array(bytes.buffer, 0, bytes.length >> 1);
  if (samples.length === 0) return;
  const buffer = audio.createBuffer(1, samples.length, piece.rate);
  const channel = buffer.getChannelData(0);
  for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  audioAt = Math.max(audioAt, audio.currentTime + 0.05);
  source.start(audioAt);
  audioAt += buffer.duration;
}

// ---------------------------------------------------------------- events

const events = new EventSource("/events");
const on = (name, handle) => events.addEventListener(name, (e) => handle(JSON.parse(e.data)));
on("hello", (hello) => { live.page = hello.page; });
on("layout", setLayout);
on("frame", drawFrame);
on("status", showStatus);
on("variables", showVariables);
on("audio", play);
on("lamps", (lamps) => {
  live.lamps = lamps;
  $("lamps").replaceChildren(...lamps.map((l) => {
    const item = document.createElement("li");
    item.textContent = l.gauge + " " + l.element + (l.name ? ' "' + l.name + '"' : "");
    return item;
  }));
});
on("keys", (keys) => {
  for (const k of keys) addLine($("keys"), `${k.tick} ${k.event} ${k.name || "?"} ${k.value}`);
});
// A sound asked for tick after tick (a warning, a hum stopped while there is
// no power) is one line, from its first tick to its last.
let lastSound = null;
on("sounds", (sounds) => {
  for (const s of sounds) {
    const what = `${s.op} ${s.path}${s.loop ? " looping" : ""}`;
    if (lastSound && lastSound.what === what && s.tick - lastSound.last <= 1) {
      lastSound.last = s.tick;
      lastSound.item.textContent = `${lastSound.first}-${s.tick} ${what}`;
      continue;
    }
    addLine($("sounds"), `${s.tick} ${what}`);
    lastSound = { what, first: s.tick, last: s.tick, item: $("sounds").firstChild };
  }
});
on("timeline", (line) => addLine($("timeline"), line.text, line.error ? "error" : ""));
on("flight", (flight) => addLine($("timeline"), "scenario " + flight.result + ": " + flight.file, flight.result === "passed" ? "" : "error"));
events.addEventListener("error", () => { $("status").textContent = "reconnecting\u2026"; });
