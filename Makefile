# Shortcuts once ./test.sh or ./run.sh has set the machine up.
BUILD ?= build

.PHONY: all build test bench bench-full run package clean format check-asan fuzz fuzz-minimise

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

# Every benchmark program without its long cases (1M-line loads, megabyte lines, 100k-line
# preview pages): a few minutes. bench-full runs them all.
bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target bench

bench-full: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target bench-full

run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target tarnwick_program
	./$(BUILD)/tarnwick

# The whole test suite under AddressSanitizer + UndefinedBehaviorSanitizer + LeakSanitizer, in
# build-asan/. Any report fails the run. The Qt WebEngine tests are left out (Chromium brings its
# own allocator and sandbox, which the sanitizers do not get along with).
ASAN_BUILD ?= build-asan
ASAN_EXCLUDE ?= SavedPagesInBrowser|PreviewWindow|ProjectScheme|LiveWindow|installed_tree
CCACHE := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SANITIZER_ENV := \
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_odr_violation=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

check-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DTARNWICK_SANITIZE=ON $(CCACHE) >/dev/null
	cmake --build $(ASAN_BUILD) -j2
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j2 -E '$(ASAN_EXCLUDE)'

# libFuzzer targets, built with clang in build-fuzz/, each run for FUZZ_SECONDS from its seed
# corpus (fuzz/corpus/<target>); what they find new goes to build-fuzz/corpus/<target>.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= fuzz_integer fuzz_builders fuzz_insert_snippet fuzz_highlight fuzz_read_page

fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTARNWICK_FUZZ=ON $(CCACHE) >/dev/null
	cmake --build $(FUZZ_BUILD) -j2 --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== $$t, $(FUZZ_SECONDS) s"; \
	  if $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/$$t \
	      -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$$t- \
	      $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_BUILD)/$$t.log 2>&1; then \
	    grep -E 'DONE|stat::number_of_executed_units|stat::average_exec_per_sec' $(FUZZ_BUILD)/$$t.log; \
	  else \
	    tail -n 60 $(FUZZ_BUILD)/$$t.log; exit 1; \
	  fi; \
	done

# Remakes each seed corpus as the fewest inputs that reach every edge the seeds and the runs' finds
# (build-fuzz/corpus/<target>) reach together; run `make fuzz` first. Review and commit the result.
fuzz-minimise:
	@for t in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_BUILD)/minimised/$$t; mkdir -p $(FUZZ_BUILD)/minimised/$$t $(FUZZ_BUILD)/corpus/$$t; \
	  $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/$$t -set_cover_merge=1 -use_counters=0 \
	    $(FUZZ_BUILD)/minimised/$$t fuzz/corpus/$$t $(FUZZ_BUILD)/corpus/$$t \
	    > $(FUZZ_BUILD)/$$t.merge.log 2>&1 || { tail -n 30 $(FUZZ_BUILD)/$$t.merge.log; exit 1; }; \
	  rm -rf fuzz/corpus/$$t; cp -r $(FUZZ_BUILD)/minimised/$$t fuzz/corpus/$$t; \
	  echo "$$t: $$(ls fuzz/corpus/$$t | wc -l) seeds"; \
	done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The Debian package: $(BUILD)/tarnwick_<version>_amd64.deb
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
