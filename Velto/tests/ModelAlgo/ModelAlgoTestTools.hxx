#ifndef _ModelAlgoTestTools_HeaderFile
#define _ModelAlgoTestTools_HeaderFile

// Helpers of the model algorithm tests.

#include <Base_Settings.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <vector>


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

//! One triangle at x: (x, 0, 0), (x + 1, 0, 0), (x, 1, 0).
inline velto::ModelData_IndexedTriangleSet Triangle (double theX)
{
    velto::ModelData_IndexedTriangleSet aSet;
    const velto::ModelData_Point aPoints[3] = { velto::ModelData_Point (theX, 0, 0), velto::ModelData_Point (theX + 1, 0, 0),
                                                velto::ModelData_Point (theX, 1, 0) };
    const int                    anIndices[3] = { 0, 1, 2 };
    aSet.AddCoordinates (aPoints, 3, anIndices, 3);
    return aSet;
}

//! A translation along X.
inline velto::ModelData_Transformation Move (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return velto::ModelData_Transformation (aTrsf);
}

//! The roots of a model.
inline std::vector<velto::ModelData_SceneGraphElement> Roots (const velto::ModelData_Model& theModel)
{
    std::vector<velto::ModelData_SceneGraphElement> aRoots;
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aRoots.push_back (anIt.Next());
    }
    return aRoots;
}

//! The instances of an assembly, or the reference of an instance.
inline std::vector<velto::ModelData_SceneGraphElement> Children (const velto::ModelData_SceneGraphElement& theElement)
{
    std::vector<velto::ModelData_SceneGraphElement> aChildren;
    for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
        aChildren.push_back (anIt.Next());
    }
    return aChildren;
}

//! The element an instance places.
inline velto::ModelData_SceneGraphElement Referenced (const velto::ModelData_SceneGraphElement& theInstance)
{
    EXPECT_EQ (theInstance.TypeId(), velto::ModelData_Instance::GetTypeId());
    return static_cast<const velto::ModelData_Instance&> (theInstance).Reference();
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
