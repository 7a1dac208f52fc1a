# Thin entry points; the real builds are CMake (shell/) and npm (web/).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps web host run test lint format bench fuzz package dev clean

all: host

deps:
	scripts/install-deps

# The front end is rebuilt when anything it is built from is newer than its
# last build (dist/index.html): web/ outside its installed packages and test
# output, the API origin it reads, and npm ci's stamp.
WEB_CHANGED = find web shell/src/config/api-origin.txt web/node_modules/.install-stamp \
  \( -path web/node_modules -o -path web/test-results \) -prune -o -newer dist/index.html -print

web: deps
	@if [ ! -f dist/index.html ] || [ -n "$$($(WEB_CHANGED) | head -n 1)" ]; then \
	  echo "cd web && npm run build"; cd web && npm run build; \
	else echo "web: dist/ is up to date"; fi

# A plain configure builds the product alone; make test asks for the tests,
# the automation and development builds and warnings as errors on top.
# Options once set stay in $(BUILD)'s cache.
HOST_OPTIONS ?=
TEST_OPTIONS = -DBUILD_TESTING=ON -DSORTIVO_AUTOMATION=ON -DSORTIVO_DEV=ON -DSORTIVO_WERROR=ON

host: web
	cmake -S shell -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(HOST_OPTIONS)
	cmake --build $(BUILD) -j$(JOBS)

# Builds everything and opens the application window.
run: host
	$(BUILD)/sortivo

# Builds everything and runs every test suite.
test: HOST_OPTIONS += $(TEST_OPTIONS)
test: host
	scripts/run-tests $(BUILD)

# Debian package of the Release build: $(BUILD)/sortivo_1.0.0_amd64.deb.
package: host
	cmake --build $(BUILD) --target package

# Vite dev server with hot reload plus the development build of the host
# (build-dev/sortivo-dev) whose window shows it.
dev: deps
	scripts/dev

# Benchmarks beside their floors (handler, scan to ready, start-up and
# memory, bundle bytes), printed as tables; windows run on a virtual display.
bench: web
	scripts/bench

# The fuzz targets for five minutes each.
fuzz: deps
	scripts/fuzz 300

lint: deps
	scripts/check-format

format: deps
	clang-format -i $$(git ls-files 'shell/*.cpp' 'shell/*.h' 'shell/*.c')
	cd web && npx prettier --write .

clean:
	rm -rf $(BUILD) build-* dist
