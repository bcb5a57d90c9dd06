# The two commands a new player or developer needs: `make run` and `make test`.
# Both install whatever Debian packages are missing first.

FUZZ_SECONDS ?= 20
PREFIX ?= /usr/local

.PHONY: all setup build run install package screenshots test test-default test-sanitize fuzz bench match \
	format format-check clean

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	@scripts/run.sh build/default

# Both programs, the menu entry, the icons and the metainfo under PREFIX (DESTDIR is honoured).
install: build
	cmake --install build/default --prefix "$(PREFIX)"

# The Debian package, build/default/zeltrin_VERSION_ARCH.deb.
package: build
	cd build/default && cpack -G DEB

# The screenshots in docs/, taken from the real game under Xvfb.
screenshots: build
	@scripts/screenshots.sh build/default docs

test: setup format-check test-default test-sanitize fuzz

test-default:
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# A short, bounded run of every fuzz target, FUZZ_SECONDS each; FUZZ_SECONDS=600 make fuzz for a
# longer one.
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz
	@scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	@scripts/bench.sh build/default
	@scripts/startup_bench.sh build/default

# The searching levels against each other and the designed computer, on 15 x 15 and 19 x 19:
# a few hundred openings, each played with both colours (MATCH_OPTIONS=--openings 50 for a quick one).
MATCH_OPTIONS ?= --openings 200
match: build
	nice build/default/bench/zeltrin_match --ladder --threads 2 $(MATCH_OPTIONS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: setup
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
