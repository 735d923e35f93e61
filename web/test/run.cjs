// The browser tests of the web build, in a real headless Chromium driven by puppeteer-core, the site
// served from 127.0.0.1:
//  - every end-to-end script of tests/e2e runs in the page (headless automation mode) and must
//    pass there with the same scene dumps, sound logs and logs as the native game writes for it;
//    screenshots must match the native ones within a small tolerance;
//  - a save, a page reload and the same record;
//  - the figures: time to the first room frame on a first and a cached visit, the steady room
//    frame's cost, the first download against the whole pack.
//   node run.cjs --site DIR --game NATIVE_GAME --assets DIR --scripts DIR --out DIR [--only NAME]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");
const { serve } = require("./serve.cjs");

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const key of ["site", "game", "assets", "scripts", "out"]) if (options[key]) options[key] = path.resolve(options[key]);
const chromium = process.env.POMELIN_CHROMIUM || "/usr/bin/chromium";
const scriptArgs = (script, data) => ["--headless", "--script", script, "--data-dir", data, "--seed", "1", "--clock-minute", "29000000"];
// The pixel pass plays the script in the page's window (WebGL), as headless in the browser falls
// back to the software renderer.
const windowArgs = (script, data) => ["--script", script, "--exit", "--data-dir", data, "--seed", "1", "--clock-minute", "29000000"];
// The renderer's own line in a log names the platform's renderer; everything else must match.
const withoutRendererLines = (bytes) => bytes.toString("utf8").split("\n").filter((l) => !l.startsWith("Renderer: ")).join("\n");
const failures = [];
const fail = (text) => { failures.push(text); console.log("FAIL " + text); };

function listFiles(dir, base = dir) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? listFiles(full, base) : [path.relative(base, full)];
  });
}

/// A script's runs of the game: a line "#--- restart ---" ends one run and starts the next on the
/// same data folder, and "@DATA@" stands for the data folder's path (as tests/e2e/RunScript.cmake
/// plays them natively).
function scriptRuns(text, dataDir) {
  return text.split("#--- restart ---").map((part) => part.split("@DATA@").join(dataDir));
}

/// The native game's run of a script in its own folder: its exit status and written files.
function runNative(scriptFile, folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const data = path.join(folder, "data");
  let status = 0;
  const runs = scriptRuns(fs.readFileSync(scriptFile, "utf8"), data);
  for (let run = 0; run < runs.length && status === 0; ++run) {
    const partFile = path.join(folder, `run${run + 1}.pomelin`);
    fs.writeFileSync(partFile, runs[run]);
    try {
      execFileSync(options.game, [...scriptArgs(partFile, data), "--assets", options.assets],
        { cwd: folder, env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" }, stdio: "pipe" });
    } catch (error) {
      status = error.status ?? -1;
      console.log(`${path.basename(scriptFile)} failed natively in run ${run + 1}: ${error.message}\n${error.stdout || ""}${error.stderr || ""}`);
    }
  }
  const files = {};
  for (const name of listFiles(path.join(folder, "e2e-out"))) files[name] = fs.readFileSync(path.join(folder, "e2e-out", name));
  return { status, files };
}

/// A page of the shared context (whose caches keep the packages between scripts), or of context.
async function openPage(browser, url, context = browser.defaultBrowserContext()) {
  const page = await context.newPage();
  await page.setViewport({ width: 480, height: 860 });  // the game's window size, in portrait
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  await page.goto(url);
  try {
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 60000 });
  } catch (error) {
    throw new Error(`the page did not start: ${error.message}\n  ${log.slice(-10).join("\n  ")}`);
  }
  await page.evaluate(() => Module.pomelinReady);
  return { context: { close: () => page.close() }, page, log };
}

/// Waits until the rest of the pack is in the file system.
async function waitForRest(page, restFile) {
  await page.waitForFunction((file) => Module.FS.analyzePath(file).exists, { timeout: 120000 }, "/assets/" + restFile);
}

/// Runs a script in the page; its exit status, the files under /e2e-out and the page's console.
async function runInPage(page, scriptName, scriptText, makeArgs, dataDir) {
  return page.evaluate((name, runs, args) => {
    const FS = Module.FS;
    try { FS.mkdir("/e2e"); } catch (e) {}
    let status = 0;
    for (let run = 0; run < runs.length && status === 0; ++run) {
      const file = `/e2e/run${run + 1}-${name}`;
      FS.writeFile(file, runs[run]);
      // An exception that escapes the game's main (a C++ throw reaches JavaScript as a number) is
      // a failure of the script, with what the page printed before it.
      try { status = Module.callMain([...args.map((a) => (a === "SCRIPT" ? file : a)), "--assets", "/assets"]); }
      catch (error) { console.log("the game stopped on an uncaught exception: " + error); status = -1; }
    }
    const files = {};
    const walk = (dir) => {
      if (!FS.analyzePath(dir).exists) return;
      for (const entry of FS.readdir(dir)) {
        if (entry === "." || entry === "..") continue;
        const full = dir + "/" + entry;
        if (FS.isDir(FS.stat(full).mode)) walk(full);
        else files[full.slice("/e2e-out/".length)] = Array.from(FS.readFile(full));
      }
    };
    walk("/e2e-out");
    FS.rmdir && (function rm(dir) {
      if (!FS.analyzePath(dir).exists) return;
      for (const entry of FS.readdir(dir)) {
        if (entry === "." || entry === "..") continue;
        const full = dir + "/" + entry;
        if (FS.isDir(FS.stat(full).mode)) rm(full); else FS.unlink(full);
      }
      FS.rmdir(dir);
    })("/e2e-out");
    return { status, files };
  }, scriptName, scriptRuns(scriptText, dataDir), makeArgs("SCRIPT", dataDir));
}

/// The share of pixels whose channels differ by more than 8 between two PNG files, decoded by the
/// browser.
async function pixelDifference(page, a, b) {
  return page.evaluate(async (first, second) => {
    const decode = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(first), await decode(second)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 4; ++c) if (Math.abs(x.data[i + c] - y.data[i + c]) > 8) { ++differing; break; }
    }
    return differing / (x.width * x.height);
  }, Array.from(a), Array.from(b));
}

async function main() {
  const server = await serve(options.site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pomelin-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--no-sandbox",
           "--autoplay-policy=no-user-gesture-required", "--window-size=480,860"],
  });
  const restFiles = fs.readFileSync(path.join(options.site, "pack", "rest.txt"), "utf8").trim().split("\n");
  const restFile = restFiles[restFiles.length - 1];
  fs.mkdirSync(options.out, { recursive: true });
  const figures = {};
  // Screenshots: the share of pixels that may differ from the native renderer's (edge filtering).
  const pixelTolerance = 0.02;
  let worstPixels = 0;
  try {
    // The end-to-end scripts, each on a fresh page against a fresh native run.
    const scripts = fs.readdirSync(options.scripts).filter((n) => n.endsWith(".pomelin"))
      .filter((n) => !options.only || n.startsWith(options.only)).filter(() => !options["skip-e2e"]).sort();
    for (const name of scripts) {
      const started = Date.now();
      const text = fs.readFileSync(path.join(options.scripts, name), "utf8");
      const native = runNative(path.join(options.scripts, name), path.join(options.out, "native", name));
      const { context, page, log } = await openPage(browser, base + "?test");
      await waitForRest(page, restFile);
      const web = await runInPage(page, name, text, scriptArgs, "/e2e-data");
      if (native.status !== 0) fail(`${name}: the native game fails it (exit status ${native.status})`);
      if (web.status !== native.status) fail(`${name}: exit status ${web.status} in the browser, ${native.status} natively\n  ${log.slice(-15).join("\n  ")}`);
      await context.close();
      // The pixel pass, on a fresh page in window mode.
      const windowPage = await openPage(browser, base + "?test");
      await waitForRest(windowPage.page, restFile);
      const pixels = await runInPage(windowPage.page, name, text, windowArgs, "/e2e-window-data");
      if (pixels.status !== native.status) fail(`${name}: exit status ${pixels.status} in the browser's window, ${native.status} natively\n  ${windowPage.log.slice(-15).join("\n  ")}`);
      for (const file of Object.keys(native.files)) {
        const mine = web.files[file] ? Buffer.from(web.files[file]) : null;
        fs.mkdirSync(path.dirname(path.join(options.out, "web", file)), { recursive: true });
        if (mine) fs.writeFileSync(path.join(options.out, "web", file), mine);
        if (!mine) { fail(`${name}: the browser wrote no ${file}`); continue; }
        if (file.endsWith(".png")) {
          const picture = pixels.files[file] ? Buffer.from(pixels.files[file]) : null;
          if (!picture) { fail(`${name}: the browser's window wrote no ${file}`); continue; }
          fs.writeFileSync(path.join(options.out, "web", file), picture);
          const share = await pixelDifference(windowPage.page, native.files[file], picture);
          if (share > pixelTolerance) fail(`${name}: ${file} differs from the native one in ${(share * 100).toFixed(2)}% of its pixels`);
          worstPixels = Math.max(worstPixels, share);
        } else if (file.endsWith(".txt") ? withoutRendererLines(mine) !== withoutRendererLines(native.files[file]) : !mine.equals(native.files[file])) {
          fail(`${name}: ${file} differs from the native one`);
        }
      }
      await windowPage.context.close();
      console.log(`${name}: ${web.status === 0 ? "passed" : "status " + web.status} (${Object.keys(native.files).length} files compared, ${((Date.now() - started) / 1000).toFixed(1)} s)`);
    }

    if (!options.only) {
      // A save, a reload and the same record: the window mode saves into IndexedDB.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(base + "?test");
      await page.evaluate(() => Module.pomelinReady);
      const save = await page.evaluate(() => new Promise((resolve) => {
        // The back key in the room saves and quits; the page then writes IndexedDB.
        Module.FS.writeFile("/save-test.pomelin", "scene room\nframes 2\nrecord 104 = 7\nrecord 3 = 1234\nframes 2\nkey back\n");
        let status = null, synced = false;
        Module.pomelinSyncDone = (error) => { synced = true; if (status !== null) resolve({ status, error: String(error || "") }); };
        status = Module.callMain(["--headless", "--script", "/save-test.pomelin", "--data-dir", "/save", "--seed", "1"]);
        if (synced) resolve({ status, error: "" });
        setTimeout(() => resolve({ status, error: synced ? "" : "IndexedDB was never written" }), 20000);
      }));
      if (save.status !== 0 || save.error) fail(`the save script: status ${save.status} ${save.error}`);
      await page.reload();
      await page.evaluate(() => Module.pomelinReady);
      const check = await page.evaluate(() => {
        Module.FS.writeFile("/check.pomelin", "expect record 104 7\nexpect record 3 1234\n");
        return Module.callMain(["--headless", "--script", "/check.pomelin", "--data-dir", "/save", "--seed", "1"]);
      });
      if (check !== 0) fail("the record saved before the reload did not come back");
      else console.log("save, reload, same record: passed");
      await context.close();

      // The test store in "ask" mode asks through the page's dialog: bought when the player
      // accepts, nothing when they decline. (Asking needs a window: headless, nobody is asked.)
      for (const [answer, coins] of [["accept", 6010], ["dismiss", 10]]) {
        const asking = await openPage(browser, base + "?test");
        await waitForRest(asking.page, restFile);
        let asked = "";
        asking.page.on("dialog", (dialog) => { asked = dialog.message(); dialog[answer](); });
        const buy = "record 16377 = 2\nrecord 13 = 0\nrecord 4 = 46\nrecord 3 = 10\nsetting set hostStoreMode text ask\n" +
          "scene room\nframes 2\n# the coins in the top bar, then the 6000 coins pack (a press held over frames)\ntap 70 756\nwait 0.2\n" +
          "drag 410 449 410 450 2\nwait 0.2\n" +
          `log /store.log\nexpect record 3 ${coins}\n`;
        const result = await runInPage(asking.page, "store.pomelin", buy, windowArgs, "/store-data");
        if (result.status !== 0 || !asked.includes("Buy 6000_coins for $1.99?"))
          fail(`the test store's question (${answer}): status ${result.status}, asked "${asked}"\n  ${asking.log.slice(-5).join("\n  ")}\n` +
               (await asking.page.evaluate(() => { try { return Module.FS.readFile("/store.log", { encoding: "utf8" }); } catch (e) { return ""; } })));
        else console.log(`the test store asks in the page (${answer}): passed`);
        await asking.context.close();
      }

      // The figures: a first visit in a fresh profile, then a visit from its caches.
      const visits = await browser.createBrowserContext();
      const visit = await visits.newPage();
      for (const which of ["first", "cached"]) {
        await visit.goto(base);
        await visit.waitForFunction(() => window.Module && Module.pomelinFirstFrame > 0, { timeout: 120000 });
        figures[which + "VisitFirstFrameMs"] = Math.round(await visit.evaluate(() => Module.pomelinFirstFrame));
        if (which === "first") {
          await waitForRest(visit, restFile);
          // Touches wait for the rest of the pack; once it is in, they reach the game again.
          await visit.waitForFunction(() => Module.pomelinRestReady && !document.getElementById("status"), { timeout: 10000 })
            .catch(() => fail("the page still holds the touches after the rest of the pack came in"));
        }
      }
      const sample = () => visit.evaluate(() => [Module.pomelinFrames || 0, Module.pomelinFrameMs || 0, performance.now()]);
      await new Promise((r) => setTimeout(r, 2000));
      const [f0, m0, t0] = await sample();
      await new Promise((r) => setTimeout(r, 5000));
      const [f1, m1, t1] = await sample();
      figures.roomFrameWorkMs = +((m1 - m0) / Math.max(1, f1 - f0)).toFixed(3);
      figures.roomFramesPerSecond = +((f1 - f0) / ((t1 - t0) / 1000)).toFixed(1);
      // The same frames waiting for their pixels: the native frame benchmark's measure.
      await visit.evaluate(() => { Module.pomelinFinishFrames = true; });
      await new Promise((r) => setTimeout(r, 1000));
      const [f2, m2] = await sample();
      await new Promise((r) => setTimeout(r, 5000));
      const [f3, m3] = await sample();
      figures.roomFrameFinishedMs = +((m3 - m2) / Math.max(1, f3 - f2)).toFixed(3);
      figures.renderer = await visit.evaluate(() => {
        const gl = document.getElementById("canvas").getContext("webgl");
        const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
        return gl ? gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) : "unknown";
      });
      // A real finger on the page: a touch at the tutorial's OK button (240, 597 in the game's
      // picture, which fills a 480 x 860 page one to one) moves the welcome bubble on to its next
      // words.
      const touching = await visits.newPage();
      await touching.setViewport({ width: 480, height: 860, hasTouch: true, isMobile: true });
      await touching.goto(base);
      await touching.waitForFunction(() => window.Module && Module.pomelinRestReady, { timeout: 120000 });
      await new Promise((r) => setTimeout(r, 1500));
      const bubble = { x: 60, y: 168, width: 300, height: 48 };  // the bubble's words
      const shot = () => touching.screenshot({ clip: bubble });
      const still = [await shot(), await new Promise((r) => setTimeout(r, 300)).then(shot)];
      await touching.touchscreen.tap(240, 860 - 597);
      await new Promise((r) => setTimeout(r, 1500));
      const moved = await pixelDifference(touching, still[1], await shot());
      const noise = await pixelDifference(touching, still[0], still[1]);
      if (!(moved > 0.1 && noise < 0.01)) fail(`a touch on the OK button: ${(moved * 100).toFixed(1)}% of the bubble's words changed (${(noise * 100).toFixed(1)}% without it)`);
      else console.log(`a finger's tap on the page reaches the game: passed (${(moved * 100).toFixed(1)}% of the words changed)`);
      await visits.close();
      const sizeOf = (n) => fs.statSync(path.join(options.site, n)).size;
      figures.firstDownloadBytes = sizeOf("first.data") + sizeOf("first.js") + sizeOf("pomelin.js") + sizeOf("pomelin.wasm") + sizeOf("index.html") + sizeOf("pomelin-page.js");
      figures.firstPackageBytes = sizeOf("first.data");
      figures.wholePackBytes = sizeOf("first.data") + sizeOf("rest.data");
      figures.wasmBytes = sizeOf("pomelin.wasm");
      figures.worstScreenshotPixelShare = +worstPixels.toFixed(4);
      console.log("figures: " + JSON.stringify(figures));
      fs.writeFileSync(path.join(options.out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures.length) {
    console.log(`${failures.length} browser test failure(s)`);
    process.exit(1);
  }
  console.log("browser tests passed");
}

main().catch((error) => { console.error(error); process.exit(1); });
