/*
 * Implements the shared lookups of the row source and two concrete sources: rows held in memory,
 * and rows read from a Consulta. The base class builds the case-insensitive name lookup, the read
 * by column name, and the default raw bytes on top of the pure virtuals linhas, colunas,
 * nomeColuna and texto. FonteMemoria keeps names, rows and declared column types in its own
 * containers. FonteConsulta forwards every read to the query and maps the query's column kind to a
 * TipoValor.
 */
#include "reports/fonte_dados.h"

#include "data/consulta.h"

namespace rel {

QByteArray FonteDados::bytes(int linha, int coluna) const
{
    return texto(linha, coluna).toUtf8();
}

int FonteDados::indiceColuna(const QString& nome) const
{
    // A linear scan in column order, so when two names differ only in case the first one wins.
    // With no columns the loop does not run and the result is -1.
    for (int c = 0; c < colunas(); ++c)
        if (nomeColuna(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString FonteDados::valor(int linha, const QString& coluna) const
{
    // The call is virtual, so for FonteConsulta the dotted "a.nome" form is accepted here too.
    const int c = indiceColuna(coluna);
    // An unknown column or an out-of-range row gives an empty string without calling texto.
    if (c < 0 || linha < 0 || linha >= linhas())
        return {};
    return texto(linha, c);
}

FonteMemoria::FonteMemoria(QStringList nomes)
    : m_nomes(std::move(nomes))
{
}

void FonteMemoria::adiciona(const QStringList& linha)
{
    m_linhas.push_back(linha);
}

QString FonteMemoria::nomeColuna(int coluna) const
{
    // QStringList::value returns an empty string for an index out of range, so asking for a column
    // past the names is harmless.
    return m_nomes.value(coluna);
}

QString FonteMemoria::texto(int linha, int coluna) const
{
    if (linha < 0 || linha >= linhas())
        return {};
    // Only the row index is checked here. A row shorter than the names list gives empty text for
    // its missing columns, and entries past colunas() are never asked for.
    return m_linhas[static_cast<size_t>(linha)].value(coluna);
}

TipoValor FonteDados::tipoColuna(int) const
{
    return TipoValor::Texto;
}

void FonteMemoria::defineTipo(const QString& coluna, TipoValor tipo)
{
    const int c = indiceColuna(coluna);
    // A name that is not among the constructor's column names is silently ignored.
    if (c < 0)
        return;
    // The vector grows only as far as the highest declared column, padding with Texto. For
    // example, declaring column 3 on an empty vector resizes it to 4, with columns 0 to 2 left as
    // Texto.
    if (m_tipos.size() <= static_cast<size_t>(c))
        m_tipos.resize(static_cast<size_t>(c) + 1, TipoValor::Texto);
    m_tipos[static_cast<size_t>(c)] = tipo;
}

TipoValor FonteMemoria::tipoColuna(int coluna) const
{
    return coluna >= 0 && static_cast<size_t>(coluna) < m_tipos.size() ? m_tipos[static_cast<size_t>(coluna)]
                                                                       : TipoValor::Texto;
}

TipoValor FonteConsulta::tipoColuna(int coluna) const
{
    switch (m_consulta.generoColuna(coluna)) {
    case Consulta::Genero::Inteiro:
        return TipoValor::Inteiro;
    case Consulta::Genero::Decimal:
        // Only exactly two decimal places counts as money: 2 gives Dinheiro, while 0, 3 or any
        // other count gives Decimal.
        return m_consulta.decimaisColuna(coluna) == 2 ? TipoValor::Dinheiro : TipoValor::Decimal;
    case Consulta::Genero::Data:
        return TipoValor::Data;
    case Consulta::Genero::Texto:
        break;
    }
    return TipoValor::Texto;
}

int FonteConsulta::linhas() const
{
    // A closed query reports zero rows and zero columns, so loops over the source do nothing.
    return m_consulta.isOpen() ? m_consulta.recordCount() : 0;
}
int FonteConsulta::colunas() const
{
    return m_consulta.isOpen() ? m_consulta.fieldCount() : 0;
}
QString FonteConsulta::nomeColuna(int coluna) const
{
    return m_consulta.fieldName(coluna);
}
QString FonteConsulta::texto(int linha, int coluna) const
{
    return m_consulta.textoEm(linha, coluna);
}
QByteArray FonteConsulta::bytes(int linha, int coluna) const
{
    return m_consulta.bytesEm(linha, coluna);
}
int FonteConsulta::indiceColuna(const QString& nome) const
{
    // Unlike the base version, this lookup relies on the query's own fieldIndex. The suffix after
    // the last dot is tried only when the full name fails, so "x.y.nome" falls back to "nome".
    int c = m_consulta.fieldIndex(nome);
    if (c < 0) {
        // As in the query itself, "a.nome" names the column "nome" of the result.
        const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
        if (ponto >= 0)
            c = m_consulta.fieldIndex(nome.mid(ponto + 1));
    }
    return c;
}

} // namespace rel
