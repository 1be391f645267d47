#ifndef _VRML_Reader_HeaderFile
#define _VRML_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <VRML_ReaderParameters.hxx>

namespace velto {

//! Reads VRML 2.0 (VRML97) files: the scene's shapes become polygonal parts
//! of the model (ReadFile, then Transfer). Lengths are taken as metres by
//! default.
class VELTO_EXPORT VRML_Reader : public Base_Reader
{
public:
    VRML_Reader();

    const VRML_ReaderParameters& Parameters() const;
    VRML_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
