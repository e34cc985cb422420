// Figures of the browser build beside the desktop build run headless, in one run:
//   node bench/web-figures.cjs [RUNS]   (after scripts/build-web; build/release built)
// Browser (headless Chromium, phone size 390x844 at ratio 3, software WebGL): the bytes
// sent on a first visit (gzip, as a static server sends them) and on a later visit, the
// time from navigation to the menu painted and to the table dealt, and the intervals of
// the page's animation frames while an 8-seat table deals. Desktop (build/release/bin/poker
// --headless, virtual clock): the wall time to the menu and to the table dealt, and the
// wall time per frame while the same table deals. Medians over RUNS (default 5).
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { Site, launchChromium, Poker, sleep } = require("../tests/web/web-driver.cjs");

const root = path.resolve(__dirname, "..");
const runs = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const phone = { width: 390, height: 844, ratio: 3 };

async function browserRun(site, seats) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "poker-fig-"));
  const browser = await launchChromium(profile);
  try {
    const page = await browser.newPage();
    const poker = new Poker(page, phone);
    site.sent = 0;
    const t0 = Date.now();
    await poker.open(site.url);
    await poker.waitText("Start", 60);
    const menu = Date.now() - t0;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    const first = site.sent;
    await poker.writeRecords({ Rule: { nR: 3, nBr: -1, nRaise: 0 }, Setting: { playerNum: seats, cSmode: 1 } });
    site.sent = 0;
    await poker.reload();
    await poker.waitText("Start", 60);
    const later = site.sent;
    const t1 = Date.now();
    await poker.tapTextUntil("Start", "Keep All");
    const table = Date.now() - t1;
    // The next round's deal at 8 seats: the frames the page got while it animated.
    await poker.tapTextUntil("Keep All", "Fold");
    await poker.tapTextUntil("Fold", "Next Round");
    await page.evaluate(() => {
      window.frameGaps = [];
      let last = performance.now();
      const tick = (t) => { window.frameGaps.push(t - last); last = t; if (window.frameGaps.length < 400) requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    await poker.tapTextUntil("Next Round", "Keep All");
    const gaps = await page.evaluate(() => window.frameGaps.slice(1));
    return { first, later, menu, table, gaps, errors: poker.errors };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

function desktopRun(seats) {
  const poker = path.join(root, "build/release/bin/poker");
  const cli = path.join(root, "build/release/bin/poker-cli");
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "poker-fig-desk-"));
  try {
    execFileSync(cli, ["--data-dir", dir], { input: `setS playerNum ${seats}\nsetS cSmode 1\nsetR nR 3\nsetR nBr -1\nsetR nRaise 0\n` });
    const time = (script) => {
      const file = path.join(dir, "s.script");
      fs.writeFileSync(file, script + "\nquit\n");
      const t = process.hrtime.bigint();
      execFileSync(poker, ["--headless", "--size", "1170x2532", "--data-dir", dir, "--script", file], { stdio: "ignore" });
      return Number(process.hrtime.bigint() - t) / 1e6;
    };
    const menu = time("waitText Start 60");
    const table = time("waitText Start 60\ntapText Start\nwaitText Keep All 60");
    const frames = 150;
    const dealt = time("waitText Start 60\ntapText Start\nwaitText Keep All 60") ;
    const longer = time(`waitText Start 60\ntapText Start\nwait ${frames / 30}\nwaitText Keep All 60`);
    return { menu, table, perFrame: Math.max(0, longer - dealt) / frames };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

(async () => {
  const site = new Site(path.join(root, "build/web"));
  await site.start();
  const web = [];
  const desk = [];
  try {
    for (let i = 0; i < runs; i++) {
      web.push(await browserRun(site, 8));
      desk.push(desktopRun(8));
    }
  } finally {
    await site.stop();
  }
  const sizes = {};
  for (const f of fs.readdirSync(path.join(root, "build/web"))) {
    if (/\.(html|js|wasm|data|webmanifest|png)$/.test(f)) sizes[f] = fs.statSync(path.join(root, "build/web", f)).size;
  }
  const gaps = web.flatMap((r) => r.gaps);
  const kb = (b) => (b / 1024).toFixed(0) + " KiB";
  console.log(`runs: ${runs}; machine load: ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}; cores: ${os.cpus().length}`);
  console.log(`site files (uncompressed): ${Object.entries(sizes).map(([f, s]) => `${f} ${kb(s)}`).join(", ")}`);
  console.log(`browser: first visit sent ${kb(median(web.map((r) => r.first)))} (gzip), later visit ${kb(median(web.map((r) => r.later)))}`);
  console.log(`browser: navigation to menu painted ${median(web.map((r) => r.menu))} ms, Start to table dealt ${median(web.map((r) => r.table))} ms`);
  console.log(`browser: 8 seats, frame intervals while dealing: median ${median(gaps).toFixed(1)} ms, p95 ${pct(gaps, 0.95).toFixed(1)} ms, max ${Math.max(...gaps).toFixed(1)} ms`);
  console.log(`desktop headless: start to menu ${median(desk.map((r) => r.menu)).toFixed(0)} ms, to table dealt ${median(desk.map((r) => r.table)).toFixed(0)} ms, ${median(desk.map((r) => r.perFrame)).toFixed(2)} ms per frame while dealing (8 seats)`);
  const errors = web.flatMap((r) => r.errors);
  if (errors.length) console.log(`page errors: ${errors.join("; ")}`);
})();
