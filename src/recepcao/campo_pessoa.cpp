/*
 * Builds the code-field settings for a member or a friend, and keeps one CampoCodigo pointed at
 * either of them through a SIM/NÃO radio pair. CampoPessoa sets up the field again whenever SIM
 * toggles, and empties the code and name on a click of either button.
 */
#include "recepcao/campo_pessoa.h"

#include <QLineEdit>
#include <QRadioButton>

#include "recepcao/amigo.h"
#include "secretaria/membro.h"
#include "widgets/guarda.h"

ConfigCampoCodigo pessoaMembro()
{
    // Members get the generic field with the member lookup and edit windows, and the name shown
    // beside the code comes from column nome.
    ConfigCampoCodigo c = campoDe<Tfrmlocmembro, Tfrmcadmembro>("membro", "Cadastrar", "Procurar");
    c.colunaNome = QStringLiteral("nome");
    return c;
}

ConfigCampoCodigo pessoaAmigo()
{
    ConfigCampoCodigo c = campoAmigo();
    c.textoCadastrar = QStringLiteral("Cadastrar");
    c.textoLocalizar = QStringLiteral("Procurar");
    return c;
}

CampoPessoa::CampoPessoa(CampoCodigo* campo, QRadioButton* sim, QRadioButton* nao)
    : QObject(campo)
    , m_campo(campo)
    , m_sim(sim)
{
    aponta();
    // toggled fires on SIM both when it is checked and when it is unchecked, so this one
    // connection covers a switch in either direction.
    liga(sim, &QRadioButton::toggled, this, [this] { aponta(); });
    for (QRadioButton* b : { sim, nao })
        liga(b, &QRadioButton::clicked, this, [this] {
            m_campo->codigo()->clear();
            if (m_campo->nome())
                m_campo->nome()->clear();
            m_campo->codigo()->setFocus();
        });
}

bool CampoPessoa::membro() const
{
    return m_sim->isChecked();
}

QString CampoPessoa::tipo() const
{
    return membro() ? QStringLiteral("M") : QStringLiteral("V");
}

// The field follows the choice however it was made (a click, or clearing the window).
void CampoPessoa::aponta()
{
    m_campo->defineConfig(membro() ? pessoaMembro() : pessoaAmigo());
}
