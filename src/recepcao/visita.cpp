/*
 * Handles the reception's visits. `cadastroVisita` lists them, joined to the visiting friend.
 * Deleting a visit also removes its requests and recomputes the friend's flags. `edicaoVisita`
 * declares the edit window: its fields, the INSERT/UPDATE and a check piece that turns each ticked
 * kind into an open request. `Tfrmcadvisita` maps the two radio groups to 'S'/'N' and keeps their
 * choice between visits. Its `SinaisDoAmigo` piece adds to the same save the `amigo` flag update
 * from `sqlSinaisVisitante`. It remembers the visitor loaded so a friend replaced in the visit is
 * recomputed too. `Tfrmvisita` is the list, and it splices `condicaoPeriodo` into the base filter
 * when "Período" is ticked.
 */
#include "recepcao/visita.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/pecas.h"
#include "recepcao/amigo.h"
#include "recepcao/historico_solicitacao.h"
#include "recepcao/solicitacao.h"
#include "secretaria/membro.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"

namespace {

constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kSim = QStringLiteral("SIM");

// The member who came along with the visitor; 0 is nobody.
ConfigCampoCodigo membroAcompanhante()
{
    // `nenhum` accepts the code 0 as a valid "nobody". `mostrar` then blanks it on display.
    ConfigCampoCodigo c = campoDe<Tfrmlocmembro, Tfrmcadmembro>("membro", "Cadastrar Membro", "Procurar Membro");
    c.colunaNome = QStringLiteral("nome");
    c.nenhum = { QStringLiteral("0") };
    return c;
}

// Another visit of the friend being updated, other than this one (and asking
// for something, when pedido).
QString outraVisita(const QString& visita, bool pedido)
{
    // Correlated to `amigo.codigo`, so it only works inside a statement over `amigo`. For visit 12
    // with `pedido`, it is true when the same friend has a visit whose code is not 12 and whose
    // `solicitacao` is 'S'. Leaving this visit out is what lets the caller add its own state
    // separately.
    return "exists(select 1 from visita v where v.amigo=amigo.codigo and v.codigo<>" + aspas(visita)
        + (pedido ? " and v.solicitacao=" + aspas("S") : QString()) + ")";
}

QString simNao(const QString& condicao)
{
    // Uses the SQL `if()` to give 'S' when the condition holds and 'N' otherwise.
    return "if(" + condicao + "," + aspas("S") + "," + aspas("N") + ")";
}

QString valorRadio(const EdicaoDeclarada& j, const QString& nome)
{
    // Anything other than "SIM", an empty choice included, is stored as 'N'.
    return j.campo(nome)->valor() == kSim ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

const Cadastro& cadastroVisita()
{
    static const Cadastro visitas {
        .entidade = "visita",
        .tabela = "visita",
        .titulo = "Relação de Visitas",
        .legenda = "Relação de Visitas",
        .inicio = "select a.Codigo,a.datamov,a.pvez,a.adventista, b.nome,b.cidade,b.estado  from visita a left join "
                  "amigo b on a.amigo=b.codigo",
        .colunaIgreja = "a.igreja",
        .ativo = { .existe = false },
        .buscas = { { "por NOME", "(b.nome", "b.nome" }, { "por CIDADE", "(b.cidade", "b.cidade,b.nome" },
            { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas
        = { { "Codigo", "Código" }, { "datamov", "Data" }, { "nome", "Nome" }, { "adventista", "Adv.", kCentro },
            { "pvez", "1ªVez", kCentro }, { "cidade", "Cidade" }, { "estado", "UF", kCentro } },
        .ordemInicial = "b.nome",
        .negrito = 2,
        .campoLocalizar = "nome",
        .perguntaExcluir = "Deseja excluir o visita?",
        // The requests, the visit, and the visitor's flags from the visits
        // that remain, together.
        .exclusao = { .instrucoes =
                          [](const QString& c, const Consulta&) {
                              // The flags come first, because `sqlSinaisSemVisita` finds the
                              // friend through this visit's own row. After the delete, the
                              // subquery would find no friend, and no flag would change. The
                              // request rows go before the visit itself.
                              return QStringList { sqlSinaisSemVisita(c),
                                  "delete from visita_solicita where visita=" + aspas(c),
                                  "delete from visita where codigo=" + aspas(c) };
                          } },
        .inclusao = "Inclusão de Visita",
        .alteracao = "Alteração de Visita",
        .tamanhoEdicao = { 700, 420 },
    };
    return visitas;
}

const Edicao& edicaoVisita()
{
    // The radio groups have no column; `pvez`, `adventista` and `solicitacao` are computed at
    // write time. `colunas` lists the seven written columns in the order the INSERT names them
    // after `igreja`.
    static const Edicao visita {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "dtvisita", "Data Visita", Data(), "datamov", {}, {}, { .linha = 0, .coluna = 1 }, Origem::Hoje },
            { "Edit2", "Cód.Amigo", Referencia(campoAmigo, "Edit3", "Nome Amigo"), "amigo", {}, "Campo Obrigatório",
                { .linha = 1 } },
            { "RadioGroup1", "1ª Vez", Radios({ "SIM", "NÃO" }), {}, "SIM", {}, { .linha = 2 } },
            { "RadioGroup2", "Adventista", Radios({ "SIM", "NÃO" }), {}, "NÃO", {}, { .linha = 2, .coluna = 1 } },
            { "Edit4", "Cód.Membro", Referencia(membroAcompanhante, "Edit5", "Nome Membro"), "membro", {}, {},
                { .linha = 4 } },
            { "Edit6", "Observações", Texto(), "observacoes", {}, {}, { .linha = 5, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO visita (codigo, igreja, datamov, amigo, pvez, adventista, solicitacao, "
                        "observacoes, membro, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE visita SET ",
            .colunas = { "datamov", "amigo", "pvez", "adventista", "solicitacao", "observacoes", "membro" },
            .nomeados = auditoria({ { "pvez", calculado("pvez") }, { "adventista", calculado("adventista") },
                { "solicitacao", calculado("solicitacao") } }),
        },
        .foco = "dtvisita",
        // Each kind ticked is an open request of the visitor, dated and noted as the visit.
        .pecas = { marcas({
            .nome = "osolicita",
            .lugar = { .linha = 3, .largura = 2 },
            .rotulo = "Solicitações",
            .sqlOpcoes = [] { return sqlTiposSolicitacao(sessao().codigreja); },
            .sqlMarcadas =
                [](const QString& c) { return "select solicitacao from visita_solicita where visita=" + aspas(c); },
            .colunaMarcada = "solicitacao",
            .insere =
                [](const EdicaoDeclarada& j, const QString& c, const QString& tipo) {
                    // Each ticked kind becomes an open request: `tipo` 'V`, linked to the visit
                    // code and its friend, with the visit's date and trimmed notes, `resposta`
                    // 'N', and a due date from `sqlVencimento`. The kind is trimmed, so " 3 " is
                    // stored as '3'.
                    const QString data = j.valorDe(doCampo("dtvisita")).texto;
                    return "INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, visita, amigo, solicitacao, "
                           "observacao, resposta, vencimento) VALUES (NULL,"
                        + aspas(sessao().codigreja) + "," + aspas(data) + "," + aspas("V") + "," + aspas(c) + ","
                        + aspas(j.valorDe(doCampo("Edit2")).texto) + "," + aspas(apara(tipo)) + ","
                        + aspas(apara(j.valorDe(doCampo("Edit6")).texto)) + "," + aspas("N") + ","
                        + sqlVencimento(aspas(data), aspas(apara(tipo))) + ")";
                },
            .apaga =
                [](const QString& c, const QString& tipo) {
                    // Unticking removes only that kind's row for the visit; other kinds' requests
                    // stay.
                    return "delete from visita_solicita where visita=" + aspas(c) + " and solicitacao=" + aspas(tipo);
                },
        }),
            historicoDasSolicitacoes() },
    };
    return visita;
}

// Each listed friend is recomputed, restricted to the session's church. `visitante` is 'S' for the
// visit's own friend, or for any friend with another visit. `interessado` is 'S' for this friend
// only when `solicitou` is set; otherwise it depends only on other visits that asked for
// something. Example: visit 12 moves from friend 5 to friend 7 with a request ticked. Friend 7
// gets 'S'/'S'. Friend 5 keeps 'S' only if it has a visit other than 12. Because `outraVisita`
// excludes visit 12 by code, the order against the visit's own write does not matter.
QString sqlSinaisVisitante(const QString& visita, const QString& amigo, bool solicitou, const QStringList& amigos)
{
    QStringList lista;
    for (const QString& a : amigos)
        lista << aspas(a);
    const QString este = "codigo=" + aspas(amigo);
    return "UPDATE amigo SET visitante=" + simNao(este + " or " + outraVisita(visita, false))
        + ",interessado=" + simNao(solicitou ? este + " or " + outraVisita(visita, true) : outraVisita(visita, true))
        + " where igreja=" + aspas(sessao().codigreja) + " and codigo in (" + lista.join(',') + ")";
}

QString sqlSinaisSemVisita(const QString& visita)
{
    // Both flags come from the other visits alone. The friend is found through the visit row, so
    // this must run while that row still exists.
    return "UPDATE amigo SET visitante=" + simNao(outraVisita(visita, false))
        + ",interessado=" + simNao(outraVisita(visita, true))
        + " where codigo=(select v.amigo from visita v where v.codigo=" + aspas(visita) + ")";
}

QString condicaoPeriodo(const QString& inicio, const QString& fim)
{
    // Both dates pass through `datasql` and are inclusive. The trailing " and " lets the text be
    // inserted ahead of the rest of an existing condition.
    return "(a.datamov>=" + aspas(datasql(inicio)) + ") and (a.datamov<=" + aspas(datasql(fim)) + ") and ";
}

// ---------------------------------------------------------------------------
// Edit window

Tfrmcadvisita::Tfrmcadvisita(QWidget* parent)
    : EdicaoDeclarada(cadastroVisita(), edicaoVisita(), parent)
    , dtvisita(controle<CampoData>("dtvisita"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
    , Edit5(findChild<QLineEdit*>("Edit5"))
    , osolicita(findChild<PecaMarcas*>())
    , m_sinais(this)
{
}

void Tfrmcadvisita::mostrar()
{
    // Runs after the base fill, so it overrides what the fields would otherwise show: the stored
    // member 0 becomes blank, and 'S' in `pvez`/`adventista` becomes "SIM" while any other value
    // becomes "NÃO".
    EdicaoDeclarada::mostrar();
    const Consulta& m = data10->mymostra;
    // A visit nobody came along with stores 0: the field shows nothing.
    if (apara(Edit4->text()) == QLatin1String("0")) {
        Edit4->clear();
        Edit5->clear();
    }
    campo(QStringLiteral("RadioGroup1"))
        ->defineValor(m.texto(QStringLiteral("pvez")) == QLatin1String("S") ? kSim : "NÃO");
    campo(QStringLiteral("RadioGroup2"))
        ->defineValor(m.texto(QStringLiteral("adventista")) == QLatin1String("S") ? kSim : "NÃO");
}

// "1ª Vez" and "Adventista" keep their last choice from one visit to the next.
void Tfrmcadvisita::limpaCampos()
{
    // Read before the base clear so the choices survive it. An empty value is not restored, which
    // leaves the declared defaults in place.
    const QString pvez = campo(QStringLiteral("RadioGroup1"))->valor();
    const QString adventista = campo(QStringLiteral("RadioGroup2"))->valor();
    EdicaoDeclarada::limpaCampos();
    if (!pvez.isEmpty())
        campo(QStringLiteral("RadioGroup1"))->defineValor(pvez);
    if (!adventista.isEmpty())
        campo(QStringLiteral("RadioGroup2"))->defineValor(adventista);
}

bool Tfrmcadvisita::confere()
{
    // Only the digits count, so an empty field or an all-zero date is treated as missing. It then
    // warns, focuses the date and skips the base checks.
    const QString digitos = sonumeros(dtvisita->text());
    if (digitos.isEmpty() || digitos == QLatin1String("00000000")) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Campo Obrigatório"));
        focaCampo(dtvisita);
        return false;
    }
    return EdicaoDeclarada::confere();
}

ValorSql Tfrmcadvisita::valorCalculado(const QString& nome) const
{
    if (nome == QLatin1String("pvez"))
        return { valorRadio(*this, QStringLiteral("RadioGroup1")) };
    if (nome == QLatin1String("adventista"))
        return { valorRadio(*this, QStringLiteral("RadioGroup2")) };
    // 'S' when at least one kind is ticked, which is also what `outraVisita` tests for on other
    // visits.
    if (nome == QLatin1String("solicitacao"))
        return { osolicita->marcadas().isEmpty() ? QStringLiteral("N") : QStringLiteral("S") };
    return EdicaoDeclarada::valorCalculado(nome);
}

void Tfrmcadvisita::SinaisDoAmigo::mostra(const QString& /*codigo*/)
{
    // Remembers the friend the loaded visit holds. `limpa` empties it for a new visit.
    m_anterior = apara(data10->mymostra.texto(QStringLiteral("amigo")));
}

std::vector<Tdata10::PassoLote> Tfrmcadvisita::SinaisDoAmigo::gravacao(const QString& codigo, bool /*inclusao*/)
{
    // The piece is created by `Tfrmcadvisita` with itself as window, which the cast relies on. The
    // former friend is added only when set and different, so an unchanged visit recomputes one
    // friend. `gravaNaInclusao` makes this also run on inserts.
    const auto* j = static_cast<const Tfrmcadvisita*>(janela());
    const QString amigo = j->valorDe(doCampo(QStringLiteral("Edit2"))).texto;
    QStringList amigos { amigo };
    if (!m_anterior.isEmpty() && m_anterior != amigo)
        amigos << m_anterior;
    return { { &data10->exemysql, sqlSinaisVisitante(codigo, amigo, !j->osolicita->marcadas().isEmpty(), amigos) } };
}

void Tfrmcadvisita::SinaisDoAmigo::gravado()
{
    // After a successful save, the friend just written becomes the "former" one, so a second save
    // from the same window compares against what is stored.
    m_anterior = static_cast<const Tfrmcadvisita*>(janela())->valorDe(doCampo(QStringLiteral("Edit2"))).texto;
}

// ---------------------------------------------------------------------------
// Browse window

Tfrmvisita::Tfrmvisita(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroVisita(), cad, parent)
{
    // Builds the period box, with its checkbox and two date fields, and adds it to the list's
    // extra area beside the search options.
    auto* grupo = new QGroupBox(QStringLiteral("Período"), this);
    auto* l = new QVBoxLayout(grupo);
    CheckBox1 = cria<QCheckBox>(grupo, QStringLiteral("CheckBox1"), QStringLiteral("Período"));
    DateEdit1 = cria<CampoData>(grupo, QStringLiteral("DateEdit1"));
    DateEdit2 = cria<CampoData>(grupo, QStringLiteral("DateEdit2"));
    l->addWidget(CheckBox1);
    l->addWidget(new QLabel(QStringLiteral("Data Inicial"), grupo));
    l->addWidget(DateEdit1);
    l->addWidget(new QLabel(QStringLiteral("Data Final"), grupo));
    l->addWidget(DateEdit2);
    l->addStretch();
    areaExtra()->addWidget(grupo);
}

void Tfrmvisita::FormShow()
{
    // Defaults the period to the first of the current month through today. This is set before the
    // base show so the dates are in place before it runs.
    const QDate hoje = relogio::hoje();
    DateEdit1->defineData(QDate(hoje.year(), hoje.month(), 1));
    DateEdit2->defineData(hoje);
    JanelaLista::FormShow();
}

QString Tfrmvisita::textoFiltro() const
{
    // With "Período" ticked, the period conditions are inserted right after the church clause of
    // the base filter text, before the condition that follows it. If that exact clause is not
    // found, the text is returned unchanged, with no period applied.
    QString t = JanelaLista::textoFiltro();
    if (!CheckBox1->isChecked())
        return t;
    const QString igreja = QStringLiteral(" where ( (a.igreja=") + aspas(sessao().codigreja) + QStringLiteral(") and ");
    const int i = t.indexOf(igreja);
    if (i >= 0)
        t.insert(i + igreja.size(), condicaoPeriodo(DateEdit1->text(), DateEdit2->text()));
    return t;
}
