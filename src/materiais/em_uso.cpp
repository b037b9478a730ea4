/*
 * Guards deleting rows of a register that other tables still name. One query adds up the
 * references over every Uso column, and the delete carries one NOT EXISTS per column, so the
 * server itself skips it while any reference remains. ListaContaUsos sends both in one batch and
 * warns with its message when the count is above zero.
 */
#include "materiais/em_uso.h"

#include <QPushButton>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "widgets/guarda.h"

QString sqlEmUso(const std::vector<Uso>& usos, const QString& codigo)
{
    QStringList contagens;
    for (const Uso& u : usos)
        contagens << "(select count(*) from " + u.tabela + " where " + u.coluna + "=" + aspas(codigo) + ")";
    // Example: one Uso {material, categoria} and code 5 give "select (select count(*) from
    // material where categoria='5') as total".
    return "select " + contagens.join('+') + " as total";
}

QString sqlExcluiLivre(const QString& tabela, const std::vector<Uso>& usos, const QString& codigo)
{
    QString sql = "delete from " + tabela + " where codigo=" + aspas(codigo);
    for (const Uso& u : usos)
        sql += " and not exists (select 1 from " + u.tabela + " where " + u.coluna + "=" + aspas(codigo) + ")";
    return sql;
}

ListaContaUsos::ListaContaUsos(
    const Cadastro& cadastro, JanelaEdicao* cad, std::vector<Uso> usos, QString emUso, QWidget* parent)
    : JanelaLista(cadastro, cad, parent)
    , m_usos(std::move(usos))
    , m_emUso(std::move(emUso))
{
}

void ListaContaUsos::excluirClick()
{
    Consulta& lista = consulta();
    // With an empty list or no current row nothing is asked or sent.
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    if (!pergunta(QStringLiteral("Atenção"), cadastro().perguntaExcluir))
        return;
    const Desabilita desabilitado(excluir);
    const QString codigo = lista.texto(QStringLiteral("codigo"));
    Consulta& uso = data10->myaux;
    // The count is listed before the delete, on myaux, and the delete goes on exemysql. A positive
    // total means the delete's conditions were not all met and the row stayed.
    data10->enviaLote({ { &uso, sqlEmUso(m_usos, codigo) },
        { &data10->exemysql, sqlExcluiLivre(cadastro().tabela, m_usos, codigo) } });
    const bool emUso = uso.inteiro(QStringLiteral("total")) > 0;
    // The count's result is closed once read, so myaux is free for the next use.
    uso.close();
    if (emUso)
        aviso(QStringLiteral("Atenção"), m_emUso);
    atualizaLista();
}
