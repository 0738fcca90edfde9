# Bowkeep: `make play` builds and starts the game, `make test` builds and runs every test
# (the normal build and the ASan+UBSan build). Both install what is missing first.
RELEASE := build/release
ASAN    := build/asan
JOBS    ?= $(shell nproc)

.PHONY: all setup build asan play test bench clean

all: build

setup:
	@scripts/setup

$(RELEASE)/build.ninja: | setup
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja: | setup
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBOWKEEP_SANITIZE=ON

build: setup $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: setup $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

play: build
	$(RELEASE)/bowkeep $(ARGS)

test: build asan
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: build
	scripts/bench

clean:
	rm -rf build
