#!/usr/bin/env bash
# Builds the benchmarks and runs them against a private server of their own.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target bench_dados bench_relatorios bench_acoes bench_abertura bench_chamada bench_recepcao bench_movimento bench_grupos bench_ministerio bench_seguimento bench_solicitacoes bench_escala gera_conferencia retardo
bash tools/dbserver.sh start var/bench
trap 'bash tools/dbserver.sh stop var/bench' EXIT
export MYSQL_UNIX_PORT="$top/var/bench/mysqld.sock" QT_QPA_PLATFORM=offscreen
for b in bench_acoes bench_dados bench_relatorios bench_abertura bench_chamada bench_recepcao bench_movimento bench_grupos bench_ministerio bench_seguimento bench_solicitacoes; do
  "build/bench/$b"
done
# The actions on the demo and on a conference's database (100 churches, 10
# years by default; a smaller one with, e.g., ESCALA="20 2"). The conference
# stays in var/bench between runs of the same size.
# shellcheck disable=SC2086
build/bench/bench_escala ${ESCALA:-100 10}
