# The two commands a newcomer needs: `make run` plays the game, `make test` runs every test.
# Both install missing Debian packages first (`make run` only what building and playing need),
# then configure and build in build/. `make test` treats every compiler warning as an error, then
# builds the suite again with clang and the address and undefined-behaviour sanitizers in
# build-asan/, runs it there, checks that both builds generated the same asset bytes, and runs
# each fuzz target for FUZZ_SECONDS.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	-DPELLMARK_SANITIZE=ON -DPELLMARK_FUZZ=ON -DPELLMARK_WERROR=ON
# How long each fuzz target runs, in seconds: the one place that sets it.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS = catalogue savedata blockspos script
ARGS ?=
WEB_DIR ?= build-web
WEB_PORT ?= 8080

# `make test` builds the benchmarks too, so that they keep compiling; ctest never runs them.
TEST_FLAGS ?= -DPELLMARK_TESTS=ON -DPELLMARK_BENCHMARKS=ON -DPELLMARK_WERROR=ON
BENCH_DIR ?= build-release
BENCH_ARGS ?=

REPORTS = $(SANITIZE_DIR)/sanitizer-reports

# The sources that the format check and `make format` cover.
FORMAT_SOURCES = $(shell find app src tests tools bench -name '*.cpp' -o -name '*.h')

.PHONY: all deps deps-run configure build run unit test bench sanitize fuzz configure-sanitize \
	clean format format-check web web-run web-test bench-web

all: build

# Everything that testing, the benchmarks and the web version need too.
deps:
	@./scripts/install-deps.sh test

# Only what building and playing need.
deps-run:
	@./scripts/install-deps.sh run

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game and its assets: playing needs no test, nor the packages that build them. A fresh
# build/ is configured without the tests (and, as always outside `make test`, without -Werror,
# so that a newer compiler's new warning does not stop a player); one already configured is kept.
run: deps-run
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) \
	  $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DPELLMARK_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pellmark assets assets_dense
	@./$(BUILD_DIR)/pellmark $(ARGS)

# The quick loop: the unit suite over the fake platform (no SDL, no child process, no generated
# assets), a couple of seconds to run.
unit: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DPELLMARK_TESTS=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pellmark_tests
	@cd $(BUILD_DIR) && ctest -L unit -j $(JOBS) --output-on-failure

test: deps format-check
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@PELLMARK_WERROR=ON $(MAKE) --no-print-directory web-test
	@$(MAKE) --no-print-directory sanitize
	@$(MAKE) --no-print-directory fuzz

# Release build, then the machine and its load, the in-process benchmarks and the whole-process
# figures (windowed ones under an Xvfb of their own when xvfb is installed).
bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DPELLMARK_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target pellmark pellmark_bench assets assets_dense
	@python3 scripts/bench_process.py $(BENCH_DIR)/pellmark --benchmarks $(BENCH_DIR)/pellmark_bench $(BENCH_ARGS)

configure-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) $(SANITIZE_FLAGS) >/dev/null

# Prints the sanitizer reports and fails when there are any; else exits with $status.
SHOW_REPORTS = if [ -n "$$(ls -A $(REPORTS))" ]; then \
	  for f in $(REPORTS)/*; do echo "== $$f"; cat "$$f"; done; \
	  echo "sanitizer reports in $(REPORTS)"; exit 1; \
	fi; exit $$status

# Any sanitizer report, from the asset generator, a test or a process a test started, fails the run.
sanitize: configure-sanitize
	@rm -rf $(REPORTS) && mkdir -p $(REPORTS)
	@cmake --build $(SANITIZE_DIR) -j $(JOBS); status=$$?; $(SHOW_REPORTS)
	@cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS); status=$$?; cd $(CURDIR); \
	$(SHOW_REPORTS)
	@if [ -d $(BUILD_DIR)/assets ] && ! diff -rq $(BUILD_DIR)/assets $(SANITIZE_DIR)/assets; then \
	  echo "the asset generator wrote different files in $(BUILD_DIR) and $(SANITIZE_DIR)"; exit 1; \
	fi

fuzz: configure-sanitize
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) $(addprefix --target pellmark_fuzz_,$(FUZZ_TARGETS))
	@./tests/fuzz/run.sh $(SANITIZE_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	@clang-format -i $(FORMAT_SOURCES)

# Fails, naming the lines, when a source is not as clang-format (.clang-format) would write it.
format-check:
	@clang-format --dry-run --Werror $(FORMAT_SOURCES)

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(WEB_DIR)

# The web version: the libraries built once from Debian's sources (cached in ~/.cache), the game
# compiled with emscripten, the whole site in $(WEB_DIR)/site.
web: configure
	@cmake --build $(BUILD_DIR) --target assets assets_dense -j $(JOBS)
	@JOBS=$(JOBS) ./scripts/build-web.sh $(BUILD_DIR) $(WEB_DIR)

web-run: web
	@node scripts/serve-site.mjs $(WEB_DIR)/site $(WEB_PORT)

# The browser test: headless Chromium on two emulated phones, driven by touch events.
web-test: web tests/web/node_modules/.installed
	@node tests/web/browser-test.mjs $(WEB_DIR)/site

# The web version's figures on an emulated phone and its network, cold and warm (see Performance).
bench-web: web tests/web/node_modules/.installed
	@node tests/web/bench-web.mjs $(WEB_DIR)/site $(BENCH_WEB_ARGS)

tests/web/node_modules/.installed: tests/web/package.json tests/web/package-lock.json
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	@touch $@
