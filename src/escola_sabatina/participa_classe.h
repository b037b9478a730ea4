#pragma once

#include "forms/janela_participantes.h"

/// The members of one Sabbath School class: "&Membro" puts a member of the
/// church into the class (out of any other), "E&xcluir" takes one out (to
/// class 1, no class). Edit1 holds the class's code, Edit2 its name.
const Participantes& participantesClasse();

class Tfrmparticipa_classe : public JanelaParticipantes {
    Q_OBJECT
public:
    explicit Tfrmparticipa_classe(QWidget* parent = nullptr);
};
