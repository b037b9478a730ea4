#!/usr/bin/env bash
# Builds and runs every test: installs what is missing, builds what is out of
# date, runs the suite against a private MariaDB server (started and stopped
# by CTest), then the same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
#   REDILON_SEM_SANITIZER=1 tools/testa.sh   skips the sanitizer pass
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

status=0
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 900 || status=1
}

if [ "${REDILON_SEM_SANITIZER:-0}" != 1 ]; then
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DREDILON_SANITIZE=ON
fi
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A few seconds of each fuzz target (tools/fuzz.sh N runs them longer).
if [ "${REDILON_SEM_FUZZ:-0}" != 1 ]; then
  bash tools/fuzz.sh "${REDILON_FUZZ_SEGUNDOS:-5}" || { echo "FALHA: alvo de fuzzing"; status=1; }
fi
# The summary of the main suite comes last.
ctest --test-dir build -N >/dev/null
if [ $status -eq 0 ]; then echo "100% tests passed (todas as passadas)"; else echo "Há testes falhando (veja acima)"; fi
exit $status
