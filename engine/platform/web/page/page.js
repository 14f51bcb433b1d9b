// The page around the game: what main() is started with, the data folder in IndexedDB, the
// sound's start on the first touch, the full-screen control and the share dialog.
"use strict";

const kDataDir = "/zorvik";
// A sync not answered by then counts as failed: a storage that hangs must not look like one at work.
const kSyncAnswerMs = 5000;

// The data folder in IndexedDB. The game asks for a sync after its writes, each time with a
// ticket (engine/core/StorageSyncs.hpp), and hears how each sync ended: a sync covers every ticket
// asked for before it started, and those asked for while it runs wait for one more after it.
const zorvikStorage = {
  absent: false, // the page has no storage at all (no IndexedDB, or it cannot be mounted)
  problem: null, // why the last sync (or the reading at the start) failed, or null
  running: null, // the sync under way: the latest ticket it covers, and a failure IDBFS let by
  again: false,  // a sync is wanted after the one under way
  wanted: 0,     // the latest ticket asked for
  completed: 0,  // syncs that kept what they covered
  // False when there is no storage to sync to.
  sync(ticket = this.wanted) {
    if (this.absent) return false;
    this.wanted = Math.max(this.wanted, ticket);
    if (this.running) this.again = true;
    else this.run();
    return true;
  },
  run() {
    const run = { through: this.wanted, spoiled: null };
    run.timer = setTimeout(() => this.end(run, "the browser's storage did not answer"), kSyncAnswerMs);
    this.running = run;
    this.again = false;
    IDBFS.getDB(kDataDir, (error, db) => {
      if (error) return this.end(run, error);
      this.watch(db);
      IDBFS.syncfs(FS.lookupPath(kDataDir).node.mount, false, (failure) => this.end(run, failure || run.spoiled));
    });
  },
  // IDBFS misses some failures: a write's error it lets by (the transaction then keeps the rest),
  // an aborted transaction (a full disk) it never answers, and a connection the browser closed
  // (its storage cleared) it goes on using. The connection tells of all three.
  watch(db) {
    if (db.zorvikWatched) return;
    db.zorvikWatched = true;
    db.addEventListener("error", (event) => {
      if (this.running) this.running.spoiled = event.target.error || "an IndexedDB write failed";
    });
    db.addEventListener("abort", (event) => {
      if (this.running) this.end(this.running, event.target.error || "an IndexedDB transaction was aborted");
    });
    db.addEventListener("close", () => {
      if (IDBFS.dbs[kDataDir] === db) delete IDBFS.dbs[kDataDir];
      if (this.running) this.end(this.running, "the browser closed the storage");
      // What the storage lost goes back at once: a sync writes the whole folder to a new one.
      this.sync();
    });
  },
  end(run, error) {
    if (this.running !== run) return; // ended already
    clearTimeout(run.timer);
    this.running = null;
    if (error) this.fail(error);
    else {
      if (this.problem) console.warn("zorvik: the browser's storage works again");
      this.problem = null;
      this.completed++;
    }
    if (run.through > 0) Module.ccall("zorvik_storage_synced", null, ["number", "number"], [run.through, error ? 0 : 1]);
    if (this.again) this.run();
  },
  settled() { return !this.running && !this.again; },
  fail(error) {
    if (!this.problem) console.warn("zorvik: the browser's storage cannot be used: " + error);
    this.problem = String(error);
  },
  // Reads what an earlier visit kept, before main() starts.
  mount() {
    FS.mkdir(kDataDir);
    // Without IndexedDB at all emscripten's IDBFS would stop the whole program.
    if (!self.indexedDB) return this.refuse("this browser offers the page no IndexedDB");
    try {
      FS.mount(IDBFS, {}, kDataDir);
    } catch (error) {
      return this.refuse(error);
    }
    addRunDependency("zorvik-storage");
    FS.syncfs(true, (error) => {
      if (error) this.fail(error);
      removeRunDependency("zorvik-storage");
    });
  },
  refuse(error) {
    this.absent = true;
    this.fail(error);
  },
};

function zorvikShare(path, type, text) {
  const name = path.split("/").pop();
  const file = new File([FS.readFile(path)], name, { type });
  if (navigator.canShare && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], text }).catch(() => {});
    return;
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(file);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The invisible text field that raises a phone's keyboard over the game's own field (the game
// calls show and hide, engine/platform/web/Browser.hpp). It takes no touches: the game does.
const zorvikKeyboard = {
  field: null,
  show(left, top, width, height) {
    if (!this.field) this.field = this.make();
    Object.assign(this.field.style, {
      display: "block", left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
    this.field.focus({ preventScroll: true });
  },
  hide() {
    if (!this.field) return;
    this.field.blur();
    this.field.style.display = "none";
  },
  make() {
    const field = document.createElement("input");
    Object.assign(field, { id: "zorvik-keyboard", type: "text", autocomplete: "off", spellcheck: false });
    field.setAttribute("autocapitalize", "off");
    // 16 pixels: a smaller font makes a phone zoom the page in.
    field.style.cssText = "position:fixed;opacity:0;border:0;padding:0;font-size:16px;pointer-events:none;";
    // A key press reaches SDL itself; only what comes without one is handed on.
    field.addEventListener("keypress", (event) => event.preventDefault());
    const handOn = () => {
      if (field.value) Module.ccall("zorvik_typed", null, ["string"], [field.value]);
      field.value = "";
    };
    // A word being composed (an input method, a phone's suggestions) is handed on once it ends.
    field.addEventListener("input", (event) => { if (!event.isComposing) handOn(); });
    field.addEventListener("compositionend", handOn);
    document.body.appendChild(field);
    return field;
  },
};

// Options from the address: ?lang=English&device=ID&seed=N&date=YYYY-MM-DD&scene=NAME&script=NAME (a
// script beside the page, run headless as `zorvik --headless --script`), and args=OPTIONS, more
// options of the command line split at spaces (`--scene POZIOM1 --screen 640x360`).
function zorvikArguments(params) {
  const args = ["--data-dir", kDataDir, "--config", "/web.toml"];
  if (params.has("lang")) args.push("--system-language", params.get("lang"));
  if (params.has("device")) args.push("--device-id", params.get("device"));
  if (params.has("seed")) args.push("--seed", params.get("seed"));
  if (params.has("date")) args.push("--date", params.get("date"));
  if (params.has("scene")) args.push("--scene", params.get("scene"));
  if (params.has("script")) args.push("--headless", "--script", "/script.zs");
  if (params.has("args")) args.push(...params.get("args").split(" ").filter((word) => word));
  return args;
}

// The score server is the page's own origin, unless the address names another.
function zorvikConfig(params) {
  const scores = params.get("scores") || new URL("./", location.href).origin + "/";
  return "[scores]\nbase_address = " + JSON.stringify(scores) + "\n";
}

// Frames the game ran and the main thread's time inside them, and when the menu first showed
// (milliseconds from the page's start), for the benchmark.
const zorvikFrameStats = { frames: 0, busyMs: 0, menuShownAt: null, startedAt: 0 };

function noteLogLine(text) {
  if (zorvikFrameStats.menuShownAt === null && text.includes('Scene "Menu Startowe" loaded'))
    requestAnimationFrame(() => { zorvikFrameStats.menuShownAt = performance.now(); });
}

const zorvikParams = new URLSearchParams(location.search);
var Module = {
  canvas: document.getElementById("canvas"),
  arguments: zorvikArguments(zorvikParams),
  print: (text) => console.log(text),
  // The game's log: its warnings are not the page's errors.
  printErr: (text) => {
    noteLogLine(text);
    console.warn(text);
  },
  preMainLoop: () => { zorvikFrameStats.startedAt = performance.now(); },
  postMainLoop: () => {
    zorvikFrameStats.frames++;
    zorvikFrameStats.busyMs += performance.now() - zorvikFrameStats.startedAt;
  },
  preRun: [
    () => {
      FS.writeFile("/web.toml", zorvikConfig(zorvikParams));
      zorvikStorage.mount();
      if (zorvikParams.has("script")) {
        addRunDependency("zorvik-script");
        fetch(zorvikParams.get("script"))
          .then((reply) => (reply.ok ? reply.text() : Promise.reject(new Error("status " + reply.status))))
          .then((text) => FS.writeFile("/script.zs", text))
          .catch((error) => console.error("zorvik: cannot read the script: " + error))
          .finally(() => removeRunDependency("zorvik-script"));
      }
    },
  ],
  // main() has returned: a headless script has run to its end; a window plays on in frames.
  postRun: [() => { window.zorvikMainReturned = true; }],
};

// The store as the data folder holds it now, for tests and the curious.
function zorvikStore() {
  return FS.readFile(kDataDir + "/settings.json", { encoding: "utf8" });
}

// The running game's answer to a question (app/PageAnswers.hpp), for tests and the curious.
function zorvikQuery(question) {
  return Module.ccall("zorvik_query", "string", ["string"], [question]);
}

// A phone starts sound only inside a touch's own handler; SDL's audio context waits for one.
function resumeSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === "suspended") context.resume();
}
for (const name of ["touchend", "pointerup", "click", "keydown"])
  document.addEventListener(name, resumeSound, { capture: true, passive: true });

// Leaving while a save is still being written, or after the storage refused one that a later
// sync may still keep, asks first.
addEventListener("beforeunload", (event) => {
  if (!zorvikStorage.settled() || (zorvikStorage.problem && !zorvikStorage.absent)) event.preventDefault();
});

// Hidden, the page runs the game's pause at once (engine/platform/sdl/FrameLoop.cpp), and syncs
// what it saved: a phone may end a hidden page without a word.
document.addEventListener("visibilitychange", () => {
  if (!window.zorvikMainReturned) return; // the game has not started yet
  const shown = document.visibilityState === "visible";
  Module.ccall("zorvik_page_shown", null, ["number"], [shown ? 1 : 0]);
  if (!shown) zorvikStorage.sync();
});

const fullscreenButton = document.getElementById("fullscreen");
fullscreenButton.hidden = !document.fullscreenEnabled;
fullscreenButton.addEventListener("click", () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
});
