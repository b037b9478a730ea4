#pragma once

#include <QDialog>

#include "reports/paginas.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace rel {

class FolhaPagina;

/// The modal preview of prepared pages: page navigation, zoom, printing
/// through the printer dialog and saving in the export formats.
class VisualizaRelatorio : public QDialog {
    Q_OBJECT
public:
    explicit VisualizaRelatorio(const Paginas& paginas, QWidget* parent = nullptr);
    ~VisualizaRelatorio() override;

    const Paginas& paginas() const noexcept { return m_paginas; }
    /// The page shown, from 1.
    int pagina() const noexcept { return m_pagina; }
    void mostraPagina(int numero);
    /// Scale of the page on screen (1 = 100%).
    double escala() const noexcept { return m_escala; }

    void primeira();
    void anterior();
    void proxima();
    void ultima();
    void imprimir();
    void salvar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Ajuste { Largura, Pagina, Fixo };

    void zoomEscolhido(int indice);
    void aplicaZoom();
    void atualiza();

    const Paginas& m_paginas;
    int m_pagina = 1;
    double m_escala = 1.0;
    Ajuste m_ajuste = Ajuste::Largura;

    QPushButton* m_primeira;
    QPushButton* m_anterior;
    QSpinBox* m_numero;
    QLabel* m_total;
    QPushButton* m_proxima;
    QPushButton* m_ultima;
    QComboBox* m_zoom;
    QPushButton* m_imprimir;
    QPushButton* m_salvar;
    QPushButton* m_fechar;
    QScrollArea* m_rolagem;
    FolhaPagina* m_folha;
};

} // namespace rel
