# Front door to the CMake build. `make run` starts tolvari in this terminal;
# `make test` sets the machine up, builds and runs every test (with a short
# run of every fuzz target); `make fuzz` runs the fuzz targets for longer:
# FUZZ_SECONDS each (default 60), all of them or those in FUZZ_TARGETS;
# `make bench` builds a release with the benchmarks and prints their table.
BUILD ?= build
JOBS ?= $(shell nproc)
CONFIGURE = cmake -S . -G Ninja -Wno-dev

BUILD_PACKAGES = cmake ninja-build g++ pkg-config
TEST_PACKAGES = libgtest-dev libvterm-dev tmux screen
BENCH_PACKAGES = libncurses-dev libvterm-dev
FUZZ_PACKAGES = clang libclang-rt-14-dev libvterm-dev
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= decimal integer_entry roman key_decoder renderer tolvari drlsize
FUZZ_CONFIGURE = $(CONFIGURE) -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
                 -DTOLVARI_WERROR=ON -DTOLVARI_FUZZ=ON -DTOLVARI_TESTS=OFF

.PHONY: run build test test-layout test-debug test-sanitize test-fuzz bench fuzz format clean

run: build
	@$(BUILD)/release/bin/tolvari

build:
	@scripts/ensure-packages $(BUILD_PACKAGES)
	@$(CONFIGURE) -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DTOLVARI_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)/release

test: test-layout test-debug test-sanitize test-fuzz

# The folders of src/ include one way only, and the code is formatted.
test-layout:
	@scripts/ensure-packages clang-format
	@scripts/include-graph >/dev/null
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

test-debug:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	$(CONFIGURE) -B $(BUILD)/debug -DCMAKE_BUILD_TYPE=Debug -DTOLVARI_WERROR=ON
	cmake --build $(BUILD)/debug
	ctest --test-dir $(BUILD)/debug --output-on-failure -j $(JOBS)

test-sanitize:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	$(CONFIGURE) -B $(BUILD)/sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVARI_WERROR=ON -DTOLVARI_SANITIZE=ON
	cmake --build $(BUILD)/sanitize
	ctest --test-dir $(BUILD)/sanitize --output-on-failure -j $(JOBS)

# Not part of `make test`: it measures, it does not pass or fail.
bench:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@$(CONFIGURE) -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DTOLVARI_TESTS=OFF -DTOLVARI_BENCH=ON >/dev/null
	@cmake --build $(BUILD)/bench
	@$(BUILD)/bench/bin/tolvari_bench $(BENCH_ARGS)

# Every fuzz target for a few seconds, side by side.
test-fuzz:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	$(FUZZ_CONFIGURE)
	cmake --build $(BUILD)/fuzz
	ctest --test-dir $(BUILD)/fuzz --output-on-failure -j $(JOBS)

fuzz:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	@$(FUZZ_CONFIGURE) >/dev/null
	@cmake --build $(BUILD)/fuzz
	@scripts/run-fuzz $(BUILD)/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
