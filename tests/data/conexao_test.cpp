/*
 * These tests cover how the data module behaves when its database server stops. Each test starts a
 * server of its own, opens a Tdata10 on it and creates the nupass table. It then clears the
 * recorded message boxes and resets the ended flag. TearDown frees the module and stops the
 * server. One test expects seven retry boxes and a final notice after one failed check. The other
 * expects c_agora to reconnect silently after a restart.
 */
#include <memory>

#include <QProcess>

#include "support/fixture.h"
#include "support/servidor.h"

namespace {

// c_agora against a server of its own, so stopping it touches no other test.
class ConexaoPerdida : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor("start");
        m_dm = std::make_unique<Tdata10>();
        m_dm->mysqldata.host = "localhost";
        m_dm->mysqldata.senha = "redilon-demo";
        m_dm->mysqldata.banco = "pradoweb_ovil";
        m_dm->mysqldata.open();
        // QProcess::execute blocks until the client exits, so the table already exists when the
        // test body runs.
        QProcess::execute("mariadb",
            { "--no-defaults", "-S", servidorProprio::socket(), "-uroot", "pradoweb_ovil", "-e",
                "CREATE TABLE IF NOT EXISTS nupass (codigo INT)" });
        // Cleared after opening, so boxes recorded during setup are not counted by the tests.
        roteiro().limpa();
        reiniciaEncerramento();
    }
    void TearDown() override
    {
        // The module is freed while the server is still up, so its connection closes against a
        // live server.
        m_dm.reset();
        servidor("stop");
    }
    // ASSERT_TRUE inside a void helper returns only from the helper; the caller keeps going, but
    // the test is already marked failed.
    static void servidor(const char* acao) { ASSERT_TRUE(servidorProprio::comando(acao)); }

    std::unique_ptr<Tdata10> m_dm;
};

TEST_F(ConexaoPerdida, SevenMessagesThenTheProgramEnds)
{
    // The check sent at once (the keep-alive's); an action's carries its probe.
    m_dm->verificaAgora();
    EXPECT_TRUE(roteiro().caixas.empty());
    servidor("stop");
    m_dm->verificaAgora();
    // A single check against the stopped server records all eight boxes before it returns.
    ASSERT_EQ(roteiro().caixas.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(roteiro().caixas[size_t(i)].titulo, "Erro de Conexão");
        // i + 1 because the retry counter in the text starts at 1.
        EXPECT_EQ(roteiro().caixas[size_t(i)].texto, QString("Servidor Ocupado. Tentativa %1 de 30").arg(i + 1));
    }
    // Before ending, the program says so once.
    EXPECT_EQ(roteiro().caixas[7].titulo, "Seu programa será finalizado!");
    EXPECT_EQ(roteiro().caixas[7].texto, "Falha de conexão com o Servidor");
    EXPECT_EQ(roteiro().caixas[7].tipo, Roteiro::Tipo::Informa);
    EXPECT_TRUE(programaEncerrado());
    // Once the program has ended, a further check adds no box.
    m_dm->verificaAgora();
    EXPECT_EQ(roteiro().caixas.size(), 8u);
}

TEST_F(ConexaoPerdida, ReconnectsWhenTheServerIsBack)
{
    // The restart leaves the module's open connection stale; c_agora must replace it without any
    // message.
    servidor("stop");
    servidor("start");
    m_dm->myaux.setSql("select 1 as um");
    m_dm->c_agora();
    EXPECT_TRUE(roteiro().caixas.empty());
    EXPECT_FALSE(programaEncerrado());
    m_dm->myaux.open();
    // Reading the row back shows the renewed connection serves queries.
    EXPECT_EQ(m_dm->myaux.texto("um"), "1");
}

} // namespace
