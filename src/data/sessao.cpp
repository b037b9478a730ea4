/*
 * One Sessao for the run, built on first call, shared by reference.
 */
#include "data/sessao.h"

Sessao& sessao()
{
    static Sessao s;
    return s;
}
