#include "widgets/campo_telefone.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

const QString CampoTelefone::kMascara8 = QStringLiteral("(99)9999-9999");
const QString CampoTelefone::kMascara9 = QStringLiteral("(99)99999-9999");

namespace {
constexpr int kDigitos8 = 10; // area code + 8
constexpr int kDigitos9 = 11; // area code + 9

QString soDigitos(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

/// The digits laid over a mask, blanks where none is left.
QString sobreMascara(const QString& mascara, const QString& digitos)
{
    QString r;
    int i = 0;
    for (const QChar c : mascara) {
        if (c == QLatin1Char('9'))
            r += i < digitos.size() ? digitos.at(i++) : QLatin1Char(' ');
        else
            r += c;
    }
    return r;
}

/// Cursor position in a mask just after the n-th digit.
int posicaoDoDigito(const QString& mascara, int n)
{
    int vistos = 0;
    for (int p = 0; p < mascara.size(); ++p) {
        if (vistos == n)
            return mascara.at(p) == QLatin1Char('9') ? p : p + 1;
        if (mascara.at(p) == QLatin1Char('9'))
            ++vistos;
    }
    return static_cast<int>(mascara.size());
}
} // namespace

CampoTelefone::CampoTelefone(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(kMascara8);
    // Emptied by code (a window clearing for the next record): the short form again.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_ajustando && inputMask() == kMascara9 && digitos().isEmpty()) {
            m_ajustando = true;
            setInputMask(kMascara8);
            m_ajustando = false;
        }
    });
}

QString CampoTelefone::digitos() const
{
    return soDigitos(displayText());
}

void CampoTelefone::recoloca(const QString& digitos, int cursorDigitos)
{
    const QString mascara = digitos.size() >= kDigitos9 ? kMascara9 : kMascara8;
    const QString d = digitos.left(kDigitos9);
    m_ajustando = true;
    if (inputMask() != mascara)
        setInputMask(mascara);
    setText(sobreMascara(mascara, d));
    m_ajustando = false;
    setCursorPosition(posicaoDoDigito(mascara, std::min(cursorDigitos, static_cast<int>(d.size()))));
}

void CampoTelefone::defineTelefone(const QString& texto)
{
    const QString d = soDigitos(texto);
    const QString mascara = d.size() == kDigitos9 ? kMascara9 : kMascara8;
    m_ajustando = true;
    if (inputMask() != mascara)
        setInputMask(mascara);
    setText(texto);
    m_ajustando = false;
}

void CampoTelefone::keyPressEvent(QKeyEvent* evento)
{
    const QString d = digitos();
    const QString t = evento->text();
    const bool digito = t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
    // The ninth digit after the area code: the 8-digit mask is full, so the
    // number moves to the longer form instead of refusing the key.
    if (digito && !hasSelectedText() && inputMask() == kMascara8 && d.size() == kDigitos8) {
        const int antes = static_cast<int>(soDigitos(displayText().left(cursorPosition())).size());
        recoloca(d.left(antes) + t + d.mid(antes), antes + 1);
        evento->accept();
        return;
    }
    if (evento->matches(QKeySequence::Paste)) {
        const QString colado = soDigitos(QApplication::clipboard()->text());
        if (!colado.isEmpty()) {
            const QString restante = hasSelectedText() ? QString() : d;
            recoloca(restante + colado, static_cast<int>((restante + colado).size()));
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
    // Erasing a digit of a 9-digit number goes back to the 8-digit form once it fits.
    if (inputMask() == kMascara9 && digitos().size() < kDigitos9) {
        const int antes = static_cast<int>(soDigitos(displayText().left(cursorPosition())).size());
        recoloca(digitos(), antes);
    }
}
