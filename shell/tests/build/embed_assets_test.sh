#!/usr/bin/env bash
# The asset generator as the build runs it: a missing front end stops it with
# its own message; an unchanged input only touches the stamp; a change
# recompresses; a write that fails (a full disk, simulated with a file size
# limit) leaves the previous outputs whole and the stamp stale.
# Usage: embed_assets_test.sh EMBED_ASSETS FIXTURE_SITE
set -uo pipefail
generator=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
contains() { [[ "$1" == *"$2"* ]]; }

dist="$work/dist"
out="$work/out"
stamp="$out/t_assets.stamp"
embed() {
  "$generator" --dist "$dist" --out "$out" --name t --require /index.html --stamp "$stamp" 2>&1
}
snapshot() { (cd "$out" && sha256sum t_assets.bin t_assets.S t_assets.cpp t_assets.txt t_assets.stamp); }

# ---- missing front end
status=0
said=$(embed) || status=$?
check "a missing dist/ fails" [ "$status" -ne 0 ]
check "a missing dist/ says to build the front end" contains "$said" "$dist is missing: build the front end first"

# ---- first run
cp -r "$fixture" "$dist"
said=$(embed)
check "the first run compresses" contains "$said" "compressed"
check "the first run writes every output and the stamp" [ -s "$out/t_assets.bin" -a -s "$out/t_assets.cpp" -a -s "$stamp" ]

# ---- unchanged: no compression, stamp touched, nothing rewritten
before=$(snapshot)
cpp_time=$(stat -c %Y.%N "$out/t_assets.cpp")
touch -d '2000-01-01' "$stamp"
said=$(embed)
check "an unchanged dist/ is not compressed again" contains "$said" "up to date"
check "an unchanged dist/ changes no output" [ "$(snapshot)" = "$before" ]
check "an unchanged dist/ leaves the sources' time stamps" [ "$(stat -c %Y.%N "$out/t_assets.cpp")" = "$cpp_time" ]
check "an unchanged dist/ touches the stamp" [ "$(stat -c %Y "$stamp")" -gt 946684800 ]

# ---- a changed file: compressed again
echo "changed" >>"$dist/assets/app.css"
said=$(embed)
check "a changed file is compressed again" contains "$said" "compressed"
check "a changed file changes the table" [ "$(snapshot)" != "$before" ]

# ---- a failing write: the old outputs stay whole, the stamp stays stale
before=$(snapshot)
head -c 65536 /dev/urandom >"$dist/noise.bin"
status=0
said=$(bash -c 'trap "" XFSZ; ulimit -f 16; "$@"' limited "$generator" --dist "$dist" --out "$out" \
  --name t --require /index.html --stamp "$stamp" 2>&1) || status=$?
check "a failing write fails the run" [ "$status" -ne 0 ]
check "a failing write is reported" contains "$said" "cannot write $out/t_assets.bin"
check "a failing write keeps the previous outputs and stamp" [ "$(snapshot)" = "$before" ]
check "a failing write leaves no temporary file" [ -z "$(find "$out" -name '*.tmp-*')" ]
said=$(embed)
check "the run after a failed one compresses" contains "$said" "compressed"
check "the run after a failed one embeds the new file" grep -q '^/noise.bin' "$out/t_assets.txt"

echo "$failures failed"
[ "$failures" -eq 0 ]
