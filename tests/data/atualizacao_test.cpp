// Upgrading an installed database: tools/atualiza-banco.sh applied to a
// database as it was installed before the first step must give the database a
// new installation gets from db/schema.sql, keeping the rows it held.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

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
        + velho + ".membro (codigo, igreja, nome) VALUES (4, 1, 'MARIA')");

    const Saida s = atualiza(velho);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_EQ(estrutura(velho), estrutura(novo));
    EXPECT_EQ(banco::linhas("SELECT passo FROM " + velho + ".atualizacao_banco ORDER BY passo"),
        banco::linhas("SELECT passo FROM " + novo + ".atualizacao_banco ORDER BY passo"));

    // The lowest code keeps the login; the others become distinct, nobody is lost.
    EXPECT_EQ(banco::linhas("SELECT codigo, nome, senha FROM " + velho + ".nupass ORDER BY codigo"),
        QStringList({ "3|ANA|X", "5|ana#5|Y", "7|ANA#7|Z", "9|JOSE|W" }));
    EXPECT_EQ(banco::valor("SELECT nome FROM " + velho + ".membro WHERE codigo=4"), "MARIA");

    // Once applied, nothing is applied again; a new database needs nothing either.
    for (const QString& bd : { velho, novo }) {
        const Saida outra = atualiza(bd);
        EXPECT_EQ(outra.codigo, 0) << outra.texto.toStdString();
        EXPECT_TRUE(outra.texto.contains("já está atualizado")) << outra.texto.toStdString();
    }
    EXPECT_THROW(banco::executa("INSERT INTO " + velho + ".nupass (nome) VALUES ('Jose')"), std::runtime_error);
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
