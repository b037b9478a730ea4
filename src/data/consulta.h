#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "data/conexao.h"

struct st_mysql_res;

/// A named query of the data module: SQL text, its stored result and a current
/// row. Values read as text come back as the workstation printed them: dates
/// dd/mm/yyyy (empty for no date), numbers in their shortest form with a
/// decimal comma.
class Consulta : public QObject {
    Q_OBJECT
public:
    Consulta(Conexao& conexao, const QString& nome, QObject* parent = nullptr);
    ~Consulta() override;

    const QString& nome() const noexcept { return m_nome; }

    void clear();
    void add(const QString& linha);
    /// clear + add.
    void setSql(const QString& sql);
    const QString& sql() const noexcept { return m_sql; }

    /// Runs the SELECT and keeps its rows; the current row is the first.
    void open();
    /// Closes, takes sql as the statement and opens it.
    void abre(const QString& sql);
    /// Takes sql as the statement and runs it (a write).
    void roda(const QString& sql);
    /// Runs a statement that returns no rows (INSERT, UPDATE, DELETE).
    void execSql();
    /// Drops the rows; the before-close event runs first when the query was open.
    void close();
    /// Runs the statement again, keeping the current row where it can.
    void refresh();
    bool isOpen() const noexcept { return m_res != nullptr; }
    unsigned long long linhasAfetadas() const noexcept { return m_afetadas; }

    int recordCount() const noexcept { return m_linhas; }
    bool isEmpty() const noexcept { return m_linhas == 0; }
    /// Current row from 0; -1 when there is none.
    int recNo() const noexcept { return m_atual; }
    void setRecNo(int linha);
    void first() { setRecNo(0); }
    void last() { setRecNo(m_linhas - 1); }
    void next();
    void prior();
    bool eof() const noexcept { return m_eof; }

    int fieldCount() const noexcept { return static_cast<int>(m_nomes.size()); }
    QString fieldName(int coluna) const;
    /// Column index by name (case-insensitive); -1 when absent.
    int fieldIndex(const QString& campo) const;

    // Values of the current row by column name. An unknown column throws ErroBanco.
    QString texto(const QString& campo) const;
    double numero(const QString& campo) const;
    qlonglong inteiro(const QString& campo) const;
    bool nulo(const QString& campo) const;
    QByteArray bytes(const QString& campo) const;

    // Values of any row by index (grids, reports).
    QString textoEm(int linha, int coluna) const;
    double numeroEm(int linha, int coluna) const;
    bool nuloEm(int linha, int coluna) const;
    QByteArray bytesEm(int linha, int coluna) const;
    bool colunaNumerica(int coluna) const;
    /// What a column holds, from the server's description of the result.
    enum class Genero { Texto, Inteiro, Decimal, Data };
    Genero generoColuna(int coluna) const;
    /// Digits after the point of a decimal column (2 for money).
    unsigned decimaisColuna(int coluna) const;

    /// Moves to the first row whose column equals (or begins with) valor.
    bool locate(const QString& campo, const QString& valor, bool prefixo, bool semCaixa);

    /// Before-close and after-refresh events.
    std::function<void()> antesFechar;
    std::function<void()> depoisRefresh;

    /// Drops the rows without running the before-close event (used when the connection goes).
    void descarta();
    /// Its rows went with the connection (descarta) and nothing was read or closed since:
    /// a list on screen that should be read again.
    bool descartada() const noexcept { return m_descartada; }

    /// Takes the answer its statement sql got in a batch: the rows of a
    /// SELECT (open on the first, as after open(), without the before-close
    /// event), the affected rows of a write (as after execSql()).
    void recebe(const QString& sql, Conexao::Resposta&& resposta);

signals:
    /// The rows changed (opened, closed, refreshed).
    void linhasMudaram();
    /// The current row changed.
    void posicaoMudou(int linha);

private:
    int coluna(const QString& campo) const;
    void executa();
    void guardaLinhas(st_mysql_res* res);
    void liberta();

    Conexao& m_conexao;
    QString m_nome;
    QString m_sql;
    st_mysql_res* m_res = nullptr;
    int m_linhas = 0;
    int m_atual = -1;
    bool m_eof = true;
    bool m_fechando = false;
    bool m_descartada = false;
    unsigned long long m_afetadas = 0;
    std::vector<char**> m_dados;
    std::vector<unsigned long> m_tamanhos;
    std::vector<QString> m_nomes;
    std::vector<int> m_tipos;
    std::vector<unsigned> m_decimais;
    std::vector<bool> m_binarios;
    // Names already asked for on this result and their columns: a list read
    // row by row asks the same few names once per row.
    struct Pedida {
        const QChar* endereco;
        QString texto;
        int coluna;
    };
    mutable std::vector<Pedida> m_pedidas;
};
