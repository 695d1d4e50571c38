# Thin wrapper over CMake: `make play` starts the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test test-sanitize bench deps configure build clean

deps:
	@sh tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game and its art: a player need not wait for the tests to compile.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target mothership
	./$(BUILD)/mothership $(ARGS)

test: build
	@sh tools/run-tests $(BUILD) $(JOBS)

# Second build directory: sanitizers on, warnings as errors, benches left out.
test-sanitize:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DMOTHERSHIP_SANITIZE=ON -DMOTHERSHIP_WERROR=ON -DMOTHERSHIP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@for b in $(BUILD)/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) build-asan
