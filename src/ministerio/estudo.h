#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/registro.h"

class CampoData;

/// The Bible studies: a friend of the church following a course (a material
/// of the church's Bible-study category) with a missionary pair.
const Cadastro& cadastroEstudo();
const Edicao& edicaoEstudo();

/// The courses offered for studies: active materials of the signed-in
/// church's Bible-study category.
const Cadastro& cadastroCurso();

/// The study edit window.
class Tfrmcadestudo : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadestudo(QWidget* parent = nullptr);

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    CampoData* dtinicio; ///< "Data Início Curso"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Cód.Aluno"
    QLineEdit* Edit3; ///< "Aluno"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Cód.Dupla"
    QLineEdit* Edit5; ///< "Dupla Missionária"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Cód.Estudo"
    QLineEdit* Edit7; ///< "Estudo Bíblico"
    QLineEdit* Edit8 = controle<QLineEdit>("Edit8"); ///< "Nº Última Lição"
    CampoData* dtvisita; ///< "Data Última Lição"
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"
};

class Tfrmestudo : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmestudo(JanelaEdicao* cad, QWidget* parent = nullptr);
};

/// Picks a course for a study.
class Tfrmlocestudob : public ProcuraDe<cadastroCurso> {
    using ProcuraDe::ProcuraDe;
};

/// The friend code field of a study ("Incluir Aluno", "Procurar Aluno").
ConfigCampoCodigo campoAluno();
/// The course code field ("Procurar Estudo Bíblico"): a material of the
/// church's Bible-study category ("Código não Encontrado" otherwise).
ConfigCampoCodigo campoCurso();
