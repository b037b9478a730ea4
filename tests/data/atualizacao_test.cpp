// Upgrading an installed database: tools/atualiza-banco.sh applied to a
// database as it was installed before the first step must give the database a
// new installation gets from db/schema.sql, keeping the rows it held.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "app/senha.h"
#include "support/banco.h"

namespace {

QString leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("não abriu " + caminho).toStdString());
    return QString::fromUtf8(f.readAll());
}

struct Saida {
    int codigo = -1;
    QString texto;
};

/// Runs the upgrade script as the administrator through the private server's socket.
Saida atualiza(const QString& bd)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
        { QStringLiteral(REDILON_FONTE "/tools/atualiza-banco.sh"), QStringLiteral("--no-defaults"),
            QStringLiteral("-S"), qEnvironmentVariable("MYSQL_UNIX_PORT"), QStringLiteral("-uroot"), bd });
    p.waitForFinished(120000);
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll()) };
}

/// Every table's definition (auto-increment counters aside), by table name.
QStringList estrutura(const QString& bd)
{
    static const QRegularExpression contador(QStringLiteral(" AUTO_INCREMENT=\\d+"));
    QStringList r;
    for (const QString& t : banco::linhas("SHOW TABLES FROM " + bd))
        r << banco::linhas("SHOW CREATE TABLE " + bd + "." + t).join('\n').replace(contador, QString());
    return r;
}

class Atualizacao : public ::testing::Test {
protected:
    const QString velho = banco::nome() + "_velho";
    const QString novo = banco::nome() + "_novo";

    void SetUp() override
    {
        cria(velho, leArquivo(REDILON_FONTE "/tests/data/esquema_inicial.sql"));
        cria(novo, leArquivo(REDILON_FONTE "/db/schema.sql"));
    }
    void TearDown() override
    {
        banco::executa("DROP DATABASE IF EXISTS " + velho + "; DROP DATABASE IF EXISTS " + novo);
        for (const QString& bd : banco::linhas("SHOW DATABASES LIKE '" + velho + "\\_igreja%'"))
            banco::executa("DROP DATABASE " + bd);
        // The rights the upgrade gave on the dropped databases' procedures and accounts.
        banco::executa("DELETE FROM mysql.procs_priv WHERE Db IN ('" + velho + "', '" + novo + "'); FLUSH PRIVILEGES");
        for (const QString& conta :
            banco::linhas("SELECT User FROM mysql.user WHERE User LIKE '" + velho + "\\_igreja%'"))
            banco::executa("DROP USER '" + conta + "'@'%'");
    }

    static void cria(const QString& bd, const QString& esquema)
    {
        banco::executa("DROP DATABASE IF EXISTS " + bd + "; CREATE DATABASE " + bd
            + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci; USE " + bd + ";SET FOREIGN_KEY_CHECKS=0;" + esquema
            + "\nUSE " + banco::nome());
    }
};

TEST_F(Atualizacao, OldDatabaseUpgradedEqualsANewOneAndKeepsItsRows)
{
    // Logins that collide under the column's collation, as two workstations left them.
    banco::executa("INSERT INTO " + velho
        + ".nupass (codigo, igreja, nome, senha, nivel) VALUES"
          " (3, 1, 'ANA', 'X', 1), (5, 2, 'ana', 'Y', 1), (7, 1, 'ANA ', 'Z', 1), (9, 1, 'JOSE', 'W', 1);"
          "INSERT INTO "
        + velho
        + ".membro (codigo, igreja, nome) VALUES (4, 1, 'MARIA');"
          // A roll call two workstations saved at once: the same student and class twice on one date.
          "INSERT INTO "
        + velho
        + ".chamada (codigo, aluno, dtchamada, presenca) VALUES"
          " (1, 4, '2026-10-03', 'F'), (2, 6, '2026-10-03', 'J'), (3, 4, '2026-10-03', 'P'), (4, 4, '2026-10-10', 'F');"
          "INSERT INTO "
        + velho
        + ".apontamentos (codigo, codclasse, dtchamada, p01) VALUES"
          " (1, 3, '2026-10-03', '2'), (2, 3, '2026-10-03', '5'), (3, 4, '2026-10-03', '1');"
          "INSERT INTO "
        + velho + ".configura (codigo, versao, versaoescrita) VALUES (1, 'v32a', '3.2a')");

    const Saida s = atualiza(velho);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_EQ(estrutura(velho), estrutura(novo));
    EXPECT_EQ(banco::linhas("SELECT passo FROM " + velho + ".atualizacao_banco ORDER BY passo"),
        banco::linhas("SELECT passo FROM " + novo + ".atualizacao_banco ORDER BY passo"));

    // The lowest code keeps the login; the others become distinct, nobody is lost.
    EXPECT_EQ(banco::linhas("SELECT codigo, nome, senha FROM " + velho + ".nupass ORDER BY codigo"),
        QStringList({ "3|ANA|X", "5|ana#5|Y", "7|ANA#7|Z", "9|JOSE|W" }));
    EXPECT_EQ(banco::valor("SELECT nome FROM " + velho + ".membro WHERE codigo=4"), "MARIA");
    // The last step asks for this program: older workstations are told to upgrade.
    EXPECT_EQ(banco::valor("SELECT versao FROM " + velho + ".configura WHERE codigo=1"), Tfrmsenha::versaoPrograma());
    // Of repeated roll-call rows the one written last stays, and a repeat is refused from now on.
    EXPECT_EQ(banco::linhas("SELECT codigo, aluno, dtchamada, presenca FROM " + velho + ".chamada ORDER BY codigo"),
        QStringList({ "2|6|2026-10-03|J", "3|4|2026-10-03|P", "4|4|2026-10-10|F" }));
    EXPECT_EQ(banco::linhas("SELECT codigo, codclasse, p01 FROM " + velho + ".apontamentos ORDER BY codigo"),
        QStringList({ "2|3|5", "3|4|1" }));
    EXPECT_THROW(banco::executa("INSERT INTO " + velho + ".chamada (aluno, dtchamada) VALUES (6, '2026-10-03')"),
        std::runtime_error);
    EXPECT_THROW(
        banco::executa("INSERT INTO " + velho + ".apontamentos (codclasse, dtchamada) VALUES (4, '2026-10-03')"),
        std::runtime_error);

    // Once applied, nothing is applied again; a new database needs nothing either.
    for (const QString& bd : { velho, novo }) {
        const Saida outra = atualiza(bd);
        EXPECT_EQ(outra.codigo, 0) << outra.texto.toStdString();
        EXPECT_TRUE(outra.texto.contains("já está atualizado")) << outra.texto.toStdString();
    }
    EXPECT_THROW(banco::executa("INSERT INTO " + velho + ".nupass (nome) VALUES ('Jose')"), std::runtime_error);
}

// Two workstations that opened the same Sabbath left two headers for a class:
// the latest stays, with every student once, the best mark kept, and one
// count row with the present students and the list counted again.
TEST_F(Atualizacao, TheSameSabbathOpenedTwiceBecomesOneBeforeItsKey)
{
    banco::executa("INSERT INTO " + velho
        + ".chamada_es (codigo, datamov, sabado, classe, trimestre, igreja) VALUES"
          " (1, '2026-01-03', '01', 3, 2, 1), (2, '2026-01-03', '01', 3, 2, 1), (3, '2026-01-03', '01', 3, 2, 1),"
          " (4, '2026-01-03', '01', 4, 2, 1), (5, '2026-01-03', '01', 3, 9, 2);"
          "INSERT INTO "
        + velho
        + ".lista_es (codigo, dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, igreja) VALUES"
          " (1, '2026-01-03', '01', 10, 'P', 'N', 1, 3, 2, 1), (2, '2026-01-03', '01', 11, 'F', 'N', 1, 3, 2, 1),"
          " (3, '2026-01-03', '01', 10, 'F', 'N', 2, 3, 2, 1), (4, '2026-01-03', '01', 12, 'J', 'N', 2, 3, 2, 1),"
          " (5, '2026-01-03', '01', 10, 'F', 'N', 3, 3, 2, 1), (6, '2026-01-03', '01', 11, 'F', 'S', 3, 3, 2, 1),"
          " (7, '2026-01-03', '01', 20, 'F', 'N', 4, 4, 2, 1), (8, '2026-01-03', '01', 30, 'P', 'N', 5, 3, 9, 2);"
          "INSERT INTO "
        + velho
        + ".chamada_aponta (codigo, chamada, datamov, sabado, classe, trimestre, igreja, p02, p03) VALUES"
          " (1, 1, '2026-01-03', '01', 3, 2, 1, 5, NULL), (2, 2, '2026-01-03', '01', 3, 2, 1, NULL, 7),"
          " (3, 3, '2026-01-03', '01', 3, 2, 1, 1, NULL), (4, 4, '2026-01-03', '01', 4, 2, 1, NULL, NULL),"
          " (5, 5, '2026-01-03', '01', 3, 9, 2, NULL, NULL)");

    const Saida s = atualiza(velho);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_EQ(estrutura(velho), estrutura(novo));
    EXPECT_EQ(
        banco::linhas("SELECT codigo FROM " + velho + ".chamada_es ORDER BY codigo"), QStringList({ "3", "4", "5" }));
    EXPECT_EQ(
        banco::linhas("SELECT chamada, aluno, presenca, contato FROM " + velho + ".lista_es ORDER BY chamada, aluno"),
        QStringList({ "3|10|P|N", "3|11|F|S", "3|12|J|N", "4|20|F|N", "5|30|P|N" }));
    EXPECT_EQ(banco::linhas(
                  "SELECT codigo, chamada, p01, numalunos, p02, p03 FROM " + velho + ".chamada_aponta ORDER BY codigo"),
        QStringList({ "3|3|1|3|1|7", "4|4|NULL|NULL|NULL|NULL", "5|5|NULL|NULL|NULL|NULL" }));
    EXPECT_THROW(
        banco::executa("INSERT INTO " + velho + ".chamada_es (datamov, classe, igreja) VALUES ('2026-01-03', 4, 1)"),
        std::runtime_error);
}

TEST_F(Atualizacao, AFailedStepStopsTheRunAndIsRetriedNextTime)
{
    // The step that makes the login unique cannot drop an index that is gone.
    banco::executa("ALTER TABLE " + velho + ".nupass DROP KEY ix_nupass_nome");
    const Saida falha = atualiza(velho);
    EXPECT_NE(falha.codigo, 0);
    EXPECT_TRUE(falha.texto.contains("FALHA no passo 001_login_unico")) << falha.texto.toStdString();
    EXPECT_EQ(banco::linhas("SELECT passo FROM " + velho + ".atualizacao_banco"), QStringList());
    EXPECT_EQ(banco::valor("SHOW TABLES FROM " + velho + " LIKE 'marca_gravacao'"), "");

    banco::executa("ALTER TABLE " + velho + ".nupass ADD KEY ix_nupass_nome (nome)");
    const Saida s = atualiza(velho);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_EQ(estrutura(velho), estrutura(novo));
}

} // namespace

// The churches of an installed database get their own accounts and views, and
// the workstations' shared account is left able only to sign in.
TEST_F(Atualizacao, EachChurchGetsItsAccountAndTheSharedAccountOnlySignsIn)
{
    banco::executa("INSERT INTO " + velho
        + ".igreja (codigo, descricao) VALUES (1, 'A'), (2, 'B');"
          "INSERT INTO "
        + velho
        + ".membro (codigo, igreja, nome) VALUES (1, 1, 'ANA'), (2, 2, 'JOSE');"
          "INSERT INTO "
        + velho
        + ".nupass (codigo, igreja, nome, senha) VALUES (1, 2, 'ADMIN2', 'X');"
          "GRANT SELECT, INSERT, UPDATE, DELETE ON "
        + velho + ".* TO 'pradoweb_igreja'@'localhost'");

    const Saida s = atualiza(velho);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_EQ(banco::linhas("SELECT igreja, usuario, banco FROM " + velho + ".acesso_igreja ORDER BY igreja"),
        QStringList(
            { "1|" + velho + "_igreja1|" + velho + "_igreja1", "2|" + velho + "_igreja2|" + velho + "_igreja2" }));
    EXPECT_EQ(banco::linhas("SELECT codigo FROM " + velho + "_igreja2.membro"), QStringList({ "2" }));
    const QString direitos = banco::linhas("SHOW GRANTS FOR 'pradoweb_igreja'@'localhost'").join('\n');
    EXPECT_FALSE(direitos.contains("ON `" + velho + "`.*")) << direitos.toStdString();
    EXPECT_TRUE(direitos.contains("EXECUTE ON PROCEDURE `" + velho + "`.`entrada_usuario`")) << direitos.toStdString();
    // Each church's database has the write check of its own, which its account may call.
    const QString daIgreja = banco::linhas("SHOW GRANTS FOR '" + velho + "_igreja2'@'%'").join('\n');
    EXPECT_TRUE(daIgreja.contains("EXECUTE ON PROCEDURE `" + velho + "_igreja2`.`guarda_texto`"))
        << daIgreja.toStdString();

    // A table a later step adds reaches each church through a view of its own
    // rows the next time the database is brought up to date.
    banco::executa("CREATE TABLE " + velho
        + ".tabela_nova (codigo INT PRIMARY KEY, igreja INT);"
          "INSERT INTO "
        + velho + ".tabela_nova VALUES (1, 1), (2, 2)");
    const Saida outra = atualiza(velho);
    ASSERT_EQ(outra.codigo, 0) << outra.texto.toStdString();
    EXPECT_EQ(banco::linhas("SELECT codigo FROM " + velho + "_igreja2.tabela_nova"), QStringList({ "2" }));
}
