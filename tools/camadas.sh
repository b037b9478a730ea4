#!/usr/bin/env bash
# Checks that no source includes a layer above its own:
#   data <- widgets, platform <- forms, reports <- areas (in their order) <- app
# Prints each offending include and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
# Each area needs only those before it: friends (reception) before the groups
# and the ministry that pick them, materials before the ministry (courses).
areas=(secretaria escola_sabatina recepcao materiais grupos ministerio)
permitidas() {
  case $1 in
    data) echo "data" ;;
    widgets) echo "data widgets" ;;
    platform) echo "data widgets platform" ;;
    forms) echo "data widgets forms" ;;
    reports) echo "data widgets reports" ;;
    app) echo "data widgets platform forms reports app ${areas[*]}" ;;
    *)
      local r="data widgets platform forms reports"
      for a in "${areas[@]}"; do
        r="$r $a"
        [ "$a" = "$1" ] && break
      done
      echo "$r" ;;
  esac
}
falhas=0
for pasta in */; do
  pasta=${pasta%/}
  ok=" $(permitidas "$pasta") "
  while IFS=: read -r arquivo linha texto; do
    alvo=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$texto")
    if [[ "$ok" != *" $alvo "* ]]; then
      echo "camada: $arquivo:$linha inclui $alvo (acima de $pasta)"
      falhas=1
    fi
  done < <(grep -Hn '^#include "[a-z_]*/' "$pasta"/*.cpp "$pasta"/*.h 2>/dev/null || true)
done
exit $falhas
