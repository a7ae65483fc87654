/*
 * Parses the command line, then runs the game or returns the parser's exit code.
 */
#include "app/AppOptions.h"
#include "app/GameDriver.h"

int main(int argc, char** argv)
{
    const app::ParsedOptions parsed = app::ParseAppOptions(argc, argv);
    if (!parsed.options)
        return parsed.exitCode;
    return app::RunGame(*parsed.options);
}
