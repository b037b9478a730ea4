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
    bool m_mostrada = false;
    LeituraConfiguracao m_configuracao;
};

extern Tfrmsenha* frmsenha;
