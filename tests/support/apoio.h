#pragma once

// Helpers shared by the window tests.
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "data/data10.h"
#include "forms/janela_filtro.h"
#include "support/tela.h"
#include "widgets/grade.h"

namespace apoio {

/// Statements sent through one named query, in order.
inline QStringList enviados(const QString& consulta)
{
    QStringList r;
    for (const auto& e : data10->mysqldata.registro())
        if (e.consulta == consulta)
            r << e.sql;
    return r;
}

inline QString ultimo(const QString& consulta)
{
    const QStringList t = enviados(consulta);
    return t.isEmpty() ? QString() : t.last();
}

/// Column coluna of every row of a grid, joined by "|".
inline QString colunaGrade(const GradeConsulta* grade, int coluna)
{
    QStringList r;
    const ModeloConsulta* m = grade->modelo();
    for (int l = 0; l < m->rowCount(); ++l)
        r << m->data(m->index(l, coluna)).toString();
    return r.join('|');
}

/// A register's browse window with its edit window, shown (its list read).
template <class Lista, class Edicao> struct ListaEdicao {
    Edicao cad;
    Lista lista { &cad };
    ListaEdicao()
    {
        lista.show();
        tela::processa();
    }
};

inline void ativa(QWidget* janela)
{
    janela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
}

/// Leaves campo for proximo the way the user does (the field's exit runs).
inline void sai(QLineEdit* campo, QWidget* proximo)
{
    ativa(campo->window());
    campo->setFocus(Qt::TabFocusReason);
    proximo->setFocus(Qt::TabFocusReason);
    tela::processa();
}

} // namespace apoio
