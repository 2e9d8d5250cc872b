# Shortcuts once ./test.sh or ./run.sh has set the machine up.
BUILD ?= build

.PHONY: all build test bench run package clean format

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target bench

run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j2 --target tarnwick_program
	./$(BUILD)/tarnwick

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The Debian package: $(BUILD)/tarnwick_<version>_amd64.deb
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
