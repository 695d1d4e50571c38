# Thin wrapper over CMake: `make play` starts the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play autoplay test test-sanitize fuzz bench monkey deps configure build clean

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

# The autoplayer over the campaign (game diagnostics on stderr left out).
autoplay: configure
	@cmake --build $(BUILD) -j $(JOBS) --target autoplay
	./$(BUILD)/autoplay $(ARGS) 2>/dev/null

TEST_TIMEOUT ?= 300
test: build
	@sh tools/run-tests $(BUILD) $(JOBS) $(TEST_TIMEOUT)

# Second build directory: sanitizers on, warnings as errors, benches left out.
test-sanitize:
	$(MAKE) test BUILD=build-asan TEST_TIMEOUT=1800 CMAKE_FLAGS="-DMOTHERSHIP_SANITIZE=ON -DMOTHERSHIP_WERROR=ON -DMOTHERSHIP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

# The save readers under libFuzzer for FUZZ_SECONDS, from the seed files; a finding stops it non-zero.
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DMOTHERSHIP_FUZZ=ON -DMOTHERSHIP_BENCH=OFF > build-fuzz.configure.log 2>&1 || (cat build-fuzz.configure.log; exit 1)
	@cmake --build build-fuzz -j $(JOBS) --target savegame_fuzz
	@mkdir -p build-fuzz/corpus
	cd build-fuzz && SDL_AUDIODRIVER=dummy ./savegame_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 corpus ../fuzz/seeds

# The monkey's long run: MONKEY_SEEDS seeds from MONKEY_FIRST, MONKEY_FRAMES frames for each of its
# five starting points, on both layouts (MONKEY_ARGS adds e.g. --layout phone or --verbose); a
# broken check or a stuck game fails it.
MONKEY_FIRST ?= 1
MONKEY_SEEDS ?= 10
MONKEY_FRAMES ?= 10000
monkey: configure
	@cmake --build $(BUILD) -j $(JOBS) --target monkey
	SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 ./$(BUILD)/monkey --first $(MONKEY_FIRST) --seeds $(MONKEY_SEEDS) --frames $(MONKEY_FRAMES) $(MONKEY_ARGS)

bench: build
	@for b in $(BUILD)/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) build-asan build-fuzz
