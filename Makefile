# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test sanitize bench gallery references clean

all: build

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the aquarium on the desktop; without a desktop it runs in a virtual
# X display for a few seconds and leaves build/screenshot.png. Builds the
# program alone (with the assets it embeds), none of the tests.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vantrel
	@bash scripts/run $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The unit tests once more, built with AddressSanitizer and UBSan.
sanitize: setup
	@cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS) --target vantrel_fish_tests vantrel_tests
	@cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=0 ./tests/vantrel_fish_tests --gtest_brief=1
	@cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=0 ./tests/vantrel_tests --gtest_brief=1

# Draws the reference frames of gui.test_reference_frames anew into
# tests/reference/, after an intended change to what the screen shows.
references: build
	@RENEW=1 bash tests/gui/test_reference_frames.sh $(BUILD)/vantrel $(BUILD)/gui-artifacts

bench: build
	@bash scripts/bench $(BUILD)

clean:
	@rm -rf $(BUILD)

.PHONY: fuzz

# Fuzzes the picture parsing, a photo's EXIF orientation, the settings file
# and the music files' program streams with libFuzzer, each for FUZZ_SECONDS
# (default 60).
fuzz: setup
	@bash scripts/fuzz

# Writes the built-in pictures and a sheet of every fish species, seen from
# the side and from above, as PNG files to $(BUILD)/gallery/, and the dialogs
# with every control in each state to $(BUILD)/gallery/dialogs/.
gallery: configure
	@bash scripts/gallery $(BUILD)
