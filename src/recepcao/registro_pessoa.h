#pragma once

#include <QString>

#include "forms/edicao_declarada.h"

class CampoPessoa;
class QLineEdit;

/// An insert-only window that records something about one member or friend
/// (direct requests, visit registrations): a declared edit window kept in
/// mode 1, cleared for the next record after each save, with the person field
/// built on its "Membro" choice (RadioGroup1) and its code (Edit2).
class RegistroPessoa : public EdicaoDeclarada {
    Q_OBJECT
public:
    RegistroPessoa(const Cadastro& cadastro, const Edicao& edicao, const QString& nome, QWidget* parent);

    CampoPessoa* pessoa() const { return m_pessoa; }

protected:
    /// "tipo": 'M' for a member, 'V' for a friend.
    ValorSql valorCalculado(const QString& nome) const override;
    /// A required check: false (with "Campo Obrigatório"-like message and the focus on the field) when falha.
    static bool exige(bool cumprido, QWidget* campo, const QString& mensagem);
    /// A date field left blank (or the zero date).
    static bool semData(const QLineEdit* data);

private:
    CampoPessoa* m_pessoa = nullptr;
};
