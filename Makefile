BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

# The C++ sources that the format check covers: everything but build dirs and the art tools' npm packages.
FORMAT_SOURCES = find . \( -path ./.git -o -path './build*' -o -path ./tools/node_modules \) -prune \
                 -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: deps configure build run test test-asan bench format format-check clean

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run $(BUILD)/bin/vorlix

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer (cmake/Sanitizers.cmake).
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Asan
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

format-check: deps
	@$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run -Werror \
	    || { echo "format-check: these sources differ from .clang-format; make format fixes them" >&2; exit 1; }

format: deps
	@$(FORMAT_SOURCES) | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
