# The two commands: `make test` and `make run`. Each installs what is missing, configures and
# builds first: `make run` only the editor and its libraries, `make test` everything.
# `make test` runs the suite, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (in ASAN_DIR), then every fuzz target (clang build in FUZZ_DIR).
BUILD_DIR ?= build
BUILD_TYPE ?= Release
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)

# Leaks outside our code go in tests/sanitizer/lsan.supp, each with its reason (none so far).
# abort_on_error: a report kills the test with a signal, so ctest sees a crash.
SANITIZER_ENV := \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build test test-asan test-fuzz run deb clean

# What `make run` builds: the editor's target, which brings its libraries and nothing else.
RUN_TARGETS := kelvane

all: build

deps:
	@tools/ensure-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DKELVANE_WERROR=$(WERROR) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

# One after the other: each stage uses both cores.
test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-fuzz

# -O1: the sanitizers' usual level; it builds much faster than -O2 and still inlines.
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DKELVANE_SANITIZE=ON \
	  -DKELVANE_WERROR=$(WERROR) > /dev/null
	@cmake --build $(ASAN_DIR)
	@cd $(ASAN_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

test-fuzz: deps
	@tools/ensure-deps clang-14 libclang-rt-14-dev
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DKELVANE_FUZZ=ON -DKELVANE_WERROR=$(WERROR) > /dev/null
	@cmake --build $(FUZZ_DIR)
	@cd $(FUZZ_DIR) && ctest --output-on-failure -j2

run: configure
	@cmake --build $(BUILD_DIR) --target $(RUN_TARGETS)
	@tools/run-editor $(BUILD_DIR)

# The Debian package kelvane_VERSION_ARCH.deb in BUILD_DIR, from the install rules.
deb: build
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
