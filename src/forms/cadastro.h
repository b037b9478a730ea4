#pragma once

#include <functional>
#include <vector>

#include <QSize>
#include <QString>
#include <QStringList>

#include "widgets/modelo.h"

class Consulta;

// A register (professions, families, members...) is maintained through three
// windows built once in this folder: a browse window (JanelaLista), an edit
// window (JanelaEdicao) and a lookup window (JanelaProcura). What a register
// changes is declared in a Cadastro; what it adds goes through the named
// extension points of those classes.

/// One searched column of the "Opções de Filtro" group (op1, op2, ...).
struct Busca {
    QString legenda {}; ///< "por DESCRIÇÃO"
    QString texto {}; ///< appended to the filter before the match: "(descricao"
    QString ordem {}; ///< order column once this option filtered: "descricao"
};

/// How the search text matches (pt1 ... pt4).
enum class Casamento { NoInicio, NoFim, QualquerParte, Exato };

/// The active-filter group of the browse window: "Ativo" with SIM/NÃO/TODOS
/// for most registers, "Mostrar" with its own conditions for users.
struct GrupoAtivo {
    bool existe = true;
    QString titulo = QStringLiteral("Ativo");
    QStringList legendas { QStringLiteral("SIM"), QStringLiteral("NÃO"), QStringLiteral("TODOS") };
    /// Condition appended for a1, a2, a3; empty: " (ativo='S') and ", " (ativo='N') and ", nothing
    /// (on the register's active column).
    QStringList condicoes {};
    /// Clicking a choice runs the filter at once (otherwise it only puts the focus in the filter box).
    bool refiltra = false;
};

/// What the lookup window changes from the browse window; every empty field
/// means "as the browse window".
struct Procura {
    QString titulo {}; ///< design caption
    QString inicio {}; ///< statement start
    QString legenda {}; ///< caption word before " = "
    std::vector<Busca> buscas {};
    std::vector<ColunaGrade> colunas {};
    QString ordemInicial {};
    int negrito = -1;
    QString campoLocalizar {};
    /// The lookup keeps the active-filter group instead of the fixed active condition.
    bool grupoAtivo = false;
    /// Fixed active condition; empty: " (ativo='S') and " on the register's active column.
    QString condicao {};
    QSize tamanho { 790, 443 };
};

/// A delete of several statements (lines, their follow-ups, the header) in
/// one transaction.
struct ExclusaoVarias {
    /// Read first inside the transaction, on myitem1 (the stored lines); empty: none.
    std::function<QString(const QString& codigo)> leitura {};
    /// The statements in order, given what the read returned.
    std::function<QStringList(const QString& codigo, const Consulta& lidas)> instrucoes {};
};

/// The description of a register. Declare it with designated initializers, in
/// the order below; what is not given keeps the professions register's form.
/// A column of another table that names a register's rows (materials name
/// their category in `categoria`); filtro, when given, narrows those rows
/// ("tipo<>'M'": the rows naming a friend, not a member).
struct Uso {
    QString tabela;
    QString coluna;
    QString filtro {};
};

struct Cadastro {
    /// Entity name: the windows are frm{entidade}, frmcad{entidade}, frmloc{entidade}.
    QString entidade {};
    QString tabela {};
    /// Browse window's design caption (replaced by legenda + " = " + count after each query).
    QString titulo {};
    QString legenda {};
    /// Statement start: column list, joins and aliases, up to the " where (".
    QString inicio {};
    QString colunaIgreja = QStringLiteral("igreja");
    QString colunaAtivo = QStringLiteral("ativo");
    GrupoAtivo ativo {};
    std::vector<Busca> buscas {};
    std::vector<ColunaGrade> colunas {};
    /// Order column and bold title (column index) on showing.
    QString ordemInicial = QStringLiteral("descricao");
    int negrito = 1;
    /// Column the "Localizar:" box positions on (prefix, case-sensitive).
    QString campoLocalizar = QStringLiteral("descricao");
    QString perguntaExcluir {};
    /// Statement loaded into mymostra for "&Editar"; empty: "select * from {tabela} where codigo='{c}'".
    std::function<QString(const QString& codigo)> sqlEditar {};
    /// Delete statement; empty: "delete from {tabela} where codigo='{c}'".
    std::function<QString(const QString& codigo)> sqlExcluir {};
    /// Rows of other tables that name this register's rows: the delete
    /// removes a row only while none does, and the browse window then says
    /// emUso ("... em uso; inative-o") with the row still listed.
    std::vector<Uso> usos {};
    QString emUso {};
    /// A delete of several statements, in place of sqlExcluir.
    ExclusaoVarias exclusao {};
    /// Edit window captions: modes 1 and 3, mode 2.
    QString inclusao {};
    QString alteracao {};
    Procura procura {};
    QSize tamanho { 790, 443 };
    QSize tamanhoEdicao { 661, 144 };

    // Less common variations.
    /// Replaces " where (" + " (igreja='{codigreja}') and " (the users' list joins the levels here).
    std::function<QString(const QString& igreja)> abertura {};
    /// Closes the filter after the match.
    QString fechamento = QStringLiteral("))");
    /// "&Filtrar" makes the searched column the order column (users keep the last title clicked).
    bool filtroDefineOrdem = true;
    /// "&Filtrar" of the browse window runs the connection check first.
    bool verificaConexao = true;
    QString rotuloFiltro = QStringLiteral("Filtro:");
    QString rotuloLocalizar = QStringLiteral("Localizar:");
    /// The edit window closes after an insert in mode 1 too (users).
    bool fechaAposIncluir = false;
    /// The filter box ("Filtro:", "&Filtrar", the option groups, the row limit).
    /// Without it (levels) the list is inicio + abertura, which then holds the
    /// whole condition, + " order by " + ordemInicial, read on showing and
    /// after each action; "Localizar:" and the grid stay, titles do not reorder.
    bool caixaFiltro = true;
};

/// The choices of the filter box at the moment "&Filtrar" runs.
struct EscolhaFiltro {
    int busca = 0; ///< op1 = 0
    int ativo = 0; ///< a1 = 0, a2 = 1, a3 = 2; ignored without the group
    Casamento casamento = Casamento::QualquerParte;
    QString texto {};
};

/// " like '%t%'" and its kin, with the text quoted.
QString textoCasamento(Casamento casamento, const QString& texto);

/// The filter text (statement without order and limit) of the browse window
/// (procura false) or of the lookup window, for the signed-in church.
QString textoFiltro(const Cadastro& cadastro, bool procura, const EscolhaFiltro& escolha);

/// The conditions of the three active choices.
QStringList condicoesAtivo(const Cadastro& cadastro);
/// The fixed active condition of the lookup window.
QString condicaoProcura(const Cadastro& cadastro);

/// The browse window's statements for "&Editar" and "E&xcluir".
QString sqlEditar(const Cadastro& cadastro, const QString& codigo);
QString sqlExcluir(const Cadastro& cadastro, const QString& codigo);

/// What the lookup window shows, with the browse window's values where it keeps them.
Cadastro vistaProcura(const Cadastro& cadastro);
