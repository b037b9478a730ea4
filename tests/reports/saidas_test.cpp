// What leaves the prepared pages: the files of each export, the preview
// window, the printer, and the calling sequence over the data module's queries.
#include <map>
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "reports/exporta.h"
#include "reports/relatorio_base.h"
#include "reports/visualiza.h"
#include "support/fixture.h"

namespace {

const QString kNomeEstranho = QStringLiteral("Conceição & Irmãos <{x}>");

/// A report of two pages: column heads, 60 people, a total.
struct Amostra {
    // The first row is kept apart from the other 59 by its code "0001", its name kNomeEstranho and
    // its city SÃO PAULO, so each export can be checked for placing one known row correctly.
    Amostra()
        : r(formularioRelatorio(3))
    {
        rel::Banda& cabecalho = r.bandaCabecalhoColunas(20);
        // The heads sit in their own band, so a spreadsheet export can recognise them as column
        // titles rather than as data.
        cabecalho.bordas = rel::borda::Base;
        const QFont negrito = rel::fonteTexto(12, true);
        cabecalho.rotulo(0, 3, 50, QStringLiteral("Código"), negrito).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        cabecalho.rotulo(60, 3, 300, QStringLiteral("Nome"), negrito);
        cabecalho.rotulo(370, 3, 200, QStringLiteral("Cidade"), negrito);
        rel::Banda& detalhe = r.bandaDetalhe(20);
        detalhe.campo(0, 2, 50, QStringLiteral("codigo")).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        detalhe.campo(60, 2, 300, QStringLiteral("nome"));
        detalhe.campo(370, 2, 200, QStringLiteral("cidade"));
        // The summary figure puts its label in front of the row count, so after 60 rows the pages
        // read "Total de Pessoas = 60", which several tests search for.
        r.bandaSumario(24).figura(
            0, 4, 300, rel::conta(), QStringLiteral("Total de Pessoas = "), rel::fonteTexto(13, true));

        auto fonte = std::make_unique<rel::FonteMemoria>(
            QStringList { QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("cidade") });
        fonte->adiciona({ QStringLiteral("0001"), kNomeEstranho, QStringLiteral("SÃO PAULO") });
        // Codes are zero-padded to four digits, for example i = 7 gives "0007". prepara expects
        // the 60 rows to fill exactly two pages.
        for (int i = 2; i <= 60; ++i)
            fonte->adiciona({ QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Pessoa %1").arg(i),
                QStringLiteral("CAMPINAS") });
        // The unique_ptr is moved into the report, so the local pointer is empty after this line.
        r.defineFonte(std::move(fonte));
        // The church name goes into the session before preencheCabecalho runs, because the header
        // texts are filled from it and the PDF test looks for "IGREJA CENTRAL".
        sessao().nomeigreja = QStringLiteral("IGREJA CENTRAL");
        r.preencheCabecalho();
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only return from void
    // functions. A failed preparation is recorded, and the pages are still returned to the caller.
    const rel::Paginas& prepara()
    {
        EXPECT_TRUE(r.prepara());
        EXPECT_EQ(r.paginas().quantidade(), 2);
        return r.paginas();
    }
    RelatorioBase r;
};

// Waits up to 60 seconds for the tool. A timeout or a non-zero exit records a failure that names
// the program and shows its stderr, but whatever reached stdout is still returned, so the caller
// goes on with it.
QByteArray roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

QString textoDoPdf(const QString& arquivo)
{
    // -layout keeps text in its horizontal place on the page, so a name and its city stay on one
    // line. "-" sends the text to stdout, which roda returns.
    return QString::fromUtf8(
        roda(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") }));
}

int paginasDoPdf(const QString& arquivo)
{
    // Reads the count from pdfinfo's "Pages:" line. If no such line appears the result is -1,
    // which fails any page-count expectation.
    const QString info = QString::fromUtf8(roda(QStringLiteral("pdfinfo"), { arquivo }));
    for (const QString& linha : info.split(QLatin1Char('\n')))
        if (linha.startsWith(QLatin1String("Pages:")))
            return linha.mid(6).trimmed().toInt();
    return -1;
}

/// The cells of the first sheet of a workbook: row number → column letters → text.
std::map<int, std::map<QString, QString>> celulas(const QString& arquivo)
{
    // Tests the archive first, so a broken workbook fails here with unzip's message rather than
    // later as an XML parse error.
    roda(QStringLiteral("unzip"), { QStringLiteral("-tq"), arquivo });
    QStringList compartilhados;
    // Each <si> opens a new shared string, and the text of every <t> inside it is appended to that
    // string. Several runs of rich text therefore join into one entry, and its position in the
    // list is the index that cells of type "s" store.
    QXmlStreamReader ss(
        roda(QStringLiteral("unzip"), { QStringLiteral("-p"), arquivo, QStringLiteral("xl/sharedStrings.xml") }));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == QLatin1String("si"))
            compartilhados << QString();
        else if (ss.isStartElement() && ss.name() == QLatin1String("t"))
            compartilhados.last() += ss.readElementText();
    EXPECT_FALSE(ss.hasError()) << ss.errorString().toStdString();

    std::map<int, std::map<QString, QString>> r;
    QXmlStreamReader x(
        roda(QStringLiteral("unzip"), { QStringLiteral("-p"), arquivo, QStringLiteral("xl/worksheets/sheet1.xml") }));
    // ref and compartilhado are taken from a <c> element and stay set until the next one, so the
    // <v> that follows is read against its own cell.
    QString ref;
    bool compartilhado = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            compartilhado = x.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            // Splits a cell reference at its first digit. For "AB12" the digit is at index 2,
            // giving column "AB" and row 12. A shared-string index outside the list yields an
            // empty string through value().
            const qsizetype digito = ref.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
            r[ref.mid(digito).toInt()][ref.left(digito)] = compartilhado ? compartilhados.value(v.toInt()) : v;
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return f.readAll();
}

/// Fixes the clock before the sample report reads it.
struct RelogioFixo {
    RelogioFixo() { relogio::define(QDateTime(QDate(2026, 1, 3), QTime(9, 5))); }
    ~RelogioFixo() { relogio::define({}); }
};

class Saidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog script and the record of opened windows are emptied, so each test counts only
        // the dialogs it causes.
        ASSERT_TRUE(pasta.isValid());
        roteiro().limpa();
        tela::limpaJanelas();
    }
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

    // Members are built in declaration order, so the clock is fixed before Amostra fills the
    // header's print time. They are destroyed in reverse order, so the clock is reset only after
    // the sample and the folder are gone.
    RelogioFixo relogioFixo;
    QTemporaryDir pasta;
    Amostra amostra;
};

TEST_F(Saidas, PdfComTextoSelecionavel)
{
    const QString pdf = arquivo(QStringLiteral("r.pdf"));
    QString erro;
    // On failure exporta fills erro, and the message is shown with the failed assertion.
    ASSERT_TRUE(rel::exporta(amostra.prepara(), rel::Formato::Pdf, pdf, &erro)) << erro.toStdString();
    EXPECT_EQ(paginasDoPdf(pdf), 2);
    const QString texto = textoDoPdf(pdf);
    // The header title, church name and print time come from preencheCabecalho under the fixed
    // clock. The rest checks that the escaping name, the last row, the total and both page numbers
    // appear as selectable text.
    for (const QString& esperado :
        { QStringLiteral("Relatório de Duplas Missionárias"), QStringLiteral("IGREJA CENTRAL"),
            QStringLiteral("Impresso em 03/01/26 às 09:05"), kNomeEstranho, QStringLiteral("Pessoa 60"),
            QStringLiteral("Total de Pessoas = 60"), QStringLiteral("Página 001"), QStringLiteral("Página 002") })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // The PDF page is A4 portrait.
    EXPECT_TRUE(
        QString::fromUtf8(roda(QStringLiteral("pdfinfo"), { pdf })).contains(QLatin1String("595 x 842 pts (A4)")));
}

TEST_F(Saidas, PlanilhaComLinhasEColunasDoRelatorio)
{
    const QString xlsx = arquivo(QStringLiteral("r.xlsx"));
    QString erro;
    ASSERT_TRUE(rel::exporta(amostra.prepara(), rel::Formato::Xlsx, xlsx, &erro)) << erro.toStdString();
    // Cells arrive keyed by row and then by column letter, so the loops below walk the sheet in
    // row order.
    const auto planilha = celulas(xlsx);

    // The column heads once, then every person on a row of their own, each
    // value in the column of its head; no page numbers.
    int cabecalhos = 0;
    int pessoas = 0;
    QString colunaCodigo, colunaNome, colunaCidade;
    for (const auto& [linha, valores] : planilha) {
        for (const auto& [coluna, texto] : valores) {
            EXPECT_FALSE(texto.startsWith(QStringLiteral("Página"))) << texto.toStdString();
            if (texto == QStringLiteral("Código"))
                colunaCodigo = coluna;
            if (texto == QLatin1String("Nome")) {
                colunaNome = coluna;
                ++cabecalhos;
            }
            if (texto == QLatin1String("Cidade"))
                colunaCidade = coluna;
        }
    }
    EXPECT_EQ(cabecalhos, 1);
    ASSERT_FALSE(colunaCodigo.isEmpty());
    EXPECT_NE(colunaCodigo, colunaNome);
    EXPECT_NE(colunaNome, colunaCidade);
    // Rows whose name cell is not a person are skipped, such as heads, title lines and the total.
    // Each remaining row counts as one person.
    for (const auto& [linha, valores] : planilha) {
        auto nome = valores.find(colunaNome);
        if (nome == valores.end()
            || !(nome->second.startsWith(QLatin1String("Pessoa")) || nome->second == kNomeEstranho))
            continue;
        ++pessoas;
        // A missing cell compares as an empty string, so a value placed in the wrong column fails
        // the expectation rather than throwing from at().
        const QString codigo = valores.count(colunaCodigo) ? valores.at(colunaCodigo) : QString();
        // Code 1 must go with kNomeEstranho and no other name: "0001" converts to 1, and every
        // other code converts to a larger number.
        EXPECT_EQ(codigo.toInt() == 1, nome->second == kNomeEstranho) << linha;
        EXPECT_EQ(nome->second == kNomeEstranho ? QStringLiteral("SÃO PAULO") : QStringLiteral("CAMPINAS"),
            valores.count(colunaCidade) ? valores.at(colunaCidade) : QString());
    }
    EXPECT_EQ(pessoas, 60);
}

TEST_F(Saidas, HtmlERtfTrazemOsTextos)
{
    const rel::Paginas& p = amostra.prepara();
    const QString html = arquivo(QStringLiteral("r.html"));
    const QString rtf = arquivo(QStringLiteral("r.rtf"));
    ASSERT_TRUE(rel::exporta(p, rel::Formato::Html, html));
    ASSERT_TRUE(rel::exporta(p, rel::Formato::Rtf, rtf));

    const QString h = QString::fromUtf8(conteudo(html));
    EXPECT_TRUE(h.startsWith(QLatin1String("<!DOCTYPE HTML")));
    EXPECT_TRUE(h.contains(QLatin1String("charset=utf-8")));
    EXPECT_TRUE(h.contains(QLatin1String("<style type=\"text/css\">")));
    EXPECT_TRUE(h.contains(QStringLiteral("Conceição &amp; Irmãos &lt;{x}&gt;")));
    EXPECT_TRUE(h.contains(QStringLiteral("Página 002")));
    // One page div for each prepared page, so two in total.
    EXPECT_EQ(h.count(QLatin1String("<div class=\"pagina\">")), 2);

    const QByteArray r = conteudo(rtf);
    EXPECT_TRUE(r.startsWith("{\\rtf1"));
    EXPECT_TRUE(r.contains("Concei\\u231?\\u227?o & Irm\\u227?os <\\{x\\}>"));
    EXPECT_TRUE(r.contains("Total de Pessoas = 60"));
    EXPECT_EQ(r.count("\\page"), 1);
    // Braces balance once the escaped ones are left out, or word processors refuse the file.
    int nivel = 0;
    for (qsizetype i = 0; i < r.size(); ++i) {
        // A backslash escapes the next character, so both are skipped and an escaped brace never
        // changes the nesting level.
        if (r[i] == '\\') {
            ++i;
            continue;
        }
        nivel += r[i] == '{' ? 1 : r[i] == '}' ? -1 : 0;
        // Stops at the first point where more braces have closed than opened.
        ASSERT_GE(nivel, 0);
    }
    EXPECT_EQ(nivel, 0);
}

TEST_F(Saidas, ModoTextoEmPaginasDeCaracteres)
{
    const QString txt = arquivo(QStringLiteral("r.txt"));
    ASSERT_TRUE(rel::exporta(amostra.prepara(), rel::Formato::Texto, txt));
    // Pages are split by form feeds. Exactly two pieces means one feed between the pages and none
    // after the last.
    const QStringList paginas = QString::fromUtf8(conteudo(txt)).split(QLatin1Char('\f'));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Página 001")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Página 002")));
    // The first row must fill one line, with code, name and city in order and spaces between them.
    // The name must be unchanged apart from the braces, which are regex-escaped in the pattern.
    const QRegularExpression linha(
        QStringLiteral("^ *0001 +Conceição & Irmãos <\\{x\\}> +SÃO PAULO$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(linha.match(paginas[0]).hasMatch()) << paginas[0].toStdString();
}

TEST(ModoTexto, CabecalhosGiradosDescemPelaColunaSemSeSobrepor)
{
    // Two narrow columns side by side with their heads turned upright.
    rel::Paginas paginas;
    paginas.paginas.emplace_back();
    for (int i = 0; i < 2; ++i) {
        rel::Item item;
        // i = 0 gives "01 05/01" and i = 1 gives "02 05/01".
        item.texto = QStringLiteral("%1 05/01").arg(i + 1, 2, 10, QLatin1Char('0'));
        // The two 26-point-wide areas sit side by side at x = 336 and x = 362.
        item.area = QRectF(38 + 298 + 26 * i, 200, 26, 60);
        item.rotacao = 90;
        item.fonte = rel::fonteTexto(12, true);
        paginas.paginas[0].itens.push_back(item);
    }
    // Turned text runs down its column one character per line. Each line with a letter in both
    // columns adds one letter to each string. The space inside "01 05/01" gives a line with no
    // letters, which is skipped, so the expected strings have no space.
    const QStringList linhas = rel::paginasEmTexto(paginas).split(QLatin1Char('\n'));
    QStringList colunas(2);
    for (const QString& linha : linhas) {
        const QStringList letras = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (letras.size() == 2)
            for (int c = 0; c < 2; ++c)
                colunas[c] += letras[c];
    }
    EXPECT_EQ(colunas, (QStringList { "0105/01", "0205/01" }));
}

TEST_F(Saidas, FalhaDeGravacaoNaoDeixaArquivo)
{
    const rel::Paginas& p = amostra.prepara();
    for (const rel::FormatoArquivo& f : rel::formatosArquivo()) {
        SCOPED_TRACE(f.nome.toStdString());
        // The subfolder is never created, so every file format's write fails and must leave
        // neither the file nor an empty error message.
        const QString destino = arquivo(QStringLiteral("nao_existe/r.") + f.extensao);
        QString erro;
        EXPECT_FALSE(rel::exporta(p, f.formato, destino, &erro));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(destino));
    }
    // A failed spreadsheet leaves an earlier file with that name as it was.
    const QString existente = arquivo(QStringLiteral("antigo.xlsx"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    // Making that path a directory makes the first write fail. The earlier file must then still
    // read "antigo".
    QDir().mkpath(existente + QStringLiteral(".parcial")); // where the workbook is written first
    EXPECT_FALSE(rel::exporta(p, rel::Formato::Xlsx, existente));
    EXPECT_EQ(conteudo(existente), QByteArray("antigo"));
}

TEST_F(Saidas, VisualizacaoNavegaEAjustaOZoom)
{
    rel::VisualizaRelatorio janela(amostra.prepara());
    janela.resize(1000, 760);
    janela.show();
    // Events are processed so the window lays itself out and applies its starting zoom before
    // anything is measured.
    tela::processa();
    auto* proxima = tela::acha<QPushButton>(&janela, QStringLiteral("btnProxima"));
    auto* anterior = tela::acha<QPushButton>(&janela, QStringLiteral("btnAnterior"));
    auto* numero = tela::acha<QSpinBox>(&janela, QStringLiteral("spinPagina"));
    auto* zoom = tela::acha<QComboBox>(&janela, QStringLiteral("cbZoom"));

    EXPECT_EQ(janela.pagina(), 1);
    // On the first page "previous" is disabled, and on the last page "next" is disabled.
    EXPECT_FALSE(anterior->isEnabled());
    proxima->click();
    EXPECT_EQ(janela.pagina(), 2);
    EXPECT_EQ(numero->value(), 2);
    EXPECT_FALSE(proxima->isEnabled());
    EXPECT_TRUE(anterior->isEnabled());
    tela::acha<QPushButton>(&janela, QStringLiteral("btnPrimeira"))->click();
    EXPECT_EQ(janela.pagina(), 1);
    // Setting the spin box moves to a page, just as the buttons do.
    numero->setValue(2);
    EXPECT_EQ(janela.pagina(), 2);

    // The starting scale is recorded at a window 1000 wide, for comparison with the later zoom
    // choices.
    const double largura = janela.escala();
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("Página inteira")));
    const double inteira = janela.escala();
    EXPECT_LT(inteira, largura); // a portrait page is taller than the window is wide
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("150%")));
    EXPECT_DOUBLE_EQ(janela.escala(), 1.5);
    janela.resize(800, 600); // a fixed zoom stays when the window changes
    tela::processa();
    EXPECT_DOUBLE_EQ(janela.escala(), 1.5);
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("Largura da página")));
    // The window has shrunk from 1000 to 800 wide, so fitting the page width again gives a smaller
    // scale than the starting one.
    EXPECT_LT(janela.escala(), largura);
}

TEST_F(Saidas, SalvarDaVisualizacaoNoFormatoEscolhido)
{
    struct Caso {
        QString arquivo;
        QString filtro;
        QString gravado; // empty: nothing written
        QByteArray marca; // something the file of that format holds
    };
    // A name without an extension takes the one from its filter, so "a" with the PDF filter is
    // written as a.pdf. With an empty filter the extension decides: .htm is written, and .doc is
    // refused with a warning. marca is a piece of text that each written format contains.
    const Caso casos[] = {
        { "a", "Documento PDF (*.pdf)", "a.pdf", "%PDF-" },
        { "b", "Planilha Excel (*.xlsx)", "b.xlsx", "PK" },
        { "c.rtf", "Formato RichText (*.rtf)", "c.rtf", "{\\rtf1" },
        { "d.htm", "", "d.htm", "<!DOCTYPE" },
        { "e.txt", "Impressão em Modo Texto (*.txt)", "e.txt", "Total de Pessoas = 60" },
        { "f.doc", "", "", "" },
        // The dialog opens on the first filter; a name ending in .pdf still gets a PDF.
        { "g.pdf", "Formato RichText (*.rtf)", "g.pdf", "%PDF-" },
        { "h.xlsx", "Documento PDF (*.pdf)", "h.xlsx", "PK" },
    };
    rel::VisualizaRelatorio janela(amostra.prepara());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        // The script is cleared before each case, so the count of texts below covers only this
        // save.
        roteiro().limpa();
        roteiro().escolheArquivo(arquivo(c.arquivo), c.filtro);
        tela::acha<QPushButton>(&janela, QStringLiteral("btnSalvar"))->click();
        if (c.gravado.isEmpty()) {
            // Only names starting with "f" are listed, since earlier cases leave their own files
            // in the folder.
            EXPECT_EQ(QDir(pasta.path()).entryList({ QStringLiteral("f*") }, QDir::Files), QStringList {});
            ASSERT_EQ(roteiro().textos().size(), 2u); // the save dialog, then the warning
            EXPECT_EQ(
                roteiro().textos()[1], QStringLiteral("Escolha um dos formatos oferecidos para salvar o relatório."));
        } else {
            EXPECT_TRUE(conteudo(arquivo(c.gravado)).contains(c.marca));
            EXPECT_TRUE(roteiro().erros().empty());
        }
    }
    // Cancelling the save dialog writes nothing and says nothing.
    roteiro().limpa();
    const QStringList antes = QDir(pasta.path()).entryList(QDir::Files);
    tela::acha<QPushButton>(&janela, QStringLiteral("btnSalvar"))->click();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), antes);
    EXPECT_EQ(roteiro().textos().size(), 1u);
}

/// Answers the printer dialog: print to a PDF file, or cancel when pdf is empty.
void respondeImpressora(const QString& pdf)
{
    // The answer is registered for the next QPrintDialog that opens. The cast relies on that
    // class-name match. Pointing the printer at a PDF file turns printing into a file the test can
    // read back.
    tela::quandoAbrir(QStringLiteral("QPrintDialog"), [pdf](QDialog* d) {
        if (pdf.isEmpty()) {
            d->reject();
            return;
        }
        QPrinter* impressora = static_cast<QPrintDialog*>(d)->printer();
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(pdf);
        d->done(QDialog::Accepted);
    });
}

TEST_F(Saidas, ImpressaoDiretaSemVisualizacao)
{
    const QString pdf = arquivo(QStringLiteral("impresso.pdf"));
    // Cancelling comes first: the result must be Cancelado and no file may exist.
    respondeImpressora(QString());
    EXPECT_EQ(amostra.r.imprimeDireto(), rel::ResultadoImpressao::Cancelado);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    respondeImpressora(pdf);
    EXPECT_EQ(amostra.r.imprimeDireto(), rel::ResultadoImpressao::Impresso);
    // Both calls opened only a print dialog and no preview window, which is what makes the
    // printing direct.
    EXPECT_EQ(tela::janelasAbertas(), (QStringList { "QPrintDialog", "QPrintDialog" }));
    EXPECT_EQ(paginasDoPdf(pdf), 2);
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(kNomeEstranho));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 002")));
}

TEST_F(Saidas, ImprimirDaVisualizacao)
{
    const QString pdf = arquivo(QStringLiteral("da_visualizacao.pdf"));
    // The handler runs once the preview is open. It prints through the scripted dialog and then
    // closes the window, so visualiza returns and the PDF can be checked.
    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&](QDialog* d) {
        respondeImpressora(pdf);
        tela::acha<QPushButton>(d, QStringLiteral("btnImprimir"))->click();
        tela::acha<QPushButton>(d, QStringLiteral("btnFechar"))->click();
    });
    amostra.r.visualiza();
    EXPECT_EQ(tela::janelasAbertas(), (QStringList { "VisualizaRelatorio", "QPrintDialog" }));
    EXPECT_EQ(paginasDoPdf(pdf), 2);
    EXPECT_TRUE(textoDoPdf(pdf).contains(QLatin1String("Total de Pessoas = 60")));
}

// ---------------------------------------------------------------- with the data module

class SequenciaDeChamada : public TesteBanco { };

TEST_F(SequenciaDeChamada, CadaFormularioImprimeASuaConsulta)
{
    // Two professions are stored. Ordered by descricao, ENFERMEIRA comes first; ordered by codigo,
    // PEDREIRO comes first. The marca column names the query a report has read.
    banco::insere("profissao", { { "codigo", "1" }, { "descricao", "PEDREIRO" }, { "igreja", "1" } });
    banco::insere("profissao", { { "codigo", "2" }, { "descricao", "ENFERMEIRA" }, { "igreja", "1" } });
    // Each query is closed, given new SQL and reopened, so both return these two rows with their
    // own marca.
    data10->myimp.close();
    data10->myimp.setSql(QStringLiteral("select 'myimp' as marca, descricao from profissao order by descricao"));
    data10->myimp.open();
    data10->mytudo.close();
    data10->mytudo.setSql(QStringLiteral("select 'mytudo' as marca, descricao from profissao order by codigo"));
    data10->mytudo.open();

    struct Caso {
        int numero;
        const char* titulo;
        const char* consulta;
        bool paisagem;
    };
    // For report numbers 1 to 12, each case gives the expected title, the query whose rows must
    // appear, and whether the page is landscape.
    const Caso casos[] = {
        { 1, "Relatório de Visitantes", "mytudo", false },
        { 2, "Relatório de Alunos por Classe ES", "mytudo", false },
        { 3, "Relatório de Duplas Missionárias", "myimp", false },
        { 4, "Relatório de Pequenos Grupos", "myimp", false },
        { 5, "Relatório de Classes Bíblicas", "myimp", false },
        { 6, "Relatório de Estoque de Materiais", "myimp", false },
        { 7, "Materiais Disponíveis", "myimp", false },
        { 8, "Chamada e Apontamentos", "mytudo", false },
        { 9, "Relatório de Solicitações", "myimp", true },
        { 10, "Relatório de Membros não Matriculados", "myimp", false },
        { 11, "Relatório de Membros Cadastrados", "myimp", true },
        { 12, "Resumo de Apontamentos", "myimp", false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        RelatorioBase r(formularioRelatorio(c.numero));
        rel::Banda& d = r.bandaDetalhe(20);
        // The fields are named so that elemento() can find them on the page by name.
        d.campo(0, 0, 100, QStringLiteral("marca")).nome = QStringLiteral("marca");
        d.campo(100, 0, 300, QStringLiteral("descricao")).nome = QStringLiteral("descricao");
        r.preencheCabecalho();
        // Installed before visualiza runs, so the checks run against the preview's own pages.
        // ASSERT is usable in this lambda because it returns void.
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&](QDialog* janela) {
            const rel::Paginas& p = static_cast<rel::VisualizaRelatorio*>(janela)->paginas();
            ASSERT_EQ(p.quantidade(), 1);
            const rel::Pagina& pagina = p.paginas[0];
            EXPECT_EQ(pagina.elemento(QStringLiteral("titulo"))->texto, QString::fromUtf8(c.titulo));
            EXPECT_EQ(pagina.elemento(QStringLiteral("empresa"))->texto, QStringLiteral("IGREJA CENTRAL"));
            EXPECT_EQ(
                pagina.elemento(QStringLiteral("adataimp"))->texto, QStringLiteral("Impresso em 01/04/13 às 14:05"));
            EXPECT_EQ(pagina.elemento(QStringLiteral("marca"))->texto, QString::fromLatin1(c.consulta));
            const QString primeira
                = QString::fromLatin1(c.consulta) == QLatin1String("myimp") ? "ENFERMEIRA" : "PEDREIRO";
            EXPECT_EQ(pagina.elemento(QStringLiteral("descricao"))->texto, primeira);
            EXPECT_EQ(p.orientacao, c.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
            EXPECT_TRUE(janela->windowTitle().contains(QString::fromUtf8(c.titulo)));
        });
        r.visualiza();
    }
    // Each of the 12 reports opened exactly one preview.
    EXPECT_EQ(tela::janelasAbertas().size(), 12);
}

} // namespace
