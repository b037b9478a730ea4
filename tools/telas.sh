#!/usr/bin/env bash
# Writes a PNG of every window (login, main window, registered task windows)
# into docs/telas, offscreen, on a private server with the demo data.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target redilon_telas
bash tools/dbserver.sh start var/telas >/dev/null
trap 'bash tools/dbserver.sh stop var/telas >/dev/null' EXIT
MYSQL_UNIX_PORT="$top/var/telas/mysqld.sock" QT_QPA_PLATFORM=offscreen REDILON_TESTE_BANCO=t_telas \
  build/tools/redilon_telas "${1:-docs/telas}"
