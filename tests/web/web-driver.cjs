// What the browser test and the figures script share: a static server of build/web, the
// system's Chromium started as the machine allows, and the game driven through
// window.poker (dump() for places, touches at them).
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");

const root = path.resolve(__dirname, "../..");
const puppeteer = require(path.join(root, "build/web-node/node_modules/puppeteer-core"));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Where SDL keeps the app's files in the browser; IndexedDB backs it.
const RECORDS_DIR = "/libsdl/tarnwick/poker/";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// build/web on 127.0.0.1, compressed with gzip when the browser takes it, as a static
// server does; it counts the body bytes it sends. stop() and start() keep the port.
class Site {
  constructor(dir) {
    this.dir = dir;
    this.port = 0;
    this.sent = 0;
    this.requests = [];
  }
  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }
  start() {
    this.server = http.createServer((req, res) => this.answer(req, res));
    this.sockets = new Set();
    this.server.on("connection", (s) => {
      this.sockets.add(s);
      s.on("close", () => this.sockets.delete(s));
    });
    return new Promise((resolve) => this.server.listen(this.port, "127.0.0.1", () => {
      this.port = this.server.address().port;
      resolve();
    }));
  }
  stop() {
    if (!this.server) return Promise.resolve();
    for (const s of this.sockets) s.destroy();
    const server = this.server;
    this.server = null;
    return new Promise((resolve) => server.close(() => resolve()));
  }
  answer(req, res) {
    let name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "");
    if (name === "") name = "index.html";
    const file = path.join(this.dir, name);
    if (name.includes("..") || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    // Revalidated by its content's tag, as a static server does: unchanged files cost a 304.
    const stat = fs.statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    if (req.headers["if-none-match"] === tag) {
      res.writeHead(304, { ETag: tag, "Cache-Control": "no-cache" });
      res.end();
      this.requests.push({ name, bytes: 0, status: 304 });
      return;
    }
    let body = fs.readFileSync(file);
    const headers = { "Content-Type": TYPES[path.extname(name)] || "application/octet-stream", "Cache-Control": "no-cache", ETag: tag };
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && !name.endsWith(".png")) {
      body = zlib.gzipSync(body, { level: 9 });
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    this.sent += body.length;
    this.requests.push({ name, bytes: body.length });
    res.writeHead(200, headers);
    res.end(body);
  }
}

function findChromium() {
  if (process.env.POKER_CHROMIUM) return process.env.POKER_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error("no Chromium on PATH (scripts/install-deps --web installs it; or set POKER_CHROMIUM)");
}

// Without the background services, which this machine's closed network refuses. The
// sandbox cannot start as root: only then is it turned off.
function launchChromium(profile) {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

class Poker {
  constructor(page, device) {
    this.page = page;
    this.device = device;
    this.errors = [];
    page.on("console", (m) => {
      if (m.type() === "error") this.errors.push(`console: ${m.text()}`);
    });
    page.on("pageerror", (e) => this.errors.push(`page: ${(e && e.message) || String(e)}`));
  }
  async open(url) {
    const d = this.device;
    await this.page.emulate({
      viewport: { width: d.width, height: d.height, deviceScaleFactor: d.ratio, isMobile: true, hasTouch: true },
      userAgent: "Mozilla/5.0 (Linux; Android 14; Mobile) poker-web-test",
    });
    await this.page.goto(url);
    await this.ready();
  }
  async ready() {
    await this.page.waitForFunction(() => window.poker && window.poker.ready && window.poker.dump(), { timeout: 60000 });
  }
  async reload() {
    await this.page.reload();
    await this.ready();
  }
  dump() {
    return this.page.evaluate(() => window.poker.dump());
  }
  run(line) {
    return this.page.evaluate((l) => window.poker.run(l), line);
  }
  // Nodes shown: visible with every ancestor, not transparent, with their global bounds.
  visibleNodes(dump) {
    const out = [];
    const walk = (n) => {
      if (!n || n.visible === false || n.alpha === 0) return;
      out.push(n);
      for (const c of n.children || []) walk(c);
    };
    walk(dump.tree);
    return out;
  }
  // The front-most shown node whose text is `text`, in CSS pixels.
  findText(dump, text) {
    const hits = this.visibleNodes(dump).filter((n) => n.text === text && n.bounds && n.bounds[2] > 0);
    if (!hits.length) return null;
    const [x, y, w, h] = hits[hits.length - 1].bounds;
    return { x: dump.originX + (x + w / 2) * dump.unit, y: dump.originY + (y + h / 2) * dump.unit, bounds: [x, y, w, h] };
  }
  async waitText(text, seconds) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const at = this.findText(await this.dump(), text);
      if (at) return at;
      if (Date.now() > until) throw new Error(`no visible text "${text}" within ${seconds} s`);
      await sleep(100);
    }
  }
  async tapText(text) {
    const at = this.findText(await this.dump(), text);
    if (!at) throw new Error(`no visible text "${text}" to touch`);
    await this.page.touchscreen.tap(at.x, at.y);
    return at;
  }
  // Touches `text` until `next` shows: a button shown while the table still deals does
  // not take touches yet.
  async tapTextUntil(text, next, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      if (this.findText(await this.dump(), text)) await this.tapText(text);
      const wait = Date.now() + 3000;
      while (Date.now() < wait) {
        await sleep(100);
        if (this.findText(await this.dump(), next)) return;
      }
      if (Date.now() > until) throw new Error(`no "${next}" after touching "${text}" for ${seconds} s`);
    }
  }
  // The texts shown to the right of `label` on its row (a statistics value, say), in order.
  rowValue(dump, label) {
    const at = this.findText(dump, label);
    if (!at) return null;
    const [, y, , h] = at.bounds;
    const mid = y + h / 2;
    const right = this.visibleNodes(dump).filter((n) => typeof n.text === "string" && n.text !== label && n.bounds &&
      n.bounds[1] <= mid && n.bounds[1] + n.bounds[3] >= mid && n.bounds[0] > at.bounds[0]);
    right.sort((a, b) => a.bounds[0] - b.bounds[0]);
    return right.length ? right.map((n) => n.text).join(" ") : null;
  }
  // Merges `records` (name -> fields) into the stored ones and pushes them to IndexedDB.
  writeRecords(records) {
    return this.page.evaluate((recs, dir) => new Promise((resolve, reject) => {
      for (const [name, fields] of Object.entries(recs)) {
        const file = dir + name + ".json";
        let stored = { mDic: {} };
        try {
          stored = JSON.parse(FS.readFile(file, { encoding: "utf8" }));
        } catch (e) {
          // a first run: nothing stored yet
        }
        stored.mDic = Object.assign(stored.mDic || {}, fields);
        FS.writeFile(file, JSON.stringify(stored));
      }
      FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }), records, RECORDS_DIR);
  }
  // The page goes hidden as when a phone shows another app; resolves once the records
  // it saved have reached IndexedDB.
  async toBackground() {
    const before = await this.page.evaluate(() => window.poker.synced);
    await this.page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await this.page.waitForFunction((n) => window.poker.synced > n, { timeout: 10000 }, before);
    await this.synced();
  }
  // No push of the records to IndexedDB is running.
  async synced() {
    await this.page.waitForFunction(() => !Module.pokerSync || !Module.pokerSync.running, { timeout: 10000 });
  }
}

module.exports = { Site, launchChromium, Poker, sleep, RECORDS_DIR };
