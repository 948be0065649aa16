# The two everyday commands: `make run` and `make test`.
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)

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
	./scripts/run-local.sh $(BUILD) $(RUN_ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	./scripts/run-bench.sh $(BUILD)

asan:
	$(MAKE) test PRESET=asan

clean:
	rm -rf build
