/*
 * Describes the students register over the member table, with its edit window and its browse
 * window. cadastroAluno and edicaoAluno each build a static description on their first call and
 * hand it to EdicaoDeclarada and JanelaLista, which lay out and persist the fields. Tfrmcadaluno
 * adds the family address labels and two computed values, the "Outros" flag and the update date.
 * Tfrmaluno adds inactivating a member and a timer-driven photo of the selected row. The address
 * is refreshed both through leiturasExtras and extrasLidos and from edits of the family name.
 */
#include "escola_sabatina/aluno.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTimer>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/classe.h"
#include "secretaria/foto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {
// The tab titles also serve as the keys that place fields and labels on their pages, so the abas
// list and every Lugar must use these same strings.
const QString kGeral = QStringLiteral("Geral");
const QString kEscola = QStringLiteral("Escola Sabatina");
const QString kObservacoes = QStringLiteral("Observações");
const QString kCargos = QStringLiteral("Cargos e Funções");
// The eleven wish captions; entry i-1 labels box marca(i), and only the first ten map directly to
// a column.
const QStringList kGostaria = { "Oração", "Receber Visita", "Pequeno Grupo em minha casa",
    "Participar de um pequeno grupo", "Dar Estudos Bíblicos", "Junta Panelas em minha casa",
    "Culto de Pôr-do-Sol em minha casa", "Visitar Hospitais, asilos e cheches",
    "Auxiliar a Açao Social Adventista (ASA)", "Participar da entrega de livros, revistas e folhetos", "Outros" };
// Captions and family columns are paired by position, and mostraEndereco reads five entries of
// each.
const QStringList kEndereco = { "Endereço:", "Bairro:", "CEP:", "Cidade:", "Estado:" };
const QStringList kColunasEndereco = { "endereco", "bairro", "cep", "cidade", "estado" };

// The control name of wish box i, so 3 gives "g03".
QString marca(int i)
{
    return QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0'));
}
// The column of wish i, so 11 gives "gostaria11".
QString coluna(int i)
{
    return QStringLiteral("gostaria%1").arg(i, 2, 10, QLatin1Char('0'));
}
} // namespace

const Cadastro& cadastroAluno()
{
    // Built once on the first call and shared by the edit and browse windows; the select joins
    // each member to its family so the list can show the family's name and phone.
    static const Cadastro alunos {
        .entidade = "aluno",
        .tabela = "membro",
        .titulo = "Alunos",
        .legenda = "Alunos da Escola Sabatina",
        .inicio = "select a.classe,a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone  from "
                  "membro a left join familia b on a.familia=b.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por NOME", "(a.nome", "a.nome" }, { "por FAMÍLIA", "(b.descricao", "b.descricao,a.nome" },
            { "por CÓDIGO", "(a.codigo", "a.codigo" }, { "por CLASSE", "(a.classe", "a.nome" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Nome" }, { "descricao", "Família" },
            { "classe", "Cód.Classe", Qt::AlignCenter }, { "telefone", "Fone Res." }, { "celular", "Fone Cel." },
            { "comercial", "Fone Com." } },
        .ordemInicial = "a.nome",
        .inclusao = "Inclusão de Aluno",
        .alteracao = "Alteração de Aluno",
        .tamanhoEdicao = { 731, 520 },
    };
    return alunos;
}

// The member's personal data and positions, with the class and the wishes;
// the statements are the students register's own.
const Edicao& edicaoAluno()
{
    static const Edicao aluno = [] {
        Edicao e;
        e.abas = { kGeral, kEscola, kObservacoes, kCargos };
        e.campos = camposPessoais("Tel.Outro");
        e.campos.push_back({ "Edit10", "Cód.Classe", Referencia(campoClasseES, "Edit11", "Classe de Escola Sabatina"),
            "classe", {}, {}, { kEscola, 0, 0 } });
        // The boxes sit two per row from row 2 of the Escola tab: i=1 and i=2 go to row 2 at
        // columns 0 and 2, and i=11 goes to row 7 column 0, beside eoutros; box 11 gets no column.
        for (int i = 1; i <= 11; ++i)
            e.campos.push_back({ marca(i), kGostaria[i - 1], Marca(), i <= 10 ? coluna(i) : QString(), "N", {},
                { kEscola, 2 + (i - 1) / 2, 2 * ((i - 1) % 2), 2 } });
        e.campos.push_back({ "eoutros", {}, Texto(), "gostariaoutros", {}, {}, { kEscola, 7, 2, 2 } });
        e.campos.push_back({ "Memo1", {}, Memo(), "observacoes", {}, {}, { kObservacoes, 0, 0, 4 } });
        e.campos.push_back({ "ComboBox4", "Min. Visitação - Instrutor", Lista({ "SIM", "NÃO" }), "instrutor", "NÃO", {},
            { kCargos, 0, 0 } });

        // The wishes and the date of the update, among the member's columns.
        QStringList gostaria;
        for (int i = 1; i <= 11; ++i)
            gostaria << coluna(i);
        // All eleven wish columns are written, with gostariaoutros and dataatualizacao; gostaria11
        // and dataatualizacao get their values from valorCalculado through the named entries
        // below, not from a control.
        e.escrita = escritaMembro(gostaria.join(',') + ",gostariaoutros, dataatualizacao,",
            gostaria + QStringList { "gostariaoutros", "dataatualizacao" });
        e.escrita.nomeados.push_back({ "gostaria11", calculado("gostaria11") });
        e.escrita.nomeados.push_back({ "dataatualizacao", calculado("hoje") });
        e.foco = "Edit1";
        return e;
    }();
    return aluno;
}

Tfrmcadaluno::Tfrmcadaluno(QWidget* parent)
    : EdicaoDeclarada(cadastroAluno(), edicaoAluno(), parent)
    , cargos(this, kCargos, 1)
{
    // The boxes are found by the names marca gave them in edicaoAluno, so g[0] is "g01" and g[10]
    // is "Outros".
    for (int i = 0; i < 11; ++i)
        g[i] = controle<QCheckBox>(marca(i + 1));
    poe(kEscola, { kEscola, 1, 0, 4 }, {}, new QLabel("Gostaria de:", pagina(kEscola)));
    // The five address labels fill rows 7 and 8 of the Geral tab, in the same order as kEndereco.
    const Lugar lugares[5]
        = { { kGeral, 7, 0, 2 }, { kGeral, 7, 2 }, { kGeral, 7, 3 }, { kGeral, 8, 0, 2 }, { kGeral, 8, 2 } };
    for (int i = 0; i < 5; ++i) {
        endereco[i] = new QLabel(kEndereco[i], pagina(kGeral));
        endereco[i]->setObjectName("lbendereco" + QString::number(i + 1));
        poe(kGeral, lugares[i], {}, endereco[i]);
    }
    // The address follows the family's name: a code found on leaving the field, or none.
    liga(Edit6, &QLineEdit::textChanged, this, [this](const QString& nome) {
        // While mostrar fills the fields this handler does nothing, so loading a record does not
        // start a read of its own.
        if (m_mostrando)
            return;
        if (nome.isEmpty()) {
            mostraEndereco({});
            return;
        }
        // The read is for the family code currently in Edit5; when Edit5 is empty, leiturasExtras
        // requests nothing.
        const auto lidos = data10->pegacampos(leiturasExtras());
        mostraEndereco(lidos.empty() ? QHash<QString, QString>() : lidos.front());
    });
}

void Tfrmcadaluno::limpaCampos()
{
    // BitBtn1 is enabled again before the base clears the fields, and the address labels go back
    // to their bare captions.
    BitBtn1->setEnabled(true);
    EdicaoDeclarada::limpaCampos();
    mostraEndereco({});
}

void Tfrmcadaluno::mostrar()
{
    m_mostrando = true;
    EdicaoDeclarada::mostrar();
    m_mostrando = false;
    // g[10] has no column of its own, so after the base has shown the record its state is set from
    // whether the stored gostariaoutros text is non-blank.
    g[10]->setChecked(!apara(data10->mymostra.texto("gostariaoutros")).isEmpty());
}

// "Outros" counts by its text, whatever its box shows; the date of the update is today.
ValorSql Tfrmcadaluno::valorCalculado(const QString& nome) const
{
    // gostaria11 is "S" when the Outros text is non-blank after apara and "N" otherwise, whatever
    // the box shows.
    if (nome == QLatin1String("gostaria11"))
        return { apara(eoutros->text()).isEmpty() ? QStringLiteral("N") : QStringLiteral("S") };
    if (nome == QLatin1String("hoje"))
        return { relogio::hoje().toString(QStringLiteral("yyyy-MM-dd")) };
    return EdicaoDeclarada::valorCalculado(nome);
}

std::vector<Tdata10::PedidoCampos> Tfrmcadaluno::leiturasExtras() const
{
    // With no family code there is no extra read, so the address labels keep their bare captions.
    if (Edit5->text().isEmpty())
        return {};
    // Asks for the five address columns of the family row whose codigo equals the quoted Edit5
    // text.
    return { { "familia", kColunasEndereco, "codigo=" + aspas(Edit5->text()) } };
}

void Tfrmcadaluno::extrasLidos(const std::vector<QHash<QString, QString>>& lidos)
{
    mostraEndereco(lidos.empty() ? QHash<QString, QString>() : lidos.front());
}

// The family's address read by column name (a "|" in any of them stays in
// it); no row: the labels alone.
void Tfrmcadaluno::mostraEndereco(const QHash<QString, QString>& familia)
{
    // Each label gets its caption, a space and the trimmed column value, so a bairro of "Centro"
    // shows "Bairro: Centro".
    for (int i = 0; i < 5; ++i)
        endereco[i]->setText(
            familia.isEmpty() ? kEndereco[i] : kEndereco[i] + ' ' + apara(familia.value(kColunasEndereco.at(i))));
}

// ---------------------------------------------------------------------------
// Browse window

QString sqlFotoAluno(const QString& codigo)
{
    // Takes at most the first photo row for the code whose tipo is "1".
    return "select codigo,imagem from fotos where ((cod_tipo=" + aspas(codigo) + ") and (tipo=" + aspas("1")
        + ")) limit 0,1";
}

Tfrmaluno::Tfrmaluno(Tfrmcadaluno* cad, QWidget* parent)
    : JanelaLista(cadastroAluno(), cad, parent)
{
    // Students leave the register by "Inativar Membro", never by a delete.
    excluir->setVisible(false);
    excluir->setEnabled(false);
    adicionaMenuGrade("Inativar Membro", QKeySequence(Qt::Key_F4), [this] { InativarMembroClick(); });
    adicionaMenuGrade("Sair", {}, [this] { reject(); });

    CheckBox1 = cria<QCheckBox>(this, "CheckBox1", "Mostrar Foto");
    Image1 = cria<QuadroFoto>(this, "Image1");
    Image1->setFixedSize(82, 92);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    areaExtra()->addWidget(CheckBox1);
    areaExtra()->addWidget(Image1);
    // The choice counts as soon as it is made (and again when the box loses the focus).
    liga(CheckBox1, &QCheckBox::toggled, this, [this] { defineFoto(); });
    Timer1 = new QTimer(this);
    // The photo polls every 300 ms instead of following the selection, and Timer1Timer skips the
    // read while the selected code is unchanged.
    Timer1->setInterval(300);
    liga(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Tfrmaluno::FormShow()
{
    // Each showing starts with photos off, which stops the timer and clears the picture before the
    // base fills the list.
    CheckBox1->setChecked(false);
    defineFoto();
    JanelaLista::FormShow();
}

void Tfrmaluno::defineFoto()
{
    m_foto = CheckBox1->isChecked();
    // Resetting the remembered code makes the next tick load the photo again, even for the same
    // row.
    m_codigoFoto = QStringLiteral("0");
    if (m_foto) {
        Timer1->start();
    } else {
        Timer1->stop();
        Image1->limpa();
    }
}

void Tfrmaluno::Timer1Timer()
{
    Consulta& lista = consulta();
    // Does nothing when photos are off or the list is empty.
    if (!m_foto || lista.isEmpty())
        return;
    const QString codigo = lista.texto("codigo");
    if (codigo == m_codigoFoto)
        return;
    m_codigoFoto = codigo;
    Consulta& myfoto = data10->myfoto;
    myfoto.abre(sqlFotoAluno(codigo));
    // A photo is shown only when exactly one row comes back; otherwise the frame is cleared, and
    // the shared myfoto query is closed after every read.
    if (myfoto.recordCount() == 1)
        ExibeFoto(myfoto, "imagem", Image1);
    else
        Image1->limpa();
    myfoto.close();
}
