/*
 * Keeps the instructors register, a list of the church's members whose instrutor column is "SIM".
 * Including a member sets that mark and removing one clears it; no member row is ever inserted or
 * deleted. The shared Cadastro gives the query, searches and columns, and its opening filter
 * limits rows to the session's church, active members and marked instructors. Both buttons build
 * the update with sqlMarcaInstrutor, send it in one batch with a re-read of the list, then refresh
 * the caption. campoInstrutor lets code fields accept only such instructors and runs the pair
 * check after a hit.
 */
#include "ministerio/instrutor.h"

#include <QPushButton>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "ministerio/dupla.h"
#include "secretaria/membro.h"
#include "widgets/dialogos.h"
#include "widgets/guarda.h"

namespace {
const QString kAtencao = QStringLiteral("Atenção");
} // namespace

const Cadastro& cadastroInstrutor()
{
    // A function-local static, built once on the first call. The list window, its lookup and the
    // menu registry all read this same description.
    static const Cadastro instrutores {
        .entidade = "instrutor",
        .tabela = "membro",
        .titulo = "Ministério da Visitação - Instrutor",
        .legenda = "Ministério Visitação - Instrutor",
        .inicio = "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone "
                  " from membro a left join familia b on a.familia=b.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .ativo = { .existe = false },
        .buscas = { { "por NOME", "(a.nome", "a.nome" }, { "por FAMÍLIA", "(b.descricao", "b.descricao,a.nome" },
            { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Nome" }, { "descricao", "Família" },
            { "telefone", "Fone Res." }, { "celular", "Fone Cel." }, { "comercial", "Fone Com." } },
        .ordemInicial = "a.nome",
        .negrito = 1,
        .campoLocalizar = "nome",
        .procura = { .legenda = "Ministério da Visitação - Instrutor", .grupoAtivo = true },
        // Only active members who are instructors, in both windows.
        .abertura =
            [](const QString& igreja) {
                // The fragment ends with "where (" still open and a trailing "and ". Whatever is
                // appended after it must finish the condition and close that parenthesis.
                return QStringLiteral(" where (") + " (a.igreja=" + aspas(igreja) + ") and " + " (a.ativo=" + aspas("S")
                    + ") and " + " (a.instrutor=" + aspas("SIM") + ") and ";
            },
    };
    return instrutores;
}

QString sqlMarcaInstrutor(const QString& codigo, const QString& igreja, bool instrutor)
{
    // Only the mark changes and the member row stays. For example, codigo "12", the session's
    // church and false give "UPDATE membro SET instrutor=" followed by the quoted "NÃO",
    // restricted to that code and church.
    return "UPDATE membro SET instrutor=" + aspas(instrutor ? QStringLiteral("SIM") : QStringLiteral("NÃO"))
        + " where codigo=" + aspas(codigo) + " and igreja=" + aspas(igreja);
}

Tfrminstrutor::Tfrminstrutor(QWidget* parent)
    : JanelaLista(cadastroInstrutor(), nullptr, parent)
{
    // The edit button is hidden because editarClick does nothing. The delete button is reused as
    // "Retirar" and kept under that name so excluirClick can disable it.
    editar->hide();
    retirar = excluir;
    retirar->setText(QStringLiteral("&Retirar"));
}

void Tfrminstrutor::incluirClick()
{
    QString codigo;
    {
        // The lookup lives in its own block, so it is destroyed before any database work. Only the
        // text left in its code field is kept.
        Tfrmlocmembro procura(this);
        executaModal(&procura);
        codigo = procura.ocod->text();
    }
    const QString igreja = sessao().codigreja;
    data10->c_agora();
    // The name is read for the picked code within the session's church. An empty result ends the
    // inclusion without a question; that covers nothing picked or a code from another church.
    const QString nome = apara(data10->pegadados(QStringLiteral("membro"), QStringLiteral("nome"),
        "codigo=" + aspas(codigo) + " and igreja=" + aspas(igreja), QStringLiteral("0"), QStringLiteral("T")));
    if (nome.isEmpty())
        return;
    if (!pergunta(kAtencao,
            QStringLiteral("Deseja Incluir o membro:\r") + nome
                + QStringLiteral("\rna lista do Ministério da Visitação?")))
        return;
    // The mark and the list read again, in one exchange.
    std::vector<Tdata10::PassoLote> passos { { &data10->exemysql, sqlMarcaInstrutor(codigo, igreja, true) } };
    // The list is read again only when its query is already open, so this never opens a closed
    // list.
    if (consulta().isOpen())
        passos.push_back({ &consulta(), consulta().sql() });
    data10->enviaLote(passos);
    atualizaLegenda();
}

void Tfrminstrutor::excluirClick()
{
    Consulta& lista = consulta();
    // temLinha is false for an empty list or one with no current record. The question is still
    // asked, with an empty name, but nothing is sent afterwards.
    const bool temLinha = !lista.isEmpty() && lista.recNo() >= 0;
    const QString nome = temLinha ? lista.texto(QStringLiteral("nome")) : QString();
    if (!pergunta(kAtencao,
            QStringLiteral("Deseja RETIRAR o membro:\r") + nome
                + QStringLiteral("\rda lista do Ministério da Visitação?")))
        return;
    // The Retirar button stays disabled until the method returns, the early return included.
    const Desabilita desabilitado(retirar);
    if (!temLinha)
        return;
    const QString codigo = lista.texto(QStringLiteral("codigo"));
    data10->c_agora();
    data10->enviaLote(
        { { &data10->exemysql, sqlMarcaInstrutor(codigo, sessao().codigreja, false) }, { &lista, lista.sql() } });
    atualizaLegenda();
}

ConfigCampoCodigo campoInstrutor()
{
    return {
        .tabela = QStringLiteral("membro"),
        .colunaNome = QStringLiteral("nome"),
        .textoLocalizar = QStringLiteral("Procurar Instrutor"),
        .procura
        = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocinstrutor>(pai); },
        .condicao =
            [](const QString& codigo) {
                // The church, the "SIM" mark and the "S" active flag are all fixed here. A code of
                // an unmarked or inactive member therefore finds no name and shows the message.
                return "codigo=" + aspas(codigo) + " and igreja=" + aspas(sessao().codigreja)
                    + " and instrutor=" + aspas("SIM") + " and ativo=" + aspas("S");
            },
        .mensagem = QStringLiteral("Código não Encontrado"),
        .encontrado = [](const QString& codigo, const QString& /*nome*/) { jaedupla(codigo); },
    };
}
