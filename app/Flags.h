#pragma once

namespace bk {

struct AppOptions;

/// What reading the command line decided: run the game, exit at once with status 0 (--help,
/// --version), or exit with status 2 after a message on stderr (a flag or value it cannot use).
enum class ParsedFlags { Run, Exit, Bad };

/// Reads the flags into `o`; prints help, the version or the error itself.
ParsedFlags parseFlags(int argc, char** argv, AppOptions& o);

/// Reads the --script file, if one was given, into o.scriptText: only a regular file of at most
/// 1 MiB. Bad, after one line saying why and the --help hint, for anything else.
ParsedFlags readScriptFile(AppOptions& o);

}  // namespace bk
