#pragma once

#include "forms/janela_filtro.h"

/// The lookup window of a register: another window puts a search text into
/// auxp, shows it modally and reads the chosen code from ocod ("0" when the
/// list was empty). It lists only active records, on myprocura. Closing it in
/// any way selects the current row.
class JanelaProcura : public JanelaFiltro {
    Q_OBJECT
public:
    JanelaProcura(const Cadastro& cadastro, QWidget* parent);

    /// Showing: as the browse window, with the caller's search text in the filter box.
    void FormShow() override;
    /// "&Selecionar/Sair".
    void sairClick();

    QPushButton* sair = nullptr;
    QLineEdit* auxp = nullptr; ///< search text in (hidden, upper case)
    QLineEdit* ocod = nullptr; ///< chosen code out (hidden)

    void done(int resultado) override;
};
