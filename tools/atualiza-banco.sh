#!/usr/bin/env bash
# Brings an existing Redilon database up to this version of the program.
#
#   tools/atualiza-banco.sh [opções do cliente mariadb] BANCO
#
# Run it as the database administrator (it creates keys and tables), never with
# the program's own account, which may only read and write rows. The options go
# to the mariadb client as given, e.g.
#   tools/atualiza-banco.sh -h servidor.exemplo -u admin -p pradoweb_ovil
#
# Each step is a file db/atualizacoes/NNN_nome.sql, applied in the order of its
# number and recorded in the table atualizacao_banco in the same run of the
# client, so a step already applied is never applied again. A step that fails
# stops the script: nothing after it runs and it is not recorded, so running the
# script again after the cause is fixed retries it. A new database made from
# db/schema.sql already records every step. Afterwards, every church with its
# own account (tools/nova-igreja.sh) gets its database of views made again.
set -euo pipefail

[ $# -ge 1 ] || { echo "uso: tools/atualiza-banco.sh [opções do cliente mariadb] BANCO" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
banco=${!#}
opcoes=("${@:1:$#-1}")
case "$banco" in
  -*|'') echo "falta o nome do banco (último argumento)" >&2; exit 2 ;;
esac
[[ "$banco" =~ ^[A-Za-z0-9_]+$ ]] || { echo "nome de banco inválido: $banco" >&2; exit 2; }

cliente=$(command -v mariadb || command -v mysql || true)
[ -n "$cliente" ] || { echo "cliente mariadb não encontrado" >&2; exit 1; }

sql() { "$cliente" "${opcoes[@]}" --batch --skip-column-names "$banco" "$@"; }

sql -e "CREATE TABLE IF NOT EXISTS atualizacao_banco (
          passo     VARCHAR(100) NOT NULL,
          aplicado  DATETIME     NOT NULL,
          PRIMARY KEY (passo)
        ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci
          COMMENT='Passos de atualização do banco já aplicados; escrita só por tools/atualiza-banco.sh'"
feitos=$(sql -e "SELECT passo FROM atualizacao_banco")

aplicados=0
shopt -s nullglob
for arquivo in "$top"/db/atualizacoes/[0-9][0-9][0-9]_*.sql; do
  passo=$(basename "$arquivo" .sql)
  [[ "$passo" =~ ^[0-9]{3}_[a-z0-9_]+$ ]] || { echo "nome de passo inválido: $passo" >&2; exit 1; }
  if grep -qxF "$passo" <<<"$feitos"; then
    continue
  fi
  echo "aplicando $passo"
  # The session the program uses (empty codes become 0, dates may be zero).
  if ! { echo "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION';"
         echo "SET NAMES utf8mb4 COLLATE utf8mb4_general_ci;"
         cat "$arquivo"
         echo
         echo "INSERT INTO atualizacao_banco (passo, aplicado) VALUES ('$passo', NOW());"
       } | sql; then
    echo "FALHA no passo $passo: nada depois dele foi aplicado; corrija a causa e rode de novo" >&2
    exit 1
  fi
  aplicados=$((aplicados + 1))
done
if [ $aplicados -eq 0 ]; then
  echo "o banco $banco já está atualizado"
else
  echo "$aplicados passo(s) aplicado(s) ao banco $banco"
fi

# A step may have added or changed a table: every church that has its own
# account gets its views made again, so that no table is left without one (or
# with the columns it had before). The account keeps its password and hosts.
if [ -n "$(sql -e "SHOW TABLES LIKE 'acesso_igreja'")" ]; then
  refeitas=0
  while IFS=$'\t' read -r igreja host; do
    [[ "$igreja" =~ ^[0-9]+$ && "$host" =~ ^[A-Za-z0-9._%:-]+$ ]] \
      || { echo "conta de igreja inesperada: $igreja $host" >&2; exit 1; }
    sql -e "CALL prepara_igreja($igreja, '$host')"
    refeitas=$((refeitas + 1))
  done < <(sql -e "SELECT a.igreja, u.Host FROM acesso_igreja a JOIN mysql.user u ON u.User = a.usuario
                   ORDER BY a.igreja, u.Host")
  [ $refeitas -eq 0 ] || echo "visões refeitas para $refeitas conta(s) de igreja"
fi
