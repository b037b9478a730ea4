#include "forms/edicao_descricao.h"

#include <QComboBox>

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/tamanhos.h"
#include "widgets/campos.h"

EdicaoDescricao::EdicaoDescricao(const Cadastro& cadastro, QWidget* parent)
    : JanelaEdicao(cadastro, parent)
{
    Edit1 = criaCodigo();
    ComboBox1 = criaSimNao(QStringLiteral("ComboBox1"));
    Edit4 = criaTexto(QStringLiteral("Edit4"));
    campo(0, 0, QStringLiteral("Código"), Edit1);
    campo(0, 1, QStringLiteral("Ativo"), ComboBox1);
    campo(1, 0, QStringLiteral("Descrição"), Edit4, 2);
    obrigatorio(Edit4, QStringLiteral("Campo Obrigatório"));
    limitaPelaColuna(Edit4, cadastro.tabela, QStringLiteral("descricao"));
}

void EdicaoDescricao::limpaCampos()
{
    Edit1->setText(QStringLiteral("0"));
    ComboBox1->setCurrentIndex(0);
    Edit4->clear();
}

void EdicaoDescricao::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    Edit1->setText(mymostra.texto(QStringLiteral("codigo")));
    Edit4->setText(mymostra.texto(QStringLiteral("descricao")));
    carregaPorLetra(ComboBox1, mymostra.texto(QStringLiteral("ativo")));
}

QString EdicaoDescricao::sqlInclusao() const
{
    return QStringLiteral("INSERT INTO ") + cadastro().tabela
        + QStringLiteral(" (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,")
        + valoresSql({ QStringLiteral("S"), sessao().codigreja, Edit4->text() }) + QLatin1Char(',') + valoresAuditoria()
        + QLatin1Char(')');
}

QString EdicaoDescricao::sqlAlteracao() const
{
    return QStringLiteral("UPDATE ") + cadastro().tabela + QStringLiteral(" SET descricao=") + aspas(Edit4->text())
        + QStringLiteral(",ativo=") + aspas(letraSimNao(ComboBox1)) + QStringLiteral(" where codigo=")
        + aspas(chave());
}

QString EdicaoDescricao::chaveCodigo() const
{
    return QStringLiteral("descricao=") + Edit4->text();
}
