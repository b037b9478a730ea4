#!/usr/bin/env bash
# A private MariaDB server in a folder of its own: own data directory, own unix
# socket, no networking (unless given a --port, see below). Never touches a system server.
#
#   tools/dbserver.sh start DIR [demo|-] [server options...]
#                                         create if needed, start, create the database
#   tools/dbserver.sh stop DIR
#   tools/dbserver.sh status DIR
#
# With "demo", an empty database is loaded with db/schema.sql and db/demo.sql.
# Options after the mode go to the server as they are (the TLS test gives its
# certificates); with --port=N the server also listens on TCP, on 127.0.0.1 only.
set -euo pipefail

cmd=${1:?uso: dbserver.sh start|stop|status DIR [demo]}
dir=${2:?falta a pasta do servidor}
mode=${3:-}
extra=("${@:4}")
rede=--skip-networking
for o in "${extra[@]}"; do
  case $o in --port=*) rede=--bind-address=127.0.0.1 ;; esac
done
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
sock="$dir/mysqld.sock"
pidf="$dir/mysqld.pid"
datadir="$dir/data"
user=$(id -un)

DB_NAME=pradoweb_ovil
DB_USER=pradoweb_igreja
DB_PASS=${REDILON_DB_SENHA:-redilon-demo}

find_bin() { for b in "$@"; do command -v "$b" >/dev/null 2>&1 && { command -v "$b"; return; }; [ -x "/usr/sbin/$b" ] && { echo "/usr/sbin/$b"; return; }; done; return 1; }
MYSQLD=$(find_bin mariadbd mysqld)
INSTALLDB=$(find_bin mariadb-install-db mysql_install_db)
CLIENT=$(find_bin mariadb mysql)
ADMIN=$(find_bin mariadb-admin mysqladmin)

running() { [ -S "$sock" ] && "$ADMIN" --no-defaults -S "$sock" -uroot status >/dev/null 2>&1; }
sql() { "$CLIENT" --no-defaults -S "$sock" -uroot "$@"; }

case "$cmd" in
start)
  if ! running; then
    if [ ! -d "$datadir/mysql" ]; then
      rm -rf "$datadir"
      "$INSTALLDB" --no-defaults --datadir="$datadir" --user="$user" \
        --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 \
        || { cat "$dir/install.log"; exit 1; }
    fi
    # A server of this folder that is still shutting down holds the data files:
    # starting beside it would fail on InnoDB's lock.
    if [ -f "$pidf" ]; then
      old=$(cat "$pidf" 2>/dev/null || true)
      for _ in $(seq 1 600); do [ -n "$old" ] && kill -0 "$old" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$sock" "$pidf"
    # Temporary tables in the folder too: a server starting in a shared /tmp
    # may remove another server's temporary files.
    mkdir -p "$dir/tmp"
    # Durability is traded for speed: this server holds demo and test data only.
    "$MYSQLD" --no-defaults --datadir="$datadir" --socket="$sock" --pid-file="$pidf" --tmpdir="$dir/tmp" \
      "$rede" --user="$user" --log-error="$dir/error.log" \
      --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
      --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --sync-binlog=0 \
      --innodb-buffer-pool-size=128M --innodb-log-file-size=32M \
      --max-connections=200 --skip-name-resolve "${extra[@]}" >/dev/null 2>&1 &
    for _ in $(seq 1 600); do running && break; sleep 0.1; done
    running || { echo "servidor não iniciou; veja $dir/error.log" >&2; tail -20 "$dir/error.log" >&2; exit 1; }
  fi
  # The program's account reads and writes rows of its database and nothing
  # else: its password ships inside the program. Rights over the whole server
  # left by an older version of this script are taken back. Creating databases
  # and tables is done here and by the tests as root, through the socket.
  sql -e "CREATE DATABASE IF NOT EXISTS $DB_NAME CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
          CREATE USER IF NOT EXISTS '$DB_USER'@'localhost' IDENTIFIED BY '$DB_PASS';
          REVOKE ALL PRIVILEGES ON *.* FROM '$DB_USER'@'localhost';
          REVOKE GRANT OPTION ON *.* FROM '$DB_USER'@'localhost';
          GRANT SELECT, INSERT, UPDATE, DELETE ON $DB_NAME.* TO '$DB_USER'@'localhost';"
  if [ "$mode" = demo ]; then
    have=$(sql -N -e "select count(*) from information_schema.tables where table_schema='$DB_NAME'")
    if [ "$have" = 0 ]; then
      sql --init-command="SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'" "$DB_NAME" < "$top/db/schema.sql"
      sql --init-command="SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'" "$DB_NAME" < "$top/db/demo.sql"
    else
      # A demo database made by an earlier version gets the steps it lacks.
      bash "$top/tools/atualiza-banco.sh" --no-defaults -S "$sock" -uroot "$DB_NAME"
    fi
    # The demo runs as an installation does: each church with its own account
    # and database of views, the workstations' account only signing in.
    sql "$DB_NAME" -e "CALL prepara_igrejas('localhost'); CALL restringe_entrada('$DB_USER', 'localhost')" \
      || echo "o banco de demonstração não pôde ser preparado: apague $dir para recriá-lo" >&2
  fi
  ;;
stop)
  if running; then
    "$ADMIN" --no-defaults -S "$sock" -uroot shutdown || true
  fi
  if [ -f "$pidf" ]; then
    pid=$(cat "$pidf" 2>/dev/null || true)
    for _ in $(seq 1 600); do [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  ;;
status)
  if running; then echo "rodando: $sock"; else echo "parado"; exit 1; fi
  ;;
*) echo "comando desconhecido: $cmd" >&2; exit 2 ;;
esac
