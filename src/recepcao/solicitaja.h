#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "recepcao/registro_pessoa.h"

class CampoData;
class ListaSolicitacoes;

/// The direct request window's description (fields and its INSERT).
const Edicao& edicaoSolicitaJa();

/// Requests of members and friends made outside a visit: one open request per
/// kind ticked, all written by one "&Gravar" (in one transaction); the window
/// then clears for the next person. The person's own record is not changed.
class Tfrmsolicitaja : public RegistroPessoa {
    Q_OBJECT
public:
    explicit Tfrmsolicitaja(QWidget* parent = nullptr);

    void FormActivate() override;

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código" (always 0)
    CampoData* dtsolicita; ///< "Data Solicitação"
    QWidget* RadioGroup1 = controle<QWidget>("RadioGroup1"); ///< "Membro"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Código" of the person
    QLineEdit* Edit3; ///< "Nome Solicitante"
    ListaSolicitacoes* osolicita; ///< "Solicitações" (with acopia, the codes)
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"

protected:
    void limpaCampos() override;
    bool confere() override;
    ValorSql valorCalculado(const QString& nome) const override;
    QString gravaInclusao() override;

private:
    QString m_tipoGravado; // the kind whose INSERT is being written
};
