# The sanitizer build of ./test --sanitize: every library and test compiled with
# AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer into build-sanitize/,
# and the sanitizers' options and suppressions set for the tests it runs. Sourced, not run.
#
# A report fails its test: ASan and LSan end the process with an error, UBSan stops at the first
# report (-fno-sanitize-recover). Suppressions cover only Qt's, the system libraries' and the
# browser engine's own reports, each file line with its reason.

diatrofi_sanitize_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The options of one of the *.options files beside this script, ':'-joined, comments dropped.
diatrofi_sanitize_options() {
  grep -v '^\s*\(#\|$\)' "$diatrofi_sanitize_dir/$1" | paste -sd: -
}

diatrofi_build_sanitize() {
  if [ ! -f build-sanitize/CMakeCache.txt ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  fi
  cmake --build build-sanitize -j"$(nproc)"
  ASAN_OPTIONS="$(diatrofi_sanitize_options asan.options)"
  LSAN_OPTIONS="suppressions=$diatrofi_sanitize_dir/lsan.supp:print_suppressions=0"
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$diatrofi_sanitize_dir/ubsan.supp"
  export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
}
