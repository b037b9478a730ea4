#pragma once

#include "forms/campo_codigo.h"
#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

#include <QLineEdit>

class QComboBox;

/// The families register: every member belongs to one family, which holds
/// the address and the home phone.
const Cadastro& cadastroFamilia();

class Tfrmcadfamilia : public JanelaEdicao {
    Q_OBJECT
public:
    explicit Tfrmcadfamilia(QWidget* parent = nullptr);
    void mostrar() override;

    QLineEdit* Edit1; ///< "Código"
    QComboBox* ComboBox1; ///< "Ativo"
    QLineEdit* Edit4; ///< "Nome Referência"
    QLineEdit* Edit2; ///< "Endereço"
    QLineEdit* Edit5; ///< "Bairro"
    QLineEdit* MaskEdit2; ///< "CEP"
    QLineEdit* Edit6; ///< "Cidade"
    QLineEdit* Edit7; ///< "Estado"
    QLineEdit* MaskEdit1; ///< "Tel.Residencial"

protected:
    void limpaCampos() override;
    QWidget* campoInicial() const override { return Edit4; }
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;
    QString chaveCodigo() const override;
};

class Tfrmfamilia : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmfamilia(Tfrmcadfamilia* cad, QWidget* parent = nullptr)
        : JanelaLista(cadastroFamilia(), cad, parent)
    {
    }
};

class Tfrmlocfamilia : public JanelaProcura {
    Q_OBJECT
public:
    explicit Tfrmlocfamilia(QWidget* parent = nullptr)
        : JanelaProcura(cadastroFamilia(), parent)
    {
    }
};

/// A family code field ("Cadastrar Familia", "Procurar Família").
ConfigCampoCodigo campoFamilia();
