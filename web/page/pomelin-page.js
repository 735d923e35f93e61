// The page around the game: the saves on IndexedDB, the two asset downloads and the start.
//  - The save folder /save is IndexedDB (IDBFS): it is read back before the game starts and written
//    out after every settings flush (the game calls Module.pomelinSync) and whenever the page is
//    hidden or closed, so a closed tab loses nothing that was saved.
//  - first.js brings what the first room frame needs and is waited for; rest.js brings the rest
//    of the asset pack once the game runs (touches wait for it, with its progress shown). Both are
//    kept in the browser's IndexedDB cache, so a second visit downloads nothing.
//  - "?test" in the address starts nothing: the test harness writes a script into the file system
//    and calls Module.callMain itself (Module.pomelinReady resolves when it can).
"use strict";
(function () {
  var params = new URLSearchParams(location.search);
  var testing = params.has("test");
  var status = document.getElementById("status");
  var canvas = document.getElementById("canvas");
  var readyResolve;
  var syncing = false, syncAgain = false;
  var restPending = false;

  // One write-out at a time; a request during one runs another after it. A failed write (a file the
  // store removed while it was being copied, such as the database's log) is tried again.
  var retries = 0;
  function syncSaves() {
    if (!Module.FS) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (error) {
      syncing = false;
      if (error && retries < 5) { ++retries; syncAgain = true; console.log("saves: writing IndexedDB again: " + error); }
      else if (!error) retries = 0;
      if (syncAgain) { syncAgain = false; setTimeout(syncSaves, error ? 50 : 0); return; }
      if (error) console.log("saves: cannot write IndexedDB: " + error);
      if (Module.pomelinSyncDone) Module.pomelinSyncDone(error);
    });
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement("script");
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error("cannot load " + src)); };
      document.body.appendChild(s);
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: ["--data-dir", "/save", "--assets", "/assets"],
    noInitialRun: testing,
    pomelinStart: performance.now(),
    pomelinReady: new Promise(function (resolve) { readyResolve = resolve; }),
    pomelinSync: syncSaves,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    preRun: [function () {
      Module.FS.mkdir("/save");
      Module.FS.mount(Module.FS.filesystems.IDBFS, {}, "/save");
      Module.addRunDependency("saves");
      Module.FS.syncfs(true, function (error) {
        if (error) console.log("saves: cannot read IndexedDB: " + error);
        Module.removeRunDependency("saves");
      });
    }],
    postRun: [function () {
      // The rest of the pack follows the first frame, from the cache when it is there. Until it is
      // in, the room shows and moves but takes no touch: a menu opened earlier would show its
      // pictures missing.
      status.textContent = "Loading…";
      status.className = "rest";
      restPending = true;
      Module.pomelinRest = loadScript("rest.js").catch(function (error) {
        // Without the rest the game still plays, with what the first package brought.
        console.log(String(error));
        restPending = false;
        status.remove();
      });
      readyResolve();
    }],
    // Only the rest's download is outstanding once the game runs; its end lets the touches through.
    monitorRunDependencies: function (left) {
      if (restPending && left === 0) {
        restPending = false;
        Module.pomelinRestReady = true;
        status.remove();
      }
    },
    // The game reports its first drawn frame from its frame loop.
    pomelinFirstFrame: 0,
    setStatus: function (text) {
      if (!status.isConnected) return;
      var progress = /\((\d+)\/(\d+)\)/.exec(text || "");
      status.textContent = progress && +progress[2] > 0
        ? "Loading… " + Math.floor((100 * +progress[1]) / +progress[2]) + "%" : "Loading…";
    },
  };

  // Some phones show motion readings only after the player allows them, asked on a first touch.
  canvas.addEventListener("touchend", function askForMotion() {
    canvas.removeEventListener("touchend", askForMotion);
    if (typeof DeviceMotionEvent !== "undefined" && DeviceMotionEvent.requestPermission) {
      DeviceMotionEvent.requestPermission().catch(function () {});
    }
  });

  // A failed download of the rest's data surfaces as an error of the page: the game plays on with
  // what the first package brought.
  window.addEventListener("error", function (event) {
    if (restPending && /rest\.data/.test(String(event.message))) {
      restPending = false;
      status.remove();
    }
  });

  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") syncSaves();
  });
  window.addEventListener("pagehide", syncSaves);

  loadScript("first.js").then(function () { return loadScript("pomelin.js"); })
    .catch(function (error) { status.textContent = String(error); });
})();
