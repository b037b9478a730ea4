/*
 * Base dialog with helpers that place labels, line edits and buttons at fixed pixel positions, and
 * whose showEvent runs the FormShow and FormActivate hooks when the program shows it.
 */
#include "widgets/janela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "widgets/campos.h"
#include "widgets/guarda.h"

Janela::Janela(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    enterAvanca(this);
}

void Janela::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Show events sent by the window system are skipped, so the hooks run only when the program
    // itself shows the dialog.
    if (evento->spontaneous())
        return;
    // Each hook has its own guard, so a failure in FormShow still lets FormActivate run.
    protegido([this] { FormShow(); });
    protegido([this] { FormActivate(); });
}

QLabel* Janela::rotulo(const QString& texto, int x, int y, int largura)
{
    auto* l = new QLabel(texto, this);
    l->move(x, y);
    if (largura > 0)
        l->setFixedWidth(largura);
    else
        l->adjustSize();
    return l;
}

QLineEdit* Janela::edit(const QString& nome, int x, int y, int largura, int altura)
{
    auto* e = cria<QLineEdit>(this, nome);
    e->setGeometry(x, y, largura, altura);
    return e;
}

QPushButton* Janela::botao(const QString& nome, const QString& texto, int x, int y, int largura, int altura)
{
    auto* b = cria<QPushButton>(this, nome, texto);
    b->setGeometry(x, y, largura, altura);
    // Off, so a button does not become the dialog's default button when it takes the focus.
    b->setAutoDefault(false);
    return b;
}
