# Thin wrapper over CMake: `make run` builds and starts VAPRIX, `make test` builds and runs every
# test. Both install missing Debian packages first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)

.PHONY: all deps run test bench accuracy check-sanitize fuzz clean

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

# Writes docs/accuracy.md and docs/accuracy.png anew from the program's model and IAPWS-IF97.
accuracy: all
	@tools/install-deps.sh --bench
	/usr/bin/python3 tools/accuracy.py --tool $(BUILD)/tools/steam_table

check-sanitize: deps
	cmake --preset sanitize
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Keys from libFuzzer through the whole program for FUZZ_SECONDS; the corpus stays in FUZZ_BUILD.
fuzz:
	@tools/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAPRIX_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vaprix_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/fuzz/vaprix_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -dict=fuzz/vaprix.dict $(FUZZ_BUILD)/corpus fuzz/seeds

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
