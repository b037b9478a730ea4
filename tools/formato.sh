#!/usr/bin/env bash
# Checks that every C++ source of the tree is as clang-format writes it
# (.clang-format at the top). With --corrige, rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format ausente: formato não conferido"; exit 0; }
arquivos=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = --corrige ]; then
  clang-format -i $arquivos
  exit 0
fi
falhas=0
for f in $arquivos; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || { echo "formato: $f (tools/formato.sh --corrige)"; falhas=1; }
done
exit $falhas
