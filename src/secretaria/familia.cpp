#include "secretaria/familia.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/tamanhos.h"
#include "widgets/campo_telefone.h"
#include "widgets/campos.h"

namespace {
const QString kMascaraCep = QStringLiteral("99999-999");
} // namespace

const Cadastro& cadastroFamilia()
{
    static const Cadastro familias {
        .entidade = "familia",
        .tabela = "familia",
        .titulo = "Familia",
        .legenda = "Famílias",
        .inicio = "select Codigo,descricao,endereco,bairro,telefone,ativo from familia ",
        .buscas
        = { { "por NOME REFERÊNCIA", "(descricao", "descricao" }, { "por TELEFONE", "(telefone", "telefone,descricao" },
            { "por ENDEREÇO", "(endereco", "endereco,descricao" }, { "por BAIRRO", "(bairro", "bairro,descricao" },
            { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Nome Referência" }, { "endereco", "Endereço" },
            { "bairro", "Bairro" }, { "telefone", "Telefone" } },
        .perguntaExcluir = "Deseja excluir a Família?",
        .inclusao = "Inclusão de Família",
        .alteracao = "Alteração de Família",
        .procura = { .titulo = "Familia" },
        .tamanhoEdicao = { 661, 304 },
    };
    return familias;
}

Tfrmcadfamilia::Tfrmcadfamilia(QWidget* parent)
    : JanelaEdicao(cadastroFamilia(), parent)
{
    Edit1 = criaCodigo();
    ComboBox1 = criaSimNao("ComboBox1");
    Edit4 = criaTexto("Edit4");
    Edit2 = criaTexto("Edit2");
    Edit5 = criaTexto("Edit5");
    MaskEdit2 = cria<QLineEdit>(this, "MaskEdit2");
    MaskEdit2->setInputMask(kMascaraCep);
    Edit6 = criaTexto("Edit6");
    Edit7 = criaTexto("Edit7");
    MaskEdit1 = cria<CampoTelefone>(this, "MaskEdit1");

    campo(0, 0, "Código", Edit1);
    campo(0, 1, "Ativo", ComboBox1);
    campo(1, 0, "Nome Referência", Edit4, 2);
    campo(2, 0, "Endereço", Edit2, 2);
    campo(3, 0, "Bairro", Edit5);
    campo(3, 1, "CEP", MaskEdit2);
    campo(4, 0, "Cidade", Edit6);
    campo(4, 1, "Estado", Edit7);
    campo(5, 0, "Tel.Residencial", MaskEdit1);
    obrigatorio(Edit4, "Campo Obrigatório");
    limitaPelasColunas("familia",
        { { Edit4, "descricao" }, { Edit2, "endereco" }, { Edit5, "bairro" }, { Edit6, "cidade" },
            { Edit7, "estado" } });
}

// A new family starts at the church's district, city and state.
void Tfrmcadfamilia::limpaCampos()
{
    const Sessao& s = sessao();
    Edit1->setText("0");
    ComboBox1->setCurrentIndex(0);
    Edit4->clear();
    Edit2->clear();
    Edit5->setText(s.bairroigreja);
    MaskEdit2->clear();
    Edit6->setText(s.cidadeigreja);
    Edit7->setText(s.estadoigreja);
    MaskEdit1->clear();
}

void Tfrmcadfamilia::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    Edit1->setText(mymostra.texto("codigo"));
    Edit4->setText(mymostra.texto("descricao"));
    Edit2->setText(mymostra.texto("endereco"));
    Edit5->setText(mymostra.texto("bairro"));
    Edit6->setText(mymostra.texto("cidade"));
    Edit7->setText(mymostra.texto("estado"));
    defineTextoMascara(MaskEdit1, mymostra.texto("telefone"));
    defineTextoMascara(MaskEdit2, mymostra.texto("cep"));
    carregaPorLetra(ComboBox1, mymostra.texto("ativo"));
}

// Masked fields are written as the user sees them, literals and blanks included.
QString Tfrmcadfamilia::sqlInclusao() const
{
    return "INSERT INTO familia (codigo, ativo, igreja, descricao, endereco, bairro, cep, cidade, estado, telefone, "
           "dataid, horaid, id) VALUES (NULL,"
        + valoresSql({ "S", sessao().codigreja, Edit4->text(), Edit2->text(), Edit5->text(), textoMascara(MaskEdit2),
            Edit6->text(), Edit7->text(), textoMascara(MaskEdit1) })
        + "," + valoresAuditoria() + ")";
}

QString Tfrmcadfamilia::sqlAlteracao() const
{
    return "UPDATE familia SET descricao=" + aspas(Edit4->text()) + ",ativo=" + aspas(letraSimNao(ComboBox1))
        + ",endereco=" + aspas(Edit2->text()) + ",bairro=" + aspas(Edit5->text()) + ",cep="
        + aspas(textoMascara(MaskEdit2)) + ",cidade=" + aspas(Edit6->text()) + ",estado=" + aspas(Edit7->text())
        + ",telefone=" + aspas(textoMascara(MaskEdit1)) + " where codigo=" + aspas(chave());
}

QString Tfrmcadfamilia::chaveCodigo() const
{
    return "descricao=" + Edit4->text();
}

ConfigCampoCodigo campoFamilia()
{
    return {
        .tabela = "familia",
        .textoCadastrar = "Cadastrar Familia",
        .textoLocalizar = "Procurar Família",
        .procura = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocfamilia>(pai); },
        .cadastro = [](QWidget* pai) -> std::unique_ptr<JanelaEdicao> { return std::make_unique<Tfrmcadfamilia>(pai); },
    };
}
