#pragma once

#include <QObject>
#include <QString>

#include "forms/campo_codigo.h"

class QRadioButton;

/// The member register as a person field reaches it ("Cadastrar", "Procurar").
ConfigCampoCodigo pessoaMembro();
/// The friend register as a person field reaches it ("Cadastrar", "Procurar").
ConfigCampoCodigo pessoaAmigo();

/// A person who is a member or a friend, told apart by a "Membro" SIM/NÃO
/// choice: one code field with the name beside it, pointed at the members
/// (table `membro`, the member windows) while "SIM" is chosen and at the
/// friends otherwise, the name always looked up in the signed-in church.
/// Clicking either choice empties the code and its name and puts the focus
/// in the code, so a code is never kept across the switch.
class CampoPessoa : public QObject {
    Q_OBJECT
public:
    CampoPessoa(CampoCodigo* campo, QRadioButton* sim, QRadioButton* nao);

    bool membro() const;
    /// The type letter of the person: 'M' for a member, 'V' for a friend.
    QString tipo() const;
    CampoCodigo* campo() const { return m_campo; }

private:
    void aponta();

    CampoCodigo* m_campo;
    QRadioButton* m_sim;
    bool m_membro = false;
};
