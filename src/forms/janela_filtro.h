#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "forms/cadastro.h"

class Consulta;
class GradeConsulta;
class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// What the browse and the lookup windows share: the filter box ("Filtro:",
/// "&Filtrar", the option groups, "Localizar:", the row limit), the grid and
/// the texts kept between actions (filter, order column, direction, limit).
class JanelaFiltro : public QDialog {
    Q_OBJECT
public:
    /// procura: the lookup's variant of the description (vistaProcura).
    JanelaFiltro(const Cadastro& cadastro, bool procura, Consulta& consulta, QWidget* parent);

    const Cadastro& cadastro() const { return m_vista; }
    Consulta& consulta() const { return m_consulta; }

    /// Showing: order and bold title of the description, first filter, focus.
    virtual void FormShow();
    /// "&Filtrar": builds the filter text from the choices and lists (without
    /// the filter box: reads the list).
    void BitBtn1Click();
    /// A grid title: flips the direction and orders by that column with the kept filter and limit.
    void DBGrid1TitleClick(int coluna);

    // The texts kept between actions.
    const QString& filtro() const { return m_filtro; }
    const QString& ordem() const { return m_ordem; }
    const QString& direcao() const { return m_direcao; }
    const QString& limite() const { return m_limite; }

    /// The choices of the filter box as they are now.
    EscolhaFiltro escolha() const;

    // Controls, by their names. Without the filter box only Edit1 and the grid exist.
    QLineEdit* Edit2 = nullptr; ///< "Filtro:"
    QPushButton* BitBtn1 = nullptr; ///< "&Filtrar"
    std::vector<QRadioButton*> op; ///< op1 ... opN
    QRadioButton* a1 = nullptr; ///< active group (absent in the lookup)
    QRadioButton* a2 = nullptr;
    QRadioButton* a3 = nullptr;
    QRadioButton* pt1 = nullptr; ///< "no INICIO"
    QRadioButton* pt2 = nullptr; ///< "no FIM"
    QRadioButton* pt3 = nullptr; ///< "QUALQUER PARTE"
    QRadioButton* pt4 = nullptr; ///< "EXATO"
    QLineEdit* Edit1 = nullptr; ///< "Localizar:"
    QLineEdit* Edit3 = nullptr; ///< row limit
    GradeConsulta* DBGrid1 = nullptr;

protected:
    // Extension points.
    /// The filter text for the current choices; a register with extra filter
    /// controls (period, extra lists) overrides it and adds its conditions.
    virtual QString textoFiltro() const;
    /// Runs after every query of the list (filter, title click, refresh), after the caption.
    virtual void depoisDeListar() { }
    /// Room beside the option groups for extra filter controls.
    QHBoxLayout* areaExtra() const { return m_extra; }
    /// The bottom row, where the subclasses put their buttons.
    QHBoxLayout* linhaBotoes() const { return m_botoes; }

    /// Caption := legenda + " = " + row count; then depoisDeListar().
    void atualizaLegenda();
    /// Runs the list's statement again (when it is open) and updates the caption.
    void atualizaLista();

    void showEvent(QShowEvent* evento) override;

private:
    QGroupBox* grupo(const QString& titulo, QBoxLayout* destino);
    void rodaLista(const QString& sql);

    Cadastro m_cadastro;
    Cadastro m_vista;
    bool m_procura;
    Consulta& m_consulta;
    QHBoxLayout* m_extra = nullptr;
    QHBoxLayout* m_botoes = nullptr;

    QString m_filtro;
    QString m_ordem;
    QString m_direcao;
    QString m_limite;
};
