# Front door to the CMake build.
#   make                 build both programs (an optimised build in build/release)
#   make run             build and start tolvari in this terminal
#   make test            set this machine up, build and run every test (also
#                        under the sanitizers and on the portable path, a short
#                        run of every fuzz target, clang-tidy over src/, and
#                        the checks of the package and of an install)
#   make check           the same
#   make install         install under PREFIX (/usr/local), into DESTDIR if given
#   make uninstall       remove what make install put there (same PREFIX, DESTDIR)
#   make package         the Debian package and a tarball, in build/release/packages
#   make bench           build a release with the benchmarks and print their table
#   make pictures        the README's screenshots (pictures/), taken in xterm,
#                        and the figures of how fonts join the frames
#   make fuzz            the fuzz targets for longer: FUZZ_SECONDS each (default
#                        60), all of them or those in FUZZ_TARGETS
#   make clean           remove every build
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
RELEASE = $(BUILD)/release
CONFIGURE = cmake -S . -G Ninja -Wno-dev
TEST_CONFIGURE = $(CONFIGURE) -DCMAKE_BUILD_TYPE=Debug -DTOLVARI_WERROR=ON -DBUILD_TESTING=ON -DTOLVARI_REQUIRE_TESTS=ON
# The tests of pure code run once, in the sanitized build; the debug and the
# portable builds run those of the host and of the real programs.
HOST_TESTS_ONLY = -DTOLVARI_PURE_TESTS=OFF

BUILD_PACKAGES = cmake ninja-build g++ pkg-config
TEST_PACKAGES = libgtest-dev libvterm-dev groff-base mandoc tmux screen ncurses-bin ncurses-term units libncurses-dev
# The tests in real X terminals (the sanitized build only), and what the pictures add.
REAL_X_PACKAGES = xvfb xterm rxvt-unicode xfonts-base xdotool x11-utils
PICTURE_PACKAGES = $(REAL_X_PACKAGES) imagemagick fonts-dejavu-core fonts-noto-mono
PACKAGE_PACKAGES = dpkg-dev file gzip
PORTABLE_PACKAGES = binutils
PACKAGE_TEST_PACKAGES = $(PACKAGE_PACKAGES) lintian libgtest-dev libvterm-dev
BENCH_PACKAGES = libncurses-dev libvterm-dev ncurses-term
FUZZ_PACKAGES = clang libclang-rt-14-dev libvterm-dev
TIDY_PACKAGES = clang-tidy
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= decimal integer_entry roman key_decoder renderer tolvari drlsize
FUZZ_CONFIGURE = $(CONFIGURE) -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
                 -DTOLVARI_WERROR=ON -DTOLVARI_FUZZ=ON -DBUILD_TESTING=OFF

.PHONY: build run test check test-layout test-debug test-sanitize test-portable test-fuzz test-tidy \
        test-package debug-configured install uninstall package bench fuzz format clean \
        pictures debug-built sanitize-built portable-built fuzz-built release-configured portable-configured \
        fuzz-configured sanitize-configured

build: release-configured
	@$(BACKGROUND) cmake --build $(RELEASE)

release-configured:
	@scripts/ensure-packages $(BUILD_PACKAGES)
	@$(CONFIGURE) -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null

run: build
	@$(RELEASE)/bin/tolvari

# Stripped, under PREFIX (the build itself does not depend on it: tolvari
# finds the drill program relative to its own folder).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)" --strip

uninstall: build
	@scripts/uninstall $(RELEASE) "$(PREFIX)" "$(DESTDIR)"

# The files' times in the packages are those of the last commit (unless
# SOURCE_DATE_EPOCH says otherwise), so the same sources give the same packages.
MAKE_PACKAGES = epoch=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null || true)}; \
  if [ -n "$$epoch" ]; then export SOURCE_DATE_EPOCH=$$epoch; fi; \
  cd $(RELEASE) && cpack -G "DEB;TGZ" >/dev/null
package: build
	@scripts/ensure-packages $(PACKAGE_PACKAGES)
	@$(MAKE_PACKAGES)
	@ls $(RELEASE)/packages/*.deb $(RELEASE)/packages/*.tar.gz

# Every step of the suite, side by side as far as they let each other: the
# builds one after another, each on every core but at a lower priority
# (BACKGROUND), while the tests of the builds before run at the normal one,
# so that the tests that wait on the real programs in a terminal are not
# slowed by the compiling; the test runs one after another too, never two at
# once. The sanitized build comes first: its tests take the longest. A step's
# output is shown whole when it ends. Every step's packages are installed
# first, in one apt-get.
SUITE_PACKAGES = clang-format $(BUILD_PACKAGES) $(TEST_PACKAGES) $(REAL_X_PACKAGES) $(PORTABLE_PACKAGES) \
                 $(TIDY_PACKAGES) $(FUZZ_PACKAGES) $(PACKAGE_TEST_PACKAGES)
test:
	@scripts/ensure-packages $(SUITE_PACKAGES)
	@$(MAKE) --no-print-directory -j --output-sync=target SUITE=1 \
	  test-layout test-sanitize test-debug test-portable test-tidy test-fuzz test-package

check: test

# Within the suite: the builds in turn (sanitized, debug, release, portable,
# fuzz, then clang-tidy, as costly as a build), and the
# test runs in turn (sanitized, debug, portable, the package's). The fuzz
# runs keep to their own turn, at the lower priority: each lasts its 10
# seconds, whatever it gets done in them. Each build is configured at the
# start, side by side with the others (a second or so of one core each),
# not in its turn.
ifdef SUITE
BACKGROUND = nice -n 10
debug-built: | sanitize-built
build: | debug-built
portable-built: | build
fuzz-built: | portable-built
test-tidy: | fuzz-built
test-debug: | test-sanitize
test-portable: | test-debug
test-package: | test-portable
endif

# The folders of src/ include one way only, every escape sequence is composed
# by the codec, and the code is formatted.
test-layout:
	@scripts/ensure-packages clang-format
	@scripts/include-graph >/dev/null
	@scripts/check-writers
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The tests of the host and of the real programs.
test-debug: debug-built
	ctest --test-dir $(BUILD)/debug --output-on-failure -j $(JOBS)

# Configured once, for every step that uses it.
debug-configured:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)
	$(TEST_CONFIGURE) -B $(BUILD)/debug -DTOLVARI_REAL_X=OFF $(HOST_TESTS_ONLY)

debug-built: debug-configured
	$(BACKGROUND) cmake --build $(BUILD)/debug

# Every test: the only build that runs the tests of pure code and those in
# real X terminals.
test-sanitize: sanitize-built
	ctest --test-dir $(BUILD)/sanitize --output-on-failure -j $(JOBS)

sanitize-configured:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(REAL_X_PACKAGES)
	$(TEST_CONFIGURE) -B $(BUILD)/sanitize -DTOLVARI_SANITIZE=ON -DTOLVARI_PURE_TESTS=ON -DTOLVARI_REAL_X=ON

sanitize-built: sanitize-configured
	$(BACKGROUND) cmake --build $(BUILD)/sanitize

# The portable path (POSIX only: what macOS and the BSDs build), forced on
# Linux: the tests of what differs on it (the host and the real programs),
# then its programs checked for the Linux-only calls, against the Linux
# debug build's, where they must show. Both builds are unoptimised, so a call
# in code that an optimised link might drop still shows: no release build of
# the portable path is needed for the check.
test-portable: portable-built debug-built
	ctest --test-dir $(BUILD)/portable --output-on-failure -j $(JOBS)
	scripts/check-portable $(BUILD)/portable $(BUILD)/debug

portable-configured:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(PORTABLE_PACKAGES)
	$(TEST_CONFIGURE) -B $(BUILD)/portable -DTOLVARI_PORTABLE=ON $(HOST_TESTS_ONLY)

portable-built: portable-configured
	$(BACKGROUND) cmake --build $(BUILD)/portable

# The checks of .clang-tidy over every source file of src/, side by side,
# from the debug build's compile_commands.json; any finding fails.
test-tidy: debug-configured
	@scripts/ensure-packages $(TIDY_PACKAGES)
	$(BACKGROUND) scripts/check-tidy $(BUILD)/debug $(JOBS)

# The package and an install, from the release build: their contents, lintian,
# and the installed tolvari run in a pseudo-terminal (by the debug build's
# install tests).
# The packages are made under umask 077: their folders' modes must not follow it.
test-package: build debug-configured
	@scripts/ensure-packages $(BUILD_PACKAGES) $(PACKAGE_TEST_PACKAGES)
	@umask 077 && $(MAKE_PACKAGES)
	@$(BACKGROUND) cmake --build $(BUILD)/debug --target install_tests
	scripts/check-package $(RELEASE) $(BUILD)/debug/bin/install_tests

# Not part of `make test`: it measures, it does not pass or fail. The
# portable path's start-up and memory are shown beside the Linux path's.
bench:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@$(CONFIGURE) -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTOLVARI_BENCH=ON >/dev/null
	@cmake --build $(BUILD)/bench
	@$(CONFIGURE) -B $(BUILD)/bench-portable -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTOLVARI_PORTABLE=ON >/dev/null
	@cmake --build $(BUILD)/bench-portable --target tolvari drlsize
	@$(BUILD)/bench/bin/tolvari_bench --portable $(BUILD)/bench-portable/bin/tolvari $(BENCH_ARGS)

# Not part of `make test`: the README's pictures of the main screens, made
# again in pictures/ (the same screens give the same files), and the table of
# how fonts join the block and line characters.
pictures:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(PICTURE_PACKAGES)
	@$(TEST_CONFIGURE) -B $(BUILD)/debug -DTOLVARI_REAL_X=ON $(HOST_TESTS_ONLY) >/dev/null
	@cmake --build $(BUILD)/debug --target real_x_pictures
	@$(BUILD)/debug/bin/real_x_pictures --gtest_brief=1

# Every fuzz target for a few seconds, side by side.
test-fuzz: fuzz-built
	$(BACKGROUND) ctest --test-dir $(BUILD)/fuzz --output-on-failure -j $(JOBS)

# Only the fuzz targets and what they link: no fuzz target runs the host or
# the programs, and clang's warnings on those are errors in the clang-tidy
# step already (it reads every file of src/ with clang, with the debug
# build's flags, -Werror among them).
fuzz-configured:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	$(FUZZ_CONFIGURE)

fuzz-built: fuzz-configured
	$(BACKGROUND) cmake --build $(BUILD)/fuzz --target fuzz_targets

fuzz:
	@scripts/ensure-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
	@$(FUZZ_CONFIGURE) >/dev/null
	@cmake --build $(BUILD)/fuzz
	@scripts/run-fuzz $(BUILD)/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
