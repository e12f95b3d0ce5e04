#!/usr/bin/env bash
# Checks what the repository keeps clean and exits non-zero when anything is found:
#   every tracked *.h and *.cpp under clang-format, with the repository's .clang-format;
#   every tracked *.sh, run.sh, test.sh and .ci/run under ShellCheck, following what they source.
# Tables kept aligned by hand lie inside "// clang-format off" ... "// clang-format on".
# "tools/lint.sh --list" prints the files it checks and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t cxx < <(git ls-files '*.h' '*.cpp')
mapfile -t scripts < <(git ls-files '*.sh' run.sh test.sh .ci/run | sort -u)

if [ "${1:-}" = --list ]; then
    printf 'clang-format %s\n' "${cxx[@]}"
    printf 'shellcheck %s\n' "${scripts[@]}"
    exit 0
fi

for tool in clang-format shellcheck; do
    command -v "$tool" >/dev/null || { echo "lint: $tool is missing (tools/setup.sh)" >&2; exit 2; }
done

status=0
echo "clang-format: ${#cxx[@]} files"
clang-format --dry-run --Werror "${cxx[@]}" || status=1
echo "shellcheck: ${#scripts[@]} files"
shellcheck -x "${scripts[@]}" || status=1
[ $status = 0 ] && echo "lint: nothing found"
exit $status
