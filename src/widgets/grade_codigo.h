#pragma once

#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QFrame>
#include <QStringList>

class QScrollBar;
class QTableView;
class RodapeGrade;
class VisaoGrade;

/// A column of a grid filled by code. The title holds the header levels
/// separated by "|" and line breaks as ";" (see mesclaTitulos).
struct ColunaCodigo {
    QString titulo;
    int largura = 64;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool editavel = false; ///< cells may still be opened or closed one by one
};

/// Rows kept in memory and written cell by cell by the window; no query behind
/// it. Besides the texts, each cell may carry its own text and background
/// colours and its own editability; the footer holds one text per column.
/// Texts are kept as given: a "\r\n" is shown as a line break and handed back
/// unchanged.
class ModeloGradeCodigo : public QAbstractTableModel {
    Q_OBJECT
public:
    /// Background of the fixed columns at the left (pale yellow).
    static inline const QColor kFundoFixo { 255, 255, 210 };

    explicit ModeloGradeCodigo(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& valor, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Replaces the columns; rows and footer are emptied.
    void defineColunas(std::vector<ColunaCodigo> colunas);
    const std::vector<ColunaCodigo>& colunas() const { return m_colunas; }
    QString titulo(int coluna) const;
    /// The first n columns are painted pale yellow unless a cell has its own background.
    void defineColunasFixas(int n);
    int colunasFixas() const { return m_fixas; }

    /// Appends a row (missing texts are empty) and returns its index.
    int adicionaLinha(const QStringList& textos = {});
    void removeLinha(int linha);
    void limpaLinhas();
    /// Replaces every row at once, in one reset of the views: a long list is
    /// shown in one step rather than row by row. Colours and editability start anew.
    void defineLinhas(const std::vector<QStringList>& linhas);
    QStringList linha(int linha) const;
    /// Rewrites a row's texts; its colours and editability stay.
    void defineLinha(int linha, const QStringList& textos);

    QString texto(int linha, int coluna) const;
    void defineTexto(int linha, int coluna, const QString& texto);
    /// An invalid colour goes back to the grid's own.
    void defineCorTexto(int linha, int coluna, const QColor& cor);
    void defineFundo(int linha, int coluna, const QColor& cor);
    /// Opens or closes one cell to editing, whatever its column says.
    void defineEditavel(int linha, int coluna, bool editavel);
    bool editavel(int linha, int coluna) const;

    QString rodape(int coluna) const;
    void defineRodape(int coluna, const QString& texto);
    void limpaRodape();

signals:
    /// The user changed a cell in its editor (texts set by code do not count).
    void celulaEditada(int linha, int coluna);
    void rodapeMudou();

private:
    struct Celula {
        QString texto;
        QColor cor;
        QColor fundo;
        std::optional<bool> editavel;
    };
    bool valida(int linha, int coluna) const;
    Celula& celula(int linha, int coluna);
    void celulaMudou(int linha, int coluna);

    std::vector<ColunaCodigo> m_colunas;
    std::vector<std::vector<Celula>> m_linhas;
    QStringList m_rodape;
    int m_fixas = 0;
};

/// A grid over a ModeloGradeCodigo: multi-level merged titles, a gutter with
/// row numbers, alternate grey rows, word-wrapped cells, fixed columns at the
/// left that stay while the others scroll sideways, and an optional footer
/// line under the rows. Arrows walk the cells across the fixed boundary; Tab
/// leaves the grid; Ctrl+Delete is swallowed.
class GradeCodigo : public QFrame {
    Q_OBJECT
public:
    explicit GradeCodigo(QWidget* parent = nullptr);
    ~GradeCodigo() override;

    ModeloGradeCodigo* modelo() const { return m_modelo; }
    /// Replaces the columns (titles, widths, alignment, editability); rows and footer are emptied.
    void defineColunas(std::vector<ColunaCodigo> colunas);
    /// How many columns at the left stay in place (pale yellow).
    void defineColunasFixas(int n);
    int colunasFixas() const { return m_modelo->colunasFixas(); }

    /// Every row gets this height, present and future, whatever its text.
    void defineAlturaLinhas(int pixels);
    void defineAlturaLinha(int linha, int pixels);
    /// Fits each row to its wrapped text (the tallest cell of the row).
    void ajustaAlturas();
    void defineNumeracaoVisivel(bool visivel);
    void defineRodapeVisivel(bool visivel);
    /// Whole rows are selected and shown selected (lists); otherwise single cells.
    void defineSelecaoLinhas(bool linhas);

    /// The current cell; -1 when there is none.
    int linhaAtual() const;
    int colunaAtual() const;
    /// Makes a cell current and scrolls it into view; the focus follows when it was in the grid.
    void defineCelulaAtual(int linha, int coluna);

    /// The view that scrolls sideways (every column but the fixed ones).
    QTableView* visao() const;
    /// The view of the fixed columns and the gutter.
    QTableView* visaoFixa() const;

signals:
    /// The user changed a cell in its editor.
    void celulaEditada(int linha, int coluna);
    /// A double click on a cell (also on one that opens an editor).
    void duploClique(int linha, int coluna);
    /// A key pressed on the current cell, not being edited, other than the
    /// arrows, Home, End, page keys, Tab and Esc. Read-only cells take the key
    /// no further (no search by first letter); an editable cell then opens its
    /// editor as usual, unless the handler moved to another cell.
    void teclaCelula(int linha, int coluna, int tecla, const QString& texto);

private:
    void ajustaFixas();
    void ajustaLarguraFixa();

    ModeloGradeCodigo* m_modelo;
    VisaoGrade* m_fixa;
    VisaoGrade* m_visao;
    RodapeGrade* m_rodape;
    QScrollBar* m_barra;
    int m_alturaFixa = 0;
};
