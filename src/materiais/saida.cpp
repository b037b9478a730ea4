/*
 * Describes the issue of materials to members as a Movimento and builds its register, edit window
 * and list window from it. Each line takes its quantity out of the material's stock, and its unit
 * price is proposed from the sale price. The header keeps a paid amount beside the total.
 */
#include "materiais/saida.h"

#include "secretaria/membro.h"

namespace {
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

/// The recipient, a member of the church ("Cadastrar Membro", "Localizar Membro").
ConfigCampoCodigo membroRecebe()
{
    // Starts from the member code field and shows the member's nome beside the code.
    ConfigCampoCodigo c = campoDe<Tfrmlocmembro, Tfrmcadmembro>("membro", "Cadastrar Membro", "Localizar Membro");
    c.colunaNome = QStringLiteral("nome");
    return c;
}
} // namespace

const Movimento& movimentoSaida()
{
    // vlrpago is inserted through calculado, which JanelaMovimento answers with 0. It is left out
    // of the UPDATE columns, so a change keeps what was paid. The list shows the balance as total
    // minus paid.
    static const Movimento saida {
        .entidade = "material_saida",
        .tabelaItens = "material_saida_item",
        .colunaCabecalho = "saida",
        .legenda = "Saída de Materiais",
        .inclusao = "Inclusão de Saída de Material",
        .alteracao = "Alteração de Saída de Material",
        .perguntaExcluir = "Deseja excluir a Saída de Materiais?",
        .perguntaSemLinhas = true,
        .inicioLista = "select a.Codigo,a.datamov,a.vlrtotal,a.vlrpago,(a.vlrtotal-a.vlrpago) as vlrsaldo,b.nome"
                       " from material_saida a left join membro b on a.membro=b.codigo",
        .buscas = { { "por MEMBRO", "(b.nome", "b.nome" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código", kEsquerda, 60 }, { "datamov", "Data", kEsquerda, 90 },
            { "nome", "Membro", kEsquerda, 300 }, { "vlrtotal", "Total R$", kDireita, 100, kFormatoDinheiro },
            { "vlrpago", "Pago R$", kDireita, 100, kFormatoDinheiro },
            { "vlrsaldo", "Saldo R$", kDireita, 100, kFormatoDinheiro } },
        .ordemInicial = "b.nome",
        .campoLocalizar = "nome",
        .identifica = { "Edit3", "Cód.Membro", Referencia(membroRecebe, "Edit4", "Nome do Membro"), "membro", {},
            "Campo Obrigatório" },
        .escrita = {
            .insercao = "INSERT INTO material_saida (codigo, igreja, datamov, membro, vlrtotal, vlrpago, observacoes, "
                        "dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE material_saida SET ",
            .colunas = { "datamov", "membro", "vlrtotal", "observacoes" },
            .nomeados = auditoria({ { "vlrpago", calculado("vlrpago") } }),
        },
        .preco = "vlrvenda",
        .sinal = -1,
    };
    return saida;
}

const Cadastro& cadastroSaida()
{
    // Built once. movimentoSaida returns a static, so ListaMovimento can keep a reference to it.
    static const Cadastro cadastro = cadastroMovimento(movimentoSaida());
    return cadastro;
}

const Edicao& edicaoSaida()
{
    static const Edicao edicao = edicaoMovimento(movimentoSaida());
    return edicao;
}

// Edit4 shows the member's name from the recipient reference. It is looked up by name after the
// base constructor has built the fields.
Tfrmcadmaterial_saida::Tfrmcadmaterial_saida(QWidget* parent)
    : JanelaMovimento(movimentoSaida(), cadastroSaida(), edicaoSaida(), parent)
    , Edit4(findChild<QLineEdit*>("Edit4"))
{
}

Tfrmmaterial_saida::Tfrmmaterial_saida(JanelaEdicao* cad, QWidget* parent)
    : ListaMovimento(movimentoSaida(), cadastroSaida(), cad, parent)
{
}
