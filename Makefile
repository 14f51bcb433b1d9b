# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
ZORVIK_ARGS ?=
# `make round` plays in a data folder of its own, never the player's.
ROUND_DATA ?= build/round-data

.PHONY: run round test deps build build-asan bench screenshots clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/release/app/zorvik $(ZORVIK_ARGS)

# A five-minute round in a window, with the settings the menu would give it.
round: build
	mkdir -p $(ROUND_DATA)
	./build/release/app/zorvik --headless --data-dir $(ROUND_DATA) --script scripts/round-settings.zs $(ZORVIK_ARGS)
	./build/release/app/zorvik --data-dir $(ROUND_DATA) --scene POZIOM1 $(ZORVIK_ARGS)

test: build build-asan
	ctest --preset release -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	./build/release/bench/zorvik-bench

# Screenshots of a round and the game-over scene, into build/screenshots/.
screenshots: build
	./build/release/tools/screenshots/zorvik-screenshots build/screenshots

clean:
	rm -rf build
