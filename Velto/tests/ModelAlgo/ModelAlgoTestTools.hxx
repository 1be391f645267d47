#ifndef _ModelAlgoTestTools_HeaderFile
#define _ModelAlgoTestTools_HeaderFile

// Helpers of the model algorithm tests.

#include <Base_Settings.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>


namespace ModelAlgoTestTools {

//! Number of faces of the shape that carry a triangulation.
inline int TriangulatedFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aCount += BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
}

//! Number of triangles in the triangle sets of a polygonal shape list.
inline int Triangles (const velto::ModelData_PolyShapeList& theList)
{
    int aCount = 0;
    for (size_t i = 0; i < theList.Size(); ++i) {
        if (theList.Element (i).TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
            aCount += static_cast<const velto::ModelData_IndexedTriangleSet&> (theList.Element (i)).NumberOfFaces();
        }
    }
    return aCount;
}

//! Sets the process-wide concurrency switch while it lives.
class ConcurrencySetting
{
public:
    explicit ConcurrencySetting (bool theValue)
        : mySaved (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theValue);
    }
    ~ConcurrencySetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, mySaved); }

private:
    bool mySaved;
};

} // namespace ModelAlgoTestTools

#endif
