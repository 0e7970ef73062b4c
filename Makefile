# The two commands a newcomer needs: `make run` plays the game, `make test` runs every test.
# Both install missing Debian packages first, then configure and build in build/.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
ARGS ?=
WEB_DIR ?= build-web
WEB_PORT ?= 8080

# `make test` builds the benchmarks too, so that they keep compiling; ctest never runs them.
TEST_FLAGS ?= -DPELLMARK_TESTS=ON -DPELLMARK_BENCHMARKS=ON
BENCH_DIR ?= build-release
BENCH_ARGS ?=

.PHONY: all deps configure build run test bench clean format web web-run web-test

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
	@$(MAKE) --no-print-directory web-test

# Release build, then the machine and its load, the in-process benchmarks and the whole-process
# figures (windowed ones under an Xvfb of their own when xvfb is installed).
bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DPELLMARK_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target pellmark pellmark_bench assets
	@python3 scripts/bench_process.py $(BENCH_DIR)/pellmark --benchmarks $(BENCH_DIR)/pellmark_bench $(BENCH_ARGS)

format:
	@find app src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR) $(WEB_DIR)

# The web version: the libraries built once from Debian's sources (cached in ~/.cache), the game
# compiled with emscripten, the whole site in $(WEB_DIR)/site.
web: configure
	@cmake --build $(BUILD_DIR) --target assets -j $(JOBS)
	@JOBS=$(JOBS) ./scripts/build-web.sh $(BUILD_DIR) $(WEB_DIR)

web-run: web
	@node scripts/serve-site.mjs $(WEB_DIR)/site $(WEB_PORT)

# The browser test: headless Chromium on two emulated phones, driven by touch events.
web-test: web tests/web/node_modules/.installed
	@node tests/web/browser-test.mjs $(WEB_DIR)/site

tests/web/node_modules/.installed: tests/web/package.json tests/web/package-lock.json
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	@touch $@
