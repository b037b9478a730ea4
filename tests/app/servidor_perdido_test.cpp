// The server lost while the main window is open.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/principal.h"
#include "secretaria/profissao.h"
#include "support/fixture.h"
#include "support/servidor.h"
#include "widgets/dialogos.h"
#include <QTest>

namespace {

class ServidorPerdido : public TesteBanco {
public:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(servidorProprio::comando("start"));
        TesteBanco::SetUpTestSuite();
    }
    static void TearDownTestSuite() { servidorProprio::comando("stop"); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(servidorProprio::comando("start"));
        TesteBanco::SetUp();
        banco::insere("nupass",
            { { "codigo", "1" }, { "igreja", "1" }, { "ativo", "S" }, { "nome", "SUPERVISOR" }, { "senha", "X" } });
        banco::insere("profissao", { { "descricao", "PEDREIRO" }, { "igreja", "1" }, { "ativo", "S" } });
    }
    static void para() { ASSERT_TRUE(servidorProprio::comando("stop")); }
};

std::vector<QString> tentativas(int n)
{
    std::vector<QString> r;
    for (int i = 1; i <= n; ++i)
        r.push_back(QStringLiteral("Servidor Ocupado. Tentativa %1 de 30").arg(i));
    return r;
}

TEST_F(ServidorPerdido, KeepAliveEndsTheProgramAfterTheSeventhFailure)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    ASSERT_EQ(p.tagTempo, 1);
    para();
    // The timer itself runs the check.
    for (int i = 0; i < 200 && !programaEncerrado(); ++i)
        QTest::qWait(50);
    std::vector<QString> esperado = tentativas(7);
    esperado.push_back(QStringLiteral("Falha de conexão com o Servidor"));
    EXPECT_EQ(roteiro().textos(), esperado);
    EXPECT_TRUE(programaEncerrado());
    // The timer goes on, the mouse still moves: nothing more is said.
    p.tempoc_agoraTimer();
    QMouseEvent mover(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.fundo, &mover);
    EXPECT_EQ(roteiro().textos(), esperado);
}

TEST_F(ServidorPerdido, ServerBackBeforeTheSeventhAttemptAndTheNextActionWorks)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    para();
    roteiro().aoMostrar = [](const Roteiro::Caixa&) {
        if (roteiro().caixas.size() == 3)
            servidorProprio::comando("start");
    };
    p.tempoc_agoraTimer();
    EXPECT_EQ(roteiro().textos(), tentativas(3));
    EXPECT_FALSE(programaEncerrado());
    roteiro().limpa();

    int linhas = -1;
    tela::quandoAbrir(QStringLiteral("frmprofissao"), [&](QDialog*) { linhas = data10->mytudo.recordCount(); });
    p.item(QStringLiteral("0.3"))->trigger();
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(roteiro().caixas.empty());
}

TEST_F(ServidorPerdido, SaveWithTheServerGoneIsNeverReportedAsDone)
{
    for (int modo : { 1, 2 }) {
        SetUp();
        data10->mymostra.setSql(sqlEditar(cadastroProfissao(), QStringLiteral("1")));
        data10->mymostra.open();
        Tfrmcadprofissao cad;
        cad.setTag(modo);
        cad.show();
        tela::processa();
        cad.Edit4->setText(QStringLiteral("PEDREIRO CHEFE"));
        para();
        cad.BitBtn1->click();
        tela::processa();
        // The failure is shown; the window neither clears for the next record nor closes as saved.
        EXPECT_FALSE(roteiro().erros().empty()) << modo;
        EXPECT_TRUE(cad.isVisible()) << modo;
        EXPECT_EQ(cad.Edit4->text(), QStringLiteral("PEDREIRO CHEFE")) << modo;
        cad.hide();
        ASSERT_TRUE(servidorProprio::comando("start"));
        EXPECT_EQ(banco::valor(QStringLiteral("select count(*) from profissao where descricao='PEDREIRO CHEFE'")),
            QStringLiteral("0"));
    }
}

} // namespace
