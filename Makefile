BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

# The C++ sources that the format check covers: everything but build dirs and the art tools' npm packages.
FORMAT_SOURCES = find . \( -path ./.git -o -path './build*' -o -path ./tools/node_modules \) -prune \
                 -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300

.PHONY: deps configure build run test test-asan bench fuzz format format-check clean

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

# The photo decoder under libFuzzer for FUZZ_SECONDS; new inputs go to $(FUZZ_BUILD)/corpus, failures to
# $(FUZZ_BUILD)/artifacts (keep each as a fixture in tests/fuzz/found).
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzz_picture_decoder -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	$(FUZZ_BUILD)/bin/fuzz_picture_decoder -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
		-malloc_limit_mb=200 -artifact_prefix=$(FUZZ_BUILD)/artifacts/ \
		$(FUZZ_BUILD)/corpus tests/fuzz/seeds tests/fuzz/found

format-check: deps
	@$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run -Werror \
	    || { echo "format-check: these sources differ from .clang-format; make format fixes them" >&2; exit 1; }

format: deps
	@$(FORMAT_SOURCES) | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
