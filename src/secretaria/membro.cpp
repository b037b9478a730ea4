#include "secretaria/membro.h"

#include <vector>

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/tamanhos.h"
#include "secretaria/captura.h"
#include "secretaria/cargo.h"
#include "secretaria/editaimg.h"
#include "secretaria/familia.h"
#include "secretaria/foto.h"
#include "secretaria/profissao.h"
#include "widgets/campo_data.h"
#include "widgets/campo_telefone.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

namespace {

const QString kObrigatorio = QStringLiteral("Campo Obrigatório!");
const QString kAtencao = QStringLiteral("Atenção");
const QString kTipoMembro = QStringLiteral("1");

enum Modo { Inclusao = 1, Alteracao = 2, InclusaoRetorno = 3 };
enum Aba { AbaGeral, AbaFoto, AbaEscola, AbaObservacoes, AbaCargos };

QComboBox* lista(QWidget* pai, const QString& nome, const QStringList& itens)
{
    auto* c = cria<QComboBox>(pai, nome);
    c->addItems(itens);
    return c;
}

QLineEdit* texto(QWidget* pai, const QString& nome)
{
    auto* e = cria<QLineEdit>(pai, nome);
    forcaMaiusculo(e);
    return e;
}

QLineEdit* nomeAoLado(QWidget* pai, const QString& nome)
{
    auto* e = cria<QLineEdit>(pai, nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLineEdit* telefone(QWidget* pai, const QString& nome)
{
    return cria<CampoTelefone>(pai, nome);
}

/// Places a field under its label in a grid of label/field row pairs.
void poe(QGridLayout* grade, int linha, int coluna, const QString& rotulo, QWidget* campo, int largura = 1)
{
    auto* r = new QLabel(rotulo, campo->parentWidget());
    r->setBuddy(campo);
    grade->addWidget(r, 2 * linha, coluna, 1, largura);
    grade->addWidget(campo, 2 * linha + 1, coluna, 1, largura);
}

// The Sabbath School class register plugs its lookup and edit windows into
// this field; until then the pop-up lists the items and they do nothing.
ConfigCampoCodigo campoClasse()
{
    return {
        .tabela = "classe",
        .textoCadastrar = "Cadastrar Classe ES",
        .textoLocalizar = "Localizar Classe ES",
        // Class 1 is "no class", whichever church the row of that code belongs to.
        .nenhum = { "0", "1" },
    };
}

} // namespace

const Cadastro& cadastroMembro()
{
    static const Cadastro membros {
        .entidade = "membro",
        .tabela = "membro",
        .titulo = "Membro",
        .legenda = "Membros",
        .inicio = "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone "
                  " from membro a left join familia b on a.familia=b.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por NOME", "(a.nome", "a.nome" }, { "por FAMÍLIA", "(b.descricao", "b.descricao,a.nome" },
            { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Nome" }, { "descricao", "Família" },
            { "telefone", "Fone Res." }, { "celular", "Fone Cel." }, { "comercial", "Fone Com." } },
        .perguntaExcluir = "Deseja excluir o Membro?",
        .inclusao = "Inclusão de Membro",
        .alteracao = "Alteração de Membro",
        .procura = { .titulo = "Membro" },
        .tamanhoEdicao = { 731, 501 },
    };
    return membros;
}

QString sqlFotoMembro(const QString& codigo)
{
    return "select codigo,imagem from fotos where ((cod_tipo=" + aspas(codigo) + ") and (tipo=" + aspas(kTipoMembro)
        + ")) limit 0,1";
}

QString sqlPresencasMembro(const QString& codigo)
{
    return "select a.presenca, b.datamov from lista_es a left join chamada_es b on a.chamada=b.codigo where ( (a.aluno="
        + aspas(codigo) + ")) order by b.datamov desc limit 0,10";
}

QString sqlCargosMembro(const QString& codigo)
{
    return "select a.codigo, b.descricao from membro_funcao a left join cargo b on a.cargo=b.codigo where ( (a.membro="
        + aspas(codigo) + ")) order by b.descricao";
}

// ---------------------------------------------------------------------------
// Edit window

Tfrmcadmembro::Tfrmcadmembro(QWidget* parent)
    : JanelaEdicao(cadastroMembro(), parent)
{
    PageControl1 = cria<QTabWidget>(this, "PageControl1");
    grade()->addWidget(PageControl1, 0, 0);

    // Tab "Geral".
    auto* geral = new QWidget;
    PageControl1->addTab(geral, "Geral");
    auto* g = new QGridLayout(geral);
    Edit1 = texto(geral, "Edit1");
    campoDeCodigo(Edit1);
    eativo = lista(geral, "eativo", { "SIM", "NÃO" });
    Edit3 = texto(geral, "Edit3");
    Edit4 = texto(geral, "Edit4");
    dtnasc = cria<CampoData>(geral, "dtnasc");
    ComboBox1 = lista(geral, "ComboBox1", { "MASCULINO", "FEMININO" });
    ComboBox3 = lista(geral, "ComboBox3", { "SOLTEIRO", "CASADO", "VIUVO", "DIVORCIADO" });
    ComboBox2 = lista(geral, "ComboBox2", { "SIM", "NÃO" });
    Edit5 = texto(geral, "Edit5");
    Edit6 = nomeAoLado(geral, "Edit6");
    MaskEdit1 = telefone(geral, "MaskEdit1");
    MaskEdit2 = telefone(geral, "MaskEdit2");
    Edit9 = cria<QLineEdit>(geral, "Edit9");
    forcaMinusculo(Edit9);
    Edit8 = texto(geral, "Edit8");
    Edit7 = nomeAoLado(geral, "Edit7");
    ComboBox6 = lista(geral, "ComboBox6", { "SIM", "NÃO" });
    dtbat = cria<CampoData>(geral, "dtbat");
    Edit2 = texto(geral, "Edit2");
    poe(g, 0, 0, "Código", Edit1);
    poe(g, 0, 1, "Ativo", eativo);
    poe(g, 0, 2, "Código Campo", Edit3);
    poe(g, 1, 0, "Nome", Edit4, 4);
    poe(g, 2, 0, "Data Nasc.", dtnasc);
    poe(g, 2, 1, "Sexo", ComboBox1);
    poe(g, 2, 2, "Estado Civil", ComboBox3);
    poe(g, 2, 3, "Pai ou Mãe", ComboBox2);
    poe(g, 3, 0, "Cód.Familia", Edit5);
    poe(g, 3, 1, "Familia", Edit6, 3);
    poe(g, 4, 0, "Tel.Celular", MaskEdit1);
    poe(g, 4, 1, "Tel.Comercial", MaskEdit2);
    poe(g, 4, 2, "E-Mail", Edit9, 2);
    poe(g, 5, 0, "Cód.Profissão", Edit8);
    poe(g, 5, 1, "Profissão", Edit7, 3);
    poe(g, 6, 0, "Batizado", ComboBox6);
    poe(g, 6, 1, "Data Batismo", dtbat);
    poe(g, 6, 2, "Carta", Edit2, 2);
    g->setRowStretch(14, 1);
    for (int coluna = 0; coluna < 4; ++coluna)
        g->setColumnStretch(coluna, 1);

    // Tab "Foto".
    auto* foto = new QWidget;
    PageControl1->addTab(foto, "Foto");
    auto* f = new QVBoxLayout(foto);
    BitBtn3 = cria<QPushButton>(foto, "BitBtn3", "Capturar");
    BitBtn3->setAutoDefault(false);
    auto* linhaFoto = new QHBoxLayout;
    linhaFoto->addWidget(BitBtn3);
    linhaFoto->addStretch();
    f->addLayout(linhaFoto);
    ScrollBox1 = cria<QScrollArea>(foto, "ScrollBox1");
    Image1 = cria<QuadroFoto>(ScrollBox1, "Image1");
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setWidgetResizable(false);
    f->addWidget(ScrollBox1, 1);

    // Tab "Escola Sabatina".
    auto* escola = new QWidget;
    PageControl1->addTab(escola, "Escola Sabatina");
    auto* e = new QGridLayout(escola);
    Edit10 = texto(escola, "Edit10");
    Edit11 = nomeAoLado(escola, "Edit11");
    DBGrid1 = cria<GradeConsulta>(escola, "DBGrid1", &data10->mypresente,
        std::vector<ColunaGrade> { { "datamov", "Código" }, { "presenca", "Presença " } });
    poe(e, 0, 0, "Cód.Classe", Edit10);
    poe(e, 0, 1, "Classe de Escola Sabatina", Edit11, 3);
    poe(e, 1, 0, "Assiduidade (Últimas 10 ES)", DBGrid1, 2);
    e->setRowStretch(3, 1);
    e->setColumnStretch(3, 1);

    // Tab "Observações".
    auto* observacoes = new QWidget;
    PageControl1->addTab(observacoes, "Observações");
    auto* o = new QVBoxLayout(observacoes);
    Memo1 = cria<QPlainTextEdit>(observacoes, "Memo1");
    o->addWidget(Memo1);

    // Tab "Cargos e Funções".
    auto* cargos = new QWidget;
    PageControl1->addTab(cargos, "Cargos e Funções");
    auto* c = new QGridLayout(cargos);
    ComboBox4 = lista(cargos, "ComboBox4", { "SIM", "NÃO" });
    DBGrid2 = cria<GradeConsulta>(cargos, "DBGrid2", &data10->myfuncao,
        std::vector<ColunaGrade> { { "codigo", "Código" }, { "descricao", "Cargo - Função" } });
    BitBtn5 = cria<QPushButton>(cargos, "BitBtn5", "&Incluir");
    BitBtn6 = cria<QPushButton>(cargos, "BitBtn6", "&Excluir");
    for (QPushButton* b : { BitBtn5, BitBtn6 })
        b->setAutoDefault(false);
    poe(c, 0, 0, "Min. Visitação - Instrutor", ComboBox4);
    c->addWidget(DBGrid2, 2, 0, 1, 3);
    auto* botoesCargo = new QVBoxLayout;
    botoesCargo->addWidget(BitBtn5);
    botoesCargo->addWidget(BitBtn6);
    botoesCargo->addStretch();
    c->addLayout(botoesCargo, 2, 3);
    c->setColumnStretch(2, 1);

    // Tab order: the tabs' fields in turn, then "&Gravar" and "&Sair".
    const std::vector<QWidget*> ordem = { Edit1, eativo, Edit3, Edit4, dtnasc, ComboBox1, ComboBox3, ComboBox2, Edit5,
        MaskEdit1, MaskEdit2, Edit9, Edit8, ComboBox6, dtbat, Edit2, BitBtn3, Edit10, DBGrid1, Memo1, ComboBox4,
        DBGrid2, BitBtn5, BitBtn6, BitBtn1, BitBtn2 };
    for (size_t i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    limitaPelasColunas("membro", { { Edit3, "anp" }, { Edit4, "nome" }, { Edit9, "email" }, { Edit2, "carta" } });
    limitaTexto(Memo1, "membro", "observacoes");
    obrigatorio(Edit4, kObrigatorio);
    obrigatorio(Edit5, kObrigatorio);

    campoCodigoFamilia = new CampoCodigo(Edit5, Edit6, campoFamilia());
    campoCodigoProfissao = new CampoCodigo(Edit8, Edit7, campoProfissao());
    campoCodigoClasse = new CampoCodigo(Edit10, Edit11, campoClasse());

    liga(PageControl1, &QTabWidget::currentChanged, this, [this](int indice) { PageControl1Change(indice); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { CapturarClick(); });
    liga(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    liga(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
}

void Tfrmcadmembro::FormActivate()
{
    PageControl1->setCurrentIndex(AbaGeral);
    JanelaEdicao::FormActivate();
}

void Tfrmcadmembro::retratoBranco()
{
    Image1->limpa();
    const QString arquivo = arquivoRetratoBranco();
    if (QFile::exists(arquivo))
        Image1->carregaArquivo(arquivo);
}

void Tfrmcadmembro::limpaCampos()
{
    BitBtn1->setEnabled(true);
    Edit1->setText("0");
    for (QLineEdit* e : { Edit3, Edit4, Edit5, Edit6, Edit9, Edit8, Edit7, Edit2, Edit10, Edit11 })
        e->clear();
    for (QLineEdit* e : { static_cast<QLineEdit*>(dtnasc), static_cast<QLineEdit*>(dtbat), MaskEdit1, MaskEdit2 })
        e->clear();
    eativo->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    ComboBox6->setCurrentIndex(0);
    ComboBox4->setCurrentIndex(1);
    Memo1->clear();
    // The lists of the previous member must not stay on screen.
    data10->mypresente.close();
    data10->myfuncao.close();
    retratoBranco();
}

void Tfrmcadmembro::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    const QString codigo = mymostra.texto("codigo");
    Edit1->setText(codigo);
    carregaPorLetra(eativo, mymostra.texto("ativo"));
    Edit3->setText(mymostra.texto("anp"));
    Edit4->setText(mymostra.texto("nome"));
    dtnasc->setText(mymostra.texto("nascimento"));
    carregaPorTexto(ComboBox1, mymostra.texto("sexo"));
    carregaPorTexto(ComboBox3, mymostra.texto("estadocivil"));
    carregaPorTexto(ComboBox2, mymostra.texto("genitor"));
    Edit5->setText(mymostra.texto("familia"));
    defineTextoMascara(MaskEdit1, mymostra.texto("celular"));
    defineTextoMascara(MaskEdit2, mymostra.texto("comercial"));
    Edit9->setText(mymostra.texto("email"));
    // A profession or class left empty is kept as 0 by its numeric column; it is
    // shown empty again, or leaving the field would report a code nobody typed.
    auto codigoOpcional = [](const QString& c) { return c == QLatin1String("0") ? QString() : c; };
    Edit8->setText(codigoOpcional(mymostra.texto("profissao")));
    carregaPorTexto(ComboBox6, mymostra.texto("batizado"));
    dtbat->setText(mymostra.texto("databatismo"));
    Edit2->setText(mymostra.texto("carta"));
    Edit10->setText(codigoOpcional(mymostra.texto("classe")));
    Memo1->setPlainText(apara(mymostra.texto("observacoes")));
    const int instrutor = ComboBox4->findText(mymostra.texto("instrutor"), Qt::MatchExactly);
    ComboBox4->setCurrentIndex(instrutor >= 0 ? instrutor : 1);

    // The photo came with the row when the browse window loaded it; read
    // here only when the row came some other way.
    Consulta& myfoto = data10->myfoto;
    const QString sqlFoto = sqlFotoMembro(codigo);
    if (!myfoto.isOpen() || myfoto.sql() != sqlFoto) {
        myfoto.abre(sqlFoto);
    }
    m_fotoGravada.clear();
    if (myfoto.recordCount() == 1) {
        ExibeFoto(myfoto, "imagem", Image1);
        m_fotoGravada = Image1->bytes();
    } else {
        retratoBranco();
    }
    myfoto.close();

    // The names beside the codes are read without the church condition, in one exchange.
    auto nome = [](const QString& tabela, const QString& c) {
        return Tdata10::PedidoDados { tabela, "descricao", "codigo=" + aspas(c), "0", "T" };
    };
    const std::vector<QString> nomes = data10->pegadados(
        { nome("familia", Edit5->text()), nome("profissao", Edit8->text()), nome("classe", Edit10->text()) });
    Edit6->setText(nomes[0]);
    Edit7->setText(nomes[1]);
    Edit11->setText(nomes[2]);
}

std::vector<Tdata10::PassoLote> Tfrmcadmembro::leiturasComRegistro(const QString& codigo)
{
    return { { &data10->myfoto, sqlFotoMembro(codigo) } };
}

QString Tfrmcadmembro::sqlInclusao() const
{
    return "INSERT INTO membro (codigo, ativo, instrutor, igreja ,nome, nascimento, familia, estadocivil, celular, "
           "comercial, email, profissao, batizado, databatismo, carta, observacoes, sexo, genitor, anp, classe, "
           "dataid, "
           "horaid, id) VALUES (NULL,"
        + valoresSql({ letraSimNao(eativo), ComboBox4->currentText(), sessao().codigreja, Edit4->text(),
            datasql(dtnasc->text()), Edit5->text(), ComboBox3->currentText(), textoMascara(MaskEdit1),
            textoMascara(MaskEdit2), Edit9->text(), Edit8->text(), ComboBox6->currentText(), datasql(dtbat->text()),
            Edit2->text(), apara(Memo1->toPlainText()), ComboBox1->currentText(), ComboBox2->currentText(),
            Edit3->text(), Edit10->text() })
        + "," + valoresAuditoria() + ")";
}

QString Tfrmcadmembro::sqlAlteracao() const
{
    const std::vector<std::pair<const char*, QString>> colunas = {
        { "ativo", letraSimNao(eativo) },
        { "instrutor", ComboBox4->currentText() },
        { "nome", Edit4->text() },
        { "nascimento", datasql(dtnasc->text()) },
        { "familia", Edit5->text() },
        { "estadocivil", ComboBox3->currentText() },
        { "celular", textoMascara(MaskEdit1) },
        { "comercial", textoMascara(MaskEdit2) },
        { "email", Edit9->text() },
        { "profissao", Edit8->text() },
        { "batizado", ComboBox6->currentText() },
        { "databatismo", datasql(dtbat->text()) },
        { "carta", Edit2->text() },
        { "observacoes", apara(Memo1->toPlainText()) },
        { "sexo", ComboBox1->currentText() },
        { "genitor", ComboBox2->currentText() },
        { "classe", Edit10->text() },
        { "anp", Edit3->text() },
    };
    QString sql = "UPDATE membro SET ";
    for (size_t i = 0; i < colunas.size(); ++i) {
        if (i > 0)
            sql += ',';
        sql += QString::fromLatin1(colunas[i].first) + '=' + aspas(colunas[i].second);
    }
    return sql + " where codigo=" + aspas(chave());
}

// A new photo is a change too.
QString Tfrmcadmembro::estadoCampos() const
{
    return JanelaEdicao::estadoCampos() + "foto=" + QString::number(qHash(Image1->bytes()));
}

// The member and its photo are written together or not at all (the save's
// transaction), in as few exchanges as the statements allow; a photo whose
// bytes are those stored is not sent again.
QString Tfrmcadmembro::gravaInclusao()
{
    Consulta& exemysql = data10->exemysql;
    QString novo;
    if (Image1->bytes().isEmpty()) {
        enviaGravacao({ { &exemysql, sqlInclusao() } });
        novo = data10->mysqldata.ultimoCodigo();
    } else {
        // The photo's row needs the member's new code: a second exchange.
        data10->enviaLote({ { &exemysql, sqlInclusao() } });
        novo = data10->mysqldata.ultimoCodigo();
        enviaGravacao({ { &data10->myimgfoto, sqlGravaFoto("fotos", "0", novo, kTipoMembro, Image1) } });
    }
    codcad->setText(novo);
    Edit1->setText(novo);
    return novo;
}

// Also a member inserted already through the positions tab: what was changed
// since goes in as an update rather than being dropped.
void Tfrmcadmembro::gravaAlteracao()
{
    Consulta& exemysql = data10->exemysql;
    Consulta& myfoto = data10->myfoto;
    const QString sqlFoto = "select codigo from fotos where ((cod_tipo=" + aspas(chave())
        + ") and (tipo=" + aspas(kTipoMembro) + ")) limit 0,1";
    myfoto.close();
    const bool mesmaFoto = !m_fotoGravada.isEmpty() && Image1->bytes() == m_fotoGravada;
    if (mesmaFoto) {
        enviaGravacao({ { &myfoto, sqlFoto }, { &exemysql, sqlAlteracao() } });
    } else {
        // Whether the photo's row is replaced or added depends on the read.
        data10->enviaLote({ { &myfoto, sqlFoto } });
        const QString linha = myfoto.isEmpty() ? QStringLiteral("0") : myfoto.texto("codigo");
        std::vector<Tdata10::PassoLote> passos;
        const QString foto = sqlGravaFoto("fotos", linha, chave(), kTipoMembro, Image1);
        if (!foto.isEmpty())
            passos.push_back({ &data10->myimgfoto, foto });
        passos.push_back({ &exemysql, sqlAlteracao() });
        enviaGravacao(passos);
    }
    myfoto.close();
}

void Tfrmcadmembro::depoisDeGravar()
{
    m_fotoGravada = Image1->bytes();
}

void Tfrmcadmembro::PageControl1Change(int indice)
{
    if (indice == AbaEscola)
        listaPresencas();
    else if (indice == AbaCargos)
        listaCargos();
}

void Tfrmcadmembro::listaPresencas()
{
    Consulta& mypresente = data10->mypresente;
    mypresente.abre(sqlPresencasMembro(chave().isEmpty() ? Edit1->text() : chave()));
}

void Tfrmcadmembro::listaCargos()
{
    Consulta& myfuncao = data10->myfuncao;
    myfuncao.abre(sqlCargosMembro(chave().isEmpty() ? Edit1->text() : chave()));
}

void Tfrmcadmembro::BitBtn5Click()
{
    if (chave().isEmpty()) {
        if (!pergunta(kAtencao, "O Cadastro deve ser Gravado antes da inclusão\rDeseja Gravar Agora?"))
            return;
        gravaSemFechar();
        if (chave().isEmpty())
            return;
    }
    Tfrmligacargo ligacao(this);
    ligacao.cdmembro->setText(chave());
    executaModal(&ligacao);
    listaCargos();
}

void Tfrmcadmembro::BitBtn6Click()
{
    Consulta& myfuncao = data10->myfuncao;
    if (myfuncao.isEmpty())
        return;
    if (!pergunta(kAtencao, "Deseja Cargo-Função do Membro?"))
        return;
    data10->executa("delete from membro_funcao where codigo=" + aspas(myfuncao.texto("codigo")));
    listaCargos();
}

// The portrait taken with the webcam and cropped becomes the member's photo
// (as JPEG) and reaches the database when the member is saved; closing the
// capture without "&Finalizar" leaves the photo as it was.
void Tfrmcadmembro::CapturarClick()
{
    Tfrmeditaimg frmeditaimg(this);
    Tfrmcaptura01 frmcaptura01(&frmeditaimg, this);
    executaModal(&frmcaptura01);
    if (!frmeditaimg.imagemFinal().isNull())
        Image1->defineImagem(frmeditaimg.imagemFinal());
}

// ---------------------------------------------------------------------------
// Browse window

Tfrmmembro::Tfrmmembro(Tfrmcadmembro* cad, QWidget* parent)
    : JanelaLista(cadastroMembro(), cad, parent)
{
    adicionaMenuGrade("Inativar Membro", QKeySequence(Qt::Key_F4), [this] { InativarMembroClick(); });
    adicionaMenuGrade("Exportar Fotos");
    adicionaMenuGrade("Sair");
}

void Tfrmmembro::InativarMembroClick()
{
    Consulta& lista = consulta();
    const QString nome = lista.isEmpty() ? QString() : lista.texto("nome");
    if (!pergunta(kAtencao, "Deseja Inativar o Membro?\r" + nome))
        return;
    if (lista.isEmpty())
        return;
    data10->executa("UPDATE membro SET ativo=" + aspas("N") + " where codigo=" + aspas(lista.texto("codigo")));
    atualizaLista();
}
