# The two commands: `make demo` runs the main job, `make test` every test.
# Both install what they need first (Debian packages, as root).

.PHONY: demo dist placards test native test-native test-sanitize test-win32 test-fuzz-replay bench fuzz fuzz-coverage live-screenshot clean

NATIVE := build/native

# NATIVE_TARGETS, when given, builds only those targets (and what they need).
NATIVE_TARGETS ?=
native:
	@tools/deps.sh demo
	cmake --preset native
	cmake --build --preset native $(if $(NATIVE_TARGETS),--target $(NATIVE_TARGETS))

# The start of engine 3 and an ILS approach, flown on the default cockpit:
# their timelines, pictures of the panel at the moments that matter and
# their sound tracks, all in DEMO; and the pilot's guide, in DEMO/guide.
DEMO := $(NATIVE)/demo

demo: NATIVE_TARGETS = panelhost
demo: native
	@mkdir -p $(DEMO)
	$(NATIVE)/panelhost run --panel panels/cockpit.cfg --pictures $(DEMO) --wav $(DEMO)/engine3_start.wav scenarios/engine3_start.scn
	$(NATIVE)/panelhost run --pictures $(DEMO) --wav $(DEMO)/ils_approach.wav scenarios/ils_approach.scn
	$(NATIVE)/panelhost guide -o $(DEMO)/guide
	@echo "demo: pictures of the panel (engine3_start-*.png, ils_approach-*.png) and the sound tracks" \
	      "(engine3_start.wav, ils_approach.wav) in $(DEMO)/; the pilot's guide in $(DEMO)/guide/index.html"

# The default cockpit's window backgrounds, lettered with the placards of
# its unlettered lamps, buttons and switches (tools/art/placards.cpp), drawn
# again into panels/ beside cockpit.cfg, which names them.
placards: NATIVE_TARGETS = draw_placards
placards: native
	$(NATIVE)/draw_placards panels/cockpit.cfg --module $(NATIVE)/Vorlan.gau

# The install bundle, build/dist/Vorlan-VERSION.zip: the 32-bit Vorlan.gau
# and the default cockpit as panel.cfg under panel/, the sound pack under
# Sound/, and the install note; made by the Windows build (tools/dist.sh),
# the same bytes from the same tree.
DIST := build/dist

dist:
	@tools/deps.sh win32
	cmake --preset win32
	cmake --build --preset win32 --target dist
	@mkdir -p $(DIST)
	@rm -f $(DIST)/Vorlan-*.zip
	@cp build/win32/dist/Vorlan-*.zip $(DIST)/
	@cd $(DIST) && for f in Vorlan-*.zip; do echo "dist: $(DIST)/$$f, sha256 $$(sha256sum $$f | cut -d' ' -f1)"; done

# Every suite, side by side, each in a build folder of its own: natively,
# under the address and undefined-behaviour sanitizers, and under wine
# against the real 32-bit Vorlan.gau. It ends with one line per suite and
# fails when a suite fails or cannot run; VORLAN_SKIP_WIN32=1 lets a Windows
# suite that cannot run (no mingw-w64 or wine to be had) pass as not run.
test:
	@tools/test.sh

# One suite alone.
test-native test-sanitize test-win32 test-fuzz-replay:
	@tools/test.sh $(@:test-%=%)

# The fuzz targets for FUZZ_SECONDS each (default 600), side by side, from
# their committed corpora; FUZZ_TARGETS picks some (module,
# config, scenario, cli, bitmap, render, server). Then
# fuzz-coverage tells which gauges' functions the corpora reach.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?=
fuzz:
	@tools/fuzz.sh run $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-coverage:
	@tools/fuzz.sh coverage $(FUZZ_TARGETS)

# Every benchmark (bench/), each run 9 times and its median reported with
# the other figures of the runs. `panelhost bench` tells the ratios.
bench: native
	$(NATIVE)/vorlan_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

# The README's pictures: the live panel on the default cockpit
# (docs/live-panel.png) and the contact sheet of every gauge
# (docs/contact-sheet.png).
live-screenshot: native
	@tools/deps.sh native
	PANELHOST=$(NATIVE)/panelhost node tests/browser/screenshot.mjs docs/live-panel.png
	$(NATIVE)/panelhost sheet -o docs/contact-sheet.png

clean:
	rm -rf build
