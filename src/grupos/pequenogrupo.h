#pragma once

#include "data/data10.h"
#include "grupos/reuniao.h"

// The small groups: the gathering register of grupos/reuniao.h over
// pequenogrupo and participa_pg; members and friends added get their `pg` flag.

using PequenoGrupo = DescricoesReuniao<pequenoGrupo>;

class Tfrmcadpequenogrupo : public EdicaoReuniao {
    Q_OBJECT
public:
    explicit Tfrmcadpequenogrupo(QWidget* parent = nullptr)
        : EdicaoReuniao(PequenoGrupo::cadastro(), PequenoGrupo::edicao(), parent)
    {
    }
};

/// The participants of one small group; Edit1 holds its code.
class Tfrmparticipa_pg : public JanelaParticipantes {
    Q_OBJECT
public:
    explicit Tfrmparticipa_pg(QWidget* parent = nullptr)
        : JanelaParticipantes(PequenoGrupo::participantes(), data10->mypg, parent)
    {
    }
};

class Tfrmpequenogrupo : public ListaReuniao {
    Q_OBJECT
public:
    explicit Tfrmpequenogrupo(JanelaEdicao* cad, QWidget* parent = nullptr)
        : ListaReuniao(
            PequenoGrupo::cadastro(), cad, [](QWidget* pai) { return std::make_unique<Tfrmparticipa_pg>(pai); }, parent)
    {
    }
};
