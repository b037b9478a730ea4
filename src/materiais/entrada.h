#pragma once

#include "materiais/movimento.h"

/// Entries: materials received into stock ("Entrada de Materiais"). Each
/// line adds its quantity to the material and sets its purchase price.
const Movimento& movimentoEntrada();
const Cadastro& cadastroEntrada();
const Edicao& edicaoEntrada();

class Tfrmcadmaterial_entrada : public JanelaMovimento {
    Q_OBJECT
public:
    explicit Tfrmcadmaterial_entrada(QWidget* parent = nullptr);
};

class Tfrmmaterial_entrada : public ListaMovimento {
    Q_OBJECT
public:
    explicit Tfrmmaterial_entrada(JanelaEdicao* cad, QWidget* parent = nullptr);
};
