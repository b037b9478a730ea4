/*
 * Gathers statements in three vectors that grow together, so one index names a statement in each:
 * its text, the query that takes a read's rows (null for a write), and a slot for a write's
 * answer. envia sends only what was gathered since the last send; codigo and afetadas answer only
 * for a write already sent.
 */
#include "data/lote.h"

#include "data/erro.h"

Lote::Lote(Conexao& conexao)
    : m_conexao(conexao)
{
}

Lote::~Lote() = default;

Consulta& Lote::le(const QString& sql, const QString& nome)
{
    m_proprias.push_back(std::make_unique<Consulta>(m_conexao, nome));
    return le(sql, *m_proprias.back());
}

Consulta& Lote::le(const QString& sql, Consulta& destino)
{
    m_comandos.push_back({ sql, destino.nome() });
    m_leituras.push_back(&destino);
    m_respostas.emplace_back();
    return destino;
}

size_t Lote::escreve(const QString& sql, const QString& nome)
{
    m_comandos.push_back({ sql, nome });
    m_leituras.push_back(nullptr);
    m_respostas.emplace_back();
    return m_comandos.size() - 1;
}

void Lote::envia(Conexao::Fecho fecho)
{
    if (m_enviados == m_comandos.size())
        return;
    // Only the unsent tail goes: with five gathered and three sent, comandos holds statements 3
    // and 4, and k = 3 + i maps each answer back.
    const std::vector<Conexao::Comando> comandos(m_comandos.begin() + long(m_enviados), m_comandos.end());
    std::vector<Conexao::Resposta> respostas = m_conexao.enviaLote(comandos, fecho);
    for (size_t i = 0; i < comandos.size(); ++i) {
        const size_t k = m_enviados + i;
        if (m_leituras[k])
            m_leituras[k]->recebe(comandos[i].sql, std::move(respostas[i]));
        else
            m_respostas[k] = std::move(respostas[i]);
    }
    // Reached only when enviaLote returned, so after a throw the same statements go again on the
    // next send.
    m_enviados = m_comandos.size();
}

QString Lote::codigo(size_t escrita) const
{
    if (escrita >= m_enviados || m_leituras[escrita])
        throw ErroBanco(QStringLiteral("Lote: escrita %1 não enviada").arg(escrita));
    return m_respostas[escrita].codigo;
}

unsigned long long Lote::afetadas(size_t escrita) const
{
    if (escrita >= m_enviados || m_leituras[escrita])
        throw ErroBanco(QStringLiteral("Lote: escrita %1 não enviada").arg(escrita));
    return m_respostas[escrita].afetadas;
}
