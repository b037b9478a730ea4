// Exports that keep what the report's fields are: numbers and dates as such
// in XLSX (read back with openpyxl) and CSV (read back with Python's csv), the
// text export's columns under their heads.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "data/data10.h"
#include "reports/exporta.h"
#include "reports/relatorio.h"
#include "support/fixture.h"

namespace {

/// Runs a Python script on a file; its standard output as JSON.
QJsonDocument python(const char* script, const QString& arquivo)
{
    // Output that is not valid JSON gives a document whose array() is empty, so the comparisons
    // that follow fail rather than crash.
    QProcess p;
    // Debian's own Python, where python3-openpyxl lives.
    p.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), QString::fromUtf8(script), arquivo });
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// Every non-empty cell of the first sheet: [row, column, type, value, number format].
const char* const kLeXlsx = R"(
import json, sys, datetime, openpyxl
folha = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
celulas = []
for linha in folha.iter_rows():
    for c in linha:
        if c.value is None:
            continue
        v = c.value
        if isinstance(v, datetime.datetime):
            tipo, v = 'data', v.strftime('%Y-%m-%d')
        elif isinstance(v, bool) or not isinstance(v, (int, float)):
            tipo, v = 'texto', str(v)
        else:
            tipo = 'numero'
        celulas.append([c.row, c.column, tipo, v, c.number_format])
print(json.dumps(celulas))
)";

// utf-8-sig drops a leading byte order mark, and newline='' is what Python's csv module needs to
// read quoted fields correctly. Fields are split on ';'.
const char* const kLeCsv = R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
)";

class Tipos : public TesteBanco {
protected:
    /// Column heads and one row per record: name, money, a count, a date.
    /// The fields' types come from the query's columns.
    const rel::Paginas& prepara()
    {
        Consulta& q = data10->myrel;
        // The first name holds a semicolon and double quotes, to test CSV quoting. The second
        // row's obs is the digits '12', and the third row has a NULL date and an empty obs, so
        // types, empties and quoting are all exercised.
        q.abre(QStringLiteral("SELECT 'Ana; \"Bia\"' AS nome, CAST(1234.5 AS DECIMAL(12,2)) AS valor, 7 AS quantidade,"
                              " DATE '2013-04-01' AS data, 'texto' AS obs"
                              " UNION ALL SELECT 'José', CAST(-0.25 AS DECIMAL(12,2)), 1200, DATE '1999-12-31', '12'"
                              " UNION ALL SELECT 'Sem data', CAST(0 AS DECIMAL(12,2)), 0, NULL, ''"));
        // The report is given a raw pointer through m_fonte.get(), so the fixture keeps the source
        // as its owner.
        m_fonte = std::make_unique<rel::FonteConsulta>(q);
        rel::Banda& cabecalho = m_rel.bandaCabecalhoColunas(20);
        const QFont negrito = rel::fonteTexto(12, true);
        cabecalho.rotulo(0, 2, 200, QStringLiteral("Nome"), negrito);
        cabecalho.rotulo(210, 2, 100, QStringLiteral("Valor"), negrito).alinhamento = Qt::AlignRight | Qt::AlignTop;
        cabecalho.rotulo(320, 2, 80, QStringLiteral("Quantidade"), negrito).alinhamento = Qt::AlignRight | Qt::AlignTop;
        cabecalho.rotulo(410, 2, 90, QStringLiteral("Data"), negrito).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        cabecalho.rotulo(510, 2, 100, QStringLiteral("Obs"), negrito);
        rel::Banda& detalhe = m_rel.bandaDetalhe(18);
        detalhe.campo(0, 2, 200, QStringLiteral("nome"));
        detalhe.campo(210, 2, 100, QStringLiteral("valor")).alinhamento = Qt::AlignRight | Qt::AlignTop;
        detalhe.campo(320, 2, 80, QStringLiteral("quantidade")).alinhamento = Qt::AlignRight | Qt::AlignTop;
        detalhe.campo(410, 2, 90, QStringLiteral("data")).alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        detalhe.campo(510, 2, 100, QStringLiteral("obs"));
        // A count the report makes itself, declared a whole number.
        rel::Texto& total = m_rel.bandaSumario(20).rotulo(320, 2, 80, QString());
        total.alinhamento = Qt::AlignRight | Qt::AlignTop;
        total.tipoValor = rel::TipoValor::Inteiro;
        total.antesImprimir = [](QString& t) { t = QStringLiteral("3"); };
        m_rel.defineFonte(m_fonte.get());
        // The progress display is turned off, so preparing opens no window during the test.
        m_rel.mostraProgresso = false;
        EXPECT_TRUE(m_rel.prepara());
        return m_rel.paginas();
    }

    QString arquivo(const QString& nome) const { return m_pasta.filePath(nome); }

    rel::Relatorio m_rel;
    std::unique_ptr<rel::FonteConsulta> m_fonte;
    QTemporaryDir m_pasta;
};

TEST_F(Tipos, PlanilhaGuardaNumerosComoNumerosEDatasComoDatas)
{
    const QString xlsx = arquivo(QStringLiteral("r.xlsx"));
    QString erro;
    ASSERT_TRUE(rel::exporta(prepara(), rel::Formato::Xlsx, xlsx, &erro)) << erro.toStdString();
    // row -> [type, value, format] by the head over the column.
    std::map<int, std::map<int, QJsonArray>> linhas;
    for (const QJsonValue& c : python(kLeXlsx, xlsx).array()) {
        const QJsonArray a = c.toArray();
        linhas[a[0].toInt()][a[1].toInt()] = QJsonArray { a[2], a[3], a[4] };
    }
    // The five rows are the heads, the three records and the total.
    ASSERT_EQ(linhas.size(), 5u); // heads, three rows, the total
    const auto& cabecalho = linhas.begin()->second;
    std::map<QString, int> coluna;
    // The first row's texts map each head to its column number, so the checks below do not depend
    // on where a column lands.
    for (const auto& [c, v] : cabecalho)
        coluna[v[1].toString()] = c;
    ASSERT_EQ(coluna.size(), 5u);
    // linha counts rows from 0, which is the head row. A cell that is absent gives an empty array,
    // so row 3's NULL date compares equal to {}.
    auto celula = [&](int linha, const char* cabeca) {
        const auto& l = std::next(linhas.begin(), linha)->second;
        const auto achada = l.find(coluna[QString::fromLatin1(cabeca)]);
        return achada == l.end() ? QJsonArray {} : achada->second;
    };
    struct Caso {
        int linha;
        const char* coluna;
        QJsonArray esperado;
    } casos[] = {
        { 1, "Nome", { "texto", "Ana; \"Bia\"", "General" } },
        { 1, "Valor", { "numero", 1234.5, "#,##0.00" } },
        { 1, "Quantidade", { "numero", 7, "0" } },
        { 1, "Data", { "data", "2013-04-01", "dd/mm/yyyy" } },
        { 1, "Obs", { "texto", "texto", "General" } },
        { 2, "Nome", { "texto", "José", "General" } },
        { 2, "Valor", { "numero", -0.25, "#,##0.00" } },
        { 2, "Quantidade", { "numero", 1200, "0" } },
        { 2, "Data", { "data", "1999-12-31", "dd/mm/yyyy" } },
        // A text column that holds digits stays text: the field says so.
        { 2, "Obs", { "texto", "12", "General" } },
        { 3, "Valor", { "numero", 0, "#,##0.00" } },
        { 3, "Data", {} },
        { 4, "Quantidade", { "numero", 3, "0" } },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(celula(c.linha, c.coluna), c.esperado) << c.linha << " " << c.coluna;
}

TEST_F(Tipos, CsvParaPlanilhasEmPortugues)
{
    const QString csv = arquivo(QStringLiteral("r.csv"));
    QString erro;
    ASSERT_TRUE(rel::exporta(prepara(), rel::Formato::Csv, csv, &erro)) << erro.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Checks for the three bytes of the UTF-8 byte order mark at the start of the file.
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF")) << "UTF-8 marked";
    QList<QStringList> linhas;
    for (const QJsonValue& l : python(kLeCsv, csv).array())
        linhas << l.toVariant().toStringList();
    // Money uses a decimal comma and two decimals, and dates are written day/month/year. The name
    // with a semicolon and quotes comes back whole because it is quoted. A NULL date is an empty
    // field, and the total fills only the Quantidade column.
    const QList<QStringList> esperado {
        { "Nome", "Valor", "Quantidade", "Data", "Obs" },
        { "Ana; \"Bia\"", "1234,50", "7", "01/04/2013", "texto" },
        { "José", "-0,25", "1200", "31/12/1999", "12" },
        { "Sem data", "0,00", "0", "", "" },
        { "", "", "3", "", "" },
    };
    EXPECT_EQ(linhas, esperado);
}

TEST_F(Tipos, TextoAlinhaAsColunasComOsCabecalhos)
{
    const QString txt = arquivo(QStringLiteral("r.txt"));
    ASSERT_TRUE(rel::exporta(prepara(), rel::Formato::Texto, txt));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString todo = QString::fromUtf8(f.readAll());
    QStringList linhas = todo.split(QLatin1Char('\n'));
    // Blank lines are dropped, so the head line and the record lines end up next to each other.
    linhas.removeAll(QString());
    const qsizetype cab = linhas.indexOf(QRegularExpression(QStringLiteral("^Nome .*Obs$")));
    ASSERT_GE(cab, 0) << todo.toStdString();
    ASSERT_GE(linhas.size(), cab + 3) << todo.toStdString();
    SCOPED_TRACE(todo.toStdString());
    const QString& c = linhas[cab];
    // Left-aligned columns start under their heads, right-aligned ones end there.
    const QString& l = linhas[cab + 1];
    EXPECT_EQ(l.indexOf(QStringLiteral("Ana")), c.indexOf(QStringLiteral("Nome")));
    EXPECT_EQ(l.indexOf(QStringLiteral("texto")), c.indexOf(QStringLiteral("Obs")));
    const QString& j = linhas[cab + 2];
    // fim gives the index just past the end of t's first occurrence in s.
    auto fim = [](const QString& s, const QString& t) { return s.indexOf(t) + t.size(); };
    EXPECT_EQ(fim(j, QStringLiteral("1200")), fim(c, QStringLiteral("Quantidade"))) << j.toStdString();
    // Takes the first word after "José", so the right-edge check does not depend on how -0,25 is
    // formatted.
    const QString valorJose = j.mid(fim(j, QStringLiteral("José"))).trimmed().section(' ', 0, 0);
    EXPECT_EQ(fim(j, valorJose), fim(c, QStringLiteral("Valor"))) << j.toStdString();
    // Centred: the middles within a character.
    const qsizetype meioCab = c.indexOf(QStringLiteral("Data")) + 2;
    const qsizetype meioData = j.indexOf(QStringLiteral("31/12/1999")) + 5;
    EXPECT_LE(std::abs(meioCab - meioData), 1) << c.toStdString() << "\n" << j.toStdString();
}

// Heads wider than their narrow columns (as in the members' list): nothing
// overwrites a neighbour, every value sits under its head.
TEST(ModoTextoColunas, CabecalhosMaisLargosQueAColunaNaoSeSobrepoem)
{
    rel::Relatorio r;
    rel::Banda& cabecalho = r.bandaCabecalhoColunas(20);
    rel::Banda& detalhe = r.bandaDetalhe(18);
    struct Coluna {
        const char *titulo, *campo;
        double largura;
        Qt::Alignment alinhamento;
    } colunas[] = {
        { "Código", "codigo", 45, Qt::AlignHCenter },
        { "Ativo", "ativo", 34, Qt::AlignHCenter },
        { "Nome", "nome", 150, Qt::AlignLeft },
        { "Data Nasc.", "nascimento", 76, Qt::AlignHCenter },
        { "Idade", "idade", 40, Qt::AlignRight },
    };
    double x = 0;
    for (const Coluna& c : colunas) {
        cabecalho.rotulo(x, 2, c.largura, QString::fromUtf8(c.titulo), rel::fonteTexto(12, true)).alinhamento
            = c.alinhamento | Qt::AlignTop;
        detalhe.campo(x, 2, c.largura, QString::fromLatin1(c.campo)).alinhamento = c.alinhamento | Qt::AlignTop;
        // x accumulates the widths, so the columns touch each other: they start at 0, 45, 79, 229
        // and 305.
        x += c.largura;
    }
    rel::FonteMemoria fonte({ "codigo", "ativo", "nome", "nascimento", "idade" });
    fonte.adiciona({ "1234", "S", "MARIA DAS DORES", "01/04/1950", "76" });
    fonte.adiciona({ "7", "N", "JO", "31/12/2001", "5" });
    r.defineFonte(&fonte);
    r.mostraProgresso = false;
    ASSERT_TRUE(r.prepara());
    QStringList linhas = rel::paginasEmTexto(r.paginas()).split(QLatin1Char('\n'));
    linhas.removeAll(QString());
    const qsizetype cab = linhas.indexOf(QRegularExpression(QStringLiteral(".*Nome.*")));
    ASSERT_GE(cab, 0) << linhas.join('\n').toStdString();
    ASSERT_GE(linhas.size(), cab + 3);
    const QString& c = linhas[cab];
    SCOPED_TRACE(linhas.join('\n').toStdString());
    const QStringList cabecas = { "Código", "Ativo", "Nome", "Data Nasc.", "Idade" };
    for (const QString& t : cabecas)
        EXPECT_TRUE(c.contains(t)) << t.toStdString();
    // Returns twice the middle so the value stays an integer. For example, "76" starting at 10
    // gives 22.
    auto meio = [](const QString& l, const QString& t) { return 2 * l.indexOf(t) + t.size(); };
    auto fim = [](const QString& l, const QString& t) { return l.indexOf(t) + t.size(); };
    const QStringList valores[]
        = { { "1234", "S", "MARIA DAS DORES", "01/04/1950", "76" }, { "7", "N", "JO", "31/12/2001", "5" } };
    for (int i = 0; i < 2; ++i) {
        const QString& l = linhas[cab + 1 + i];
        EXPECT_LE(std::abs(meio(l, valores[i][0]) - meio(c, cabecas[0])), 2);
        // The surrounding spaces keep the match off the S in "DAS" or "DORES". The padding is
        // symmetric, so the middle does not move.
        EXPECT_LE(std::abs(meio(l, " " + valores[i][1] + " ") - meio(c, cabecas[1])), 2);
        EXPECT_EQ(l.indexOf(valores[i][2]), c.indexOf(cabecas[2]));
        EXPECT_LE(std::abs(meio(l, valores[i][3]) - meio(c, cabecas[3])), 2);
        // The leading space matches the value as a separate word rather than as digits inside
        // another value, and it leaves the end position unchanged.
        EXPECT_EQ(fim(l, " " + valores[i][4]), fim(c, cabecas[4]));
    }
}

} // namespace
