#pragma once

#include "forms/registro.h"

#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

#include <QComboBox>
#include <QLineEdit>

/// The families register: every member belongs to one family, which holds
/// the address and the home phone.
const Cadastro& cadastroFamilia();

/// The family edit window, declared by edicaoFamilia().
const Edicao& edicaoFamilia();

class Tfrmcadfamilia : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadfamilia(QWidget* parent = nullptr)
        : EdicaoDeclarada(cadastroFamilia(), edicaoFamilia(), parent)
    {
    }

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Nome Referência"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Endereço"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Bairro"
    QLineEdit* MaskEdit2 = controle<QLineEdit>("MaskEdit2"); ///< "CEP"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Cidade"
    QLineEdit* Edit7 = controle<QLineEdit>("Edit7"); ///< "Estado"
    QLineEdit* MaskEdit1 = controle<QLineEdit>("MaskEdit1"); ///< "Tel.Residencial"
};

class Tfrmfamilia : public ListaDe<cadastroFamilia> {
    using ListaDe::ListaDe;
};

class Tfrmlocfamilia : public ProcuraDe<cadastroFamilia> {
    using ProcuraDe::ProcuraDe;
};

/// A family code field ("Cadastrar Familia", "Procurar Família").
ConfigCampoCodigo campoFamilia();
