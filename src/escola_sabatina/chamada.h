#pragma once

#include <array>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "widgets/janela.h"

class GradeCodigo;
class QComboBox;
class QLabel;
class QPushButton;

// The weekly roll call of a class: attendance per student and Sabbath in
// `chamada`, the class's activity answers per Sabbath in `apontamentos`.

/// A quarter of the roll-call window's list: thirteen Sabbaths from its first.
struct TrimestreChamada {
    QString ano;
    QString numero;
    QDate primeiro; ///< first Sabbath
    QDate ultimo; ///< 13th Sabbath
    /// "1 Trim. 2015".
    QString item() const { return numero + QStringLiteral(" Trim. ") + ano; }
};

/// The quarters from 1 Trim. 2015, 91 days apart: the first 21 always, and on
/// through the one that has begun by hoje and the one after it.
std::vector<TrimestreChamada> trimestresChamada(const QDate& hoje);
/// The quarter whose first to last Sabbath holds hoje; 0 when none does.
int trimestreAtual(const std::vector<TrimestreChamada>& lista, const QDate& hoje);
/// The Sabbaths of a quarter that are not after hoje (at most 13), in order.
std::vector<QDate> sabadosAte(const QDate& primeiro, const QDate& hoje);
/// "Sáb 01;04/04/15" (the header level below the group title).
QString tituloSabado(int k, const QDate& data);
/// The date of a Sabbath column title: the dd/mm/yy after "|" and ";", read as 20yy.
QDate dataDoTitulo(const QString& titulo);
/// The mark a double click leaves: empty → "F" → "P" → "J" → "F"; other texts stay.
QString proximaMarca(const QString& marca);
/// The mark a key sets ("P", "F", "J", a blank), or a null text for any other key.
QString marcaDaTecla(const QString& texto);
/// The question texts in use: pergunta01… up to the first blank one's count.
/// Q is the number of non-blank texts; the first Q are shown.
QStringList perguntasEmUso(const std::array<QString, 10>& textos);

// The statements of the window, as text.
QString sqlClassesChamada(const QString& igreja);
QString sqlAlunosChamada(const QString& classe);
QString sqlPresencaChamada(const QString& aluno, const QDate& data);
QString sqlPerguntasChamada();
QString sqlApontamentosChamada(const QDate& data, const QString& classe);
QString sqlCodigoChamada(const QString& aluno, const QDate& data);
QString sqlAtualizaChamada(const QString& marca, const QString& codigo);
QString sqlInsereChamada(const QString& aluno, const QDate& data, const QString& marca);
QString sqlCodigoApontamentos(const QDate& data, const QString& classe);
QString sqlAtualizaApontamentos(const std::array<QString, 10>& valores, const QString& codigo);
QString sqlInsereApontamentos(const QString& classe, const QDate& data, const std::array<QString, 10>& valores);

/// "Chamada Completa".
class Tfrmchamadacompleta : public Janela {
    Q_OBJECT
public:
    explicit Tfrmchamadacompleta(QWidget* parent = nullptr);

    QComboBox* ComboBox1; ///< "Classe"
    QComboBox* ComboBox2; ///< "Trimestre"
    QLabel* Label3; ///< the period of the quarter
    QPushButton* BitBtn1; ///< "Localizar"
    QPushButton* BitBtn2; ///< "&Gravar"
    QPushButton* BitBtn3; ///< "&Alunos"
    QPushButton* BitBtn4; ///< "Resumo Geral"
    QPushButton* BitBtn5; ///< "&Sair"
    GradeCodigo* NextGrid1; ///< attendance
    GradeCodigo* NextGrid2; ///< activity answers

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void NextGrid1DblClick(int linha, int coluna);
    void NextGrid1KeyPress(int linha, int coluna, const QString& texto);
    void NextGrid2DblClick(int linha, int coluna);

    const std::vector<TrimestreChamada>& trimestres() const { return m_trimestres; }
    /// First Sabbath of the selected quarter (what the summary reads).
    QDate primeiroSabado() const;
    bool carregado() const { return m_carregado; }
    bool gravado() const { return m_gravado; }

protected:
    void FormShow() override;
    void reject() override;

private:
    void mostraPeriodo();
    QString classeSelecionada() const;
    void defineColunasSabados(
        GradeCodigo* grade, const QString& grupo, const QString& item, const std::vector<QDate>& sabados);
    void marca(int linha, int coluna, const QString& marca, bool avanca);
    void contaPresentes();
    void mudou();

    std::vector<TrimestreChamada> m_trimestres;
    QStringList m_codigosClasse;
    QStringList m_perguntas;
    bool m_carregado = false;
    bool m_gravado = false;
};

extern Tfrmchamadacompleta* frmchamadacompleta;

/// "Chamada - Apontamentos": the roll call, modal.
void abreChamada(QWidget* pai);
