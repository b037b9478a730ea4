#pragma once

#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/registro.h"

/// The request kinds (prayer, visit, Bible study, assistance...). The codes 1
/// to 5 carry fixed meanings for the follow-up of requests.
const Cadastro& cadastroSolicitacao();

/// The church's active kinds in code order, as the check lists offer them.
QString sqlTiposSolicitacao(const QString& igreja);

class Tfrmcadsolicitacao : public EdicaoDescricao {
    Q_OBJECT
public:
    explicit Tfrmcadsolicitacao(QWidget* parent = nullptr)
        : EdicaoDescricao(cadastroSolicitacao(), parent)
    {
    }
};

class Tfrmsolicitacao : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmsolicitacao(JanelaEdicao* cad, QWidget* parent = nullptr)
        : JanelaLista(cadastroSolicitacao(), cad, parent)
    {
    }
};
