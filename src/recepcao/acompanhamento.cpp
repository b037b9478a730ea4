/*
 * Follows up visit requests in visita_solicita. Query builders feed two windows:
 * Tfrmacompanha_solicita lists requests and Tfrmcadacompanha answers one. The list filters by
 * request kind (its tag), state and responsible member. Each refresh sends one batch asking for
 * the request list and the responsible members, and mostraLista fills the grid and the combo from
 * those two results. Assigning and answering write the change plus a history row inside a
 * transaction. Printing copies the grid into rel_solicitacoes rows tagged with the user, then
 * reads them back for the report.
 */
#include "recepcao/acompanhamento.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/tamanhos.h"
#include "recepcao/historico_solicitacao.h"
#include "reports/frmimprel_009.h"
#include "secretaria/membro.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

namespace {

// Tall enough for the name cell, which holds several lines joined by CR LF.
constexpr int kAlturaLinha = 80;
const QColor kResolvida(0, 128, 0);
const QColor kAberta(255, 0, 0);
const QString kQuebra = QStringLiteral("\r\n");

// Grid column positions, in the same order as the constructor's defineColumns list. Both must
// change together.
enum Coluna { Mov, Solicita, Data, Tipo, Nome, Resposta, Vence, Atraso, Responsavel, Observa };

QString dataSql(const QDate& d)
{
    // The SQL date form, so that comparisons on vencimento are between like texts.
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Open (never answered "SIM") and due before hoje.
QString atrasada(const QDate& hoje)
{
    // The zero date is excluded, so a request without a due date never counts as late. Answered
    // requests ("S") never count either.
    return "a.resposta<>" + aspas("S") + " and a.vencimento<>" + aspas("0000-00-00") + " and a.vencimento<"
        + aspas(dataSql(hoje));
}

} // namespace

QString legendaAcompanhamento(int tag)
{
    // Tags 1–5 name one kind of request; any other tag gets the catch-all caption. Each caption
    // ends in " = " so the window can append the row count.
    switch (tag) {
    case 1:
        return QStringLiteral("Oração = ");
    case 2:
        return QStringLiteral("Solicitações de Visita Pastoral = ");
    case 3:
        return QStringLiteral("Solicitações de Estudo Bíblico TRADICIONAL = ");
    case 4:
        return QStringLiteral("Solicitações de Estudo Bíblico ON-LINE = ");
    case 5:
        return QStringLiteral("Solicitações de Assistência Social = ");
    default:
        return QStringLiteral("Solicitações Interessados = ");
    }
}

QString sqlAcompanhamento(
    const QString& igreja, int tag, Mostrar mostrar, const QDate& hoje, const QString& responsavel)
{
    // For tipo 'M' the name, phones and email come from member c; otherwise they come from friend
    // b. Member r joins only for a non-zero responsible, and COALESCE leaves an empty name when
    // there is none.
    QString s = "select a.Codigo,a.visita,a.resposta,a.datamov,a.resposta,a.dataresposta,a.observacao,"
                "a.vencimento,a.responsavel,COALESCE(r.nome,'') as oresponsavel,"
                " if(a.tipo='M','MEMBRO','AMIGO') as otipo,"
                " if(a.tipo='M',c.nome,b.nome) as onome,"
                " if(a.tipo='M',CONCAT('Fone Cel. ',c.celular,' Fone Com. ',c.comercial),CONCAT('Fone Cel. ',"
                "b.celular,' Fone Res. ',b.telefone)) as otelefone,"
                " if(a.tipo='M',' ',CONCAT(b.endereco,' ',b.bairro)) as oendereco,"
                " if(a.tipo='M',c.email,b.email) as oemail,"
                " if(a.solicitacao='1','Oração',if(a.solicitacao='2','Visita',if(a.solicitacao='3','Estudo',"
                "if(a.solicitacao='4','Estudo Online',if(a.solicitacao='5','ASA','Outro'))))) as tpsolicita"
                " from visita_solicita a left join amigo b on a.amigo=b.codigo left join membro c on "
                "a.amigo=c.codigo left join membro r on r.codigo=a.responsavel and a.responsavel<>0"
                " where ("
                " (a.igreja="
        + aspas(igreja) + ")";
    // Only tags 1–5 filter by kind. Other tags list every kind, matching the catch-all caption.
    if (tag >= 1 && tag <= 5)
        s += " and (a.solicitacao=" + aspas(QString::number(tag)) + ")";
    if (mostrar == Mostrar::Aberto)
        s += " and (a.resposta<>" + aspas("S") + ")";
    else if (mostrar == Mostrar::Resolvidos)
        s += " and (a.resposta=" + aspas("S") + ")";
    else if (mostrar == Mostrar::Atrasados)
        s += " and (" + atrasada(hoje) + ")";
    // An empty value means any responsible. Any other value, the combo's no-responsible entry
    // included, is compared as a number through inteiroSql.
    if (!responsavel.isEmpty())
        s += " and (a.responsavel=" + inteiroSql(responsavel) + ")";
    // The final ")" closes the "where (". Late requests come oldest due date first, with code as
    // the tiebreak; the others come newest movement first.
    if (mostrar == Mostrar::Atrasados)
        return s + ") order by a.vencimento, a.codigo";
    return s + ") order by a.datamov desc";
}

QString sqlResponsaveis(const QString& igreja)
{
    // Lists only members responsible for at least one of the church's requests, each once, ordered
    // by name.
    return "select distinct m.codigo, m.nome from visita_solicita a join membro m on m.codigo=a.responsavel"
           " where a.igreja="
        + aspas(igreja) + " and a.responsavel<>0 order by m.nome, m.codigo";
}

QString sqlContaAtrasadas(const QString& igreja, const QDate& hoje)
{
    // Uses the same condition as the ATRASADOS filter, so the count matches that list for the same
    // day.
    return "select count(*) as atrasadas from visita_solicita a where a.igreja=" + aspas(igreja) + " and "
        + atrasada(hoje);
}

QStringList sqlAtribuiSolicitacao(const QString& codigo, const QString& membro)
{
    // Two statements, meant to run in this order: the assignment, then a history row whose content
    // sqlHistorico selects by the request's code.
    return { "UPDATE visita_solicita SET responsavel=" + inteiroSql(membro) + " where codigo=" + aspas(codigo),
        sqlHistorico(evento::atribuida, "s.codigo=" + aspas(codigo)) };
}

QString textoNomeSolicitante(
    const QString& nome, const QString& telefones, const QString& email, const QString& endereco)
{
    // Four parts, one per line in the cell. An empty part still takes a line.
    return QStringList { nome, telefones, email, endereco }.join(kQuebra);
}

QString textoRespostaSolicitacao(const QString& data)
{
    // Only a real date prints: none, or the zero date, gives an empty cell.
    const QString digitos = sonumeros(data);
    // Example: "0000-00-00" leaves "00000000", all zeros, so the result is empty; an empty text is
    // empty too. A real date gives "Data: " + date + CR LF. Callers also use this to test whether
    // vencimento is a real date.
    if (digitos.isEmpty() || digitos.count(QLatin1Char('0')) == digitos.size())
        return {};
    return "Data: " + data + kQuebra;
}

QString sqlRespostaSolicitacao(
    const QString& codigo, const QString& resposta, const QString& data, const QString& observacao)
{
    // Only the first letter of the answer is stored ("SIM" as "S", "NÃO" as "N"). The note is
    // trimmed and the date passes through datasql.
    return "UPDATE visita_solicita SET observacao=" + aspas(apara(observacao)) + ",dataresposta=" + aspas(datasql(data))
        + ",resposta=" + aspas(resposta.left(1)) + " where codigo=" + aspas(codigo);
}

QString sqlLimpaImpressaoSolicitacoes(const QString& usuario)
{
    // Rows are keyed by the user's code, so this clears only this user's print buffer.
    return "delete from rel_solicitacoes where id=" + aspas(usuario);
}

QString sqlLeImpressaoSolicitacoes(const QString& usuario)
{
    return "select * from rel_solicitacoes a  where ( (a.id=" + aspas(usuario) + ")) order by a.codigo";
}

// ---------------------------------------------------------------------------
// Follow-up window

Tfrmacompanha_solicita::Tfrmacompanha_solicita(int tagMenu, QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmacompanha_solicita"));
    // The tag fixes the kind of request listed and the caption for the window's whole life.
    tag = tagMenu;
    setWindowTitle(legendaAcompanhamento(tag));
    resize(1000, 600);

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);
    auto* grupo = new QGroupBox(QStringLiteral("Mostrar"), this);
    auto* escolhas = new QHBoxLayout(grupo);
    RadioButton1 = cria<QRadioButton>(grupo, QStringLiteral("RadioButton1"), QStringLiteral("ABERTO"));
    RadioButton2 = cria<QRadioButton>(grupo, QStringLiteral("RadioButton2"), QStringLiteral("RESOLVIDOS"));
    RadioButton3 = cria<QRadioButton>(grupo, QStringLiteral("RadioButton3"), QStringLiteral("TODOS"));
    RadioButton4 = cria<QRadioButton>(grupo, QStringLiteral("RadioButton4"), QStringLiteral("ATRASADOS"));
    for (QRadioButton* r : { RadioButton1, RadioButton2, RadioButton3, RadioButton4 }) {
        escolhas->addWidget(r);
        // Each choice refreshes the list at once.
        liga(r, &QRadioButton::clicked, this, [this] { BitBtn1Click(); });
    }
    RadioButton1->setChecked(true);
    topo->addWidget(grupo);
    auto* quem = new QLabel(QStringLiteral("Responsável"), this);
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(220);
    // The first two entries are fixed. mostraLista removes only items from index 2 onward.
    ComboBox1->addItem(QStringLiteral("TODOS"), kQualquerResponsavel);
    ComboBox1->addItem(QStringLiteral("SEM RESPONSÁVEL"), kSemResponsavel);
    quem->setBuddy(ComboBox1);
    topo->addWidget(quem);
    topo->addWidget(ComboBox1);
    // activated fires on a user's choice only, so refilling the combo in mostraLista does not
    // start another refresh.
    liga(ComboBox1, &QComboBox::activated, this, [this] { BitBtn1Click(); });
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Filtrar"));
    topo->addWidget(BitBtn1);
    topo->addStretch();

    lista = cria<GradeCodigo>(this, QStringLiteral("lista"));
    lista->defineColunas({
        { QStringLiteral("Mov."), 60, Qt::AlignCenter },
        { QStringLiteral("Solicitação"), 100 },
        { QStringLiteral("Data"), 80, Qt::AlignCenter },
        { QStringLiteral("Tipo"), 70 },
        { QStringLiteral("Nome"), 330, Qt::AlignLeft | Qt::AlignTop },
        { QStringLiteral("Resposta"), 120, Qt::AlignLeft | Qt::AlignTop },
        { QStringLiteral("Vencimento"), 80, Qt::AlignCenter },
        { QStringLiteral("Dias Atraso"), 85, Qt::AlignCenter },
        { QStringLiteral("Responsável"), 160, Qt::AlignLeft | Qt::AlignTop },
        { QStringLiteral("Observações"), 200, Qt::AlignLeft | Qt::AlignTop },
    });
    lista->defineSelecaoLinhas(true);
    lista->defineAlturaLinhas(kAlturaLinha);
    raiz->addWidget(lista, 1);

    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Resolver"));
    BitBtn5 = cria<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("&Atribuir"));
    BitBtn3 = cria<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("&Imprimir"));
    BitBtn4 = cria<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn5);
    botoes->addWidget(BitBtn3);
    botoes->addStretch();
    botoes->addWidget(BitBtn4);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // A double click opens the answer window, just like Resolver.
    liga(lista, &GradeCodigo::duploClique, this, [this] { BitBtn2Click(); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    liga(BitBtn4, &QPushButton::clicked, this, [this] { close(); });
    liga(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

Tfrmacompanha_solicita::~Tfrmacompanha_solicita() = default;

void Tfrmacompanha_solicita::FormShow()
{
    // The first fetch happens when the window is shown.
    BitBtn1Click();
}

Mostrar Tfrmacompanha_solicita::mostrar() const
{
    if (RadioButton2->isChecked())
        return Mostrar::Resolvidos;
    if (RadioButton3->isChecked())
        return Mostrar::Todos;
    if (RadioButton4->isChecked())
        return Mostrar::Atrasados;
    // Any state other than the three checked above reads as ABERTO.
    return Mostrar::Aberto;
}

QString Tfrmacompanha_solicita::responsavel() const
{
    return ComboBox1->currentData().toString();
}

void Tfrmacompanha_solicita::pedeLista(Lote& lote)
{
    // Both queries are only registered in the caller's batch. The caller sends the batch before
    // mostraLista reads the two results through these pointers.
    const QString sql = sqlAcompanhamento(sessao().codigreja, tag, mostrar(), relogio::hoje(), responsavel());
    copiatexto(sql);
    m_lista = &lote.le(sql, QStringLiteral("mytudo"));
    m_responsaveis = &lote.le(sqlResponsaveis(sessao().codigreja), QStringLiteral("myaux"));
}

void Tfrmacompanha_solicita::BitBtn1Click()
{
    // The button stays disabled until the list is shown, so a second click cannot start an
    // overlapping refresh.
    const Desabilita desabilitado(BitBtn1);
    data10->c_agora();
    Lote lote(data10->mysqldata);
    pedeLista(lote);
    lote.envia();
    mostraLista();
}

void Tfrmacompanha_solicita::mostraLista()
{
    // The filter keeps its choice when the member is still among those listed.
    const QString escolhido = responsavel();
    const Consulta& r = *m_responsaveis;
    while (ComboBox1->count() > 2)
        ComboBox1->removeItem(2);
    for (int i = 0; i < r.recordCount(); ++i)
        ComboBox1->addItem(r.textoEm(i, 1), r.textoEm(i, 0));
    ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findData(escolhido)));

    const Consulta& q = *m_lista;
    const QDate hoje = relogio::hoje();
    ModeloGradeCodigo* m = lista->modelo();
    // Columns are looked up by name once, outside the row loop.
    const int cCodigo = q.fieldIndex(QStringLiteral("codigo"));
    const int cData = q.fieldIndex(QStringLiteral("datamov"));
    const int cTipo = q.fieldIndex(QStringLiteral("tpsolicita"));
    const int cQuem = q.fieldIndex(QStringLiteral("otipo"));
    const int cNome = q.fieldIndex(QStringLiteral("onome"));
    const int cFone = q.fieldIndex(QStringLiteral("otelefone"));
    const int cEmail = q.fieldIndex(QStringLiteral("oemail"));
    const int cEndereco = q.fieldIndex(QStringLiteral("oendereco"));
    const int cRespondida = q.fieldIndex(QStringLiteral("resposta"));
    const int cResposta = q.fieldIndex(QStringLiteral("dataresposta"));
    const int cObserva = q.fieldIndex(QStringLiteral("observacao"));
    const int cVence = q.fieldIndex(QStringLiteral("vencimento"));
    const int cResponsavel = q.fieldIndex(QStringLiteral("oresponsavel"));
    // The rows go in at once: a list of a thousand requests shows in one step.
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(q.recordCount()));
    for (int i = 0; i < q.recordCount(); ++i) {
        // The answered flag is passed along, so diasAtraso can tell resolved requests from open
        // ones.
        const int atraso = diasAtraso(q.textoEm(i, cVence), q.textoEm(i, cRespondida) == QLatin1String("S"), hoje);
        linhas.push_back({ q.textoEm(i, cCodigo), q.textoEm(i, cTipo), q.textoEm(i, cData), q.textoEm(i, cQuem),
            textoNomeSolicitante(
                q.textoEm(i, cNome), q.textoEm(i, cFone), q.textoEm(i, cEmail), q.textoEm(i, cEndereco)),
            textoRespostaSolicitacao(q.textoEm(i, cResposta)),
            textoRespostaSolicitacao(q.textoEm(i, cVence)).isEmpty() ? QString() : q.textoEm(i, cVence),
            atraso > 0 ? QString::number(atraso) : QString(), q.textoEm(i, cResponsavel), q.textoEm(i, cObserva) });
    }
    m->defineLinhas(linhas);
    for (int i = 0; i < q.recordCount(); ++i) {
        // The Mov cell is green for answered requests and red for open ones, with white text
        // either way.
        m->defineFundo(i, Mov, q.textoEm(i, cRespondida) == QLatin1String("S") ? kResolvida : kAberta);
        m->defineCorTexto(i, Mov, Qt::white);
        // A non-empty delay cell is drawn in red.
        if (!linhas[static_cast<size_t>(i)][Atraso].isEmpty())
            m->defineCorTexto(i, Atraso, kAberta);
    }
    // The caption ends with the row count, e.g. "Oração = 12".
    setWindowTitle(legendaAcompanhamento(tag) + QString::number(q.recordCount()));
    // The results belong to the batch that was just read, so the pointers are cleared and no later
    // call uses stale results.
    m_lista = nullptr;
    m_responsaveis = nullptr;
}

void Tfrmacompanha_solicita::BitBtn5Click()
{
    const int linha = lista->linhaAtual();
    // With no rows or no current row, nothing happens.
    if (lista->modelo()->rowCount() == 0 || linha < 0)
        return;
    const Desabilita desabilitado(BitBtn5);
    // The request's code is read from the Mov column of the current row.
    const QString codigo = lista->modelo()->texto(linha, Mov);
    QString membro;
    {
        Tfrmlocmembro procura(this);
        executaModal(&procura);
        membro = apara(procura.ocod->text());
    }
    data10->c_agora();
    const QString nome = apara(data10->pegadados(QStringLiteral("membro"), QStringLiteral("nome"),
        "codigo=" + aspas(membro) + " and igreja=" + aspas(sessao().codigreja), QStringLiteral("0"),
        QStringLiteral("T")));
    // An empty name ends the assignment without a question; that covers nothing picked or a member
    // from another church.
    if (nome.isEmpty())
        return;
    if (!pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Atribuir a solicitação ") + codigo + QStringLiteral(" a:\r") + nome + QStringLiteral("?")))
        return;
    // The change, its history row and the list read again, with the commit.
    Transacao transacao(data10->mysqldata);
    Lote lote(data10->mysqldata);
    for (const QString& sql : sqlAtribuiSolicitacao(codigo, membro))
        lote.escreve(sql);
    pedeLista(lote);
    // The batch ends with a commit, and the transaction is then confirmed before the list is shown
    // again.
    lote.envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    mostraLista();
}

void Tfrmacompanha_solicita::BitBtn2Click()
{
    const int linha = lista->linhaAtual();
    if (lista->modelo()->rowCount() == 0 || linha < 0)
        return;
    Tfrmcadacompanha resposta(this);
    resposta.Edit1->setText(lista->modelo()->texto(linha, Mov));
    executaModal(&resposta);
    // The list is refreshed after the answer window closes, whether it saved or not.
    BitBtn1Click();
}

void Tfrmacompanha_solicita::preparaImpressao()
{
    const QString usuario = sessao().codusuario;
    const ModeloGradeCodigo* m = lista->modelo();
    // The batch first clears this user's rows, then inserts one row per grid row, then reads the
    // rows back on myimp.
    std::vector<Tdata10::PassoLote> passos { { &data10->exemysql, sqlLimpaImpressaoSolicitacoes(usuario) } };
    for (int l = 0; l < m->rowCount(); ++l)
        passos.push_back({ &data10->exemysql,
            "INSERT INTO rel_solicitacoes (codigo, movimento, solicitacao, tipo, data, nome,observacoes, id, "
            "vencimento, responsavel) VALUES (NULL,"
                + aspas(m->texto(l, Mov)) + "," + aspas(m->texto(l, Solicita)) + "," + aspas(m->texto(l, Tipo)) + ","
                + aspas(datasql(m->texto(l, Coluna::Data))) + "," + aspas(m->texto(l, Nome)) + ","
                + aspas(m->texto(l, Observa)) + "," + aspas(usuario) + "," + aspas(datasql(m->texto(l, Vence))) + ","
                + aspas(m->texto(l, Responsavel)) + ")" });
    passos.push_back({ &data10->myimp, sqlLeImpressaoSolicitacoes(usuario) });
    // Another user's buffer is never touched: each print clears and reads its own rows.
    Transacao transacao(data10->mysqldata);
    data10->enviaLote(passos, Conexao::Fecho::Confirma);
    transacao.confirma();
}

std::unique_ptr<Tfrmimprel_009> Tfrmacompanha_solicita::relatorio() const
{
    auto r = std::make_unique<Tfrmimprel_009>();
    r->preencheCabecalho();
    return r;
}

void Tfrmacompanha_solicita::BitBtn3Click()
{
    const Desabilita desabilitado(BitBtn3);
    data10->c_agora();
    // The report's rows are written and read before the report is created.
    preparaImpressao();
    relatorio()->visualiza(this);
}

// ---------------------------------------------------------------------------
// Answer window

Tfrmcadacompanha::Tfrmcadacompanha(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmcadacompanha"));
    setWindowTitle(QStringLiteral("Resposta de Acompanhamento"));
    resize(860, 540);
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);
    Edit1 = cria<QLineEdit>(this, QStringLiteral("Edit1"));
    // Read-only: the caller fills in the request code before the window runs.
    Edit1->setReadOnly(true);
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    // Only two answers are offered; their first letters are what gets stored.
    ComboBox1->addItems({ QStringLiteral("SIM"), QStringLiteral("NÃO") });
    DateEdit1 = cria<CampoData>(this, QStringLiteral("DateEdit1"));
    Memo1 = cria<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    const std::pair<const char*, QWidget*> campos[] = {
        { "Movimento", Edit1 },
        { "Resposta", ComboBox1 },
        { "Data Resposta", DateEdit1 },
    };
    int linha = 0;
    for (const auto& [rotulo, controle] : campos) {
        auto* r = new QLabel(QString::fromUtf8(rotulo), this);
        r->setBuddy(controle);
        grade->addWidget(r, linha, 0);
        // linha advances after each field, so the labels and controls stack down the grid.
        grade->addWidget(controle, linha++, 1);
    }
    auto* r = new QLabel(QStringLiteral("Observações"), this);
    r->setBuddy(Memo1);
    grade->addWidget(r, linha++, 0, 1, 2);
    grade->addWidget(Memo1, linha++, 0, 1, 2);
    historico = cria<GradeCodigo>(this, QStringLiteral("historico"));
    historico->defineColunas({
        { QStringLiteral("Data"), 80, Qt::AlignCenter },
        { QStringLiteral("Hora"), 65, Qt::AlignCenter },
        { QStringLiteral("Usuário"), 100 },
        { QStringLiteral("Mudança"), 95 },
        { QStringLiteral("Resposta"), 95 },
        { QStringLiteral("Responsável"), 130 },
        { QStringLiteral("Observações"), 300 },
    });
    historico->defineSelecaoLinhas(true);
    auto* h = new QLabel(QStringLiteral("Histórico"), this);
    h->setBuddy(historico);
    grade->addWidget(h, linha++, 0, 1, 2);
    grade->addWidget(historico, linha, 0, 1, 2);
    // The history row takes any extra height.
    grade->setRowStretch(linha, 1);
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch();
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Gravar"));
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    // The note is limited by the width of the observacao column.
    limitaPelaColuna(Memo1, QStringLiteral("visita_solicita"), QStringLiteral("observacao"));
}

void Tfrmcadacompanha::FormActivate()
{
    data10->c_agora();
    // The request and its history in one exchange.
    Lote lote(data10->mysqldata);
    Consulta& m
        = lote.le("select * from visita_solicita where codigo=" + aspas(Edit1->text()), QStringLiteral("mymostra"));
    Consulta& h = lote.le(sqlLeHistorico(Edit1->text()), QStringLiteral("myaux"));
    lote.envia();
    // m_data keeps the stored date only when it is a real date, so a zero date compares as no date
    // later.
    m_data = textoRespostaSolicitacao(m.texto(QStringLiteral("dataresposta"))).isEmpty()
        ? QString()
        : m.texto(QStringLiteral("dataresposta"));
    DateEdit1->setText(m.texto(QStringLiteral("dataresposta")));
    m_resposta = m.texto(QStringLiteral("resposta"));
    // Starting at -1 means an empty or unmatched stored answer shows no choice. "S" matches "SIM"
    // and "N" matches "NÃO".
    ComboBox1->setCurrentIndex(-1);
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (!m_resposta.isEmpty() && ComboBox1->itemText(i).startsWith(m_resposta))
            ComboBox1->setCurrentIndex(i);
    // m_resposta, m_data and m_observacao hold the stored values that BitBtn1Click compares
    // against.
    m_observacao = apara(m.texto(QStringLiteral("observacao")));
    Memo1->setPlainText(m_observacao);
    std::vector<QStringList> linhas;
    for (int i = 0; i < h.recordCount(); ++i) {
        // History columns are read by position: 4 is the answer letter, 5 its date. Example: "S"
        // with a real date gives "SIM " plus the date; any other letter gives "NÃO".
        const QString resposta = h.textoEm(i, 4) == QLatin1String("S") ? QStringLiteral("SIM ")
                + textoRespostaSolicitacao(h.textoEm(i, 5)).remove(QStringLiteral("Data: ")).trimmed()
                                                                       : QStringLiteral("NÃO");
        linhas.push_back({ h.textoEm(i, 1), h.textoEm(i, 2), h.textoEm(i, 8), h.textoEm(i, 3), resposta.trimmed(),
            h.textoEm(i, 7), h.textoEm(i, 6) });
    }
    historico->modelo()->defineLinhas(linhas);
    ComboBox1->setFocus();
}

void Tfrmcadacompanha::BitBtn1Click()
{
    const Desabilita desabilitado(BitBtn1);
    data10->c_agora();
    // The date is cleared unless the answer is SIM. A SIM without any digits in the date gets
    // today's date.
    if (ComboBox1->currentText() != QLatin1String("SIM"))
        DateEdit1->clear();
    else if (sonumeros(DateEdit1->text()).isEmpty())
        DateEdit1->setText(relogio::hojeTexto());
    if (!DateEdit1->valida()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Data Inválida"));
        focaCampo(DateEdit1);
        return;
    }
    // A note the column cannot hold is refused here, not cut short by the server.
    const int bytes = largurasColunas(QStringLiteral("visita_solicita")).value(QStringLiteral("observacao"), 0);
    // The limit counts UTF-8 bytes, and accented letters take two, hence the hint about unaccented
    // characters. A width of 0 (unknown) skips the check.
    if (bytes > 0 && apara(Memo1->toPlainText()).toUtf8().size() > bytes) {
        aviso(QStringLiteral("Atenção"),
            QStringLiteral("Texto maior do que o campo comporta.\rReduza o texto (até %1 caracteres sem acento).")
                .arg(bytes));
        focaCampo(Memo1);
        return;
    }
    // eventoDaResposta compares the stored values with the new ones. An empty result means nothing
    // changed, so the window closes without writing.
    const QString mudanca = eventoDaResposta(m_resposta, m_data, m_observacao, ComboBox1->currentText(),
        sonumeros(DateEdit1->text()).isEmpty() ? QString() : DateEdit1->text(), Memo1->toPlainText());
    if (mudanca.isEmpty()) {
        accept();
        return;
    }
    // The answer and its history row stand or fall together: a failure
    // between them leaves the request as it was.
    Transacao transacao(data10->mysqldata);
    Lote lote(data10->mysqldata);
    lote.escreve(
        sqlRespostaSolicitacao(Edit1->text(), ComboBox1->currentText(), DateEdit1->text(), Memo1->toPlainText()));
    lote.escreve(sqlHistorico(mudanca, "s.codigo=" + aspas(Edit1->text())));
    // The answer and its history row go in one batch ending in a commit, followed by the
    // transaction's confirmation.
    lote.envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    accept();
}
