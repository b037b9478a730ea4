#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QSize>
#include <QString>
#include <QStringList>

#include "widgets/janela.h"
#include "widgets/modelo.h"

class Consulta;
class GradeConsulta;
class JanelaProcura;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// A participants window lists the people linked to one parent record (the
// members of a class, the participants of a small group, the positions of a
// member) and adds or removes them. What a window lists and writes is
// declared in a Participantes; JanelaParticipantes is the one window.

/// One way of adding: a button that opens a lookup, checks the chosen code's
/// name within the church, asks, and writes.
struct InclusaoParticipante {
    QString botao {}; ///< objectName ("BitBtn1")
    QString texto {}; ///< caption ("&Membro")
    std::function<std::unique_ptr<JanelaProcura>(QWidget* pai)> procura {};
    /// pegadados of the chosen code's name: table, column; the condition is
    /// "codigo='{c}' and igreja='{codigreja}'".
    QString tabelaNome {};
    QString colunaNome = QStringLiteral("nome");
    /// The Yes/No question for the name found (empty: no question).
    std::function<QString(const QString& nome)> pergunta {};
    /// The statements, in order, for the parent's code and the chosen code.
    std::function<QStringList(const QString& pai, const QString& codigo)> sql {};
    /// Whether the chosen code is already among the rows listed; such a person
    /// is not added again and jaListado is shown instead (empty: no such check).
    std::function<bool(const Consulta& lista, const QString& codigo)> listado {};
    QString jaListado {};
};

struct Participantes {
    QString nome {}; ///< objectName of the window ("frmparticipa_classe")
    QString titulo {}; ///< design caption
    /// Caption after each query: legenda + the parent's name (trimmed) + " = " + count.
    QString legenda {};
    /// The list statement for the parent's code.
    std::function<QString(const QString& pai)> sqlLista {};
    std::vector<ColunaGrade> colunas {};
    std::vector<InclusaoParticipante> inclusoes {};
    /// Removing the current row: the question (with the row at hand) and the statements.
    QString botaoExcluir = QStringLiteral("E&xcluir");
    std::function<QString(const Consulta& linha)> perguntaExcluir {};
    std::function<QStringList(const QString& pai, const Consulta& linha)> sqlExcluir {};
    /// Statements that follow every change, in the same transaction (head counts, flags).
    std::function<QStringList(const QString& pai)> depoisDeMudar {};
    QSize tamanho { 700, 420 };
};

/// The participants window: hidden Edit1 (the parent's code, "0" by default)
/// and Edit2 (its name, for the caption), the grid, one button per way of
/// adding, "E&xcluir" and "&Sair". Every change runs in one transaction.
class JanelaParticipantes : public Janela {
    Q_OBJECT
public:
    JanelaParticipantes(const Participantes& descricao, Consulta& consulta, QWidget* parent);

    /// Lists the parent's people and sets the caption.
    void lista();
    /// The add button i.
    void inclui(size_t i);
    /// "E&xcluir".
    void excluiClick();

    QLineEdit* Edit1 = nullptr; ///< the parent's code (hidden)
    QLineEdit* Edit2 = nullptr; ///< the parent's name (hidden)
    GradeConsulta* DBGrid1 = nullptr;
    std::vector<QPushButton*> incluir;
    QPushButton* excluir = nullptr;
    QPushButton* sair = nullptr;

protected:
    void FormShow() override;

private:
    /// Runs the statements and the follow-up ones in one transaction and
    /// lists again in the same exchange.
    void grava(const QStringList& sql);
    void mostraLegenda();

    Participantes m_descricao;
    Consulta& m_consulta;
};
