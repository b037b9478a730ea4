/*
 * Turns a report design into prepared pages. A Relatorio holds bands by type plus groups with
 * their own header and footer bands, and each band owns positioned elements. prepara resolves
 * column indexes, then walks the data source row by row: it closes groups whose key changed, opens
 * new ones, prints the detail bands, and at the end prints the summary. imprimeBanda works out
 * what each element prints, grows the band to fit its wrapped texts, breaks pages or splits an
 * over-tall band, and appends Items to the current page. The current row, the vertical position,
 * the page limit and whether body bands are on the page are shared state across these calls.
 */
#include "reports/relatorio.h"

#include <QSet>

#include "data/texto.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTextLayout>
#include <QWidget>
#include <QtGlobal>

namespace rel {

namespace {

// A4 at 96 pixels per inch; landscape uses the same size with its sides swapped.
constexpr QSizeF a4Retrato { 794, 1123 };
/// How long a preparation may run before it shows its progress.
constexpr qint64 esperaProgressoMs = 500;
/// Rows between two looks at the clock and the event queue.
constexpr int linhasPorPasso = 64;

// Only these bands trigger page-break checks and mark the page as having body content. Page
// headers, titles, column heads and page footers do neither.
bool bandaDeCorpo(TipoBanda tipo)
{
    return tipo == TipoBanda::CabecalhoGrupo || tipo == TipoBanda::Detalhe || tipo == TipoBanda::RodapeGrupo
        || tipo == TipoBanda::Sumario;
}

double alturaDe(const QFont& fonte)
{
    // Rounded up so a one-line label's box holds the whole line: a metric of 14.3 gives 15.
    return std::ceil(alturaLinha(fonte));
}

} // namespace

QFont fonteTexto(double pixels, bool negrito)
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    // Whole pixels only: lround turns 12.5 into 13.
    fonte.setPixelSize(static_cast<int>(std::lround(pixels)));
    fonte.setBold(negrito);
    // Unhinted metrics are the same on screen, printer and PDF, so a text that
    // fits its box in the preview fits it everywhere.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

// Splits the text into paragraphs after turning CRLF and lone CR into LF. Each paragraph is
// wrapped to the width at word boundaries, or inside a word that is wider than the line. Each
// piece loses its trailing spaces, an empty paragraph keeps an empty line, and empty input yields
// one empty line.
QStringList quebraLinhas(const QString& texto, const QFont& fonte, double largura)
{
    QStringList linhas;
    QString corrido = texto;
    corrido.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    corrido.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragrafos = corrido.split(QLatin1Char('\n'));
    for (const QString& paragrafo : paragrafos) {
        if (paragrafo.isEmpty()) {
            linhas << QString();
            continue;
        }
        QTextLayout layout(paragrafo, fonte);
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            // The width is set after each line is created; that is what decides where the layout
            // ends this line.
            linha.setLineWidth(largura);
            QString pedaco = paragrafo.mid(linha.textStart(), linha.textLength());
            while (!pedaco.isEmpty() && pedaco.back().isSpace())
                pedaco.chop(1);
            linhas << pedaco;
        }
        layout.endLayout();
    }
    // Trailing empty lines would only make the band taller.
    while (linhas.size() > 1 && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

// ---------------------------------------------------------------------------

template <class T> T& Banda::adiciona()
{
    // Elements are owned through unique_ptr, so references and pointers handed back stay valid as
    // more elements are added.
    m_elementos.push_back(std::make_unique<T>());
    return static_cast<T&>(*m_elementos.back());
}

Texto& Banda::rotulo(double x, double y, double largura, const QString& texto, const QFont& fonte)
{
    Texto& t = adiciona<Texto>();
    t.texto = texto;
    t.fonte = fonte;
    // One line tall in its font; callers that want a taller cell set the height afterwards.
    t.area = QRectF(x, y, largura, alturaDe(fonte));
    return t;
}

Texto& Banda::campo(double x, double y, double largura, const QString& coluna, const QFont& fonte)
{
    // The design text is empty; at print, the text comes from this column in the current row.
    Texto& t = rotulo(x, y, largura, QString(), fonte);
    t.coluna = coluna;
    return t;
}

Texto& Banda::memo(double x, double y, double largura, const QString& texto, const QFont& fonte)
{
    Texto& t = rotulo(x, y, largura, texto, fonte);
    t.multiLinha = true;
    return t;
}

Texto& Banda::campoMemo(double x, double y, double largura, const QString& coluna, const QFont& fonte)
{
    Texto& t = campo(x, y, largura, coluna, fonte);
    t.multiLinha = true;
    return t;
}

Linha& Banda::linha(double x1, double y1, double x2, double y2)
{
    Linha& l = adiciona<Linha>();
    // The start and end points are stored as the rect's corners, so a vertical rule has zero
    // width.
    l.area = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    return l;
}

Imagem& Banda::imagem(double x, double y, const QImage& imagem)
{
    Imagem& i = adiciona<Imagem>();
    i.imagem = imagem;
    // A fixed picture is boxed at its own pixel size.
    i.area = QRectF(QPointF(x, y), QSizeF(imagem.size()));
    return i;
}

Imagem& Banda::campoImagem(double x, double y, double largura, double alturaCaixa, const QString& coluna)
{
    Imagem& i = adiciona<Imagem>();
    i.coluna = coluna;
    i.ajusta = true;
    // The picture comes from the column's bytes at print and is scaled into this box with its
    // proportions kept.
    i.area = QRectF(x, y, largura, alturaCaixa);
    return i;
}

Elemento* Banda::elemento(const QString& nome) const
{
    // With duplicate names, the first element added wins.
    for (const auto& e : m_elementos)
        if (e->nome == nome)
            return e.get();
    return nullptr;
}

Texto* Banda::texto(const QString& nome) const
{
    Elemento* e = elemento(nome);
    return e && e->tipo() == Elemento::Tipo::Texto ? static_cast<Texto*>(e) : nullptr;
}

Banda& Grupo::cabecalho(double altura)
{
    m_cabecalhos.push_back(std::make_unique<Banda>(TipoBanda::CabecalhoGrupo, altura));
    // The group's index tells alcance which nesting level this band closes or opens.
    m_cabecalhos.back()->m_grupo = m_indice;
    return *m_cabecalhos.back();
}

Banda& Grupo::rodape(double altura)
{
    m_rodapes.push_back(std::make_unique<Banda>(TipoBanda::RodapeGrupo, altura));
    m_rodapes.back()->m_grupo = m_indice;
    return *m_rodapes.back();
}

Texto& Banda::figura(
    double x, double y, double largura, const Medida& medida, const QString& prefixo, const QFont& fonte)
{
    // The prefix is the design text; the computed value is appended after it at print.
    Texto& t = rotulo(x, y, largura, prefixo, fonte);
    t.medida = medida;
    return t;
}

Medida conta()
{
    return {};
}

Medida contaDistintos(const QString& coluna)
{
    // calcula counts the distinct values of the column, not the rows.
    return { Medida::Tipo::Conta, coluna, {} };
}

Medida soma(const QString& coluna)
{
    return { Medida::Tipo::Soma, coluna, {} };
}

Medida onde(Medida medida, const QString& coluna, const QStringList& valores)
{
    auto antes = medida.filtro;
    // Chains onto any earlier filter: a row must pass the earlier filter and hold one of the
    // listed values, compared as exact text.
    medida.filtro = [antes, coluna, valores](const FonteDados& fonte, int linha) {
        return (!antes || antes(fonte, linha)) && valores.contains(fonte.valor(linha, coluna));
    };
    return medida;
}

QString textoFigura(double valor)
{
    // Whole values print without decimals, so 7.0 gives "7"; others print two decimals with a
    // comma, so 2.5 gives "2,50". The 1e15 bound keeps the conversion inside the range of long
    // long.
    if (valor == std::trunc(valor) && std::abs(valor) < 1e15)
        return QString::number(static_cast<long long>(valor));
    return QString::number(valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

double numeroDaColuna(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A decimal comma is accepted, so "1,5" gives 1.5. Empty text, text that does not parse, and
    // infinities give 0, so they add nothing to a sum.
    return ok && std::isfinite(v) ? v : 0.0;
}

// ---------------------------------------------------------------------------

/// Keeps the window alive during a long preparation: repaints every few rows
/// and, once the work has taken a moment, a progress window the user can cancel.
class Relatorio::Progresso {
public:
    Progresso(bool ativo, int total)
        : m_total(total)
    {
        // Only a widget application can show the window. Under a core application, passo just
        // returns true.
        m_ativo = ativo && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        m_relogio.start();
    }

    /// False when the user asked to stop.
    bool passo(int feitas)
    {
        if (!m_ativo)
            return true;
        // The window appears only once the work has taken 500 ms, so short runs never flash it.
        if (!m_janela && m_relogio.elapsed() >= esperaProgressoMs) {
            m_janela = std::make_unique<QProgressDialog>(QStringLiteral("Preparando o relatório..."),
                QStringLiteral("Cancelar"), 0, m_total, QApplication::activeWindow());
            m_janela->setWindowTitle(QStringLiteral("Aguarde"));
            // Nothing else may be clicked while the pages are half made.
            m_janela->setWindowModality(Qt::ApplicationModal);
            // Otherwise the dialog would add its own delay before showing.
            m_janela->setMinimumDuration(0);
            m_janela->show();
        }
        if (m_janela) {
            m_janela->setValue(feitas);
            // Full event processing lets the Cancel button work; the modal window keeps every
            // other window from taking clicks.
            QCoreApplication::processEvents();
            return !m_janela->wasCanceled();
        }
        // Before the window exists, the screen repaints but user input waits, so nothing can be
        // clicked while the pages are half made.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }

private:
    bool m_ativo = false;
    int m_total;
    QElapsedTimer m_relogio;
    std::unique_ptr<QProgressDialog> m_janela;
};

/// An element of the band being printed with what it will print.
struct Relatorio::Pronto {
    const Elemento* elemento = nullptr;
    /// Single-line texts.
    QString texto;
    /// Multi-line texts, already broken into the lines they take.
    QStringList linhas;
    bool multiLinha = false;
    QImage imagem;
};

Relatorio::Relatorio(QPageLayout::Orientation orientacao)
    : m_orientacao(orientacao)
{
}

Relatorio::~Relatorio() = default;

QSizeF Relatorio::tamanhoPagina() const
{
    // Landscape swaps the sides: 1123 wide by 794 high.
    return m_orientacao == QPageLayout::Landscape ? a4Retrato.transposed() : a4Retrato;
}

double Relatorio::larguraBanda() const
{
    // The printable width: the page width minus the margin on each side.
    return tamanhoPagina().width() - 2 * margemPagina;
}

std::vector<std::unique_ptr<Banda>>& Relatorio::bandas(TipoBanda tipo)
{
    // The band lists are indexed by the TipoBanda value, so preparation walks them in the enum's
    // order.
    return m_bandas[static_cast<size_t>(tipo)];
}

Banda& Relatorio::adicionaBanda(TipoBanda tipo, double altura)
{
    auto& lista = bandas(tipo);
    lista.push_back(std::make_unique<Banda>(tipo, altura));
    return *lista.back();
}

Banda& Relatorio::bandaCabecalhoPagina(double altura)
{
    return adicionaBanda(TipoBanda::CabecalhoPagina, altura);
}
Banda& Relatorio::bandaTitulo(double altura)
{
    return adicionaBanda(TipoBanda::Titulo, altura);
}
Banda& Relatorio::bandaCabecalhoColunas(double altura)
{
    return adicionaBanda(TipoBanda::CabecalhoColunas, altura);
}
Banda& Relatorio::bandaDetalhe(double altura)
{
    return adicionaBanda(TipoBanda::Detalhe, altura);
}
Banda& Relatorio::bandaSumario(double altura)
{
    return adicionaBanda(TipoBanda::Sumario, altura);
}
Banda& Relatorio::bandaRodapePagina(double altura)
{
    return adicionaBanda(TipoBanda::RodapePagina, altura);
}

Grupo& Relatorio::grupo(const QString& coluna)
{
    m_grupos.push_back(std::make_unique<Grupo>(coluna));
    // The index is the group's position: index 0 is the outermost group, and later groups nest
    // inside it. It also indexes m_inicios.
    m_grupos.back()->m_indice = static_cast<int>(m_grupos.size()) - 1;
    return *m_grupos.back();
}

void Relatorio::defineFonte(const FonteDados* fonte)
{
    // A borrowed source; any source owned before is released here.
    m_fontePropria.reset();
    m_fonte = fonte;
}

void Relatorio::defineFonte(std::unique_ptr<FonteDados> fonte)
{
    m_fontePropria = std::move(fonte);
    m_fonte = m_fontePropria.get();
}

QString Relatorio::valor(const QString& coluna) const
{
    // Empty outside a row, as when the summary or the title prints.
    return m_fonte && m_linha >= 0 ? m_fonte->valor(m_linha, coluna) : QString();
}

template <class F> void Relatorio::paraCadaBanda(F&& f) const
{
    // Visit order: every band by type, then each group's headers and footers.
    for (const auto& lista : m_bandas)
        for (const auto& banda : lista)
            f(*banda);
    for (const auto& grupo : m_grupos) {
        for (const auto& banda : grupo->m_cabecalhos)
            f(*banda);
        for (const auto& banda : grupo->m_rodapes)
            f(*banda);
    }
}

Elemento* Relatorio::elemento(const QString& nome) const
{
    Elemento* achado = nullptr;
    paraCadaBanda([&](const Banda& banda) {
        // Stops taking results at the first match, so the first element in visit order wins.
        if (!achado)
            achado = banda.elemento(nome);
    });
    return achado;
}

Texto* Relatorio::texto(const QString& nome) const
{
    Elemento* e = elemento(nome);
    return e && e->tipo() == Elemento::Tipo::Texto ? static_cast<Texto*>(e) : nullptr;
}

// Looks up each element's and each group's column index once per preparation. An empty column name
// gets -1 silently; an unknown one gets -1 with a warning. Elements with -1 print nothing from the
// source.
void Relatorio::resolveColunas()
{
    auto indice = [this](const QString& coluna) {
        if (coluna.isEmpty() || !m_fonte)
            return -1;
        const int c = m_fonte->indiceColuna(coluna);
        if (c < 0)
            qWarning("Relatório \"%s\": a coluna \"%s\" não existe nos dados", qUtf8Printable(nomeDocumento),
                qUtf8Printable(coluna));
        return c;
    };
    paraCadaBanda([&](const Banda& banda) {
        for (const auto& e : banda.elementos()) {
            if (e->tipo() == Elemento::Tipo::Texto)
                e->m_indiceColuna = indice(static_cast<const Texto&>(*e).coluna);
            else if (e->tipo() == Elemento::Tipo::Imagem)
                e->m_indiceColuna = indice(static_cast<const Imagem&>(*e).coluna);
        }
    });
    for (auto& grupo : m_grupos)
        grupo->m_indiceColuna = indice(grupo->coluna);
}

QString Relatorio::chaveGrupo(const Grupo& grupo, int linha) const
{
    // A group without a resolved column has an empty key on every row, so it never breaks after
    // the first row.
    return grupo.m_indiceColuna >= 0 ? m_fonte->texto(linha, grupo.m_indiceColuna) : QString();
}

// Gives the rows a measure covers, as [first, past last). Without a current row, or for a
// non-detail band at no group level, it covers all rows. A detail band covers from the innermost
// group's first row (row 0 with no groups) to the current row, which makes running figures. A
// footer covers up to the group's last row. A header looks ahead while the keys of its group and
// every outer group stay equal: a group spanning rows 10 to 14 gives {10, 15}.
std::pair<int, int> Relatorio::alcance(const Banda& banda) const
{
    const int total = m_fonte ? m_fonte->linhas() : 0;
    const bool detalhe = banda.tipo() == TipoBanda::Detalhe;
    const int nivel = detalhe ? static_cast<int>(m_grupos.size()) - 1 : banda.m_grupo;
    if (m_linha < 0 || (nivel < 0 && !detalhe))
        return { 0, total };
    // The group opened at a known row; a footer prints at its last row, a
    // detail band reaches the row it prints, a header looks ahead.
    const int inicio = nivel < 0 ? 0 : m_inicios[static_cast<size_t>(nivel)];
    if (detalhe || banda.tipo() == TipoBanda::RodapeGrupo)
        return { inicio, m_linha + 1 };
    const auto mesmo = [&](int linha) {
        for (int g = 0; g <= nivel; ++g)
            if (chaveGrupo(*m_grupos[static_cast<size_t>(g)], linha)
                != chaveGrupo(*m_grupos[static_cast<size_t>(g)], m_linha))
                return false;
        return true;
    };
    int fim = m_linha + 1;
    while (fim < total && mesmo(fim))
        ++fim;
    return { inicio, fim };
}

double Relatorio::calcula(const Medida& medida, std::pair<int, int> linhas) const
{
    if (!m_fonte)
        return 0;
    // A plain count with no column and no filter is just the size of the range; an empty range
    // gives 0.
    if (medida.tipo == Medida::Tipo::Conta && medida.coluna.isEmpty() && !medida.filtro)
        return linhas.second - linhas.first;
    double r = 0;
    QSet<QString> vistos;
    for (int l = linhas.first; l < linhas.second; ++l) {
        if (medida.filtro && !medida.filtro(*m_fonte, l))
            continue;
        if (medida.tipo == Medida::Tipo::Soma)
            r += numeroDaColuna(m_fonte->valor(l, medida.coluna));
        else if (medida.coluna.isEmpty())
            ++r;
        else
            vistos.insert(m_fonte->valor(l, medida.coluna));
    }
    // A count over a column gives the number of distinct values seen. Otherwise the result is the
    // sum, or the number of rows that passed the filter.
    return medida.tipo == Medida::Tipo::Conta && !medida.coluna.isEmpty() ? static_cast<double>(vistos.size()) : r;
}

bool Relatorio::prepara()
{
    // Guards against re-entry: processing events during progress could start a second preparation.
    if (m_preparando)
        return false;
    m_preparando = true;
    // Clears the busy flag and the current row on every way out, the cancel path included.
    struct Fim {
        Relatorio& r;
        ~Fim()
        {
            r.m_preparando = false;
            r.m_linha = -1;
        }
    } fim { *this };

    // The pages are rebuilt from scratch, carrying the current size, orientation and document
    // name.
    m_paginas = Paginas {};
    m_paginas.tamanho = tamanhoPagina();
    m_paginas.orientacao = m_orientacao;
    m_paginas.titulo = nomeDocumento;
    m_linha = -1;
    resolveColunas();
    inicioPreparacao();
    // The hooks run after the columns are resolved and before the first page opens, so any texts
    // they set reach the title and the heads.
    if (antesImprimir)
        antesImprimir();

    const int total = m_fonte ? m_fonte->linhas() : 0;
    Progresso progresso(mostraProgresso, total);
    abrePagina();
    std::vector<QString> chaves(m_grupos.size());
    m_inicios.assign(m_grupos.size(), 0);
    for (int linha = 0; linha < total; ++linha) {
        // The outermost group whose value changes at this row closes, with
        // every group inside it; the first row opens them all.
        size_t quebra = linha == 0 ? 0 : m_grupos.size();
        for (size_t g = 0; linha > 0 && g < m_grupos.size(); ++g)
            if (chaveGrupo(*m_grupos[g], linha) != chaves[g]) {
                quebra = g;
                break;
            }
        if (linha > 0 && quebra < m_grupos.size()) {
            m_linha = linha - 1; // group footers read the group's last row
            fechaGrupos(quebra);
        }
        m_linha = linha;
        // Checked with the current row set to the new row, before any head prints.
        reservaCabecalhosGrupo(quebra);
        for (size_t g = quebra; g < m_grupos.size(); ++g) {
            chaves[g] = chaveGrupo(*m_grupos[g], linha);
            // Records where each reopened group starts; alcance reads this for footers and running
            // figures.
            m_inicios[g] = linha;
            abreGrupo(*m_grupos[g]);
        }
        for (auto& banda : bandas(TipoBanda::Detalhe))
            imprimeBanda(*banda);

        // Every 64 rows the progress is updated; a cancel drops every page prepared so far.
        if ((linha + 1) % linhasPorPasso == 0 && !progresso.passo(linha + 1)) {
            m_paginas.paginas.clear();
            return false;
        }
    }
    // With no rows, no group heads or footers print at all; only the page bands and the summary
    // do.
    if (total > 0) {
        m_linha = total - 1;
        fechaGrupos(0);
    }
    // The summary prints with no current row, so its measures cover every row.
    m_linha = -1;
    for (auto& banda : bandas(TipoBanda::Sumario))
        imprimeBanda(*banda);
    // The last page gets its footer here; earlier pages get theirs when novaPagina runs.
    fechaPagina();
    return true;
}

void Relatorio::abrePagina()
{
    m_paginas.paginas.emplace_back();
    m_y = margemPagina;
    m_corpoNaPagina = false;
    // The visible page footers' heights are kept free at the bottom, so body bands stop above
    // them.
    double rodape = 0;
    for (const auto& banda : bandas(TipoBanda::RodapePagina))
        if (banda->visivel)
            rodape += banda->altura;
    m_limite = tamanhoPagina().height() - margemPagina - rodape;

    for (auto& banda : bandas(TipoBanda::CabecalhoPagina))
        imprimeBanda(*banda);
    // The title prints on the first page only; the page header and the column heads print on every
    // page.
    if (m_paginas.paginas.size() == 1)
        for (auto& banda : bandas(TipoBanda::Titulo))
            imprimeBanda(*banda);
    for (auto& banda : bandas(TipoBanda::CabecalhoColunas))
        imprimeBanda(*banda);
}

void Relatorio::fechaPagina()
{
    // The footer sits directly on the limit, filling the room kept for it above the bottom margin.
    m_y = m_limite;
    for (auto& banda : bandas(TipoBanda::RodapePagina))
        imprimeBanda(*banda);
}

void Relatorio::novaPagina()
{
    fechaPagina();
    abrePagina();
}

void Relatorio::reservaCabecalhosGrupo(size_t desde)
{
    // A group head alone at the foot of a page, its rows on the next, reads
    // badly: when the heads and the first row do not fit, the group starts on
    // the next page. Design heights are enough to judge.
    if (desde >= m_grupos.size() || !m_corpoNaPagina || m_grupos[desde]->novaPagina)
        return;
    double precisa = 0;
    for (size_t g = desde; g < m_grupos.size(); ++g)
        for (const auto& banda : m_grupos[g]->m_cabecalhos)
            if (banda->visivel)
                precisa += banda->altura;
    for (const auto& banda : bandas(TipoBanda::Detalhe))
        if (banda->visivel)
            precisa += banda->altura;
    if (m_y + precisa > m_limite)
        novaPagina();
}

void Relatorio::abreGrupo(Grupo& grupo)
{
    // Breaks only once body bands are on the page, so the first group does not leave a blank first
    // page.
    if (grupo.novaPagina && m_corpoNaPagina)
        novaPagina();
    for (auto& banda : grupo.m_cabecalhos)
        imprimeBanda(*banda);
}

void Relatorio::fechaGrupos(size_t desde)
{
    // Innermost group first: the index counts down from the last group to desde.
    for (size_t g = m_grupos.size(); g-- > desde;)
        for (auto& banda : m_grupos[g]->m_rodapes)
            imprimeBanda(*banda);
}

// For each visible element, settles what it prints. A text takes its fixed text, or the column
// value of the current row, then appends any measure. With sobre set, the measure becomes a
// percentage of sobre: 3 against 12 gives 25, and a base of 0 gives 0. The element's hook may then
// rewrite the text. A multi-line text that is not turned is broken into lines for its box width.
// Images are decoded from the column's bytes; bytes that fail to decode leave a null image, which
// is never emitted.
std::vector<Relatorio::Pronto> Relatorio::preparaElementos(const Banda& banda) const
{
    std::vector<Pronto> prontos;
    prontos.reserve(banda.elementos().size());
    for (const auto& e : banda.elementos()) {
        if (!e->visivel)
            continue;
        Pronto pronto;
        pronto.elemento = e.get();
        if (e->tipo() == Elemento::Tipo::Texto) {
            const auto& t = static_cast<const Texto&>(*e);
            if (t.coluna.isEmpty())
                pronto.texto = t.texto;
            else if (e->m_indiceColuna >= 0 && m_linha >= 0)
                pronto.texto = m_fonte->texto(m_linha, e->m_indiceColuna);
            if (t.medida) {
                const auto linhas = alcance(banda);
                double v = calcula(*t.medida, linhas);
                if (t.sobre) {
                    const double base = calcula(*t.sobre, linhas);
                    v = base == 0 ? 0 : v * 100 / base;
                }
                pronto.texto += t.formato.isEmpty() ? textoFigura(v) : formataNumero(v, t.formato);
            }
            if (t.antesImprimir)
                t.antesImprimir(pronto.texto);
            // A turned text stays on one line even when marked multi-line.
            if (t.multiLinha && t.rotacao == 0) {
                pronto.multiLinha = true;
                if (!pronto.texto.isEmpty())
                    pronto.linhas = quebraLinhas(pronto.texto, t.fonte, t.area.width());
                pronto.texto.clear();
            }
        } else if (e->tipo() == Elemento::Tipo::Imagem) {
            const auto& i = static_cast<const Imagem&>(*e);
            if (i.coluna.isEmpty())
                pronto.imagem = i.imagem;
            else if (e->m_indiceColuna >= 0 && m_linha >= 0)
                pronto.imagem = QImage::fromData(m_fonte->bytes(m_linha, e->m_indiceColuna));
        }
        prontos.push_back(std::move(pronto));
    }
    return prontos;
}

// Measures how far each text overflows its own box, not its place in the band. With a line height
// of 14.5, three lines need ceil(43.5) = 44; in a 19-high box that is 25 more, so a band designed
// 23 high prints 48 high.
double Relatorio::alturaImpressa(const Banda& banda, const std::vector<Pronto>& prontos)
{
    // The band grows by as much as its tallest text outgrows its box, so the
    // room below the text stays as designed.
    double crescimento = 0;
    for (const Pronto& pronto : prontos) {
        if (!pronto.multiLinha || pronto.linhas.isEmpty())
            continue;
        const auto& t = static_cast<const Texto&>(*pronto.elemento);
        const double alturaTexto = std::ceil(static_cast<double>(pronto.linhas.size()) * alturaLinha(t.fonte));
        crescimento = std::max(crescimento, alturaTexto - t.area.height());
    }
    return banda.altura + crescimento;
}

void Relatorio::imprimeBanda(Banda& banda)
{
    if (!banda.visivel)
        return;
    bool imprime = true;
    if (banda.antesImprimir)
        banda.antesImprimir(imprime);
    if (!imprime)
        return;

    // What each element prints is settled before the band is placed: the
    // texts decide the band's height, and their events run once per print.
    // The list is local: a page break below prints the footer and the heads,
    // which settle their own elements.
    std::vector<Pronto> prontos = preparaElementos(banda);
    double altura = alturaImpressa(banda, prontos);

    if (banda.tipo() == TipoBanda::Sumario && banda.noPeDaPagina) {
        // A summary pinned to the foot moves to a new page only when it does not fit and the page
        // already has body. It is then pushed down so its bottom meets the limit.
        if (m_y + altura > m_limite && m_corpoNaPagina)
            novaPagina();
        m_y = std::max(m_y, m_limite - altura);
    } else if (bandaDeCorpo(banda.tipo())) {
        // Breaking only when body is already on the page keeps a band taller than a whole page
        // from producing empty pages.
        if (m_y + altura > m_limite && m_corpoNaPagina)
            novaPagina();
        // Taller than a whole page: the wrapped texts go on over the next pages.
        while (m_y + altura > m_limite && divideBanda(banda, prontos, altura)) { }
    }

    emiteBanda(banda, prontos, altura);
    m_y += altura;
    if (bandaDeCorpo(banda.tipo()))
        m_corpoNaPagina = true;
    if (banda.depoisImprimir)
        banda.depoisImprimir();
}

// Cuts the band at the page limit. Each wrapped text keeps the lines that fit below its top: with
// 100 left, a top of 3 and lines of 15, floor(97 / 15) = 6 lines stay on this page. The rest of
// the lines go to the next page, placed from the element's design top. Stretching rules print on
// both parts; every other element prints only on this page.
bool Relatorio::divideBanda(const Banda& banda, std::vector<Pronto>& prontos, double& altura)
{
    const double espaco = m_limite - m_y;
    std::vector<Pronto> agora;
    std::vector<Pronto> depois;
    bool avanca = false;
    for (Pronto& pronto : prontos) {
        const Elemento& e = *pronto.elemento;
        if (pronto.multiLinha && !pronto.linhas.isEmpty()) {
            const double linha = alturaLinha(static_cast<const Texto&>(e).fonte);
            const auto cabem = static_cast<qsizetype>(std::clamp(
                std::floor((espaco - e.area.top()) / linha), 0.0, static_cast<double>(pronto.linhas.size())));
            if (cabem == pronto.linhas.size()) {
                agora.push_back(std::move(pronto));
                continue;
            }
            Pronto resto = pronto;
            resto.linhas = pronto.linhas.mid(cabem);
            pronto.linhas = pronto.linhas.first(cabem);
            avanca = avanca || cabem > 0;
            agora.push_back(std::move(pronto));
            depois.push_back(std::move(resto));
        } else if (e.esticaComBanda && e.tipo() == Elemento::Tipo::Linha) {
            // Rules that frame the cells go on with them.
            agora.push_back(pronto);
            depois.push_back(std::move(pronto));
        } else {
            agora.push_back(std::move(pronto));
        }
    }
    // Not one line moved to this page, so each text gets its lines back and the band prints whole,
    // overflowing the limit.
    if (!avanca) {
        // Not one more line fits even on an empty page: printed as it is.
        prontos = std::move(agora);
        for (Pronto& resto : depois)
            if (resto.multiLinha)
                for (Pronto& p : prontos)
                    if (p.elemento == resto.elemento)
                        p.linhas += resto.linhas;
        return false;
    }
    // Printed as tall as the space left, so the stretching rules and the band borders reach the
    // limit.
    emiteBanda(banda, agora, espaco);
    m_y = m_limite;
    m_corpoNaPagina = true;
    novaPagina();
    prontos = std::move(depois);
    // The remainder's height is recomputed for its own lines, ready to be tested against the fresh
    // page.
    altura = alturaImpressa(banda, prontos);
    return true;
}

// Places each element at the margin and the current position, and stretching elements grow by the
// band's growth, never below zero. A wrapped text's box is at least as tall as its lines. An empty
// text yields no item, but its borders are still drawn. Band borders follow, spanning the band
// width and the printed height.
void Relatorio::emiteBanda(const Banda& banda, const std::vector<Pronto>& prontos, double altura)
{
    std::vector<Item>& itens = m_paginas.paginas.back().itens;
    const QPointF origem(margemPagina, m_y);
    const TipoBanda tipo = banda.tipo();
    const double crescimento = altura - banda.altura;
    for (const Pronto& pronto : prontos) {
        const Elemento& e = *pronto.elemento;
        QRectF area = e.area.translated(origem);
        if (e.esticaComBanda)
            area.setHeight(std::max(0.0, area.height() + crescimento));
        switch (e.tipo()) {
        case Elemento::Tipo::Texto: {
            const auto& t = static_cast<const Texto&>(e);
            QString texto = pronto.texto;
            if (pronto.multiLinha) {
                texto = pronto.linhas.join(QLatin1Char('\n'));
                area.setHeight(std::max(
                    area.height(), std::ceil(static_cast<double>(pronto.linhas.size()) * alturaLinha(t.fonte))));
            }
            if (!texto.isEmpty()) {
                Item item;
                item.tipo = Item::Tipo::Texto;
                item.area = area;
                item.texto = std::move(texto);
                item.fonte = t.fonte;
                item.alinhamento = t.alinhamento;
                item.rotacao = t.rotacao;
                item.cor = t.cor;
                item.banda = tipo;
                item.nome = e.nome;
                item.tipoValor = t.tipoValor;
                // The column's type from the source applies only when the element left its own
                // type as plain text.
                if (item.tipoValor == TipoValor::Texto && m_fonte && !t.coluna.isEmpty() && e.m_indiceColuna >= 0)
                    item.tipoValor = m_fonte->tipoColuna(e.m_indiceColuna);
                itens.push_back(std::move(item));
            }
            break;
        }
        case Elemento::Tipo::Linha: {
            const auto& l = static_cast<const Linha&>(e);
            Item item;
            item.tipo = Item::Tipo::Linha;
            item.area = area;
            item.espessura = l.espessura;
            item.cor = l.cor;
            item.banda = tipo;
            item.nome = e.nome;
            itens.push_back(std::move(item));
            break;
        }
        case Elemento::Tipo::Imagem: {
            const auto& i = static_cast<const Imagem&>(e);
            if (!pronto.imagem.isNull()) {
                Item item;
                item.tipo = Item::Tipo::Imagem;
                if (i.ajusta) {
                    // A fitted picture keeps its proportions and is anchored top-left: 200×100
                    // into a 100×100 box becomes 100×50.
                    const QSizeF tamanho = QSizeF(pronto.imagem.size()).scaled(area.size(), Qt::KeepAspectRatio);
                    item.area = QRectF(area.topLeft(), tamanho);
                } else {
                    item.area = QRectF(area.topLeft(), QSizeF(pronto.imagem.size()));
                }
                item.imagem = pronto.imagem;
                item.banda = tipo;
                item.nome = e.nome;
                itens.push_back(std::move(item));
            }
            break;
        }
        }
        emiteBordas(area, e.bordas, tipo);
    }
    emiteBordas(QRectF(origem, QSizeF(larguraBanda(), altura)), banda.bordas, tipo);
}

// Each border becomes a line item with the default thickness and colour of Item.
void Relatorio::emiteBordas(const QRectF& area, unsigned bordas, TipoBanda tipo)
{
    if (bordas == borda::Nenhuma)
        return;
    std::vector<Item>& itens = m_paginas.paginas.back().itens;
    auto linha = [&](QPointF a, QPointF b) {
        Item item;
        item.tipo = Item::Tipo::Linha;
        item.area = QRectF(a, b);
        item.banda = tipo;
        itens.push_back(std::move(item));
    };
    if (bordas & borda::Topo)
        linha(area.topLeft(), area.topRight());
    if (bordas & borda::Base)
        linha(area.bottomLeft(), area.bottomRight());
    if (bordas & borda::Esquerda)
        linha(area.topLeft(), area.bottomLeft());
    if (bordas & borda::Direita)
        linha(area.topRight(), area.bottomRight());
}

} // namespace rel
