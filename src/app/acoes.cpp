// What each main-menu item opens. Items without an entry here stay inert.
#include "app/calendario.h"
#include "app/manutencao.h"
#include "app/mudasenha.h"
#include "app/nivel.h"
#include "app/principal.h"
#include "app/usuario.h"
#include "escola_sabatina/aluno.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/escola_sabatina.h"
#include "forms/abertura.h"
#include "platform/calculadora.h"
#include "secretaria/profissao.h"
#include "secretaria/secretaria.h"

void Tfrmprincipal::ligaAcoes()
{
    // Secretaria
    ligaItem(QStringLiteral("0.0"), [this] { abreMembros(this); });
    ligaItem(QStringLiteral("0.1"), [this] { abreFamilias(this); });
    ligaItem(QStringLiteral("0.2"), [this] { abreCargos(this); });
    ligaItem(QStringLiteral("0.3"), [this] { abreCadastro<Tfrmprofissao, Tfrmcadprofissao>(this); });
    ligaItem(QStringLiteral("0.4.0"), [this] { abreRelatorioMembros(this); });
    ligaItem(QStringLiteral("0.6"), [this] { sair(); });

    // Escola Sabatina
    ligaItem(QStringLiteral("2.0"), [this] { abreCadastro<Tfrmaluno, Tfrmcadaluno>(this); });
    ligaItem(QStringLiteral("2.1"), [this] { abreClasses(this); });
    ligaItem(QStringLiteral("2.2"), [this] { abreChamada(this); });
    ligaItem(QStringLiteral("2.4.0"), [this] { abreRelatorioClasses(this); });
    ligaItem(QStringLiteral("2.4.2"), [this] { abreRelatorioNaoMatriculados(this); });

    // Utilitários
    ligaItem(QStringLiteral("6.0"), [] { abreCalculadora(); });
    ligaItem(QStringLiteral("6.1"), [this] { abreJanela<Tfrmcalendario>(this); });
    ligaItem(QStringLiteral("6.4"), [this] { abreJanela<Tfrmmudasenha>(this); });

    // Supervisor
    ligaItem(QStringLiteral("7.0"), [this] { abreCadastro<Tfrmusuario, Tfrmcadusuario>(this); });
    ligaItem(QStringLiteral("7.2"), [this] { abreNiveis(this, MainMenu1); });
    ligaItem(QStringLiteral("7.3"), [] { corrige(); });
    ligaItem(QStringLiteral("7.4"), [this] { corrige02([this](const QString& t) { escrevePainel(0, t); }); });
}
