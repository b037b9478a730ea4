#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "widgets/janela.h"

class Consulta;
class QLabel;
class QuadroFoto;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;

/// The program's desktop: menu, tool bar, background, status bar. Created by
/// the login and shown modally from it; when it closes the program ends.
class Tfrmprincipal : public Janela {
    Q_OBJECT
public:
    explicit Tfrmprincipal(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QWidget* JvSpeedBar1;
    QToolButton* botoes[6];
    QLabel* fundo;
    QLabel* faixa;
    QStatusBar* StatusBar1;
    QLabel* painel[2];
    /// Who is signed in and where: user, church, server entry, whether the
    /// connection is encrypted, the program's version.
    QLabel* painelUsuario;
    QLabel* painelIgreja;
    QLabel* painelServidor;
    QLabel* painelConexao;
    QLabel* painelVersao;
    /// Shown only when the connection sees every church's rows (an installation
    /// without an account per church).
    QLabel* painelIsolamento;
    /// "Chamadas pendentes: N" for this Sabbath, to users whose level opens the roll call.
    QLabel* painelPendentes;
    /// "Solicitações atrasadas: N", shown to users whose level opens the follow-up of requests.
    QLabel* painelAtrasadas;
    QTimer* tempoc_agora;
    /// The timer's tag: the checks run once it is 1 (set by activation).
    int tagTempo = 0;

    /// The menu item at a path (nullptr when there is none).
    QAction* item(const QString& caminho) const;
    /// Runs a menu item's action only while the item is shown (tool-bar buttons).
    void executaSeLiberado(const QString& caminho);
    /// Writes a status-bar panel and repaints it at once.
    void escrevePainel(int indice, const QString& texto);
    /// Fills the sign-in panels from the session and the open connection.
    /// servidor: the entry in use ("Servidor 3 (hospedagem)"); versao: the label shown.
    void mostraSessao(const QString& servidor, const QString& versao, bool isolada = true);
    /// Counts the classes whose roll call of this Sabbath is still pending
    /// (one exchange), when the user's level opens the roll call.
    void mostraPendentes();
    /// The church's overdue requests counted (one read) into painelAtrasadas,
    /// when the user's level opens the follow-up; hidden otherwise.
    void mostraSolicitacoesAtrasadas();
    /// Both counts, in one exchange (after sign-in); each only when asked for
    /// and when the user's level opens its window.
    void mostraContagens(bool pendentes = true, bool atrasadas = true);

    /// The photo routines other windows reach through the main window.
    void ExibeFoto(const Consulta& consulta, const QString& coluna, QuadroFoto* imagem);
    void gravaFotoMembro(const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo,
        const QuadroFoto* imagem);

    void tempoc_agoraTimer();
    /// "Sair", Alt+F4 and the tool-bar button: the window closes and the program ends.
    void sair();

protected:
    void FormActivate() override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaBarra();
    /// Connects every menu item that opens something.
    void ligaAcoes();
    void ligaItem(const QString& caminho, std::function<void()> acao);
    void conexaoPerdida();
    bool m_ativada = false;
    // Exchanges with the server counted at the last tick of the keep-alive
    // (none before the first): traffic since then proved the connection.
    std::optional<unsigned long long> m_idasNoTique;
};

/// The main window while it exists (login fields, photos and status bar are read through it).
extern Tfrmprincipal* frmprincipal;
