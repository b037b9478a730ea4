#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "data/configuracao.h"
#include "widgets/janela.h"

class QComboBox;
class QLineEdit;
class QPushButton;

/// The picture shown while the program starts.
class Tfrmsplash : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmsplash(QWidget* parent = nullptr);
};

/// The login window, the program's main form: connects, checks the version,
/// signs the user in and runs the main window until the user leaves.
///
/// Where the database keeps each church apart, the workstation's account can
/// only call entrada_versao and entrada_usuario; the latter answers, for a
/// matching login and password, the user, the church and the church's own
/// account, and the program reconnects with that account (a database of views
/// showing only the church's rows) before the main window opens. On an older
/// database the account reads the tables itself and the status bar says the
/// connection is not isolated.
class Tfrmsenha : public Janela {
    Q_OBJECT
public:
    explicit Tfrmsenha(QWidget* parent = nullptr);

    QLineEdit* usuario;
    QLineEdit* senha;
    QPushButton* BitBtn1; ///< "&Confirma"
    QPushButton* BitBtn2; ///< "&Sair"
    QComboBox* oservidor; ///< hidden server list, host|password
    QLineEdit* versao; ///< hidden version label

    void BitBtn1Click();
    void BitBtn2Click();

    void somemenu();
    void mostramenu();
    void mostranivel(const QString& codigoNivel);

    /// The built-in version label.
    static QString versaoPrograma();
    /// The three server entries (host|password) of the installation's settings.
    QStringList servidores() const;
    /// The settings the window was created with (read from the installation's file).
    const LeituraConfiguracao& configuracao() const noexcept { return m_configuracao; }
    /// The entry in use as the status bar shows it: "Servidor 3 (hospedagem): host".
    QString descricaoServidor() const;

protected:
    void FormShow() override;
    void FormActivate() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void conectaEVerifica();
    /// Everything after a successful sign-in: the main window, until it closes.
    void executaSistema(const QHash<QString, QString>& usuarioLido);
    void senhaIncorreta();
    /// versao|versaoescrita the database asks for; decides how the user is signed in.
    QStringList leVersaoBanco();
    /// The user row (and, signing in through the procedure, the church row and
    /// the church's account) for the login and password typed; empty on a mismatch.
    QHash<QString, QString> confereUsuario();
    /// Reconnects with the church's own account when the sign-in gave one.
    bool entraComContaDaIgreja(const QHash<QString, QString>& lido);
    bool m_mostrada = false;
    /// The workstation's account signs in through the database's procedures
    /// (it reads no table); false on an installation without them.
    bool m_entradaPorProcedimento = false;
    LeituraConfiguracao m_configuracao;
};

extern Tfrmsenha* frmsenha;
