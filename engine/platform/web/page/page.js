// The page around the game: what main() is started with, the data folder in IndexedDB, the
// sound's start on the first touch, the full-screen control and the share dialog.
"use strict";

const kDataDir = "/zorvik";

// Saves to IndexedDB. A write counts as kept once the sync after it has finished; while one runs,
// further writes are gathered into a single sync after it.
const zorvikStorage = {
  running: false,
  again: false,
  problem: null, // why the browser's storage cannot be used (private mode, quota), or null
  completed: 0,  // syncs finished
  sync() {
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    FS.syncfs(false, (error) => {
      this.running = false;
      if (error) this.fail(error);
      else this.completed++;
      if (this.again) {
        this.again = false;
        this.sync();
      }
    });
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
    if (!self.indexedDB) {
      this.fail("this browser offers the page no IndexedDB");
      return;
    }
    try {
      FS.mount(IDBFS, {}, kDataDir);
    } catch (error) {
      this.fail(error);
      return;
    }
    addRunDependency("zorvik-storage");
    FS.syncfs(true, (error) => {
      if (error) this.fail(error);
      removeRunDependency("zorvik-storage");
    });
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

// Leaving while a save is still being written asks first; hiding the page writes at once.
addEventListener("beforeunload", (event) => {
  if (!zorvikStorage.settled()) event.preventDefault();
});
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden" && typeof FS !== "undefined") zorvikStorage.sync();
});

const fullscreenButton = document.getElementById("fullscreen");
fullscreenButton.hidden = !document.fullscreenEnabled;
fullscreenButton.addEventListener("click", () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
});
