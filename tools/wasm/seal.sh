#!/usr/bin/env bash
# Seals a laid-out folder of the web edition: writes its service worker from web/sw.js with each
# file's digest and a cache name made of them (any changed file makes a new sw.js, which the
# browsers find on their next visit), then the brotli and gzip copies beside the files that
# compress, for a server that sends them as they are (docs/web.md).
#   seal.sh FOLDER [--no-copies]   (--no-copies: the service worker alone, for a quick check)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
folder=${1:?the folder of the web edition}
copies=yes
[ "${2:-}" = --no-copies ] && copies=no
cd "$folder"
rm -f ./*.br ./*.gz sw.js

# Each file with "sha256-" and the base64 digest of its content, as a request's integrity names
# it, the start page also as the folder itself; on the first line, the cache's name, made of
# the digests.
sealed=$(find . -type f ! -path './licenze/*' | sed 's|^\./||' | LC_ALL=C sort | python3 -c '
import base64, hashlib, json, sys
entries = []
for name in sys.stdin.read().split():
    with open(name, "rb") as f:
        entries.append([name, "sha256-" + base64.b64encode(hashlib.sha256(f.read()).digest()).decode()])
entries.insert(0, ["./", dict(entries)["index.html"]])
print(hashlib.sha256(json.dumps(entries).encode()).hexdigest()[:16])
print(json.dumps(entries)[1:-1])')
sed -e "s|@CONTENT_DIGEST@|$(head -n1 <<<"$sealed")|" -e "s|@FILE_LIST@|$(tail -n1 <<<"$sealed")|" \
    "$root/web/sw.js" >sw.js

# The module takes brotli's slowest level: a quarter of a minute here, half a megabyte less for
# every student's first visit.
[ $copies = yes ] || exit 0
pids=()
for file in ./*.wasm ./*.js ./*.html ./*.css; do
    gzip -9 -n -k "$file"
    brotli -q 11 -k "$file" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
