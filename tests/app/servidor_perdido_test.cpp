// The server lost while the main window is open.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <mysql.h>

#include <QImage>
#include <QStringList>

#include "app/principal.h"
#include "secretaria/foto.h"
#include "secretaria/membro.h"
#include "secretaria/profissao.h"
#include "support/fixture.h"
#include "support/servidor.h"
#include "widgets/dialogos.h"
#include <QTest>

namespace {

// Fixture for tests that stop the server in mid-test. The server is started before the base
// fixture's suite setup, so that setup finds it running.
class ServidorPerdido : public TesteBanco {
public:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(servidorProprio::comando("start"));
        TesteBanco::SetUpTestSuite();
    }
    // The result of "stop" is not checked here, unlike in para().
    static void TearDownTestSuite() { servidorProprio::comando("stop"); }

protected:
    // The server is started again before each test because the previous test may have left it
    // stopped through para(). The seeded profession is the single row that later checks count as
    // 1.
    void SetUp() override
    {
        ASSERT_TRUE(servidorProprio::comando("start"));
        TesteBanco::SetUp();
        banco::insere("nupass",
            { { "codigo", "1" }, { "igreja", "1" }, { "ativo", "S" }, { "nome", "SUPERVISOR" }, { "senha", "X" } });
        banco::insere("profissao", { { "descricao", "PEDREIRO" }, { "igreja", "1" }, { "ativo", "S" } });
        // Signed in: the church's own account, which every reconnection uses too.
        banco::conectaComoIgreja(QStringLiteral("1"));
    }
    // Because this is an assertion inside a helper, a failed stop ends only para(), and the
    // calling test goes on.
    static void para() { ASSERT_TRUE(servidorProprio::comando("stop")); }
};

// Builds the messages expected from the retry loop, numbered from 1 up to n, always out of 30. For
// example, tentativas(2) gives "Servidor Ocupado. Tentativa 1 de 30" and "... 2 de 30". When n is
// 0 or less, the result is empty.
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
    // This is the state the keep-alive timer is expected to start from before the server goes
    // away.
    ASSERT_EQ(p.tagTempo, 1);
    para();
    // The timer itself runs the check.
    for (int i = 0; i < 200 && !programaEncerrado(); ++i)
        QTest::qWait(50);
    // The wait loop above polls 200 times at 50 ms, so it waits up to 10 s. By then the timer
    // alone must have produced exactly seven attempt messages, followed by the connection-failure
    // message.
    std::vector<QString> esperado = tentativas(7);
    esperado.push_back(QStringLiteral("Falha de conexão com o Servidor"));
    EXPECT_EQ(roteiro().textos(), esperado);
    EXPECT_TRUE(programaEncerrado());
    // The timer goes on, the mouse still moves: nothing more is said.
    p.tempoc_agoraTimer();
    // After the end, neither a further timer tick (the call just above) nor a mouse move over
    // fundo may add any message.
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
    // The hook runs as each box is shown. Restarting the server at the third box means the attempt
    // after it succeeds, so exactly three attempt messages appear and the program stays open.
    roteiro().aoMostrar = [](const Roteiro::Caixa&) {
        if (roteiro().caixas.size() == 3)
            servidorProprio::comando("start");
    };
    // Calling the timer slot directly runs the check synchronously, so every message is recorded
    // by the time it returns.
    p.tempoc_agoraTimer();
    EXPECT_EQ(roteiro().textos(), tentativas(3));
    EXPECT_FALSE(programaEncerrado());
    // The log is cleared so the empty-boxes check below counts only the menu action.
    roteiro().limpa();

    int linhas = -1;
    // The count is taken at the moment the list window opens. One row, the profession from SetUp,
    // shows that the reconnected session reads data.
    tela::quandoAbrir(QStringLiteral("frmprofissao"), [&](QDialog*) { linhas = data10->mytudo.recordCount(); });
    p.item(QStringLiteral("0.3"))->trigger();
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(roteiro().caixas.empty());
}

TEST_F(ServidorPerdido, SaveWithTheServerGoneIsNeverReportedAsDone)
{
    // Runs once with tag mode 1 and once with mode 2. SetUp is called per pass to restart the
    // server that the previous pass left stopped.
    for (int modo : { 1, 2 }) {
        SetUp();
        // The record with codigo 1 is opened before the window, as in the "profession changed"
        // case further down.
        data10->mymostra.setSql(sqlEditar(cadastroProfissao(), QStringLiteral("1")));
        data10->mymostra.open();
        Tfrmcadprofissao cad;
        cad.setTag(modo);
        cad.show();
        tela::processa();
        cad.Edit4->setText(QStringLiteral("PEDREIRO CHEFE"));
        // The server is stopped only after the edit, so the save is the only step that meets it
        // gone.
        para();
        cad.BitBtn1->click();
        tela::processa();
        // The failure is shown; the window neither clears for the next record nor closes as saved.
        EXPECT_FALSE(roteiro().erros().empty()) << modo;
        EXPECT_TRUE(cad.isVisible()) << modo;
        EXPECT_EQ(cad.Edit4->text(), QStringLiteral("PEDREIRO CHEFE")) << modo;
        cad.hide();
        // Restarted only to query, and the changed description must be in no row in either mode.
        ASSERT_TRUE(servidorProprio::comando("start"));
        EXPECT_EQ(banco::valor(QStringLiteral("select count(*) from profissao where descricao='PEDREIRO CHEFE'")),
            QStringLiteral("0"));
    }
}

// The probe travels first in the action's own exchange. With the server
// stopped before the action, the reconnection's messages appear and the
// action then runs once.
TEST_F(ServidorPerdido, TheProbeRidesWithTheActionAndAConnectionFoundGoneIsReopenedForIt)
{
    using Comeca = std::function<void()>;
    // One action under test. acao receives comeca and calls it just before the step being
    // measured, so opening windows happens with the server up and outside the recorded log.
    struct Caso {
        const char* nome;
        std::function<void(const Comeca&)> acao;
        QString efeito; // a SELECT on the side connection and the value it gives after the action
        QString esperado;
    };
    const Caso casos[] = {
        { "professions list",
            [](const Comeca& comeca) {
                Tfrmcadprofissao cad;
                // The list window is created with cad as its parent.
                Tfrmprofissao lista(&cad);
                comeca();
                lista.show();
                tela::processa();
                EXPECT_EQ(data10->mytudo.recordCount(), 1);
            },
            "select count(*) from profissao", "1" },
        { "profession changed",
            [](const Comeca& comeca) {
                data10->mymostra.setSql(sqlEditar(cadastroProfissao(), QStringLiteral("1")));
                data10->mymostra.open();
                Tfrmcadprofissao cad;
                cad.setTag(2);
                cad.show();
                tela::processa();
                cad.Edit4->setText(QStringLiteral("PEDREIRO CHEFE"));
                comeca();
                cad.BitBtn1->click();
                // In mode 2 a successful save closes the window.
                EXPECT_FALSE(cad.isVisible());
            },
            "select group_concat(descricao) from profissao", "PEDREIRO CHEFE" },
        { "profession inserted",
            [](const Comeca& comeca) {
                Tfrmcadprofissao cad;
                cad.setTag(1);
                cad.show();
                tela::processa();
                cad.Edit4->setText(QStringLiteral("SERVENTE"));
                comeca();
                cad.BitBtn1->click();
                EXPECT_EQ(cad.Edit4->text(), QString()) << "cleared for the next record";
            },
            "select group_concat(descricao order by codigo) from profissao", "PEDREIRO,SERVENTE" },
    };
    // Every case runs twice: with the server up, and with the server stopped inside comeca. That
    // makes six runs, each with its own SetUp.
    for (const bool parado : { false, true }) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (parado ? ", server stopped first" : ""));
            SetUp();
            unsigned long long idas = 0;
            // When parado is true, comeca stops the server and installs a hook that restarts it at
            // the second box, which gives two attempt messages. In both runs it then clears the
            // exchange log and remembers idas, so both cover only the action.
            caso.acao([&] {
                if (parado) {
                    para();
                    roteiro().aoMostrar = [](const Roteiro::Caixa&) {
                        if (roteiro().caixas.size() == 2)
                            servidorProprio::comando("start");
                    };
                }
                data10->mysqldata.registro().clear();
                idas = data10->mysqldata.idas();
            });
            // The hook is removed before the checks so that no later box restarts the server.
            roteiro().aoMostrar = nullptr;
            EXPECT_TRUE(roteiro().erros().empty());
            EXPECT_EQ(banco::valor(caso.efeito), caso.esperado);
            // With the server stopped first, the log also holds the reconnection's traffic. Only
            // the messages and the effect are checked, and the run moves on.
            if (parado) {
                EXPECT_EQ(roteiro().textos(), tentativas(2));
                continue;
            }
            EXPECT_TRUE(roteiro().caixas.empty());
            const auto& log = data10->mysqldata.registro();
            // With the server up, exactly two statements are logged. The first is the probe on
            // myaxconecta, the select on nupass. The second is the action's own query, on another
            // consulta. An idas difference of 1 means both went in a single exchange.
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[0].consulta, QStringLiteral("myaxconecta"));
            EXPECT_EQ(log[0].sql, QStringLiteral("select nupass.codigo from nupass limit 0,1"));
            EXPECT_NE(log[1].consulta, QStringLiteral("myaxconecta"));
            EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "the probe in the action's own exchange";
        }
    }
}

// The connection killed between the exchanges of a save: the member's row
// written in the first goes with the transaction, and no success is shown.
TEST_F(ServidorPerdido, AConnectionKilledInTheMiddleOfASaveLeavesNothingWritten)
{
    // Family codigo 1 exists, so the "1" typed into Edit5 refers to a stored row.
    banco::insere("familia", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" } });
    Tfrmcadmembro cad;
    cad.setTag(3);
    cad.show();
    tela::processa();
    cad.Edit4->setText(QStringLiteral("MARIA"));
    cad.Edit5->setText(QStringLiteral("1"));
    QImage foto(30, 40, QImage::Format_RGB32);
    foto.fill(Qt::red);
    // The image makes the save include a row in fotos, the table the other session locks.
    cad.Image1->defineImagem(foto);

    // Another session holds the photo table: the photo's row, sent in the
    // save's last exchange, waits; that session then kills the program's.
    std::atomic<bool> travada { false };
    std::atomic<bool> matou { false };
    // Finds the program's session by its user while it is waiting on a metadata lock, that is,
    // blocked by the lock on fotos.
    const QByteArray procura = "select id from information_schema.processlist where user='"
        + data10->mysqldata.usuario.toUtf8() + "' and state like '%metadata lock%'";
    // A separate client connection, as root on localhost, locks fotos for writing. It then polls
    // every 25 ms, up to 400 times (10 s), and kills the first blocked session it finds before
    // unlocking.
    std::thread outra([&] {
        MYSQL* m = mysql_init(nullptr);
        const QByteArray nome = banco::nome().toUtf8();
        if (mysql_real_connect(m, "localhost", "root", "", nome.constData(), 0, nullptr, 0)
            && mysql_query(m, "LOCK TABLES fotos WRITE") == 0) {
            travada = true;
            for (int i = 0; i < 400 && !matou; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
                if (mysql_query(m, procura.constData()) != 0)
                    break;
                MYSQL_RES* r = mysql_store_result(m);
                if (MYSQL_ROW linha = r ? mysql_fetch_row(r) : nullptr) {
                    const QByteArray mata = QByteArray("KILL CONNECTION ") + linha[0];
                    matou = mysql_query(m, mata.constData()) == 0;
                }
                if (r)
                    mysql_free_result(r);
            }
            mysql_query(m, "UNLOCK TABLES");
        }
        // travada is set even when connecting or locking failed, so the wait below ends. In that
        // case matou stays false and the assertion after join stops the test.
        travada = true;
        mysql_close(m);
        // Each thread that used the MySQL C API releases its per-thread client state before
        // exiting.
        mysql_thread_end();
    });
    // The click must wait until the lock is held, or the photo's row could be written before
    // anything blocks it.
    while (!travada)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The click runs the save on this thread, and the save returns only after its connection has
    // been killed.
    cad.BitBtn1->click();
    outra.join();
    ASSERT_TRUE(matou);
    EXPECT_FALSE(roteiro().erros().empty());
    EXPECT_TRUE(cad.isVisible()) << "mode 3 closes only after a save";
    // An empty codcad means no member code was assigned.
    EXPECT_EQ(cad.codcad->text(), QString());
    // Zero members and zero photos: the member row sent in an earlier exchange was undone together
    // with the transaction.
    EXPECT_EQ(banco::valor(QStringLiteral("select count(*) from membro")), QStringLiteral("0"));
    EXPECT_EQ(banco::valor(QStringLiteral("select count(*) from fotos")), QStringLiteral("0"));
    cad.hide();
}

} // namespace
