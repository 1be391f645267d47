#ifndef _Collada_Reader_HeaderFile
#define _Collada_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <Collada_ReaderParameters.hxx>

namespace velto {

//! Reads Collada (.dae) files (ReadFile, then Transfer). Streams are not
//! read: the stream forms return false.
class VELTO_EXPORT Collada_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (millimetres).
    Collada_Reader();

    const Collada_ReaderParameters& Parameters() const;
    Collada_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
