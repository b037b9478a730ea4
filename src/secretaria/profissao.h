#pragma once

#include "forms/campo_codigo.h"
#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

/// The professions register.
const Cadastro& cadastroProfissao();

class Tfrmcadprofissao : public EdicaoDescricao {
    Q_OBJECT
public:
    explicit Tfrmcadprofissao(QWidget* parent = nullptr) : EdicaoDescricao(cadastroProfissao(), parent) {}
};

class Tfrmprofissao : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmprofissao(Tfrmcadprofissao* cad, QWidget* parent = nullptr)
        : JanelaLista(cadastroProfissao(), cad, parent) {}
};

class Tfrmlocprofissao : public JanelaProcura {
    Q_OBJECT
public:
    explicit Tfrmlocprofissao(QWidget* parent = nullptr) : JanelaProcura(cadastroProfissao(), parent) {}
};

/// A profession code field ("Cadastrar Profissão", "Localizar Profissão").
ConfigCampoCodigo campoProfissao();
