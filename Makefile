# The two commands of the README: `make run` and `make test`. Everything else is plumbing for them.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
WINDOWS_CORE_DIR ?= build-windows-core
WINDOWS_DIR ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Ninja keeps every core busy where the Makefile generator runs targets one after another. A
# build folder made before with another generator keeps it.
GENERATOR ?= Ninja
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30

.PHONY: all deps build programs run test test-a11y test-asan test-windows-core windows test-windows-gui fuzz bench screenshots package test-package clean format check-format

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -G "$(GENERATOR)" $(CMAKE_FLAGS)

# Everything: the programs, the tests and the benchmarks.
build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the programs (zelmora, zelmora-cli, zelmora-radio): what `make run` needs.
programs: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target programs

run: programs
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS)

# What the Orca screen reader says of the program's windows, driven by keys under Xvfb.
test-a11y: build
	@bash scripts/install-deps.sh --a11y
	@python3 scripts/test-a11y.py $(BUILD_DIR)

test-asan: deps
	cmake -S . -B $(ASAN_DIR) $(if $(wildcard $(ASAN_DIR)/CMakeCache.txt),,-G "$(GENERATOR)") -DZELMORA_SANITIZE=ON -DZELMORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 300 -j $(JOBS)

# model/ and link/ with their tests built for Windows with MinGW-w64 and run under Wine.
test-windows-core:
	@JOBS=$(JOBS) bash scripts/test-windows-core.sh $(WINDOWS_CORE_DIR)

# The whole program for Windows, as a folder that runs where it is copied, and its zip: Qt is
# cross-built from Debian's source once (about 10 minutes on 12 cores, 40 on 2) into a cache
# that later runs reuse.
windows:
	@JOBS=$(JOBS) bash scripts/windows-build.sh $(WINDOWS_DIR)

# That folder under Wine: the command-line tool against the Linux build, the serial transfers
# through a COM port mapped to the stand-in, the program on a virtual display.
test-windows-gui: build
	@JOBS=$(JOBS) bash scripts/test-windows-gui.sh $(BUILD_DIR) $(WINDOWS_DIR)

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh

bench: build
	@bash scripts/bench.sh $(BUILD_DIR)

# The Debian package, zelmora_VERSION_ARCH.deb in $(BUILD_DIR); test-package checks its contents
# and runs lintian on it (installing lintian first if need be), and as root in CI installs, runs
# and removes it.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

test-package: package
	@bash scripts/install-deps.sh --package
	@bash scripts/check-package.sh $(BUILD_DIR)

screenshots: build
	@bash tools/screenshots.sh $(BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails when a source is not laid out as .clang-format says (CI runs it first).
check-format:
	@bash scripts/install-deps.sh --format
	@bash scripts/check-format.sh

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(WINDOWS_CORE_DIR) $(WINDOWS_DIR) build-fuzz
