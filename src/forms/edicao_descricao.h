#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "forms/edicao_declarada.h"

/// The edit window of the registers that hold only a description (professions,
/// positions...): "Código", "Ativo" and "Descrição", written to the register's
/// table. A new record is always active: the "Ativo" list counts only when
/// changing.
Edicao edicaoDescricao(const QString& tabela);

class EdicaoDescricao : public EdicaoDeclarada {
    Q_OBJECT
public:
    EdicaoDescricao(const Cadastro& cadastro, QWidget* parent)
        : EdicaoDeclarada(cadastro, edicaoDescricao(cadastro.tabela), parent)
    {
    }

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Descrição"
};
