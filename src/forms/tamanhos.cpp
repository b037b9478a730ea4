#include "forms/tamanhos.h"

#include <QLineEdit>

#include "data/data10.h"
#include "data/sql.h"

namespace {
QHash<QString, QHash<QString, int>>& cache()
{
    static QHash<QString, QHash<QString, int>> c;
    return c;
}
} // namespace

QHash<QString, int> largurasColunas(const QString& tabela)
{
    const QString chave = tabela.toLower();
    auto it = cache().constFind(chave);
    if (it != cache().constEnd())
        return *it;
    QHash<QString, int> larguras;
    if (!data10 || !data10->mysqldata.isOpen())
        return larguras;
    try {
        Consulta q(data10->mysqldata, QStringLiteral("mytamanhos"));
        q.setSql(QStringLiteral("select column_name as coluna, character_maximum_length as largura"
                                " from information_schema.columns where table_schema=database() and table_name=")
            + aspas(chave) + QStringLiteral(" and character_maximum_length is not null"));
        q.open();
        for (int i = 0; i < q.recordCount(); ++i) {
            q.setRecNo(i);
            larguras.insert(
                q.texto(QStringLiteral("coluna")).toLower(), static_cast<int>(q.inteiro(QStringLiteral("largura"))));
        }
        q.close();
    } catch (...) {
        // Without the widths the fields simply stay unlimited.
        return larguras;
    }
    cache().insert(chave, larguras);
    return larguras;
}

void limitaPelaColuna(QLineEdit* campo, const QString& tabela, const QString& coluna)
{
    if (!campo || !campo->inputMask().isEmpty())
        return;
    const int largura = largurasColunas(tabela).value(coluna.toLower(), 0);
    if (largura > 0 && largura < campo->maxLength())
        campo->setMaxLength(largura);
}

void limitaPelasColunas(const QString& tabela, std::initializer_list<std::pair<QLineEdit*, const char*>> campos)
{
    for (const auto& [campo, coluna] : campos)
        limitaPelaColuna(campo, tabela, QString::fromLatin1(coluna));
}
