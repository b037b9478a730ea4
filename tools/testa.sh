#!/usr/bin/env bash
# Builds and runs every test: installs what is missing, builds what is out of
# date, runs a few seconds of each fuzz target, the suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the suite itself against a
# private MariaDB server (CTest starts and stops it). Ends with CTest's summary
# of the main suite; exits non-zero when anything failed.
#   REDILON_SEM_SANITIZER=1  skips the sanitizer pass
#   REDILON_SEM_FUZZ=1       skips the fuzz targets
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# The free disk, before and after: what the builds and the test servers take
# is the first thing to look at when a run on a new machine fails.
livre() { echo "== disco livre ($1): $(df -Ph . | awk 'NR==2 {print $4}')"; }
livre "início"

status=0
bash tools/camadas.sh || { echo "FALHA: inclusão acima da camada"; status=1; }
bash tools/formato.sh || { echo "FALHA: formato do código (tools/formato.sh --corrige)"; status=1; }
build_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

if [ "${REDILON_SEM_FUZZ:-0}" != 1 ]; then
  bash tools/fuzz.sh "${REDILON_FUZZ_SEGUNDOS:-5}" || { echo "FALHA: alvo de fuzzing"; status=1; }
fi
if [ "${REDILON_SEM_SANITIZER:-0}" != 1 ]; then
  build_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DREDILON_SANITIZE=ON
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 900 || { echo "FALHA: testes sob sanitizadores"; status=1; }
fi
build_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ $status -eq 0 ] || echo "(as passadas anteriores falharam; veja acima)"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 900 || status=1
livre "fim"
exit $status
