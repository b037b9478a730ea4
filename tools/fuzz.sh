#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given time.
#   tools/fuzz.sh [segundos]     (default 60)
# The quoting target talks to a private server of its own (build-fuzz/db).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
secs=${1:-60}
out=build-fuzz
mkdir -p "$out"
CXX=${CXX_FUZZ:-clang++}
# The settings' built-in server entries (the fuzzers never connect through them).
defs=(-DREDILON_SERVIDOR_LOCAL='"localhost|"' -DREDILON_SERVIDOR_REDE='"servidor-escritorio|"'
      -DREDILON_SERVIDOR_REMOTO='"localhost|redilon-demo"')
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I src $(pkg-config --cflags Qt6Core Qt6Gui libmariadb)"
libs="$(pkg-config --libs Qt6Core Qt6Gui libmariadb)"
data_src="src/data/texto.cpp src/data/sql.cpp src/data/erro.cpp src/data/ambiente.cpp src/data/configuracao.cpp src/data/conexao.cpp"

build() {
  local name=$1; shift
  if [ ! -x "$out/$name" ] || [ -n "$(find tests/fuzz src/data -newer "$out/$name" -name '*.cpp' -o -newer "$out/$name" -name '*.h' | head -1)" ]; then
    # Consulta is a QObject: run moc for it.
    /usr/lib/qt6/libexec/moc src/data/consulta.h -o "$out/moc_consulta.cpp"
    $CXX $flags "${defs[@]}" "$@" $data_src src/data/consulta.cpp "$out/moc_consulta.cpp" -o "$out/$name" $libs
  fi
}
build fuzz_texto tests/fuzz/fuzz_texto.cpp
build fuzz_aspas tests/fuzz/fuzz_aspas.cpp

bash tools/dbserver.sh start "$out/db" >/dev/null
trap 'bash tools/dbserver.sh stop "$out/db" >/dev/null' EXIT
export MYSQL_UNIX_PORT="$top/$out/db/mysqld.sock" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
status=0
for t in fuzz_texto fuzz_aspas; do
  mkdir -p "$out/corpus_$t"
  echo "== $t (${secs}s)"
  "$out/$t" -max_total_time="$secs" -max_len=4096 -print_final_stats=1 "$out/corpus_$t" tests/fuzz/semente 2>&1 | tail -4 || status=1
done
exit $status
