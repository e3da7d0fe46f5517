# The two commands: `make test` and `make run`. Each installs what is missing, configures and
# builds first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps configure build test run clean

all: build

deps:
	@tools/ensure-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DKELVANE_WERROR=$(WERROR) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

run: build
	@tools/run-editor $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
