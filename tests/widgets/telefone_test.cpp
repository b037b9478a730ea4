// The phone field: 8 or 9 digits after the area code.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "widgets/campo_telefone.h"
#include "widgets/campos.h"

namespace {

// Gives the field the focus and puts the cursor at its start, then sends each character as its own
// key press, so the digits fill the mask from the area code onward.
void digitaTudo(CampoTelefone& campo, const QString& digitos)
{
    campo.setFocus();
    campo.setCursorPosition(0);
    QTest::keyClicks(&campo, digitos);
}

TEST(CampoTelefone, TypedStoredAndErased)
{
    struct Caso {
        const char* nome;
        QString digitos;
        QString texto;
    };
    // Each case types into a new field and compares the whole masked text. For example, the ten
    // digits of 4499001122 are two for the area code and eight after it, giving (44)9900-1122. The
    // eleven digits of 11987654321 give the nine-digit form, and a twelfth digit leaves that text
    // as it was.
    const std::vector<Caso> casos = {
        { "untouched", "", "(  )    -    " },
        { "8 digits", "4499001122", "(44)9900-1122" },
        { "9 digits", "11987654321", "(11)98765-4321" },
        { "partial", "449", "(44)9   -    " },
        { "a twelfth digit is refused", "119876543210", "(11)98765-4321" },
    };
    for (const Caso& c : casos) {
        CampoTelefone campo;
        campo.show();
        digitaTudo(campo, c.digitos);
        EXPECT_EQ(textoMascara(&campo), c.texto) << c.nome;
    }

    // Erasing the ninth digit goes back to the short form.
    CampoTelefone campo;
    campo.show();
    digitaTudo(campo, "11987654321");
    // end(false) moves the cursor past the last character without selecting anything, so Backspace
    // removes the final digit.
    campo.end(false);
    QTest::keyClick(&campo, Qt::Key_Backspace);
    EXPECT_EQ(textoMascara(&campo), "(11)9876-5432");
    // Cleared by the window: the untouched text again.
    digitaTudo(campo, "11987654321");
    campo.clear();
    EXPECT_EQ(textoMascara(&campo), "(  )    -    ");

    // Pasting a mobile number keeps every digit.
    QApplication::clipboard()->setText("(21) 99999-8888");
    campo.setFocus();
    QTest::keyClick(&campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textoMascara(&campo), "(21)99999-8888");
}

TEST(CampoTelefone, StoredNumbersLoadAsTheyWereWritten)
{
    // An empty QString is among the stored values and is expected to read back as the untouched
    // mask.
    for (const QString& guardado : { QStringLiteral("(44)9923-4504"), QStringLiteral("(11)98765-4321"),
             QStringLiteral("(  )    -    "), QString() }) {
        CampoTelefone campo;
        defineTextoMascara(&campo, guardado);
        EXPECT_EQ(textoMascara(&campo), guardado.isEmpty() ? QStringLiteral("(  )    -    ") : guardado);
        // What the readers take after ")".
        EXPECT_EQ(
            textoMascara(&campo).section(')', 1), (guardado.isEmpty() ? "(  )    -    " : guardado).section(')', 1));
    }
}

} // namespace
