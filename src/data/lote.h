#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "data/conexao.h"
#include "data/consulta.h"

/// Statements gathered to travel together in one exchange: reads, whose
/// answers are read afterwards as queries, and writes, whose answers give
/// the rows they touched and the code of a row they inserted. The statement
/// log shows each statement under the name of the module's query it stands
/// for. A tool window's data is loaded and saved through its area's store
/// functions, built on this; the window itself only collects and shows.
class Lote {
public:
    explicit Lote(Conexao& conexao);
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

    /// A read; its rows, once sent, are in the query returned (the Lote keeps it).
    Consulta& le(const QString& sql, const QString& nome);
    /// A read whose rows go to a query that outlives the Lote (a report's).
    Consulta& le(const QString& sql, Consulta& destino);
    /// A write; returns its place, for codigo and afetadas once sent.
    size_t escreve(const QString& sql, const QString& nome = QStringLiteral("exemysql"));

    bool vazio() const noexcept { return m_comandos.empty(); }
    size_t tamanho() const noexcept { return m_comandos.size(); }

    /// Sends what was gathered in one exchange (nothing when there is
    /// nothing), in order, a run that writes inside the open transaction;
    /// with Conexao::Fecho::Confirma the commit rides at its end. A failure
    /// throws ErroBanco and leaves every read empty. Gathering can go on
    /// after a send, for the next exchange.
    void envia(Conexao::Fecho fecho = Conexao::Fecho::Segue);

    /// The code the server gave the row the write at place inserted.
    QString codigo(size_t escrita) const;
    /// The rows the write at place touched.
    unsigned long long afetadas(size_t escrita) const;

private:
    Conexao& m_conexao;
    std::vector<Conexao::Comando> m_comandos;
    std::vector<Consulta*> m_leituras; ///< per statement; null for a write
    std::vector<std::unique_ptr<Consulta>> m_proprias; ///< the reads' queries the Lote keeps
    std::vector<Conexao::Resposta> m_respostas; ///< of the writes, per statement
    size_t m_enviados = 0;
};
