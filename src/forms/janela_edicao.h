#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "data/data10.h"
#include "forms/cadastro.h"

class PecaEdicao;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The mode of an edit window (its tag).
enum class Modo {
    Inclusao = 1, ///< insert and stay open for the next record
    Alteracao = 2, ///< change the record loaded into mymostra
    InclusaoRetorno = 3, ///< insert and hand the new code back in codcad
};

/// Base of every edit window (EdicaoDeclarada builds it from a description).
/// It gives the mode, the activation, the unsaved-changes question and
/// "&Gravar"; the window's pieces (PecaEdicao) take part in every step.
class JanelaEdicao : public QDialog {
    Q_OBJECT
public:
    JanelaEdicao(const Cadastro& cadastro, QWidget* parent);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    Modo modo() const { return static_cast<Modo>(m_tag); }
    void defineModo(Modo modo) { m_tag = static_cast<int>(modo); }

    /// A piece joins the window's steps, in the order pieces are added.
    void adicionaPeca(PecaEdicao* peca) { m_pecas.push_back(peca); }

    /// Activation, on every showing: caption of the mode, limpar, mostrar in mode 2, focus.
    virtual void FormActivate();
    /// Clears for a new record: stamps adataID / ahoraID, then limpaCampos().
    void limpar();
    /// Loads the fields from mymostra.
    virtual void mostrar() = 0;
    /// "&Gravar": the connection check, the checks (confere), then the
    /// register's writes in one transaction (gravaInclusao while the window
    /// holds no record yet, gravaAlteracao after), then the mode's ending:
    /// 1 cleared for the next record, 2 closed, 3 closed with codcad.
    void BitBtn1Click();
    /// "&Gravar" that leaves the window open whatever the mode (a tab that
    /// needs the record saved before it can link to it).
    void gravaSemFechar();
    /// "&Sair": closes, nothing written.
    void BitBtn2Click();

    const Cadastro& cadastro() const { return m_cadastro; }

    /// The code of the row this window loaded from the church's list (mode 2)
    /// or inserted itself; empty before an insert. The key of every UPDATE:
    /// never the text of a field the user can change.
    const QString& chave() const { return m_chave; }

    /// True when a field differs from what the window showed after loading,
    /// clearing or its last save.
    bool alterado() const;

    /// Closing (Esc, the title bar, "&Sair") with unsaved changes asks first.
    void reject() override;
    /// The fields as they are now count as saved (no question on closing).
    void marcaGravado();

    /// Reads that travel with the record's row when the browse window loads it
    /// for "&Editar": the pieces' (the member's photo).
    std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& codigo);
    /// The browse list the save of a change reads again in its last exchange
    /// (null: none); listaRelida() tells whether it did.
    void releAoGravar(Consulta* lista) { m_lista = lista; }
    bool listaRelida() const { return m_listaRelida; }

    QLineEdit* codcad = nullptr; ///< the new code in mode 3 (hidden)
    QLineEdit* adataID = nullptr; ///< insert date dd/mm/yyyy (hidden)
    QLineEdit* ahoraID = nullptr; ///< insert time hh:mm:ss (hidden)
    QPushButton* BitBtn1 = nullptr; ///< "&Gravar"
    QPushButton* BitBtn2 = nullptr; ///< "&Sair"
    /// Left of the buttons: "Gravado" and the new code for a few seconds after
    /// a save that cleared the window for the next record.
    QLabel* linhaStatus = nullptr;

protected:
    virtual void limpaCampos() = 0;
    /// Where the focus goes on activation and after an insert in mode 1.
    virtual QWidget* campoInicial() const = 0;
    /// The INSERT of modes 1 and 3.
    virtual QString sqlInclusao() const = 0;
    /// The UPDATE of mode 2.
    virtual QString sqlAlteracao() const = 0;
    /// Checks before writing: the required fields in order ("Atenção", the
    /// field's message, focus on it), the pieces', then confereCampos().
    virtual bool confere();
    /// The writes of a new record, the pieces' with them; returns its code.
    virtual QString gravaInclusao();
    /// The writes of a change, the pieces' with them.
    void gravaAlteracao();
    /// After the commit: the pieces remember what was written.
    void depoisDeGravar();
    /// The label of the field that writes a column ("" when no field says).
    virtual QString rotuloDaColuna(const QString& /*coluna*/) const { return {}; }
    /// Checks every window applies after the required fields: code fields
    /// whose code is not the church's, impossible dates, notes too long.
    bool confereCampos();

    /// Sends the save's last statements with the commit of its transaction
    /// (own one when none is open) and, in a change, the browse list read again.
    void enviaGravacao(std::vector<Tdata10::PassoLote> passos);

    /// "Gravado" and the new code in the status line, for a few seconds.
    void mostraGravado(const QString& codigo);
    /// The row just inserted: its code comes from the connection.
    void defineChave(const QString& codigo) { m_chave = codigo; }
    /// What the fields and the pieces hold, for the unsaved-changes question.
    QString estadoCampos() const;

    /// A note limited to what its column stores (checked on saving).
    void limitaTexto(QPlainTextEdit* campo, const QString& tabela, const QString& coluna);

    /// A required field and its message.
    void obrigatorio(QLineEdit* campo, const QString& mensagem);

    // Building the window.
    /// Puts a labelled field into the grid (label at 2*coluna, field after it)
    /// and keeps "&Gravar" and "&Sair" last in tab order.
    void campo(int linha, int coluna, const QString& rotulo, QWidget* controle, int largura = 1);
    QGridLayout* grade() const { return m_grade; }

    void showEvent(QShowEvent* evento) override;

private:
    Cadastro m_cadastro;
    int m_tag = 1;
    Consulta* m_lista = nullptr;
    bool m_listaRelida = false;
    QGridLayout* m_grade = nullptr;
    struct Obrigatorio {
        QLineEdit* campo;
        QString mensagem;
    };
    std::vector<Obrigatorio> m_obrigatorios;
    struct LimiteTexto {
        QPlainTextEdit* campo;
        int bytes;
    };
    std::vector<LimiteTexto> m_limites;
    QString m_chave;
    bool m_ficaAberta = false;
    QString m_gravado;
    std::vector<PecaEdicao*> m_pecas;
};
