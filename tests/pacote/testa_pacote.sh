#!/usr/bin/env bash
# The Debian package as an office gets it: built by CPack from this build,
# its control data, its files unpacked (dpkg-deb -x), Debian's checker
# (lintian) without errors, and the unpacked program started offscreen up to
# its login window against a private server with the demo data.
#   testa_pacote.sh BUILD VERSAO
set -euo pipefail
build=$(cd "${1:?falta a pasta do build}" && pwd)
versao=${2:?falta a versão}
top=$(cd "$(dirname "$0")/../.." && pwd)

# The unpacked program reads the installed settings like an installed one:
# on a machine that has them it would not use the private server.
if [ -e /etc/redilon/redilon.conf ]; then
  echo "ignorado: /etc/redilon/redilon.conf existe nesta máquina"
  exit 77
fi

tmp=$(mktemp -d)
servidor="$build/db_teste_pacote"
pid=""
limpa() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  bash "$top/tools/dbserver.sh" stop "$servidor" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap limpa EXIT
falha() { echo "FALHA: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/pacote" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; falha "cpack"; }
deb=$(ls "$tmp"/pacote/redilon_*.deb)

# Control data.
[ "$(dpkg-deb -f "$deb" Package)" = redilon ] || falha "nome do pacote"
[ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "versão $(dpkg-deb -f "$deb" Version), esperada $versao"
depende=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libqt6charts6 libmariadb3 libxlsxwriter qt6-translations-l10n; do
  [[ $depende == *"$p"* ]] || falha "Depends sem $p: $depende"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *gstreamer1.0-plugins-good* ]] || falha "Recommends sem gstreamer1.0-plugins-good"

# Files.
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
for f in usr/lib/redilon/redilon usr/lib/redilon/limpo.jpg usr/sbin/redilon-configura-servidor \
  usr/share/applications/redilon.desktop usr/share/icons/hicolor/48x48/apps/redilon.png \
  usr/share/doc/redilon/copyright; do
  [ -e "$raiz/$f" ] || falha "falta $f"
done
[ "$(readlink "$raiz/usr/bin/redilon")" = ../lib/redilon/redilon ] || falha "usr/bin/redilon não aponta o programa"
desktop="$raiz/usr/share/applications/redilon.desktop"
for l in 'Exec=redilon' 'Icon=redilon' 'Name[pt_BR]=Redilon' 'Type=Application'; do
  grep -qxF "$l" "$desktop" || falha "redilon.desktop sem $l"
done

# Debian's checker: warnings are allowed, errors are not.
command -v lintian >/dev/null || falha "lintian ausente (tools/deps.sh o instala)"
lintian --fail-on error "$deb" 2>/dev/null || falha "lintian encontrou erros"

# The unpacked program, offscreen, up to its login window: it connects (with
# the built-in server entries) and checks the database's version, which it
# only does once the login window shows. Nothing goes to its log.
bash "$top/tools/dbserver.sh" start "$servidor" demo >/dev/null
casa="$tmp/casa"
mkdir -p "$casa"
env -i PATH="$PATH" HOME="$casa" QT_QPA_PLATFORM=offscreen MYSQL_UNIX_PORT="$servidor/mysqld.sock" \
  "$raiz/usr/bin/redilon" >"$tmp/saida.log" 2>&1 &
pid=$!
sessoes() {
  "$(command -v mariadb || command -v mysql)" --no-defaults -S "$servidor/mysqld.sock" -uroot -N \
    -e "select count(*) from information_schema.processlist where user='pradoweb_igreja' and db='pradoweb_ovil'"
}
for _ in $(seq 1 100); do
  [ "$(sessoes)" -gt 0 ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/saida.log"; falha "o programa terminou"; }
  sleep 0.1
done
[ "$(sessoes)" -gt 0 ] || { cat "$tmp/saida.log"; falha "o programa não se conectou"; }
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$tmp/saida.log"; falha "o programa terminou"; }
if [ -s "$casa/.config/redilon/redilon.log" ]; then
  cat "$casa/.config/redilon/redilon.log"
  falha "o programa registrou uma falha"
fi
echo "pacote $(basename "$deb"): controle, arquivos, lintian e início conferidos"
