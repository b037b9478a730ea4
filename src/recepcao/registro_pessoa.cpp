/*
 * Sets up the shared base of the insert-only person windows: the member-or-friend field, the
 * computed tipo column, and two helpers for required fields and blank dates.
 */
#include "recepcao/registro_pessoa.h"

#include <QLineEdit>
#include <QRadioButton>

#include "data/interacao.h"
#include "data/texto.h"
#include "forms/campo_codigo.h"
#include "recepcao/campo_pessoa.h"
#include "widgets/campos.h"

RegistroPessoa::RegistroPessoa(const Cadastro& cadastro, const Edicao& edicao, const QString& nome, QWidget* parent)
    : EdicaoDeclarada(cadastro, edicao, parent)
{
    setObjectName(nome);
    // The first radio button inside RadioGroup1 is taken as SIM and the second as NÃO. The code
    // field is the CampoCodigo inside Edit2.
    const QList<QRadioButton*> escolha
        = controle<QWidget>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
    auto* codigo = controle<QLineEdit>(QStringLiteral("Edit2"));
    m_pessoa = new CampoPessoa(codigo->findChild<CampoCodigo*>(), escolha.value(0), escolha.value(1));
}

ValorSql RegistroPessoa::valorCalculado(const QString& nome) const
{
    if (nome == QLatin1String("tipo"))
        return { m_pessoa->tipo() };
    return {};
}

bool RegistroPessoa::exige(bool cumprido, QWidget* campo, const QString& mensagem)
{
    if (cumprido)
        return true;
    aviso(QStringLiteral("Atenção"), mensagem);
    focaCampo(campo);
    return false;
}

bool RegistroPessoa::semData(const QLineEdit* data)
{
    const QString digitos = sonumeros(data->text());
    // A masked date left as zeros, such as 00/00/0000, reduces to eight zeros and counts as blank.
    return digitos.isEmpty() || digitos == QLatin1String("00000000");
}
