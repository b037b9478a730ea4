/*
 * Paints prepared report pages with QPainter and sends them to a printer. desenhaPagina walks a
 * page's items and draws texts, lines and images in page units, leaving the painter's state as it
 * found it, and desenhaTexto handles the text cases. imprimePaginas scales the painter from page
 * units to printer dots before each page and prints only the chosen range. imprimeComDialogo first
 * fits the printer to the pages through ajustaImpressora, then shows the dialog and reports
 * whether the pages were printed, cancelled or failed.
 */
#include "reports/desenho.h"

#include <algorithm>
#include <cmath>

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

#include "widgets/dialogos.h"

namespace rel {

namespace {

// Handles three cases in turn: a text turned 90 degrees, a text of one line, and a text already
// split by newlines, which is drawn one line at a time.
void desenhaTexto(QPainter& pintor, const Item& item)
{
    pintor.setFont(item.fonte);
    pintor.setPen(item.cor);
    const Qt::Alignment horizontal = item.alinhamento & Qt::AlignHorizontal_Mask;
    // For a turned text the painter moves to the box's bottom-left corner and turns
    // counterclockwise, so the box is drawn with width and height swapped and reads bottom to top.
    // save/restore keeps the turn from reaching later items.
    if (item.rotacao == 90) {
        pintor.save();
        pintor.translate(item.area.bottomLeft());
        pintor.rotate(-90);
        pintor.drawText(QRectF(0, 0, item.area.height(), item.area.width()),
            static_cast<int>(item.alinhamento) | Qt::TextSingleLine, item.texto);
        pintor.restore();
        return;
    }
    if (!item.texto.contains(QLatin1Char('\n'))) {
        pintor.drawText(item.area, static_cast<int>(item.alinhamento) | Qt::TextSingleLine, item.texto);
        return;
    }
    // Wrapped texts come broken into lines already; each line keeps the
    // place it had when the band was measured.
    const double altura = alturaLinha(item.fonte);
    const QStringList linhas = item.texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QRectF faixa(
            item.area.left(), item.area.top() + static_cast<double>(i) * altura, item.area.width(), altura);
        pintor.drawText(faixa, static_cast<int>(horizontal | Qt::AlignTop) | Qt::TextSingleLine, linhas[i]);
    }
}

} // namespace

void desenhaPagina(QPainter& pintor, const Pagina& pagina)
{
    // save/restore around the whole page keeps the render hints and pens set here from reaching
    // the caller.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The device type tells screen targets (widget, pixmap, image) apart from printers and PDF. A
    // painter with no device matches none of the screen types.
    const int dispositivo = pintor.device() ? pintor.device()->devType() : 0;
    const bool tela
        = dispositivo == QInternal::Widget || dispositivo == QInternal::Pixmap || dispositivo == QInternal::Image;
    // The horizontal scale of the current transform lets the pen width be judged in device pixels.
    // A 0.5 pen at scale 2 is 1.0 pixel, which is under the 1.5 cutoff, so it becomes a one-pixel
    // cosmetic pen.
    const double escala = std::abs(pintor.worldTransform().m11());
    for (const Item& item : pagina.itens) {
        switch (item.tipo) {
        case Item::Tipo::Texto:
            desenhaTexto(pintor, item);
            break;
        case Item::Tipo::Linha: {
            QPen caneta(item.cor);
            caneta.setWidthF(item.espessura);
            // On screen a thin rule scaled by a fraction would come out one or
            // two pixels wide by where it falls; there it is one pixel, always.
            if (tela && item.espessura * escala < 1.5) {
                caneta.setWidth(1);
                caneta.setCosmetic(true);
            }
            caneta.setCapStyle(Qt::FlatCap);
            pintor.setPen(caneta);
            // A line runs from the area's top-left to its bottom-right, so a horizontal rule has
            // zero height and a vertical one has zero width.
            pintor.drawLine(item.area.topLeft(), item.area.bottomRight());
            break;
        }
        case Item::Tipo::Imagem:
            pintor.drawImage(item.area, item.imagem);
            break;
        }
    }
    pintor.restore();
}

void ajustaImpressora(QPrinter& impressora, const Paginas& paginas)
{
    // setFullPage makes painter coordinates start at the paper's edge instead of at the printable
    // area.
    impressora.setFullPage(true);
    impressora.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), paginas.orientacao, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    impressora.setDocName(paginas.titulo);
}

bool imprimePaginas(const Paginas& paginas, QPrinter& impressora)
{
    // An empty report counts as printed, and no painter is started.
    if (paginas.paginas.empty())
        return true;
    const int ultima = paginas.quantidade();
    int de = 1;
    int ate = ultima;
    // A range is used only when the printer reports one with a start page. Both ends are clamped
    // into 1..ultima, with ate never below de. For example, 5 to 2 on a 10-page report prints only
    // page 5, and 8 to 0 prints pages 8 to 10.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = std::clamp(impressora.fromPage(), 1, ultima);
        ate = std::clamp(impressora.toPage() > 0 ? impressora.toPage() : ultima, de, ultima);
    }
    QPainter pintor;
    if (!pintor.begin(&impressora))
        return false;
    // This factor turns page units into printer dots. It is applied again inside save/restore for
    // each page, so it never compounds.
    const double escala = impressora.resolution() / pontosPorPolegada;
    for (int n = de; n <= ate; ++n) {
        // Every page after the first needs a page break, and a break that fails stops the printing
        // with false.
        if (n > de && !impressora.newPage())
            return false;
        pintor.save();
        pintor.scale(escala, escala);
        desenhaPagina(pintor, paginas.paginas[static_cast<size_t>(n - 1)]);
        pintor.restore();
    }
    // The result of end is the final status, so a failure while finishing the job also reports
    // false.
    return pintor.end();
}

ResultadoImpressao imprimeComDialogo(const Paginas& paginas, QWidget* pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ajustaImpressora(impressora, paginas);
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    // The dialog's range covers the report's pages. max keeps the range valid, at 1..1, for a
    // report with no pages.
    dialogo.setMinMax(1, std::max(1, paginas.quantidade()));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // A dialog that is not accepted gives Cancelado, and nothing is printed.
    if (executaModal(&dialogo) != QDialog::Accepted)
        return ResultadoImpressao::Cancelado;
    return imprimePaginas(paginas, impressora) ? ResultadoImpressao::Impresso : ResultadoImpressao::Falhou;
}

} // namespace rel
