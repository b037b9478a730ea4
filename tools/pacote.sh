#!/usr/bin/env bash
# Builds the Debian package of Redilon: installs what is missing, builds the
# program (release build, folder build-pacote) and runs CPack. The package
# lands in build-pacote/ (redilon_VERSÃO_ARQ.deb); lintian checks it.
#   sudo apt install ./build-pacote/redilon_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
cmake -S . -B build-pacote -G Ninja -DCMAKE_BUILD_TYPE=Release -DREDILON_TESTS=OFF >/dev/null
cmake --build build-pacote -j "$(nproc 2>/dev/null || echo 2)" --target redilon
(cd build-pacote && cpack --config CPackConfig.cmake)
deb=$(ls -t build-pacote/redilon_*.deb | head -1)
lintian "$deb" 2>/dev/null || true
echo "Pacote: $deb"
