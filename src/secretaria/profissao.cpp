#include "secretaria/profissao.h"

#include "forms/tamanhos.h"

#include <QComboBox>
#include <QLineEdit>

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"

const Cadastro& cadastroProfissao()
{
    static const Cadastro profissoes{
        .entidade = "profissao",
        .tabela = "profissao",
        .titulo = "Profissão",
        .legenda = "Profissões",
        .inicio = "select Codigo,descricao from profissao ",
        .buscas = {{"por DESCRIÇÃO", "(descricao", "descricao"}, {"por CÓDIGO", "(codigo", "codigo"}},
        .colunas = {{"Codigo", "Código"}, {"descricao", "Descrição"}},
        .perguntaExcluir = "Deseja excluir a Profissão?",
        .inclusao = "Inclusão de Profissão",
        .alteracao = "Alteração de Profissão",
        .procura = {.titulo = "Profissao", .inicio = "select Codigo,descricao,ativo from profissao "},
    };
    return profissoes;
}

Tfrmcadprofissao::Tfrmcadprofissao(QWidget* parent) : JanelaEdicao(cadastroProfissao(), parent)
{
    Edit1 = criaCodigo();
    ComboBox1 = criaSimNao("ComboBox1");
    Edit4 = criaTexto("Edit4");
    campo(0, 0, "Código", Edit1);
    campo(0, 1, "Ativo", ComboBox1);
    campo(1, 0, "Descrição", Edit4, 2);
    obrigatorio(Edit4, "Campo Obrigatório");
    limitaPelaColuna(Edit4, "profissao", "descricao");
}

void Tfrmcadprofissao::limpaCampos()
{
    Edit1->setText("0");
    ComboBox1->setCurrentIndex(0);
    Edit4->clear();
}

void Tfrmcadprofissao::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    Edit1->setText(mymostra.texto("codigo"));
    Edit4->setText(mymostra.texto("descricao"));
    carregaPorLetra(ComboBox1, mymostra.texto("ativo"));
}

// A new profession is always active: the "Ativo" list counts only when changing.
QString Tfrmcadprofissao::sqlInclusao() const
{
    return "INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,"
        + valoresSql({"S", sessao().codigreja, Edit4->text()}) + "," + valoresAuditoria() + ")";
}

QString Tfrmcadprofissao::sqlAlteracao() const
{
    return "UPDATE profissao SET descricao=" + aspas(Edit4->text()) + ",ativo=" + aspas(letraSimNao(ComboBox1))
        + " where codigo=" + aspas(Edit1->text());
}

QString Tfrmcadprofissao::chaveCodigo() const { return "descricao=" + Edit4->text(); }

ConfigCampoCodigo campoProfissao()
{
    return {
        .tabela = "profissao",
        .textoCadastrar = "Cadastrar Profissão",
        .textoLocalizar = "Localizar Profissão",
        .procura = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocprofissao>(pai); },
        .cadastro = [](QWidget* pai) -> std::unique_ptr<JanelaEdicao> { return std::make_unique<Tfrmcadprofissao>(pai); },
    };
}
