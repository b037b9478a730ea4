#pragma once

#include "widgets/janela.h"

class QLineEdit;
class QPushButton;

/// "Mudar Senha": the signed-in user changes his own password.
class Tfrmmudasenha : public Janela {
    Q_OBJECT
public:
    explicit Tfrmmudasenha(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click();

protected:
    void FormActivate() override;

private:
    QString m_senhaAtual;
};
