#ifndef _FBX_Writer_HeaderFile
#define _FBX_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <FBX_WriterParameters.hxx>

namespace velto {

//! Writes models as FBX files, binary or text, versions 2012 to 2019
//! (Transfer, then WriteFile). Streams are not written: the stream form
//! returns false.
class VELTO_EXPORT FBX_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (FBX 2012, binary, centimetres).
    FBX_Writer();

    const FBX_WriterParameters& Parameters() const;
    FBX_WriterParameters&       Parameters();
};

} // namespace velto

#endif
