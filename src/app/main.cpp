/*
 * Program entry: hands argc and argv to executaRedilon and returns its exit status.
 */
#include "app/inicio.h"

int main(int argc, char** argv)
{
    return executaRedilon(argc, argv);
}
