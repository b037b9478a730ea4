#!/bin/bash
# Writes the database server settings of an installed Redilon:
# /etc/redilon/redilon.conf, owned by root and the group "redilon", mode 0640:
# only the group's members (the program's users) and root read it, since it
# holds the password of the database account.
#
#   redilon-configura-servidor [--arquivo ARQUIVO] [--grupo GRUPO]
#
# Asks for each value; Enter keeps the value shown between brackets (the
# current file's, else the usual one). Passwords are typed without echo and
# never shown. Run as root. Add each user of the program to the group:
#   adduser NOME redilon
set -euo pipefail

arquivo=/etc/redilon/redilon.conf
grupo=redilon
while [ $# -gt 0 ]; do
  case $1 in
    --arquivo) arquivo=${2:?falta o arquivo}; shift 2 ;;
    --grupo) grupo=${2:?falta o grupo}; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "opção desconhecida: $1" >&2; exit 2 ;;
  esac
done

# Current values (the file's), or the usual ones.
declare -A v=([servidor1]=localhost [servidor2]=servidor-escritorio [servidor3]="" [usado]=3 [ca]="")
if [ -r "$arquivo" ]; then
  while IFS= read -r linha || [ -n "$linha" ]; do
    linha=${linha#"${linha%%[![:space:]]*}"}
    case $linha in ''|'#'*) continue ;; esac
    [[ $linha == *=* ]] || continue
    nome=${linha%%=*}; valor=${linha#*=}
    nome=${nome%"${nome##*[![:space:]]}"}
    valor=${valor#"${valor%%[![:space:]]*}"}; valor=${valor%"${valor##*[![:space:]]}"}
    v[$nome]=$valor
  done < "$arquivo"
fi

pergunta() { # name, question, check
  local nome=$1 texto=$2 confere=$3 resposta
  while :; do
    read -r -p "$texto [${v[$nome]:-}]: " resposta || { echo; exit 1; }
    [ -n "$resposta" ] || resposta=${v[$nome]:-}
    if $confere "$resposta"; then v[$nome]=$resposta; return; fi
  done
}
senha() { # name, question
  local nome=$1 texto=$2 resposta atual=""
  [ -n "${v[$nome]:-}" ] && atual=" [Enter mantém a atual]"
  read -r -s -p "$texto$atual: " resposta || { echo; exit 1; }
  echo
  [ -n "$resposta" ] && v[$nome]=$resposta
  return 0
}
host_ok() { [[ -n $1 && $1 != *[[:space:]\|]* ]] || { echo "  nome inválido (sem espaços nem \"|\")"; return 1; }; }
host_opcional() { [ -z "$1" ] || host_ok "$1"; }
porta_ok() { [[ -z $1 || ( $1 =~ ^[0-9]+$ && $1 -le 65535 ) ]] || { echo "  porta inválida"; return 1; }; }
usado_ok() { [[ $1 =~ ^[123]$ ]] || { echo "  responda 1, 2 ou 3"; return 1; }; }
ca_ok() { [[ -z $1 || -r $1 ]] || { echo "  arquivo não encontrado: $1"; return 1; }; }

echo "Servidores do banco de dados do Redilon ($arquivo)"
echo "Conexões com outra máquina são sempre criptografadas (TLS), com o certificado do servidor conferido."
pergunta servidor1 "Servidor 1 (esta máquina)" host_ok
senha senha1 "Senha do banco no servidor 1"
pergunta servidor2 "Servidor 2 (rede do escritório)" host_opcional
senha senha2 "Senha do banco no servidor 2"
pergunta porta2 "Porta do servidor 2 (vazio: 3306)" porta_ok
pergunta servidor3 "Servidor 3 (hospedagem)" host_opcional
senha senha3 "Senha do banco no servidor 3"
pergunta porta3 "Porta do servidor 3 (vazio: 3306)" porta_ok
pergunta usado "Servidor usado (1, 2 ou 3)" usado_ok
pergunta ca "Certificado da autoridade que assina o do servidor (PEM; vazio: as do sistema)" ca_ok
[ -n "${v[servidor${v[usado]}]:-}" ] || { echo "O servidor ${v[usado]} não tem nome." >&2; exit 1; }

pasta=$(dirname "$arquivo")
mkdir -p "$pasta"
if ! getent group "$grupo" >/dev/null; then
  groupadd --system "$grupo"
  echo "Grupo $grupo criado: inclua nele quem usa o programa (adduser NOME $grupo)."
fi
umask 077
temp=$(mktemp "$pasta/.redilon.conf.XXXXXX")
trap 'rm -f "$temp"' EXIT
{
  echo "# Redilon: servidores do banco de dados (escrito por redilon-configura-servidor)."
  echo "# Legível só por root e pelo grupo $grupo: contém a senha do banco."
  for n in 1 2 3; do
    echo "servidor$n = ${v[servidor$n]:-}"
    echo "senha$n = ${v[senha$n]:-}"
    echo "porta$n = ${v[porta$n]:-}"
  done
  echo "usado = ${v[usado]}"
  echo "ca = ${v[ca]:-}"
} > "$temp"
chgrp "$grupo" "$temp"
chmod 0640 "$temp"
mv -f "$temp" "$arquivo"
trap - EXIT
echo "Gravado: $arquivo (root:$grupo, 0640)."
