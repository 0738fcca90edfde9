# Bowkeep: `make play` builds and starts the game, `make test` builds and runs every test
# (the normal build, the ASan+UBSan build, a short run of the fuzz targets and the web build in a
# browser). All install what is missing first.
# `make install` copies the game below PREFIX (DESTDIR honoured), `make deb` builds its Debian package.
# `make web` builds the game for browsers into build/web, `make serve-web` serves it;
# `make web-prof` builds it for the browser's profiler into build/web-prof.
RELEASE := build/release
ASAN    := build/asan
FUZZ    := build/fuzz
WASM    := build/wasm
WEB     := build/web
WEBPROF := build/web-prof
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
# make fuzz runs each fuzz target this long (seconds); make test runs a short fixed number of inputs.
FUZZ_SECONDS ?= 300
PORT    ?= 8080
# ccache (where installed) shares objects between build folders and clones: paths below the
# checkout are hashed relative to it.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# Emscripten's tools look for Debian's node modules here.
EMENV   := NODE_PATH=/usr/share/nodejs

.PHONY: all setup build asan fuzz-build fuzz play test bench soak soak-long soak-asan kill-test install uninstall deb clean web web-prof serve-web serve-web-https test-web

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

# The fuzz targets are built with clang (libFuzzer) in a build of their own.
$(FUZZ)/build.ninja: | setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOWKEEP_FUZZ=ON

fuzz-build: setup $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)

fuzz: fuzz-build
	scripts/fuzz $(FUZZ) seconds $(FUZZ_SECONDS)

# Only the game itself: no tests, benchmarks or manual page stand between a fresh clone and play.
play: setup $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target bowkeep
	$(RELEASE)/bowkeep $(ARGS)

test: build asan fuzz-build web
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	scripts/fuzz $(FUZZ) runs 20000
	$(MAKE) --no-print-directory test-web

$(WASM)/build.ninja: | setup
	scripts/web-bullet $(WASM)
	$(EMENV) emcmake cmake -S . -B $(WASM) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBK_WEB_SITE=$(abspath $(WEB)) >/dev/null

web: setup $(WASM)/build.ninja
	$(EMENV) cmake --build $(WASM) -j $(JOBS)

# The same game with its wasm functions' names kept and nothing inlined across files at link
# time (so that each shows in a profile as itself), sharing build/wasm's Bullet:
# `node tests/web/measure.mjs build/web-prof 212 --profile FILE` splits its frame callback's time.
$(WASM)-prof/build.ninja: | setup
	scripts/web-bullet $(WASM)
	$(EMENV) emcmake cmake -S . -B $(WASM)-prof -G Ninja -DCMAKE_BUILD_TYPE=Release -DBK_WEB_SITE=$(abspath $(WEBPROF)) \
	  -DBK_WEB_BULLET=$(abspath $(WASM))/bullet -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs \
	  -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O1 >/dev/null

web-prof: setup $(WASM)-prof/build.ninja
	$(EMENV) cmake --build $(WASM)-prof -j $(JOBS)

serve-web: web
	node tests/web/serve.mjs $(WEB) $(PORT)

# For a phone on the same network: HTTPS (the sensors need it) with a self-signed certificate.
serve-web-https: web
	@mkdir -p build/tls
	@[ -f build/tls/cert.pem ] || openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj /CN=bowkeep \
	  -keyout build/tls/key.pem -out build/tls/cert.pem 2>/dev/null
	node tests/web/serve.mjs $(WEB) $(PORT) --host 0.0.0.0 --cert build/tls/cert.pem --key build/tls/key.pem

tests/web/node_modules/.package-lock.json: tests/web/package-lock.json | setup
	cd tests/web && npm ci --no-audit --no-fund

# The browser test drives build/web in headless Chromium and compares with the desktop program;
# the drag test plays a round aiming by dragging on a phone whose sensors stay silent; the Firefox
# test drives the page in Firefox ESR on a virtual X server (WebGL 2 through Mesa).
test-web: web build tests/web/node_modules/.package-lock.json
	node tests/web/browser-test.mjs $(WEB) $(RELEASE)/bowkeep build/web-test
	node tests/web/drag-test.mjs $(WEB) build/web-test
	node tests/web/fingers-test.mjs $(WEB) build/web-test
	node tests/web/credits-test.mjs $(WEB) build/web-test
	if command -v xvfb-run >/dev/null; then xvfb-run -a -s "-screen 0 1280x1024x24" node tests/web/firefox-test.mjs $(WEB) build/web-test; \
	else node tests/web/firefox-test.mjs $(WEB) build/web-test; fi

# The benchmarks are not part of `make build` (nor of the tests); this builds and runs each one,
# the drawn frame's in a virtual X server.
bench: setup $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	cd $(RELEASE)/bench && for b in bench_*; do \
	  case $$b in bench_scene_frame) xvfb-run -a -s "-screen 0 1280x720x24" ./$$b ;; *) ./$$b ;; esac || exit 1; done

# The list cmake writes of what it installed is not kept: `sudo make install` would leave it
# owned by root in the build folder, where later installs (the install test) must write it.
# The installed game is stripped of its debugging information, as the package's is.
install: setup $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target bowkeep bowkeep_manual bk_copyright
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)" --strip
	rm -f $(RELEASE)/install_manifest.txt

# Removes what `make install` put below PREFIX (give the same PREFIX and DESTDIR).
uninstall:
	rm -rf "$(DESTDIR)$(PREFIX)/share/bowkeep" "$(DESTDIR)$(PREFIX)/share/doc/bowkeep"
	rm -f "$(DESTDIR)$(PREFIX)/bin/bowkeep" "$(DESTDIR)$(PREFIX)/share/applications/bowkeep.desktop" \
	  "$(DESTDIR)$(PREFIX)/share/man/man6/bowkeep.6.gz" \
	  "$(DESTDIR)$(PREFIX)"/share/icons/hicolor/*/apps/bowkeep.png "$(DESTDIR)$(PREFIX)"/share/icons/hicolor/scalable/apps/bowkeep.svg

deb: setup $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target bowkeep bowkeep_manual bk_copyright
	cd $(RELEASE) && cpack

# The bot plays 300 game minutes in the release build (1/30 s frames): the objects at round starts
# and the resident memory must stay within 10 % of what they were after the first ten minutes.
# `make soak-long` plays 600, `make soak-asan` 60 under the sanitizers; `make test` plays 30.
soak: build
	BOWKEEP_SOAK_MINUTES=300 $(RELEASE)/tests/test_rounds --gtest_filter='Soak.*'

soak-long: build
	BOWKEEP_SOAK_MINUTES=600 $(RELEASE)/tests/test_rounds --gtest_filter='Soak.*'

soak-asan: asan
	BOWKEEP_SOAK_MINUTES=60 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(ASAN)/tests/test_rounds --gtest_filter='Soak.*'

# A game killed with SIGKILL at random moments while it recovers a damaged settings file and saves
# must lose nothing: 600 kills of the settings store in a process of its own and 600 of the program;
# `make test` makes 60 and 30.
kill-test: build
	BOWKEEP_KILLS=600 $(RELEASE)/tests/test_storage --gtest_filter='KillTest.*'
	BOWKEEP_KILLS=600 BOWKEEP_ASSETS=$(CURDIR)/assets $(RELEASE)/tests/test_script --gtest_filter='KillTest.*'

clean:
	rm -rf build
