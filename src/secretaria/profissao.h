#pragma once

#include "forms/campo_codigo.h"
#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

#include <QLineEdit>

class QComboBox;

/// The professions register.
const Cadastro& cadastroProfissao();

class Tfrmcadprofissao : public JanelaEdicao {
    Q_OBJECT
public:
    explicit Tfrmcadprofissao(QWidget* parent = nullptr);
    void mostrar() override;

    QLineEdit* Edit1;     ///< "Código"
    QComboBox* ComboBox1; ///< "Ativo"
    QLineEdit* Edit4;     ///< "Descrição"

protected:
    void limpaCampos() override;
    QWidget* campoInicial() const override { return Edit4; }
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;
    QString chaveCodigo() const override;
};

class Tfrmprofissao : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmprofissao(Tfrmcadprofissao* cad, QWidget* parent = nullptr)
        : JanelaLista(cadastroProfissao(), cad, parent) {}
};

class Tfrmlocprofissao : public JanelaProcura {
    Q_OBJECT
public:
    explicit Tfrmlocprofissao(QWidget* parent = nullptr) : JanelaProcura(cadastroProfissao(), parent) {}
};

/// A profession code field ("Cadastrar Profissão", "Localizar Profissão").
ConfigCampoCodigo campoProfissao();
