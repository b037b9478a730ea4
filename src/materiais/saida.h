#pragma once

#include "materiais/movimento.h"

/// Issues: materials handed to a member ("Saída de Materiais"). Each line
/// takes its quantity from the material; nothing stops the stock going
/// below zero.
const Movimento& movimentoSaida();
const Cadastro& cadastroSaida();
const Edicao& edicaoSaida();

class Tfrmcadmaterial_saida : public JanelaMovimento {
    Q_OBJECT
public:
    explicit Tfrmcadmaterial_saida(QWidget* parent = nullptr);

    QLineEdit* Edit4 = nullptr; ///< "Nome do Membro"
};

class Tfrmmaterial_saida : public ListaMovimento {
    Q_OBJECT
public:
    explicit Tfrmmaterial_saida(JanelaEdicao* cad, QWidget* parent = nullptr);
};
