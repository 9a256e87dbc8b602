#!/bin/bash
# SPDX-License-Identifier: MIT
# tools/run-fuzzers must end non-zero when a fuzzer finds something: in a copy of the
# tree, the number format's fuzzer crashes on its first input, and run-fuzzers has to
# say so, after running the other fuzzer too. The copy as it stands ends 0.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$source" && git ls-files -co --exclude-standard -z | tar --null -cf - -T -) | tar -xf - -C "$work"

if ! FUZZ_SECONDS=2 "$work/tools/run-fuzzers" >"$work/sound.log" 2>&1; then
    tail -n 30 "$work/sound.log"
    echo "FAIL: run-fuzzers failed on the fuzzers as they stand" >&2
    exit 1
fi

# The crash a real finding ends in: an abort once the input is read.
sed -i 's|^    if (size < 10)$|    std::abort();\n&|' "$work/tests/fuzz/format_fuzzer.cpp"
grep -q 'std::abort();' "$work/tests/fuzz/format_fuzzer.cpp" || { echo "FAIL: the crash was not put in" >&2; exit 1; }
status=0
FUZZ_SECONDS=2 "$work/tools/run-fuzzers" >"$work/finding.log" 2>&1 || status=$?
if [ $status -eq 0 ]; then
    tail -n 30 "$work/finding.log"
    echo "FAIL: run-fuzzers ended 0 although the format fuzzer crashed" >&2
    exit 1
fi
for awaited in "deadly signal" "fuzzing triangle" "a finding or a failure in: format"; do
    grep -qF "$awaited" "$work/finding.log" || {
        tail -n 30 "$work/finding.log"
        echo "FAIL: run-fuzzers ended $status but its output lacks \"$awaited\"" >&2
        exit 1
    }
done
echo "run-fuzzers ends $status on the format fuzzer's crash, after running the triangle fuzzer too"
