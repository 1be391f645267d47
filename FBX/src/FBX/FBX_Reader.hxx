#ifndef _FBX_Reader_HeaderFile
#define _FBX_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <FBX_ReaderParameters.hxx>

namespace velto {

//! Reads FBX files, binary or text, version 7.0 and later (ReadFile, then
//! Transfer). Streams are not read: the stream forms return false.
class VELTO_EXPORT FBX_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (centimetres).
    FBX_Reader();

    const FBX_ReaderParameters& Parameters() const;
    FBX_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
