#pragma once

#include "forms/registro.h"

#include <QComboBox>
#include <QLineEdit>

#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"
#include "widgets/campo_numero.h"

/// The materials of the church, with the quantity on hand (changed only by
/// stock entries and issues), the minimum stock and the two prices.
const Cadastro& cadastroMaterial();

/// The material edit window, declared by edicaoMaterial().
const Edicao& edicaoMaterial();

/// The material edit window. "Quantidade" is shown, never typed nor written.
class Tfrmcadmaterial : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadmaterial(QWidget* parent = nullptr);

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Descrição"
    QLineEdit* Edit3 = controle<QLineEdit>("Edit3"); ///< "Cód.Categoria"
    QLineEdit* Edit4 = nullptr; ///< "Categoria" (name beside the code)
    CampoNumero* Edit5 = controle<CampoNumero>("Edit5"); ///< "Quantidade"
    CampoNumero* Edit6 = controle<CampoNumero>("Edit6"); ///< "Estoque Mínimo"
    CampoNumero* Edit7 = controle<CampoNumero>("Edit7"); ///< "Valor Compra R$"
    CampoNumero* Edit8 = controle<CampoNumero>("Edit8"); ///< "Valor Venda R$"
};

/// The materials list: quantity and sale price in display form; a material
/// that movements or studies name is not deleted.
class Tfrmmaterial : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmmaterial(JanelaEdicao* cad, QWidget* parent = nullptr);
};

/// Picks a material of the church (active ones unless the "Ativo" group says otherwise).
class Tfrmlocmaterial : public ProcuraDe<cadastroMaterial> {
    using ProcuraDe::ProcuraDe;
};

/// A material code field ("Cadastrar Material", "Localizar Material").
ConfigCampoCodigo campoMaterial();
