#pragma once

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/janela.h"

class CampoData;
class GradeCodigo;
class Tfrmimprel_009;

/// Which requests the follow-up lists ("Mostrar").
enum class Mostrar { Aberto, Resolvidos, Todos };

/// The caption before the count, by the window's tag (0 every kind, 1 to 5 one kind).
QString legendaAcompanhamento(int tag);
/// The church's requests of the tag's kind (0: every kind), newest first.
QString sqlAcompanhamento(const QString& igreja, int tag, Mostrar mostrar);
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
    QPushButton* BitBtn1; ///< "&Filtrar"
    QPushButton* BitBtn2; ///< "&Resolver"
    QPushButton* BitBtn3; ///< "&Imprimir"
    QPushButton* BitBtn4; ///< "&Sair"

protected:
    void FormShow() override;

private:
    Mostrar mostrar() const;
    /// Writes the buffer and reads it back into myimp, in one transaction.
    void preparaImpressao();
};

/// The answer to one request: "SIM" closes it with its date (today when none
/// is given), "NÃO" leaves it open without a date.
class Tfrmcadacompanha : public Janela {
    Q_OBJECT
public:
    explicit Tfrmcadacompanha(QWidget* parent = nullptr);

    void BitBtn1Click();

    QLineEdit* Edit1; ///< "Movimento"
    QComboBox* ComboBox1; ///< "Resposta"
    CampoData* DateEdit1; ///< "Data Resposta"
    QPlainTextEdit* Memo1; ///< "Observações"
    QPushButton* BitBtn1; ///< "&Gravar"
    QPushButton* BitBtn2; ///< "&Sair"

protected:
    void FormActivate() override;
};
