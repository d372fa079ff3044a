# Thin wrapper over CMake: `make run` builds and starts VAPRIX, `make test` builds and runs every
# test. Both install missing Debian packages first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all deps run test bench check-sanitize fuzz clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake --preset default

run: deps all
	$(BUILD)/vaprix

test: deps all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: all
	@tools/install-deps.sh --bench
	@tools/bench.sh $(BUILD)

check-sanitize: deps
	cmake --preset sanitize
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
