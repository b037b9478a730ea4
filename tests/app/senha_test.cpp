// Start-up and login: version check, sign-in, menu gating, the tool bar.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "app/menu.h"
#include "app/principal.h"
#include "app/senha.h"
#include "entrada.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "data/ambiente.h"
#include "data/configuracao.h"

namespace {

// Database fixture for the login window: one configuration row, one church, and users covering
// active, inactive, lower-case password, a restricted level, and a level with no row.
class Login : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Resets the session so no values from a previous test or loop case leak into this one.
        sessao() = Sessao {};
        // The church name carries spaces at both ends, and the trimmed form is what the session
        // must hold. User 5's name holds a quote, doubled in the SQL literal, and its level 9 has
        // no nivel row. No nivel row 1 exists, yet level-1 users see the whole menu.
        banco::executa(QStringLiteral(
            "INSERT INTO configura (codigo, versao, versaoescrita) VALUES (1, 'v33a', '3.3a');"
            "INSERT INTO igreja (codigo, descricao, cidade, estado, bairro, endereco, codigo_estudo) VALUES"
            " (1, ' IGREJA CENTRAL ', 'MARINGÁ', 'PR', 'ZONA 01', 'AV. BRASIL, 1500', 4);"
            "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES"
            " (1, 1, 'S', 'SUPERVISOR', 'ABC', '1'), (2, 1, 'N', 'INATIVO', 'ABC', '1'),"
            " (3, 1, 'S', 'MINUSCULA', 'abc', '1'), (4, 1, 'S', 'RESTRITO', 'ABC', '2'),"
            " (5, 1, 'S', 'D''ÁVILA', 'XYZ', '9');"
            "INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (2, 1, 'SECRETARIA', '0*0.0*');"));
    }

    /// Signs in through the window; the script runs while the main window is open.
    void entra(const QString& nome, const QString& senha, std::function<void(Tfrmprincipal*)> script = {})
    {
        Tfrmsenha janela;
        // Registered before the click because the main window opens modally inside BitBtn1's
        // click, and the script must run while it is open.
        if (script)
            tela::quandoAbrir(
                QStringLiteral("frmprincipal"), [script](QDialog* d) { script(static_cast<Tfrmprincipal*>(d)); });
        janela.show();
        tela::digita(janela.usuario, nome);
        tela::digita(janela.senha, senha);
        janela.BitBtn1->click();
        // Read after the click: a refused login empties the field, which the refusal test checks
        // through this copy.
        m_usuario = janela.usuario->text();
    }
    QString m_usuario;
};

TEST_F(Login, RefusesWithTheSameAnswerAndEmptiesTheFields)
{
    struct Caso {
        const char *nome, *senha, *mensagem;
    } casos[] = {
        { "", "ABC", "Campo Obrigatório" },
        { "SUPERVISOR", "  ", "Campo Obrigatório" },
        { "NINGUEM", "ABC", "Usuário ou Senha Incorreta" },
        { "INATIVO", "ABC", "Usuário ou Senha Incorreta" },
        { "SUPERVISOR", "ABD", "Usuário ou Senha Incorreta" },
        // The password field forces upper case: a stored lower-case password never matches.
        { "MINUSCULA", "abc", "Usuário ou Senha Incorreta" },
        // A quote in the name is only a name; so is whatever else an attacker types.
        { "X' OR '1'='1", "ABC", "Usuário ou Senha Incorreta" },
        { "SUPERVISOR", "ABC' OR '1'='1", "Usuário ou Senha Incorreta" },
        { "SUPERVISOR' -- ", "X", "Usuário ou Senha Incorreta" },
        { "C:\\PASTA\\", "ABC\\", "Usuário ou Senha Incorreta" },
        { "SUPERVISOR|ABC|1|1", "ABC|1|1|S", "Usuário ou Senha Incorreta" },
        { "NOME=VALOR", "ABC", "Usuário ou Senha Incorreta" },
        { " SUPERVISOR", "ABC", "Usuário ou Senha Incorreta" },
        { "FESTA 🎉 東京", "ÇÃ🙏", "Usuário ou Senha Incorreta" },
        { "100% _", "%", "Usuário ou Senha Incorreta" },
    };
    for (const Caso& c : casos) {
        roteiro().limpa();
        entra(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha));
        // Each refusal gives exactly one message; a second box would mean a check ran twice.
        ASSERT_EQ(roteiro().textos().size(), 1u) << c.nome;
        EXPECT_EQ(roteiro().textos().front(), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(roteiro().caixas.front().titulo, QStringLiteral("Atenção"));
        EXPECT_TRUE(tela::janelasAbertas().isEmpty()) << c.nome;
        EXPECT_FALSE(programaEncerrado());
        // Empty fields stop before any lookup, so only the wrong-credential cases check that the
        // fields were emptied.
        if (QString::fromUtf8(c.mensagem) != QStringLiteral("Campo Obrigatório")) {
            EXPECT_TRUE(m_usuario.isEmpty()) << c.nome;
        }
    }
}

TEST_F(Login, SuccessFillsTheLoginFieldsShowsTheWholeMenuAndEndsTheRun)
{
    // The saves' markers older than a day go at sign-in; the recent stay.
    banco::executa(QStringLiteral("INSERT INTO marca_gravacao (marca, momento) VALUES"
                                  " ('VELHA', NOW() - INTERVAL 2 DAY), ('NOVA', NOW() - INTERVAL 1 HOUR)"));
    bool aberta = false;
    // Lower-case input still matches the stored upper-case name and password because both fields
    // force upper case.
    entra(QStringLiteral("supervisor"), QStringLiteral("abc"), [&](Tfrmprincipal* p) {
        aberta = true;
        const Sessao& s = sessao();
        EXPECT_EQ(s.codusuario, QStringLiteral("1"));
        EXPECT_EQ(s.nomeusuario, QStringLiteral("SUPERVISOR"));
        EXPECT_EQ(s.codigreja, QStringLiteral("1"));
        // The trimmed church name, without the spaces stored around it.
        EXPECT_EQ(s.nomeigreja, QStringLiteral("IGREJA CENTRAL"));
        EXPECT_EQ(s.cidadeigreja, QStringLiteral("MARINGÁ"));
        EXPECT_EQ(s.bairroigreja, QStringLiteral("ZONA 01"));
        EXPECT_EQ(s.codigoestudo, QStringLiteral("4"));
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Sistema de Controle OVIL - 3.3a"));
        // Level 1 shows every item even though the fixture stores no nivel row 1.
        for (const ItemMenu& i : itensMenu())
            EXPECT_TRUE(itemLiberado(p->MainMenu1, QString::fromLatin1(i.caminho))) << i.caminho;
        EXPECT_EQ(p->tagTempo, 1);
        // Who is signed in, where, how, with which version.
        EXPECT_EQ(p->painelUsuario->text(), QStringLiteral("Usuário: SUPERVISOR"));
        EXPECT_EQ(p->painelIgreja->text(), QStringLiteral("Igreja: IGREJA CENTRAL"));
        EXPECT_EQ(p->painelServidor->text(), QStringLiteral("Servidor 3 (hospedagem): localhost"));
        EXPECT_EQ(p->painelConexao->text(), QStringLiteral("Conexão sem criptografia"));
        EXPECT_EQ(p->painelVersao->text(), QStringLiteral("Versão 3.3a"));
    });
    EXPECT_TRUE(aberta);
    // Closing the main window ends the run. The connection is closed and the global frmprincipal
    // is reset to null.
    EXPECT_TRUE(programaEncerrado());
    EXPECT_FALSE(data10->mysqldata.isOpen());
    EXPECT_EQ(frmprincipal, nullptr);
    EXPECT_EQ(
        banco::linhas(QStringLiteral("select marca from marca_gravacao")), QStringList { QStringLiteral("NOVA") });
}

// Rows may already hold "|": the password "X|1|Y|1|S" of a restricted user of
// church 2 read as joined text made "X" a password of level 1 in church 1.
TEST_F(Login, BarInAPasswordOrNameSignsInOnlyAsItself)
{
    // Church 2's name and city, one password and one name contain "|". Each case must sign in as
    // exactly its own row or be refused.
    banco::executa(QStringLiteral(
        "INSERT INTO igreja (codigo, descricao, cidade) VALUES (2, 'OUTRA | IGREJA', 'LONDRINA|PR');"
        "INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (3, 2, 'RECEPCAO', '0*0.0*');"
        "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES"
        " (7, 2, 'S', 'RECEPCAO', 'X|1|Y|1|S', '3'), (8, 2, 'S', 'A|B', 'PW', '3'), (9, 2, 'S', 'C', 'PW|1', '3')"));
    struct Caso {
        const char *nome, *senha, *codigo;
    } casos[] = {
        { "RECEPCAO", "X", nullptr },
        { "RECEPCAO", "X|1|Y|1|S", "7" },
        { "A", "PW", nullptr },
        { "A|B", "PW", "8" },
        { "C", "PW", nullptr },
        { "C", "PW|1", "9" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " / " + c.senha);
        roteiro().limpa();
        // A successful case ends the program and closes the connection, so windows, the end flag
        // and the data module connection are restored before each case.
        tela::limpaJanelas();
        reiniciaEncerramento();
        banco::conectaDataModule();
        Sessao vista;
        QStringList liberados;
        entra(QString::fromLatin1(c.nome), QString::fromLatin1(c.senha), [&](Tfrmprincipal* p) {
            vista = sessao();
            liberados = entrada::liberados(p->MainMenu1);
        });
        if (!c.codigo) {
            EXPECT_EQ(roteiro().textos(), std::vector<QString> { QStringLiteral("Usuário ou Senha Incorreta") });
            EXPECT_TRUE(vista.codusuario.isEmpty());
            continue;
        }
        EXPECT_TRUE(roteiro().textos().empty());
        EXPECT_EQ(vista.codusuario, QString::fromLatin1(c.codigo));
        EXPECT_EQ(vista.nomeusuario, QString::fromLatin1(c.nome));
        EXPECT_EQ(vista.codigreja, QStringLiteral("2"));
        EXPECT_EQ(vista.nomeigreja, QStringLiteral("OUTRA | IGREJA"));
        EXPECT_EQ(vista.cidadeigreja, QStringLiteral("LONDRINA|PR"));
        // Level 3's string "0*0.0*" shows only "0" and "0.0".
        EXPECT_EQ(liberados, QStringList({ QStringLiteral("0"), QStringLiteral("0.0") }));
    }
}

TEST_F(Login, StartRefusedForAnotherVersionOrNoConnection)
{
    struct Caso {
        const char* preparo;
        const char* servidor;
        const char* mensagem;
    } casos[] = {
        { "UPDATE configura SET versao='v33', versaoescrita='3.3'", nullptr,
            "Existe uma NOVA versão do Sistema\rBaixe a nova versão 3.3 em:\r" REDILON_ENDERECO_DOWNLOAD },
        { "UPDATE configura SET versao=''", nullptr,
            "Existe uma NOVA versão do Sistema\rBaixe a nova versão 3.3a em:\r" REDILON_ENDERECO_DOWNLOAD },
        { "DELETE FROM configura", nullptr,
            "Existe uma NOVA versão do Sistema\rBaixe a nova versão  em:\r" REDILON_ENDERECO_DOWNLOAD },
        { "DROP TABLE configura", nullptr, "Erro ao Conectar o Sistema\rTente mais tarde!" },
        { "", "localhost|senha-errada", "Erro ao Conectar o Sistema\rTente mais tarde!" },
    };
    for (const Caso& c : casos) {
        // Re-runs SetUp so each case starts from a freshly seeded configuration row.
        SetUp();
        if (*c.preparo)
            banco::executa(QString::fromUtf8(c.preparo));
        // With the connection closed, showing the window connects again and runs the version
        // check.
        data10->mysqldata.close();
        roteiro().limpa();
        Tfrmsenha janela;
        // Entry 2 is the third server, the one used by default according to the status bar in the
        // success test. Its value has the form "server|password", here with a wrong password.
        if (c.servidor)
            janela.oservidor->setItemText(2, QString::fromLatin1(c.servidor));
        janela.show();
        tela::processa();
        ASSERT_EQ(roteiro().textos().size(), 1u) << c.preparo;
        EXPECT_EQ(roteiro().textos().front(), QString::fromUtf8(c.mensagem)) << c.preparo;
        EXPECT_TRUE(programaEncerrado()) << c.preparo;
        // The dropped table is recreated so the next case's SetUp and later tests can insert into
        // it.
        if (QString::fromLatin1(c.preparo) == QStringLiteral("DROP TABLE configura"))
            banco::recriaEsquema();
    }
}

TEST_F(Login, ShowingTwiceChecksOnlyOnce)
{
    // Showing, hiding and showing again must run the version and connection check once, with no
    // message.
    Tfrmsenha janela;
    janela.show();
    janela.hide();
    janela.show();
    tela::processa();
    EXPECT_TRUE(roteiro().textos().empty());
    EXPECT_EQ(janela.versao->text(), QStringLiteral("3.3a"));
}

// Level strings: the paths each shows, and the items that stay hidden.
TEST(Nivel, LevelStringsShowThePathsAndTheirMenus)
{
    struct Caso {
        const char* nivel;
        QStringList visiveis;
    } casos[] = {
        { "0*0.0*", { "0", "0.0" } },
        { "0.4.0*", { "0", "0.4", "0.4.0" } },
        { "7.x.0*", { "7" } },
        { "7.2*3.99*", { "3", "7", "7.2" } },
        { "6.4*6.0", { "6", "6.4" } }, // text after the last "*" is ignored
        { "0.4.0.0.0.0.0.0.0*", { "0", "0.4", "0.4.0" } },
        { "", {} },
    };
    QMenuBar menu;
    montaMenu(&menu);
    for (const Caso& c : casos) {
        // Showing and then hiding every item resets what the previous case left, so each string is
        // applied to the same hidden menu.
        mostramenu(&menu);
        somemenu(&menu);
        aplicaNivel(&menu, QString::fromLatin1(c.nivel));
        EXPECT_EQ(entrada::liberados(&menu), c.visiveis) << c.nivel;
    }
}

TEST(Nivel, EveryPathOfTheMenuTableReachesItsCaption)
{
    QMenuBar menu;
    montaMenu(&menu);
    int itens = 0;
    for (const ItemMenu& i : itensMenu()) {
        QAction* a = itemMenu(&menu, QString::fromLatin1(i.caminho));
        ASSERT_NE(a, nullptr) << i.caminho;
        // A separator has no text, and its table caption is empty.
        EXPECT_EQ(a->isSeparator() ? QString() : a->text(), QString::fromUtf8(i.legenda)) << i.caminho;
        // Path to item and item back to path must round-trip for every row of the table.
        EXPECT_EQ(caminhoItem(&menu, a), QString::fromLatin1(i.caminho));
        ++itens;
    }
    // The menu table holds 83 rows, and each was checked above.
    EXPECT_EQ(itens, 83);
    EXPECT_EQ(itemMenu(&menu, QStringLiteral("3.14.4.1"))->text(), QStringLiteral("Materiais Disponíveis"));
    EXPECT_EQ(itemMenu(&menu, QStringLiteral("0.6"))->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    // Paths past the end of the menu, whether a top level or an item, give nullptr.
    EXPECT_EQ(itemMenu(&menu, QStringLiteral("8")), nullptr);
    EXPECT_EQ(itemMenu(&menu, QStringLiteral("0.7")), nullptr);
}

TEST_F(Login, RestrictedLevelHidesTheRestAndTheToolBarObeysIt)
{
    entra(QStringLiteral("RESTRITO"), QStringLiteral("ABC"), [](Tfrmprincipal* p) {
        EXPECT_TRUE(itemLiberado(p->MainMenu1, QStringLiteral("0.0")));
        EXPECT_FALSE(itemLiberado(p->MainMenu1, QStringLiteral("0.1")));
        EXPECT_FALSE(itemLiberado(p->MainMenu1, QStringLiteral("1.0")));
        // Tool buttons fire the menu items behind them only when the level shows the item: 0.0 is
        // shown and counted, 1.0 is hidden and not counted.
        int membros = 0, visitantes = 0;
        QObject::connect(p->item(QStringLiteral("0.0")), &QAction::triggered, [&] { ++membros; });
        QObject::connect(p->item(QStringLiteral("1.0")), &QAction::triggered, [&] { ++visitantes; });
        p->botoes[0]->click();
        p->botoes[1]->click();
        EXPECT_EQ(membros, 1);
        EXPECT_EQ(visitantes, 0);
        // "Sair do Sistema" closes the desktop.
        p->botoes[5]->click();
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_TRUE(programaEncerrado());
}

TEST_F(Login, UnknownLevelHidesEverything)
{
    // Level 9 has no nivel row, so every item stays hidden. The quote in the name still matches
    // its own row.
    entra(QStringLiteral("D'ÁVILA"), QStringLiteral("XYZ"), [](Tfrmprincipal* p) {
        for (const ItemMenu& i : itensMenu())
            EXPECT_FALSE(itemLiberado(p->MainMenu1, QString::fromLatin1(i.caminho))) << i.caminho;
    });
    EXPECT_TRUE(programaEncerrado());
}

TEST_F(Login, LostConnectionEndsTheProgramOnMouseMove)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    // The same mouse-move event is sent twice: first with the connection open, when nothing
    // happens, then after closing it.
    QMouseEvent mover(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.fundo, &mover);
    EXPECT_FALSE(programaEncerrado());
    data10->mysqldata.close();
    QApplication::sendEvent(p.fundo, &mover);
    // Exactly one box, whose title announces the end; the program then ends.
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas.front().titulo, QStringLiteral("Seu programa será finalizado!"));
    EXPECT_EQ(roteiro().caixas.front().texto, QStringLiteral("Falha de conexão com o Servidor"));
    EXPECT_TRUE(programaEncerrado());
}

} // namespace

namespace {

TEST(Portugues, QtOwnButtonsAndDatesSpeakPortuguese)
{
    // Qt's own button texts and the default locale's day and month names must come out in
    // Portuguese.
    QMessageBox caixa(
        QMessageBox::Question, QStringLiteral("Atenção"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    EXPECT_EQ(QLocale().toString(QDate(2013, 4, 1), QStringLiteral("dddd, d 'de' MMMM")),
        QStringLiteral("segunda-feira, 1 de abril"));
}

} // namespace

namespace {

TEST_F(Login, EnterWalksTheFieldsAndAltF4DoesNotCloseTheWindow)
{
    Tfrmsenha janela;
    janela.show();
    tela::processa();
    // The window must be active for setFocus and hasFocus to report real keyboard focus.
    QApplication::setActiveWindow(&janela);
    janela.usuario->setFocus();
    tela::digita(janela.usuario, QStringLiteral("supervisor"));
    tela::tecla(janela.usuario, Qt::Key_Return);
    EXPECT_TRUE(janela.senha->hasFocus());
    EXPECT_EQ(janela.usuario->text(), QStringLiteral("SUPERVISOR"));
    tela::digita(janela.senha, QString(25, QLatin1Char('a')));
    // Twenty-five letters typed, twenty kept, all upper case: the password field has a
    // 20-character limit.
    EXPECT_EQ(janela.senha->text(), QString(20, QLatin1Char('A')));
    tela::tecla(janela.senha, Qt::Key_Return);
    EXPECT_TRUE(janela.BitBtn1->hasFocus());
    // Neither Alt+F4 nor Escape closes the login window or ends the run.
    tela::tecla(&janela, Qt::Key_F4, Qt::AltModifier);
    tela::tecla(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(programaEncerrado());
}

} // namespace

namespace {

// The installation's settings file: present, absent, unreadable, malformed.
class Configuracao : public Login {
protected:
    // Points the program at a file that does not exist, so later tests get the built-in values
    // again.
    void TearDown() override
    {
        defineArquivoConfiguracao(m_pasta.filePath(QStringLiteral("nenhum.conf")));
        Login::TearDown();
    }

    /// Writes the settings file and points the program at it.
    QString arquivo(const QByteArray& texto)
    {
        // Always the same file, truncated on each call, so each loop case replaces the previous
        // text.
        const QString caminho = m_pasta.filePath(QStringLiteral("redilon.conf"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        f.close();
        defineArquivoConfiguracao(caminho);
        return caminho;
    }

    /// Shows the login window as the program does; the messages it gave.
    std::vector<QString> inicia(QStringList* servidores = nullptr)
    {
        // Closing the connection, clearing messages, resetting the end flag and removing the log
        // make each start independent, and log() then reads only this start.
        data10->mysqldata.close();
        roteiro().limpa();
        reiniciaEncerramento();
        QFile::remove(arquivoLog());
        Tfrmsenha janela;
        if (servidores)
            *servidores = janela.servidores();
        janela.show();
        tela::processa();
        return roteiro().textos();
    }

    // Returns an empty string when the log file does not exist or cannot be opened.
    static QString log()
    {
        QFile f(arquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_pasta;
};

TEST_F(Configuracao, TheFileChoosesTheServerOrTheBuiltInValuesServe)
{
    // Absent: the values the program was built with.
    QStringList servidores;
    EXPECT_TRUE(inicia(&servidores).empty());
    EXPECT_EQ(servidores, (QStringList { REDILON_SERVIDOR_LOCAL, REDILON_SERVIDOR_REDE, REDILON_SERVIDOR_REMOTO }));
    EXPECT_TRUE(data10->mysqldata.isOpen());

    // Present: its entries, the one it names used; a bar or "=" in a password is the password's.
    arquivo("# Redilon\n\nservidor1 = localhost\nsenha1 = redilon-demo\nservidor2=escritorio\n"
            "senha2 = a|b=c\nporta2 = 3307\nusado = 1\n");
    EXPECT_TRUE(inicia(&servidores).empty());
    // Each configured entry is shown as "server|password"; server 3, absent from the file, keeps
    // its built-in value.
    EXPECT_EQ(servidores, (QStringList { "localhost|redilon-demo", "escritorio|a|b=c", REDILON_SERVIDOR_REMOTO }));
    EXPECT_TRUE(data10->mysqldata.isOpen());
    EXPECT_FALSE(programaEncerrado());

    // The entry used holds a wrong password: the connection error; the log
    // says why without the password.
    arquivo("servidor1 = localhost\nsenha1 = Segredo-Da-Igreja\nusado = 1\n");
    EXPECT_EQ(inicia(), std::vector<QString> { QStringLiteral("Erro ao Conectar o Sistema\rTente mais tarde!") });
    EXPECT_TRUE(programaEncerrado());
    EXPECT_TRUE(log().contains(QStringLiteral("Sem conexão com o servidor localhost: Access denied")))
        << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Segredo-Da-Igreja")));
}

// The installer's script writes what the program reads: answers typed in,
// the file readable by the group only, no password echoed.
TEST_F(Configuracao, TheInstallersScriptWritesAFileTheProgramUses)
{
    QProcess id;
    // The current user's primary group, passed to the script as the file's group.
    id.start(QStringLiteral("id"), { QStringLiteral("-gn") });
    ASSERT_TRUE(id.waitForFinished());
    const QString grupo = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    const QString caminho = m_pasta.filePath(QStringLiteral("etc/redilon.conf"));
    // Runs the installer script, feeding it the answers on standard input, and returns its merged
    // output.
    auto configura = [&](const QByteArray& respostas) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"),
            { QStringLiteral(REDILON_FONTE "/tools/configura-servidor.sh"), QStringLiteral("--arquivo"), caminho,
                QStringLiteral("--grupo"), grupo });
        p.write(respostas);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromUtf8(p.readAll());
    };
    // Server 1 this machine, its password; server 2 and 3 elsewhere; server 1 used.
    const QString saida = configura("localhost\nredilon-demo\nescritorio\nSenha|Dois\n\n\nSenhaTres\n3307\n1\n\n");
    // The passwords typed must not appear in the script's output.
    EXPECT_FALSE(saida.contains(QStringLiteral("redilon-demo"))) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("SenhaTres")));
    struct stat estado { };
    ASSERT_EQ(::stat(QFile::encodeName(caminho).constData(), &estado), 0);
    // Owner read and write, group read, nothing for others.
    EXPECT_EQ(estado.st_mode & 07777, 0640u);
    EXPECT_EQ(QFileInfo(caminho).group(), grupo);
    defineArquivoConfiguracao(caminho);
    QStringList servidores;
    EXPECT_TRUE(inicia(&servidores).empty());
    // Server 3 has an empty name and only its password, as the answers left it.
    EXPECT_EQ(servidores, (QStringList { "localhost|redilon-demo", "escritorio|Senha|Dois", "|SenhaTres" }));
    EXPECT_TRUE(data10->mysqldata.isOpen());

    // Run again, Enter keeps every value; the password too.
    configura("\n\n\n\n\n\n\n\n\n\n");
    EXPECT_TRUE(inicia(&servidores).empty());
    EXPECT_EQ(servidores, (QStringList { "localhost|redilon-demo", "escritorio|Senha|Dois", "|SenhaTres" }));
}

TEST_F(Configuracao, UnreadableOrMalformedFileEndsTheProgramSayingWhy)
{
    // Each malformed file has its own reason, naming the line where one applies. A port out of
    // range or not a number is invalid, and the server marked as used must have a name.
    struct Caso {
        const char* texto;
        const char* motivo;
    } casos[] = {
        { "servidor3 = localhost\nsenha3 redilon-demo\n", "linha 2: falta o sinal \"=\"" },
        { "servidor4 = localhost\n", "linha 1: nome desconhecido \"servidor4\"" },
        { "usado = 4\n", "linha 1: \"usado\" deve ser 1, 2 ou 3" },
        { "porta3 = 99999\n", "linha 1: porta inválida" },
        { "porta3 = 33o6\n", "linha 1: porta inválida" },
        { "#\nservidor3 = local|host\n", "linha 2: nome de servidor inválido" },
        { "servidor2 =\nservidor3 =\n", "servidor 3, o usado, sem nome" },
    };
    for (const Caso& c : casos) {
        const QString caminho = arquivo(c.texto);
        // The expected message: a fixed heading, then the file's path and the reason after a
        // comma.
        const QString esperado
            = QStringLiteral("Configuração do servidor inválida\r") + caminho + ", " + QString::fromUtf8(c.motivo);
        EXPECT_EQ(inicia(), std::vector<QString> { esperado }) << c.texto;
        EXPECT_TRUE(programaEncerrado()) << c.texto;
        EXPECT_FALSE(data10->mysqldata.isOpen()) << c.texto;
        // The log holds the same message with the line break replaced by a space.
        EXPECT_TRUE(log().contains(QString(esperado).replace('\r', ' '))) << c.texto;
    }

    // Unreadable (a folder stands for a file without the group's permission:
    // the tests may run as root, who reads any file).
    const QString pasta = m_pasta.filePath(QStringLiteral("pasta.conf"));
    // A folder in place of the file cannot be read as a file, even by a user who can read any
    // file.
    QDir().mkpath(pasta);
    defineArquivoConfiguracao(pasta);
    const std::vector<QString> mensagens = inicia();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_TRUE(
        mensagens.front().startsWith(QStringLiteral("Sem permissão para ler a configuração do servidor\r") + pasta));
    EXPECT_TRUE(programaEncerrado());
    EXPECT_FALSE(data10->mysqldata.isOpen());
}

} // namespace
