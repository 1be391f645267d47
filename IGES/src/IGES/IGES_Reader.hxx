#ifndef _IGES_Reader_HeaderFile
#define _IGES_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <IGES_ReaderParameters.hxx>

namespace velto {

//! Reads IGES 5.3 files: ReadFile parses the file, Transfer fills a model
//! with its subfigures, groups and loose geometry as assemblies, parts and
//! instances, whose geometry is converted when it is first needed (or before
//! Transfer returns, unless delayed conversion is asked for).
class VELTO_EXPORT IGES_Reader : public Base_Reader
{
public:
    IGES_Reader();

    //! The options; assigning others makes the reader share them.
    const IGES_ReaderParameters& Parameters() const;
    IGES_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
