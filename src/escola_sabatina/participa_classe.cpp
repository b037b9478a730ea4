/*
 * Describes the Sabbath School class-members window as one static Participantes value and hands
 * it, with the data10->mypg connection, to JanelaParticipantes. The value's lambdas only build SQL
 * text and prompts from the class code, the chosen member code and the selected row.
 */
#include "escola_sabatina/participa_classe.h"

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sql.h"
#include "secretaria/membro.h"

namespace {
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
}

// The list is the class's, whichever church the members belong to; adding
// takes only members of the signed-in church.
const Participantes& participantesClasse()
{
    // This is a function-local static. It is built on the first call, and every later call and
    // every window gets the same object.
    static const Participantes classe {
        .nome = "frmparticipa_classe",
        .titulo = "Membros da Classe ES",
        .legenda = "Membros da Classe ES ",
        .sqlLista =
            [](const QString& c) {
                return "select a.codigo,a.nome,a.batizado,a.email,a.celular,a.familia,a.ativo,a.dataatualizacao"
                       " from membro a where ((a.classe="
                    + aspas(c) + ")) order by a.nome";
            },
        .colunas = { { "Codigo", "Núm.", kCentro }, { "nome", "Nome" }, { "celular", "Celular" }, { "email", "E-Mail" },
            { "familia", "Família", kCentro }, { "ativo", "Ativo", kCentro },
            { "dataatualizacao", "Atualização", kCentro } },
        .inclusoes = { {
            .botao = "BitBtn1",
            .texto = "&Membro",
            .procura
            = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocmembro>(pai); },
            .tabelaNome = "membro",
            .pergunta = [](const QString& nome) { return "Deseja Incluir o membro:\r" + nome + "\rna Classe da ES?"; },
            .sql =
                [](const QString& c, const QString& membro) {
                    // Membership is the single membro.classe column. This one update therefore
                    // also takes the member out of whatever class held them before.
                    return QStringList { "UPDATE membro SET classe=" + aspas(c) + " where codigo=" + aspas(membro) };
                },
        } },
        .perguntaExcluir
        = [](const Consulta& l) { return "Deseja Excluir o Membro da Classe da ES?\r" + l.texto("nome"); },
        .sqlExcluir =
            [](const QString&, const Consulta& l) {
                // Removal deletes nothing: the member keeps their row and class code 1 is written
                // in place of the old one.
                return QStringList { "UPDATE membro SET classe='1' where codigo=" + aspas(l.texto("codigo")) };
            },
        .tamanho = { 760, 440 },
    };
    return classe;
}

// All the window's lists, columns and actions come from the shared description.
Tfrmparticipa_classe::Tfrmparticipa_classe(QWidget* parent)
    : JanelaParticipantes(participantesClasse(), data10->mypg, parent)
{
}
