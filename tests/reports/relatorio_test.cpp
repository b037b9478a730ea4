// The banded engine and the shared page frame, checked on the prepared pages.
#include <memory>
#include <vector>

#include <QTimer>

#include <gtest/gtest.h>

#include "data/ambiente.h"
#include "data/sessao.h"
#include "reports/relatorio_base.h"
#include "support/impressos.h"

namespace {

using rel::Item;
using rel::TipoBanda;

// 38 + 77 = 115, the first y a body band can use.
constexpr double kTopoCorpo = 38 + 77; // below the frame's header band
// 1123 − 38 − 32 = 1053, the lowest y a body band can reach on a portrait page.
constexpr double kFimCorpo = 1123 - 38 - 32; // above the frame's footer band

// Builds an in-memory source with the given columns and adds the rows in their given order. The
// caller gets ownership.
std::unique_ptr<rel::FonteMemoria> fonte(const QStringList& colunas, const std::vector<QStringList>& linhas)
{
    auto f = std::make_unique<rel::FonteMemoria>(colunas);
    for (const QStringList& l : linhas)
        f->adiciona(l);
    return f;
}

/// n rows of "nome": "Pessoa 1", "Pessoa 2", ...
std::unique_ptr<rel::FonteMemoria> pessoas(int n)
{
    std::vector<QStringList> linhas;
    for (int i = 1; i <= n; ++i)
        linhas.push_back({ QStringLiteral("Pessoa %1").arg(i) });
    return fonte({ QStringLiteral("nome") }, linhas);
}

/// Texts printed by the body bands of a page, in order.
QStringList corpo(const rel::Pagina& pagina)
{
    // Items from the page header, the page footer and the column headings are skipped. What
    // remains is the text of the group, detail and summary bands.
    QStringList r;
    for (const Item& item : pagina.itens)
        if (item.tipo == Item::Tipo::Texto && item.banda != TipoBanda::CabecalhoPagina
            && item.banda != TipoBanda::RodapePagina && item.banda != TipoBanda::CabecalhoColunas)
            r << item.texto;
    return r;
}

// Joins the body texts of all pages in page order.
QStringList corpo(const rel::Paginas& paginas)
{
    QStringList r;
    for (const rel::Pagina& p : paginas.paginas)
        r << corpo(p);
    return r;
}

// Returns the first item of that band in item order, or nullptr when the band printed nothing on
// the page.
const Item* primeiroDaBanda(const rel::Pagina& pagina, TipoBanda banda)
{
    for (const Item& item : pagina.itens)
        if (item.banda == banda)
            return &item;
    return nullptr;
}

class Relatorios : public ::testing::Test {
protected:
    // Fixes the church name and the clock, so every frame prints the same name and the same date
    // stamp.
    void SetUp() override
    {
        sessao().nomeigreja = QStringLiteral("IGREJA CENTRAL");
        relogio::define(QDateTime(QDate(2026, 1, 3), QTime(9, 5, 41)));
    }
    // An empty QDateTime resets the clock, so later tests don't see the fixed time.
    void TearDown() override { relogio::define({}); }
};

TEST_F(Relatorios, MolduraEmTodasAsPaginasComNumeroDeTresDigitos)
{
    // The body is 1053 − 115 = 938 pixels tall, which holds at most 46 rows of 20. So 560 rows
    // need at least 13 pages, and the test asks only for 12.
    RelatorioBase r(formularioRelatorio(3));
    r.bandaDetalhe(20).campo(0, 0, 300, QStringLiteral("nome"));
    r.defineFonte(pessoas(560));
    r.preencheCabecalho();
    ASSERT_TRUE(r.prepara());

    const rel::Paginas& p = r.paginas();
    ASSERT_GE(p.quantidade(), 12);
    EXPECT_EQ(p.paginas[0].elemento(QStringLiteral("numeroPagina"))->texto, QStringLiteral("Página 001"));
    EXPECT_EQ(p.paginas[11].elemento(QStringLiteral("numeroPagina"))->texto, QStringLiteral("Página 012"));

    QStringList linhas;
    for (int n = 0; n < p.quantidade(); ++n) {
        SCOPED_TRACE(n + 1);
        const rel::Pagina& pagina = p.paginas[static_cast<size_t>(n)];
        const Item* numero = pagina.elemento(QStringLiteral("numeroPagina"));
        ASSERT_NE(numero, nullptr);
        // The number is padded to three digits, so page 7 prints "Página 007".
        EXPECT_EQ(numero->texto, QStringLiteral("Página %1").arg(n + 1, 3, 10, QLatin1Char('0')));
        // The right edge is 38 + 718 = 756, the full portrait band width past the margin.
        EXPECT_EQ(numero->area.right(), 38 + 718);
        EXPECT_TRUE(numero->alinhamento & Qt::AlignRight);
        EXPECT_GE(numero->area.top(), kFimCorpo);

        EXPECT_EQ(pagina.elemento(QStringLiteral("titulo"))->texto, QStringLiteral("Relatório de Duplas Missionárias"));
        EXPECT_EQ(pagina.elemento(QStringLiteral("titulo"))->area.topLeft(), QPointF(38 + 99, 38 + 9));
        EXPECT_EQ(pagina.elemento(QStringLiteral("empresa"))->texto, QStringLiteral("IGREJA CENTRAL"));
        EXPECT_EQ(pagina.elemento(QStringLiteral("empresa"))->area.topLeft(), QPointF(38 + 99, 38 + 31));
        const Item* carimbo = pagina.elemento(QStringLiteral("adataimp"));
        // The clock is 09:05:41, and the stamp keeps hours and minutes only.
        EXPECT_EQ(carimbo->texto, QStringLiteral("Impresso em 03/01/26 às 09:05"));
        // The stamp is right-aligned to the band edge, so its left side is 756 − 181 = 575.
        EXPECT_EQ(carimbo->area, QRectF(38 + 718 - 181, 38 + 8, 181, carimbo->area.height()));
        const Item* imagem = pagina.elemento(QStringLiteral("RLImage1"));
        ASSERT_NE(imagem, nullptr);
        EXPECT_EQ(imagem->area, QRectF(38, 38, 80, 64));

        // The footer's line along its top edge, across the band.
        bool linhaRodape = false;
        // Looks for a zero-height line in the footer band, running from the left margin to 756 at
        // y = 1053.
        for (const Item& item : pagina.itens)
            linhaRodape = linhaRodape
                || (item.tipo == Item::Tipo::Linha && item.banda == TipoBanda::RodapePagina
                    && item.area == QRectF(QPointF(38, kFimCorpo), QPointF(38 + 718, kFimCorpo)));
        EXPECT_TRUE(linhaRodape);

        // Every detail item must fit between the header and the footer.
        for (const Item& item : pagina.itens)
            if (item.banda == TipoBanda::Detalhe) {
                EXPECT_GE(item.area.top(), kTopoCorpo);
                EXPECT_LE(item.area.bottom(), kFimCorpo);
            }
        linhas << corpo(pagina);
    }
    // Every row once, in order, none lost at a page break.
    ASSERT_EQ(linhas.size(), 560);
    // ASSERT stops at the first row that is out of place, which avoids hundreds of follow-on
    // failures.
    for (int i = 0; i < 560; ++i)
        ASSERT_EQ(linhas[i], QStringLiteral("Pessoa %1").arg(i + 1));
}

TEST_F(Relatorios, CarimboDeImpressao)
{
    // With no argument, the stamp uses the clock fixed in SetUp.
    EXPECT_EQ(carimboImpressao(), QStringLiteral("Impresso em 03/01/26 às 09:05"));
    // Seconds are dropped, not rounded: 14:30:59 prints as 14:30, and the year keeps two digits.
    EXPECT_EQ(carimboImpressao(QDateTime(QDate(2010, 10, 10), QTime(14, 30, 59))),
        QStringLiteral("Impresso em 10/10/10 às 14:30"));
    EXPECT_EQ(carimboImpressao(QDateTime(QDate(2009, 12, 31), QTime(23, 59))),
        QStringLiteral("Impresso em 31/12/09 às 23:59"));
}

/// A report that counts its rows the way the report forms do.
struct Contagem {
    // Form 10 has a detail band with the name and a summary with a counting figure named total.
    // noPe moves that summary to the foot of the last page.
    explicit Contagem(std::unique_ptr<rel::FonteMemoria> linhas, bool noPe = false)
        : r(formularioRelatorio(10))
    {
        rel::Banda& detalhe = r.bandaDetalhe(20);
        detalhe.campo(0, 0, 300, QStringLiteral("nome"));
        rel::Banda& sumario = r.bandaSumario(24);
        sumario.noPeDaPagina = noPe;
        rel::Texto& total
            = sumario.figura(0, 4, 300, rel::conta(), QStringLiteral("Total de Membros = "), rel::fonteTexto(13, true));
        total.nome = QStringLiteral("total");
        r.defineFonte(std::move(linhas));
        r.preencheCabecalho();
    }
    QString total()
    {
        // The summary prints last, so total looks on the final page and returns an empty string
        // when the item is absent.
        const rel::Item* item = r.paginas().paginas.back().elemento(QStringLiteral("total"));
        return item ? item->texto : QString();
    }
    RelatorioBase r;
};

TEST_F(Relatorios, ContagemRecomecaACadaPreparacao)
{
    Contagem c(pessoas(5));
    ASSERT_TRUE(c.r.prepara());
    EXPECT_EQ(c.total(), QStringLiteral("Total de Membros = 5"));
    ASSERT_TRUE(c.r.prepara());
    EXPECT_EQ(c.total(), QStringLiteral("Total de Membros = 5"));
    EXPECT_EQ(c.r.paginas().quantidade(), 1);
}

// Counts, distinct counts, sums and shares computed by the engine from the
// rows it holds: per group in a group's footer, per report in the summary, a
// running number in the detail; a share of nothing is 0.
TEST_F(Relatorios, FigurasPorGrupoEPorRelatorio)
{
    // A plain rel::Relatorio has no page frame. Progress is switched off, as in the other reports
    // here.
    rel::Relatorio r;
    r.mostraProgresso = false;
    // Values use a comma as the decimal mark, and "x" is not a number. The expected sums show it
    // adds nothing: 2,5 + 1 = 3,50 for group A, and with B's 4 the total is 7,50.
    r.defineFonte(fonte({ "grupo", "amigo", "cidade", "valor" },
        { { "A", "1", "JUIZ DE FORA", "2,5" }, { "A", "1", "JUIZ DE FORA", "1" }, { "A", "2", "RIO", "x" },
            { "B", "3", "RIO", "4" } }));
    // The running number restarts in each group: 1, 2, 3 for A, then 1 for B.
    r.bandaDetalhe(20).figura(0, 0, 50, rel::conta()).nome = "numero";
    // The same five figures go on the group footer and on the summary. The name suffix tells the
    // two bands apart.
    const auto figuras = [](rel::Banda& b, const QString& sufixo) {
        b.figura(0, 0, 100, rel::conta(), "Visitas = ").nome = "visitas" + sufixo;
        b.figura(100, 0, 100, rel::contaDistintos("amigo")).nome = "visitantes" + sufixo;
        b.figura(200, 0, 100, rel::soma("valor")).nome = "soma" + sufixo;
        rel::Texto& local
            = b.figura(300, 0, 100, rel::onde(rel::contaDistintos("amigo"), "cidade", { "JUIZ DE FORA" }));
        local.sobre = rel::contaDistintos("amigo");
        local.formato = "###,###,###,0.0";
        local.antesImprimir = [](QString& t) { t += '%'; };
        local.nome = "local" + sufixo;
        // The base is the count of LIMA rows, and no row has that city. Dividing by a zero base
        // prints "0" in every band.
        rel::Texto& nada = b.figura(400, 0, 100, rel::conta());
        nada.sobre = rel::onde(rel::conta(), "cidade", { "LIMA" });
        nada.nome = "nada" + sufixo;
    };
    figuras(r.grupo("grupo").rodape(20), {});
    figuras(r.bandaSumario(20), "Total");
    ASSERT_TRUE(r.prepara());

    // For each figure the case holds the expected text per group and the one expected text in the
    // summary. For example, visitantes gives A's {1, 2} = 2, B's {3} = 1 and 3 over the report.
    struct Caso {
        const char* nome;
        QStringList grupos;
        QString relatorio;
    } casos[] = {
        { "visitas", { "Visitas = 3", "Visitas = 1" }, "Visitas = 4" },
        { "visitantes", { "2", "1" }, "3" },
        { "soma", { "3,50", "4" }, "7,50" },
        { "local", { "50,0%", "0,0%" }, "33,3%" },
        { "nada", { "0", "0" }, "0" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(apoio::impressos(r, c.nome), c.grupos);
        EXPECT_EQ(apoio::impressos(r, QString(c.nome) + "Total"), QStringList { c.relatorio });
    }
    EXPECT_EQ(apoio::impressos(r, "numero"), QStringList({ "1", "2", "3", "1" }));
}

TEST_F(Relatorios, ConsultaVaziaDaMolduraEContagemZero)
{
    // With no rows, the summary sits right under the header at 115 + 4 = 119.
    Contagem c(pessoas(0));
    ASSERT_TRUE(c.r.prepara());
    ASSERT_EQ(c.r.paginas().quantidade(), 1);
    const rel::Pagina& pagina = c.r.paginas().paginas[0];
    EXPECT_EQ(
        pagina.elemento(QStringLiteral("titulo"))->texto, QStringLiteral("Relatório de Membros não Matriculados"));
    EXPECT_NE(pagina.elemento(QStringLiteral("RLImage1")), nullptr);
    EXPECT_EQ(pagina.elemento(QStringLiteral("numeroPagina"))->texto, QStringLiteral("Página 001"));
    EXPECT_EQ(primeiroDaBanda(pagina, TipoBanda::Detalhe), nullptr);
    EXPECT_EQ(c.total(), QStringLiteral("Total de Membros = 0"));
    EXPECT_EQ(pagina.elemento(QStringLiteral("total"))->area.top(), kTopoCorpo + 4);
}

TEST_F(Relatorios, SumarioNoPeDaUltimaPagina)
{
    // Sixty rows exceed the 46 that fit on a page, so there are two pages. On the last page the
    // 24-pixel band ends at 1053, and its text starts at 1053 − 24 + 4.
    Contagem c(pessoas(60), true); // two pages
    ASSERT_TRUE(c.r.prepara());
    ASSERT_EQ(c.r.paginas().quantidade(), 2);
    EXPECT_EQ(c.r.paginas().paginas[0].elemento(QStringLiteral("total")), nullptr);
    const rel::Item* total = c.r.paginas().paginas[1].elemento(QStringLiteral("total"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->texto, QStringLiteral("Total de Membros = 60"));
    // The band's bottom meets the footer.
    EXPECT_EQ(total->area.top(), kFimCorpo - 24 + 4);
}

/// Pupils grouped by class, numbered within each class, a count per class.
struct Turmas {
    // Form 2 groups the rows by classe. The group header prints "Classe " plus the current value,
    // each detail row is numbered, and each footer counts its rows.
    explicit Turmas(bool novaPagina)
        : r(formularioRelatorio(2))
    {
        rel::Grupo& grupo = r.grupo(QStringLiteral("classe"));
        grupo.novaPagina = novaPagina;
        // The lambda captures this and reads r.valor when the band prints. A Turmas object must
        // stay in place while its report prepares, or the lambda points at a stale object.
        grupo.cabecalho(24).rotulo(0, 4, 300, QString()).antesImprimir
            = [this](QString& t) { t = QStringLiteral("Classe ") + r.valor(QStringLiteral("classe")); };
        rel::Banda& detalhe = r.bandaDetalhe(20);
        detalhe.figura(0, 0, 30, rel::conta());
        detalhe.campo(40, 0, 300, QStringLiteral("nome"));
        grupo.rodape(20).figura(0, 0, 300, rel::conta(), QStringLiteral("Alunos = "));
        r.defineFonte(fonte({ QStringLiteral("classe"), QStringLiteral("codigo"), QStringLiteral("nome") },
            { { "1", "17", "Ana" }, { "1", "4", "Bia" }, { "1", "9", "Caio" }, { "2", "2", "Davi" },
                { "2", "8", "Eva" }, { "3", "5", "Fábio" } }));
    }
    RelatorioBase r;
};

TEST_F(Relatorios, GruposComESemNovaPagina)
{
    // The numbering starts again at 1 in each class, and each footer counts only its own class.
    const QStringList esperado { "Classe 1", "1", "Ana", "2", "Bia", "3", "Caio", "Alunos = 3", "Classe 2", "1", "Davi",
        "2", "Eva", "Alunos = 2", "Classe 3", "1", "Fábio", "Alunos = 1" };
    {
        SCOPED_TRACE("sem nova página");
        Turmas t(false);
        ASSERT_TRUE(t.r.prepara());
        ASSERT_EQ(t.r.paginas().quantidade(), 1);
        EXPECT_EQ(corpo(t.r.paginas()), esperado);
    }
    {
        SCOPED_TRACE("com nova página");
        Turmas t(true);
        ASSERT_TRUE(t.r.prepara());
        const rel::Paginas& p = t.r.paginas();
        // With novaPagina, each class starts a page: three classes make three pages. Each group
        // header sits at 115 + 4.
        ASSERT_EQ(p.quantidade(), 3);
        EXPECT_EQ(corpo(p), esperado);
        for (int n = 0; n < 3; ++n) {
            const rel::Pagina& pagina = p.paginas[static_cast<size_t>(n)];
            EXPECT_EQ(corpo(pagina).front(), QStringLiteral("Classe %1").arg(n + 1));
            EXPECT_EQ(primeiroDaBanda(pagina, TipoBanda::CabecalhoGrupo)->area.top(), kTopoCorpo + 4);
            // The "00" prefix is right only for pages 1 to 9, which is enough for three pages.
            EXPECT_EQ(pagina.elemento(QStringLiteral("numeroPagina"))->texto, QStringLiteral("Página 00%1").arg(n + 1));
        }
    }
}

TEST_F(Relatorios, GrupoInternoQuebraQuandoOExternoMuda)
{
    // Groups nest in the order they are declared, with igreja outside and classe inside.
    RelatorioBase r(formularioRelatorio(2));
    r.grupo(QStringLiteral("igreja")).cabecalho(20).campo(0, 0, 200, QStringLiteral("igreja"));
    rel::Grupo& classe = r.grupo(QStringLiteral("classe"));
    classe.cabecalho(20).campo(20, 0, 200, QStringLiteral("classe"));
    classe.rodape(20).rotulo(20, 0, 200, QString()).antesImprimir
        = [&r](QString& t) { t = QStringLiteral("fim ") + r.valor(QStringLiteral("classe")); };
    r.bandaDetalhe(20).campo(40, 0, 200, QStringLiteral("nome"));
    // Caio's class stays "1" while the church changes from A to B. The expected output still
    // closes class 1 and prints its header again, because an inner group breaks whenever the outer
    // one does.
    r.defineFonte(fonte({ QStringLiteral("igreja"), QStringLiteral("classe"), QStringLiteral("nome") },
        { { "A", "1", "Ana" }, { "A", "1", "Bia" }, { "B", "1", "Caio" }, { "B", "2", "Davi" } }));
    ASSERT_TRUE(r.prepara());
    EXPECT_EQ(corpo(r.paginas()),
        (QStringList { "A", "1", "Ana", "Bia", "fim 1", "B", "1", "Caio", "fim 1", "2", "Davi", "fim 2" }));
}

TEST_F(Relatorios, CabecalhoDeGrupoNaoFicaSozinhoNoPeDaPagina)
{
    // 40 + 42 × 20 leaves 58 pixels: room for the next head (40), not for it and a row (60).
    RelatorioBase r(formularioRelatorio(2));
    // Without this rule, class 2's header would end up alone at the foot of page 1. Here the
    // header moves to page 2 together with Zeca.
    r.grupo(QStringLiteral("classe")).cabecalho(40).campo(0, 0, 200, QStringLiteral("classe"));
    r.bandaDetalhe(20).campo(40, 0, 200, QStringLiteral("nome"));
    std::vector<QStringList> linhas;
    for (int i = 0; i < 42; ++i)
        linhas.push_back({ "1", QStringLiteral("Aluno %1").arg(i) });
    linhas.push_back({ "2", "Zeca" });
    r.defineFonte(fonte({ QStringLiteral("classe"), QStringLiteral("nome") }, linhas));
    ASSERT_TRUE(r.prepara());
    ASSERT_EQ(r.paginas().quantidade(), 2);
    EXPECT_EQ(corpo(r.paginas().paginas[1]), (QStringList { "2", "Zeca" }));
}

/// A detail band with a memo beside a one-line field, framed by a rule that
/// follows the band's height and a line along its bottom.
struct Memorando {
    // Form 9's detail band draws its bottom border, a vertical rule at x = 65, and a memo that can
    // make the band taller. The rule stretches with the band.
    explicit Memorando(const std::vector<QStringList>& linhas)
        : r(formularioRelatorio(9))
    {
        rel::Banda& d = r.bandaDetalhe(20);
        d.bordas = rel::borda::Base;
        d.campo(0, 2, 60, QStringLiteral("codigo"));
        rel::Linha& regra = d.linha(65, 0, 65, 20);
        regra.esticaComBanda = true;
        regra.nome = QStringLiteral("regra");
        d.campoMemo(70, 2, 200, QStringLiteral("obs")).nome = QStringLiteral("obs");
        r.defineFonte(fonte({ QStringLiteral("codigo"), QStringLiteral("obs") }, linhas));
    }
    RelatorioBase r;
};

/// Items of one kind printed by the element named nome, over all pages.
std::vector<std::pair<int, const Item*>> itensDe(const rel::Paginas& p, const QString& nome)
{
    std::vector<std::pair<int, const Item*>> r;
    for (int n = 0; n < p.quantidade(); ++n)
        for (const Item& item : p.paginas[static_cast<size_t>(n)].itens)
            if (item.nome == nome)
                r.emplace_back(n, &item);
    return r;
}

TEST_F(Relatorios, MemorandoFazABandaCrescerEEmpurraAProxima)
{
    const QString longo = QStringLiteral("Visitar a família na quarta-feira à tarde, levar as lições e o "
                                         "convite para o batismo do próximo sábado na igreja central");
    Memorando m({ { "1", "curto" }, { "2", longo }, { "3", "curto" } });
    ASSERT_TRUE(m.r.prepara());
    const auto obs = itensDe(m.r.paginas(), QStringLiteral("obs"));
    const auto regras = itensDe(m.r.paginas(), QStringLiteral("regra"));
    ASSERT_EQ(obs.size(), 3u);
    ASSERT_EQ(regras.size(), 3u);
    const Item& memo = *obs[1].second;
    // Two or more line breaks mean that, at 200 pixels wide, the long memo wrapped onto at least
    // three lines.
    EXPECT_GE(memo.texto.count(QLatin1Char('\n')), 2);
    // Wrapping only turns spaces into line breaks, so putting the spaces back gives the original
    // text.
    EXPECT_EQ(QString(memo.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')), longo);

    const double topo2 = regras[1].second->area.top();
    const double topo3 = regras[2].second->area.top();
    EXPECT_GE(topo3, memo.area.bottom()); // no overlap
    // The grown band is more than 20 plus one line height taller, so row 3 starts below the whole
    // memo.
    EXPECT_GT(topo3 - topo2, 20 + rel::alturaLinha(rel::fonteTexto())); // grew by more than a line
    // The rule runs down the whole grown band, the bottom line sits at its foot.
    EXPECT_EQ(regras[1].second->area.bottom(), topo3);
    // The unnamed zero-height detail line at topo3 is the band's bottom border, drawn at the foot
    // of the grown band.
    bool base = false;
    for (const Item& item : m.r.paginas().paginas[0].itens)
        base = base
            || (item.tipo == Item::Tipo::Linha && item.nome.isEmpty() && item.banda == TipoBanda::Detalhe
                && item.area.top() == topo3 && item.area.height() == 0);
    EXPECT_TRUE(base);
}

TEST_F(Relatorios, BandaQueCresceVaiInteiraParaAProximaPagina)
{
    // Landscape body: 794 - 76 - 77 - 32 = 609 pixels; 29 rows of 20 leave 29.
    std::vector<QStringList> linhas;
    for (int i = 0; i < 29; ++i)
        linhas.push_back({ QString::number(i), QStringLiteral("linha") });
    linhas.push_back({ "99", "um\ndois\ntrês\nquatro" });
    // The 30th row's four-line memo needs more than the 29 pixels left on page 1. So the whole
    // band moves to page 2, with the memo at 115 + 2.
    Memorando m(linhas);
    ASSERT_TRUE(m.r.prepara());
    ASSERT_EQ(m.r.paginas().quantidade(), 2);
    const auto obs = itensDe(m.r.paginas(), QStringLiteral("obs"));
    ASSERT_EQ(obs.size(), 30u);
    EXPECT_EQ(obs.back().first, 1);
    EXPECT_EQ(obs.back().second->texto, QStringLiteral("um\ndois\ntrês\nquatro"));
    EXPECT_EQ(obs.back().second->area.top(), kTopoCorpo + 2);
    // The code beside the memo moves with it instead of staying behind on page 1.
    EXPECT_NE(m.r.paginas().paginas[1].texto(QStringLiteral("99")), nullptr);
}

TEST_F(Relatorios, BandaMaiorQueUmaPaginaContinuaNasSeguintes)
{
    QStringList partes;
    for (int i = 1; i <= 120; ++i)
        partes << QStringLiteral("linha %1").arg(i);
    // One hundred twenty lines can't fit in the 609-pixel landscape body, so the middle row's band
    // runs over at least three pages.
    Memorando m({ { "1", "antes" }, { "2", partes.join(QLatin1Char('\n')) }, { "3", "depois" } });
    ASSERT_TRUE(m.r.prepara());
    const rel::Paginas& p = m.r.paginas();
    ASSERT_GE(p.quantidade(), 3);

    QStringList lidas;
    for (const auto& [pagina, item] : itensDe(p, QStringLiteral("obs"))) {
        // Each part ends above the footer, at 794 − 38 − 32 = 724.
        EXPECT_LE(item->area.bottom(), 794 - 38 - 32) << "página " << pagina + 1;
        lidas << item->texto.split(QLatin1Char('\n'));
    }
    // Joined together, the parts give every line exactly once and in order, with nothing lost or
    // repeated at a break.
    EXPECT_EQ(lidas, QStringList { "antes" } + partes + QStringList { "depois" });
    // The rule follows every part; the field beside the memo prints once.
    std::vector<int> memos(static_cast<size_t>(p.quantidade())), regras(memos.size());
    for (const auto& item : itensDe(p, QStringLiteral("obs")))
        ++memos[static_cast<size_t>(item.first)];
    for (const auto& item : itensDe(p, QStringLiteral("regra")))
        ++regras[static_cast<size_t>(item.first)];
    // Each page holding a part of the memo also holds a part of the rule.
    EXPECT_EQ(regras, memos);
    int codigos = 0;
    for (const rel::Pagina& pagina : p.paginas)
        codigos += pagina.texto(QStringLiteral("2")) ? 1 : 0;
    EXPECT_EQ(codigos, 1);
}

TEST_F(Relatorios, LarguraDaBandaPelaOrientacao)
{
    struct Caso {
        int formulario;
        QSizeF pagina;
        double largura;
    };
    // 718 = 794 − 2 × 38 in portrait, and 1047 = 1123 − 2 × 38 in landscape, for forms 9 and 11.
    for (const Caso& c :
        { Caso { 3, { 794, 1123 }, 718 }, Caso { 9, { 1123, 794 }, 1047 }, Caso { 11, { 1123, 794 }, 1047 } }) {
        SCOPED_TRACE(c.formulario);
        RelatorioBase r(formularioRelatorio(c.formulario));
        // The top border of the column-heading band prints even with no rows, at y = 115 and as
        // wide as the band.
        r.bandaCabecalhoColunas(20).bordas = rel::borda::Topo;
        r.defineFonte(pessoas(0));
        ASSERT_TRUE(r.prepara());
        const rel::Paginas& p = r.paginas();
        EXPECT_EQ(r.larguraBanda(), c.largura);
        EXPECT_EQ(p.tamanho, c.pagina);
        EXPECT_EQ(p.orientacao, c.pagina.width() > c.pagina.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        const Item* linha = primeiroDaBanda(p.paginas[0], TipoBanda::CabecalhoColunas);
        ASSERT_NE(linha, nullptr);
        EXPECT_EQ(linha->area, QRectF(QPointF(38, kTopoCorpo), QPointF(38 + c.largura, kTopoCorpo)));
        EXPECT_EQ(p.paginas[0].elemento(QStringLiteral("adataimp"))->area.right(), 38 + c.largura);
        // The page number starts 8 pixels into the footer. On a landscape page that is 794 − 70 +
        // 8 = 732.
        EXPECT_EQ(p.paginas[0].elemento(QStringLiteral("numeroPagina"))->area.top(), c.pagina.height() - 38 - 32 + 8);
    }
}

TEST_F(Relatorios, PreparacaoLongaDeixaAJanelaRepintar)
{
    // A queued event (a repaint, a timer) runs while the pages are still being made.
    RelatorioBase r(formularioRelatorio(3));
    bool atendido = false;
    bool atendidoDuranteAPreparacao = false;
    rel::Banda& d = r.bandaDetalhe(20);
    d.campo(0, 0, 300, QStringLiteral("nome"));
    d.depoisImprimir = [&] { atendidoDuranteAPreparacao = atendidoDuranteAPreparacao || atendido; };
    r.defineFonte(pessoas(500));
    // A zero-delay timer only runs when events are processed. depoisImprimir runs after each
    // detail row and records whether the timer had already fired, which proves prepara let events
    // through while making pages.
    QTimer::singleShot(0, [&] { atendido = true; });
    ASSERT_TRUE(r.prepara());
    EXPECT_TRUE(atendidoDuranteAPreparacao);
}

} // namespace
