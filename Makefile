# The two everyday commands: `make run` and `make test`.
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
# The client's options of `make run`: one Duel against the local battle server's bots.
RUN_ARGS ?= --play Duel

.PHONY: all deps configure build run test bench asan clean

# `make` alone installs what is missing and builds.
all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	RUN_ROAD=1 ./scripts/run-local.sh $(BUILD) $(RUN_ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	./scripts/run-bench.sh $(BUILD)

asan:
	$(MAKE) test PRESET=asan

# libFuzzer programs (fuzz/) for FUZZ_SECONDS each; what they find stays in build/fuzz/fuzz-runs.
.PHONY: fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The client's peak resident memory during a Duel against the local servers, against 64 MB.
.PHONY: memory
memory: build
	./scripts/measure-memory.sh $(BUILD)

clean:
	rm -rf build
