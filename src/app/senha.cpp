/*
 * Runs the login. The constructor reads the server configuration; the first show connects to the
 * chosen entry and checks that the database asks for this program's version. If the procedure
 * entrada_versao exists, the user is later checked by entrada_usuario; otherwise the name and
 * password are read from nupass. After a successful check, executaSistema fills the session and
 * switches to the church's own account when the row brings one. It then sets the menu from the
 * user's level and runs the main window modally; when that ends, the program ends. Tfrmsplash is a
 * plain splash picture.
 */
#include "app/senha.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/menu.h"
#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/guarda.h"

Tfrmsenha* frmsenha = nullptr;

namespace {
// The longest password the field accepts.
constexpr int kTamanhoSenha = 20;
// The server's answer to a CALL of a procedure that does not exist, and to
// one the account may not run: an installation that signs in by reading.
constexpr unsigned kProcedimentoInexistente = 1305;
constexpr unsigned kExecucaoNegada = 1370;

QString sqlVersaoBanco()
{
    // Answers with the columns "versao" and "versaoescrita", read by leVersaoBanco.
    return QStringLiteral("CALL entrada_versao()");
}

QString sqlEntrada(const QString& login, const QString& senhaDigitada)
{
    // Login and password go quoted by aspas; the server does the comparison.
    return QStringLiteral("CALL entrada_usuario(") + aspas(login) + QLatin1Char(',') + aspas(senhaDigitada)
        + QLatin1Char(')');
}

QFont arialNegrito()
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    return f;
}
} // namespace

// A frameless black 440x265 window showing the splash picture in the middle.
Tfrmsplash::Tfrmsplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmsplash"));
    setFixedSize(440, 265);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    auto* imagem = new QLabel(this);
    imagem->setGeometry(0, 0, 440, 265);
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setPixmap(QPixmap(QStringLiteral(":/splash.jpg")));
}

QString Tfrmsenha::versaoPrograma()
{
    // "3.3a" -> "v33a": the label the database's "configura" row holds.
    return QStringLiteral("v") + QStringLiteral(REDILON_VERSAO).remove(QLatin1Char('.'));
}

QStringList Tfrmsenha::servidores() const
{
    // One "host|password" entry per configured server, in configuration order. The combo index
    // therefore matches the entry whose port conectaEVerifica uses.
    QStringList r;
    for (const EntradaServidor& e : m_configuracao.valores.entradas)
        r << e.host + QLatin1Char('|') + e.senha;
    return r;
}

Tfrmsenha::Tfrmsenha(QWidget* parent)
    : Janela(parent)
    , m_configuracao(leConfiguracao(arquivoConfiguracao()))
{
    setObjectName(QStringLiteral("frmsenha"));
    setWindowTitle(QStringLiteral("Acesso ao Sistema"));
    // A title bar with no close or system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(362, 141);

    auto* rotuloUsuario = rotulo(QStringLiteral("Usuário"), 16, 18);
    rotuloUsuario->setFont(arialNegrito());
    usuario = edit(QStringLiteral("usuario"), 80, 14, 265, 23);
    usuario->setFont(arialNegrito());
    forcaMaiusculo(usuario);

    auto* rotuloSenha = rotulo(QStringLiteral("Senha:"), 16, 52);
    rotuloSenha->setFont(arialNegrito());
    senha = edit(QStringLiteral("senha"), 80, 48, 265, 23);
    senha->setFont(arialNegrito());
    senha->setEchoMode(QLineEdit::Password);
    senha->setMaxLength(kTamanhoSenha);
    // Both fields are forced to upper case. The reading path compares the passwords trimmed.
    forcaMaiusculo(senha);

    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Confirma"), 160, 92, 89, 33);
    // Enter on the focused Confirma button clicks it.
    BitBtn1->setAutoDefault(true);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 256, 92, 89, 33);

    oservidor = cria<QComboBox>(this, QStringLiteral("oservidor"));
    oservidor->addItems(servidores());
    // The hidden combo keeps the entries. The configuration's "usada" picks the one connected to.
    oservidor->setCurrentIndex(m_configuracao.valores.usada);
    oservidor->hide();
    versao = edit(QStringLiteral("versao"), 0, 0, 10);
    // Holds the program's label until the version check, which replaces it with the database's
    // written version.
    versao->setText(versaoPrograma());
    versao->hide();

    setTabOrder(senha, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, usuario);
    setTabOrder(usuario, oservidor);
    setTabOrder(oservidor, versao);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void Tfrmsenha::FormShow()
{
    // Only the first show connects; showing the window again does not reconnect.
    if (m_mostrada)
        return;
    m_mostrada = true;
    conectaEVerifica();
}

void Tfrmsenha::conectaEVerifica()
{
    if (!m_configuracao.erro.isEmpty()) {
        // Carriage returns become spaces in the log, so the entry stays on one line, then the
        // program ends.
        registraLog(QString(m_configuracao.erro).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        aviso(QStringLiteral("Atenção"), m_configuracao.erro);
        encerraPrograma();
        return;
    }
    QStringList lido;
    try {
        // host|password; the password is everything after the first bar (it may hold one).
        const QString entrada = oservidor->currentText();
        // "srv|ab|c" gives host "srv" and password "ab|c". Text with no bar is all host, with an
        // empty password.
        const qsizetype barra = entrada.indexOf(QLatin1Char('|'));
        Conexao& c = data10->mysqldata;
        c.host = barra < 0 ? entrada : entrada.left(barra);
        c.senha = barra < 0 ? QString() : entrada.mid(barra + 1);
        const auto& entradas = m_configuracao.valores.entradas;
        const int indice = oservidor->currentIndex();
        // The port comes from the entry at the combo's index; an index out of range gives 0.
        c.porta = indice >= 0 && indice < int(entradas.size()) ? entradas[size_t(indice)].porta : 0;
        c.ca = m_configuracao.valores.ca;
        try {
            c.open();
        } catch (const ErroBanco& e) {
            // The server's and the client library's words: never the password.
            registraLog(QStringLiteral("Sem conexão com o servidor %1: %2").arg(c.host, e.mensagem()));
            // Rethrown to the outer catch, which warns and ends the program.
            throw;
        }
        lido = leVersaoBanco();
    } catch (...) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Erro ao Conectar o Sistema\rTente mais tarde!"));
        encerraPrograma();
        return;
    }
    // Missing values read as empty strings, and an empty version never matches the program's
    // label.
    const QString versaoBanco = lido.value(0).trimmed();
    const QString versaoEscrita = lido.value(1);
    // A database that asks for another version closes the connection and ends the program.
    if (versaoBanco != versao->text().trimmed()) {
        registraLog(QStringLiteral("O banco pede a versão %1 (%2); esta é a %3")
                        .arg(versaoEscrita, versaoBanco, versao->text().trimmed()));
        aviso(QStringLiteral("Atenção"),
            QStringLiteral("Existe uma NOVA versão do Sistema\rBaixe a nova versão ") + versaoEscrita
                + QStringLiteral(" em:\r") + QStringLiteral(REDILON_ENDERECO_DOWNLOAD));
        data10->mysqldata.close();
        encerraPrograma();
        return;
    }
    // From here on, the window title and the status bar show the database's written version.
    versao->setText(versaoEscrita);
}

QStringList Tfrmsenha::leVersaoBanco()
{
    try {
        const auto linhas = data10->mysqldata.chama(sqlVersaoBanco(), QStringLiteral("entrada_versao"));
        // Set as soon as the CALL succeeds, even with no rows. confereUsuario then uses
        // entrada_usuario.
        m_entradaPorProcedimento = true;
        if (linhas.empty())
            return {};
        return { linhas.front().value(QStringLiteral("versao")),
            linhas.front().value(QStringLiteral("versaoescrita")) };
    } catch (const ErroBanco& e) {
        // Only a missing or forbidden procedure falls back to reading; any other server error
        // reaches conectaEVerifica.
        if (e.codigo() != kProcedimentoInexistente && e.codigo() != kExecucaoNegada)
            throw;
    }
    m_entradaPorProcedimento = false;
    // Reads row codigo '1' of configura: the two columns come back joined by "|" and are split
    // into the same two-item list.
    return data10
        ->pegadados(QStringLiteral("configura"), QStringLiteral("versao|versaoescrita"), QStringLiteral("codigo='1'"),
            QStringLiteral("0"), QStringLiteral("T|T"))
        .split(QLatin1Char('|'));
}

QHash<QString, QString> Tfrmsenha::confereUsuario()
{
    if (m_entradaPorProcedimento) {
        // The server compares the password and answers nothing on a mismatch.
        const auto linhas
            = data10->mysqldata.chama(sqlEntrada(usuario->text(), senha->text()), QStringLiteral("entrada_usuario"));
        // The procedure's first row, or an empty hash when it returned no row.
        return linhas.empty() ? QHash<QString, QString>() : linhas.front();
    }
    // Read by column name: a "|" inside a stored password or name must not
    // move the church, level or "ativo" of the row (joined text would).
    QHash<QString, QString> lido = data10->pegacampos(QStringLiteral("nupass"),
        { QStringLiteral("codigo"), QStringLiteral("senha"), QStringLiteral("igreja"), QStringLiteral("nome"),
            QStringLiteral("nivel"), QStringLiteral("ativo") },
        QStringLiteral("nome=") + aspas(usuario->text()));
    // The row counts only with ativo "S" and equal trimmed passwords. An unknown name reads empty
    // values and fails both tests.
    if (apara(lido.value(QStringLiteral("ativo"))) != QLatin1String("S")
        || apara(lido.value(QStringLiteral("senha"))) != apara(senha->text()))
        return {};
    return lido;
}

bool Tfrmsenha::entraComContaDaIgreja(const QHash<QString, QString>& lido)
{
    // An empty account keeps the sign-in connection as it is and reports a connection without
    // isolation.
    const QString conta = lido.value(QStringLiteral("conta_usuario"));
    Conexao& c = data10->mysqldata;
    // The church's database tells whether it has the write check of its own;
    // a database without church accounts is an older one: the check as a block.
    c.guardaPorProcedimento = !conta.isEmpty() && lido.value(QStringLiteral("guarda_texto")) == QLatin1String("1");
    if (conta.isEmpty())
        return false;
    // Reconnects to the same host and port with the church's user, password and database. A
    // failing open throws to executaSistema's catch.
    c.close();
    c.usuario = conta;
    c.senha = lido.value(QStringLiteral("conta_senha"));
    c.banco = lido.value(QStringLiteral("conta_banco"));
    c.open();
    return true;
}

QString Tfrmsenha::descricaoServidor() const
{
    // Names for the first three entries only; later entries get an empty name. Index 2 gives
    // "Servidor 3 (hospedagem): " followed by the host.
    static const char* const nomes[] = { "máquina local", "rede do escritório", "hospedagem" };
    const int i = oservidor->currentIndex();
    const QString nome = i >= 0 && i < 3 ? QString::fromUtf8(nomes[i]) : QString();
    return QStringLiteral("Servidor %1 (%2): %3").arg(i + 1).arg(nome, data10->mysqldata.host);
}

void Tfrmsenha::FormActivate()
{
    // Both fields are emptied on each activation.
    usuario->clear();
    senha->clear();
    usuario->setFocus();
}

void Tfrmsenha::senhaIncorreta()
{
    aviso(QStringLiteral("Atenção"), QStringLiteral("Usuário ou Senha Incorreta"));
    usuario->clear();
    senha->clear();
    usuario->setFocus();
}

void Tfrmsenha::BitBtn1Click()
{
    // A name or password made only of blanks counts as missing.
    if (usuario->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Campo Obrigatório"));
        usuario->setFocus();
        return;
    }
    if (senha->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Campo Obrigatório"));
        senha->setFocus();
        return;
    }
    const QHash<QString, QString> lido = confereUsuario();
    // An empty answer covers an unknown user, a wrong password and an inactive user alike.
    if (lido.isEmpty()) {
        senhaIncorreta();
        return;
    }
    executaSistema(lido);
}

void Tfrmsenha::executaSistema(const QHash<QString, QString>& lido)
{
    // Built before anything else: its constructor sets frmprincipal, which somemenu, mostramenu
    // and mostranivel need.
    Tfrmprincipal principal;
    hide();
    // Whatever happens from here on, the run ends with the connection closed.
    struct FechaConexao {
        // Runs on a normal return and on an exception alike, so the connection is closed before
        // encerraPrograma.
        ~FechaConexao()
        {
            if (data10)
                data10->mysqldata.close();
        }
    } fecha;
    try {
        Sessao& s = sessao();
        s.codusuario = apara(lido.value(QStringLiteral("codigo")));
        s.nomeusuario = apara(lido.value(QStringLiteral("nome")));
        s.codigreja = apara(lido.value(QStringLiteral("igreja")));
        // From here on the church's own account, when the database has one:
        // the sign-in already brought the church's row.
        const bool isolada = entraComContaDaIgreja(lido);
        // The old markers of the saves go in front of the next exchange.
        data10->mysqldata.pedeLimpezaDasMarcas();
        // On the church's own account, the sign-in row already carries the church's columns.
        // Otherwise they are read from table igreja.
        const QHash<QString, QString> igreja = isolada
            ? lido
            : data10->pegacampos(QStringLiteral("igreja"),
                { QStringLiteral("descricao"), QStringLiteral("cidade"), QStringLiteral("estado"),
                    QStringLiteral("bairro"), QStringLiteral("endereco"), QStringLiteral("codigo_estudo") },
                QStringLiteral("codigo=") + aspas(s.codigreja));
        s.nomeigreja = apara(igreja.value(QStringLiteral("descricao")));
        s.cidadeigreja = apara(igreja.value(QStringLiteral("cidade")));
        s.estadoigreja = apara(igreja.value(QStringLiteral("estado")));
        s.bairroigreja = apara(igreja.value(QStringLiteral("bairro")));
        s.enderecoigreja = apara(igreja.value(QStringLiteral("endereco")));
        s.codigoestudo = apara(igreja.value(QStringLiteral("codigo_estudo")));

        const QString nivel = apara(lido.value(QStringLiteral("nivel")));
        // Level 1 gets the whole menu. Any other level first hides everything, then shows what its
        // level string allows.
        if (nivel == QLatin1String("1")) {
            mostramenu();
        } else {
            somemenu();
            mostranivel(nivel);
        }
        principal.setWindowTitle(QStringLiteral("Sistema de Controle OVIL - ") + versao->text());
        if (!isolada)
            registraLog(QStringLiteral("Conexão sem isolamento por igreja: o banco não tem a conta da igreja %1")
                            .arg(s.codigreja));
        principal.mostraSessao(descricaoServidor(), versao->text(), isolada);
        principal.mostraContagens();
        // Blocks until the main window closes.
        executaModal(&principal);
    } catch (...) {
        // Any failure in the run is shown. The window falls out of scope after that, so
        // frmprincipal is cleared before the program ends.
        mostraFalhaAtual();
    }
    frmprincipal = nullptr;
    encerraPrograma();
}

void Tfrmsenha::somemenu()
{
    if (frmprincipal)
        ::somemenu(frmprincipal->MainMenu1);
}

void Tfrmsenha::mostramenu()
{
    if (frmprincipal)
        ::mostramenu(frmprincipal->MainMenu1);
}

void Tfrmsenha::mostranivel(const QString& codigoNivel)
{
    // Level 1 needs no level string, and nothing can be applied without the main window.
    if (codigoNivel == QLatin1String("1") || !frmprincipal)
        return;
    Consulta& q = data10->myaux;
    q.abre(QStringLiteral("select * from nivel where codigo=") + aspas(codigoNivel));
    // An unknown level applies an empty string.
    const QString texto = q.isEmpty() ? QString() : q.texto(QStringLiteral("nivel"));
    q.close();
    aplicaNivel(frmprincipal->MainMenu1, texto);
}

void Tfrmsenha::BitBtn2Click()
{
    encerraPrograma();
}

void Tfrmsenha::keyPressEvent(QKeyEvent* evento)
{
    // Alt+F4 does not close the login window.
    if (evento->key() == Qt::Key_F4 && evento->modifiers() == Qt::AltModifier) {
        evento->accept();
        return;
    }
    Janela::keyPressEvent(evento);
}

void Tfrmsenha::closeEvent(QCloseEvent* evento)
{
    // Only "&Sair" (or the end of the run) leaves the login window.
    if (evento->spontaneous()) {
        evento->ignore();
        return;
    }
    Janela::closeEvent(evento);
}

void Tfrmsenha::reject()
{
    // Esc does not close the login window either.
}
