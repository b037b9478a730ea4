/*
 * Holds, written once for both small groups and Bible classes, the two Reuniao records and
 * everything built from them. That covers the SQL text for listing, adding and removing
 * participants, keeping each person's participation flag and the head count, deleting a gathering
 * and the report, and the Cadastro, Edicao and Participantes descriptions. Values enter the SQL
 * through aspas. EdicaoReuniao gathers the seven day boxes into one row and computes descricaodia
 * from them. ListaReuniao adds the button that opens the participants window on the current row
 * and refreshes the list afterwards.
 */
#include "grupos/reuniao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sql.h"
#include "recepcao/amigo.h"
#include "secretaria/membro.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"

namespace {

constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

// Week order, Sunday first: index i pairs this column with nomesDias()[i] and with CheckBox(i+1),
// so the three must keep the same order.
constexpr std::array<const char*, 7> kColunasDias { "dom", "seg", "ter", "qua", "qui", "sex", "sab" };
// Grid row of the day boxes; Edit6 and Memo1 take the two rows after it, and the constructor puts
// the grouped boxes back on this row.
constexpr int kLinhaDias = 5;

// The responsible member, among the church's members.
ConfigCampoCodigo membroResponsavel()
{
    // The code field searches and registers members; colunaNome gives the column whose text is
    // shown next to the code.
    ConfigCampoCodigo c = campoDe<Tfrmlocmembro, Tfrmcadmembro>("membro", "Cadastrar Membro", "Localizar Membro");
    c.colunaNome = QStringLiteral("nome");
    return c;
}

QString tipoDaLinha(const Consulta& linha)
{
    // The participant row's type letter, kTipoMembro or kTipoAmigo.
    return linha.texto(QStringLiteral("tipo"));
}

} // namespace

const Reuniao& pequenoGrupo()
{
    // A static local, built on the first call, so the reference stays valid for the run and
    // DescricoesReuniao can build from it at any time.
    static const Reuniao r {
        .entidade = "pequenogrupo",
        .participantes = "participa_pg",
        .janelaParticipantes = "frmparticipa_pg",
        .legenda = "Pequenos Grupos",
        .legendaParticipantes = "Membros do Pequeno Grupo",
        .noGrupo = "no Pequeno Grupo?",
        .perguntaExcluirParticipante = "Deseja Excluir o Membro do Pequeno Grupo?",
        .perguntaExcluir = "Deseja excluir o Pequeno Grupo?",
        .inclusao = "Inclusão de Pequeno Grupo",
        .alteracao = "Alteração de Pequeno Grupo",
        .marcaMembro = MarcaParticipacao { "membro", "pg", "SIM", "NÃO" },
        .marcaAmigo = { "amigo", "pg", "S", "N" },
    };
    return r;
}

const Reuniao& classeBiblica()
{
    static const Reuniao r {
        .entidade = "classebiblica",
        .participantes = "participa_cb",
        .janelaParticipantes = "frmparticipa_cb",
        .legenda = "Classes Bíblicas",
        .legendaParticipantes = "Membros da Classe Bíblica",
        .noGrupo = "na Classe Bíblica?",
        .perguntaExcluirParticipante = "Deseja Excluir o Membro da Classe Bíblica?",
        .perguntaExcluir = "Deseja excluir a Classe Bíblica?",
        .inclusao = "Inclusão de Classe Bíblica",
        .alteracao = "Alteração de Classe Bíblica",
        .marcaMembro = std::nullopt,
        .marcaAmigo = { "amigo", "classe", "S", "N" },
    };
    return r;
}

const std::array<QString, 7>& nomesDias()
{
    static const std::array<QString, 7> nomes { "Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado" };
    return nomes;
}

QString descricaoDias(const std::array<bool, 7>& dias)
{
    // Example: only Tuesday (index 2) and Saturday (index 6) ticked gives "Terça Sábado"; with
    // nothing ticked the result is an empty string.
    QStringList marcados;
    for (size_t i = 0; i < dias.size(); ++i)
        if (dias[i])
            marcados << nomesDias()[i];
    return marcados.join(QLatin1Char(' '));
}

QString sqlParticipantes(const Reuniao& r, const QString& grupo)
{
    // Both person tables are left-joined on codtipo and the if on tipo picks which name counts, so
    // a member and a friend with the same code each show their own name. "Membro" sorts after
    // "Amigo", so otipo desc lists members first.
    return "select a.codigo,a.codtipo,a.tipo,"
        + ("if(a.tipo=" + aspas(kTipoMembro) + "," + aspas("Membro") + "," + aspas("Amigo") + ") as otipo,")
        + ("if(a.tipo=" + aspas(kTipoMembro) + ",b.nome,c.nome) as onome") + " from " + r.participantes
        + " a left join membro b on a.codtipo=b.codigo left join amigo c on a.codtipo=c.codigo" + " where (" + "(a."
        + r.entidade + "=" + aspas(grupo) + ")" + ")" + " order by otipo desc,onome";
}

QString sqlIncluiParticipante(const Reuniao& r, const QString& grupo, const QString& tipo, const QString& codigo)
{
    // INSERT … SELECT from dual with NOT EXISTS adds the row only when this gathering has no row
    // for the same type and code, so adding someone twice leaves a single row instead of failing
    // or duplicating.
    return "INSERT INTO " + r.participantes + " (codigo, " + r.entidade + ", tipo, codtipo) " + "select NULL,"
        + aspas(grupo) + "," + aspas(tipo) + "," + aspas(codigo) + " from dual where not exists (select 1 from "
        + r.participantes + " where " + r.entidade + "=" + aspas(grupo) + " and tipo=" + aspas(tipo)
        + " and codtipo=" + aspas(codigo) + ")";
}

QString sqlExcluiParticipante(const Reuniao& r, const QString& linha)
{
    // linha is the participant row's own codigo, not the person's code.
    return "delete from " + r.participantes + " where codigo=" + aspas(linha);
}

const MarcaParticipacao* marcaDe(const Reuniao& r, const QString& tipo)
{
    // Any type other than kTipoMembro is taken as a friend.
    if (tipo == kTipoMembro)
        return r.marcaMembro ? &*r.marcaMembro : nullptr;
    return &r.marcaAmigo;
}

QString sqlLigaMarca(const MarcaParticipacao& m, const QString& codigo)
{
    // Turns the flag on with no condition; it is sent together with the insert when someone is
    // added.
    return "UPDATE " + m.tabela + " SET " + m.coluna + "=" + aspas(m.sim) + " where codigo=" + aspas(codigo);
}

QString sqlRefazMarca(const Reuniao& r, const MarcaParticipacao& m, const QString& tipo, const QString& codigo)
{
    // The test looks at participant rows of every gathering of this kind, not just one. Someone
    // still in another group therefore keeps the flag, and the statement must run after the
    // participant row is deleted.
    return "UPDATE " + m.tabela + " SET " + m.coluna + "=if(exists(select codigo from " + r.participantes
        + " where tipo=" + aspas(tipo) + " and codtipo=" + aspas(codigo) + ")," + aspas(m.sim) + "," + aspas(m.nao)
        + ") where codigo=" + aspas(codigo);
}

QString sqlNumPessoas(const Reuniao& r, const QString& grupo)
{
    // Counts the rows as they stand after the change; participantesReuniao sends it through
    // depoisDeMudar after each add or removal.
    return "UPDATE " + r.entidade + " SET numpessoas=(select count(*) from " + r.participantes + " where " + r.entidade
        + "=" + aspas(grupo) + ") where codigo=" + aspas(grupo);
}

QStringList sqlExcluiReuniao(const Reuniao& r, const QString& grupo)
{
    // Order matters: the flags are recomputed first, while this gathering's rows still say who
    // took part, then those rows go, then the gathering.
    QStringList sql;
    // Each former participant keeps the flag only through another gathering.
    for (const QString& tipo : { kTipoMembro, kTipoAmigo }) {
        const MarcaParticipacao* m = marcaDe(r, tipo);
        if (!m)
            continue;
        // Only people with a row in this gathering are updated; the flag stays on just when
        // another gathering of the kind names them. Example: a friend in groups 3 and 7 keeps S
        // when 3 is deleted, while a friend only in 3 gets N.
        sql << "UPDATE " + m->tabela + " SET " + m->coluna + "=if(exists(select p.codigo from " + r.participantes
                + " p where p.tipo=" + aspas(tipo) + " and p.codtipo=" + m->tabela + ".codigo and p." + r.entidade
                + "<>" + aspas(grupo) + ")," + aspas(m->sim) + "," + aspas(m->nao) + ")"
                + " where codigo in (select codtipo from " + r.participantes + " where " + r.entidade + "="
                + aspas(grupo) + " and tipo=" + aspas(tipo) + ")";
    }
    sql << "delete from " + r.participantes + " where " + r.entidade + "=" + aspas(grupo);
    sql << "delete from " + r.entidade + " where codigo=" + aspas(grupo);
    return sql;
}

// The left join keeps a gathering with no participants as one row with an empty name, so it still
// shows in the report.
QString sqlRelatorioReunioes(const Reuniao& r, const QString& igreja)
{
    // Two gatherings of the same name stay apart (the report breaks on the
    // code); within each, members first, each kind by name, as in the window.
    return "select a.codigo,a.descricao,a.endereco,a.descricaodia,a.horario,a.numpessoas,"
           " if(b.tipo="
        + aspas(kTipoMembro) + ",c.nome,d.nome) as onome,b.codtipo," + " if(b.tipo=" + aspas(kTipoMembro) + ","
        + aspas("MEMBRO") + "," + aspas("AMIGO") + ") as otipo" + " from " + r.entidade + " a left join "
        + r.participantes + " b on b." + r.entidade + "=a.codigo" + " left join membro c on b.codtipo=c.codigo"
        + " left join amigo d on b.codtipo=d.codigo" + " where (" + " (a.igreja=" + aspas(igreja) + ")"
        + " and (a.ativo=" + aspas("S") + ")" + ")" + " order by a.descricao,a.codigo,otipo desc,onome";
}

Cadastro cadastroReuniao(const Reuniao& r)
{
    // The list query joins the responsible member and that member's family for the phone, and the
    // delete instructions capture a copy of r to build sqlExcluiReuniao for the chosen code.
    return {
        .entidade = r.entidade,
        .tabela = r.entidade,
        .titulo = r.legenda,
        .legenda = r.legenda,
        .inicio = "select a.Codigo,a.descricao,a.endereco,a.descricaodia,a.horario,a.numpessoas, b.nome,c.telefone "
                  " from "
            + r.entidade + " a left join membro b on a.membro=b.codigo left join familia c on b.familia=c.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por RESPONSÁVEL", "(b.nome", "b.nome" },
            { "por DESCRIÇÃO", "(a.descricao", "a.descricao,b.nome" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código", kCentro, 55 }, { "numpessoas", "Nº Pessoas", kCentro, 75 },
            { "descricao", "Descrição", kEsquerda, 200 }, { "descricaodia", "Dias", kEsquerda, 140 },
            { "horario", "Horário", kEsquerda, 110 }, { "nome", "Responsável", kEsquerda, 200 },
            { "endereco", "Endereço", kEsquerda, 220 }, { "telefone", "Fone Res.", kCentro, 110 } },
        .ordemInicial = "b.nome",
        .negrito = 5,
        .perguntaExcluir = r.perguntaExcluir,
        .exclusao
        = { .instrucoes = [r](const QString& codigo, const Consulta&) { return sqlExcluiReuniao(r, codigo); } },
        .inclusao = r.inclusao,
        .alteracao = r.alteracao,
        .tamanho = { 900, 443 },
        .tamanhoEdicao = { 700, 380 },
    };
}

Edicao edicaoReuniao(const Reuniao& r)
{
    // descricaodia is written like the other columns, but auditoria names it as calculado, so its
    // value comes from EdicaoReuniao::valorCalculado rather than from a widget.
    Edicao e {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { .linha = 0, .coluna = 1 } },
            { "datainicio", "Data Início", Data(), "datainicio", {}, {}, { .linha = 1 }, Origem::Hoje },
            { "Edit2", "Cód.Membro", Referencia(membroResponsavel, "Edit3", "Nome do Membro"), "membro", {},
                "Campo Obrigatório", { .linha = 2 } },
            { "Edit4", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 3, .largura = 2 } },
            { "Edit5", "Endereço Completo", Texto(), "endereco", {}, {}, { .linha = 4, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO " + r.entidade
                + " (codigo, ativo, datainicio, igreja, membro, descricao, endereco, descricaodia, dom, seg, ter, qua, "
                  "qui, sex, sab, horario, observacoes, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE " + r.entidade + " SET ",
            .colunas = { "ativo", "datainicio", "membro", "descricao", "endereco", "descricaodia", "dom", "seg", "ter",
                "qua", "qui", "sex", "sab", "horario", "observacoes" },
            .nomeados = auditoria({ { "descricaodia", calculado("descricaodia") } }),
        },
        .foco = "Edit1",
    };
    // The seven boxes, in one row under "Dias de Reunião" (the window lines them up).
    for (size_t i = 0; i < kColunasDias.size(); ++i)
        e.campos.push_back({ QStringLiteral("CheckBox%1").arg(i + 1), nomesDias()[i], Marca("1", "0"),
            QString::fromLatin1(kColunasDias[i]), "0", {}, { .linha = kLinhaDias } });
    // Each day box stores "1" or "0" in its own column, starting unticked; the hours field and the
    // memo take the two rows below the days.
    e.campos.push_back({ "Edit6", "Horário da Reunião (Inicio - Fim)", Texto(), "horario", {}, {},
        { .linha = kLinhaDias + 1, .largura = 2 } });
    e.campos.push_back(
        { "Memo1", "Observações", Memo(), "observacoes", {}, {}, { .linha = kLinhaDias + 2, .largura = 2 } });
    return e;
}

Participantes participantesReuniao(const Reuniao& r)
{
    // Checks the participant list already loaded in the window for a row of this type and code, so
    // a repeated add can be refused before any statement is sent.
    auto listado = [](const QString& tipo) {
        return [tipo](const Consulta& lista, const QString& codigo) {
            const int t = lista.fieldIndex(QStringLiteral("tipo"));
            const int c = lista.fieldIndex(QStringLiteral("codtipo"));
            for (int i = 0; i < lista.recordCount(); ++i)
                if (lista.textoEm(i, t) == tipo && lista.textoEm(i, c) == codigo)
                    return true;
            return false;
        };
    };
    // Turns the flag on first, then inserts; if the insert finds the person already there, the
    // flag is still right because that row names them.
    auto inclui = [r](const QString& tipo) {
        return [r, tipo](const QString& grupo, const QString& codigo) {
            QStringList sql;
            if (const MarcaParticipacao* m = marcaDe(r, tipo))
                sql << sqlLigaMarca(*m, codigo);
            sql << sqlIncluiParticipante(r, grupo, tipo, codigo);
            return sql;
        };
    };
    const QString jaParticipa = QStringLiteral("Já participa deste grupo");
    return {
        .nome = r.janelaParticipantes,
        .titulo = r.legendaParticipantes,
        .legenda = r.legendaParticipantes,
        .sqlLista = [r](const QString& grupo) { return sqlParticipantes(r, grupo); },
        .colunas = { { "Codigo", "Núm.", kCentro, 60 }, { "otipo", "Tipo", kCentro, 80 },
            { "codtipo", "Código", kCentro, 70 }, { "onome", "Nome", kEsquerda, 380 } },
        .inclusoes = {
            {
                .botao = "BitBtn1",
                .texto = "&Membro",
                .procura
                = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocmembro>(pai); },
                .tabelaNome = "membro",
                .pergunta = [r](const QString& nome) { return "Deseja Incluir o membro:\r" + nome + "\r" + r.noGrupo; },
                .sql = inclui(kTipoMembro),
                .listado = listado(kTipoMembro),
                .jaListado = jaParticipa,
            },
            {
                .botao = "BitBtn2",
                .texto = "&Amigo",
                .procura
                = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocamigo>(pai); },
                .tabelaNome = "amigo",
                .pergunta = [r](const QString& nome) { return "Deseja Incluir o Amigo:\r" + nome + "\r" + r.noGrupo; },
                .sql = inclui(kTipoAmigo),
                .listado = listado(kTipoAmigo),
                .jaListado = jaParticipa,
            },
        },
        .perguntaExcluir
        = [r](const Consulta& l) { return r.perguntaExcluirParticipante + "\r" + l.texto(QStringLiteral("onome")); },
        .sqlExcluir =
            [r](const QString&, const Consulta& l) {
                // Deletes the row first, then recomputes the flag from the remaining rows; in the
                // other order the row being removed would keep the flag on.
                const QString tipo = tipoDaLinha(l);
                const QString pessoa = l.texto(QStringLiteral("codtipo"));
                QStringList sql { sqlExcluiParticipante(r, l.texto(QStringLiteral("codigo"))) };
                if (const MarcaParticipacao* m = marcaDe(r, tipo))
                    sql << sqlRefazMarca(r, *m, tipo, pessoa);
                return sql;
            },
        .depoisDeMudar = [r](const QString& grupo) { return QStringList { sqlNumPessoas(r, grupo) }; },
        .tamanho = { 700, 440 },
    };
}

EdicaoReuniao::EdicaoReuniao(const Cadastro& cadastro, const Edicao& edicao, QWidget* parent)
    : EdicaoDeclarada(cadastro, edicao, parent)
    , datainicio(controle<CampoData>("datainicio"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
{
    // The day boxes side by side in one box of the grid, without the empty
    // labels the grid gave each of them.
    auto* caixa = new QWidget(this);
    // Zero margins so the boxes line up with the other fields of the grid.
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < dias.size(); ++i) {
        dias[i] = controle<QCheckBox>(QStringLiteral("CheckBox%1").arg(i + 1));
        // Deletes the grid's empty label for this box, then moves the box from the grid into the
        // row.
        for (QLabel* rotulo : findChildren<QLabel*>())
            if (rotulo->buddy() == dias[i])
                delete rotulo;
        grade()->removeWidget(dias[i]);
        linha->addWidget(dias[i]);
    }
    linha->addStretch();
    // The whole row goes back on kLinhaDias, spanning two columns, under one caption.
    poe({}, { .linha = kLinhaDias, .largura = 2 }, QStringLiteral("Dias de Reunião"), caixa);
    // Moving them lost their place in the tab order.
    QWidget* anterior = Edit5;
    for (QCheckBox* d : dias) {
        setTabOrder(anterior, d);
        anterior = d;
    }
    setTabOrder(anterior, Edit6);
}

ValorSql EdicaoReuniao::valorCalculado(const QString& nome) const
{
    // Reads the seven boxes at write time and turns them into the day names, for example Monday
    // and Wednesday give "Segunda Quarta"; other names go to the base class.
    if (nome == QLatin1String("descricaodia")) {
        std::array<bool, 7> marcados {};
        for (size_t i = 0; i < dias.size(); ++i)
            marcados[i] = dias[i]->isChecked();
        return { descricaoDias(marcados) };
    }
    return EdicaoDeclarada::valorCalculado(nome);
}

ListaReuniao::ListaReuniao(
    const Cadastro& cadastro, JanelaEdicao* cad, FabricaParticipantes participantesDoGrupo, QWidget* parent)
    : JanelaLista(cadastro, cad, parent)
    , m_participantes(std::move(participantesDoGrupo))
{
    // Keeps the button so it can be reached later; the click handler captures this.
    participantes = adicionaBotao(
        QStringLiteral("participantes"), QStringLiteral("&Participantes"), [this] { participantesClick(); });
}

void ListaReuniao::participantesClick()
{
    data10->c_agora();
    Consulta& lista = consulta();
    // With an empty list or no current row nothing opens.
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    {
        // The inner scope destroys the window when the modal run ends, before the list is read
        // again.
        std::unique_ptr<JanelaParticipantes> janela = m_participantes(this);
        // The current gathering's code goes into Edit1, which names the gathering whose
        // participants the window shows.
        janela->Edit1->setText(lista.texto(QStringLiteral("codigo")));
        executaModal(janela.get());
    }
    // The head count may have changed.
    atualizaLista();
}
