# The project's commands. `make run` starts Kinetra, `make test` builds and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
KINETRA_WERROR ?= OFF
JOBS ?= $(shell nproc)

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	-DKINETRA_WERROR=$(KINETRA_WERROR)

.PHONY: deps configure build run test bench sanitize fuzz format check-format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@$(CONFIGURE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 900

sanitize: deps
	@JOBS=$(JOBS) KINETRA_WERROR=$(KINETRA_WERROR) bash scripts/sanitize.sh

fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

format: configure
	@cmake --build $(BUILD_DIR) --target format

check-format: configure
	@cmake --build $(BUILD_DIR) --target check-format

clean:
	rm -rf $(BUILD_DIR)
