#ifndef _Rhino_Reader_HeaderFile
#define _Rhino_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <Rhino_ReaderParameters.hxx>

namespace velto {

//! Reads Rhino 3dm files (versions 1 to 8): ReadFile parses the file,
//! Transfer fills a model with a root assembly named after the file and a
//! part per object, whose B-rep geometry is converted when it is first
//! needed (or before Transfer returns, unless delayed conversion is asked).
class VELTO_EXPORT Rhino_Reader : public Base_Reader
{
public:
    Rhino_Reader();

    //! The options; assigning others makes the reader share them.
    const Rhino_ReaderParameters& Parameters() const;
    Rhino_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
