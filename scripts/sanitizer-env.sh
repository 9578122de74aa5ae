# Sourced by the scripts that run sanitizer builds (sanitize.sh, soak.sh, fuzz.sh): a report stops
# the program. Leaks inside third-party libraries (fontconfig's caches, the recogniser's grammar
# lexer) are listed in the suppressions file; ours never are. A script adds its own ASan checks
# to ASAN_OPTIONS after sourcing this.
sanitizer_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$sanitizer_root/tests/sanitize/lsan.supp:print_suppressions=0
unset sanitizer_root
