# The two commands a newcomer needs: `make run` plays the game, `make test` runs every test.
# Both install missing Debian packages first, then configure and build in build/. `make test` then
# builds the suite again with clang and the address and undefined-behaviour sanitizers in
# build-asan/, runs it there, checks that both builds generated the same asset bytes, and runs
# each fuzz target for FUZZ_SECONDS.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	-DPELLMARK_SANITIZE=ON -DPELLMARK_FUZZ=ON
# How long each fuzz target runs, in seconds: the one place that sets it.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS = catalogue savedata blockspos script
ARGS ?=

REPORTS = $(SANITIZE_DIR)/sanitizer-reports

.PHONY: all deps configure build run test sanitize fuzz configure-sanitize clean format

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/pellmark $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize
	@$(MAKE) --no-print-directory fuzz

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
	@find app src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
