/*
 * Declares the missionary pair record for the shared list and edit windows and adds the behaviour
 * the pair window needs. cadastroDupla sets the list, search, lookup and delete rules. edicaoDupla
 * lists the fields, with the area boxes and the 7 by 3 grid of period boxes generated in loops,
 * along with the SQL written on insert and update. Tfrmcaddupla finds those generated boxes by
 * their names, keeps each day box in step with its periods and supplies the computed columns
 * through valorCalculado. jaedupla sends two lookups in one batch to warn when a member is already
 * an instructor in a pair.
 */
#include "ministerio/dupla.h"

#include <QLabel>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "ministerio/instrutor.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kDupla = QStringLiteral("Dupla");
const QString kDisponibilidade = QStringLiteral("Disponibilidade");
const QString kObservacoes = QStringLiteral("Observações");

// Index d runs from Sunday to Saturday in both kDias and kNomesDias, and it is the same d that
// colunaTurno numbers from 1.
const std::array<const char*, 7> kDias { "dom", "seg", "ter", "qua", "qui", "sex", "sab" };
const std::array<const char*, 7> kNomesDias { "Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado" };
// Period letters for colunaTurno, index-aligned with the captions in kTurnos: m with Manhã, t with
// Tarde, n with Noite.
const std::array<char, 3> kLetras { 'm', 't', 'n' };
const std::array<const char*, 3> kTurnos { "Manhã", "Tarde", "Noite" };
// The four areas become the boxes op1..op4. op5 has no box and is always written as the fixed "0".
const std::array<const char*, 4> kAreas { "Estudos Bíblicos", "Visita Missionária", "Distribuição de Literatura",
    "Visita Membros" };

/// The column of a period: d01m ... d07n.
QString colunaTurno(size_t dia, size_t turno)
{
    // Example: dia 2, turno 1 gives "d03t", with the day 1-based and zero-padded to two digits.
    // dia must be below 7 and turno below 3.
    return QStringLiteral("d%1%2").arg(dia + 1, 2, 10, QLatin1Char('0')).arg(QLatin1Char(kLetras[turno]));
}

QStringList colunasTurnos()
{
    QStringList c;
    // Period outer, day inner: d01m..d07m, then d01t..d07t, then d01n..d07n, the same order as the
    // period columns in the INSERT text.
    for (size_t t = 0; t < 3; ++t)
        for (size_t d = 0; d < 7; ++d)
            c << colunaTurno(d, t);
    return c;
}

QStringList colunasDias()
{
    QStringList c;
    for (const char* d : kDias)
        c << QLatin1String(d);
    return c;
}

} // namespace

const Cadastro& cadastroDupla()
{
    // Built on the first call only; every later call returns the same object.
    static const Cadastro duplas {
        .entidade = "dupla",
        .tabela = "dupla",
        .titulo = "Dupla Missionária",
        .legenda = "Duplas Missionárias",
        .inicio = "select a.Codigo,a.descricao,a.ativo,a.descricaoop,a.disponivel from dupla a",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por NOME", "(a.descricao", "a.descricao" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código", kCentro, 55 }, { "descricao", "Dupla", {}, 330 },
            { "descricaoop", "Atuação", {}, 200 }, { "disponivel", "Disponibilidade", {}, 260 },
            { "ativo", "Ativo", kCentro, 45 } },
        .ordemInicial = "a.descricao",
        .negrito = 1,
        .campoLocalizar = "descricao",
        .perguntaExcluir = "Deseja excluir a Dupla Missionária?",
        .usos = { { "estudo", "dupla" } },
        .emUso = "Dupla com estudos não pode ser excluída. Inative-a.",
        .inclusao = "Inclusão de Dupla Missionária",
        .alteracao = "Alteração de Dupla Missionária",
        .procura = { .titulo = "Dupla Missionária",
            .inicio = "select a.Codigo,a.descricao,a.ativo from dupla a ",
            .colunas = { { "Codigo", "Código" }, { "descricao", "Dupla" } } },
        .tamanho = { 980, 443 },
        .tamanhoEdicao = { 720, 430 },
    };
    return duplas;
}

const Edicao& edicaoDupla()
{
    static const Edicao dupla = [] {
        // Only instructors 01 and 02 carry the "Campo Obrigatório!" text, so the substitute may
        // stay empty. Each place gives page, row and column, plus a span where one is needed.
        Edicao e {
            .campos = {
                { "Edit1", "Código", Codigo(), "codigo", {}, {}, { kDupla, 0, 0 } },
                { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { kDupla, 0, 1 } },
                { "dtcad", "Data Cadastro", Data(), "datacad", {}, {}, { kDupla, 0, 2 }, Origem::Hoje },
                { "Edit2", "Cód.Instrutor 01", Referencia(campoInstrutor, "Edit3", "Instrutor 01"), "instrutor1", {},
                    "Campo Obrigatório!", { kDupla, 1, 0 } },
                { "Edit4", "Cód.Instrutor 02", Referencia(campoInstrutor, "Edit5", "Instrutor 02"), "instrutor2", {},
                    "Campo Obrigatório!", { kDupla, 2, 0 } },
                { "Edit6", "Cód.Instrutor 03", Referencia(campoInstrutor, "Edit7", "Instrutor 03 (Suplente)"),
                    "instrutor3", {}, {}, { kDupla, 3, 0 } },
            },
            .escrita = {
                .insercao = "INSERT INTO dupla (codigo, ativo, igreja ,datacad,  disponivel,descricao, instrutor1, "
                            "instrutor2, instrutor3,op1,op2,op3,op4,op5,descricaoop, observacoes, dom,seg,ter,qua,qui,"
                            "sex,sab,d01m,d02m,d03m,d04m,d05m,d06m,d07m,d01t,d02t,d03t,d04t,d05t,d06t,d07t,d01n,d02n,"
                            "d03n,d04n,d05n,d06n,d07n, dataid, horaid, id) VALUES (NULL,",
                .alteracao = "UPDATE dupla SET ",
                .nomeados = auditoria({ { "disponivel", calculado("disponivel") },
                    { "descricao", calculado("descricao") }, { "descricaoop", calculado("descricaoop") },
                    { "op5", fixo("0") } }),
            },
            .foco = "Edit2",
        };
        // The area boxes go on row 5 of the Dupla page, columns 0..3, under the caption that the
        // constructor puts on row 4.
        for (size_t i = 0; i < kAreas.size(); ++i) {
            const QString col = QStringLiteral("op%1").arg(i + 1);
            e.campos.push_back({ col, QString::fromUtf8(kAreas[i]), Marca("1", "0"), col, {}, {},
                { kDupla, 5, static_cast<int>(i) } });
        }
        // Day d goes on row d+1 of Disponibilidade, with its box in column 0 and its three periods
        // in columns 1..3. Row 0 is left for the title that the constructor adds.
        for (size_t d = 0; d < 7; ++d) {
            const int linha = static_cast<int>(d) + 1;
            e.campos.push_back({ QLatin1String(kDias[d]), QString::fromUtf8(kNomesDias[d]), Marca(),
                QLatin1String(kDias[d]), {}, {}, { kDisponibilidade, linha, 0 } });
            for (size_t t = 0; t < 3; ++t)
                e.campos.push_back({ colunaTurno(d, t), QString::fromUtf8(kTurnos[t]), Marca(), colunaTurno(d, t), {},
                    {}, { kDisponibilidade, linha, static_cast<int>(t) + 1 } });
        }
        e.campos.push_back({ "Memo1", {}, Memo(), "observacoes", {}, {}, { kObservacoes, 0, 0, 4 } });
        // Columns written: the fixed ones, then dom..sab, then the 21 period columns, then
        // observacoes.
        e.escrita.colunas = QStringList { "ativo", "datacad", "descricao", "instrutor1", "instrutor2", "instrutor3",
            "op1", "op2", "op3", "op4", "op5", "descricaoop", "disponivel" }
            + colunasDias() + colunasTurnos() + QStringList { "observacoes" };
        return e;
    }();
    return dupla;
}

QString sqlJaedupla(const QString& codigo, const QString& coluna)
{
    // The where on the pair column keeps only a member named in that column, and limit 0,1 returns
    // at most one row. Neither the pair's church nor its ativo is filtered.
    return "select a.nome,b.codigo,b.descricao from membro a left join dupla b on (a.codigo=b." + coluna
        + ") where ((b." + coluna + "=" + aspas(codigo) + ")) limit 0,1";
}

QString mensagemJaedupla(const QString& nome, const QString& dupla, const QString& descricao)
{
    // Lines are separated by bare carriage returns.
    return QStringLiteral("Membro: ") + nome + QStringLiteral("\rjá pertence a uma dupla missionária!\rCód. ") + dupla
        + QLatin1Char('\r') + descricao;
}

bool jaedupla(const QString& codigo)
{
    // Both reads in one exchange; the first instructor's answer counts first.
    Consulta& primeiro = data10->myedupla;
    Consulta& segundo = data10->myaux;
    data10->enviaLote({ { &primeiro, sqlJaedupla(codigo, QStringLiteral("instrutor1")) },
        { &segundo, sqlJaedupla(codigo, QStringLiteral("instrutor2")) } });
    // Stops at the first query with exactly one row, so at most one warning is shown. instrutor3
    // is never looked up.
    for (const Consulta* q : { &primeiro, &segundo })
        if (q->recordCount() == 1) {
            aviso(QStringLiteral("Atenção"),
                mensagemJaedupla(q->texto(QStringLiteral("nome")), q->texto(QStringLiteral("codigo")),
                    q->texto(QStringLiteral("descricao"))));
            return true;
        }
    return false;
}

Tfrmcaddupla::Tfrmcaddupla(QWidget* parent)
    : EdicaoDeclarada(cadastroDupla(), edicaoDupla(), parent)
    , dtcad(controle<CampoData>("dtcad"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
    , Edit5(findChild<QLineEdit*>("Edit5"))
    , Edit7(findChild<QLineEdit*>("Edit7"))
    , m_iguais(this)
{
    // op1..op4 are found by the names that the area loop of edicaoDupla gave them.
    for (size_t i = 0; i < op.size(); ++i)
        op[i] = controle<QCheckBox>(QStringLiteral("op%1").arg(i + 1));
    for (size_t d = 0; d < 7; ++d) {
        dias[d] = controle<QCheckBox>(QLatin1String(kDias[d]));
        // A click on a day box changes nothing by itself: the day follows its periods.
        liga(dias[d], &QCheckBox::clicked, this, [this] { acertaDias(); });
        for (size_t t = 0; t < 3; ++t) {
            turnos[d][t] = controle<QCheckBox>(colunaTurno(d, t));
            // toggled also fires on programmatic setChecked, so loading a record's periods updates
            // its days too.
            liga(turnos[d][t], &QCheckBox::toggled, this, [this] { acertaDias(); });
        }
    }
    // These captions are plain labels, not fields, placed on rows that the field layout leaves
    // free.
    auto* area = new QLabel(QStringLiteral("<b>Área de Atuação</b>"), pagina(kDupla));
    poe(kDupla, { kDupla, 4, 0, 4 }, {}, area);
    auto* titulo = new QLabel(QStringLiteral("<b>Disponibilidade</b>"), pagina(kDisponibilidade));
    poe(kDisponibilidade, { kDisponibilidade, 0, 0, 4 }, {}, titulo);
}

Periodos Tfrmcaddupla::periodos() const
{
    // Value-initialized, so every period starts false before the boxes are read.
    Periodos p {};
    for (size_t d = 0; d < 7; ++d)
        for (size_t t = 0; t < 3; ++t)
            p[d][t] = turnos[d][t]->isChecked();
    return p;
}

void Tfrmcaddupla::acertaDias()
{
    const Periodos p = periodos();
    for (size_t d = 0; d < 7; ++d)
        dias[d]->setChecked(diaLivre(p, static_cast<int>(d)));
}

void Tfrmcaddupla::mostrar()
{
    EdicaoDeclarada::mostrar();
    // A period whose state did not change when the record was loaded emits no toggled. This call
    // therefore overrides the stored dom..sab values with what the periods give.
    acertaDias();
}

ValorSql Tfrmcaddupla::valorCalculado(const QString& nome) const
{
    // The names handled are the ones marked calculado in edicaoDupla. descricao is built from the
    // displayed names in Edit3, Edit5 and Edit7, not from the codes.
    if (nome == QLatin1String("disponivel"))
        return { disponivel(periodos()) };
    if (nome == QLatin1String("descricaoop"))
        return { descricaoop(op[0]->isChecked(), op[1]->isChecked(), op[2]->isChecked(), op[3]->isChecked()) };
    if (nome == QLatin1String("descricao"))
        return { descricaoDupla(Edit3->text(), Edit5->text(), Edit7->text()) };
    // Any other name gives an empty ValorSql.
    return {};
}

bool Tfrmcaddupla::Iguais::confere()
{
    // janela() is the Tfrmcaddupla that the constructor passed as this to m_iguais.
    auto* j = static_cast<Tfrmcaddupla*>(janela());
    // Codes are compared after apara, so two empty codes count as equal and raise the warning.
    if (apara(j->Edit2->text()) != apara(j->Edit4->text()))
        return true;
    aviso(QStringLiteral("Atenção"), QStringLiteral("Instrutor 01 e Instrutor 02 são Iguais!"));
    focaCampo(j->Edit4);
    return false;
}

Tfrmdupla::Tfrmdupla(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroDupla(), cad, parent)
{
}

ConfigCampoCodigo campoDupla()
{
    // Lookup window Tfrmlocdupla, edit window Tfrmcaddupla, table "dupla".
    return campoDe<Tfrmlocdupla, Tfrmcaddupla>("dupla", "Incluir Dupla", "Procurar Dupla");
}
