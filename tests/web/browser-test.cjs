// The browser build in headless Chromium, at a phone's and a tablet's size with touch:
// a whole three-round game played by touches at the places window.poker.dump() gives,
// the finished game found in the statistics after a reload, the same table after a
// reload in the middle of a round, and a start with the server gone (the offline copy).
// Any error in the page's console fails it. Screenshots go to build/web-test/.
//
//   node tests/web/browser-test.cjs   (after scripts/install-deps --web and scripts/build-web)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { Site, launchChromium, Poker, sleep } = require("./web-driver.cjs");

const root = path.resolve(__dirname, "../..");
const shots = path.join(root, "build/web-test");

const DEVICES = [
  { name: "phone", width: 390, height: 844, ratio: 3 },
  { name: "tablet", width: 820, height: 1180, ratio: 2 },
];
// Three rounds, the exchange first and then one betting round without raises, the quick
// card selection: each round is an exchange and one turn.
const RULES = { nR: 3, nBr: -1, nRaise: 0 };
const SETTINGS = { cSmode: 1 };

const results = [];
// Runs one check; a failing one leaves a screenshot of the page beside the others.
async function check(page, name, fn) {
  const started = Date.now();
  try {
    await fn();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${e && e.stack ? e.stack : e}`);
    const file = path.join(shots, `failed-${name.replace(/[^a-z0-9]+/gi, "-")}.png`);
    await page.screenshot({ path: file }).catch(() => {});
    console.log(`     (the page then: ${file})`);
  }
}

// The table as a player sees it: the cards shown face up, the money and the round's
// texts (the deck's pile of backs is drawn as the deal animates, so it is left out).
function tableView(poker, dump) {
  const nodes = poker.visibleNodes(dump);
  const faces = nodes.filter((n) => n.type === "Image" && /^[SHDCJ]\d\dMC$/.test(n.texture || "")).map((n) => n.texture);
  const texts = nodes.map((n) => n.text).filter((t) => typeof t === "string" && /^([\d,]+|Round \d+\/\d+)$/.test(t));
  return { faces, texts };
}

async function playRound(poker, { last }) {
  await poker.waitText("Keep All", 30);
  await poker.tapTextUntil("Keep All", "Fold");
  await poker.tapTextUntil("Fold", last ? "Next Game" : "Next Round");
  if (!last) await poker.tapTextUntil("Next Round", "Keep All");
}

async function runDevice(site, device) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "poker-web-"));
  const browser = await launchChromium(profile);
  try {
    const page = await browser.newPage();
    const poker = new Poker(page, device);
    await poker.open(site.url);
    const shot = (what) => page.screenshot({ path: path.join(shots, `${device.name}-${what}.png`) });

    await check(page, `${device.name}: the menu shows and answers dump()`, async () => {
      await poker.waitText("Start", 30);
      await shot("menu");
    });

    await poker.writeRecords({ Rule: RULES, Setting: SETTINGS });
    await poker.reload();

    await check(page, `${device.name}: a whole three-round game by touch`, async () => {
      await poker.waitText("Start", 30);
      await poker.tapTextUntil("Start", "Keep All");
      await playRound(poker, { last: false });
      // Round two: the table kept across a reload in the middle of the round.
      await poker.waitText("Keep All", 30);
      await sleep(1500);
      const before = tableView(poker, await poker.dump());
      await poker.toBackground();
      await poker.reload();
      // The app opens on its menu, as after a phone ended it; Start goes back to the table.
      await poker.waitText("Start", 30);
      await poker.tapTextUntil("Start", "Keep All");
      await sleep(1500);
      const after = tableView(poker, await poker.dump());
      if (before.faces.length !== 5 || JSON.stringify(before) !== JSON.stringify(after)) {
        throw new Error(`the table changed over a reload:\n  before ${JSON.stringify(before)}\n  after  ${JSON.stringify(after)}`);
      }
      await shot("table");
      await playRound(poker, { last: false });
      await playRound(poker, { last: true });
      await poker.waitText("Next Game", 30);
      await sleep(1000);
      await shot("result");
    });

    await check(page, `${device.name}: after a reload the statistics count the game`, async () => {
      await poker.synced();
      await poker.reload();
      await poker.waitText("Stats", 30);
      await poker.tapText("Stats");
      await poker.waitText("Games Played", 30);
      await sleep(800);
      const row = poker.rowValue(await poker.dump(), "Games Played");
      if (!/^1\b/.test(row || "")) throw new Error(`Games Played shows ${JSON.stringify(row)}, not 1`);
      await shot("stats");
    });

    await check(page, `${device.name}: the settings screen opens`, async () => {
      await poker.reload();
      await poker.waitText("Settings", 30);
      await poker.tapText("Settings");
      await sleep(1500);
      await shot("settings");
    });

    await check(page, `${device.name}: with the server gone it still starts`, async () => {
      await site.stop();
      try {
        await poker.reload();
        await poker.waitText("Start", 30);
      } finally {
        await site.start();
      }
    });

    await check(page, `${device.name}: no error in the page's console`, async () => {
      if (poker.errors.length) throw new Error(poker.errors.join("\n"));
    });
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  fs.mkdirSync(shots, { recursive: true });
  const site = new Site(path.join(root, "build/web"));
  await site.start();
  try {
    const only = process.env.POKER_WEB_DEVICES;
    for (const device of DEVICES) {
      if (!only || only.split(",").includes(device.name)) await runDevice(site, device);
    }
  } finally {
    await site.stop();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log(e && e.stack ? e.stack : e);
  console.log("0 passed, 1 failed");
  process.exit(1);
});
