// The report preview, opened on a sample report of two pages: a list of
// pupils grouped by class, with column heads, a long note that wraps and the
// count at the foot of each class.
#include <memory>

#include "reports/relatorio_base.h"
#include "reports/visualiza.h"
#include "support/janelas.h"

namespace {

// Sample report built entirely in its constructor: the column heads, a group on "classe" with
// header and footer, the detail band, and an in-memory source of 64 rows.
class RelatorioAmostra : public RelatorioBase {
public:
    RelatorioAmostra()
        : RelatorioBase(formularioRelatorio(2))
    {
        // One bold font shared by every column head, by the group header's labels and fields, and
        // by the footer count.
        const QFont negrito = rel::fonteTexto(12, true);
        rel::Banda& colunas = bandaCabecalhoColunas(20);
        colunas.bordas = rel::borda::Topo | rel::borda::Base;
        // The label x offsets 0, 56, 312 and 428, with widths 50, 250, 110 and 290, match the
        // detail fields below, so each head sits over its column.
        colunas.rotulo(0, 3, 50, QStringLiteral("Código"), negrito).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        colunas.rotulo(56, 3, 250, QStringLiteral("Nome"), negrito);
        colunas.rotulo(312, 3, 110, QStringLiteral("Celular"), negrito).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        colunas.rotulo(428, 3, 290, QStringLiteral("Observações"), negrito);

        // The report is grouped on the field "classe". Rows are added in class order (c = i / 16),
        // so each class forms one run of 16 rows.
        rel::Grupo& classe = grupo(QStringLiteral("classe"));
        rel::Banda& cabecalhoGrupo = classe.cabecalho(24);
        cabecalhoGrupo.rotulo(0, 5, 60, QStringLiteral("Código:"), negrito);
        cabecalhoGrupo.campo(60, 5, 40, QStringLiteral("classe"), negrito);
        cabecalhoGrupo.rotulo(110, 5, 60, QStringLiteral("Classe:"), negrito);
        cabecalhoGrupo.campo(170, 5, 400, QStringLiteral("dclasse"), negrito);

        rel::Banda& detalhe = bandaDetalhe(19);
        detalhe.bordas = rel::borda::Base;
        detalhe.campo(0, 2, 50, QStringLiteral("codigo")).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        detalhe.campo(56, 2, 250, QStringLiteral("nome"));
        detalhe.campo(312, 2, 110, QStringLiteral("celular")).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        // The notes column is the memo field, which carries the long note that wraps on rows where
        // i % 5 == 2.
        detalhe.campoMemo(428, 2, 290, QStringLiteral("obs"));
        // The vertical separators at x 53, 309 and 425 fall in the gaps between columns; for
        // example, 53 lies between 0+50 and 56. Each is marked esticaComBanda.
        for (const double x : { 53.0, 309.0, 425.0 })
            detalhe.linha(x, 0, x, 19).esticaComBanda = true;

        rel::Banda& rodapeGrupo = classe.rodape(26);
        // The footer figure uses rel::conta() with a text prefix, giving the count of pupils at
        // the foot of each class.
        rodapeGrupo.figura(0, 6, 300, rel::conta(), QStringLiteral("Total de Alunos = "), negrito);

        static const char* const nomes[] = {
            "Ana Beatriz Moreira",
            "Benedito Carvalho",
            "Cláudia Regina Souza",
            "Daniel Augusto Lima",
            "Elaine Cristina Reis",
            "Fábio Henrique Rocha",
            "Gabriela Nogueira",
            "Hélio Batista",
            "Irene Conceição",
            "João Pedro Alves",
            "Karina Teixeira",
            "Luiz Fernando Dias",
        };
        // Four classes for 64 rows: c = i / 16 runs from 0 to 3, so classes[c] stays in range. The
        // class code is c + 2; for example, i = 20 gives c = 1, code "3" and "JUVENIS".
        static const char* const classes[] = { "PRIMÁRIOS", "JUVENIS", "ADULTOS A", "ADULTOS B" };
        auto fonte = std::make_unique<rel::FonteMemoria>(
            QStringList { "classe", "dclasse", "codigo", "nome", "celular", "obs" });
        for (int i = 0; i < 64; ++i) {
            const int c = i / 16;
            // The long note is checked first, so it wins when both tests hold. For i = 17, 17 % 5
            // == 2 and 17 % 7 == 3, and the row gets the long note. Rows matching neither test get
            // no note.
            const QString obs = i % 5 == 2 ? QStringLiteral("Estuda a lição em casa com a família; pediu visita "
                                                            "do professor e material para o filho menor.")
                : i % 7 == 3               ? QStringLiteral("Transferido de outra igreja.")
                                           : QString();
            // Values follow the column list above. codigo is 101+i padded to four digits (i = 0
            // gives "0101"). Names cycle every 12 rows. celular is empty where i % 4 == 1 (for
            // example i = 5); otherwise it is built from 8100+i and 4321+7i.
            fonte->adiciona({ QString::number(c + 2), QString::fromUtf8(classes[c]),
                QStringLiteral("%1").arg(101 + i, 4, 10, QLatin1Char('0')), QString::fromUtf8(nomes[i % 12]),
                i % 4 == 1 ? QString() : QStringLiteral("(19) 9%1-%2").arg(8100 + i).arg(4321 + 7 * i), obs });
        }
        // Ownership of the source passes to the report before the header is filled.
        defineFonte(std::move(fonte));
        preencheCabecalho();
    }
};

/// The report and its preview, destroyed in that order's reverse.
struct PreviaAmostra {
    // Declared before janela, so the window is destroyed first and the report outlives the preview
    // built from its pages.
    RelatorioAmostra relatorio;
    std::unique_ptr<rel::VisualizaRelatorio> janela;
};

} // namespace

void registraJanelasRelatorios(std::vector<EntradaJanela>& lista)
{
    lista.push_back({ QStringLiteral("VisualizaRelatorio"), [] {
                         // The shared_ptr inside JanelaAberta keeps the report and the window
                         // alive for as long as the caller holds the entry.
                         auto previa = std::make_shared<PreviaAmostra>();
                         // Progress display is turned off; prepara then builds the pages handed to
                         // the preview window.
                         previa->relatorio.mostraProgresso = false;
                         previa->relatorio.prepara();
                         previa->janela = std::make_unique<rel::VisualizaRelatorio>(previa->relatorio.paginas());
                         previa->janela->resize(1000, 760);
                         return JanelaAberta { previa, previa->janela.get() };
                     } });
}
