#include "data/erro.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The server's code for an INSERT or UPDATE refused by a unique key.
constexpr unsigned kEntradaDuplicada = 1062;
// Another transaction held the rows: a lock wait that timed out, a deadlock.
constexpr unsigned kEsperaEsgotada = 1205;
constexpr unsigned kImpasse = 1213;
// The client library's codes for a connection that failed or went away.
constexpr unsigned kSemConexaoLocal = 2002;
constexpr unsigned kSemConexao = 2003;
constexpr unsigned kServidorSumiu = 2006;
constexpr unsigned kConexaoPerdida = 2013;
constexpr unsigned kConexaoPerdidaTls = 2055;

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

QString motivoFalha(const ErroBanco& erro)
{
    const QString chave = mensagemChaveUnica(erro);
    if (!chave.isEmpty())
        return chave;
    switch (erro.codigo()) {
    case 0:
        // Our own refusals come without a server code, already in words.
        return erro.mensagem();
    case kEntradaDuplicada:
        return QStringLiteral("O registro já existe.");
    case kEsperaEsgotada:
    case kImpasse:
        return QStringLiteral("Outra estação gravava os mesmos dados ao mesmo tempo. Tente de novo.");
    case kSemConexaoLocal:
    case kSemConexao:
    case kServidorSumiu:
    case kConexaoPerdida:
    case kConexaoPerdidaTls:
        return QStringLiteral("A conexão com o servidor foi perdida.");
    default:
        return QStringLiteral("O servidor recusou a gravação: ") + erro.mensagem();
    }
}
