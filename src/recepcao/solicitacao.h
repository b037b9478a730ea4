#pragma once

#include "forms/edicao_descricao.h"
#include "forms/registro.h"
#include "recepcao/lista_referenciada.h"

/// The request kinds (prayer, visit, Bible study, assistance...). The codes 1
/// to 5 carry fixed meanings for the follow-up of requests.
const Cadastro& cadastroSolicitacao();

/// The delete of a kind, refused by the server while requests name it.
QString sqlExcluiSolicitacao(const QString& codigo);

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

class Tfrmsolicitacao : public ListaReferenciada {
    Q_OBJECT
public:
    explicit Tfrmsolicitacao(JanelaEdicao* cad, QWidget* parent = nullptr)
        : ListaReferenciada(cadastroSolicitacao(), cad, QStringLiteral("Solicitação em uso"), parent)
    {
    }
};
