/*
 * Builds the lookup window on top of the filtered browse window. The constructor adds the select
 * button and two hidden line edits: auxp carries the caller's search text in and ocod carries the
 * chosen code out. FormShow copies auxp into the filter box before the base show. done is reached
 * by every way of closing, and while the window is still visible it writes the current row's
 * codigo into ocod.
 */
#include "forms/janela_procura.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

JanelaProcura::JanelaProcura(const Cadastro& cadastro, QWidget* parent)
    : JanelaFiltro(cadastro, true, data10->myprocura, parent)
{
    setObjectName(QStringLiteral("frmloc") + cadastro.entidade);
    sair = cria<QPushButton>(this, QStringLiteral("sair"), QStringLiteral("&Selecionar/Sair"));
    linhaBotoes()->addStretch();
    linhaBotoes()->addWidget(sair);
    auxp = cria<QLineEdit>(this, QStringLiteral("auxp"));
    forcaMaiusculo(auxp);
    ocod = cria<QLineEdit>(this, QStringLiteral("ocod"), QStringLiteral("0"));
    for (QLineEdit* e : { auxp, ocod }) {
        e->hide();
        e->setFocusPolicy(Qt::NoFocus);
    }

    liga(sair, &QPushButton::clicked, this, [this] { sairClick(); });
    // Enter and Esc in the grid both close the window, so either one selects the current row.
    liga(DBGrid1, &GradeConsulta::teclaConfirma, this, [this] { sairClick(); });
    liga(DBGrid1, &GradeConsulta::teclaEsc, this, [this] { sairClick(); });
}

void JanelaProcura::FormShow()
{
    if (apara(auxp->text()).isEmpty()) {
        JanelaFiltro::FormShow();
        return;
    }
    // The caller's text filters at once; the focus stays in the grid.
    Edit2->setText(auxp->text());
    JanelaFiltro::FormShow();
    DBGrid1->setFocus();
}

void JanelaProcura::sairClick()
{
    close();
}

void JanelaProcura::done(int resultado)
{
    // Every way out passes here (the button, Esc, the window's close box).
    if (isVisible()) {
        protegido([this] {
            Consulta& lista = consulta();
            // An empty list gives "0", the value ocod starts with, which is how the caller tells
            // that nothing was chosen.
            ocod->setText(lista.isEmpty() ? QStringLiteral("0") : lista.texto(QStringLiteral("codigo")));
            lista.close();
        });
    }
    JanelaFiltro::done(resultado);
}
