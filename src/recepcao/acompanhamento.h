#pragma once

#include <memory>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/janela.h"

class CampoData;
class GradeCodigo;
class Tfrmimprel_009;
class Lote;
class Consulta;

/// Which requests the follow-up lists ("Mostrar"): "ATRASADOS" are the open
/// ones past their due date.
enum class Mostrar { Aberto, Resolvidos, Todos, Atrasados };

/// The "Responsável" filter's choices besides a member's code.
inline const QString kQualquerResponsavel = QString();
inline const QString kSemResponsavel = QStringLiteral("0");

/// The caption before the count, by the window's tag (0 every kind, 1 to 5 one kind).
QString legendaAcompanhamento(int tag);
/// The church's requests of the tag's kind (0: every kind), newest first
/// ("ATRASADOS": the longest overdue first), of the responsible member given
/// (kQualquerResponsavel: anyone's; kSemResponsavel: nobody's yet).
QString sqlAcompanhamento(const QString& igreja, int tag, Mostrar mostrar, const QDate& hoje,
    const QString& responsavel = kQualquerResponsavel);
/// The members the church's requests were given to, by name.
QString sqlResponsaveis(const QString& igreja);
/// How many of the church's requests are overdue on hoje.
QString sqlContaAtrasadas(const QString& igreja, const QDate& hoje);
/// A request given to a member: the UPDATE and its history row.
QStringList sqlAtribuiSolicitacao(const QString& codigo, const QString& membro);
/// The "Nome" cell: name, phones, e-mail and address, one per line.
QString textoNomeSolicitante(
    const QString& nome, const QString& telefones, const QString& email, const QString& endereco);
/// The "Resposta" cell: "Data: " and the answer date, or nothing without a date.
QString textoRespostaSolicitacao(const QString& data);
/// The answer's UPDATE: resposta is the list's text ("SIM", "NÃO"), data dd/mm/yyyy.
QString sqlRespostaSolicitacao(
    const QString& codigo, const QString& resposta, const QString& data, const QString& observacao);
/// The user's print buffer emptied, then read back in list order.
QString sqlLimpaImpressaoSolicitacoes(const QString& usuario);
QString sqlLeImpressaoSolicitacoes(const QString& usuario);

/// The follow-up of requests: the church's requests of one kind (or of all)
/// with the asker's contacts, answered through Tfrmcadacompanha and printed
/// in the order shown. Opened by six menu items, each with its tag.
class Tfrmacompanha_solicita : public Janela {
    Q_OBJECT
public:
    explicit Tfrmacompanha_solicita(int tagMenu, QWidget* parent = nullptr);
    ~Tfrmacompanha_solicita() override;

    /// "&Filtrar": lists again with the choice of "Mostrar".
    void BitBtn1Click();
    /// "&Resolver": the answer window for the selected row, then the list again.
    void BitBtn2Click();
    /// "&Imprimir": the rows shown into the user's buffer, read back and previewed.
    void BitBtn3Click();
    /// The report prepared from the user's buffer as the print reads it (tests, screenshots).
    std::unique_ptr<Tfrmimprel_009> relatorio() const;

    GradeCodigo* lista;
    QRadioButton* RadioButton1; ///< "ABERTO"
    QRadioButton* RadioButton2; ///< "RESOLVIDOS"
    QRadioButton* RadioButton3; ///< "TODOS"
    QRadioButton* RadioButton4; ///< "ATRASADOS"
    QComboBox* ComboBox1; ///< "Responsável": anyone, nobody, or each member given a request
    QPushButton* BitBtn1; ///< "&Filtrar"
    QPushButton* BitBtn2; ///< "&Resolver"
    QPushButton* BitBtn3; ///< "&Imprimir"
    QPushButton* BitBtn4; ///< "&Sair"
    QPushButton* BitBtn5; ///< "&Atribuir"

    /// "&Atribuir": the selected request given to a member chosen in the
    /// member lookup, after a question; the change, its history row and the
    /// list read again go with the commit.
    void BitBtn5Click();

protected:
    void FormShow() override;

private:
    Mostrar mostrar() const;
    QString responsavel() const;
    /// The list's reads (the requests and the members of the filter) into lote.
    void pedeLista(Lote& lote);
    /// Shows what pedeLista's reads brought.
    void mostraLista();
    Consulta* m_lista = nullptr;
    Consulta* m_responsaveis = nullptr;
    /// Writes the buffer and reads it back into myimp, in one transaction.
    void preparaImpressao();
};

/// The answer to one request: "SIM" closes it with its date (today when none
/// is given), "NÃO" leaves it open without a date. The change and its history
/// row are written together; the history shows under the fields.
class Tfrmcadacompanha : public Janela {
    Q_OBJECT
public:
    explicit Tfrmcadacompanha(QWidget* parent = nullptr);

    void BitBtn1Click();

    QLineEdit* Edit1; ///< "Movimento"
    QComboBox* ComboBox1; ///< "Resposta"
    CampoData* DateEdit1; ///< "Data Resposta"
    QPlainTextEdit* Memo1; ///< "Observações"
    GradeCodigo* historico; ///< "Histórico": every change of the request, oldest first
    QPushButton* BitBtn1; ///< "&Gravar"
    QPushButton* BitBtn2; ///< "&Sair"

protected:
    void FormActivate() override;

private:
    // The request as loaded: what the answer changes is told from these.
    QString m_resposta;
    QString m_data;
    QString m_observacao;
};
