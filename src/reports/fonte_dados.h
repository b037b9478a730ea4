#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "reports/paginas.h"

class Consulta;

namespace rel {

/// The rows a report prints: a table read by row number and column.
class FonteDados {
public:
    virtual ~FonteDados() = default;
    virtual int linhas() const = 0;
    virtual int colunas() const = 0;
    virtual QString nomeColuna(int coluna) const = 0;
    virtual QString texto(int linha, int coluna) const = 0;
    /// Raw bytes of a value (pictures); by default the text as UTF-8.
    virtual QByteArray bytes(int linha, int coluna) const;
    /// Column index by name, ignoring case; -1 when there is no such column.
    virtual int indiceColuna(const QString& nome) const;
    /// What a column holds (spreadsheets write numbers and dates as such).
    virtual TipoValor tipoColuna(int coluna) const;

    /// The value of a column given by name; empty for an unknown column.
    QString valor(int linha, const QString& coluna) const;
};

/// Rows kept in memory (tests, reports computed by code).
class FonteMemoria final : public FonteDados {
public:
    explicit FonteMemoria(QStringList nomes = {});
    void adiciona(const QStringList& linha);
    /// Declares what a column holds (every column is text until declared).
    void defineTipo(const QString& coluna, TipoValor tipo);
    TipoValor tipoColuna(int coluna) const override;

    int linhas() const override { return static_cast<int>(m_linhas.size()); }
    int colunas() const override { return static_cast<int>(m_nomes.size()); }
    QString nomeColuna(int coluna) const override;
    QString texto(int linha, int coluna) const override;

private:
    QStringList m_nomes;
    std::vector<QStringList> m_linhas;
    std::vector<TipoValor> m_tipos;
};

/// A query of the data module, read as it stands when the report is prepared.
class FonteConsulta final : public FonteDados {
public:
    explicit FonteConsulta(const Consulta& consulta)
        : m_consulta(consulta)
    {
    }

    int linhas() const override;
    int colunas() const override;
    QString nomeColuna(int coluna) const override;
    QString texto(int linha, int coluna) const override;
    QByteArray bytes(int linha, int coluna) const override;
    int indiceColuna(const QString& nome) const override;
    /// From the server's description of the result: whole numbers, decimals
    /// (money when they have two places), dates.
    TipoValor tipoColuna(int coluna) const override;

private:
    const Consulta& m_consulta;
};

} // namespace rel
