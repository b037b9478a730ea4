#pragma once

/// The program's start-up sequence and event loop.
int executaRedilon(int argc, char** argv);
