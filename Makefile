# The two commands of the README: `make run` and `make test`; and `make deb`. The builds are
# the presets of CMakePresets.json: dev in build/, asan in build-asan/, deb in build-deb/,
# windows-check in build-windows-check/, windows in build-windows/.
JOBS ?= $(shell nproc)

.PHONY: run test deb build build-asan test-plain test-asan windows-check windows clean

# A build made by `make run` leaves the tests out, unless `make test` has configured it.
run:
	@tools/install-deps.sh build
	@[ -f build/CMakeCache.txt ] || \
	  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build build -j $(JOBS) --target tarvel
	build/tarvel

test: test-plain test-asan

build:
	@tools/install-deps.sh build test bench
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

build-asan:
	@tools/install-deps.sh build test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-plain: build
	ctest --preset dev -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

# The layers without Qt and their tests cross-built for Windows (linked statically, so that
# they need no MinGW runtime DLLs beside them) and run under Wine, in a Wine
# prefix of their own, made before the build lists the tests through Wine.
windows-check: export WINEPREFIX := $(CURDIR)/build-windows-check/wine
windows-check:
	@tools/install-deps.sh build windows-check
	cmake --preset windows-check
	tools/wine-run.sh wineboot --init
	cmake --build --preset windows-check -j $(JOBS)
	ctest --preset windows-check -j $(JOBS)

# The whole game for Windows: Qt built for Windows once into WINDOWS_CACHE, the host tools
# that record the art and render the icon, the game, its tools and tests cross-built, the zip
# and the installer in build-windows/, and the tests run under Wine.
WINDOWS_CACHE ?= $(HOME)/.cache/tarvel-windows
windows: export WINEPREFIX := $(CURDIR)/build-windows/wine
windows:
	@tools/install-deps.sh build windows
	tools/windows/qt.sh $(WINDOWS_CACHE)
	cmake --preset windows-host-tools
	cmake --build --preset windows-host-tools -j $(JOBS)
	cmake --preset windows -DTARVEL_WINDOWS_QT=$(WINDOWS_CACHE)/qt6-win64
	tools/wine-run.sh wineboot --init
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target windows_packages
	ctest --preset windows -j $(JOBS)
	@ls -l build-windows/tarvel-*-win64.zip build-windows/tarvel-*-setup.exe

# tarvel_<version>_<arch>.deb in build-deb/, built as a distribution would: with its flags, no
# tests. Then lintian, the program's hardening and the package's size are checked.
deb:
	@tools/install-deps.sh build deb
	cmake --preset deb
	cmake --build --preset deb -j $(JOBS)
	cd build-deb && cpack
	@for deb in build-deb/tarvel_*.deb; do tests/packaging/deb.sh "$$deb" || exit 1; done
	@ls build-deb/tarvel_*.deb

clean:
	rm -rf build build-asan build-deb build-windows-check build-windows build-windows-host-tools
