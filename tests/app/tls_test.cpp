// Encrypted connections: a private server with TLS on loopback TCP, its
// certificate signed by an authority this test makes with openssl.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/principal.h"
#include "app/senha.h"
#include "data/ambiente.h"
#include "data/conexao.h"
#include "data/configuracao.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "support/fixture.h"
#include "support/servidor.h"

namespace {

// The account's password, created in SetUp and written to the settings file. The log checks
// require that it never appears there.
const QString kSenha = QStringLiteral("redilon-demo");

/// A TCP port nobody listens on now.
unsigned portaLivre()
{
    // Binding port 0 on loopback lets the kernel choose an unused port, which is read back with
    // getsockname. The socket is then closed and the number returned. Any failure gives 0.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t n = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        if (s >= 0)
            ::close(s);
        return 0;
    }
    ::close(s);
    return ntohs(a.sin_port);
}

// Runs openssl in pasta and waits up to 60 s. It is true only for a normal exit with code 0. A
// process that fails to start also gives false.
bool openssl(const QString& pasta, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// An authority (nome.pem, nome.key).
bool autoridade(const QString& pasta, const QString& nome)
{
    // A self-signed P-256 certificate with an unencrypted key (-nodes), valid for 2 days.
    return openssl(pasta,
        { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
            "/CN=Autoridade " + nome, "-keyout", nome + ".key", "-out", nome + ".pem" });
}

class Tls : public TesteBanco {
public:
    static void SetUpTestSuite()
    {
        s_pasta = new QTemporaryDir;
        const QString d = s_pasta->path();
        QFile ext(d + "/ext.cnf");
        ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
        ext.write("subjectAltName=IP:127.0.0.1\n");
        ext.close();
        // The server's certificate names 127.0.0.1, as the client checks.
        ASSERT_TRUE(autoridade(d, "ca"));
        ASSERT_TRUE(autoridade(d, "outra"));
        ASSERT_TRUE(openssl(d,
            { "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=127.0.0.1",
                "-keyout", "servidor.key", "-out", "servidor.csr" }));
        ASSERT_TRUE(openssl(d,
            { "x509", "-req", "-in", "servidor.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days",
                "2", "-extfile", "ext.cnf", "-out", "servidor.pem" }));
        s_porta = portaLivre();
        ASSERT_NE(s_porta, 0u);
        inicia(true);
        TesteBanco::SetUpTestSuite();
    }
    // Stops the server before deleting the folder that holds its certificate and key.
    static void TearDownTestSuite()
    {
        servidorProprio::comando("stop");
        delete s_pasta;
        s_pasta = nullptr;
    }

protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The account as the server sees it over TCP (no name resolution).
        banco::executa(QStringLiteral("CREATE USER IF NOT EXISTS 'pradoweb_igreja'@'127.0.0.1' IDENTIFIED BY '%1';"
                                      "GRANT SELECT, INSERT, UPDATE, DELETE ON %2.* TO 'pradoweb_igreja'@'127.0.0.1'")
                           .arg(kSenha, banco::nome()));
        // Seeds configura, church 1 and SUPERVISOR with ABC, the credentials entra() types.
        banco::executa(
            QStringLiteral("INSERT INTO configura (codigo, versao, versaoescrita) VALUES (1, 'v33a', '3.3a');"
                           "INSERT INTO igreja (codigo, descricao) VALUES (1, 'IGREJA CENTRAL');"
                           "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES (1, 1, 'S', "
                           "'SUPERVISOR', 'ABC', '1')"));
        // Each test reads only the log lines written during that test.
        QFile::remove(arquivoLog());
    }
    // Resets the shared connection's TLS demand, authority and port, and points the settings at
    // nenhum.conf. This keeps later tests off the loopback setup.
    void TearDown() override
    {
        data10->mysqldata.exigeCriptografia = false;
        data10->mysqldata.ca.clear();
        data10->mysqldata.porta = 0;
        defineArquivoConfiguracao(s_pasta->filePath("nenhum.conf"));
        TesteBanco::TearDown();
    }

    /// (Re)starts the private server, with or without TLS, listening on loopback.
    static void inicia(bool comTls)
    {
        servidorProprio::comando("stop");
        const QString d = s_pasta->path();
        QStringList opcoes { QStringLiteral("--port=%1").arg(s_porta) };
        if (comTls)
            opcoes << "--ssl-ca=" + d + "/ca.pem"
                   << "--ssl-cert=" + d + "/servidor.pem"
                   << "--ssl-key=" + d + "/servidor.key";
        else
            opcoes << QStringLiteral("--skip-ssl");
        ASSERT_TRUE(servidorProprio::comando("start", opcoes));
    }

    /// A connection as the program makes one to another machine.
    static void configura(Conexao& c, const QString& ca)
    {
        c.host = QStringLiteral("127.0.0.1");
        c.porta = s_porta;
        c.usuario = QStringLiteral("pradoweb_igreja");
        c.senha = kSenha;
        c.banco = banco::nome();
        c.exigeCriptografia = true;
        c.ca = ca;
    }

    /// The installation's settings naming the loopback server as the one used.
    static void arquivoConfiguracaoCom(const QString& ca)
    {
        const QString arquivo = s_pasta->filePath("redilon.conf");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("servidor3 = 127.0.0.1\nsenha3 = %1\nporta3 = %2\nusado = 3\nca = %3\n")
                    .arg(kSenha)
                    .arg(s_porta)
                    .arg(ca)
                    .toUtf8());
        defineArquivoConfiguracao(arquivo);
    }

    /// Runs the login window on the settings file; returns the status bar's
    /// connection panel (empty when the main window never opened).
    QString entra()
    {
        data10->mysqldata.close();
        // Loopback stands for another machine here.
        data10->mysqldata.exigeCriptografia = true;
        roteiro().limpa();
        QString conexao;
        Tfrmsenha janela;
        tela::quandoAbrir(QStringLiteral("frmprincipal"), [&](QDialog* d) {
            auto* principal = static_cast<Tfrmprincipal*>(d);
            conexao = principal->painelConexao->text();
            // The picture of the status bar in the docs: REDILON_FOTO_BARRA=arquivo.png.
            if (const char* foto = std::getenv("REDILON_FOTO_BARRA")) {
                principal->resize(1024, 700);
                tela::processa();
                principal->StatusBar1->grab().save(QString::fromLocal8Bit(foto));
            }
        });
        janela.show();
        tela::processa();
        if (!programaEncerrado()) {
            tela::digita(janela.usuario, QStringLiteral("SUPERVISOR"));
            tela::digita(janela.senha, QStringLiteral("ABC"));
            janela.BitBtn1->click();
        }
        return conexao;
    }

    static QString log()
    {
        QFile f(arquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The path of nome.pem in the suite folder. For example, ca("outra") gives the unused
    // authority.
    static QString ca(const char* nome) { return s_pasta->filePath(QString::fromLatin1(nome) + ".pem"); }

    static inline QTemporaryDir* s_pasta = nullptr;
    static inline unsigned s_porta = 0;
};

// With the right authority, the connection reports segura and the session has a cipher (row 0,
// column 1). With outra, opening throws ErroBanco and leaves it closed.
TEST_F(Tls, EncryptedWithTheRightAuthorityRefusedWithAnother)
{
    {
        Conexao c;
        configura(c, ca("ca"));
        ASSERT_NO_THROW(c.open());
        EXPECT_TRUE(c.segura());
        Consulta q(c, QStringLiteral("q"));
        q.abre(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
        EXPECT_FALSE(q.textoEm(0, 1).isEmpty());
    }
    {
        Conexao c;
        configura(c, ca("outra"));
        EXPECT_THROW(c.open(), ErroBanco);
        EXPECT_FALSE(c.isOpen());
    }
    // The program's own sign-in over it: the status bar says so.
    arquivoConfiguracaoCom(ca("ca"));
    EXPECT_EQ(entra(), QStringLiteral("Conexão segura"));
    EXPECT_TRUE(roteiro().textos().empty());

    // A certificate the named authority did not sign: the connection error,
    // and the reason in the log for the installer, without the password.
    reiniciaEncerramento();
    arquivoConfiguracaoCom(ca("outra"));
    EXPECT_TRUE(entra().isEmpty());
    EXPECT_EQ(
        roteiro().textos(), std::vector<QString> { QStringLiteral("Erro ao Conectar o Sistema\rTente mais tarde!") });
    EXPECT_TRUE(programaEncerrado());
    const QString registro = log();
    EXPECT_TRUE(registro.contains(QStringLiteral("Sem conexão com o servidor 127.0.0.1"))) << registro.toStdString();
    EXPECT_TRUE(registro.contains(QStringLiteral("SSL"), Qt::CaseInsensitive)) << registro.toStdString();
    EXPECT_FALSE(registro.contains(kSenha));
}

// A server without TLS is refused both by a direct connection and by the sign-in. The TLS server
// is restarted at the end for the rest of the suite.
TEST_F(Tls, ServerWithoutTlsRefused)
{
    inicia(false);
    {
        Conexao c;
        configura(c, ca("ca"));
        EXPECT_THROW(c.open(), ErroBanco);
    }
    arquivoConfiguracaoCom(ca("ca"));
    EXPECT_TRUE(entra().isEmpty());
    EXPECT_EQ(
        roteiro().textos(), std::vector<QString> { QStringLiteral("Erro ao Conectar o Sistema\rTente mais tarde!") });
    EXPECT_TRUE(programaEncerrado());
    EXPECT_FALSE(log().contains(kSenha));
    EXPECT_TRUE(log().contains(QStringLiteral("Sem conexão com o servidor 127.0.0.1")));
    inicia(true);
}

// Only connections to this machine go without TLS; the program asks nothing
// of them.
TEST(Criptografia, EveryHostButThisMachineIsEncrypted)
{
    for (const char* h : { "", "localhost", "LOCALHOST", "127.0.0.1", "127.1.2.3", "::1" })
        EXPECT_TRUE(hostLocal(QString::fromLatin1(h))) << h;
    for (const char* h : { "servidor-escritorio", "192.168.0.10", "10.0.0.1", "127.0.0.1.exemplo.org", "127.0.0.256",
             "db.exemplo.org", "localhost.exemplo.org" })
        EXPECT_FALSE(hostLocal(QString::fromLatin1(h))) << h;
}

} // namespace
