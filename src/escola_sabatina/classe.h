#pragma once

#include "forms/registro.h"

#include <QComboBox>
#include <QLineEdit>

#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

class QPushButton;

/// The Sabbath School classes of the church. Class 1 is "no class": a member
/// taken out of a class goes there.
const Cadastro& cadastroClasse();

/// The departments a class is offered ("ADULTO" marks the adult classes that
/// Class 10 and the quarter objectives work on).
const QStringList& departamentos();

/// The class edit window, declared by edicaoClasse().
const Edicao& edicaoClasse();

class Tfrmcadclasse : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadclasse(QWidget* parent = nullptr);

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QLineEdit* datacad = controle<QLineEdit>("datacad"); ///< "Data Cadastro"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Número"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Descrição"
    QLineEdit* Edit3 = controle<QLineEdit>("Edit3"); ///< "Senha de Acesso"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    QComboBox* ComboBox2 = controle<QComboBox>("ComboBox2"); ///< "Departamento"
};

/// The classes list, with "&Alunos": the members of the selected class.
class Tfrmclasse : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmclasse(Tfrmcadclasse* cad, QWidget* parent = nullptr);

    /// "&Alunos": the participants window on the selected class, then the list again.
    void alunosClick();

    QPushButton* alunos = nullptr;
};

/// Picks an active class of the church.
class Tfrmlocclasse : public ProcuraDe<cadastroClasse> {
    using ProcuraDe::ProcuraDe;
};

/// A class code field ("Cadastrar Classe ES", "Localizar Classe ES"): the
/// lookup and the edit window in mode 3; 0 and 1 (no class) need no lookup.
ConfigCampoCodigo campoClasseES();

/// Makes the class windows reachable from class code fields kept below this
/// area (the member's): run once at start-up.
void instalaJanelasClasse();
