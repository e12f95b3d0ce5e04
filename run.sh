#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program by its name: the first in the
# project's list (Corvalen) when none is given.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset default >/dev/null
# The programs, one a line, as their folders describe them (cmake/ProgramList.cmake).
mapfile -t programs <build/programs.txt
program="${1:-${programs[0]}}"
if ! printf '%s\n' "${programs[@]}" | grep -qxF -- "$program"; then
    echo "usage: $0 [$(IFS='|' && echo "${programs[*]}")]" >&2
    exit 2
fi
# All the programs and their files, so that cmake --install works after this.
cmake --build --preset default --target installable
exec "build/bin/$program"
