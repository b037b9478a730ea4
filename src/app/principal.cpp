/*
 * The program's main window. It builds the menu bar (montaMenu), a tool bar of six buttons, a
 * background picture, a banner and a status bar with session and count panels. Tool-bar buttons
 * trigger menu items by path, but only while itemLiberado reports the item as shown. A two-second
 * timer probes the connection after an interval without traffic. Mouse movement over the window or
 * its surfaces ends the program once the connection is closed. The login calls mostraSessao and
 * mostraContagens after sign-in, then runs this window modally; frmprincipal points to it from the
 * end of its constructor.
 */
#include "app/principal.h"

#include <iterator>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/menu.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "escola_sabatina/pendentes.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/recepcao.h"
#include "secretaria/foto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

// Set at the end of Tfrmprincipal's constructor and reset to nullptr by the login after the run
// ends.
Tfrmprincipal* frmprincipal = nullptr;

namespace {
// Tool-bar height in pixels; the 70-pixel buttons fit inside with the bar's margins.
constexpr int kAlturaBarra = 81;
// The keep-alive interval in milliseconds.
constexpr int kIntervaloVerificacao = 2000;

struct BotaoBarra {
    const char* nome;
    const char* imagem;
    const char* dica;
    // A tool-bar button: object name, icon resource, tooltip and the menu path it triggers.
    const char* caminho; ///< menu item whose action it shares; empty: none
};

// The order is the order of botoes[]. Entry 5 is the exit button, connected to sair() in
// montaBarra.
const BotaoBarra kBotoes[6] = {
    { "JvSpeedItem1", ":/botao_membros.png", "Cadastro de Membros", "0.0" },
    { "JvSpeedItem2", ":/botao_visitantes.png", "Visitantes", "1.0" },
    { "JvSpeedItem3", ":/botao_chamada.png", "Chamada e Apontamentos", "2.2" },
    { "JvSpeedItem4", ":/botao_interessados.png", "Interessados", "" },
    { "JvSpeedItem5", ":/botao_visitas.png", "Visitas Realizadas", "" },
    { "JvSpeedItem6", ":/botao_sair.png", "Sair do Sistema", "" },
};
} // namespace

Tfrmprincipal::Tfrmprincipal(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmprincipal"));
    setWindowTitle(QStringLiteral("Sistema de Controle OVIL - "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(740, 521);

    // Named "MainMenu1" so abreNiveis can find it by name. It must exist before montaMenu fills it
    // and ligaAcoes connects it.
    MainMenu1 = cria<QMenuBar>(this, QStringLiteral("MainMenu1"));
    montaMenu(MainMenu1);

    JvSpeedBar1 = cria<QWidget>(this, QStringLiteral("JvSpeedBar1"));
    JvSpeedBar1->setFixedHeight(kAlturaBarra);
    JvSpeedBar1->setAutoFillBackground(true);
    QPalette pb = JvSpeedBar1->palette();
    pb.setColor(QPalette::Window, QColor(0, 64, 128));
    JvSpeedBar1->setPalette(pb);
    montaBarra();

    fundo = cria<QLabel>(this, QStringLiteral("Image1"));
    fundo->setPixmap(QPixmap(QStringLiteral(":/fundo.jpg")));
    fundo->setAlignment(Qt::AlignCenter);
    fundo->setMinimumSize(1, 1);
    // An Ignored size policy keeps the picture from forcing the window's minimum size; it is
    // scaled to whatever space is left.
    fundo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    faixa = cria<QLabel>(this, QStringLiteral("Image2"));
    const QPixmap imagemFaixa(QStringLiteral(":/faixa.jpg"));
    faixa->setPixmap(imagemFaixa);
    // A missing banner image still leaves a 40-pixel strip.
    faixa->setFixedHeight(imagemFaixa.isNull() ? 40 : imagemFaixa.height());
    faixa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    faixa->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The banner continues in its own colour on wide screens.
    if (!imagemFaixa.isNull()) {
        const QImage img = imagemFaixa.toImage();
        faixa->setAutoFillBackground(true);
        QPalette pf = faixa->palette();
        // The banner's right-edge colour, taken at half height, fills the label beyond the image.
        pf.setColor(QPalette::Window, img.pixelColor(img.width() - 1, img.height() / 2));
        faixa->setPalette(pf);
    }

    StatusBar1 = cria<QStatusBar>(this, QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    painel[0] = cria<QLabel>(StatusBar1, QStringLiteral("painel0"));
    painel[0]->setMinimumWidth(200);
    painel[1] = cria<QLabel>(StatusBar1, QStringLiteral("painel1"));
    painel[1]->setFixedWidth(50);
    painel[1]->setAlignment(Qt::AlignCenter);
    // Panel 0 stretches to take the free width; panel 1 keeps 50 pixels.
    StatusBar1->addWidget(painel[0], 1);
    StatusBar1->addWidget(painel[1]);
    // Pointers to the members, so that one loop creates the five session labels, stores each in
    // its member and gives them the same border. Permanent widgets sit at the right of the status
    // bar.
    QLabel** sessaoPaineis[] = { &painelUsuario, &painelIgreja, &painelServidor, &painelConexao, &painelVersao };
    const char* nomes[] = { "painelUsuario", "painelIgreja", "painelServidor", "painelConexao", "painelVersao" };
    for (size_t i = 0; i < std::size(nomes); ++i) {
        *sessaoPaineis[i] = cria<QLabel>(StatusBar1, QString::fromLatin1(nomes[i]));
        (*sessaoPaineis[i])
            ->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; }"));
        StatusBar1->addPermanentWidget(*sessaoPaineis[i]);
    }
    painelIsolamento = cria<QLabel>(StatusBar1, QStringLiteral("painelIsolamento"));
    painelIsolamento->setText(QStringLiteral("Conexão sem isolamento por igreja"));
    painelIsolamento->setStyleSheet(QStringLiteral(
        "QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; color: #a00000; font-weight: bold; }"));
    StatusBar1->addPermanentWidget(painelIsolamento);
    // Hidden until mostraSessao sees a connection without church isolation.
    painelIsolamento->hide();
    painelPendentes = cria<QLabel>(StatusBar1, QStringLiteral("painelPendentes"));
    painelPendentes->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; }"));
    StatusBar1->addPermanentWidget(painelPendentes);
    // Both count panels stay hidden until mostraContagens decides from the user's level.
    painelPendentes->hide();
    painelAtrasadas = cria<QLabel>(StatusBar1, QStringLiteral("painelAtrasadas"));
    painelAtrasadas->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; }"));
    StatusBar1->addPermanentWidget(painelAtrasadas);
    painelAtrasadas->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // setMenuBar puts the menu bar above every widget of the layout.
    layout->setMenuBar(MainMenu1);
    layout->addWidget(JvSpeedBar1);
    layout->addWidget(fundo, 1);
    layout->addWidget(faixa);
    layout->addWidget(StatusBar1);

    // The connection-lost test listens to the window's own surface.
    setMouseTracking(true);
    // These children cover the window's surface and would take its mouse moves. The filter sends
    // those moves to the same connection check as the window's own.
    for (QWidget* w : { static_cast<QWidget*>(fundo), static_cast<QWidget*>(faixa), JvSpeedBar1 }) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The timer runs from construction, but each tick does nothing until FormActivate sets
    // tagTempo to 1.
    tempoc_agora = new QTimer(this);
    tempoc_agora->setObjectName(QStringLiteral("tempoc_agora"));
    tempoc_agora->setInterval(kIntervaloVerificacao);
    liga(tempoc_agora, &QTimer::timeout, this, [this] { tempoc_agoraTimer(); });
    tempoc_agora->start();

    // Connects the menu items; MainMenu1 is already filled at this point.
    ligaAcoes();
    frmprincipal = this;
}

void Tfrmprincipal::montaBarra()
{
    auto* linha = new QHBoxLayout(JvSpeedBar1);
    linha->setContentsMargins(4, 5, 4, 6);
    linha->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        const BotaoBarra& b = kBotoes[i];
        auto* botao = cria<QToolButton>(JvSpeedBar1, QString::fromLatin1(b.nome));
        botao->setFixedSize(105, 70);
        botao->setIcon(QIcon(QString::fromLatin1(b.imagem)));
        botao->setIconSize(QSize(48, 48));
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setAutoRaise(true);
        // NoFocus: clicking a button never takes focus from the window's fields.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setStyleSheet(
            QStringLiteral("QToolButton { border: none; } QToolButton:hover { background: rgb(0, 84, 160); }"));
        botoes[i] = botao;
        linha->addWidget(botao);
        const QString caminho = QString::fromLatin1(b.caminho);
        // Buttons with an empty path get no click connection here.
        if (!caminho.isEmpty())
            liga(botao, &QToolButton::clicked, this, [this, caminho] { executaSeLiberado(caminho); });
    }
    liga(botoes[5], &QToolButton::clicked, this, [this] { sair(); });
    linha->addStretch(1);
}

QAction* Tfrmprincipal::item(const QString& caminho) const
{
    return itemMenu(MainMenu1, caminho);
}

void Tfrmprincipal::executaSeLiberado(const QString& caminho)
{
    // A hidden item (a level without it) makes the button do nothing.
    if (itemLiberado(MainMenu1, caminho))
        item(caminho)->trigger();
}

void Tfrmprincipal::escrevePainel(int indice, const QString& texto)
{
    // Only panels 0 and 1 exist; any other index is ignored.
    if (indice < 0 || indice > 1)
        return;
    painel[indice]->setText(texto);
    // Repainted at once, so the text appears even while long work keeps the event loop busy.
    painel[indice]->repaint();
}

void Tfrmprincipal::ligaItem(const QString& caminho, std::function<void()> acao)
{
    // A path with no item connects nothing.
    QAction* a = item(caminho);
    if (!a)
        return;
    // The action is moved into the lambda, which owns it for as long as the connection lasts.
    liga(a, &QAction::triggered, this, [acao = std::move(acao)] { acao(); });
}

// Forwards to the free function of the same name.
void Tfrmprincipal::ExibeFoto(const Consulta& consulta, const QString& coluna, QuadroFoto* imagem)
{
    ::ExibeFoto(consulta, coluna, imagem);
}

void Tfrmprincipal::gravaFotoMembro(
    const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo, const QuadroFoto* imagem)
{
    ::gravaFotoMembro(tabela, codigo, codTipo, tipo, imagem);
}

void Tfrmprincipal::tempoc_agoraTimer()
{
    // Nothing runs before the first activation, or without data10.
    if (tagTempo != 1 || !data10)
        return;
    // The probe goes only after a whole interval without traffic: any
    // exchange since the last tick already showed the connection alive.
    const unsigned long long idas = data10->mysqldata.idas();
    // For example, the last tick stored 3 and the counter now reads 5: traffic proved the link, so
    // 5 is stored and nothing is sent. When the counter still reads the stored value, the probe is
    // sent. With nothing stored yet, the first active tick always probes.
    if (m_idasNoTique && *m_idasNoTique != idas) {
        m_idasNoTique = idas;
        return;
    }
    data10->verificaAgora();
    // Read after the probe, so the next tick compares against a count taken after it.
    if (data10)
        m_idasNoTique = data10->mysqldata.idas();
}

void Tfrmprincipal::mostraSessao(const QString& servidor, const QString& versao, bool isolada)
{
    // The red isolation warning shows only when the connection sees every church's rows.
    painelIsolamento->setVisible(!isolada);
    const Sessao& s = sessao();
    painelUsuario->setText(QStringLiteral("Usuário: ") + s.nomeusuario);
    painelIgreja->setText(QStringLiteral("Igreja: ") + s.nomeigreja);
    painelServidor->setText(servidor);
    // Without data10 the connection is reported as unencrypted.
    const bool segura = data10 && data10->mysqldata.segura();
    painelConexao->setText(segura ? QStringLiteral("Conexão segura") : QStringLiteral("Conexão sem criptografia"));
    // Green bold only for an encrypted connection; otherwise the default colour.
    painelConexao->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; %1 }")
                                     .arg(segura ? QStringLiteral("color: #006400; font-weight: bold;") : QString()));
    painelVersao->setText(QStringLiteral("Versão ") + versao);
}

void Tfrmprincipal::mostraContagens(bool pendentes, bool atrasadas)
{
    bool abreAtrasadas = false;
    // The overdue panel is allowed when any one of the follow-up paths is shown.
    for (const QString& caminho : itensAcompanhamento())
        abreAtrasadas = abreAtrasadas || itemLiberado(MainMenu1, caminho);
    // "2.2" is the roll call, the same item as the third tool-bar button.
    const bool abrePendentes = itemLiberado(MainMenu1, QStringLiteral("2.2"));
    // Only the panel of a count asked for changes visibility. mostraPendentes therefore leaves the
    // overdue panel as it is.
    if (pendentes)
        painelPendentes->setVisible(abrePendentes);
    if (atrasadas)
        painelAtrasadas->setVisible(abreAtrasadas);
    // From here, a flag is true only if its count was asked for and its window is reachable.
    pendentes = pendentes && abrePendentes;
    atrasadas = atrasadas && abreAtrasadas;
    if ((!pendentes && !atrasadas) || !data10)
        return;
    // Both counts travel in one exchange.
    Lote lote(data10->mysqldata);
    // Each count is queued on the batch under its own query name and read after the single
    // envia().
    Consulta* qp = pendentes
        ? &lote.le(sqlContaPendentes(sessao().codigreja, sabadoDe(relogio::hoje())), data10->myaux.nome())
        : nullptr;
    Consulta* qa = atrasadas
        ? &lote.le(sqlContaAtrasadas(sessao().codigreja, relogio::hoje()), QStringLiteral("myaux2"))
        : nullptr;
    lote.envia();
    if (qp) {
        // An empty answer counts as 0 classes pending.
        const int n = qp->isEmpty() ? 0 : qp->texto(QStringLiteral("pendentes")).toInt();
        painelPendentes->setText(QStringLiteral("Chamadas pendentes: %1").arg(n));
    }
    if (qa) {
        const QString n = qa->isEmpty() ? QStringLiteral("0") : qa->texto(QStringLiteral("atrasadas"));
        painelAtrasadas->setText(QStringLiteral("Solicitações atrasadas: ") + n);
        // Red bold unless the count reads exactly "0".
        painelAtrasadas->setStyleSheet(
            QStringLiteral("QLabel { border-left: 1px solid #a0a0a0; padding: 0 6px; %1 }")
                .arg(n == QLatin1String("0") ? QString() : QStringLiteral("color: #c00000; font-weight: bold;")));
    }
}

void Tfrmprincipal::mostraSolicitacoesAtrasadas()
{
    mostraContagens(false, true);
}

void Tfrmprincipal::mostraPendentes()
{
    mostraContagens(true, false);
}

void Tfrmprincipal::FormActivate()
{
    // Enables the keep-alive on each activation. The window is maximised only the first time, so a
    // size the user picks later is kept.
    tagTempo = 1;
    if (!m_ativada) {
        m_ativada = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void Tfrmprincipal::conexaoPerdida()
{
    // No message while the program is already ending, without data10, or while the connection is
    // still open.
    if (programaEncerrado() || !data10 || data10->mysqldata.isOpen())
        return;
    aviso(QStringLiteral("Seu programa será finalizado!"), QStringLiteral("Falha de conexão com o Servidor"));
    encerraPrograma();
}

void Tfrmprincipal::mouseMoveEvent(QMouseEvent* evento)
{
    Janela::mouseMoveEvent(evento);
    protegido([this] { conexaoPerdida(); });
}

bool Tfrmprincipal::eventFilter(QObject* alvo, QEvent* evento)
{
    // Janela's answer is returned, so the mouse move still reaches the widget.
    if (evento->type() == QEvent::MouseMove)
        protegido([this] { conexaoPerdida(); });
    return Janela::eventFilter(alvo, evento);
}

void Tfrmprincipal::keyPressEvent(QKeyEvent* evento)
{
    // Esc does not close the desktop; "Sair" and the close button do.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    Janela::keyPressEvent(evento);
}

void Tfrmprincipal::closeEvent(QCloseEvent* evento)
{
    // Stopped so that no probe is sent while the window closes.
    tempoc_agora->stop();
    Janela::closeEvent(evento);
}

void Tfrmprincipal::sair()
{
    tempoc_agora->stop();
    // Ends the window's modal run with Accepted. The login then closes the connection and ends the
    // program.
    done(QDialog::Accepted);
}
