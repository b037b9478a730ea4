#include "app/inicio.h"

#include "data/data10.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"

int executaRedilon(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    usaPortugues(app);
    instalaDialogos();
    Tdata10 dm;
    data10 = &dm;
    return 0;
}
