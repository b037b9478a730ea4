#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "forms/cadastro.h"
#include "forms/edicao_declarada.h"
#include "forms/peca_edicao.h"
#include "widgets/grade_codigo.h"

class ListaItens;
class QListWidget;
class QPushButton;

// The declared pieces of an edit window: item lines and ticked child rows.
// A register describes one in its Edicao (Edicao::pecas) and writes no save.

/// The item lines of a header-and-lines register (stock entries and issues):
/// a line composed in declared fields and added by a button, the list with
/// its total shown in a header field, the stored lines read with the row, and
/// the save's lines, with their follow-ups (stock), in the header's
/// transaction. A change first takes back the stored lines read inside that
/// transaction, deletes them and writes the window's lines anew.
struct DefItens {
    QString aba {}; ///< the tab of the lines (empty: the window without tabs)
    Lugar lugar {}; ///< where the list goes
    QString nome = QStringLiteral("DBGrid1"); ///< the list's control name
    std::vector<ColunaCodigo> colunas {};
    int colunaValor = 0; ///< the money column summed into the total
    /// The controls a line is composed in, one per column of the list, in
    /// order: fields of the Edicao without a column, or the name beside a code.
    QStringList compoe {};
    /// Composing fields the list does not keep (a unit price), cleared with the others.
    QStringList alemDaLinha {};
    /// The composing field "&Incluir" requires ("Campo Obrigatório").
    QString exigido {};
    QString botao = QStringLiteral("BitBtn3"); ///< "&Incluir"
    Lugar lugarBotao {};
    QString total {}; ///< the header field that shows the lines' total
    QString vazia = QStringLiteral("Nenhum Item Lançado"); ///< the save with no line
    QString textoExcluir = QStringLiteral("Excluir Material"); ///< the list's pop-up item (Delete)

    /// The stored lines of a record, read with its row (on myaux).
    std::function<QString(const QString& codigo)> sqlLinhas {};
    /// A list line from a stored line (the current row of the read).
    std::function<QStringList(const Consulta& linha)> linhaLida {};
    /// The stored lines read again inside a change's or delete's transaction,
    /// before they are taken back (on myitem1); empty: nothing taken back.
    std::function<QString(const QString& codigo)> sqlGuardadas {};
    /// What takes one stored line back (the current row of that read).
    std::function<QStringList(const Consulta& guardada)> estorno {};
    /// Deletes the stored lines of a record.
    std::function<QString(const QString& codigo)> apagaLinhas {};
    /// Writes one line of the window for the record: its INSERT and follow-ups.
    /// Throws EntradaInvalida for a line it cannot write: every line is
    /// written this way before the save sends anything.
    std::function<QStringList(const QString& codigo, const QStringList& linha)> gravaLinha {};
};

/// Ticked child rows: a check list of the kinds offered, each ticked kind a
/// child row of the record. A change deletes the rows of the kinds no longer
/// ticked and adds those newly ticked: the rows of kinds still ticked stay,
/// with whatever was written into them since.
struct DefMarcas {
    QString nome {}; ///< the check list's control name ("osolicita")
    QString aba {};
    Lugar lugar {};
    QString rotulo {};
    int colunas = 2;
    /// The kinds offered: rows of "codigo" and "descricao", read once (on
    /// myaux10), with the first record loaded or on the first clearing.
    std::function<QString()> sqlOpcoes {};
    /// The kinds of a record's rows, read with its row (on myaux).
    std::function<QString(const QString& codigo)> sqlMarcadas {};
    QString colunaMarcada {}; ///< the column of that read holding the kind
    /// The row of a kind ticked, for the record (its fields give the rest).
    std::function<QString(const EdicaoDeclarada& janela, const QString& codigo, const QString& tipo)> insere {};
    std::function<QString(const QString& codigo, const QString& tipo)> apaga {};
};

/// Pieces an Edicao asks for (Edicao::pecas).
FabricaPeca itens(DefItens def);
FabricaPeca marcas(DefMarcas def);

/// The delete of a header with item lines: its stored lines taken back and
/// deleted, then the header (apagaCabecalho), in one transaction.
ExclusaoVarias exclusaoComItens(const DefItens& itens, std::function<QString(const QString& codigo)> apagaCabecalho);

/// The item lines piece (reached by the window through EdicaoDeclarada::peca).
class PecaItens : public QObject, public PecaEdicao {
    Q_OBJECT
public:
    PecaItens(EdicaoDeclarada& janela, DefItens def);

    void limpa() override;
    std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& codigo) override;
    void mostra(const QString& codigo) override;
    QString estado() const override;
    bool confere() override;
    std::vector<Tdata10::PassoLote> leiturasAntesDeGravar(const QString& codigo) override;
    bool dependeDasLeituras() const override { return static_cast<bool>(m_def.sqlGuardadas); }
    bool alteracaoAntes() const override { return true; }
    bool gravaNaInclusao() const override { return true; }
    std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool inclusao) override;

    /// "&Incluir": the composed line into the list, the composing fields
    /// cleared. The required field, when it is a code field, must hold a code
    /// found for the church; a line whose statements cannot be written (a
    /// number that is none) is refused with its message.
    void incluiLinha();
    /// The pop-up's delete: asks, then removes the current line.
    void excluiLinha();

    ListaItens* lista = nullptr;
    QPushButton* incluir = nullptr;

private:
    EdicaoDeclarada& m_janela;
    DefItens m_def;
};

/// The ticked child rows piece.
class PecaMarcas : public QObject, public PecaEdicao {
    Q_OBJECT
public:
    PecaMarcas(EdicaoDeclarada& janela, DefMarcas def);

    void limpa() override;
    std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& codigo) override;
    void mostra(const QString& codigo) override;
    QString estado() const override;
    bool gravaNaInclusao() const override { return !marcadas().isEmpty(); }
    std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool inclusao) override;
    void gravado() override;

    /// The codes of the kinds ticked now, in list order.
    QStringList marcadas() const;

    QListWidget* lista = nullptr;

private:
    void tomaOpcoes();
    EdicaoDeclarada& m_janela;
    DefMarcas m_def;
    bool m_opcoes = false;
    QStringList m_gravadas; ///< the kinds stored for the record loaded
};
