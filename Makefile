# A thin front for the CMake presets.
#
#   make        install what is missing, and build the game into game/
#   make run    ... and start it
#   make test   ... and run every test
#   make check  formatting, the one-way includes, and the tests under the sanitizers
#   make tidy   clang-tidy over the game's code
#   make fuzz   build the fuzzers into build/fuzz/bin/

JOBS ?= $(shell nproc)
SOURCES = $(shell find source tools tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: all run test check format tidy fuzz packages clean
.NOTPARALLEL:

all: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

run: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target playable
	cd game && ./qor2

test: all
	ctest --preset release -j $(JOBS)

check: all build/sanitize/build.ninja
	@echo clang-format --dry-run --Werror ...
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-layers
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

tidy: build/sanitize/build.ninja
	find source -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy --quiet -p build/sanitize

fuzz: all build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS)

build/%/build.ninja: | packages
	cmake --preset $*

packages:
	@scripts/install-packages

# game/ stays: it holds the player's saved games.
clean:
	rm -rf build
