/*
 * Declares the professions windows: the edit, list and lookup windows are thin subclasses of
 * generic bases, each bound to cadastroProfissao, and campoProfissao joins the lookup and edit
 * windows into a code field.
 */
#pragma once

#include "forms/registro.h"

#include "forms/campo_codigo.h"
#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

/// The professions register.
const Cadastro& cadastroProfissao();

class Tfrmcadprofissao : public EdicaoDescricao {
    Q_OBJECT
public:
    explicit Tfrmcadprofissao(QWidget* parent = nullptr)
        : EdicaoDescricao(cadastroProfissao(), parent)
    {
    }
};

class Tfrmprofissao : public ListaDe<cadastroProfissao> {
    using ListaDe::ListaDe;
};

class Tfrmlocprofissao : public ProcuraDe<cadastroProfissao> {
    using ProcuraDe::ProcuraDe;
};

/// A profession code field ("Cadastrar Profissão", "Localizar Profissão").
ConfigCampoCodigo campoProfissao();
