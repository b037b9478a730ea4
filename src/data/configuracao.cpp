/*
 * Builds the server settings by starting from three built-in "host|password" entries and
 * overlaying the "name = value" lines of the settings text, then checks that the chosen entry has
 * a host. leConfiguracao reads the file and hands its text to interpretaConfiguracao. That
 * function returns usable values even when it fails, with erro set to say what was wrong.
 * hostLocal separately tells whether a host name is this machine.
 */
#include "data/configuracao.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

EntradaServidor entradaPadrao(const char* texto)
{
    // host|password: the password is everything after the first bar.
    const QString t = QString::fromUtf8(texto);
    const qsizetype barra = t.indexOf(QLatin1Char('|'));
    EntradaServidor e;
    // Example: "db|a|b" gives host "db" and password "a|b". Text without a bar is all host, with
    // an empty password.
    e.host = barra < 0 ? t : t.left(barra);
    e.senha = barra < 0 ? QString() : t.mid(barra + 1);
    return e;
}

} // namespace

ConfiguracaoServidores configuracaoPadrao()
{
    ConfiguracaoServidores c;
    c.entradas = { entradaPadrao(REDILON_SERVIDOR_LOCAL), entradaPadrao(REDILON_SERVIDOR_REDE),
        entradaPadrao(REDILON_SERVIDOR_REMOTO) };
    // Index 2 is the third entry, the one built from REDILON_SERVIDOR_REMOTO. A "usado" line in
    // the file may change it.
    c.usada = 2;
    return c;
}

LeituraConfiguracao interpretaConfiguracao(const QString& texto, const QString& arquivo)
{
    LeituraConfiguracao r;
    // Lines overlay the built-in values, so a file that sets only senha1 keeps the other hosts,
    // the other passwords and the chosen entry from the build.
    r.valores = configuracaoPadrao();
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // Reports the 1-based line number, with '\r' between the parts. It returns the result as it
    // stands, so values read before the bad line are kept.
    auto falha = [&](qsizetype linha, const QString& motivo) {
        r.erro = QStringLiteral("Configuração do servidor inválida\r%1, linha %2: %3")
                     .arg(arquivo)
                     .arg(linha + 1)
                     .arg(motivo);
        return r;
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            return falha(i, QStringLiteral("falta o sinal \"=\""));
        const QString nome = linha.left(igual).trimmed().toLower();
        const QString valor = linha.mid(igual + 1).trimmed();
        const QChar fim = nome.isEmpty() ? QChar() : nome.back();
        // Only a trailing 1, 2 or 3 counts as an entry number: "porta2" gives n = 1 and base
        // "porta". "senha4" or a bare "servidor" keep n = -1 and fall to the unknown-name error.
        const int n = (fim >= QLatin1Char('1') && fim <= QLatin1Char('3')) ? fim.digitValue() - 1 : -1;
        const QString base = n >= 0 ? nome.chopped(1) : nome;
        if (n >= 0 && base == QLatin1String("servidor")) {
            if (valor.contains(QLatin1Char('|')) || valor.contains(QLatin1Char(' ')))
                return falha(i, QStringLiteral("nome de servidor inválido"));
            r.valores.entradas[static_cast<size_t>(n)].host = valor;
        } else if (n >= 0 && base == QLatin1String("senha")) {
            r.valores.entradas[static_cast<size_t>(n)].senha = valor;
        } else if (n >= 0 && base == QLatin1String("porta")) {
            // An empty value passes a null pointer, so ok stays true and toUInt yields 0, the
            // library default. Otherwise ok reports whether the text parsed, and "70000" parses
            // but fails the range check.
            bool ok = valor.isEmpty();
            const uint porta = valor.toUInt(ok ? nullptr : &ok);
            if (!ok || porta > 65535)
                return falha(i, QStringLiteral("porta inválida"));
            r.valores.entradas[static_cast<size_t>(n)].porta = porta;
        } else if (nome == QLatin1String("usado")) {
            if (valor != QLatin1String("1") && valor != QLatin1String("2") && valor != QLatin1String("3"))
                return falha(i, QStringLiteral("\"usado\" deve ser 1, 2 ou 3"));
            r.valores.usada = valor.toInt() - 1;
        } else if (nome == QLatin1String("ca")) {
            r.valores.ca = valor;
        } else {
            // Quotes the name as written, before it was lowercased.
            return falha(i, QStringLiteral("nome desconhecido \"%1\"").arg(linha.left(igual).trimmed()));
        }
    }
    // Reached only when every line passed. The values are still returned with this error.
    if (r.valores.entradas[static_cast<size_t>(r.valores.usada)].host.isEmpty())
        r.erro = QStringLiteral("Configuração do servidor inválida\r%1, servidor %2, o usado, sem nome")
                     .arg(arquivo)
                     .arg(r.valores.usada + 1);
    return r;
}

LeituraConfiguracao leConfiguracao(const QString& arquivo)
{
    QFile f(arquivo);
    // A missing file is not an error: the build's values are used without a message.
    if (!f.exists()) {
        LeituraConfiguracao r;
        r.valores = configuracaoPadrao();
        return r;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        LeituraConfiguracao r;
        r.valores = configuracaoPadrao();
        r.erro = QStringLiteral("Sem permissão para ler a configuração do servidor\r%1\r"
                                "Peça ao responsável pela instalação para incluir este usuário no grupo redilon.")
                     .arg(arquivo);
        return r;
    }
    // The bytes are taken as UTF-8.
    return interpretaConfiguracao(QString::fromUtf8(f.readAll()), arquivo);
}

bool hostLocal(const QString& host)
{
    const QString h = host.trimmed().toLower();
    // Compared after trimming and lowercasing, so " LocalHost " counts. An empty host is treated
    // as local.
    if (h.isEmpty() || h == QLatin1String("localhost") || h == QLatin1String("localhost.localdomain"))
        return true;
    if (h == QLatin1String("::1") || h == QLatin1String("[::1]"))
        return true;
    // 127.0.0.0/8, written as four numbers.
    const QStringList partes = h.split(QLatin1Char('.'));
    if (partes.size() != 4 || partes[0] != QLatin1String("127"))
        return false;
    for (const QString& p : partes) {
        bool ok = false;
        if (p.toUInt(&ok) > 255 || !ok)
            return false;
    }
    return true;
}
