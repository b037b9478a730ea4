/*
 * Turns a Movimento description into the register, the edit window and the item-line statements
 * shared by entries and issues. In the edit window a line is composed from quantity, material,
 * unit price and total, and one of these is recomputed from another when the user leaves a field.
 * The item piece reads stored lines, reverses them with sqlEstorno, deletes them and writes them
 * again with sqlGravaLinha. The number helpers convert typed text with a decimal comma into the
 * bare form written to SQL.
 */
#include "materiais/movimento.h"

#include <cmath>
#include <utility>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "data/consulta.h"
#include "data/erro.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/campo_codigo.h"
#include "materiais/material.h"
#include "widgets/campo_numero.h"
#include "widgets/guarda.h"
#include "widgets/lista_itens.h"
#include "widgets/saida.h"

namespace {

// Quantities are formatted with three decimals before being written, the same three decimals the
// quantity field accepts.
const QString kFormatoQuantidade = QStringLiteral("###,###,###,0.000");
const QString kFormatoCusto = QStringLiteral("###,###,###,###,0.00");
/// The item list shows several lines before it scrolls.
constexpr int kAlturaLista = 260;

/// A number typed in a line, the decimal comma or point alike; NaN when none.
double numeroDigitado(const QString& texto)
{
    // A point is taken as the decimal separator, so "2.5" and "2,5" both read as 2.5.
    const QString t = apara(texto).replace(QLatin1Char('.'), QLatin1Char(','));
    try {
        return valornumero(t);
    } catch (const EntradaInvalida&) {
        return std::nan("");
    }
}

// Unreadable money text counts as 0, so a price still being typed gives a total of 0 instead of an
// error.
double dinheiroDigitado(const QString& texto)
{
    try {
        return valornumero(texto);
    } catch (const EntradaInvalida&) {
        return 0;
    }
}

QString emDinheiro(double valor)
{
    return formataNumero(valor, kFormatoDinheiro);
}

} // namespace

QString normalizaQuantidade(const QString& texto)
{
    QString t = apara(texto).replace(QLatin1Char('.'), QLatin1Char(','));
    const double v = numeroDigitado(t);
    // An empty, zero, negative or unreadable quantity becomes "1". Otherwise the comma form is
    // kept, so "2.5" leaves as "2,5".
    if (std::isnan(v) || v <= 0)
        return QStringLiteral("1");
    return t;
}

QString quantidadeSql(const QString& texto)
{
    const QString t = apara(texto);
    double v = std::nan("");
    // Text containing a point is not parsed, so it throws below. Lines must carry the comma form
    // that normalizaQuantidade gives.
    if (!t.contains(QLatin1Char('.')))
        try {
            v = valornumero(t);
        } catch (const EntradaInvalida&) {
        }
    // So "0", "-1", "" and "2.5" all throw here before any statement is built.
    if (t.isEmpty() || std::isnan(v) || v <= 0)
        throw EntradaInvalida(
            QStringLiteral("Quantidade inválida: \"%1\"\nDigite um número maior que zero.").arg(texto));
    return numeroSql(valorsql(t));
}

QString dinheiroSql(const QString& texto)
{
    const QString t = apara(texto);
    valornumero(t);
    return numeroSql(valorsql(t));
}

QString custoUnitario(const QString& total, const QString& quantidade)
{
    // Example: total "10,00" and quantity "3" give 3.333…, which is formatted to "3,33" and
    // written as "3.33".
    return numeroSql(valorsql(formataNumero(valornumero(total) / valornumero(quantidade), kFormatoCusto)));
}

QString quantidadeLida(double quantidade)
{
    // Example: 2.5 gives "2.500", then "2.5", then "2,5". 3 gives "3.000", then "3.", then "3".
    QString t = QString::number(quantidade, 'f', 3);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString sqlLinhasMovimento(const Movimento& m, const QString& codigo, const QString& igreja)
{
    return "select a.quantidade,a.material,b.descricao,a.vlrtotal from " + m.tabelaItens
        + " a left join material b on a.material=b.codigo and b.igreja=" + aspas(igreja) + " where a."
        + m.colunaCabecalho + "=" + aspas(codigo) + " order by a.codigo";
}

QString sqlLinhasGuardadas(const Movimento& m, const QString& codigo)
{
    // Locked: a second workstation changing or deleting the same movement
    // waits, then takes back only what is stored by then.
    return "select * from " + m.tabelaItens + " where " + m.colunaCabecalho + "=" + aspas(codigo) + " for update";
}

QString sqlEstorno(const Movimento& m, double quantidade, const QString& material)
{
    // Taking a line back moves the stock the other way.
    const QString sinal = m.sinal > 0 ? QStringLiteral("-") : QStringLiteral("+");
    // An entry (sinal +1) has its stored quantity subtracted and an issue has it added back. The
    // amount is formatted with three decimals first.
    return "UPDATE material SET quantidade=quantidade" + sinal
        + numeroSql(valorsql(formataNumero(quantidade, kFormatoQuantidade))) + " WHERE codigo=" + aspas(material);
}

QString sqlApagaLinhas(const Movimento& m, const QString& codigo)
{
    return "delete from " + m.tabelaItens + " where " + m.colunaCabecalho + "=" + aspas(codigo);
}

QString sqlApagaCabecalho(const Movimento& m, const QString& codigo)
{
    return "delete from " + m.entidade + " where codigo=" + aspas(codigo);
}

QStringList sqlGravaLinha(const Movimento& m, const QString& codigo, const QStringList& linha)
{
    // The quantity is validated first, so custoUnitario below never divides by a zero or
    // unreadable quantity. dinheiroSql then throws for an unreadable total.
    const QString quantidade = quantidadeSql(linha.value(0));
    const QString material = apara(linha.value(1));
    const QString total = dinheiroSql(linha.value(3));
    const QString insercao = "INSERT INTO " + m.tabelaItens + "  (codigo, " + m.colunaCabecalho
        + ", quantidade, material, vlrtotal) VALUES (NULL," + aspas(codigo) + "," + quantidade + "," + aspas(material)
        + "," + total + ")";
    QString estoque = "UPDATE material SET quantidade=quantidade" + QString(m.sinal > 0 ? "+" : "-") + quantidade;
    // Only an entry records the line's unit cost as the material's purchase price. With several
    // lines for one material, the last line written sets it.
    if (m.sinal > 0)
        estoque += ",vlrcompra=" + custoUnitario(linha.value(3), linha.value(0));
    return { insercao, estoque + " WHERE codigo=" + aspas(material) };
}

DefItens itensMovimento(const Movimento& m)
{
    constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
    // Each closure captures m by value and keeps its own copy of the Movimento. The composer
    // fields fill the four columns in order. linhaLida produces the same order and sqlGravaLinha
    // reads it: 0 is the quantity, 1 the material, 3 the total.
    return {
        .lugar = { .linha = 8, .largura = 2 },
        .colunas = { { "Quant.", 100, kCentro }, { "Material", 120, kCentro },
            { "Descrição", 400, Qt::AlignLeft | Qt::AlignVCenter },
            { "Total R$", 150, Qt::AlignRight | Qt::AlignVCenter } },
        .colunaValor = 3,
        .compoe = { "Edit5", "Edit6", "Edit7", "Edit9" },
        .alemDaLinha = { "Edit10" },
        .exigido = "Edit6",
        .lugarBotao = { .linha = 7 },
        .total = "Edit8",
        .sqlLinhas = [m](const QString& c) { return sqlLinhasMovimento(m, c, sessao().codigreja); },
        .linhaLida =
            [](const Consulta& l) {
                // A stored quantity comes back as comma text without thousands separators. So a
                // line that is read and saved again passes quantidadeSql.
                return QStringList { quantidadeLida(l.numero("quantidade")), l.texto("material"), l.texto("descricao"),
                    emDinheiro(l.numero("vlrtotal")) };
            },
        .sqlGuardadas = [m](const QString& c) { return sqlLinhasGuardadas(m, c); },
        .estorno
        = [m](const Consulta& l) { return QStringList { sqlEstorno(m, l.numero("quantidade"), l.texto("material")) }; },
        .apagaLinhas = [m](const QString& c) { return sqlApagaLinhas(m, c); },
        .gravaLinha = [m](const QString& c, const QStringList& l) { return sqlGravaLinha(m, c, l); },
    };
}

Cadastro cadastroMovimento(const Movimento& m)
{
    // A movement has no active column. Its delete is built by exclusaoComItens from the line
    // statements and the header's delete.
    return {
        .entidade = m.entidade,
        .tabela = m.entidade,
        .titulo = m.legenda,
        .legenda = m.legenda,
        .inicio = m.inicioLista,
        .colunaIgreja = "a.igreja",
        .ativo = { .existe = false },
        .buscas = m.buscas,
        .colunas = m.colunas,
        .ordemInicial = m.ordemInicial,
        .negrito = m.negrito,
        .campoLocalizar = m.campoLocalizar,
        .perguntaExcluir = m.perguntaExcluir,
        .exclusao = exclusaoComItens(itensMovimento(m), [m](const QString& c) { return sqlApagaCabecalho(m, c); }),
        .inclusao = m.inclusao,
        .alteracao = m.alteracao,
        .tamanhoEdicao = { 820, 640 },
    };
}

Edicao edicaoMovimento(const Movimento& m)
{
    DefCampo identifica = m.identifica;
    // A reference field shares row 1 with the name field it fills beside it, so it takes one
    // column. A plain field takes both.
    identifica.lugar = { .linha = 1, .largura = identifica.tipo.tipo == TipoCampo::Tipo::Referencia ? 1 : 2 };
    // The composer fields have no column, so they are never written to the header. Lines reach the
    // database only through the item piece's statements.
    return {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "Edit2", "Data", Data(), "datamov", {}, {}, { .linha = 0, .coluna = 1 }, Origem::Hoje },
            identifica,
            { "Memo1", "Observações", Memo(), "observacoes", {}, {}, { .linha = 2, .largura = 2 } },
            { "Edit8", "Valor R$", Dinheiro(), "vlrtotal", "0,00", {}, { .linha = 3 } },
            // The line being composed: no column of the header.
            { "Edit5", "Quantidade", Livre(), {}, "1", {}, { .linha = 4 } },
            { "Edit6", "Cód.Material", Livre(), {}, {}, {}, { .linha = 4, .coluna = 1 } },
            { "Edit7", "Descrição Material", Texto(), {}, {}, {}, { .linha = 5, .largura = 2 } },
            { "Edit10", "Unitário R$", Dinheiro(), {}, "0,00", {}, { .linha = 6 } },
            { "Edit9", "Total R$", Dinheiro(), {}, "0,00", {}, { .linha = 6, .coluna = 1 } },
        },
        .escrita = m.escrita,
        .foco = "Edit2",
        .pecas = { itens(itensMovimento(m)) },
    };
}

// ---------------------------------------------------------------------------
// The edit window

JanelaMovimento::JanelaMovimento(const Movimento& m, const Cadastro& cadastro, const Edicao& edicao, QWidget* parent)
    : EdicaoDeclarada(cadastro, edicao, parent)
{
    // The item piece comes from edicaoMovimento's pecas, so this constructor needs an Edicao built
    // by that function. The next line dereferences the result.
    itens = findChild<PecaItens*>();
    DBGrid1 = itens->lista;
    BitBtn3 = itens->incluir;
    DBGrid1->setMinimumHeight(kAlturaLista);

    // Shown, never typed: the material's name and the lines' total.
    for (QLineEdit* e : { static_cast<QLineEdit*>(Edit7), static_cast<QLineEdit*>(Edit8) }) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // Enter writes a new line in the remarks; Tab goes on to the lines.
    Memo1->setTabChangesFocus(true);
    // Digits and one decimal separator with up to three decimals.
    Edit5->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}([.,]\\d{0,3})?")), Edit5));

    // The lookup returns the description and the price column named by m.preco, joined by a bar,
    // as text and a number with two decimals; materialLido splits them. An unknown code clears the
    // name and zeroes the prices.
    ConfigCampoCodigo config = campoMaterial();
    config.colunaNome = QStringLiteral("descricao|") + m.preco;
    config.tipos = QStringLiteral("T|N");
    config.decimais = QStringLiteral("2");
    config.textoCadastrar.clear();
    config.cadastro = nullptr;
    config.encontrado = [this](const QString&, const QString& lido) { materialLido(lido); };
    config.naoEncontrado = [this] {
        Edit7->clear();
        Edit10->setText(emDinheiro(0));
        Edit9->setText(emDinheiro(0));
    };
    material = new CampoCodigo(Edit6, nullptr, config);

    // textEdited fires only when the user types, not on setText. So the computed values written by
    // the handlers never set these flags.
    liga(Edit5, &QLineEdit::textEdited, this, [this] { m_quantidadeMudou = true; });
    liga(Edit10, &QLineEdit::textEdited, this, [this] { m_unitarioMudou = true; });
    liga(Edit9, &QLineEdit::textEdited, this, [this] { m_totalMudou = true; });
    aoSair(Edit5, [this] { saiQuantidade(); });
    aoSair(Edit10, [this] { saiUnitario(); });
    aoSair(Edit9, [this] { saiTotal(); });
}

double JanelaMovimento::quantidade() const
{
    const double q = numeroDigitado(Edit5->text());
    // This uses the same fallback as normalizaQuantidade, so saiTotal never divides by zero.
    return std::isnan(q) || q <= 0 ? 1 : q;
}

void JanelaMovimento::saiQuantidade()
{
    const QString normal = normalizaQuantidade(Edit5->text());
    if (normal != Edit5->text())
        Edit5->setText(normal);
    // std::exchange reads and clears the flag in one step, so leaving again without typing
    // recomputes nothing. Example: quantity 2 and unit price 5 give a total of 10.
    if (std::exchange(m_quantidadeMudou, false))
        Edit9->setText(emDinheiro(quantidade() * dinheiroDigitado(Edit10->text())));
}

void JanelaMovimento::saiUnitario()
{
    if (apara(Edit10->text()).isEmpty())
        Edit10->setText(emDinheiro(0));
    if (std::exchange(m_unitarioMudou, false))
        Edit9->setText(emDinheiro(quantidade() * dinheiroDigitado(Edit10->text())));
}

void JanelaMovimento::saiTotal()
{
    if (apara(Edit9->text()).isEmpty())
        Edit9->setText(emDinheiro(0));
    // This is the reverse direction: a total of 10 over a quantity of 4 proposes a unit price of
    // 2.5.
    if (std::exchange(m_totalMudou, false))
        Edit10->setText(emDinheiro(dinheiroDigitado(Edit9->text()) / quantidade()));
}

// Example: "CANETA|1.234,50" puts "CANETA" in Edit7 and "1.234,50" in Edit10. Splitting at the
// last bar lets the name itself contain one.
void JanelaMovimento::materialLido(const QString& lido)
{
    // "NOME|1.234,50": the price is what follows the last bar.
    const qsizetype barra = lido.lastIndexOf(QLatin1Char('|'));
    Edit7->setText(apara(lido.left(barra)));
    Edit10->setText(lido.mid(barra + 1));
    Edit9->setText(emDinheiro(quantidade() * dinheiroDigitado(Edit10->text())));
    // The proposed price counts as not typed, so leaving Edit10 or Edit9 recomputes nothing until
    // the user edits one of them.
    m_unitarioMudou = m_totalMudou = false;
}

// Supplies the value of vlrpago when a movement's escrita names it as calculated. Any other name
// goes to the base.
ValorSql JanelaMovimento::valorCalculado(const QString& nome) const
{
    // An issue starts unpaid.
    if (nome == QLatin1String("vlrpago"))
        return { dinheiroSql(QStringLiteral("0,00")), true };
    return EdicaoDeclarada::valorCalculado(nome);
}

// ---------------------------------------------------------------------------
// The browse window

ListaMovimento::ListaMovimento(const Movimento& m, const Cadastro& cadastro, JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastro, cad, parent)
    , m_movimento(m)
{
}

void ListaMovimento::excluirClick()
{
    // Entries return at once on an empty list. Issues go to the base even then, so the question is
    // still asked.
    if (consulta().isEmpty() && !m_movimento.perguntaSemLinhas)
        return;
    JanelaLista::excluirClick();
}
