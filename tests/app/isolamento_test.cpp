// Each church kept apart by the server: the workstation's account only signs
// in, and each church's account sees and writes only its church's rows.
#include <mysql.h>

#include <QLabel>
#include <QSet>

#include "data/erro.h"
#include "data/sql.h"
#include "entrada.h"
#include "support/fixture.h"

namespace {

const QString kSenhaEstacao = QStringLiteral("redilon-demo");

/// A connection of its own, with any account, for what the program's account
/// may and may not do.
class Conta {
public:
    Conta(const QString& usuario, const QString& senha, const QString& bd)
    {
        m_mysql = mysql_init(nullptr);
        mysql_options(m_mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        mysql_options(m_mysql, MYSQL_INIT_COMMAND, "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'");
        if (!mysql_real_connect(m_mysql, "localhost", usuario.toUtf8().constData(), senha.toUtf8().constData(),
                bd.toUtf8().constData(), 0, nullptr, CLIENT_MULTI_RESULTS | CLIENT_FOUND_ROWS))
            throw std::runtime_error(mysql_error(m_mysql));
    }
    ~Conta() { mysql_close(m_mysql); }
    Conta(const Conta&) = delete;
    Conta& operator=(const Conta&) = delete;

    /// Runs one statement: 0 when accepted, else the server's error code. The
    /// first answer's rows land in linhas (columns joined by "|"), the names of
    /// its columns in colunas.
    unsigned roda(const QString& sql)
    {
        linhas.clear();
        colunas.clear();
        const QByteArray t = sql.toUtf8();
        if (mysql_real_query(m_mysql, t.constData(), static_cast<unsigned long>(t.size())) != 0)
            return mysql_errno(m_mysql);
        m_afetadas = mysql_affected_rows(m_mysql);
        bool primeira = true;
        do {
            if (MYSQL_RES* res = mysql_store_result(m_mysql)) {
                const unsigned n = mysql_num_fields(res);
                for (unsigned i = 0; primeira && i < n; ++i)
                    colunas << QString::fromUtf8(mysql_fetch_field_direct(res, i)->name);
                while (MYSQL_ROW row = primeira ? mysql_fetch_row(res) : nullptr) {
                    QStringList cols;
                    for (unsigned i = 0; i < n; ++i)
                        cols << (row[i] ? QString::fromUtf8(row[i]) : QStringLiteral("NULL"));
                    linhas << cols.join(QLatin1Char('|'));
                }
                mysql_free_result(res);
                primeira = false;
            }
        } while (mysql_next_result(m_mysql) == 0);
        return mysql_errno(m_mysql);
    }
    /// Rows the statement matched (found, changed or not).
    unsigned long long afetadas() const { return m_afetadas; }

    QStringList linhas;
    QStringList colunas;

private:
    MYSQL* m_mysql = nullptr;
    unsigned long long m_afetadas = 0;
};

QString contaEntrada()
{
    return QStringLiteral("entra_") + banco::nome().right(40);
}

QString bancoIgreja(int igreja)
{
    return banco::nome() + QStringLiteral("_igreja") + QString::number(igreja);
}

// Tables without the church column reach their church through this row.
struct Dono {
    const char* tabela;
    const char* coluna;
    const char* pai;
};
constexpr Dono kDonos[] = {
    { "membro_funcao", "membro", "membro" },
    { "fotos", "cod_tipo", "membro" },
    { "chamada", "aluno", "membro" },
    { "apontamentos", "codclasse", "classe" },
    { "participa_pg", "pequenogrupo", "pequenogrupo" },
    { "participa_cb", "classebiblica", "classebiblica" },
    { "material_entrada_item", "entrada", "material_entrada" },
    { "material_saida_item", "saida", "material_saida" },
    { "rel_solicitacoes", "id", "nupass" },
};
// Read by every church, written by none of them.
const QSet<QString> kSoLeitura = { QStringLiteral("configura"), QStringLiteral("igreja"),
    QStringLiteral("aponta_perguntas"), QStringLiteral("sabado") };
// Rows every church reads (and, for the save markers, writes).
const QSet<QString> kDeTodas = { QStringLiteral("configura"), QStringLiteral("aponta_perguntas"),
    QStringLiteral("sabado"), QStringLiteral("marca_gravacao") };
// Kept away from every church's account.
const QSet<QString> kInternas = { QStringLiteral("acesso_igreja"), QStringLiteral("atualizacao_banco") };

const Dono* dono(const QString& tabela)
{
    for (const Dono& d : kDonos)
        if (tabela == QLatin1String(d.tabela))
            return &d;
    return nullptr;
}

bool temIgreja(const QString& tabela)
{
    return banco::valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='%1' "
                                       "AND TABLE_NAME='%2' AND COLUMN_NAME='igreja'")
                            .arg(banco::nome(), tabela))
        == QLatin1String("1");
}

class Isolamento : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        sessao() = Sessao {};
        entrada::preparaLogin();
        banco::executa(QStringLiteral(
            "INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (1, 1, 'SUPERVISOR', ''), (3, 2, 'RECEPÇÃO', "
            "'1*');"
            "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES"
            " (1, 1, 'S', 'SUPERVISOR', 'SEGREDO1', 1), (2, 2, 'S', 'ADMIN2', 'SEGREDO2', 1),"
            " (5, 2, 'N', 'INATIVO', 'SEGREDO5', 1), (6, 2, 'S', 'RECEPCAO', 'SEGREDO6', 3)"));
        // The churches' databases and accounts are made once; the emptied
        // table of their passwords gets its rows back before each test.
        static QStringList acessos;
        if (acessos.isEmpty()) {
            banco::executa(QStringLiteral("CALL prepara_igrejas('localhost');"
                                          "CREATE USER IF NOT EXISTS '%1'@'localhost' IDENTIFIED BY '%2';"
                                          "CALL restringe_entrada('%1', 'localhost')")
                               .arg(contaEntrada(), kSenhaEstacao));
            acessos = banco::linhas(QStringLiteral("SELECT CONCAT_WS(',', igreja, QUOTE(usuario), QUOTE(senha), "
                                                   "QUOTE(banco)) FROM acesso_igreja"));
        } else {
            banco::executa(
                QStringLiteral("INSERT INTO acesso_igreja VALUES (%1)").arg(acessos.join(QStringLiteral("), ("))));
        }
    }
    void TearDown() override
    {
        data10->mysqldata.usuario = QStringLiteral("pradoweb_igreja");
        TesteBanco::TearDown();
    }

    /// The program connects as the workstation's account from now on.
    static void comContaDeEntrada()
    {
        data10->mysqldata.close();
        data10->mysqldata.usuario = contaEntrada();
    }

    static QString senhaDaIgreja(int igreja)
    {
        return banco::valor(QStringLiteral("SELECT senha FROM acesso_igreja WHERE igreja=%1").arg(igreja));
    }

    /// One row per table for each church: code 11 for church 1, 22 for church 2.
    static void umaLinhaPorIgreja()
    {
        for (const QString& t : banco::tabelasEsquema()) {
            if (kInternas.contains(t) || t == QLatin1String("igreja") || t == QLatin1String("nivel")
                || t == QLatin1String("nupass"))
                continue;
            if (t == QLatin1String("configura"))
                continue; // the row of the version is already there
            if (t == QLatin1String("marca_gravacao")) {
                banco::executa(QStringLiteral("INSERT INTO marca_gravacao VALUES ('A', NOW()), ('B', NOW())"));
                continue;
            }
            for (int igreja : { 1, 2 }) {
                const QString codigo = QString::number(igreja * 11);
                QString sql = QStringLiteral("INSERT INTO %1 (codigo").arg(t);
                QString valores = codigo;
                if (temIgreja(t)) {
                    sql += QStringLiteral(", igreja");
                    valores += QStringLiteral(", ") + QString::number(igreja);
                } else if (const Dono* d = dono(t)) {
                    sql += QStringLiteral(", ") + QLatin1String(d->coluna);
                    // The users are 1 (church 1) and 2 (church 2).
                    valores += QStringLiteral(", ")
                        + (QLatin1String(d->pai) == QLatin1String("nupass") ? QString::number(igreja) : codigo);
                    if (t == QLatin1String("fotos")) {
                        sql += QStringLiteral(", tipo");
                        valores += QStringLiteral(", 1");
                    }
                }
                banco::executa(sql + QStringLiteral(") VALUES (") + valores + QStringLiteral(")"));
            }
        }
    }
};

TEST_F(Isolamento, TheWorkstationsAccountOnlySignsInAndNeverSeesAPassword)
{
    Conta c(contaEntrada(), kSenhaEstacao, banco::nome());
    for (const QString& t : banco::tabelasEsquema())
        EXPECT_NE(c.roda(QStringLiteral("SELECT * FROM ") + t), 0u) << t.toStdString();
    EXPECT_NE(c.roda(QStringLiteral("UPDATE nupass SET senha='X'")), 0u);
    EXPECT_NE(c.roda(QStringLiteral("CALL prepara_igreja(1, '%')")), 0u);
    EXPECT_NE(c.roda(QStringLiteral("SELECT * FROM %1.nupass").arg(bancoIgreja(2))), 0u);

    ASSERT_EQ(c.roda(QStringLiteral("CALL entrada_versao()")), 0u);
    EXPECT_EQ(c.linhas, QStringList({ "v33a|3.3a" }));

    struct Caso {
        const char* login;
        const char* senha;
        bool entra;
    };
    const Caso casos[] = {
        { "ADMIN2", "SEGREDO2", true },
        { "admin2", " SEGREDO2 ", true }, // the login as the column compares it, the password trimmed
        { "ADMIN2", "segredo2", false }, // the password exactly
        { "ADMIN2", "SEGREDO1", false }, // another user's password
        { "ADMIN2", "", false },
        { "INATIVO", "SEGREDO5", false },
        { "NINGUEM", "SEGREDO2", false },
        { "ADMIN2' OR '1'='1", "X' OR '1'='1", false },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.login) + " / " + k.senha);
        ASSERT_EQ(c.roda(QStringLiteral("CALL entrada_usuario(%1, %2)").arg(aspas(k.login), aspas(k.senha))), 0u);
        ASSERT_EQ(c.linhas.size(), k.entra ? 1 : 0);
        for (const QString& coluna : c.colunas)
            EXPECT_NE(coluna, QStringLiteral("senha"));
        for (const char* senha : { "SEGREDO1", "SEGREDO2", "SEGREDO5", "SEGREDO6" })
            EXPECT_FALSE(c.linhas.join('|').contains(QLatin1String(senha)));
    }
    // What the sign-in needs, by column name: the user, the church, the church's account.
    c.roda(QStringLiteral("CALL entrada_usuario('ADMIN2', 'SEGREDO2')"));
    const QStringList valores = c.linhas.value(0).split('|');
    auto coluna = [&](const char* nome) { return valores.value(c.colunas.indexOf(QLatin1String(nome))); };
    EXPECT_EQ(coluna("codigo"), "2");
    EXPECT_EQ(coluna("igreja"), "2");
    EXPECT_EQ(coluna("nivel"), "1");
    EXPECT_EQ(coluna("descricao"), "OUTRA IGREJA");
    EXPECT_EQ(coluna("conta_banco"), bancoIgreja(2));
    EXPECT_EQ(coluna("conta_senha"), senhaDaIgreja(2));
    EXPECT_EQ(coluna("conta_senha").size(), 32);
    EXPECT_NE(senhaDaIgreja(1), senhaDaIgreja(2));
}

TEST_F(Isolamento, AChurchsAccountReadsAndWritesOnlyItsChurchInEveryTable)
{
    umaLinhaPorIgreja();
    Conta c(bancoIgreja(2), senhaDaIgreja(2), bancoIgreja(2));
    QStringList apagaveis;
    for (const QString& t : banco::tabelasEsquema()) {
        SCOPED_TRACE(t.toStdString());
        if (kInternas.contains(t)) {
            EXPECT_NE(c.roda(QStringLiteral("SELECT * FROM ") + t), 0u);
            continue;
        }
        const QString chave = t == QLatin1String("marca_gravacao") ? QStringLiteral("marca") : QStringLiteral("codigo");
        ASSERT_EQ(c.roda(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(chave, t)), 0u);
        QStringList esperadas;
        if (kDeTodas.contains(t))
            esperadas = banco::linhas(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(chave, t));
        else if (t == QLatin1String("igreja"))
            esperadas = QStringList({ "2" });
        else if (t == QLatin1String("nivel"))
            esperadas = QStringList({ "1", "3" });
        else if (t == QLatin1String("nupass"))
            esperadas = QStringList({ "2", "5", "6" });
        else
            esperadas = QStringList({ "22" });
        EXPECT_EQ(c.linhas, esperadas);
        if (kSoLeitura.contains(t)) {
            EXPECT_NE(c.roda(QStringLiteral("UPDATE %1 SET codigo=codigo").arg(t)), 0u);
            EXPECT_NE(c.roda(QStringLiteral("DELETE FROM %1").arg(t)), 0u);
            continue;
        }
        if (kDeTodas.contains(t))
            continue;
        // Church 1's rows cannot be reached, written or made.
        EXPECT_EQ(c.roda(QStringLiteral("UPDATE %1 SET codigo=codigo WHERE codigo=11").arg(t)), 0u);
        EXPECT_EQ(c.afetadas(), 0u);
        const Dono* d = dono(t);
        const QString coluna = d ? QString::fromLatin1(d->coluna) : QStringLiteral("igreja");
        const QString deOutra
            = d && QLatin1String(d->pai) != QLatin1String("nupass") ? QStringLiteral("11") : QStringLiteral("1");
        EXPECT_EQ(c.roda(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, coluna, deOutra)), 1369u);
        const QString propria = t == QLatin1String("nupass") ? QStringLiteral("2")
            : t == QLatin1String("nivel")                    ? QStringLiteral("3")
                                                             : QStringLiteral("22");
        EXPECT_EQ(
            c.roda(QStringLiteral("UPDATE %1 SET %2=%3 WHERE codigo=%4").arg(t, coluna, deOutra, propria)), 1369u);
        // Its own rows it may change.
        EXPECT_EQ(c.roda(QStringLiteral("UPDATE %1 SET codigo=codigo WHERE codigo=%2").arg(t, propria)), 0u);
        EXPECT_EQ(c.afetadas(), 1u);
        if (t != QLatin1String("nivel") && t != QLatin1String("nupass"))
            apagaveis.prepend(t);
    }
    // A delete of everything reaches only the church's own rows (the rows
    // that hang from another row first).
    for (const QString& t : apagaveis) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(c.roda(QStringLiteral("DELETE FROM %1").arg(t)), 0u);
        EXPECT_EQ(c.afetadas(), 1u);
        EXPECT_EQ(banco::linhas(QStringLiteral("SELECT codigo FROM %1 ORDER BY codigo").arg(t)), QStringList({ "11" }));
    }
    // The level every church's supervisor holds is read, never changed.
    EXPECT_EQ(c.roda(QStringLiteral("UPDATE nivel SET nivel='0*' WHERE codigo=1")), 1644u);
    EXPECT_EQ(c.roda(QStringLiteral("DELETE FROM nivel")), 1644u);
    EXPECT_EQ(banco::valor(QStringLiteral("SELECT descricao FROM nivel WHERE codigo=1")), "SUPERVISOR");
    // A login already used by another church is refused by its key.
    EXPECT_EQ(c.roda(QStringLiteral("INSERT INTO nupass (igreja, nome) VALUES (2, 'SUPERVISOR')")), 1062u);
}

/// A name longer than its column is refused, not stored cut short; a name
/// that fits is stored.
void textoLongoRecusado()
{
    try {
        data10->executa(QStringLiteral("UPDATE membro SET nome='%1' WHERE igreja=2").arg(QString(200, QChar('X'))));
        ADD_FAILURE() << "accepted";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigo(), kErroTextoMaior) << e.mensagem().toStdString();
    }
    data10->executa(QStringLiteral("UPDATE membro SET nome='CURTO' WHERE igreja=2"));
    EXPECT_EQ(data10->pegadados(QStringLiteral("membro"), QStringLiteral("nome"), QStringLiteral("igreja=2"),
                  QStringLiteral("0"), QStringLiteral("T")),
        QStringLiteral("CURTO"));
}

TEST_F(Isolamento, TheProgramSignsInAndWorksThroughTheChurchsAccount)
{
    umaLinhaPorIgreja();
    comContaDeEntrada();
    bool aberta = entrada::entra(QStringLiteral("ADMIN2"), QStringLiteral("SEGREDO2"), [](Tfrmprincipal* p) {
        EXPECT_EQ(data10->mysqldata.usuario, bancoIgreja(2));
        EXPECT_EQ(data10->mysqldata.banco, bancoIgreja(2));
        EXPECT_TRUE(p->painelIsolamento->isHidden());
        EXPECT_EQ(p->painelIgreja->text(), QStringLiteral("Igreja: OUTRA IGREJA"));
        EXPECT_EQ(sessao().codigreja, QStringLiteral("2"));
        EXPECT_EQ(data10->pegadados(QStringLiteral("membro"), QStringLiteral("count(*)"), QStringLiteral("1"),
                      QStringLiteral("0"), QStringLiteral("T")),
            QStringLiteral("1"));
        // Writes are checked by the church database's own procedure.
        EXPECT_TRUE(data10->mysqldata.guardaPorProcedimento);
        textoLongoRecusado();
    });
    EXPECT_TRUE(aberta);

    // A wrong password is told as before; the restricted level still reads its menu.
    comContaDeEntrada();
    roteiro().limpa();
    EXPECT_FALSE(entrada::entra(QStringLiteral("ADMIN2"), QStringLiteral("SEGREDO1")));
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ QStringLiteral("Usuário ou Senha Incorreta") }));
    comContaDeEntrada();
    aberta = entrada::entra(QStringLiteral("RECEPCAO"), QStringLiteral("SEGREDO6"),
        [](Tfrmprincipal* p) { EXPECT_TRUE(entrada::liberados(p->MainMenu1).contains(QStringLiteral("1"))); });
    EXPECT_TRUE(aberta);
}

TEST_F(Isolamento, AnOlderDatabaseStillWorksWithTheSharedAccountAndSaysSo)
{
    // The shared account reads the tables and cannot run the procedures.
    umaLinhaPorIgreja();
    bool aviso = false;
    const bool aberta = entrada::entra(QStringLiteral("ADMIN2"), QStringLiteral("SEGREDO2"), [&](Tfrmprincipal* p) {
        aviso = !p->painelIsolamento->isHidden();
        EXPECT_EQ(p->painelIsolamento->text(), QStringLiteral("Conexão sem isolamento por igreja"));
        EXPECT_EQ(data10->mysqldata.usuario, QStringLiteral("pradoweb_igreja"));
        // No procedure is counted on in an older database: the block checks.
        EXPECT_FALSE(data10->mysqldata.guardaPorProcedimento);
        textoLongoRecusado();
    });
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(aviso);
}

} // namespace
