/*
 * Turns prepared report pages into RTF, HTML, PDF, XLSX, CSV or plain-text files. HTML places
 * every item at its paper position. RTF and text regroup the items into reading lines from
 * linhasDeLeitura and rebuild columns from their left edges. PDF repaints the pages through
 * desenhaPagina. XLSX and CSV share Planilha, which first derives the spreadsheet columns and then
 * yields one row of typed cells per reading line. formatosArquivo is the one list behind the
 * dialog filters and the format choice, and exporta sends each format to its writer, which saves
 * through QSaveFile or a side file so that a failed write leaves an earlier file in place.
 */
#include "reports/exporta.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <xlsxwriter.h>

#include "reports/desenho.h"
#include "reports/relatorio.h"

namespace rel {

namespace {

/// Page units to RTF twips (1/1440 inch).
constexpr double twipsPorPonto = 1440.0 / pontosPorPolegada;
/// Text mode: the size of one character cell in page units (about 90 columns
/// and 66 lines on a portrait page).
constexpr double larguraCaractere = 8.0;
// One text row in page units. A reading line's distance from the margin divided by this gives its
// row, so a top 64 units below the margin lands on row 4.
constexpr double alturaLinhaTexto = 16.0;
/// Excel column widths are counted in characters of about seven pixels.
constexpr double pixelsPorCaractereExcel = 7.0;
/// Texts whose left edges lie this close share a spreadsheet column.
constexpr double toleranciaColuna = 4.0;

/// A length for CSS: whole pixels when it is whole, else one decimal.
QString px(double valor)
{
    // Rounds to tenths first, so 12.04 prints as "12" and 3.26 as "3.3".
    const double arredondado = std::round(valor * 10) / 10;
    if (arredondado == std::floor(arredondado))
        return QString::number(static_cast<qlonglong>(arredondado));
    return QString::number(arredondado, 'f', 1);
}

bool gravaArquivo(const QString& arquivo, const QByteArray& conteudo, QString* erro)
{
    QSaveFile saida(arquivo);
    // A failed open, a short write or a failed commit each report the save file's error. Only
    // commit replaces the target, so until then the old file stays.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size() || !saida.commit()) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    return true;
}

QByteArray pngDe(const QImage& imagem)
{
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    // Encodes the image as PNG bytes in memory, for embedding in HTML and RTF.
    imagem.save(&buffer, "PNG");
    return dados;
}

/// Texts of the body; the page header once, at the top; page footers (page
/// numbers) and repeated column heads left out. For the flowing formats.
bool itemDoFluxo(const Item& item, size_t pagina)
{
    // pagina is the zero-based page index, so headers and column heads pass only on the first
    // page.
    switch (item.banda) {
    case TipoBanda::RodapePagina:
        return false;
    case TipoBanda::CabecalhoPagina:
    case TipoBanda::CabecalhoColunas:
        return pagina == 0;
    default:
        return true;
    }
}

// ---------------------------------------------------------------- HTML

QString estiloFonte(const QFont& fonte)
{
    // Bold adds "bold " before the size. line-height uses the same alturaLinha as desenhaTexto, so
    // lines broken with <br> stack as they do on paper.
    return QStringLiteral("font: %1%2px 'Liberation Sans', Arial, Helvetica, sans-serif; line-height: %3px;")
        .arg(fonte.bold() ? QStringLiteral("bold ") : QString())
        .arg(fonte.pixelSize())
        .arg(px(alturaLinha(fonte)));
}

QString alinhamentoCss(Qt::Alignment alinhamento)
{
    // HCenter is tested before Right, so an alignment carrying both becomes center. Any other
    // alignment, including justify, becomes left.
    if (alinhamento & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alinhamento & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString corCss(const QColor& cor)
{
    // Written as #rrggbb, so any alpha is dropped.
    return cor.name(QColor::HexRgb);
}

} // namespace

QByteArray paginasEmHtml(const Paginas& paginas)
{
    // Every page is a box of the paper's size and every text sits where it
    // sits on paper; fonts and alignments become classes.
    std::map<std::tuple<bool, int, QString>, QString> classes;
    // The key is bold, pixel size and CSS alignment. Each new combination is named by the count so
    // far, so the first is f0 and the second f1. The map writes the style rules in key order, not
    // in order of first use.
    auto classe = [&](const Item& item) {
        const auto chave = std::make_tuple(item.fonte.bold(), item.fonte.pixelSize(), alinhamentoCss(item.alinhamento));
        auto achada = classes.find(chave);
        if (achada == classes.end())
            achada = classes.emplace(chave, QStringLiteral("f%1").arg(classes.size())).first;
        return achada->second;
    };
    // Images are keyed by cacheKey, so an image shared by many items, such as one repeated on
    // every page, is encoded only once.
    QHash<qint64, QString> imagens;

    QString corpo;
    for (const Pagina& pagina : paginas.paginas) {
        corpo += QStringLiteral("<div class=\"pagina\">\n");
        for (const Item& item : pagina.itens) {
            const QRectF& a = item.area;
            switch (item.tipo) {
            case Item::Tipo::Texto: {
                // Escaping comes before the newline replacement so the inserted <br> tags stay
                // markup.
                QString texto = item.texto.toHtmlEscaped();
                texto.replace(QLatin1Char('\n'), QLatin1String("<br>"));
                QString posicao = QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;")
                                      .arg(px(a.left()), px(a.top()), px(a.width()), px(a.height()));
                // For example, a box at left 10, top 20, 15 wide and 100 high becomes a div at top
                // 120 that is 100 wide and 15 high. Turned about its top-left corner, it covers
                // the original box.
                if (item.rotacao == 90) {
                    // Turned about its own box: the unturned box has the turned one's sides swapped.
                    posicao = QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;"
                                             "transform:rotate(-90deg);transform-origin:0 0;")
                                  .arg(px(a.left()), px(a.bottom()), px(a.height()), px(a.width()));
                }
                // Black is already the default colour of div.t, so only other colours are written
                // inline.
                if (item.cor != Qt::black)
                    posicao += QStringLiteral("color:%1;").arg(corCss(item.cor));
                corpo
                    += QStringLiteral("<div class=\"t %1\" style=\"%2\">%3</div>\n").arg(classe(item), posicao, texto);
                break;
            }
            case Item::Tipo::Linha: {
                // A line becomes a zero-size div with one border. A line under half a unit tall is
                // drawn as horizontal, and one under half a unit wide as vertical; a line that is
                // neither writes nothing. min() handles areas given right to left or bottom to
                // top.
                const double largura = std::abs(a.width());
                const double altura = std::abs(a.height());
                const QString cor = corCss(item.cor);
                if (altura < 0.5)
                    corpo += QStringLiteral(
                        "<div class=\"l\" style=\"left:%1px;top:%2px;width:%3px;border-top:%4px solid %5\"></div>\n")
                                 .arg(px(std::min(a.left(), a.right())), px(a.top()), px(largura), px(item.espessura),
                                     cor);
                else if (largura < 0.5)
                    corpo += QStringLiteral(
                        "<div class=\"l\" style=\"left:%1px;top:%2px;height:%3px;border-left:%4px solid %5\"></div>\n")
                                 .arg(px(a.left()), px(std::min(a.top(), a.bottom())), px(altura), px(item.espessura),
                                     cor);
                break;
            }
            case Item::Tipo::Imagem: {
                // operator[] inserts an empty string the first time a key is seen, which the
                // isEmpty test then catches.
                QString& dados = imagens[item.imagem.cacheKey()];
                if (dados.isEmpty())
                    dados = QString::fromLatin1(pngDe(item.imagem).toBase64());
                corpo += QStringLiteral("<img class=\"i\" alt=\"\" style=\"left:%1px;top:%2px;width:%3px;height:%4px\" "
                                        "src=\"data:image/png;base64,%5\">\n")
                             .arg(px(a.left()), px(a.top()), px(a.width()), px(a.height()), dados);
                break;
            }
            }
        }
        corpo += QStringLiteral("</div>\n");
    }

    QString estilos;
    for (const auto& [chave, nome] : classes)
        estilos += QStringLiteral("div.%1 { %2 text-align: %3; }\n")
                       .arg(nome, estiloFonte(fonteTexto(std::get<1>(chave), std::get<0>(chave))), std::get<2>(chave));

    // Each page div takes the report's size in page units as pixels. The print rules drop the grey
    // background and the spacing, so each page breaks onto a sheet of its own.
    const QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
        "<html lang=\"pt-BR\">\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
        "<title>%1</title>\n<style type=\"text/css\">\n"
        "body { background: #808080; margin: 0; padding: 8px 0; }\n"
        "div.pagina { position: relative; width: %2px; height: %3px; margin: 0 auto 8px auto;"
        " background: #ffffff; overflow: hidden; page-break-after: always; }\n"
        "div.t { position: absolute; white-space: pre; overflow: hidden; color: #000000; }\n"
        "div.l, img.i { position: absolute; }\n"
        "div.l { height: 0; width: 0; }\n"
        "%4"
        "@media print { body { background: #ffffff; padding: 0; } div.pagina { margin: 0; } }\n"
        "</style>\n</head>\n<body>\n%5</body>\n</html>\n")
                             .arg(paginas.titulo.toHtmlEscaped(), px(paginas.tamanho.width()),
                                 px(paginas.tamanho.height()), estilos, corpo);
    return html.toUtf8();
}

// ---------------------------------------------------------------- RTF

namespace {

QByteArray textoRtf(const QString& texto)
{
    QByteArray saida;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            saida += '\\';
            saida += static_cast<char>(u);
        } else if (u == '\n') {
            saida += "\\line ";
        } else if (u == '\t') {
            saida += "\\tab ";
        } else if (u < 0x20) {
            // other control characters have no place in a cell
        } else if (u < 0x80) {
            saida += static_cast<char>(u);
        } else {
            saida += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(u))) + '?';
        }
    }
    return saida;
}

int twips(double valor)
{
    // Rounds to the nearest twip after converting through twipsPorPonto.
    return static_cast<int>(std::lround(valor * twipsPorPonto));
}

QByteArray imagemRtf(const QImage& imagem, const QRectF& area)
{
    // picw/pich give the image's pixel size and picwgoal/pichgoal the size to show it at, so the
    // picture fills the item's box. The PNG is written as hex digits.
    return "{\\pict\\pngblip\\picw" + QByteArray::number(imagem.width()) + "\\pich"
        + QByteArray::number(imagem.height()) + "\\picwgoal" + QByteArray::number(twips(area.width())) + "\\pichgoal"
        + QByteArray::number(twips(area.height())) + ' ' + pngDe(imagem).toHex() + '}';
}

} // namespace

QByteArray paginasEmRtf(const Paginas& paginas)
{
    // Each line of reading becomes a table row whose cells start where the
    // texts start, so columns keep their places in the word processor.
    const double esquerda = margemPagina;
    const double direita = paginas.tamanho.width() - margemPagina;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\colortbl;\\red0\\green0\\blue0;}\n";
    rtf += "{\\info{\\title " + textoRtf(paginas.titulo) + "}}\n";
    rtf += "\\paperw" + QByteArray::number(twips(paginas.tamanho.width())) + "\\paperh"
        + QByteArray::number(twips(paginas.tamanho.height()));
    const QByteArray margem = QByteArray::number(twips(margemPagina));
    rtf += "\\margl" + margem + "\\margr" + margem + "\\margt" + margem + "\\margb" + margem;
    if (paginas.orientacao == QPageLayout::Landscape)
        rtf += "\\landscape";
    rtf += "\\viewkind1\n";

    for (size_t p = 0; p < paginas.paginas.size(); ++p) {
        if (p > 0)
            rtf += "\\pard\\plain\\fs2\\page\\par\n";
        const auto linhas = linhasDeLeitura(paginas.paginas[p]);
        double fimAnterior = margemPagina;
        for (const LinhaLeitura& linha : linhas) {
            // Small gaps keep the look of the page; long ones (above the page
            // footer) would push the page over into the next.
            const double vao = std::min(linha.topo - fimAnterior, 30.0);
            // For example, a line starting 12 units below the previous base gets a spacer
            // paragraph exactly 12 units high (a negative \sl means exact spacing). Gaps over 30
            // are cut to 30, and gaps under 2 add nothing.
            if (vao >= 2)
                rtf += "\\pard\\plain\\sl-" + QByteArray::number(twips(vao)) + "\\slmult0\\fs2\\par\n";
            fimAnterior = linha.base;

            QByteArray definicao
                = "\\trowd\\trgaph0\\trleft0\\trrh" + QByteArray::number(twips(linha.base - linha.topo));
            QByteArray celulas;
            double cursor = esquerda;
            for (const Item* item : linha.itens) {
                // Each cell starts no earlier than the previous cell's end and ends by the right
                // margin, and a box under 2 units wide is widened to 2. A box lying left of the
                // cursor is pushed to it: with the cursor at 100, a box from 90 to 95 gets a cell
                // from 100 to 102. The item is skipped only when no room is left before the right
                // margin.
                const double inicio = std::clamp(item->area.left(), cursor, direita);
                double fim = std::clamp(item->area.right(), inicio, direita);
                if (fim - inicio < 2)
                    fim = std::min(inicio + 2, direita);
                if (fim <= cursor)
                    continue;
                // A gap of one unit or more becomes an empty spacer cell, so the text's cell
                // starts where the text starts on paper.
                if (inicio - cursor >= 1) {
                    definicao += "\\cellx" + QByteArray::number(twips(inicio - esquerda));
                    celulas += "\\pard\\intbl\\plain\\fs2\\cell";
                }
                // \cltxbtlr makes the cell's text run bottom to top, matching the 90-degree turn.
                if (item->rotacao == 90)
                    definicao += "\\cltxbtlr";
                definicao += "\\cellx" + QByteArray::number(twips(fim - esquerda));
                celulas += "\\pard\\intbl";
                if (item->alinhamento & Qt::AlignHCenter)
                    celulas += "\\qc";
                else if (item->alinhamento & Qt::AlignRight)
                    celulas += "\\qr";
                else
                    celulas += "\\ql";
                if (item->tipo == Item::Tipo::Imagem) {
                    celulas += "\\plain " + imagemRtf(item->imagem, item->area);
                } else {
                    // RTF counts font sizes in half-points; a 12 px font is written as \fs18.
                    celulas += "\\plain\\f0\\fs" + QByteArray::number(std::lround(item->fonte.pixelSize() * 1.5));
                    if (item->fonte.bold())
                        celulas += "\\b";
                    celulas += ' ' + textoRtf(item->texto);
                }
                celulas += "\\cell";
                cursor = fim;
            }
            // A line whose items were all skipped writes no row.
            if (!celulas.isEmpty())
                rtf += definicao + '\n' + celulas + "\\row\n";
        }
    }
    // A closing paragraph follows the last row, and the final brace closes the document.
    rtf += "\\pard\\plain\\par\n}\n";
    return rtf;
}

// ---------------------------------------------------------------- text mode

namespace {

/// A column of the text export: where its texts start on paper, the first
/// character it takes and how many.
struct ColunaTexto {
    double esquerda;
    int inicio;
    int largura;
};

/// Texts of the bands that repeat per row and their column heads line up in
/// columns; page headers, titles and page footers keep their own places.
bool textoEmColunas(const Item& item)
{
    return item.tipo == Item::Tipo::Texto && item.banda != TipoBanda::CabecalhoPagina && item.banda != TipoBanda::Titulo
        && item.banda != TipoBanda::RodapePagina;
}

int caracteres(double largura)
{
    // The result is at least one character. A box 60 units wide is lround(7.5) = 8 characters.
    return std::max(1, static_cast<int>(std::lround(largura / larguraCaractere)));
}

/// The columns of the rows and their heads. A column is as wide as its box
/// on paper or its longest text, and starts where its box starts unless the
/// column before it needs the room: a head wider than its column on paper
/// (a short paper column with a long caption) pushes the next columns right
/// instead of being overwritten by them.
std::vector<ColunaTexto> colunasTexto(const Paginas& paginas)
{
    // Pairs a left edge with a width in characters, taken from the column heads and detail rows of
    // every page. A text that is not turned counts at least the length of its longest line.
    std::vector<std::pair<double, int>> bordas;
    for (const Pagina& pagina : paginas.paginas)
        for (const Item& item : pagina.itens) {
            if (item.tipo != Item::Tipo::Texto
                || (item.banda != TipoBanda::CabecalhoColunas && item.banda != TipoBanda::Detalhe))
                continue;
            int n = caracteres(item.area.width());
            if (item.rotacao == 0)
                for (const QString& parte : item.texto.split(QLatin1Char('\n')))
                    n = std::max(n, static_cast<int>(parte.size()));
            bordas.emplace_back(item.area.left(), n);
        }
    // Sorting by left edge brings near edges together. An edge within toleranciaColuna of a
    // column's first edge joins that column and widens it to the wider text.
    std::sort(bordas.begin(), bordas.end());
    std::vector<ColunaTexto> colunas;
    for (const auto& [esquerda, largura] : bordas) {
        if (!colunas.empty() && esquerda - colunas.back().esquerda <= toleranciaColuna) {
            colunas.back().largura = std::max(colunas.back().largura, largura);
            continue;
        }
        // For example, an edge 80 units past the margin starts at character 10. If the column
        // before starts at 0 and is 12 wide, this one moves to 13, leaving one blank between them.
        int inicio = std::max(0, static_cast<int>(std::lround((esquerda - margemPagina) / larguraCaractere)));
        if (!colunas.empty())
            inicio = std::max(inicio, colunas.back().inicio + colunas.back().largura + 1);
        colunas.push_back({ esquerda, inicio, largura });
    }
    return colunas;
}

} // namespace

QString paginasEmTexto(const Paginas& paginas)
{
    // Characters across the paper between the margins. Texts outside the shared columns are held
    // to this width.
    const int colunas = static_cast<int>((paginas.tamanho.width() - 2 * margemPagina) / larguraCaractere);
    const std::vector<ColunaTexto> colunasLinhas = colunasTexto(paginas);
    // Finds an item's shared column by its left edge. Header, title and footer texts, and texts
    // with no column near enough, return null and use their own paper position.
    auto colunaDe = [&](const Item& item) -> const ColunaTexto* {
        if (!textoEmColunas(item))
            return nullptr;
        for (const ColunaTexto& c : colunasLinhas)
            if (std::abs(item.area.left() - c.esquerda) <= toleranciaColuna)
                return &c;
        return nullptr;
    };
    QStringList saida;
    for (const Pagina& pagina : paginas.paginas) {
        std::vector<QString> linhasPagina;
        int proxima = 0;
        // Only texts are laid out; lines and images have no form in plain text.
        for (const LinhaLeitura& linha :
            linhasDeLeitura(pagina, [](const Item& item) { return item.tipo == Item::Tipo::Texto; })) {
            // A line goes on the row its top gives, but never above the first row left free by the
            // last line placed. A top 40 units below the margin is row lround(2.5) = 3, but if
            // rows up to 4 are already taken, it starts at 5.
            const int primeira
                = std::max(proxima, static_cast<int>(std::lround((linha.topo - margemPagina) / alturaLinhaTexto)));
            // Holds the row count of the tallest item on the line, so the next line starts below
            // all of it.
            int altura = 1;
            for (const Item* item : linha.itens) {
                // A text turned upright has no room across a narrow column of
                // characters: its letters go down the column, one a line.
                QStringList partes;
                if (item->rotacao == 0)
                    partes = item->texto.split(QLatin1Char('\n'));
                else
                    for (const QChar c : item->texto)
                        partes << QString(c);
                altura = std::max(altura, static_cast<int>(partes.size()));
                const ColunaTexto* propria = colunaDe(*item);
                const int inicio = propria
                    ? propria->inicio
                    : std::max(0, static_cast<int>(std::lround((item->area.left() - margemPagina) / larguraCaractere)));
                const int largura = propria ? propria->largura : caracteres(item->area.width());
                for (qsizetype i = 0; i < partes.size(); ++i) {
                    const QString& parte = partes[i];
                    int coluna = inicio;
                    // Centred and right-aligned texts shift within their width: "abc" in a 10-wide
                    // column starts 7 characters in when right-aligned, and 3 when centred.
                    if (item->rotacao == 0 && parte.size() < largura) {
                        if (item->alinhamento & Qt::AlignHCenter)
                            coluna += (largura - static_cast<int>(parte.size())) / 2;
                        else if (item->alinhamento & Qt::AlignRight)
                            coluna += largura - static_cast<int>(parte.size());
                    }
                    // A text of the columns may reach past the paper's width; the others stay on it.
                    coluna = std::clamp(coluna, 0, propria ? std::max(colunas, coluna) : colunas);
                    // Rows grow on demand. A short row is padded with spaces up to the part's end,
                    // and the part then overwrites that span, so a later text at the same place
                    // replaces an earlier one.
                    const size_t n = static_cast<size_t>(primeira + i);
                    if (linhasPagina.size() <= n)
                        linhasPagina.resize(n + 1);
                    QString& texto = linhasPagina[n];
                    if (texto.size() < coluna + parte.size())
                        texto = texto.leftJustified(coluna + parte.size());
                    texto.replace(coluna, parte.size(), parte);
                }
            }
            proxima = primeira + altura;
        }
        QStringList linhas;
        for (QString& linha : linhasPagina) {
            // Trailing padding is trimmed from every row; empty rows stay as blank lines.
            while (!linha.isEmpty() && linha.back() == QLatin1Char(' '))
                linha.chop(1);
            linhas << linha;
        }
        saida << linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // Each page ends with a newline, and a form feed joins one page to the next.
    return saida.join(QLatin1Char('\f'));
}

// ---------------------------------------------------------------- PDF

namespace {

// Paints the pages into the PDF at one dot per page unit, so desenhaPagina needs no scaling. The
// inner block ends the painter and the writer before commit.
bool exportaPdf(const Paginas& paginas, const QString& arquivo, QString* erro)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&saida);
        pdf.setResolution(static_cast<int>(pontosPorPolegada));
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), paginas.orientacao, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        pdf.setTitle(paginas.titulo);
        pdf.setCreator(QStringLiteral("Redilon"));
        QPainter pintor;
        if (!pintor.begin(&pdf)) {
            if (erro)
                *erro = QStringLiteral("Não foi possível iniciar o documento PDF.");
            // Discards the partial output, so the target is left as it was.
            saida.cancelWriting();
            return false;
        }
        for (size_t p = 0; p < paginas.paginas.size(); ++p) {
            // Every page after the first opens a new PDF page.
            if (p > 0)
                pdf.newPage();
            desenhaPagina(pintor, paginas.paginas[p]);
        }
        pintor.end();
    }
    if (!saida.commit()) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- spreadsheets

/// A number as a report prints it in pt_BR ("1.234,56", "R$ 12,50", "-3").
std::optional<double> numeroDoTexto(QString texto, bool inteiro)
{
    // The currency sign and the outer spaces go first. When there is a comma, dots are thousand
    // separators and the comma is the decimal point, so "1.234,56" reads as 1234.56. Without a
    // comma, dots are dropped only for integers, so "1.234" is 1234 as an integer and 1.234
    // otherwise.
    texto.remove(QStringLiteral("R$"));
    texto = texto.trimmed();
    if (texto.contains(QLatin1Char(','))) {
        texto.remove(QLatin1Char('.'));
        texto.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (inteiro) {
        texto.remove(QLatin1Char('.'));
    }
    bool ok = false;
    const double v = texto.toDouble(&ok);
    // An empty text, one that does not parse, or an integer with a fraction gives no number, and
    // the cell then stays text.
    if (!ok || texto.isEmpty() || (inteiro && v != std::floor(v)))
        return std::nullopt;
    return v;
}

/// A value of a cell: the text, and what it stands for when it is one value
/// printed from a number or a date column that reads as one.
struct Celula {
    QString texto;
    // The first item placed in the cell; its declared type and its look decide the cell's value
    // and format.
    const Item* item = nullptr;
    // The number of texts joined into the cell.
    int itens = 0;
    TipoValor tipo = TipoValor::Texto;
    double numero = 0;
    QDate data;

    /// Decides the value once every text of the cell is in.
    void conclui()
    {
        // Only a cell made of a single text keeps its declared type; a cell that joins several
        // texts stays text. A date needs a valid dd/MM/yyyy value, and a number must parse through
        // numeroDoTexto. Otherwise tipo stays Texto.
        const TipoValor declarado = itens == 1 ? item->tipoValor : TipoValor::Texto;
        if (declarado == TipoValor::Data) {
            data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (data.isValid())
                tipo = declarado;
        } else if (declarado != TipoValor::Texto) {
            if (const auto v = numeroDoTexto(texto, declarado == TipoValor::Inteiro)) {
                numero = *v;
                tipo = declarado;
            }
        }
    }
};
using LinhaPlanilha = std::map<size_t, Celula>;

// Builds spreadsheet rows from the pages. The constructor derives the columns once, linhas maps
// each reading line's texts into those columns, and grava writes them with libxlsxwriter, sharing
// cell formats by key. m_livro is set only while grava runs, and formato depends on it.
class Planilha {
public:
    explicit Planilha(const Paginas& paginas)
        : m_paginas(paginas)
    {
        colunas();
    }

    /// The rows of reading, each text in the column of its left edge; the
    /// page headers once, page footers left out.
    std::vector<LinhaPlanilha> linhas() const
    {
        std::vector<LinhaPlanilha> r;
        for (size_t p = 0; p < m_paginas.paginas.size(); ++p) {
            const auto leitura = linhasDeLeitura(m_paginas.paginas[p],
                [p](const Item& item) { return item.tipo == Item::Tipo::Texto && itemDoFluxo(item, p); });
            for (const LinhaLeitura& linha : leitura) {
                LinhaPlanilha celulas;
                for (const Item* item : linha.itens) {
                    // Texts whose left edges fall into the same column are joined with a space, in
                    // reading order.
                    Celula& celula = celulas[coluna(item->area.left())];
                    if (!celula.texto.isEmpty())
                        celula.texto += QLatin1Char(' ');
                    celula.texto += item->texto;
                    if (!celula.item)
                        celula.item = item;
                    ++celula.itens;
                }
                for (auto& [c, celula] : celulas)
                    celula.conclui();
                r.push_back(std::move(celulas));
            }
        }
        return r;
    }

    size_t quantasColunas() const { return m_colunas.size(); }

    bool grava(const QString& arquivo, QString* erro)
    {
        // The workbook is written beside the target and takes its place only
        // when complete, so a failure never destroys an earlier file.
        const QString parcial = arquivo + QStringLiteral(".parcial");
        const QByteArray caminho = QFile::encodeName(parcial);
        // A null workbook is reported as a failure to create the file.
        lxw_workbook* livro = workbook_new(caminho.constData());
        if (!livro) {
            if (erro)
                *erro = QStringLiteral("Não foi possível criar o arquivo.");
            return false;
        }
        m_livro = livro;
        lxw_worksheet* folha = workbook_add_worksheet(livro, "Relatório");
        // Column widths are in Excel characters, at least 2, so a column 70 units wide becomes 10.
        for (size_t c = 0; c < m_colunas.size(); ++c)
            worksheet_set_column(folha, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                std::max(2.0, m_larguras[c] / pixelsPorCaractereExcel), nullptr);

        lxw_row_t linhaPlanilha = 0;
        for (const LinhaPlanilha& linha : linhas()) {
            for (const auto& [c, celula] : linha) {
                const auto col = static_cast<lxw_col_t>(c);
                // celula.item is set for every cell, because each cell is created in the same loop
                // that assigns its first item. The format is keyed on that item and the resolved
                // type.
                lxw_format* f = formato(*celula.item, celula.tipo);
                switch (celula.tipo) {
                case TipoValor::Texto:
                    worksheet_write_string(folha, linhaPlanilha, col, celula.texto.toUtf8().constData(), f);
                    break;
                case TipoValor::Data: {
                    // Only year, month and day are set; the brace initialisation leaves the time
                    // at zero.
                    lxw_datetime d {};
                    d.year = celula.data.year();
                    d.month = celula.data.month();
                    d.day = celula.data.day();
                    worksheet_write_datetime(folha, linhaPlanilha, col, &d, f);
                    break;
                }
                default:
                    worksheet_write_number(folha, linhaPlanilha, col, celula.numero, f);
                    break;
                }
            }
            ++linhaPlanilha;
        }
        // workbook_close writes the file to disk. On any error the side file is removed.
        const lxw_error resultado = workbook_close(livro);
        m_livro = nullptr;
        if (resultado != LXW_NO_ERROR) {
            if (erro)
                *erro = QString::fromUtf8(lxw_strerror(resultado));
            QFile::remove(parcial);
            return false;
        }
        // The existing target is removed first because QFile::rename does not overwrite. If either
        // step fails, the side file is removed.
        if ((QFile::exists(arquivo) && !QFile::remove(arquivo)) || !QFile::rename(parcial, arquivo)) {
            if (erro)
                *erro = QStringLiteral("Não foi possível substituir o arquivo.");
            QFile::remove(parcial);
            return false;
        }
        return true;
    }

private:
    /// Spreadsheet columns: the distinct left edges of the texts, near ones
    /// merged. The rows and column heads decide them; the page header's texts
    /// (title, church, time stamp) fall into the column at their left, so they
    /// do not cut a name column in two. A report without body texts (counts
    /// laid out in its header) takes its columns from the header.
    void colunas()
    {
        m_colunas.clear();
        m_larguras.clear();
        std::vector<std::pair<double, double>> bordas; // left edge, width
        // The first pass takes only body texts, leaving out page headers and titles. A second
        // pass, taking every text of the flow, runs only when the first finds none.
        for (const bool soCorpo : { true, false }) {
            for (size_t p = 0; p < m_paginas.paginas.size(); ++p)
                for (const Item& item : m_paginas.paginas[p].itens)
                    if (item.tipo == Item::Tipo::Texto && itemDoFluxo(item, p)
                        && (!soCorpo || (item.banda != TipoBanda::CabecalhoPagina && item.banda != TipoBanda::Titulo)))
                        bordas.emplace_back(item.area.left(), item.area.width());
            if (!bordas.empty())
                break;
        }
        std::sort(bordas.begin(), bordas.end());
        for (const auto& [esquerda, largura] : bordas) {
            // Going through the sorted edges, an edge more than toleranciaColuna past the current
            // column's first edge opens a new column; a nearer edge only widens the current one.
            if (m_colunas.empty() || esquerda - m_colunas.back() > toleranciaColuna) {
                m_colunas.push_back(esquerda);
                m_larguras.push_back(largura);
            } else {
                m_larguras.back() = std::max(m_larguras.back(), largura);
            }
        }
        // A column is as wide as the room up to the next one.
        for (size_t c = 0; c + 1 < m_colunas.size(); ++c)
            m_larguras[c] = m_colunas[c + 1] - m_colunas[c];
    }

    size_t coluna(double esquerda) const
    {
        // upper_bound on the edge plus the tolerance finds the first column beyond reach, and the
        // column before it takes the text. With columns at 40 and 110, an edge at 106 goes to
        // index 1, and an edge left of the first column goes to 0.
        auto achada = std::upper_bound(m_colunas.begin(), m_colunas.end(), esquerda + toleranciaColuna);
        return achada == m_colunas.begin() ? 0 : static_cast<size_t>(achada - m_colunas.begin()) - 1;
    }

    lxw_format* formato(const Item& item, TipoValor tipo)
    {
        // Codes the alignment as 0 for left, 1 for centre and 2 for right.
        const int alinhamento = (item.alinhamento & Qt::AlignHCenter) ? 1 : (item.alinhamento & Qt::AlignRight) ? 2 : 0;
        const bool quebra = item.texto.contains(QLatin1Char('\n'));
        const bool girado = item.rotacao == 90;
        // The key packs bold in bit 0, alignment in bits 1–2, wrap in bit 3, the turn in bit 4 and
        // the value type from bit 5, so each combination gets one format object, reused across
        // cells.
        const int chave = (item.fonte.bold() ? 1 : 0) | (alinhamento << 1) | (quebra ? 8 : 0) | (girado ? 16 : 0)
            | (static_cast<int>(tipo) << 5);
        // operator[] adds a null entry the first time a key is seen, so a format is created once
        // per key in the open workbook.
        lxw_format*& f = m_formatos[chave];
        if (!f) {
            f = workbook_add_format(m_livro);
            // The display formats spreadsheets show in pt_BR as 1.234,56 and 01/04/2013.
            if (tipo == TipoValor::Dinheiro)
                format_set_num_format(f, "#,##0.00");
            else if (tipo == TipoValor::Inteiro)
                format_set_num_format(f, "0");
            else if (tipo == TipoValor::Data)
                format_set_num_format(f, "dd/mm/yyyy");
            if (item.fonte.bold())
                format_set_bold(f);
            if (alinhamento == 1)
                format_set_align(f, LXW_ALIGN_CENTER);
            else if (alinhamento == 2)
                format_set_align(f, LXW_ALIGN_RIGHT);
            // Top vertical alignment is set on every format, centred and right-aligned ones
            // included.
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            if (quebra)
                format_set_text_wrap(f);
            if (girado)
                format_set_rotation(f, 90);
        }
        return f;
    }

    const Paginas& m_paginas;
    std::vector<double> m_colunas;
    std::vector<double> m_larguras;
    std::map<int, lxw_format*> m_formatos;
    lxw_workbook* m_livro = nullptr;
};

} // namespace

// ---------------------------------------------------------------- CSV

QByteArray paginasEmCsv(const Paginas& paginas)
{
    const Planilha planilha(paginas);
    auto campo = [](const Celula& c) -> QString {
        // Typed cells are written back in pt_BR form. Dinheiro gets two decimals and a comma, so
        // 1234.5 becomes "1234,50" with no thousand separator. Decimal keeps up to 15 significant
        // digits.
        switch (c.tipo) {
        case TipoValor::Inteiro:
            return QString::number(static_cast<qlonglong>(c.numero));
        case TipoValor::Dinheiro:
            return QString::number(c.numero, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        case TipoValor::Decimal:
            return QString::number(c.numero, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        case TipoValor::Data:
            return c.data.toString(QStringLiteral("dd/MM/yyyy"));
        case TipoValor::Texto:
            break;
        }
        QString t = c.texto;
        // A text field is quoted when it holds the separator ';', a quote, a line break or spaces
        // at either edge, and inner quotes are doubled: a"b becomes "a""b".
        if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
            || t.contains(QLatin1Char('\r')) || t != t.trimmed()) {
            t.replace(QLatin1String("\""), QLatin1String("\"\""));
            t = QLatin1Char('"') + t + QLatin1Char('"');
        }
        return t;
    };
    // UTF-8 with its mark, so spreadsheets do not read the accents as Latin-1.
    QByteArray saida("\xEF\xBB\xBF");
    for (const LinhaPlanilha& linha : planilha.linhas()) {
        QStringList campos;
        // Every row has one field for each column the Planilha found, left empty where the row has
        // no cell there.
        for (size_t c = 0; c < planilha.quantasColunas(); ++c) {
            const auto achada = linha.find(c);
            campos << (achada == linha.end() ? QString() : campo(achada->second));
        }
        // Rows end with CRLF.
        saida += campos.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return saida;
}

// ---------------------------------------------------------------- common

const std::vector<FormatoArquivo>& formatosArquivo()
{
    // This order is the order of the dialog filters. Each entry pairs a format with its filter
    // name and its extension.
    static const std::vector<FormatoArquivo> formatos {
        { Formato::Rtf, QStringLiteral("Formato RichText"), QStringLiteral("rtf") },
        { Formato::Html, QStringLiteral("Página da Web"), QStringLiteral("html") },
        { Formato::Pdf, QStringLiteral("Documento PDF"), QStringLiteral("pdf") },
        { Formato::Xlsx, QStringLiteral("Planilha Excel"), QStringLiteral("xlsx") },
        { Formato::Csv, QStringLiteral("Planilha CSV"), QStringLiteral("csv") },
        { Formato::Texto, QStringLiteral("Impressão em Modo Texto"), QStringLiteral("txt") },
    };
    return formatos;
}

QString filtrosArquivo()
{
    QStringList filtros;
    for (const FormatoArquivo& f : formatosArquivo())
        filtros << QStringLiteral("%1 (*.%2)").arg(f.nome, f.extensao);
    return filtros.join(QStringLiteral(";;"));
}

std::optional<Formato> formatoEscolhido(const QString& filtro, const QString& arquivo)
{
    // The name's own extension comes first: a file called "x.pdf" must hold a
    // PDF even when another filter was left selected in the dialog.
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    for (const FormatoArquivo& f : formatosArquivo())
        if (sufixo == f.extensao || (f.formato == Formato::Html && sufixo == QLatin1String("htm")))
            return f.formato;
    // Failing that, the filter chosen in the dialog picks the format by its name prefix. With
    // neither, there is no format.
    for (const FormatoArquivo& f : formatosArquivo())
        if (!filtro.isEmpty() && filtro.startsWith(f.nome))
            return f.formato;
    return std::nullopt;
}

bool exporta(const Paginas& paginas, Formato formato, const QString& arquivo, QString* erro)
{
    switch (formato) {
    case Formato::Rtf:
        return gravaArquivo(arquivo, paginasEmRtf(paginas), erro);
    case Formato::Html:
        return gravaArquivo(arquivo, paginasEmHtml(paginas), erro);
    case Formato::Pdf:
        return exportaPdf(paginas, arquivo, erro);
    case Formato::Xlsx:
        return Planilha(paginas).grava(arquivo, erro);
    case Formato::Csv:
        return gravaArquivo(arquivo, paginasEmCsv(paginas), erro);
    case Formato::Texto:
        return gravaArquivo(arquivo, paginasEmTexto(paginas).toUtf8(), erro);
    }
    // Reached only for a value outside the enum, since the switch covers every Formato.
    return false;
}

} // namespace rel
