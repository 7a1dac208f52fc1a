#include "app/run.h"

// Command-line arguments are ignored: all configuration is compiled in.
int main() { sortivo::app::run(); }
