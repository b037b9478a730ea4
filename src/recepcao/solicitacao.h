#pragma once

#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/registro.h"

/// The request kinds (prayer, visit, Bible study, assistance...). The codes 1
/// to 5 carry fixed meanings for the follow-up of requests.
const Cadastro& cadastroSolicitacao();

/// The church's active kinds in code order, as the check lists offer them.
QString sqlTiposSolicitacao(const QString& igreja);

/// The kind's edit window: the description's fields and the days to answer a
/// request of the kind (its due date is its date plus these days).
const Edicao& edicaoSolicitacao();

class Tfrmcadsolicitacao : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadsolicitacao(QWidget* parent = nullptr)
        : EdicaoDeclarada(cadastroSolicitacao(), edicaoSolicitacao(), parent)
    {
    }

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Descrição"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Prazo (dias)"
};

class Tfrmsolicitacao : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmsolicitacao(JanelaEdicao* cad, QWidget* parent = nullptr)
        : JanelaLista(cadastroSolicitacao(), cad, parent)
    {
    }
};
