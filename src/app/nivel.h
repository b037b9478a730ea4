#pragma once

#include <QStringList>

#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"
#include "widgets/janela.h"

class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Tfrmcadnivel;

/// The levels register's list: the church's levels and level 1, in code order,
/// positioned by name; no filter box.
const Cadastro& cadastroNivel();

/// Access levels of the church. Its edit window is the tick tree below, which
/// takes the level from the list's current row.
class Tfrmnivel : public JanelaLista {
    Q_OBJECT
public:
    Tfrmnivel(Tfrmcadnivel* cad, QWidget* parent = nullptr);

    void incluirClick() override;
    /// Another church's level is not opened (level 1 belongs to church 1).
    void editarClick() override;
    /// Level 1 and levels still held by users are not deleted.
    void excluirClick() override;

private:
    Tfrmcadnivel* m_cad;
};

/// A level's name and the tick tree of the main menu it may see.
class Tfrmcadnivel : public Janela {
    Q_OBJECT
public:
    /// menu: the main window's menu bar whose tree is offered.
    explicit Tfrmcadnivel(QMenuBar* menu, QWidget* parent = nullptr);

    QLineEdit* Edit1; ///< the level string (hidden)
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* marcar;
    QPushButton* desmarcar;
    QPushButton* expande;
    QPushButton* recolhe;
    QTreeWidget* nivel;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click();
    /// Every node in tree order.
    QList<QTreeWidgetItem*> nos() const;
    /// The path of a node: its text up to the first "-", trimmed.
    static QString caminho(const QTreeWidgetItem* no);
    void nivelDblClick(QTreeWidgetItem* no);

protected:
    void FormActivate() override;

private:
    void montaArvore();
    void marcaTodos(bool marcado);
    QMenuBar* m_menu;
    /// Whether the level loaded for a change belongs to the signed-in church.
    bool m_daIgreja = true;
};

/// The level string of the ticked paths, visited from the last node to the first.
QString textoNivel(const QList<QPair<QString, bool>>& nosEmOrdem);

/// The levels a church works with, as a condition on table nivel: the ones it
/// created and level 1, the unrestricted level every church's supervisor holds.
/// Both level lists (the levels window and the users' level list) use it.
QString condicaoNiveis();

/// "Níveis de Acesso": the levels window with its edit window, whose tree is
/// built from menu (nullptr: the menu bar "MainMenu1" of pai's window).
void abreNiveis(QWidget* pai, QMenuBar* menu = nullptr);
