# The project's commands. `make run` starts Kinetra, `make test` builds and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
KINETRA_WERROR ?= OFF
# Batched sources build a clean tree several times faster; OFF suits small incremental edits.
KINETRA_UNITY ?= ON
JOBS ?= $(shell nproc)

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	-DKINETRA_WERROR=$(KINETRA_WERROR) -DKINETRA_UNITY_BUILD=$(KINETRA_UNITY)
# What `make run` starts: the program, the CLI, the factory data with the demo film and the
# translations.
RUN_TARGETS = kinetra kinetra-cli kinetra_data kinetra_translations

.PHONY: deps deps-run configure configure-run build run test bench sanitize fuzz package \
	format check-format translations clean

# Building and running need fewer packages than testing.
deps-run:
	@bash scripts/install-deps.sh

deps:
	@bash scripts/install-deps.sh --tests

configure-run: deps-run
	@$(CONFIGURE) > /dev/null

configure: deps
	@$(CONFIGURE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure-run
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 900

sanitize: deps
	@JOBS=$(JOBS) KINETRA_WERROR=$(KINETRA_WERROR) KINETRA_UNITY=$(KINETRA_UNITY) bash scripts/sanitize.sh

fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

# A Debian package of the program in $(BUILD_DIR) (CPack).
package: configure-run
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS) kinetra_desktop
	@cd $(BUILD_DIR) && cpack -G DEB

format: configure
	@cmake --build $(BUILD_DIR) --target format

check-format: configure
	@cmake --build $(BUILD_DIR) --target check-format

# Refreshes translations/*.ts from the sources (lupdate); new texts then need their translation.
translations: configure
	@cmake --build $(BUILD_DIR) --target update-translations

clean:
	rm -rf $(BUILD_DIR)
