#pragma once

#include "data/data10.h"
#include "grupos/reuniao.h"

// The Bible classes: the gathering register of grupos/reuniao.h over
// classebiblica and participa_cb; friends added get their `classe` flag,
// members none.

using ClasseBiblica = DescricoesReuniao<classeBiblica>;

class Tfrmcadclassebiblica : public EdicaoReuniao {
    Q_OBJECT
public:
    explicit Tfrmcadclassebiblica(QWidget* parent = nullptr)
        : EdicaoReuniao(ClasseBiblica::cadastro(), ClasseBiblica::edicao(), parent)
    {
    }
};

/// The participants of one Bible class; Edit1 holds its code.
class Tfrmparticipa_cb : public JanelaParticipantes {
    Q_OBJECT
public:
    explicit Tfrmparticipa_cb(QWidget* parent = nullptr)
        : JanelaParticipantes(ClasseBiblica::participantes(), data10->mypg, parent)
    {
    }
};

class Tfrmclassebiblica : public ListaReuniao {
    Q_OBJECT
public:
    explicit Tfrmclassebiblica(JanelaEdicao* cad, QWidget* parent = nullptr)
        : ListaReuniao(
            ClasseBiblica::cadastro(), cad, [](QWidget* pai) { return std::make_unique<Tfrmparticipa_cb>(pai); },
            parent)
    {
    }
};
