#include "recepcao/amigo.h"

#include <QRadioButton>

#include "data/data10.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"

namespace {
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kGeral = QStringLiteral("Geral");
const QString kObservacoes = QStringLiteral("Observações");
} // namespace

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

Tfrmcadamigo::Tfrmcadamigo(QWidget* parent)
    : EdicaoDeclarada(cadastroAmigo(), edicaoAmigo(), parent)
    , dtcad(controle<CampoData>("dtcad"))
    , dtnasc(controle<CampoData>("dtnasc"))
    , m_copia(this)
{
}

QString Tfrmcadamigo::faixa() const
{
    for (const QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        if (b->isChecked())
            return b->text();
    return {};
}

void Tfrmcadamigo::defineFaixa(const QString& faixa)
{
    for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        if (maiusculo(b->text()) == faixa)
            b->setChecked(true);
}

// The choice is shown as "Criança" and stored as "CRIANÇA"; a stored band
// that is none of the four leaves "Adulto".
void Tfrmcadamigo::mostrar()
{
    EdicaoDeclarada::mostrar();
    campo(QStringLiteral("RadioGroup1"))->limpa();
    defineFaixa(data10->mymostra.texto(QStringLiteral("faixa")));
}

ValorSql Tfrmcadamigo::valorCalculado(const QString& nome) const
{
    if (nome == QLatin1String("faixa"))
        return { maiusculo(faixa()) };
    return {};
}

std::vector<Tdata10::PassoLote> Tfrmcadamigo::CopiaAlteracao::gravacao(const QString& /*codigo*/, bool inclusao)
{
    if (!inclusao)
        copiatexto(static_cast<Tfrmcadamigo*>(janela())->sqlAlteracao());
    return {};
}

Tfrmamigo::Tfrmamigo(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroAmigo(), cad, parent)
{
}

ConfigCampoCodigo campoAmigo()
{
    ConfigCampoCodigo c = campoDe<Tfrmlocamigo, Tfrmcadamigo>("amigo", "Cadastrar Amigo", "Procurar Amigo");
    c.colunaNome = QStringLiteral("nome");
    return c;
}
