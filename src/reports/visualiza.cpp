/*
 * Previews prepared Paginas in a dialog. FolhaPagina paints one page at a given scale on a grey
 * border. VisualizaRelatorio tracks the current page (from 1), the scale and a fit mode. Buttons,
 * shortcuts and the spin box all go through mostraPagina, which clamps the number and calls
 * atualiza to repaint and enable the buttons. Zoom choices and viewport resizes go through
 * aplicaZoom. Printing and saving run inside protegido, so exceptions become error messages. The
 * Paginas is held by reference and must outlive the dialog.
 */
#include "reports/visualiza.h"

#include <algorithm>
#include <exception>

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/interacao.h"
#include "reports/desenho.h"
#include "reports/exporta.h"

namespace rel {

namespace {

/// Grey around the page on screen.
constexpr int bordaFolha = 12;

// escala is a sentinel: 0 fits the page width, −1 fits the whole page, and any positive value is a
// fixed scale.
struct OpcaoZoom {
    const char* texto;
    double escala; // 0: fit to the width, -1: whole page
};

constexpr OpcaoZoom opcoesZoom[] = {
    { "Largura da página", 0 },
    { "Página inteira", -1 },
    { "50%", 0.5 },
    { "75%", 0.75 },
    { "100%", 1.0 },
    { "125%", 1.25 },
    { "150%", 1.5 },
    { "200%", 2.0 },
};

/// Runs a button's work so that no exception reaches Qt's own code.
template <class F> void protegido(F&& f) noexcept
{
    // noexcept plus both catch clauses keep any exception from propagating through Qt's signal
    // dispatch; it is shown as an error instead.
    try {
        f();
    } catch (const std::exception& e) {
        interacao().erro(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        interacao().erro(QStringLiteral("Erro inesperado."));
    }
}

} // namespace

/// One page drawn at the preview's scale.
class FolhaPagina final : public QWidget {
public:
    explicit FolhaPagina(QWidget* parent)
        : QWidget(parent)
    {
    }

    void mostra(const Pagina* pagina, QSizeF tamanho, double escala)
    {
        m_pagina = pagina;
        m_tamanho = tamanho;
        m_escala = escala;
        // The widget size is the page size times the scale, plus the border on each side. A
        // 600×800 page at 0.5 gives 300×400 + 24 = 324×424.
        setFixedSize((m_tamanho * m_escala).toSize() + QSize(2 * bordaFolha, 2 * bordaFolha));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), QColor(128, 128, 128));
        const QRectF folha(bordaFolha, bordaFolha, m_tamanho.width() * m_escala, m_tamanho.height() * m_escala);
        // A dark rectangle offset by 3 is drawn under the white sheet as its shadow.
        pintor.fillRect(folha.translated(3, 3), QColor(64, 64, 64));
        pintor.fillRect(folha, Qt::white);
        // With no page (an empty report), only the blank sheet is shown.
        if (!m_pagina)
            return;
        // Translating before scaling lets desenhaPagina draw in page units with the origin at the
        // sheet's corner.
        pintor.translate(folha.topLeft());
        pintor.scale(m_escala, m_escala);
        desenhaPagina(pintor, *m_pagina);
    }

private:
    const Pagina* m_pagina = nullptr;
    QSizeF m_tamanho;
    double m_escala = 1.0;
};

VisualizaRelatorio::VisualizaRelatorio(const Paginas& paginas, QWidget* parent)
    : QDialog(parent)
    , m_paginas(paginas)
{
    setObjectName(QStringLiteral("VisualizaRelatorio"));
    setWindowTitle(paginas.titulo.isEmpty() ? QStringLiteral("Visualização do Relatório")
                                            : QStringLiteral("Visualização do Relatório - ") + paginas.titulo);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1000, 760);

    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        // Without this, a button could act as the dialog's default and be pressed by Enter typed
        // in the spin box.
        b->setAutoDefault(false);
        return b;
    };
    m_primeira = botao("btnPrimeira", QStringLiteral("Primeira"), QStringLiteral("Primeira página (Ctrl+Home)"));
    m_anterior = botao("btnAnterior", QStringLiteral("Anterior"), QStringLiteral("Página anterior (PgUp)"));
    m_proxima = botao("btnProxima", QStringLiteral("Próxima"), QStringLiteral("Próxima página (PgDn)"));
    m_ultima = botao("btnUltima", QStringLiteral("Última"), QStringLiteral("Última página (Ctrl+End)"));
    m_imprimir = botao("btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir o relatório"));
    m_salvar = botao("btnSalvar", QStringLiteral("Salvar"), QStringLiteral("Salvar o relatório em arquivo"));
    m_fechar = botao("btnFechar", QStringLiteral("Fechar"), QStringLiteral("Fechar a visualização"));

    m_numero = new QSpinBox(this);
    m_numero->setObjectName(QStringLiteral("spinPagina"));
    // The range never drops below 1, even for a report with zero pages.
    m_numero->setRange(1, std::max(1, paginas.quantidade()));
    // The spin box emits valueChanged only on Enter or focus loss, not for each digit typed.
    m_numero->setKeyboardTracking(false);
    m_total = new QLabel(QStringLiteral("de %1").arg(paginas.quantidade()), this);
    m_total->setObjectName(QStringLiteral("lblTotal"));

    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cbZoom"));
    // The items are added in table order, so a combo index is an index into opcoesZoom. They are
    // added before the signal is connected, so item 0 matches the default Largura mode without
    // calling zoomEscolhido.
    for (const OpcaoZoom& opcao : opcoesZoom)
        m_zoom->addItem(QString::fromUtf8(opcao.texto));

    auto* barra = new QHBoxLayout;
    barra->addWidget(m_primeira);
    barra->addWidget(m_anterior);
    barra->addWidget(new QLabel(QStringLiteral("Página"), this));
    barra->addWidget(m_numero);
    barra->addWidget(m_total);
    barra->addWidget(m_proxima);
    barra->addWidget(m_ultima);
    barra->addSpacing(16);
    barra->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    barra->addWidget(m_zoom);
    barra->addStretch();
    barra->addWidget(m_imprimir);
    barra->addWidget(m_salvar);
    barra->addWidget(m_fechar);

    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("rolagem"));
    m_rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_folha = new FolhaPagina(m_rolagem);
    m_rolagem->setWidget(m_folha);
    // The filter sees viewport resizes, so the fit modes can recompute the scale.
    m_rolagem->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(m_rolagem, 1);

    connect(m_primeira, &QPushButton::clicked, this, &VisualizaRelatorio::primeira);
    connect(m_anterior, &QPushButton::clicked, this, &VisualizaRelatorio::anterior);
    connect(m_proxima, &QPushButton::clicked, this, &VisualizaRelatorio::proxima);
    connect(m_ultima, &QPushButton::clicked, this, &VisualizaRelatorio::ultima);
    connect(m_numero, &QSpinBox::valueChanged, this, &VisualizaRelatorio::mostraPagina);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &VisualizaRelatorio::zoomEscolhido);
    connect(m_imprimir, &QPushButton::clicked, this, &VisualizaRelatorio::imprimir);
    connect(m_salvar, &QPushButton::clicked, this, &VisualizaRelatorio::salvar);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto atalho = [this](QKeySequence tecla, void (VisualizaRelatorio::*acao)()) {
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, acao);
    };
    atalho(QKeySequence(Qt::Key_PageDown), &VisualizaRelatorio::proxima);
    atalho(QKeySequence(Qt::Key_PageUp), &VisualizaRelatorio::anterior);
    atalho(QKeySequence(Qt::CTRL | Qt::Key_Home), &VisualizaRelatorio::primeira);
    atalho(QKeySequence(Qt::CTRL | Qt::Key_End), &VisualizaRelatorio::ultima);

    // This is the first fit and paint. The viewport may not have its final size yet; the resize
    // that follows showing triggers the filter again.
    aplicaZoom();
}

VisualizaRelatorio::~VisualizaRelatorio() = default;

void VisualizaRelatorio::mostraPagina(int numero)
{
    // Out-of-range numbers are clamped: 0 becomes 1 and past-the-end becomes the last page. With
    // zero pages the result is 1. This keeps atualiza's index valid.
    m_pagina = std::clamp(numero, 1, std::max(1, m_paginas.quantidade()));
    atualiza();
    // Each page change starts at the top of the page.
    m_rolagem->verticalScrollBar()->setValue(0);
}

void VisualizaRelatorio::primeira()
{
    mostraPagina(1);
}
void VisualizaRelatorio::anterior()
{
    // On page 1 the PgUp shortcut still lands here even though the button is disabled; the clamp
    // keeps the page at 1.
    mostraPagina(m_pagina - 1);
}
void VisualizaRelatorio::proxima()
{
    mostraPagina(m_pagina + 1);
}
void VisualizaRelatorio::ultima()
{
    mostraPagina(m_paginas.quantidade());
}

void VisualizaRelatorio::imprimir()
{
    protegido([this] {
        if (imprimeComDialogo(m_paginas, this) == ResultadoImpressao::Falhou)
            interacao().informa(QStringLiteral("Atenção"), QStringLiteral("Não foi possível imprimir o relatório."));
    });
}

void VisualizaRelatorio::salvar()
{
    protegido([this] {
        // Characters that file systems reject are replaced with "_" in the suggested name.
        QString sugestao = m_paginas.titulo.isEmpty() ? QStringLiteral("relatorio") : m_paginas.titulo;
        for (const QChar proibido : QStringLiteral("/\\:*?\"<>|"))
            sugestao.replace(proibido, QLatin1Char('_'));
        QString filtro;
        QString arquivo = interacao().salvarArquivo(
            QStringLiteral("Salvar"), sugestao + QStringLiteral(".pdf"), filtrosArquivo(), &filtro);
        if (arquivo.isEmpty())
            return;
        // The format comes from the chosen filter and file name. If none matches, the user is told
        // and nothing is written.
        const auto formato = formatoEscolhido(filtro, arquivo);
        if (!formato) {
            interacao().informa(QStringLiteral("Atenção"),
                QStringLiteral("Escolha um dos formatos oferecidos para salvar o relatório."));
            return;
        }
        // A name without a suffix gets the extension of the chosen format.
        if (QFileInfo(arquivo).suffix().isEmpty())
            for (const FormatoArquivo& f : formatosArquivo())
                if (f.formato == *formato)
                    arquivo += QLatin1Char('.') + f.extensao;
        QString erro;
        if (!exporta(m_paginas, *formato, arquivo, &erro))
            interacao().informa(QStringLiteral("Atenção"),
                QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2").arg(arquivo, erro));
    });
}

bool VisualizaRelatorio::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the fit modes follow the window size; a fixed percentage is left alone.
    if (objeto == m_rolagem->viewport() && evento->type() == QEvent::Resize && m_ajuste != Ajuste::Fixo)
        aplicaZoom();
    return QDialog::eventFilter(objeto, evento);
}

void VisualizaRelatorio::zoomEscolhido(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(std::size(opcoesZoom)))
        return;
    const double escolha = opcoesZoom[indice].escala;
    // This maps the table's sentinel to a mode, for example 0.75 → Fixo with scale 0.75.
    m_ajuste = escolha == 0 ? Ajuste::Largura : escolha < 0 ? Ajuste::Pagina : Ajuste::Fixo;
    if (m_ajuste == Ajuste::Fixo)
        m_escala = escolha;
    aplicaZoom();
}

void VisualizaRelatorio::aplicaZoom()
{
    const QSizeF pagina = m_paginas.tamanho;
    const QSize area = m_rolagem->viewport()->size() - QSize(2 * bordaFolha, 2 * bordaFolha);
    // A viewport 824 wide leaves 800 after the borders; for a 600-wide page that gives a scale of
    // 800/600 ≈ 1.33. A zero-size area keeps the previous scale.
    if (m_ajuste == Ajuste::Largura && area.width() > 0)
        m_escala = area.width() / pagina.width();
    else if (m_ajuste == Ajuste::Pagina && area.width() > 0 && area.height() > 0)
        m_escala = std::min(area.width() / pagina.width(), area.height() / pagina.height());
    // The clamp keeps extreme fits within 10% to 800%.
    m_escala = std::clamp(m_escala, 0.1, 8.0);
    atualiza();
}

void VisualizaRelatorio::atualiza()
{
    const int total = m_paginas.quantidade();
    // Indexes with m_pagina − 1; mostraPagina's clamp keeps it in range whenever there are pages.
    const Pagina* pagina = total > 0 ? &m_paginas.paginas[static_cast<size_t>(m_pagina - 1)] : nullptr;
    m_folha->mostra(pagina, m_paginas.tamanho, m_escala);
    {
        // Blocking stops setValue from calling mostraPagina again, which would repeat this work
        // and reset the scroll.
        const QSignalBlocker bloqueio(m_numero);
        m_numero->setValue(m_pagina);
    }
    // Back buttons are disabled on page 1 and forward buttons on the last page. With zero pages
    // all four are disabled.
    m_primeira->setEnabled(m_pagina > 1);
    m_anterior->setEnabled(m_pagina > 1);
    m_proxima->setEnabled(m_pagina < total);
    m_ultima->setEnabled(m_pagina < total);
}

} // namespace rel
