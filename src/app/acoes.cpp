// What each main-menu item opens. Items without an entry here stay inert.
#include "app/calendario.h"
#include "app/manutencao.h"
#include "app/mudasenha.h"
#include "app/nivel.h"
#include "app/principal.h"
#include "app/usuario.h"
#include "escola_sabatina/abertura.h"
#include "escola_sabatina/ausentes.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/classe10.h"
#include "escola_sabatina/escola_sabatina.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/semperiodo.h"
#include "forms/abertura.h"
#include "grupos/grupos.h"
#include "materiais/materiais.h"
#include "ministerio/ministerio.h"
#include "platform/calculadora.h"
#include "recepcao/recepcao.h"
#include "secretaria/secretaria.h"

// Binds main-menu paths to what they open through ligaItem. A path is the chain of 0-based
// positions in itensMenu, separators included, so "2.2" is the third item of the third top-level
// menu, Escola Sabatina's "C&hamada - Apontamentos".
void Tfrmprincipal::ligaAcoes()
{
    // The areas' registers, each from its item.
    for (const auto* registros : { &registrosSecretaria(), &registrosEscolaSabatina(), &registrosRecepcao(),
             &registrosMateriais(), &registrosGrupos() })
        for (const Registro& r : *registros)
            if (!r.item.isEmpty())
                ligaItem(r.item, [this, abre = r.abre] { abre(this); });

    // Secretaria
    ligaItem(QStringLiteral("0.4.0"), [this] { abreRelatorioMembros(this); });
    // "0.6" is Sair, the item that also carries the Alt+F4 shortcut in the menu table.
    ligaItem(QStringLiteral("0.6"), [this] { sair(); });

    // Escola Sabatina
    ligaItem(QStringLiteral("2.2"), [this] {
        // Opens the roll call, then calls mostraPendentes once abreChamada returns.
        abreChamada(this);
        mostraPendentes();
    });
    // "Classes e Alunos" and, on the next line, "Membros não Matriculados" under Escola Sabatina →
    // Relatórios.
    ligaItem(QStringLiteral("2.4.0"), [this] { abreRelatorioClasses(this); });
    ligaItem(QStringLiteral("2.4.2"), [this] { abreRelatorioNaoMatriculados(this); });
    // Opening quarters and Sabbaths, their roll-call reports, Class 10.
    ligaItem(QStringLiteral("2.4.1"), [this] { abreJanela<Tfrmsemperiodo>(this, 1); });
    // "Resumo A&pontamentos" opens the same Tfrmsemperiodo window as 2.4.1 "C&hamada e
    // Apontamentos". Only the argument differs: 2 here, 1 there.
    ligaItem(QStringLiteral("2.4.4"), [this] { abreJanela<Tfrmsemperiodo>(this, 2); });
    // "Abrir &Sábado", then "Abrir &Trimestre" and "Classe 1&0" on the next two lines.
    ligaItem(QStringLiteral("2.6"), [this] { abreJanela<Tfrmabresabado>(this); });
    ligaItem(QStringLiteral("2.7"), [this] { abreJanela<Tfrmabretrimestre>(this); });
    ligaItem(QStringLiteral("2.9"), [this] { abreClasse10(this); });
    // Follow-through of the roll call: pending classes, absentees.
    ligaItem(QStringLiteral("2.11"), [this] {
        // Same pattern as 2.2: the pending roll calls open first, and mostraPendentes runs after
        // abreChamadasPendentes returns.
        abreChamadasPendentes(this);
        mostraPendentes();
    });
    // "Alunos A&usentes".
    ligaItem(QStringLiteral("2.12"), [this] { abreAusentes(this); });

    // Min.Pessoal → Materiais → Relatórios
    ligaItem(QStringLiteral("3.14.4.0"), [this] { abreRelatorioEstoque(this); });
    // Materiais → Relatórios → "Materiais Disponíveis".
    ligaItem(QStringLiteral("3.14.4.1"), [this] { abreRelatorioDisponiveis(this); });
    // Min.Pessoal → Relatórios: small groups and Bible classes
    ligaItem(QStringLiteral("3.16.1"), [this] { abreRelatorioPequenosGrupos(this); });
    // "Classes Bíblicas" under Min.Pessoal → Relatórios.
    ligaItem(QStringLiteral("3.16.2"), [this] { abreRelatorioClassesBiblicas(this); });
    // Recepção, Min.Pessoal, Pastoral
    ligaItem(QStringLiteral("3.9"), [this] { abreVisitacao(this, 2); });
    ligaItem(QStringLiteral("3.10"), [this] { abreSolicitaJa(this); });
    ligaItem(QStringLiteral("3.12"), [this] { abreAmigos(this); });
    ligaItem(QStringLiteral("4.0"), [this] { abreVisitacao(this, 1); });
    // Follow-up of requests by kind (tag), and the visitors report.
    ligaItem(QStringLiteral("3.11"), [this] { abreAcompanhamento(this, 0); });
    // The tag number picks the kind. 0 is Coordenação de Interessados (3.11), 1 Oração
    // Intercessora (3.4), 2 Solicitação de Visita (4.1), 3 Estudo Tradicional (3.0.1), 4 Estudo
    // OnLine (3.0.2) and 5 ASA's Solicitação de Atendimento (5.0).
    ligaItem(QStringLiteral("3.4"), [this] { abreAcompanhamento(this, 1); });
    ligaItem(QStringLiteral("4.1"), [this] { abreAcompanhamento(this, 2); });
    ligaItem(QStringLiteral("3.0.1"), [this] { abreAcompanhamento(this, 3); });
    ligaItem(QStringLiteral("3.0.2"), [this] { abreAcompanhamento(this, 4); });
    ligaItem(QStringLiteral("5.0"), [this] { abreAcompanhamento(this, 5); });
    // Recepção's "Relatório", the visitors report.
    ligaItem(QStringLiteral("1.5"), [this] { abreRelatorioVisitantes(this); });
    // After the follow-up closes, the status bar counts the overdue requests again.
    for (const QString& caminho : itensAcompanhamento())
        ligaItem(caminho, [this] { mostraSolicitacoesAtrasadas(); });

    // Min.Pessoal: personal ministry (studies, pairs, instructors, conservation, pair report)
    for (const Registro& r : registrosMinisterio())
        if (!r.item.isEmpty())
            ligaItem(r.item, [this, abre = r.abre] { abre(this); });
    // "Conservação", then Relatórios → "Duplas Missionárias" on the next line.
    ligaItem(QStringLiteral("3.3"), [this] { abreConservacao(this); });
    ligaItem(QStringLiteral("3.16.0"), [this] { abreRelatorioDuplas(this); });

    // Utilitários
    ligaItem(QStringLiteral("6.0"), [] { abreCalculadora(); });
    // "Calendário" and, next, "Mudar sua Senha".
    ligaItem(QStringLiteral("6.1"), [this] { abreJanela<Tfrmcalendario>(this); });
    ligaItem(QStringLiteral("6.4"), [this] { abreJanela<Tfrmmudasenha>(this); });

    // Supervisor
    ligaItem(QStringLiteral("7.0"), [this] { abreCadastro<Tfrmusuario, Tfrmcadusuario>(this); });
    // "Níveis de Acesso" receives MainMenu1 along with the window.
    ligaItem(QStringLiteral("7.2"), [this] { abreNiveis(this, MainMenu1); });
    // Neither repair captures the window. Each asks for confirmation itself.
    ligaItem(QStringLiteral("7.3"), [] { corrige(); });
    // corrige02 reports its running "Total = N" into status panel 0 through escrevePainel.
    ligaItem(QStringLiteral("7.4"), [this] { corrige02([this](const QString& t) { escrevePainel(0, t); }); });
}
