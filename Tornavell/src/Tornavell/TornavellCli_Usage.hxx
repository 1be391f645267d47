#ifndef _TornavellCli_Usage_HeaderFile
#define _TornavellCli_Usage_HeaderFile

#include <Base_Macro.hxx>

#include <QString>

#include <ostream>

namespace velto {

//! The converter's usage text. Its formats are those of the plug-in cache:
//! each importer's and exporter's name with the extensions it reads or
//! writes, so that the text says what this installation converts.
class VELTO_EXPORT TornavellCli_Usage
{
public:
    //! Whether the argument asks for the usage text.
    static bool IsHelp (const QString& theArg);

    //! Writes the text, theProgram standing for the program in its lines.
    static void Print (std::ostream& theStream, const QString& theProgram);
};

} // namespace velto

#endif
