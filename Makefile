# The two commands: `make demo` runs the main job, `make test` every test.
# Both install what they need first (Debian packages, as root).

.PHONY: demo test native win32 test-native test-sanitize test-win32 clean

NATIVE := build/native
WIN32  := build/win32

native:
	@tools/deps.sh native
	cmake --preset native
	cmake --build --preset native

demo: native
	$(NATIVE)/panelhost list
	$(NATIVE)/panelhost demo

test-native: native
	ctest --preset native

# The same suites with the address and undefined-behaviour sanitizers. The
# records are packed on 4 bytes as the 32-bit host reads them, so in this
# 64-bit build their pointers sit on 4-byte boundaries: alignment is not
# checked.
test-sanitize: native
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The Windows suite runs under wine against the real Vorlan.gau. Where
# mingw-w64 or wine cannot be had it is reported as not run, never as passed.
test-win32:
	@status=0; tools/deps.sh win32 || status=$$?; \
	if [ $$status -eq 3 ]; then \
	  echo "win32 suite: NOT RUN (mingw-w64 or wine is not installed; see above)"; \
	elif [ $$status -ne 0 ]; then exit $$status; \
	else \
	  cmake --preset win32 && cmake --build --preset win32 && ctest --preset win32; \
	fi

test: test-native test-sanitize test-win32

clean:
	rm -rf build
