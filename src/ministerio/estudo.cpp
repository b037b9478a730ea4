/*
 * Declares the Bible study record and the course lookup for the shared list and edit windows, plus
 * the code fields the study window uses. cadastroEstudo lists studies with the friend's name and
 * the pair's description joined in. edicaoEstudo names the fields, three of them references to a
 * friend, a pair and a course, along with the SQL written. The course lookup and the course code
 * field both limit materials to the signed-in church and its Bible-study category, read from the
 * session each time they are used.
 */
#include "ministerio/estudo.h"

#include "data/sessao.h"
#include "data/sql.h"
#include "ministerio/dupla.h"
#include "recepcao/amigo.h"
#include "widgets/campo_data.h"

namespace {
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kEstudo = QStringLiteral("Estudo");
const QString kObservacoes = QStringLiteral("Observações");
} // namespace

const Cadastro& cadastroEstudo()
{
    // Searches match the friend's name or the study code. campoLocalizar "descricao" is the pair's
    // description taken from the join.
    static const Cadastro estudos {
        .entidade = "estudo",
        .tabela = "estudo",
        .titulo = "Estudos Bíblicos",
        .legenda = "Estudos Bíblicos",
        .inicio = "select a.codigo,a.licao,a.datavisita,b.nome,b.faixa,b.nascimento,c.descricao,a.ativo"
                  " from estudo a left join amigo b on a.amigo=b.codigo left join dupla c on a.dupla=c.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por NOME", "(b.nome", "b.nome" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas
        = { { "codigo", "Código", {}, 55 }, { "nome", "Nome", {}, 250 }, { "nascimento", "Data Nasc.", {}, 85 },
            { "descricao", "Dupla", {}, 330 }, { "licao", "Nº Lição", kCentro, 60 },
            { "datavisita", "Últ.Visita", {}, 85 }, { "ativo", "Ativo", kCentro, 45 } },
        .ordemInicial = "b.nome",
        .negrito = 1,
        .campoLocalizar = "descricao",
        .perguntaExcluir = "Deseja excluir Estudo Bíblico?",
        .inclusao = "Inclusão de Estudo",
        .alteracao = "Alteração de Estudo",
        .tamanho = { 980, 443 },
        .tamanhoEdicao = { 720, 380 },
    };
    return estudos;
}

const Cadastro& cadastroCurso()
{
    static const Cadastro cursos {
        .entidade = "estudob",
        .tabela = "material",
        .titulo = "Material Estudo Bíblico",
        .legenda = "Estudos Bíblicos",
        .inicio = "select Codigo,descricao,ativo from material ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" } },
        // The church and its Bible-study category; the lookup adds the active condition.
        .abertura =
            [](const QString& igreja) {
                // The session values are read each time the lambda runs, not when the static is
                // built, so a change of church or category applies at the next lookup. The
                // fragment ends in "and " for the caller to continue.
                return QStringLiteral(" where (") + " (igreja=" + aspas(igreja) + ") and "
                    + " (categoria=" + aspas(sessao().codigoestudo) + ") and ";
            },
    };
    return cursos;
}

const Edicao& edicaoEstudo()
{
    // Friend, pair and course are required. The lesson number starts at "0", the start date at
    // today, and the last lesson date is left empty.
    static const Edicao estudo {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { kEstudo, 0, 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { kEstudo, 0, 1 } },
            { "dtinicio", "Data Início Curso", Data(), "datainicio", {}, {}, { kEstudo, 0, 2 },
                Origem::Hoje },
            { "Edit2", "Cód.Aluno", Referencia(campoAluno, "Edit3", "Aluno"), "amigo", {}, "Campo Obrigatório!",
                { kEstudo, 1, 0 } },
            { "Edit4", "Cód.Dupla", Referencia(campoDupla, "Edit5", "Dupla Missionária"), "dupla", {},
                "Campo Obrigatório!", { kEstudo, 2, 0 } },
            { "Edit6", "Cód.Estudo", Referencia(campoCurso, "Edit7", "Estudo Bíblico"), "estudo", {},
                "Campo Obrigatório!", { kEstudo, 3, 0 } },
            { "Edit8", "Nº Última Lição", Texto(), "licao", "0", {}, { kEstudo, 4, 0 } },
            { "dtvisita", "Data Última Lição", Data(), "datavisita", {}, {}, { kEstudo, 4, 1 } },
            { "Memo1", {}, Memo(), "observacoes", {}, {}, { kObservacoes, 0, 0, 4 } },
        },
        .escrita = {
            .insercao = "INSERT INTO estudo (codigo, ativo, igreja ,datainicio, amigo, dupla, estudo,licao,datavisita, "
                        "observacoes, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE estudo SET ",
            .colunas = { "ativo", "datainicio", "amigo", "dupla", "estudo", "licao", "datavisita", "observacoes" },
            .nomeados = auditoria(),
        },
        .foco = "Edit2",
    };
    return estudo;
}

Tfrmcadestudo::Tfrmcadestudo(QWidget* parent)
    : EdicaoDeclarada(cadastroEstudo(), edicaoEstudo(), parent)
    , dtinicio(controle<CampoData>("dtinicio"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
    , Edit5(findChild<QLineEdit*>("Edit5"))
    , Edit7(findChild<QLineEdit*>("Edit7"))
    , dtvisita(controle<CampoData>("dtvisita"))
{
}

Tfrmestudo::Tfrmestudo(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroEstudo(), cad, parent)
{
}

ConfigCampoCodigo campoAluno()
{
    // Same configuration as the friend field, with only the two button captions changed.
    ConfigCampoCodigo c = campoAmigo();
    c.textoCadastrar = QStringLiteral("Incluir Aluno");
    c.textoLocalizar = QStringLiteral("Procurar Aluno");
    return c;
}

ConfigCampoCodigo campoCurso()
{
    ConfigCampoCodigo c = campoDe<Tfrmlocestudob, Tfrmcadestudo>("material", {}, "Procurar Estudo Bíblico");
    // Clearing cadastro leaves the course field without an edit window, in line with its empty add
    // caption.
    c.cadastro = nullptr;
    // A typed code is accepted only within the signed-in church and its Bible-study category, read
    // from the session at each check. These are the same two conditions as in the abertura of
    // cadastroCurso.
    c.condicao = [](const QString& codigo) {
        return "codigo=" + aspas(codigo) + " and igreja=" + aspas(sessao().codigreja)
            + " and categoria=" + aspas(sessao().codigoestudo);
    };
    c.mensagem = QStringLiteral("Código não Encontrado");
    return c;
}
