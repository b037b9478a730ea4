// The Sabbath School summary as it is read: members in no class counted the
// way the not-enrolled report lists them, columns wide enough for their
// figures and titles, the latest Sabbath in view, and a way out.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "escola_sabatina/chamada.h"
#include "escola_sabatina/resumo_es.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/grade_codigo.h"

namespace {

class Resumo : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::executa(
            "INSERT INTO classe (codigo, igreja, ativo, numero, descricao) VALUES (3, 1, 'S', 1, 'ADULTOS')");
        // In no class: ANA (1, taken out of a class), BIA (0, never placed);
        // CAIO is in a class, DINO inactive, EVA of another church.
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe, ativo) VALUES (1, 'ANA', 1, 1, 'S'), "
                       "(2, 'BIA', 1, 0, 'S'), (3, 'CAIO', 1, 3, 'S'), (4, 'DINO', 1, 0, 'N'), (5, 'EVA', 2, 0, 'S')");
        banco::executa(
            "INSERT INTO aponta_perguntas (ativo, pergunta01, cp01) VALUES ('S', 'Estudou a lição?', 'Lição')");
        banco::executa("INSERT INTO chamada (aluno, dtchamada, presenca) VALUES (3, '2015-04-04', 'P')");
        relogio::define(QDateTime(QDate(2015, 6, 30), QTime(9, 30)));
    }
};

TEST_F(Resumo, NotEnrolledMeansClassZeroOrOneAndTheGridIsReadable)
{
    Tfrmchamadacompleta chamada;
    chamada.show();
    tela::processa();
    chamada.ComboBox2->setCurrentText("2 Trim. 2015");
    TfrmResumoES r;
    r.chamada = &chamada;
    r.show();
    tela::processa();

    EXPECT_EQ(r.Label1->text(), "Membros não Matriculados = 2");

    // Thirteen Sabbaths of one attendance pair and one question pair each.
    const ModeloGradeCodigo* m = r.NextGrid1->modelo();
    ASSERT_EQ(m->columnCount(), 3 + 13 * 4);
    EXPECT_EQ(m->texto(0, 4), "100%");
    QTableView* v = r.NextGrid1->visao();
    QFont negrito = v->font();
    negrito.setBold(true);
    const QFontMetrics letras(v->font());
    const QFontMetrics titulos(negrito);
    constexpr int kMargens = 8;
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        for (int i = 0; i <= 1; ++i) {
            const int num = colunaResumo(k, i, 1);
            EXPECT_GE(v->columnWidth(num), titulos.horizontalAdvance("Num.") + kMargens);
            EXPECT_GE(v->columnWidth(num + 1), letras.horizontalAdvance("100%") + kMargens);
            EXPECT_GE(v->columnWidth(num + 1), titulos.horizontalAdvance("Per%") + kMargens);
            const QString item = i == 0 ? "Presença" : "Lição";
            EXPECT_GE(v->columnWidth(num) + v->columnWidth(num + 1), titulos.horizontalAdvance(item) + kMargens);
        }
    }

    // Opened on the latest Sabbath: its columns in view.
    const int ultima = colunaResumo(13, 0, 1);
    EXPECT_GT(v->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(v->horizontalScrollBar()->value(), v->horizontalScrollBar()->maximum());
    const int x = v->columnViewportPosition(ultima);
    EXPECT_GE(x, 0);
    EXPECT_LE(x + v->columnWidth(ultima), v->viewport()->width());

    EXPECT_EQ(r.BitBtn1->text(), "&Sair");
    r.BitBtn1->click();
    EXPECT_FALSE(r.isVisible());
}

} // namespace
