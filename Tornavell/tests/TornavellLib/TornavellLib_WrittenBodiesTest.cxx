// What the bodies of a model came to once a writer had them: which count as
// holding nothing a writer can write, and the words told for it.

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <TornavellLib_WrittenBodies.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

namespace {

//! A face on the surface without any wire, as a cut file's faces are left.
TopoDS_Shape TornavellLib_WrittenBodiesTest_BareFace (const Handle (Geom_Surface) & theSurface)
{
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace, theSurface, 1e-7);
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aFace);
    return aShell;
}

} // namespace

TEST (TornavellLib_WrittenBodiesTest, BodiesWithoutEdgesPointsOrBoundsAreEmpty)
{
    const TopoDS_Shape aBox    = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const TopoDS_Shape aPlane  = TornavellLib_WrittenBodiesTest_BareFace (new Geom_Plane (gp_Ax3()));
    const TopoDS_Shape aSphere = TornavellLib_WrittenBodiesTest_BareFace (new Geom_SphericalSurface (gp_Ax3(), 1.));
    const struct { const char* myWhat; std::vector<TopoDS_Shape> myBodies; bool myIsEmptyWrite; std::string myText; } THE_CASES[] = {
        { "a box", { aBox }, false, "" },
        // A sphere's face needs no wire: its surface is bounded.
        { "a sphere's face without wires", { aSphere }, false, "" },
        { "a plane's face without wires", { aPlane }, true, "its one body could not be converted" },
        { "two such faces", { aPlane, aPlane }, true, "none of its 2 bodies could be converted" },
        { "beside a box", { aPlane, aBox, aPlane }, false, "2 of 3 bodies could not be converted and are left out" },
    };
    for (const auto& aCase : THE_CASES) {
        velto::ModelData_Model aModel;
        for (const TopoDS_Shape& aBody : aCase.myBodies) {
            aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aBody), velto::Base_UTF16String ("p")));
        }
        velto::TornavellLib_WrittenBodies aBodies (aModel);
        aBodies.Count (aModel);
        EXPECT_EQ (aBodies.NbBodies(), aCase.myBodies.size()) << aCase.myWhat;
        EXPECT_EQ (aBodies.IsEmptyWrite(), aCase.myIsEmptyWrite) << aCase.myWhat;
        EXPECT_EQ (aBodies.Text(), aCase.myText) << aCase.myWhat;
    }
}
