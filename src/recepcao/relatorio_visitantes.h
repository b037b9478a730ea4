#pragma once

#include <memory>

#include <QComboBox>
#include <QPushButton>

#include "widgets/janela.h"

class CampoData;
class Tfrmimprel_001;

/// The visits of the church in a period (dates dd/mm/yyyy), one row each with
/// what the statistics count: the visitor's code, city, sex and age band, the
/// weekday (0 Sunday to 6 Saturday) and, in adv, 'S' when any of the
/// visitor's visits counted in the period was marked Adventist. filtro: 0
/// every visit, 1 friends (not Adventist), 2 Adventists.
QString sqlRelatorioVisitantes(const QString& igreja, const QString& inicio, const QString& fim, int filtro);

/// The period window of the reception's "Relatório" (tag 1, "Visitantes"):
/// the dates and the filter of the visitors report.
class Tfrmperiodo : public Janela {
    Q_OBJECT
public:
    explicit Tfrmperiodo(int tagMenu = 1, QWidget* parent = nullptr);

    /// "&Imprimir": the report of the period, previewed.
    void BitBtn1Click();
    /// The report read and filled for the dates and filter chosen (one exchange).
    std::unique_ptr<Tfrmimprel_001> relatorio() const;

    CampoData* DateEdit1; ///< "Data Inicial"
    CampoData* DateEdit2; ///< "Data Final"
    QComboBox* ComboBox1; ///< "Filtro de Pesquisa"
    QPushButton* BitBtn1; ///< "&Imprimir"
    QPushButton* BitBtn2; ///< "&Sair"

protected:
    void FormShow() override;
};
