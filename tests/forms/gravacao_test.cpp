// Saves over a link that loses things, and texts the server would cut short.
#include <QLineEdit>
#include <QPushButton>

#include "data/erro.h"
#include "secretaria/profissao.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/revezamento.h"

namespace {

class Gravacao : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("profissao", { { "descricao", "PEDREIRO" }, { "igreja", "1" }, { "ativo", "S" } });
    }
    static QString quantas(const QString& descricao)
    {
        return banco::valor("select count(*) from profissao where descricao='" + descricao + "'");
    }
};

// The server runs the insert and its answer is lost: after reconnecting the
// marker says it is done. One row, no message, the window goes on as after a
// save (cleared, or handing back the new code), and the browse list emptied
// by the reconnection is read again with its caption.
TEST_F(Gravacao, AnInsertWhoseAnswerIsLostIsStoredOnceAndShownAsSaved)
{
    Revezamento link;
    conectaPeloRevezamento(link);
    {
        apoio::ListaEdicao<Tfrmprofissao, Tfrmcadprofissao> t;
        ASSERT_TRUE(t.lista.windowTitle().endsWith(" = 1"));
        bool limpa = false;
        tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [&](Tfrmcadprofissao* cad) {
            cad->Edit4->setText("SERVENTE");
            link.perdeResposta("COMMIT");
            cad->BitBtn1->click();
            limpa = cad->Edit4->text().isEmpty();
            cad->BitBtn2->click();
        });
        t.lista.incluir->click();
        EXPECT_EQ(link.perdas(), 1);
        EXPECT_TRUE(limpa) << "cleared for the next record";
        EXPECT_TRUE(roteiro().caixas.empty());
        EXPECT_EQ(quantas("SERVENTE"), "1");
        EXPECT_EQ(t.lista.consulta().recordCount(), 2);
        EXPECT_TRUE(t.lista.windowTitle().endsWith(" = 2")) << t.lista.windowTitle().toStdString();
    }

    // Mode 3 hands back the new row's code, which the lost answer carried.
    Tfrmcadprofissao cad;
    cad.setTag(3);
    cad.show();
    tela::processa();
    cad.Edit4->setText("PINTOR");
    link.perdeResposta("COMMIT");
    cad.BitBtn1->click();
    EXPECT_EQ(link.perdas(), 2);
    EXPECT_TRUE(roteiro().caixas.empty());
    EXPECT_FALSE(cad.isVisible());
    EXPECT_EQ(quantas("PINTOR"), "1");
    EXPECT_EQ(cad.codcad->text(), banco::valor("select codigo from profissao where descricao='PINTOR'"));

    // The save lost before the server saw it goes once more, whole.
    cad.setTag(1);
    cad.show();
    tela::processa();
    cad.Edit4->setText("SERVENTE CHEFE");
    link.perdePedido("COMMIT");
    cad.BitBtn1->click();
    EXPECT_EQ(link.perdas(), 3);
    EXPECT_TRUE(roteiro().caixas.empty());
    EXPECT_EQ(cad.Edit4->text(), "");
    EXPECT_EQ(quantas("SERVENTE CHEFE"), "1");
    cad.hide();
}

// A text longer than its column, which the server would store cut short with
// a warning, fails the save: nothing stored, the field's label in the message
// where the window knows it. A warning of another kind ('' in a number) does not.
TEST_F(Gravacao, ATextTheServerWouldCutShortFailsItsSave)
{
    // Direct writes: one alone, and the second of a run whose first is fine;
    // checked by the procedure of the church's database (its account) and, on
    // a database without it (the shared account), by the block.
    const QString longo(120, QChar('X'));
    for (const bool procedimento : { true, false }) {
        SCOPED_TRACE(procedimento ? "procedure" : "block");
        if (procedimento)
            banco::conectaComoIgreja("1");
        else
            banco::conectaDataModule();
        EXPECT_EQ(data10->mysqldata.guardaPorProcedimento, procedimento);
        try {
            data10->executa("UPDATE profissao SET descricao='" + longo + "' where igreja='1'");
            ADD_FAILURE() << "accepted";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.mensagem(), kTextoMaior);
            EXPECT_EQ(e.coluna(), "descricao");
            EXPECT_EQ(e.codigo(), kErroTextoMaior);
        }
        try {
            data10->enviaLote({ { &data10->exemysql, "UPDATE profissao SET ativo='N'" },
                { &data10->exemysql, "UPDATE profissao SET descricao='" + longo + "'" } });
            ADD_FAILURE() << "accepted";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.codigo(), kErroTextoMaior);
        }
        EXPECT_EQ(banco::linhas("select ativo,descricao from profissao"), QStringList { "S|PEDREIRO" });
    }
    data10->executa("UPDATE profissao SET id='' where igreja='1'");
    EXPECT_EQ(banco::valor("select id from profissao"), "0");

    // Through the window: the column narrower than the window knew.
    Tfrmcadprofissao cad;
    cad.setTag(1);
    cad.show();
    tela::processa();
    banco::executa("ALTER TABLE profissao MODIFY descricao VARCHAR(5) NOT NULL DEFAULT ''");
    cad.Edit4->setText("SERVENTE");
    cad.BitBtn1->click();
    banco::executa("ALTER TABLE profissao MODIFY descricao VARCHAR(100) NOT NULL DEFAULT ''");
    EXPECT_EQ(roteiro().erros(), std::vector<QString> { "Texto maior do que o campo comporta: Descrição" });
    EXPECT_EQ(cad.Edit4->text(), "SERVENTE") << "not cleared: not saved";
    EXPECT_EQ(banco::valor("select count(*) from profissao"), "1");
    cad.hide();
}

} // namespace
