#ifndef _VRML_Writer_HeaderFile
#define _VRML_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <VRML_WriterParameters.hxx>

namespace velto {

//! Writes models as VRML 2.0 text: parts become meshed shapes, shared parts
//! and appearances are written once and referred to by USE (Transfer, then
//! WriteFile).
class VELTO_EXPORT VRML_Writer : public Base_Writer
{
public:
    VRML_Writer();

    const VRML_WriterParameters& Parameters() const;
    VRML_WriterParameters&       Parameters();
};

} // namespace velto

#endif
