/*
 * Qt implementation of the program's interaction calls: message boxes, yes/no and OK/cancel
 * questions, a checked text input, and save and open file dialogs, each parented to the active
 * modal widget or else to the active window. Every message box goes through caixa, which
 * normalises line breaks and shows the text as plain text. instalaDialogos registers one static
 * InteracaoJanelas through defineInteracao. executaModal runs a dialog through the hook set by
 * defineGanchoModal when there is one, otherwise by exec, and then reactivates the window that was
 * active before.
 */
#include "widgets/dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// When set, executaModal hands every dialog to it instead of running exec.
GanchoModal g_gancho;

// The messages separate their lines with a carriage return, as they are stored.
QString linhas(const QString& texto)
{
    QString t = texto;
    // CRLF is replaced first so that it becomes one line break, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* janelaAtiva()
{
    // An open modal dialog takes priority, so a box raised from it stays above it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

int caixa(QMessageBox::Icon icone, const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes,
    QMessageBox::StandardButton padrao)
{
    QMessageBox box(icone, titulo, linhas(texto), botoes, janelaAtiva());
    // Plain text, so markup characters in a message are shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(padrao);
    box.setObjectName(QStringLiteral("caixaMensagem"));
    return box.exec();
}

/// The input box: a text the check refuses is answered and the box stays open.
class CaixaEntrada final : public QInputDialog {
public:
    CaixaEntrada(const Interacao::OpcoesEntrada& opcoes, QWidget* pai)
        : QInputDialog(pai)
        , m_opcoes(opcoes)
    {
    }

    void done(int resultado) override
    {
        // Overriding done catches every way of accepting, the OK button and Enter alike. A
        // non-empty message from confere shows a warning and keeps the box open for correction.
        if (resultado == QDialog::Accepted && m_opcoes.confere) {
            const QString mensagem = m_opcoes.confere(textValue());
            if (!mensagem.isEmpty()) {
                caixa(QMessageBox::Warning, QStringLiteral("Atenção"), mensagem, QMessageBox::Ok, QMessageBox::Ok);
                return;
            }
        }
        QInputDialog::done(resultado);
    }

protected:
    void showEvent(QShowEvent* evento) override
    {
        // Showing selects the whole text; a text being typed keeps its cursor at the end.
        QInputDialog::showEvent(evento);
        // The deselect waits for a zero timer so that it runs after the dialog's own select-all on
        // show.
        if (m_opcoes.continua)
            QTimer::singleShot(0, this, [this] {
                if (auto* campo = findChild<QLineEdit*>()) {
                    campo->deselect();
                    campo->end(false);
                }
            });
    }

private:
    // A reference: the options must outlive the box, which holds in entrada because the box there
    // is a local.
    const Interacao::OpcoesEntrada& m_opcoes;
};

} // namespace

void InteracaoJanelas::informa(const QString& titulo, const QString& texto)
{
    caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool InteracaoJanelas::perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao)
{
    return caixa(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
               padrao == Padrao::Sim ? QMessageBox::Yes : QMessageBox::No)
        == QMessageBox::Yes;
}

bool InteracaoJanelas::perguntaOkCancela(const QString& titulo, const QString& texto)
{
    return caixa(QMessageBox::Question, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool InteracaoJanelas::entrada(
    const QString& titulo, const QString& rotulo, QString& valor, const OpcoesEntrada& opcoes)
{
    CaixaEntrada d(opcoes, janelaAtiva());
    d.setWindowTitle(titulo);
    d.setLabelText(rotulo);
    d.setTextValue(valor);
    if (d.exec() != QDialog::Accepted)
        return false;
    valor = d.textValue();
    return true;
}

QString InteracaoJanelas::salvarArquivo(
    const QString& titulo, const QString& nomeSugerido, const QString& filtros, QString* filtroEscolhido)
{
    // A bare name is offered in the user's own folder, not wherever the program was started.
    const QString caminho = QFileInfo(nomeSugerido).isRelative() ? QDir::home().filePath(nomeSugerido) : nomeSugerido;
    QFileDialog d(janelaAtiva(), titulo, caminho, filtros);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Start on the filter of the suggested name's extension, so the type shown agrees with the name.
    const QString sufixo = QFileInfo(nomeSugerido).suffix();
    if (!sufixo.isEmpty())
        for (const QString& filtro : d.nameFilters())
            if (filtro.contains(QStringLiteral("*.") + sufixo + QLatin1Char(')'), Qt::CaseInsensitive)) {
                d.selectNameFilter(filtro);
                break;
            }
    // A cancelled dialog returns an empty string and leaves filtroEscolhido untouched.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    if (filtroEscolhido)
        *filtroEscolhido = d.selectedNameFilter();
    return d.selectedFiles().constFirst();
}

QString InteracaoJanelas::abrirArquivo(const QString& titulo, const QString& filtros)
{
    QFileDialog d(janelaAtiva(), titulo, QDir::homePath(), filtros);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

void InteracaoJanelas::erro(const QString& texto)
{
    // A fixed title is used when the application has no display name.
    caixa(QMessageBox::Critical,
        QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Redilon Administração")
                                                         : QApplication::applicationDisplayName(),
        texto, QMessageBox::Ok, QMessageBox::Ok);
}

void instalaDialogos()
{
    static InteracaoJanelas janelas;
    defineInteracao(&janelas);
}

int executaModal(QDialog* janela)
{
    if (!janela)
        return QDialog::Rejected;
    // With a hook the dialog is not run here and no window is reactivated.
    if (g_gancho)
        return g_gancho(janela);
    // The window that opened a modal one gets the keyboard back when it closes.
    QPointer<QWidget> chamador = QApplication::activeWindow();
    const int r = janela->exec();
    // The QPointer becomes null if the caller was destroyed while the dialog ran, so a deleted
    // window is never touched.
    if (chamador && chamador->isVisible())
        chamador->activateWindow();
    return r;
}

void defineGanchoModal(GanchoModal gancho)
{
    g_gancho = std::move(gancho);
}
