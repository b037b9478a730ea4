#!/usr/bin/env bash
# Runs Redilon on a private demo database: installs what is missing, builds
# what is out of date, starts the private server with the demo data (if it is
# not running) and opens the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target redilon
bash tools/dbserver.sh start var/demo demo
export MYSQL_UNIX_PORT="$top/var/demo/mysqld.sock"

cat <<'TXT'

Banco de demonstração pronto (servidor particular em var/demo).
Usuários de demonstração (senha 123 para todos):
  SUPERVISOR   nível 1, todos os menus (Igreja Central)
  SECRETARIA   nível restrito: Secretaria e Utilitários
  ADMIN2       nível 1 da segunda igreja
Parar o servidor: tools/dbserver.sh stop var/demo
TXT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<'TXT'

Não há tela gráfica (DISPLAY vazio). Para rodar numa tela virtual:
  Xvfb :99 -screen 0 1280x800x24 &  DISPLAY=:99 tools/demo.sh
ou apenas gerar as imagens das janelas: tools/telas.sh
TXT
  exit 0
fi
exec build/src/redilon
