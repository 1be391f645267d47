#ifndef _OBJ_Writer_HeaderFile
#define _OBJ_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <OBJ_WriterParameters.hxx>

namespace velto {

//! Writes the model as a Wavefront OBJ file with an MTL material library
//! beside it; B-rep-only parts are meshed first (Transfer, then WriteFile).
class VELTO_EXPORT OBJ_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (normals, MTL file, millimetres).
    OBJ_Writer();

    const OBJ_WriterParameters& Parameters() const;
    OBJ_WriterParameters&       Parameters();
};

} // namespace velto

#endif
