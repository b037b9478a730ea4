/*
 * Deletes the current row of a register list only while nothing refers to it, and warns the user
 * when the row is kept.
 */
#include "recepcao/lista_referenciada.h"

#include <QPushButton>

#include "data/data10.h"
#include "data/interacao.h"
#include "forms/janela_edicao.h"
#include "widgets/guarda.h"

ListaReferenciada::ListaReferenciada(const Cadastro& cadastro, JanelaEdicao* cad, QString emUso, QWidget* parent)
    : JanelaLista(cadastro, cad, parent)
    , m_emUso(std::move(emUso))
{
}

void ListaReferenciada::excluirClick()
{
    Consulta& lista = consulta();
    // A non-empty list with no current row has nothing to delete. An empty list still gets the
    // question, then stops after it.
    if (!lista.isEmpty() && lista.recNo() < 0)
        return;
    if (!pergunta(QStringLiteral("Atenção"), cadastro().perguntaExcluir))
        return;
    const Desabilita desabilitado(excluir);
    if (lista.isEmpty())
        return;
    const QString codigo = lista.texto(QStringLiteral("codigo"));
    data10->c_agora();
    std::vector<Tdata10::PassoLote> passos { { &data10->exemysql, sqlExcluir(cadastro(), codigo) } };
    if (lista.isOpen())
        passos.push_back({ &lista, lista.sql() });
    data10->enviaLote(passos);
    // The delete changes no row when something names the record. If the re-read list still holds
    // the code, the row was kept, and m_emUso is shown.
    const bool excluido = data10->exemysql.linhasAfetadas() > 0;
    atualizaLegenda();
    if (!excluido && lista.locate(QStringLiteral("codigo"), codigo, false, true))
        aviso(QStringLiteral("Atenção"), m_emUso);
}
