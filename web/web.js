// The page's side of the browser build: the module's settings, the service worker,
// audio unlocked by the first touch, and window.poker for tests and tools.
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
};

(function () {
  const canvas = Module.canvas;
  // The app's size is its frame's (the safe area); SDL reads the page's inner size.
  const frame = document.getElementById("app");
  Object.defineProperty(window, "innerWidth", { get: () => frame.clientWidth, configurable: true });
  Object.defineProperty(window, "innerHeight", { get: () => frame.clientHeight, configurable: true });

  // Browsers start audio suspended until a touch: resume every context then.
  const unlock = () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== "running") ctx.resume();
  };
  for (const type of ["touchstart", "touchend", "mousedown", "keydown"]) {
    document.addEventListener(type, unlock, { capture: true, passive: true });
  }
  // No page scroll, zoom or selection from touches on the game.
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  document.addEventListener("gesturestart", (e) => e.preventDefault());
  canvas.addEventListener("touchstart", () => canvas.focus(), { passive: true });

  function cssPlacement(d) {
    const rect = canvas.getBoundingClientRect();
    const ratio = canvas.width / (rect.width || 1);
    return { unit: d.pixelsPerUnit / ratio, x: rect.left + d.originX / ratio, y: rect.top + d.originY / ratio };
  }
  window.poker = {
    // The display-tree dump, with the CSS pixels of one design unit and the app area's origin.
    dump() {
      const text = Module.ccall("poker_dump", "string", [], []);
      const d = JSON.parse(text);
      if (!d) return null;
      const p = cssPlacement(d);
      return { tree: d.tree, unit: p.unit, originX: p.x, originY: p.y };
    },
    // One script command; resolves to "" or the error.
    run(line) {
      return Module.ccall("poker_run", "string", ["string"], [line]);
    },
    ready: false,
  };
  // Counts the pushes of the records to IndexedDB that have finished (tests wait on it).
  window.poker.synced = 0;
  Module.onRecordsSynced = () => { window.poker.synced += 1; };
  // The browser's back (a phone's back gesture) is the game's back key: one history entry
  // of the page's own stands in front of it, taken again after each back.
  const trapBack = () => history.pushState({ poker: true }, "");
  window.addEventListener("popstate", () => {
    if (Module._poker_back_key) Module._poker_back_key();
    trapBack();
  });
  Module.postRun = [() => {
    if (!history.state || !history.state.poker) trapBack();
    window.poker.ready = true;
  }];

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("poker: no offline copy:", e));
  }
})();
