# The two commands a newcomer needs: `make run` plays the game, `make test` runs every test.
# Both install missing Debian packages first, then configure and build in build/.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ARGS ?=

# `make test` builds the benchmarks too, so that they keep compiling; ctest never runs them.
TEST_FLAGS ?= -DPELLMARK_TESTS=ON -DPELLMARK_BENCHMARKS=ON

.PHONY: all deps configure build run test clean format

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game and its assets: playing needs no test built.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pellmark assets
	@./$(BUILD_DIR)/pellmark $(ARGS)

test: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

format:
	@find app src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
