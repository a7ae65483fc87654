/*
 * Parses the command line first: without options it exits with the parser's code, and an export or
 * import path replaces the game.
 */
#include "app/AppOptions.h"
#include "app/GameDriver.h"
#include "app/ProgressCommand.h"

int main(int argc, char** argv)
{
    const app::ParsedOptions parsed = app::ParseAppOptions(argc, argv);
    if (!parsed.options)
        return parsed.exitCode;
    if (!parsed.options->exportPath.empty() || !parsed.options->importPath.empty())
        return app::RunProgressCommand(*parsed.options);
    return app::RunGame(*parsed.options);
}
