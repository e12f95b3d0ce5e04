#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program: Corvalen (the default), Velmora or
# Quimbrel.
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-Corvalen}"
case "$program" in
Corvalen | Velmora | Quimbrel) ;;
*) echo "usage: $0 [Corvalen|Velmora|Quimbrel]" >&2; exit 2 ;;
esac
tools/setup.sh
cmake --preset default >/dev/null
# All three programs and their files, so that cmake --install works after this.
cmake --build --preset default --target installable
exec "build/bin/$program"
