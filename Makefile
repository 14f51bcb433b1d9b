# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
ZORVIK_ARGS ?=

.PHONY: run round test deps build build-werror build-asan build-clang bench bench-server bench-load screenshots clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The checks CI runs: warnings as errors, the sanitizers (unit tests and headless scenarios), and
# clang with libc++ (the toolchain of an Android build; its unit tests only).
build-werror: deps
	cmake --preset werror
	cmake --build --preset werror -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

build-clang: deps
	cmake --preset clang-libcxx
	cmake --build --preset clang-libcxx -j $(JOBS)

# With a local zorvik-scores beside the game when the config's score server is on loopback.
run: build
	./scripts/run-with-scores ./build/release/app/zorvik $(ZORVIK_ARGS)

# A shortcut past the menu: a five-minute round in a window, with the settings the menu would give it.
round: build
	./build/release/app/zorvik --headless --script scripts/round-settings.zs $(ZORVIK_ARGS)
	./build/release/app/zorvik --scene POZIOM1 $(ZORVIK_ARGS)

test: build-werror build-asan build-clang
	ctest --preset werror -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset clang-libcxx -j $(JOBS)

bench: build
	./build/release/bench/zorvik-bench

# The score server under wrk beside nginx, and its list of every player at 200,000 players.
bench-server: build
	/usr/bin/python3 bench/scores/wrk_bench.py ./build/release/server/zorvik-scores

# The score server under load: wrk with 256 connections for 60 s on each script, then 1000 slow
# clients beside ordinary requests, then its request caps (the figures go to the README).
bench-load: build
	/usr/bin/python3 bench/scores/load_test.py ./build/release/server/zorvik-scores 60 1000

# Screenshots of every menu panel (Polish, English, Japanese), a round and the game-over scene,
# into build/screenshots/.
screenshots: build
	./build/release/tools/screenshots/zorvik-screenshots build/screenshots

clean:
	rm -rf build
