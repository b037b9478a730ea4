/*
 * Builds the main menu bar from a fixed table of dotted paths and captions, and maps between paths
 * and QAction objects by walking the bar's action lists. montaMenu has to run before any lookup.
 * itemMenu resolves a path by indexing each level, and caminhoItem does the reverse by depth-first
 * search. The access-level functions hide everything (somemenu), show everything (mostramenu), or
 * turn on only the paths a level string names (aplicaNivel). Positions include separators, so
 * stored paths keep their meaning only while the table's order is unchanged.
 */
#include "app/menu.h"

#include <functional>

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr int kProfundidadeMenu = 8;
// aplicaNivel keeps at most this many components of a stored path, so a nine-part path is cut to
// its first seven.
constexpr int kComponentesNivel = 7;

// Actions at one level: the bar's menus, or a menu's items.
QList<QAction*> filhos(QMenuBar* menu, QAction* pai)
{
    // A null parent stands for the bar itself. An action without a submenu has no children, so a
    // path that continues past a leaf fails.
    if (!pai)
        return menu->actions();
    if (pai->menu())
        return pai->menu()->actions();
    return {};
}

void percorre(QMenuBar* menu, const std::function<void(QAction*)>& f)
{
    std::function<void(const QList<QAction*>&, int)> ramo = [&](const QList<QAction*>& acoes, int nivel) {
        for (QAction* a : acoes) {
            f(a);
            // nivel is 0 for the bar's own actions. A submenu is entered only while nivel + 1 < 8.
            if (a->menu() && nivel + 1 < kProfundidadeMenu)
                ramo(a->menu()->actions(), nivel + 1);
        }
    };
    ramo(menu->actions(), 0);
}

} // namespace

const QList<ItemMenu>& itensMenu()
{
    // Built once. A parent must come before its children, and sibling order is the position stored
    // in level strings. An empty caption makes a separator that still takes a position: 0.5 sits
    // between 0.4 Relatórios and 0.6 Sair.
    static const QList<ItemMenu> itens {
        { "0", "&Secretaria" },
        { "0.0", "Membros" },
        { "0.1", "Familia" },
        { "0.2", "Cargos e Funções" },
        { "0.3", "Profissão" },
        { "0.4", "Relatórios" },
        { "0.4.0", "Membros" },
        { "0.5", "" },
        { "0.6", "Sair", "Alt+F4" },
        { "1", "Recepção" },
        { "1.0", "Visitantes" },
        { "1.1", "" },
        { "1.2", "Solicitações" },
        { "1.3", "Amigos" },
        { "1.4", "" },
        { "1.5", "Relatório" },
        { "2", "&Escola Sabatina" },
        { "2.0", "Cadastro de &Alunos" },
        { "2.1", "&Classe Escola Sabatina" },
        { "2.2", "C&hamada - Apontamentos" },
        { "2.3", "Ac&ompanhamento" },
        { "2.4", "&Relatórios" },
        { "2.4.0", "&Classes e Alunos" },
        { "2.4.1", "C&hamada e Apontamentos" },
        { "2.4.2", "&Membros não Matriculados" },
        { "2.4.3", "" },
        { "2.4.4", "Resumo A&pontamentos" },
        { "2.5", "" },
        { "2.6", "Abrir &Sábado" },
        { "2.7", "Abrir &Trimestre" },
        { "2.8", "" },
        { "2.9", "Classe 1&0" },
        { "2.10", "" },
        { "2.11", "Chamadas &Pendentes" },
        { "2.12", "Alunos A&usentes" },
        { "3", "Min.Pessoal" },
        { "3.0", "Estudo Bíblico" },
        { "3.0.0", "Estudos Bíblicos" },
        { "3.0.1", "Solicitação de Estudo Tradicional" },
        { "3.0.2", "Solicitação de Estudo OnLine" },
        { "3.1", "Classe Bíblica" },
        { "3.2", "Pequenos Grupos" },
        { "3.3", "Conservação" },
        { "3.4", "Oração Intercessora" },
        { "3.5", "" },
        { "3.6", "Ministério Visitação - Instrutor Bíblico" },
        { "3.7", "Duplas Missionárias" },
        { "3.8", "" },
        { "3.9", "Registro de Visitação" },
        { "3.10", "Solicitações Amigos - Membros" },
        { "3.11", "Coordenação de Interessados" },
        { "3.12", "Amigos" },
        { "3.13", "" },
        { "3.14", "Materiais" },
        { "3.14.0", "Saída (Distribuição)" },
        { "3.14.1", "Entrada de Materiais" },
        { "3.14.2", "Cadastro de Materiais" },
        { "3.14.3", "Categoria" },
        { "3.14.4", "Relatórios" },
        { "3.14.4.0", "Estoque" },
        { "3.14.4.1", "Materiais Disponíveis" },
        { "3.15", "" },
        { "3.16", "Relatórios" },
        { "3.16.0", "Duplas Missionárias" },
        { "3.16.1", "Pequenos Grupos" },
        { "3.16.2", "Classes Bíblicas" },
        { "4", "Pastoral" },
        { "4.0", "Registro de Visita" },
        { "4.1", "Solicitação de Visita" },
        { "5", "ASA" },
        { "5.0", "Solicitação de Atendimento" },
        { "6", "&Utilitários" },
        { "6.0", "Calculadora" },
        { "6.1", "Calendário" },
        { "6.2", "Agenda" },
        { "6.3", "" },
        { "6.4", "Mudar sua Senha" },
        { "7", "&Supervisor" },
        { "7.0", "Usuários" },
        { "7.1", "" },
        { "7.2", "Níveis de Acesso" },
        { "7.3", "Corrige" },
        { "7.4", "corrige02" },
    };
    return itens;
}

void montaMenu(QMenuBar* barra)
{
    const QList<ItemMenu>& itens = itensMenu();
    // An item with children becomes a menu; the table lists parents first.
    QMap<QString, QMenu*> menus;
    // Scans the whole table for a path beginning with caminho plus a dot. The dot matters: "2.10"
    // does not count as a child of "2.1".
    auto temFilhos = [&](const QString& caminho) {
        const QString prefixo = caminho + QLatin1Char('.');
        for (const ItemMenu& i : itens)
            if (QString::fromLatin1(i.caminho).startsWith(prefixo))
                return true;
        return false;
    };
    for (const ItemMenu& i : itens) {
        const QString caminho = QString::fromLatin1(i.caminho);
        const QString legenda = QString::fromUtf8(i.legenda);
        const int ponto = caminho.lastIndexOf(QLatin1Char('.'));
        QMenu* pai = ponto < 0 ? nullptr : menus.value(caminho.left(ponto));
        QAction* acao = nullptr;
        if (legenda.isEmpty()) {
            acao = pai->addSeparator();
        } else if (temFilhos(caminho)) {
            QMenu* m = pai ? pai->addMenu(legenda) : barra->addMenu(legenda);
            // Menus are named "menu_" plus the path and every action "item_" plus the path, such
            // as item_2.4.1.
            m->setObjectName(QStringLiteral("menu_") + caminho);
            menus.insert(caminho, m);
            acao = m->menuAction();
        } else {
            acao = pai ? pai->addAction(legenda) : barra->addAction(legenda);
        }
        acao->setObjectName(QStringLiteral("item_") + caminho);
        // atalho defaults to "", so only entries that give one, like 0.6's Alt+F4, get a shortcut.
        if (*i.atalho)
            acao->setShortcut(QKeySequence(QString::fromLatin1(i.atalho)));
    }
}

QAction* itemMenu(QMenuBar* menu, const QString& caminho)
{
    QAction* atual = nullptr;
    // Each part indexes the current level. For "2.4.1" that is the bar's third action, then the
    // fifth item of its menu, then the second item of that submenu.
    const QStringList partes = caminho.split(QLatin1Char('.'));
    for (const QString& p : partes) {
        bool ok = false;
        // Text that is not a whole number fails here. An empty path splits into one empty part, so
        // it returns nullptr.
        const int indice = p.toInt(&ok);
        const QList<QAction*> lista = filhos(menu, atual);
        if (!ok || indice < 0 || indice >= lista.size())
            return nullptr;
        atual = lista.at(indice);
    }
    return atual;
}

QString caminhoItem(QMenuBar* menu, const QAction* item)
{
    QString achado;
    std::function<bool(const QList<QAction*>&, const QString&)> busca = [&](const QList<QAction*>& acoes,
                                                                            const QString& prefixo) {
        for (int i = 0; i < acoes.size(); ++i) {
            // The path is built while descending. The first match in depth-first order wins, and
            // achado stays empty if none matches.
            const QString c = prefixo.isEmpty() ? QString::number(i) : prefixo + QLatin1Char('.') + QString::number(i);
            if (acoes.at(i) == item) {
                achado = c;
                return true;
            }
            // A true result from the submenu stops the search at every level above it.
            if (acoes.at(i)->menu() && busca(acoes.at(i)->menu()->actions(), c))
                return true;
        }
        return false;
    };
    busca(menu->actions(), QString());
    return achado;
}

void somemenu(QMenuBar* menu)
{
    percorre(menu, [](QAction* a) {
        // Clears both flags, the same pair itemLiberado requires.
        a->setVisible(false);
        a->setEnabled(false);
    });
}

void mostramenu(QMenuBar* menu)
{
    percorre(menu, [](QAction* a) {
        a->setVisible(true);
        a->setEnabled(true);
    });
}

void aplicaNivel(QMenuBar* menu, const QString& textoNivel)
{
    QString coletado;
    // Characters gather until a "*", and each "*" ends one path. For "0**", the second "*" gives
    // an empty path, whose single empty part itemMenu rejects.
    for (const QChar c : textoNivel) {
        if (c != QLatin1Char('*')) {
            coletado += c;
            continue;
        }
        const QStringList partes = coletado.split(QLatin1Char('.')).mid(0, kComponentesNivel);
        // Each step on its own: a step that cannot be reached is skipped.
        for (int k = 1; k <= partes.size(); ++k) {
            if (QAction* a = itemMenu(menu, partes.mid(0, k).join(QLatin1Char('.')))) {
                a->setVisible(true);
                a->setEnabled(true);
            }
        }
        coletado.clear();
    }
}

bool itemLiberado(QMenuBar* menu, const QString& caminho)
{
    const QAction* a = itemMenu(menu, caminho);
    // A path that does not resolve counts as not released.
    return a && a->isVisible() && a->isEnabled();
}
