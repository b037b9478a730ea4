#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenuBar;

// The main menu and its paths: an item's path is its chain of 0-based
// positions (separators count) joined by ".", as access levels store them.

struct ItemMenu {
    const char* caminho;
    const char* legenda; ///< empty for a separator
    const char* atalho = "";
};

/// Every item of the main menu, in order.
const QList<ItemMenu>& itensMenu();

/// Builds the main menu from itensMenu().
void montaMenu(QMenuBar* menu);

/// The item at a path; nullptr when a component is not a whole number or
/// points past the item's children.
QAction* itemMenu(QMenuBar* menu, const QString& caminho);
/// The path of an item (empty when it is not in the menu).
QString caminhoItem(QMenuBar* menu, const QAction* item);

/// Every item hidden and disabled / visible and enabled, eight levels deep.
void somemenu(QMenuBar* menu);
void mostramenu(QMenuBar* menu);
/// Shows the items a level string names ("0*0.0*": the paths, each ended by "*")
/// and every menu above them; text after the last "*" is ignored.
void aplicaNivel(QMenuBar* menu, const QString& textoNivel);
/// True when the item is shown and enabled (a tool-bar button sharing its action may run it).
bool itemLiberado(QMenuBar* menu, const QString& caminho);
