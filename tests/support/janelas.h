#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "forms/registro.h"
#include "reports/visualiza.h"

class Consulta;
class QDialog;

// The registry of task windows, shared by the screenshot tool and the
// hostile-input test. Each entry says how to open one window in one of its
// modes with the demo rows loaded (tests/support/demo.h puts them in place).

/// A window opened for the registry. `janela` is what is shown; `dono` keeps
/// alive whatever else the window needs (its browse window, lookups...).
struct JanelaAberta {
    std::shared_ptr<void> dono;
    QDialog* janela = nullptr;
};

struct EntradaJanela {
    /// Window name and mode, e.g. "frmcadmembro modo 2".
    QString nome;
    /// Creates the window ready to show (tag, mode, record loaded); not shown yet.
    std::function<JanelaAberta()> abre;
    /// objectName of the button that saves; empty when the window saves nothing.
    QString botaoGravar {};
    /// Tab titles to photograph one by one (screenshot tool); empty: the window as it opens.
    QStringList abas {};
    /// Fills the required fields with ordinary values of the signed-in church,
    /// so that what a test puts into one field reaches the INSERT too.
    std::function<void(QDialog*)> preencheValido {};
    /// Fields that must hold the same text (a password and its confirmation).
    std::vector<std::pair<QString, QString>> pares {};
};

/// The lowest code of a table's rows of the signed-in church ("" when none).
QString primeiroDaIgreja(const QString& tabela);
/// Sets a field found by name (a line edit, or a list's item by index when texto is a number).
void poe(QDialog* janela, const QString& campo, const QString& texto);

// Ways of opening the pattern's windows, for the areas' entries.

/// Runs a statement on a query (closed first), as a window would before showing.
void carrega(Consulta& consulta, const QString& sql);

/// A register's browse window, created with its edit window.
template <class Lista, class Edicao> JanelaAberta abreLista()
{
    struct Par {
        Edicao cad;
        Lista lista { &cad };
    };
    auto par = std::make_shared<Par>();
    return { par, &par->lista };
}

/// A report prepared on the rows of its query (read by sql first) and
/// shown in the preview.
template <class Relatorio> JanelaAberta previa(Consulta& consulta, const QString& sql)
{
    struct Previa {
        Relatorio relatorio;
        std::unique_ptr<rel::VisualizaRelatorio> janela;
    };
    carrega(consulta, sql);
    auto p = std::make_shared<Previa>();
    p->relatorio.mostraProgresso = false;
    p->relatorio.preencheCabecalho();
    if (!p->relatorio.prepara())
        return JanelaAberta {};
    p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio.paginas());
    return JanelaAberta { p, p->janela.get() };
}

/// A window created alone (lookups, single windows).
template <class Janela_> JanelaAberta abreSo()
{
    auto j = std::make_shared<Janela_>();
    return { j, j.get() };
}

/// What the tests add to an area's register: tabs to photograph, how to fill
/// its required fields, the modes of its edit window, what to set up first.
struct ExtrasCadastro {
    QStringList abas {};
    std::function<void(QDialog*)> preencheValido {};
    std::vector<int> modos { 1, 2 };
    std::function<void()> prepara {};
};

/// The entries of an area's registers: frm{e}, frmcad{e} in each mode (mode 2
/// on the church's first row), frmloc{e}.
void registraCadastros(std::vector<EntradaJanela>& lista, const std::vector<Registro>& registros,
    const std::map<QString, ExtrasCadastro>& extras);

/// Every registered window, in menu order.
const std::vector<EntradaJanela>& janelasRegistradas();

// One function per area adds its windows; janelas.cpp calls them in order.
void registraJanelasApp(std::vector<EntradaJanela>& lista);
void registraJanelasSecretaria(std::vector<EntradaJanela>& lista);
void registraJanelasEscolaSabatina(std::vector<EntradaJanela>& lista);
void registraJanelasRecepcao(std::vector<EntradaJanela>& lista);
void registraJanelasChamada(std::vector<EntradaJanela>& lista);
void registraJanelasRelatorios(std::vector<EntradaJanela>& lista);
void registraJanelasAbertura(std::vector<EntradaJanela>& lista);
void registraJanelasMateriais(std::vector<EntradaJanela>& lista);
void registraJanelasGrupos(std::vector<EntradaJanela>& lista);
void registraJanelasMinisterio(std::vector<EntradaJanela>& lista);
