#ifndef _STEP_Reader_HeaderFile
#define _STEP_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <STEP_FileModelTools.hxx>
#include <STEP_ReaderParameters.hxx>

namespace velto {

//! Reads ISO 10303-21 STEP files: ReadFile parses the file, Transfer fills a
//! model with its assemblies, parts and instances, whose geometry is
//! converted when it is first needed (or before Transfer returns, unless
//! delayed conversion is asked for).
class VELTO_EXPORT STEP_Reader : public Base_Reader
{
public:
    STEP_Reader();

    //! The options; assigning others makes the reader share them.
    const STEP_ReaderParameters& Parameters() const;
    STEP_ReaderParameters&       Parameters();

    //! Tools over the file read last (the structured model is built if it
    //! was not); without implementation before a successful ReadFile or when
    //! the path named no folder.
    STEP_FileModelTools CreateFileModelTools() const;
};

} // namespace velto

#endif
