#pragma once

#include "forms/registro.h"

#include "forms/campo_codigo.h"
#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

/// The categories of material. The church's Bible-study category
/// (igreja.codigo_estudo) holds the courses the Bible studies give.
const Cadastro& cadastroMaterialTipo();

class Tfrmcadmaterial_tipo : public EdicaoDescricao {
    Q_OBJECT
public:
    explicit Tfrmcadmaterial_tipo(QWidget* parent = nullptr)
        : EdicaoDescricao(cadastroMaterialTipo(), parent)
    {
    }
};

/// The categories list; a category its materials name is not deleted.
class Tfrmmaterial_tipo : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmmaterial_tipo(JanelaEdicao* cad, QWidget* parent = nullptr);
};

/// Picks an active category of the church.
class Tfrmlocmaterial_tipo : public ProcuraDe<cadastroMaterialTipo> {
    using ProcuraDe::ProcuraDe;
};

/// A category code field ("Cadastrar Categoria", "Localizar Categoria").
ConfigCampoCodigo campoMaterialTipo();
