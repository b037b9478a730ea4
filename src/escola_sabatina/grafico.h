#pragma once

#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "widgets/janela.h"

class ModeloGradeCodigo;
class QPushButton;
class QVBoxLayout;
struct TrimestreChamada;

// Attendance charts: a percentage per point of a line, one line per class
// and a bold one for the whole school.

/// One line of a chart.
struct LinhaGrafico {
    QString nome;
    std::vector<double> valores; ///< per point, in percent
    bool destaque = false; ///< the bold line
};
/// A chart: its title, the names of its points and its lines.
struct Grafico {
    QString titulo;
    QStringList pontos;
    std::vector<LinhaGrafico> linhas;
};

/// The attendance per Sabbath of the summary as the grid shows it: each
/// class's present students over its students (a class without students
/// counts as one, as in the grid), and the school's over all its students.
Grafico graficoDoResumo(const ModeloGradeCodigo& resumo, const std::vector<QDate>& sabados, int perguntas);
/// A class's attendance per Sabbath as the roll-call grid holds it: the
/// "P" marks of each Sabbath column over the students listed.
Grafico graficoDaChamada(const QString& classe, const ModeloGradeCodigo& presencas, const std::vector<QDate>& sabados);

/// A class's "P" marks and all its marks between two Sabbaths (`presentes`, `marcas`).
QString sqlFrequenciaTrimestre(const QString& igreja, const QString& classe, const QDate& de, const QDate& ate);
/// The class's attendance in each quarter given (its Sabbaths up to hoje):
/// "P" marks over all marks of its students; a quarter without marks is left
/// out. The points read "1T/26". One exchange.
Grafico leFrequenciaTrimestres(const QString& igreja, const QString& classe, const QString& nomeClasse,
    const std::vector<TrimestreChamada>& trimestres, const QDate& hoje);

/// "Gráfico de Frequência": the charts, printed or saved as PNG or PDF.
class Tfrmgrafico : public Janela {
    Q_OBJECT
public:
    explicit Tfrmgrafico(std::vector<Grafico> graficos, QWidget* parent = nullptr);

    QPushButton* BitBtn1; ///< "&Imprimir"
    QPushButton* BitBtn2; ///< "Salvar &PNG"
    QPushButton* BitBtn3; ///< "Salvar P&DF"
    QPushButton* BitBtn4; ///< "&Sair"

    const std::vector<Grafico>& graficos() const { return m_graficos; }
    /// Prints the charts after the printer dialog.
    void BitBtn1Click();
    /// Saves the charts as a picture (PNG) or a PDF document, after the save dialog.
    void salva(bool pdf);
    /// Writes the charts to a file: a picture, or a page of a PDF document.
    bool gravaArquivo(const QString& arquivo, bool pdf);

private:
    QWidget* m_area;
    std::vector<Grafico> m_graficos;
};

/// Shows the charts modally.
void abreGrafico(QWidget* pai, std::vector<Grafico> graficos);
