#include "data/erro.h"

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
