#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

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
};

/// Every registered window, in menu order.
const std::vector<EntradaJanela>& janelasRegistradas();

// One function per area adds its windows; janelas.cpp calls them in order.
void registraJanelasApp(std::vector<EntradaJanela>& lista);
void registraJanelasSecretaria(std::vector<EntradaJanela>& lista);
void registraJanelasRelatorios(std::vector<EntradaJanela>& lista);
