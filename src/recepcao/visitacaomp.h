#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/peca_edicao.h"
#include "recepcao/registro_pessoa.h"

class CampoData;

/// The visit registration window's description (fields and its INSERT).
const Edicao& edicaoVisitacaoMp();

/// A visit made to a member or a friend, registered by the pastor (menu
/// "Pastoral", tag 1, `tipoquem` 'P') or by the personal ministry (menu
/// "Min.Pessoal", tag 2, 'M'). Only inserts: "Visita Registrada" once the
/// row is written, then the window clears for the next registration.
class Tfrmvisitacaomp : public RegistroPessoa {
    Q_OBJECT
public:
    /// tag: 1 from "Pastoral", 2 from "Min.Pessoal".
    explicit Tfrmvisitacaomp(int tag, QWidget* parent = nullptr);

    /// Who registers: 'P' (pastoral) or 'M' (personal ministry).
    QString tipoquem() const { return m_tipoquem; }

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código" (always 0)
    CampoData* dtvisita; ///< "Data Visita"
    QWidget* RadioGroup1 = controle<QWidget>("RadioGroup1"); ///< "Membro"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Código" of the person visited
    QLineEdit* Edit3; ///< "Nome (Pessoa Visitada)"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Cód.Membro" who made the visit
    QLineEdit* Edit5; ///< "Nome Membro (Que realizou a visita)"
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"

protected:
    bool confere() override;
    ValorSql valorCalculado(const QString& nome) const override;

private:
    /// "Visita Registrada" once the row is committed.
    class AvisoGravado : public PecaEdicao {
    public:
        using PecaEdicao::PecaEdicao;
        void gravado() override;
    };

    QString m_tipoquem;
    AvisoGravado m_aviso;
};
