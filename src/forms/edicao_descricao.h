#pragma once

#include <QLineEdit>

#include "forms/janela_edicao.h"

class QComboBox;

/// The edit window of the registers that hold only a description (professions,
/// positions...): "Código", "Ativo" and "Descrição", written to the register's
/// table. A new record is always active: the "Ativo" list counts only when
/// changing.
class EdicaoDescricao : public JanelaEdicao {
    Q_OBJECT
public:
    EdicaoDescricao(const Cadastro& cadastro, QWidget* parent);
    void mostrar() override;

    QLineEdit* Edit1; ///< "Código"
    QComboBox* ComboBox1; ///< "Ativo"
    QLineEdit* Edit4; ///< "Descrição"

protected:
    void limpaCampos() override;
    QWidget* campoInicial() const override { return Edit4; }
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;
    QString chaveCodigo() const override;
};
