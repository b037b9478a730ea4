/*
 * Builds the class list report. A bordered band carries the column titles, and each value of
 * "classe" gets a group with a header showing its code, number and description. Detail lines list
 * the members, and a group footer shows the count. Names are passed through primeiramaiuscula
 * before printing, and phones through foneImpresso, which blanks an untouched input mask.
 */
#include "reports/frmimprel_002.h"

#include "data/texto.h"

namespace {

constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

/// What a phone field holds when nothing was typed into its mask.
const QString kMascaraVazia = QStringLiteral("(  )    -");

} // namespace

QString foneImpresso(const QString& fone)
{
    // apara is used only for the comparison. Any other phone prints exactly as read, untrimmed.
    return apara(fone) == kMascaraVazia ? QString() : fone;
}

Tfrmimprel_002::Tfrmimprel_002()
    : RelatorioBase(formularioRelatorio(2))
{
    const QFont negrito = rel::fonteTexto(12, true);
    cabecalhoColunas = &bandaCabecalhoColunas(kAlturaLinha);
    cabecalhoColunas->bordas = rel::borda::Topo | rel::borda::Base;

    // One group per class, with no page break between them.
    classe = &grupo(QStringLiteral("classe"));
    rel::Banda& cabecalhoClasse = classe->cabecalho(24);
    cabecalhoClasse.rotulo(0, 6, 52, QStringLiteral("Código:"), negrito);
    // The header's fields end at 226 + 492 = 718, the same right edge as the detail columns.
    cabecalhoClasse.campo(52, 6, 60, QStringLiteral("classe"), negrito).nome = QStringLiteral("grupoClasse");
    cabecalhoClasse.rotulo(130, 6, 52, QStringLiteral("Classe:"), negrito);
    cabecalhoClasse.campo(182, 6, 40, QStringLiteral("numero"), negrito).nome = QStringLiteral("grupoNumero");
    cabecalhoClasse.campo(226, 6, 492, QStringLiteral("dclasse"), negrito).nome = QStringLiteral("grupoDescricao");

    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Base;
    // The widths add up to 50 + 235 + 185 + 95 + 95 + 58 = 718. Each title sits above its field.
    poeColunas(*cabecalhoColunas, *detalhe,
        {
            { "Código", "codigo", 50, kCentro },
            { "Nome", "nome", 235, kEsquerda },
            { "Família", "descricao", 185, kEsquerda },
            { "Fone Res.", "telefone", 95, kCentro },
            { "Celular", "celular", 95, kCentro },
            { "Batizado", "batizado", 58, kCentro },
        },
        kTopoTexto);
    // The detail texts are looked up by the field names listed above, so these lookups must come
    // after poeColunas. The pointer that texto returns is dereferenced directly.
    for (const char* nome : { "nome", "descricao" })
        detalhe->texto(QString::fromLatin1(nome))->antesImprimir = [](QString& t) { t = primeiramaiuscula(t); };
    for (const char* fone : { "telefone", "celular" })
        detalhe->texto(QString::fromLatin1(fone))->antesImprimir = [](QString& t) { t = foneImpresso(t); };

    rel::Banda& rodapeClasse = classe->rodape(26);
    // The count sits in the class footer as "Total de Alunos = " followed by the figure, in bold.
    totalAlunos = &rodapeClasse.figura(0, 6, 300, rel::conta(), QStringLiteral("Total de Alunos = "), negrito);
    totalAlunos->nome = QStringLiteral("totalAlunos");
}
