# The two commands of the README: `make run` and `make test`; and `make deb`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
DEB_BUILD  ?= build-deb
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
# The tests build with warnings as errors; a player's build does not.
TEST_FLAGS := -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: run test deb build build-asan test-plain test-asan clean

# A build made by `make run` leaves the tests out, unless `make test` has configured it.
run:
	@tools/install-deps.sh build
	@[ -f $(BUILD)/CMakeCache.txt ] || \
	  cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tarvel
	$(BUILD)/tarvel

test: test-plain test-asan

build:
	@tools/install-deps.sh build test bench
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_FLAGS) \
	  -DTARVEL_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan:
	@tools/install-deps.sh build test
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug $(TEST_FLAGS) -DTARVEL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# tarvel_<version>_<arch>.deb in $(DEB_BUILD), built as a distribution would: no tests.
deb:
	@tools/install-deps.sh build deb
	cmake -S . -B $(DEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack
	@ls $(DEB_BUILD)/tarvel_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD)
