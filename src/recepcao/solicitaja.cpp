/*
 * Records requests made outside a visit. A person is picked, and one or more request kinds are
 * ticked in a `ListaSolicitacoes`. On save, one row per kind goes into `visita_solicita`.
 * `edicaoSolicitaJa` declares the fields and the INSERT, filling `igreja` from the session,
 * `resposta` with 'N', and `tipo` and `solicitacao` from computed values. `gravaInclusao` sets
 * `m_tipoGravado` to each ticked kind in turn. This makes `valorCalculado("solicitacao")` return
 * that kind while `sqlInclusao` builds the matching INSERT. All statements go out in one batch
 * with the commit.
 */
#include "recepcao/solicitaja.h"

#include <QPlainTextEdit>

#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/texto.h"
#include "recepcao/campo_pessoa.h"
#include "recepcao/historico_solicitacao.h"
#include "recepcao/lista_solicitacoes.h"
#include "recepcao/solicitacao.h"
#include "widgets/campo_data.h"

namespace {

const Cadastro& cadastroSolicitaJa()
{
    static const Cadastro solicitaja {
        .entidade = "solicitaja",
        .tabela = "visita_solicita",
        .inclusao = "Solicitação de Membros e Amigos",
        .alteracao = "Solicitação de Membros e Amigos",
        .tamanhoEdicao = { 700, 470 },
    };
    return solicitaja;
}

} // namespace

const Edicao& edicaoSolicitaJa()
{
    // `Edit1` has no column, so the code is never written; the row gets a NULL `codigo`.
    // `solicitacao` has a field-less value computed per kind, while `tipo` is left to the base
    // window.
    static const Edicao solicitaja {
        .campos = {
            { "Edit1", "Código", Codigo(), {}, {}, {}, { .linha = 0 } },
            { "dtsolicita", "Data Solicitação", Data(), "datamov", {}, {}, { .linha = 1 }, Origem::Hoje },
            { "RadioGroup1", "Membro", Radios({ "SIM", "NÃO" }), {}, "NÃO", {}, { .linha = 2 } },
            { "Edit2", "Código", Referencia(pessoaAmigo, "Edit3", "Nome Solicitante"), "amigo", {}, {},
                { .linha = 3 } },
            { "Memo1", "Observações", Memo(), "observacao", {}, {}, { .linha = 5, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, amigo, solicitacao, observacao, "
                        "resposta) VALUES (NULL,",
            .nomeados = { { "igreja", igreja() }, { "tipo", calculado("tipo") },
                { "solicitacao", calculado("solicitacao") }, { "resposta", fixo("N") } },
        },
        .foco = "Edit1",
    };
    return solicitaja;
}

Tfrmsolicitaja::Tfrmsolicitaja(QWidget* parent)
    : RegistroPessoa(cadastroSolicitaJa(), edicaoSolicitaJa(), QStringLiteral("frmsolicitaja"), parent)
    , dtsolicita(controle<CampoData>("dtsolicita"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
    , osolicita(new ListaSolicitacoes(this))
{
    // The check list sits on row 4 across both columns, between the person (row 3) and the notes
    // (row 5). The tab order is set by hand so the list is reached after `Edit2` and before
    // `Memo1`.
    campo(4, 0, QStringLiteral("Solicitações"), osolicita, 2);
    setTabOrder(Edit2, osolicita);
    setTabOrder(osolicita, Memo1);
}

// Each showing offers the kinds active at that moment.
void Tfrmsolicitaja::FormActivate()
{
    // The kinds are re-read into `myaux10` and loaded into the list before the base activation
    // runs, so a kind added or deactivated elsewhere shows up the next time the window is
    // activated.
    data10->c_agora();
    data10->myaux10.abre(sqlTiposSolicitacao(sessao().codigreja));
    osolicita->carrega(data10->myaux10);
    RegistroPessoa::FormActivate();
}

void Tfrmsolicitaja::limpaCampos()
{
    RegistroPessoa::limpaCampos();
    // After the base clear, every kind is unticked, so the next person starts with nothing
    // requested.
    osolicita->marca({});
}

bool Tfrmsolicitaja::confere()
{
    // Checks run in order, and the first failure stops the rest, with its message and control:
    // date, then person code (blank after trimming fails), then at least one ticked kind, then the
    // declared fields' own checks.
    return exige(!semData(dtsolicita), dtsolicita, QStringLiteral("Campo Obrigatório"))
        && exige(!apara(Edit2->text()).isEmpty(), Edit2, QStringLiteral("Campo Obrigatório"))
        && exige(!osolicita->marcados().isEmpty(), osolicita, QStringLiteral("Nada foi Solicitado!"))
        && confereCampos();
}

ValorSql Tfrmsolicitaja::valorCalculado(const QString& nome) const
{
    // Only meaningful while `gravaInclusao` is looping; at any other time `m_tipoGravado` is
    // empty.
    if (nome == QLatin1String("solicitacao"))
        return { m_tipoGravado };
    return RegistroPessoa::valorCalculado(nome);
}

// One INSERT per kind ticked, in list order, each followed by its due date and
// the first row of its history, sent together with the commit.
QString Tfrmsolicitaja::gravaInclusao()
{
    // `ultima` keeps the position that `escreve` returned for the latest INSERT. With kinds 1 and
    // 3 ticked, six statements are queued, and the code returned is the one read for kind 3's row.
    // `confere` guarantees at least one kind, so the loop always writes something.
    Lote lote(data10->mysqldata);
    size_t ultima = 0;
    for (const QString& tipo : osolicita->marcados()) {
        m_tipoGravado = tipo;
        ultima = lote.escreve(sqlInclusao());
        // The due date and the first history row are queued right after their INSERT, so each
        // follows the request row it belongs to within the batch.
        lote.escreve(sqlVencimentoDaInclusao());
        lote.escreve(sqlHistoricoDaInclusao());
    }
    // Cleared before sending, so no later `valorCalculado` call sees a stale kind.
    m_tipoGravado.clear();
    lote.envia(Conexao::Fecho::Confirma);
    return lote.codigo(ultima);
}
