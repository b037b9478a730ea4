#include "data/erro.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The server's code for an INSERT or UPDATE refused by a unique key.
constexpr unsigned kEntradaDuplicada = 1062;

QHash<QString, QString>& chavesUnicas()
{
    static QHash<QString, QString> chaves;
    return chaves;
}

} // namespace

ErroBanco::ErroBanco(const QString& mensagem, const QString& sql, unsigned codigo)
    : std::runtime_error(mensagem.toStdString())
    , m_mensagem(mensagem)
    , m_sql(sql)
    , m_codigo(codigo)
{
}

EntradaInvalida::EntradaInvalida(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
    , m_mensagem(mensagem)
{
}

void registraChaveUnica(const QString& chave, const QString& mensagem)
{
    chavesUnicas().insert(chave, mensagem);
}

QString mensagemChaveUnica(const ErroBanco& erro)
{
    if (erro.codigo() != kEntradaDuplicada)
        return {};
    // "Duplicate entry '...' for key 'nome'" (some servers write 'tabela.nome').
    static const QRegularExpression chave(QStringLiteral("for key '(?:[^']*\\.)?([^'.]+)'$"));
    const QRegularExpressionMatch m = chave.match(erro.mensagem());
    return m.hasMatch() ? chavesUnicas().value(m.captured(1)) : QString();
}
