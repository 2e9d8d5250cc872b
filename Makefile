# Shortcuts once ./test.sh or ./run.sh has set the machine up.
BUILD ?= build

.PHONY: all build test bench run clean format

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target bench

run: build
	./$(BUILD)/tarnwick

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
