#ifndef _ModelData_IndexedTriangleSetConverter_HeaderFile
#define _ModelData_IndexedTriangleSetConverter_HeaderFile

#include <Base_Macro.hxx>

#include <Poly_Triangulation.hxx>

namespace velto {

class ModelData_IndexedTriangleSet;

//! Turns a triangle set into the kernel's triangulation (nodes counted from
//! 1). Normals and texture coordinates are read by vertex number, so the set
//! is expected flattened: one normal and one texture coordinate per vertex
//! when it has them at all.
class VELTO_EXPORT ModelData_IndexedTriangleSetConverter
{
public:
    //! Null when the set has no face, or (logged) when a triangle names a
    //! vertex the set does not have. Normals or texture coordinates fewer
    //! than the vertices are left out (logged).
    static opencascade::handle<Poly_Triangulation> Convert (ModelData_IndexedTriangleSet& theSet);
};

} // namespace velto

#endif
