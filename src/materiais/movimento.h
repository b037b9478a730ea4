#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/pecas.h"
#include "widgets/campo_numero.h"

class CampoCodigo;
class Consulta;
class ListaItens;
class QPushButton;

// Stock movements. An entry (materials received) and an issue (materials
// handed to a member) are the same register: a header, item lines composed
// in the window, and the quantity on hand of each line's material moved by
// relative UPDATEs inside the save's transaction. What differs is described
// once per kind in a Movimento; everything else lives here.

/// What tells one kind of stock movement from the other.
struct Movimento {
    QString entidade {}; ///< header table and window names: "material_entrada"
    QString tabelaItens {}; ///< "material_entrada_item"
    QString colunaCabecalho {}; ///< the lines' column naming the header: "entrada"
    QString legenda {}; ///< browse caption and count: "Entrada de Materiais"
    QString inclusao {};
    QString alteracao {};
    QString perguntaExcluir {};
    /// The delete question is asked on an empty list too (then nothing happens).
    bool perguntaSemLinhas = false;
    QString inicioLista {};
    std::vector<Busca> buscas {};
    std::vector<ColunaGrade> colunas {};
    QString ordemInicial {};
    int negrito = 2;
    QString campoLocalizar {};
    /// The header field that says what the movement is (a description, the recipient).
    DefCampo identifica {};
    Escrita escrita {};
    /// The material's price proposed as the unit price of a line.
    QString preco {};
    /// +1: a line adds to the stock (and sets the purchase price); -1: it takes away.
    int sinal = 1;
};

// Numbers of a line, as typed and as written.

/// The quantity as the line keeps it: "." and "," both the decimal comma; an
/// empty text, zero, a negative or anything but a number becomes "1".
QString normalizaQuantidade(const QString& texto);
/// A line's quantity written bare ("3", "2.5"); throws EntradaInvalida unless
/// it is a number above zero.
QString quantidadeSql(const QString& texto);
/// An amount in money form written bare ("1.234,50" → "1234.50"); throws
/// EntradaInvalida when it is no number.
QString dinheiroSql(const QString& texto);
/// The unit cost of a line, rounded to two decimals, written bare ("3.33").
QString custoUnitario(const QString& total, const QString& quantidade);
/// A stored quantity shown as typed: decimal comma, no thousands, no trailing zeros.
QString quantidadeLida(double quantidade);

// The statements of a movement (pure: tests compare them letter for letter).

/// The lines of a movement with their materials' names, for the list.
QString sqlLinhasMovimento(const Movimento& m, const QString& codigo, const QString& igreja);
/// The stored lines read again, locked, inside a change's or delete's transaction.
QString sqlLinhasGuardadas(const Movimento& m, const QString& codigo);
/// Puts a stored line's quantity back where it came from.
QString sqlEstorno(const Movimento& m, double quantidade, const QString& material);
QString sqlApagaLinhas(const Movimento& m, const QString& codigo);
QString sqlApagaCabecalho(const Movimento& m, const QString& codigo);
/// One line of the window (quantity, material, name, total): its INSERT and
/// the stock UPDATE of its material.
QStringList sqlGravaLinha(const Movimento& m, const QString& codigo, const QStringList& linha);

/// The item lines, the register and the edit window of a kind of movement.
DefItens itensMovimento(const Movimento& m);
Cadastro cadastroMovimento(const Movimento& m);
Edicao edicaoMovimento(const Movimento& m);

/// The edit window of a movement: the header, the line composer (quantity,
/// material code with its lookup, unit price proposed from the material,
/// line total, each computed from the other) and the item list with its total.
class JanelaMovimento : public EdicaoDeclarada {
    Q_OBJECT
public:
    JanelaMovimento(const Movimento& m, const Cadastro& cadastro, const Edicao& edicao, QWidget* parent);

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Data"
    QLineEdit* Edit3 = controle<QLineEdit>("Edit3"); ///< "Descrição" or "Cód.Membro"
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"
    CampoNumero* Edit8 = controle<CampoNumero>("Edit8"); ///< "Valor R$", the lines' total
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Quantidade"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Cód.Material"
    QLineEdit* Edit7 = controle<QLineEdit>("Edit7"); ///< "Descrição Material"
    CampoNumero* Edit10 = controle<CampoNumero>("Edit10"); ///< "Unitário R$"
    CampoNumero* Edit9 = controle<CampoNumero>("Edit9"); ///< "Total R$"
    PecaItens* itens = nullptr;
    ListaItens* DBGrid1 = nullptr; ///< the item lines
    QPushButton* BitBtn3 = nullptr; ///< "&Incluir"
    CampoCodigo* material = nullptr; ///< "Cód.Material" with "Localizar Material" (F2)

protected:
    ValorSql valorCalculado(const QString& nome) const override;

private:
    void saiQuantidade();
    void saiUnitario();
    void saiTotal();
    void materialLido(const QString& lido);
    double quantidade() const;

    // A computation follows only a field the user changed, so passing
    // through one never rewrites what was typed in the other.
    bool m_quantidadeMudou = false;
    bool m_unitarioMudou = false;
    bool m_totalMudou = false;
};

/// The browse window of a movement.
class ListaMovimento : public JanelaLista {
    Q_OBJECT
public:
    ListaMovimento(const Movimento& m, const Cadastro& cadastro, JanelaEdicao* cad, QWidget* parent);

    void excluirClick() override;

private:
    const Movimento& m_movimento;
};
