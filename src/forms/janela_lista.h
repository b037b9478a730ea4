#pragma once

#include <functional>

#include <QKeySequence>
#include <QPointer>

#include "forms/janela_filtro.h"

class JanelaEdicao;
class QAction;
class QMenu;

/// Runs a delete of several statements for the record's code: the read,
/// then the statements with the commit, in one transaction.
void excluiVarias(const ExclusaoVarias& exclusao, const QString& codigo);

/// The browse window of a register: lists the church's records on mytudo and
/// offers "&Incluir", "&Editar" (also a double click and Enter on a row) and
/// "E&xcluir" through its edit window, which the caller creates and destroys
/// with it. Esc in the grid closes it.
class JanelaLista : public JanelaFiltro {
    Q_OBJECT
public:
    JanelaLista(const Cadastro& cadastro, JanelaEdicao* cad, QWidget* parent);

    JanelaEdicao* edicao() const { return m_cad; }
    /// The code last opened for editing.
    const QString& codigoEditado() const { return m_codigo; }

    // The buttons' actions; a register with its own rules overrides them.
    virtual void incluirClick();
    virtual void editarClick();
    virtual void excluirClick();

    QPushButton* incluir = nullptr;
    QPushButton* editar = nullptr;
    QPushButton* excluir = nullptr;
    QPushButton* sair = nullptr;

protected:
    // Extension points.
    /// An extra button in the bottom row, before "&Sair" ("&Alunos" of the classes).
    QPushButton* adicionaBotao(const QString& nome, const QString& texto, std::function<void()> acao);
    /// An item of the grid's pop-up menu, with its shortcut in the window
    /// ("Inativar Membro", F4). The menu appears with the first item.
    QAction* adicionaMenuGrade(const QString& texto, const QKeySequence& atalho = {}, std::function<void()> acao = {});
    QMenu* menuGrade() const { return m_menu; }

private:
    QPointer<JanelaEdicao> m_cad;
    QString m_codigo;
    QMenu* m_menu = nullptr;
};
