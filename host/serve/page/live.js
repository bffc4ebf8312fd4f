// The live panel's page: the picture as tiles drawn onto a canvas, the mouse
// sent to the host as a simulator's panel would report it, and the side
// panel fed by the server's events.
"use strict";

const CURSORS = { 1: "n-resize", 2: "s-resize", 3: "w-resize", 4: "e-resize", 5: "pointer" };
const MAX_LINES = 300;

const canvas = document.getElementById("panel");
const view = canvas.getContext("2d");
const picture = document.createElement("canvas");  // the whole panel
const drawn = picture.getContext("2d");
// What the tests read: how many frames were drawn, the layout, the status.
const live = (window.vorlan = { frames: 0, layout: null, status: null, lamps: [] });
let windowShown = -1;
let drawing = Promise.resolve();

function $(id) { return document.getElementById(id); }

function say(text) {
  $("message").textContent = text;
  if (text) setTimeout(() => { if ($("message").textContent === text) $("message").textContent = ""; }, 4000);
}

async function post(path, body) {
  const response = await fetch(path, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body || {}) });
  const reply = await response.json().catch(() => ({}));
  if (!response.ok) say(reply.error || response.statusText);
  return reply;
}

function addLine(list, text, className) {
  const item = document.createElement("li");
  item.textContent = text;
  if (className) item.className = className;
  if (list.reversed) list.prepend(item); else list.append(item);
  while (list.children.length > MAX_LINES) (list.reversed ? list.lastChild : list.firstChild).remove();
}

// ---------------------------------------------------------------- the picture

function shownArea() {
  const l = live.layout;
  if (!l) return { x: 0, y: 0, width: 1, height: 1 };
  const w = l.windows.find((w) => w.number === windowShown);
  return w ? { x: w.x, y: w.y, width: w.width, height: w.height } : { x: 0, y: 0, width: l.width, height: l.height };
}

function present() {
  const area = shownArea();
  if (canvas.width !== area.width || canvas.height !== area.height) {
    canvas.width = area.width;
    canvas.height = area.height;
  }
  view.fillStyle = "#222";
  view.fillRect(0, 0, area.width, area.height);
  view.drawImage(picture, area.x, area.y, area.width, area.height, 0, 0, area.width, area.height);
}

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
  const select = $("window");
  select.length = 1;
  for (const w of layout.windows) {
    const option = document.createElement("option");
    option.value = w.number;
    option.textContent = "Window" + String(w.number).padStart(2, "0") + (w.title ? ": " + w.title : "");
    select.append(option);
  }
  if (!layout.windows.some((w) => w.number === windowShown)) windowShown = -1;
  select.value = String(windowShown);
  present();
}

$("window").addEventListener("change", (e) => { windowShown = Number(e.target.value); present(); });

// ---------------------------------------------------------------- the mouse

// The panel point under the pointer, and the gauge there: the one drawn last
// (on top) whose place holds the point, with the point in its own pixels.
function hitAt(event) {
  const area = shownArea();
  const px = area.x + event.offsetX * (canvas.width / canvas.clientWidth);
  const py = area.y + event.offsetY * (canvas.height / canvas.clientHeight);
  const gauges = live.layout ? live.layout.gauges : [];
  for (let i = gauges.length - 1; i >= 0; --i) {
    const g = gauges[i];
    const x = Math.floor((px - g.x) / g.scale_x), y = Math.floor((py - g.y) / g.scale_y);
    if (x >= 0 && y >= 0 && x < g.gauge_width && y < g.gauge_height) return { gauge: g, x, y };
  }
  return null;
}

function pointIn(gauge, event) {
  const area = shownArea();
  const px = area.x + event.offsetX * (canvas.width / canvas.clientWidth);
  const py = area.y + event.offsetY * (canvas.height / canvas.clientHeight);
  return { x: Math.floor((px - gauge.x) / gauge.scale_x), y: Math.floor((py - gauge.y) / gauge.scale_y) };
}

// The first row whose box holds the point takes the click.
function rowAt(hit) {
  return hit && hit.gauge.rows.find((r) => r.x <= hit.x && hit.x < r.x + r.width && r.y <= hit.y && hit.y < r.y + r.height);
}

let held = null;          // the gauge pressed on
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
  held = hit.gauge;
  post("/api/mouse", { action: "press", gauge: hit.gauge.label, x: hit.x, y: hit.y });
});

canvas.addEventListener("pointermove", (event) => {
  if (held) {
    const p = pointIn(held, event);
    nextMove = { gauge: held.label, x: p.x, y: p.y };
    sendMove();
    return;
  }
  const row = rowAt(hitAt(event));
  canvas.style.cursor = (row && CURSORS[row.cursor]) || "default";
});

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
}

function showVariables(variables) {
  const table = $("variables");
  for (const v of variables) {
    let row = table.querySelector(`tr[data-name="${v.name}"]`);
    if (!row) {
      row = table.insertRow();
      row.dataset.name = v.name;
      row.title = v.id + ": " + v.unit + (v.takes ? "; also takes " + v.takes : "");
      row.insertCell().textContent = v.name;
      const input = document.createElement("input");
      input.name = v.name;
      input.addEventListener("change", () => {
        const text = input.value.trim();
        if (text === "") return say(v.name + " takes a number, or one with a unit (250kt)");
        const value = Number(text);
        post("/api/variable", { variable: v.name, value: Number.isFinite(value) ? value : text });
        input.blur();
      });
      row.insertCell().append(input);
    }
    const input = row.querySelector("input");
    if (document.activeElement !== input) input.value = String(Math.round(v.value * 1000) / 1000);
  }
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
