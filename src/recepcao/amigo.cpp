/*
 * Finds and merges duplicate friend ("amigo") records, and declares the friend's list, edit form
 * and lookup field. Before an insert, Tfrmcadamigo's ConfereRepetido builds a query with
 * sqlCadastroRepetido and asks the user, with the text from perguntaCadastroRepetido, whether to
 * save anyway when an active friend or member already matches. Tfrmamigo's "Unir Amigos" button
 * reads both friends, then sends the statements from sqlUneAmigos together with a fresh read of
 * the list in a single committed transaction. Both windows share the static declarations from
 * cadastroAmigo and edicaoAmigo, and sqlUneAmigos also walks cadastroAmigo's usos to know which
 * references to move.
 */
#include "recepcao/amigo.h"

#include <QRadioButton>

#include <utility>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"

namespace {
// Alignment for the short SIM/NÃO flag columns of the list.
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
// Page names that the edit fields are placed on; the memo alone sits on the second page.
const QString kGeral = QStringLiteral("Geral");
const QString kObservacoes = QStringLiteral("Observações");
} // namespace

// Built once on first call and shared by every window. The usos entries both block deleting a
// friend that still has rows and tell sqlUneAmigos which columns to move; "tipo<>'M'" leaves alone
// rows in shared tables that point at members.
const Cadastro& cadastroAmigo()
{
    static const Cadastro amigos {
        .entidade = "amigo",
        .tabela = "amigo",
        .titulo = "Amigos",
        .legenda = "Amigos",
        .inicio = "select Codigo,nome,celular,telefone,ativo, visitante,interessado,estudante,classe,pg  from amigo",
        .buscas = { { "por NOME", "(nome", "nome" }, { "por TELEFONE", "(telefone", "telefone" },
            { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Nome" }, { "telefone", "Fone Res." },
            { "celular", "Fone Cel." }, { "visitante", "Visita", kCentro }, { "interessado", "Inter.", kCentro },
            { "estudante", "Estudo", kCentro }, { "classe", "Classe", kCentro }, { "pg", "PG", kCentro } },
        .ordemInicial = "nome",
        .campoLocalizar = "nome",
        .perguntaExcluir = "Deseja excluir o amigo?",
        .usos = { { "visita", "amigo" }, { "visita_solicita", "amigo", "tipo<>'M'" },
            { "visitacaomp", "codtipo", "tipo<>'M'" }, { "participa_pg", "codtipo", "tipo<>'M'" },
            { "participa_cb", "codtipo", "tipo<>'M'" }, { "estudo", "amigo" } },
        .emUso = "Amigo com registros não pode ser excluído. Inative-o.",
        .inclusao = "Inclusão de Amigo",
        .alteracao = "Alteração de Amigo",
        .procura = { .titulo = "Amigos" },
        .tamanhoEdicao = { 760, 470 },
    };
    return amigos;
}

// A new friend is active, registered today, an adult living in the church's
// city, and none of the five participation flags set; editing never changes
// the flags nor the registration date.
const Edicao& edicaoAmigo()
{
    // Built once. The named "faixa" value is declared calculado, so it is answered by
    // Tfrmcadamigo::valorCalculado from the checked radio button. The five flags and the activity
    // are given only through naInclusao.
    static const Edicao amigo {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { kGeral, 0, 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { kGeral, 0, 1 } },
            { "dtcad", "Data Cadastro", Data(), "datacad", {}, {}, { kGeral, 0, 2 }, Origem::Hoje },
            { "RadioGroup1", "Faixa", Radios({ "Criança", "Adolescente", "Jovem", "Adulto" }), "faixa", "Adulto", {},
                { kGeral, 1, 0, 4 } },
            { "Edit2", "Nome", Texto(), "nome", {}, "Campo Obrigatório!", { kGeral, 2, 0, 4 } },
            { "dtnasc", "Data Nasc.", Data(), "nascimento", {}, {}, { kGeral, 3, 0 } },
            { "ComboBox2", "Sexo", Lista({ "MASCULINO", "FEMININO" }), "sexo", "MASCULINO", {}, { kGeral, 3, 1 } },
            { "ComboBox3", "Estado Civil", Lista({ "SOLTEIRO", "CASADO", "VIUVO", "DIVORCIADO", "***" }),
                "estadocivil", "***", {}, { kGeral, 3, 2 } },
            { "ComboBox4", "Pai ou Mãe", Lista({ "SIM", "NÃO", "***" }), "genitor", "***", {}, { kGeral, 3, 3 } },
            { "Edit3", "Endereço", Texto(), "endereco", {}, {}, { kGeral, 4, 0, 4 } },
            { "Edit4", "Bairro", Texto(), "bairro", {}, {}, { kGeral, 5, 0, 2 } },
            { "MaskEdit1", "CEP", Mascara("99999-999"), "cep", {}, {}, { kGeral, 5, 2 } },
            { "Edit5", "Cidade", Texto(), "cidade", {}, {}, { kGeral, 6, 0, 2 }, Origem::CidadeIgreja },
            { "Edit6", "Estado", Texto(), "estado", {}, {}, { kGeral, 6, 2 }, Origem::EstadoIgreja },
            { "MaskEdit2", "Tel.Residencial", Telefone(), "telefone", {}, {}, { kGeral, 7, 0 } },
            { "MaskEdit3", "Tel.Celular", Telefone(), "celular", {}, {}, { kGeral, 7, 1 } },
            { "Edit7", "E-Mail", Minusculo(), "email", {}, {}, { kGeral, 7, 2, 2 } },
            { "Memo1", {}, Memo(), "observacoes", {}, {}, { kObservacoes, 0, 0, 4 } },
        },
        .escrita = {
            .insercao = "INSERT INTO amigo  (codigo, igreja, ativo, datacad, nascimento, faixa, nome, endereco, bairro, "
                        "cep, cidade, estado, estadocivil, telefone, celular, email, observacoes,sexo, genitor, "
                        "visitante, interessado, estudante, classe, pg, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE amigo SET ",
            .colunas = { "ativo", "nascimento", "faixa", "nome", "endereco", "bairro", "cep", "cidade", "estado",
                "estadocivil", "telefone", "celular", "email", "observacoes", "sexo", "genitor" },
            .nomeados = auditoria({ { "faixa", calculado("faixa") } }),
            .naInclusao = { { "ativo", fixo("S") }, { "visitante", fixo("N") }, { "interessado", fixo("N") },
                { "estudante", fixo("N") }, { "classe", fixo("N") }, { "pg", fixo("N") } },
        },
        .foco = "Edit1",
    };
    return amigo;
}

// NFD splits accented letters into base plus combining mark, and the marks are dropped; e.g. "
// José   da Silva" gives "JOSE DA SILVA".
QString nomeComparavel(const QString& nome)
{
    QString r;
    for (const QChar c : nome.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.simplified().toUpper();
}

namespace {

// The digits of a phone column, as compared.
QString digitos(const QString& coluna)
{
    // Strips every non-digit in SQL, so "(11) 9876-5432" stored compares as "1198765432".
    return "REGEXP_REPLACE(" + coluna + ",'[^0-9]','')";
}

// The caller passes only non-empty digit strings, so the IN list is never empty.
QString mesmoFone(const QString& coluna, const QStringList& fones)
{
    QStringList lista;
    for (const QString& f : fones)
        lista << aspas(f);
    return digitos(coluna) + " in (" + lista.join(QLatin1Char(',')) + ")";
}

} // namespace

// Returns an empty string when neither a phone with digits nor a name is given, and callers skip
// the check then. Duplicate phones are dropped, e.g. the same number typed as cell and home enters
// the list once.
QString sqlCadastroRepetido(const QString& igreja, const QString& nome, const QStringList& fones, const QString& codigo)
{
    QStringList numeros;
    for (const QString& f : fones)
        if (!sonumeros(f).isEmpty() && !numeros.contains(sonumeros(f)))
            numeros << sonumeros(f);
    const QString comparavel = nomeComparavel(nome);
    // Without this, condicao would yield "()", which is invalid SQL.
    if (numeros.isEmpty() && comparavel.isEmpty())
        return {};
    // The column's collation compares without case and accents; blanks are made single here.
    const auto condicao = [&](const QString& fone1, const QString& fone2) {
        QStringList ou;
        if (!comparavel.isEmpty())
            ou << "TRIM(REGEXP_REPLACE(nome,' {2,}',' '))=" + aspas(comparavel);
        if (!numeros.isEmpty())
            ou << mesmoFone(fone1, numeros) << mesmoFone(fone2, numeros);
        return "(" + ou.join(QStringLiteral(" or ")) + ")";
    };
    QString amigos = "select 'A' as origem, codigo, nome, celular, telefone from amigo where igreja=" + aspas(igreja)
        + " and ativo=" + aspas("S") + " and " + condicao(QStringLiteral("celular"), QStringLiteral("telefone"));
    // Excludes the record being edited, so it does not match itself.
    if (!apara(codigo).isEmpty())
        amigos += " and codigo<>" + aspas(apara(codigo));
    // Members are compared on celular and comercial, and comercial is aliased as telefone so both
    // branches have the same columns. Ordering by origem puts 'A' before 'M', so a matching friend
    // wins over a member, lowest code first; only one row comes back.
    return "(" + amigos + ") union all (select 'M' as origem, codigo, nome, celular, comercial as telefone from membro "
        + "where igreja=" + aspas(igreja) + " and ativo=" + aspas("S") + " and "
        + condicao(QStringLiteral("celular"), QStringLiteral("comercial")) + ") order by origem, codigo limit 1";
}

// The phone shown is the first found phone whose digits match a typed one. If none matches, it is
// the first found phone with any digits, and otherwise it is empty.
QString perguntaCadastroRepetido(
    const QString& nome, const QString& codigo, const QStringList& fonesDoAchado, const QStringList& fonesDigitados)
{
    QStringList digitados;
    for (const QString& f : fonesDigitados)
        if (!sonumeros(f).isEmpty())
            digitados << sonumeros(f);
    QString fone;
    for (const QString& f : fonesDoAchado)
        if (fone.isEmpty() && digitados.contains(sonumeros(f)) && !sonumeros(f).isEmpty())
            fone = apara(f);
    for (const QString& f : fonesDoAchado)
        if (fone.isEmpty() && !sonumeros(f).isEmpty())
            fone = apara(f);
    return QStringLiteral("Possível cadastro repetido: %1 (%2), %3. Gravar assim mesmo?")
        .arg(apara(nome), apara(codigo), fone);
}

// The order of statements matters. The DELETEs run first so that moving de's participations cannot
// leave two lines for one group. Only flags set on de are raised on para, so none is ever cleared.
// de is kept but inactivated, and nota is appended to its observations.
QStringList sqlUneAmigos(const QString& de, const QString& para, const QStringList& flagsDe, const QString& nota)
{
    QStringList r;
    // A group or class both took part in keeps one line, the kept friend's.
    for (const auto& [tabela, grupo] :
        { std::pair { "participa_pg", "pequenogrupo" }, std::pair { "participa_cb", "classebiblica" } })
        r << QStringLiteral("DELETE a FROM %1 a JOIN %1 b ON b.%2=a.%2 and b.tipo<>'M' and b.codtipo=%3 "
                            "where a.tipo<>'M' and a.codtipo=%4")
                 .arg(QLatin1String(tabela), QLatin1String(grupo), aspas(para), aspas(de));
    // Moves every reference listed in cadastroAmigo's usos, with each entry's filter so that
    // member rows are not touched.
    for (const Uso& u : cadastroAmigo().usos)
        r << "UPDATE " + u.tabela + " SET " + u.coluna + "=" + aspas(para) + " where " + u.coluna + "=" + aspas(de)
                + (u.filtro.isEmpty() ? QString() : " and (" + u.filtro + ")");
    QStringList sinais;
    for (const QString& f : flagsDe)
        sinais << f + "=" + aspas("S");
    if (!sinais.isEmpty())
        r << "UPDATE amigo SET " + sinais.join(QLatin1Char(',')) + " where codigo=" + aspas(para);
    r << "UPDATE amigo SET ativo=" + aspas("N") + ",observacoes=TRIM(CONCAT(observacoes,' '," + aspas(nota)
            + ")) where codigo=" + aspas(de);
    return r;
}

Tfrmcadamigo::Tfrmcadamigo(QWidget* parent)
    : EdicaoDeclarada(cadastroAmigo(), edicaoAmigo(), parent)
    , dtcad(controle<CampoData>("dtcad"))
    , dtnasc(controle<CampoData>("dtnasc"))
    , m_copia(this)
    , m_repetido(this)
{
}

bool Tfrmcadamigo::ConfereRepetido::confere()
{
    // Only inclusions are checked, so editing an existing friend never asks.
    auto* j = static_cast<Tfrmcadamigo*>(janela());
    if (j->modo() == Modo::Alteracao)
        return true;
    // Cell phone first, then the home phone; perguntaCadastroRepetido prefers whichever of the
    // found phones matches these.
    const QStringList fones { j->MaskEdit3->text(), j->MaskEdit2->text() };
    const QString sql = sqlCadastroRepetido(sessao().codigreja, j->Edit2->text(), fones);
    if (sql.isEmpty())
        return true;
    data10->c_agora();
    Lote lote(data10->mysqldata);
    Consulta& q = lote.le(sql, QStringLiteral("myaux"));
    lote.envia();
    if (q.isEmpty())
        return true;
    // The save goes on only if the user answers yes.
    return pergunta(QStringLiteral("Atenção"),
        perguntaCadastroRepetido(q.texto(QStringLiteral("nome")), q.texto(QStringLiteral("codigo")),
            { q.texto(QStringLiteral("celular")), q.texto(QStringLiteral("telefone")) }, fones));
}

QString Tfrmcadamigo::faixa() const
{
    // Returns the display text, e.g. "Criança"; it is empty when no button is checked.
    for (const QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        if (b->isChecked())
            return b->text();
    return {};
}

void Tfrmcadamigo::defineFaixa(const QString& faixa)
{
    // Compares upper-cased, because the band is stored upper-cased, e.g. "CRIANÇA".
    for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        if (maiusculo(b->text()) == faixa)
            b->setChecked(true);
}

// The choice is shown as "Criança" and stored as "CRIANÇA"; a stored band
// that is none of the four leaves "Adulto".
void Tfrmcadamigo::mostrar()
{
    EdicaoDeclarada::mostrar();
    // Cleared first so the band of a previously shown record does not stay checked.
    campo(QStringLiteral("RadioGroup1"))->limpa();
    defineFaixa(data10->mymostra.texto(QStringLiteral("faixa")));
}

ValorSql Tfrmcadamigo::valorCalculado(const QString& nome) const
{
    // Any other calculated name gets an empty value.
    if (nome == QLatin1String("faixa"))
        return { maiusculo(faixa()) };
    return {};
}

std::vector<Tdata10::PassoLote> Tfrmcadamigo::CopiaAlteracao::gravacao(const QString& /*codigo*/, bool inclusao)
{
    // On alteration, hands the UPDATE to copiatexto; it adds no statements to the save.
    if (!inclusao)
        copiatexto(static_cast<Tfrmcadamigo*>(janela())->sqlAlteracao());
    return {};
}

Tfrmamigo::Tfrmamigo(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroAmigo(), cad, parent)
{
    unir = adicionaBotao(QStringLiteral("unir"), QStringLiteral("Unir Amigos"), [this] { unirClick(); });
}

void Tfrmamigo::unirClick()
{
    Consulta& lista = consulta();
    // Does nothing without a selected row.
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    const QString de = lista.texto(QStringLiteral("codigo"));
    QString para;
    {
        // The lookup dialog is scoped so it is destroyed once the chosen code has been taken.
        Tfrmlocamigo procura(this);
        executaModal(&procura);
        para = apara(procura.ocod->text());
    }
    // An empty code or "0" means nothing was chosen.
    if (para.isEmpty() || para == QLatin1String("0"))
        return;
    if (para == de) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Escolha outro amigo para unir."));
        return;
    }
    // Both friends, of this church, in one read.
    data10->c_agora();
    const QStringList sinais { QStringLiteral("visitante"), QStringLiteral("interessado"), QStringLiteral("estudante"),
        QStringLiteral("classe"), QStringLiteral("pg") };
    Lote leitura(data10->mysqldata);
    // Restricting to the session's church means a code from another church yields no row, and the
    // merge stops below.
    Consulta& q = leitura.le("select codigo, nome, " + sinais.join(QLatin1Char(',')) + " from amigo where igreja="
            + aspas(sessao().codigreja) + " and codigo in (" + aspas(de) + "," + aspas(para) + ")",
        QStringLiteral("myaux"));
    leitura.envia();
    QString nomeDe;
    QString nomePara;
    QStringList sinaisDe;
    for (int i = 0; i < q.recordCount(); ++i) {
        // The columns are codigo, nome, then the flags in sinais order, hence the flag at 2+s.
        if (q.textoEm(i, 0) == para)
            nomePara = apara(q.textoEm(i, 1));
        if (q.textoEm(i, 0) != de)
            continue;
        nomeDe = apara(q.textoEm(i, 1));
        for (int s = 0; s < sinais.size(); ++s)
            if (q.textoEm(i, 2 + s) == QLatin1String("S"))
                sinaisDe << sinais[s];
    }
    // Either friend missing, or with a blank name, ends the merge silently.
    if (nomeDe.isEmpty() || nomePara.isEmpty())
        return;
    if (!pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Unir o amigo %1 (%2) ao amigo %3 (%4)?\rAs visitas, solicitações, participações e estudos "
                           "de %1 passam para %3, e %1 fica inativo.")
                .arg(nomeDe, de, nomePara, para)))
        return;
    // Gives e.g. "[Unido ao amigo 57 em …]", with today's date as relogio::hojeTexto renders it.
    const QString nota = QStringLiteral("[Unido ao amigo %1 em %2.]").arg(para, relogio::hojeTexto());
    // Every move, the inactivation and the list read again, with the commit.
    Transacao transacao(data10->mysqldata);
    std::vector<Tdata10::PassoLote> passos;
    for (const QString& sql : sqlUneAmigos(de, para, sinaisDe, nota))
        passos.push_back({ &data10->exemysql, sql });
    // The list is read again in the same batch, so it shows de as inactive after the commit.
    if (lista.isOpen())
        passos.push_back({ &lista, lista.sql() });
    data10->enviaLote(passos, Conexao::Fecho::Confirma);
    transacao.confirma();
    // Refreshes the caption after the list has been read again.
    atualizaLegenda();
}

ConfigCampoCodigo campoAmigo()
{
    // The code field that opens Tfrmlocamigo to search and Tfrmcadamigo to register; it shows the
    // friend's nome beside the code.
    ConfigCampoCodigo c = campoDe<Tfrmlocamigo, Tfrmcadamigo>("amigo", "Cadastrar Amigo", "Procurar Amigo");
    c.colunaNome = QStringLiteral("nome");
    return c;
}
