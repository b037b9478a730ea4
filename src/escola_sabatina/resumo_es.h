#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "widgets/janela.h"

class GradeCodigo;
class QLabel;
class QPushButton;
class Tfrmchamadacompleta;
struct Grafico;

/// A count typed as an activity answer, as the summary adds it up: "."
/// thousands separators dropped; anything that is not then a whole number
/// counts as 0.
long long contagemResumo(const QString& texto);
/// count ÷ students × 100 as a whole number with "%" ("###,###,###,0."); a
/// class without students counts as one.
QString percentualResumo(long long contagem, long long alunos);
/// Column of the count of Sabbath k (from 1) and item i (0 attendance, then the questions).
int colunaResumo(int k, int i, int perguntas);

QString sqlAlunosResumo(const QString& igreja);
QString sqlPresentesResumo(const QDate& data);
QString sqlApontamentosResumo(const QDate& data);

/// "Resumo Escola Sabatina": every active class's students, and on each
/// Sabbath of the roll call's quarter so far its attendance and activity
/// answers, with their percentages. Changes no data. One instance is created
/// at start-up and never shown; "Resumo Geral" opens a new one.
class TfrmResumoES : public Janela {
    Q_OBJECT
public:
    explicit TfrmResumoES(QWidget* parent = nullptr);

    /// The roll call whose selected quarter is summed up (read when shown).
    const Tfrmchamadacompleta* chamada = nullptr;

    QLabel* Label1; ///< "Membros não Matriculados = N"
    GradeCodigo* NextGrid1;
    QPushButton* BitBtn1; ///< "&Sair"
    QPushButton* BitBtn2; ///< "&Gráfico"

    /// Shows the attendance chart of what the grid shows.
    void BitBtn2Click();
    /// That chart's lines and points.
    Grafico grafico() const;

protected:
    void FormShow() override;

private:
    std::vector<QDate> m_sabados;
    int m_perguntas = 0;
};

extern TfrmResumoES* frmResumoES;
