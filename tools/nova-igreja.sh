#!/usr/bin/env bash
# Gives a church its own database of views and its own account, so that the
# program, signed in as one of its users, sees and writes only its rows.
#
#   tools/nova-igreja.sh [opções do cliente mariadb] BANCO CODIGO
#
# CODIGO is the church's row in the table igreja (add the row first, as
# before). Run it as the database administrator, like tools/atualiza-banco.sh,
# e.g.
#   tools/nova-igreja.sh -h servidor.exemplo -u admin -p pradoweb_ovil 7
# The church gets the database BANCO_igrejaCODIGO, one view per table showing
# only its rows, and an account of the same name (any host) with a random
# password that only the sign-in procedure reads. Running it again for the
# same church keeps its account and password and makes its views again
# (tools/atualiza-banco.sh does that for every church after its steps).
set -euo pipefail

[ $# -ge 2 ] || { echo "uso: tools/nova-igreja.sh [opções do cliente mariadb] BANCO CODIGO" >&2; exit 2; }
codigo=${!#}
banco=${*: -2:1}
opcoes=("${@:1:$#-2}")
[[ "$banco" =~ ^[A-Za-z0-9_]+$ ]] || { echo "nome de banco inválido: $banco" >&2; exit 2; }
[[ "$codigo" =~ ^[0-9]+$ ]] || { echo "código de igreja inválido: $codigo" >&2; exit 2; }

cliente=$(command -v mariadb || command -v mysql || true)
[ -n "$cliente" ] || { echo "cliente mariadb não encontrado" >&2; exit 1; }
sql() { "$cliente" "${opcoes[@]}" --batch --skip-column-names "$banco" "$@"; }

sql -e "CALL prepara_igreja($codigo, '%')"
echo "igreja $codigo: banco e conta $(sql -e "SELECT usuario FROM acesso_igreja WHERE igreja = $codigo")"
