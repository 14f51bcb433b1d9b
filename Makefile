# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
# Tests run two to a core: many of them spend their time waiting on loopback peers and time-outs.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
ZORVIK_ARGS ?=
# `make round` plays in a data folder of its own, never the player's.
ROUND_DATA ?= build/round-data
# ccache, where installed, makes a rebuild after `make clean` or a branch switch cheap; a cold cache
# (a fresh CI machine) only adds its look-ups.
CCACHE := $(shell command -v ccache 2>/dev/null)
CONFIGURE_OPTIONS ?= $(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
# The test builds without optimisation keep line tables only: sanitizer reports still name file and
# line, and compiling takes an eighth less time.
TEST_DEBUG_OPTIONS ?= -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1

.PHONY: run round test deps build build-game package package-check build-werror build-asan build-clang build-fuzz bench bench-server bench-load \
        screenshots clean fuzz-long reliability shared-assets bench-window web bench-web

deps:
	./scripts/install-deps

build: deps
	cmake --preset release $(CONFIGURE_OPTIONS)
	cmake --build --preset release -j $(JOBS)

# Only what `make run` and `make round` start: the game and the score server.
build-game: deps
	cmake --preset release $(CONFIGURE_OPTIONS)
	cmake --build --preset release --target zorvik zorvik-scores -j $(JOBS)

# The Debian packages zorvik and zorvik-scores, into build/release/.
package: deps
	cmake --preset release $(CONFIGURE_OPTIONS)
	cmake --build --preset release --target zorvik zorvik-scores zorvik_package_files -j $(JOBS)
	cd build/release && rm -f zorvik*.deb && cpack

# Installs both packages on this machine, runs them and purges them again (needs root; CI runs
# it after `make test`).
package-check: package
	$(if $(filter 0,$(shell id -u)),,sudo) /usr/bin/python3 packaging/check_packages.py build/release

# The checks CI runs: warnings as errors, the sanitizers (unit tests and headless scenarios), and
# clang with libc++ (the toolchain of an Android build; its unit tests only).
build-werror: deps
	cmake --preset werror $(CONFIGURE_OPTIONS)
	cmake --build --preset werror -j $(JOBS)

# The pictures and sounds, made once in the werror build and read by the other builds of `make test`.
SHARED_ASSETS = $(CURDIR)/build/werror/assets
shared-assets: deps
	cmake --preset werror $(CONFIGURE_OPTIONS)
	cmake --build --preset werror --target zorvik_assets -j $(JOBS)

build-asan: shared-assets
	cmake --preset asan -DZORVIK_PREBUILT_ASSETS=$(SHARED_ASSETS) $(CONFIGURE_OPTIONS) $(TEST_DEBUG_OPTIONS)
	cmake --build --preset asan -j $(JOBS)

build-clang: shared-assets
	cmake --preset clang-libcxx -DZORVIK_PREBUILT_ASSETS=$(SHARED_ASSETS) $(CONFIGURE_OPTIONS) $(TEST_DEBUG_OPTIONS)
	cmake --build --preset clang-libcxx -j $(JOBS)

# The libFuzzer targets (fuzz/) with ASan and UBSan; ctest runs each for a few seconds on its corpus.
build-fuzz: deps
	cmake --preset fuzz $(CONFIGURE_OPTIONS)
	cmake --build --preset fuzz -j $(JOBS)

# With a local zorvik-scores beside the game when the config's score server is on loopback.
run: build-game
	./scripts/run-with-scores ./build/release/app/zorvik $(ZORVIK_ARGS)

# A shortcut past the menu: a five-minute round in a window, with the settings the menu would give it.
round: build-game
	mkdir -p $(ROUND_DATA)
	./build/release/app/zorvik --headless --data-dir $(ROUND_DATA) --script scripts/round-settings.zs $(ZORVIK_ARGS)
	./build/release/app/zorvik --data-dir $(ROUND_DATA) --scene POZIOM1 $(ZORVIK_ARGS)

# The browser game into build/web/site/: its libraries from Debian's sources, built once into a
# cache (scripts/web-deps; ZORVIK_WEB_DEPS_CACHE moves it), then the game with the werror build's
# pictures and sounds. `zorvik-scores` serves it at /play/ when server.play_folder names that folder.
web: shared-assets
	prefix=$$(ZORVIK_WEB_DEPS_JOBS=$(JOBS) ./scripts/web-deps | tail -n 1) && \
	  cmake --preset web -DZORVIK_WEB_DEPS="$$prefix" -DZORVIK_PREBUILT_ASSETS=$(SHARED_ASSETS)
	cmake --build --preset web -j $(JOBS)

# The browser game's download, load time and frame rate in headless Chromium.
bench-web: web build
	/usr/bin/python3 bench/web/web_bench.py ./build/release/server/zorvik-scores build/web/site

test: build-werror build-asan build-clang build-fuzz web
	ctest --preset werror -j $(TEST_JOBS)
	ctest --preset asan -j $(TEST_JOBS)
	ctest --preset clang-libcxx -j $(TEST_JOBS)
	ctest --preset fuzz -j $(TEST_JOBS)

# The game killed with SIGKILL 1,000 times while it saves, and zorvik-scores 100 times under
# registrations; each prints its figures.
reliability: build
	/usr/bin/python3 tools/reliability/store_kills.py ./build/release/app/zorvik --kills 1000
	/usr/bin/python3 tools/reliability/scores_kills.py ./build/release/server/zorvik-scores --kills 100

# Every fuzz target for 10^7 executions on its corpus, one target after another on FUZZ_WORKERS
# processes; FUZZ_MAX_SECONDS (0: none) caps each target's wall time. The figures go to
# build/fuzz/long-report.txt.
FUZZ_WORKERS ?= 6
FUZZ_MAX_SECONDS ?= 0
fuzz-long: build-fuzz
	/usr/bin/python3 bench/fuzz/fuzz_long.py build/fuzz/fuzz fuzz/corpus build/fuzz/long-report.txt \
	    --workers $(FUZZ_WORKERS) --max-seconds $(FUZZ_MAX_SECONDS)

# The benches of the game, then a windowed round's peak memory beside a bare SDL2 window's.
bench: build
	./build/release/bench/zorvik-bench
	/usr/bin/python3 bench/window/window_memory.py ./build/release/bench/zorvik-bare-window ./build/release/app/zorvik

# CPU of a windowed round at 60 frames/s on a virtual display (Xvfb), per SDL renderer, with the
# view still and while it turns.
bench-window: build
	/usr/bin/python3 bench/window/window_cpu.py ./build/release/app/zorvik
	/usr/bin/python3 bench/window/window_cpu.py ./build/release/app/zorvik --turning

# The score server under wrk beside nginx, and its list of every player at 200,000 players; the
# attack table with 8,300 trickling connections; wrk through nginx with one process and two.
bench-server: build
	/usr/bin/python3 bench/scores/wrk_bench.py ./build/release/server/zorvik-scores
	/usr/bin/python3 tests/server/attack_table.py ./build/release/server/zorvik-scores 8300
	/usr/bin/python3 tests/server/deployment.py ./build/release/server/zorvik-scores 10

# The score server under load: wrk with 256 connections for 60 s on each script, five read-only
# passes for its memory on a fixed database, then 1000 slow clients beside ordinary requests, then
# its request caps (the figures go to the README).
bench-load: build
	/usr/bin/python3 bench/scores/load_test.py ./build/release/server/zorvik-scores 60 1000 5

# Screenshots of every menu panel in every language column, a round and the game-over scene,
# into build/screenshots/.
screenshots: build
	./build/release/tools/screenshots/zorvik-screenshots build/screenshots

clean:
	rm -rf build
