#ifndef _STEPGGeom_PolyConverter_HeaderFile
#define _STEPGGeom_PolyConverter_HeaderFile

#include <Base_Macro.hxx>

#include <vector>

class gp_Pln;

namespace velto {

class ModelData_IndexedTriangleSet;
class ModelData_PolyLineSet;

namespace internal {

class STEPSchema_ComplexTriangulatedSurfaceSet;
class STEPSchema_Polyline;
class STEPSchema_TessellatedCurveSet;
class STEPSchema_TessellatedGeometricSet;

//! Tessellated STEP geometry (curve sets, complex triangulated surface sets
//! and polylines, as AP242 gives PMI graphics) turned straight into
//! polygonal sets, either in model space (scaled by the length factor) or
//! laid onto a plane (first two values as plane coordinates, unscaled).
//! Every operation appends to the sets it is given. Strips and fans that
//! name a coordinate that is not there, or that is too short, are skipped.
class VELTO_EXPORT STEPGGeom_PolyConverter
{
public:
    static void ConvertGeometricSet3D (const STEPSchema_TessellatedGeometricSet& theSet,
                                       ModelData_PolyLineSet&                    theLines,
                                       ModelData_IndexedTriangleSet&             theTriangles,
                                       double                                    theLengthCoefficient);
    static void ConvertGeometricSet2D (const STEPSchema_TessellatedGeometricSet& theSet,
                                       ModelData_PolyLineSet&                    theLines,
                                       ModelData_IndexedTriangleSet&             theTriangles,
                                       const gp_Pln&                             thePlane);

    static void ConvertCurveSet3D (const STEPSchema_TessellatedCurveSet& theSet, ModelData_PolyLineSet& theLines, double theLengthCoefficient);
    static void ConvertCurveSet2D (const STEPSchema_TessellatedCurveSet& theSet, ModelData_PolyLineSet& theLines, const gp_Pln& thePlane);

    static void ConvertSurfaceSet3D (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                     ModelData_IndexedTriangleSet&                   theTriangles,
                                     double                                          theLengthCoefficient);
    static void ConvertSurfaceSet2D (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                     ModelData_IndexedTriangleSet&                   theTriangles,
                                     const gp_Pln&                                   thePlane);

    static void ConvertPolyline (const STEPSchema_Polyline& thePolyline, ModelData_PolyLineSet& theLines, double theLengthCoefficient);

    //! The 0-based triangles of the strips, then the fans; a strip or fan
    //! naming an index outside 1..theValid.size() or a coordinate marked
    //! invalid is left out.
    static std::vector<int> CollectTriangleIndices (const STEPSchema_ComplexTriangulatedSurfaceSet& theSet,
                                                    const std::vector<bool>&                        theValid);
};

} // namespace internal
} // namespace velto

#endif
