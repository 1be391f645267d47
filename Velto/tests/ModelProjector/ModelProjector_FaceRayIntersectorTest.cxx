#include <ModelProjector_FaceRayIntersector.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VeltoTest.hxx>
#include <gp_Lin.hxx>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velto::internal;

namespace {

//! The largest line parameter of a hit the kernel's intersector reports on
//! [0, 1e20] (-1 for none), retried without boundary tolerance where its
//! boundary test throws, as the ray test used it.
double KernelFarthestHit (IntCurvesFace_Intersector& theIntersector, IntCurvesFace_Intersector& thePlain, const gp_Lin& theLine,
                          int& theNbThrows)
{
    IntCurvesFace_Intersector* aUsed = &theIntersector;
    try {
        theIntersector.Perform (theLine, 0.0, 1e20);
    } catch (const Standard_NullObject&) {
        ++theNbThrows;
        aUsed = &thePlain;
        aUsed->Perform (theLine, 0.0, 1e20);
    }
    double aFarthest = -1.0;
    if (aUsed->IsDone()) {
        for (int p = 1; p <= aUsed->NbPnt(); ++p) {
            aFarthest = std::max (aFarthest, aUsed->WParameter (p));
        }
    }
    return aFarthest;
}

//! Rays at one face: a grid over its box and, to meet it on its boundary,
//! from points of its edges moved back along the ray.
std::vector<gp_Lin> RaysAt (const TopoDS_Face& theFace, const gp_Dir& theDirection)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theFace, aBox, false);
    double aX0, aY0, aZ0, aX1, aY1, aZ1;
    aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
    const double        aSize = gp_Pnt (aX0, aY0, aZ0).Distance (gp_Pnt (aX1, aY1, aZ1));
    std::vector<gp_Lin> aRays;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const gp_Pnt aCenter (aX0 + (aX1 - aX0) * i / 4.0, aY0 + (aY1 - aY0) * j / 4.0, 0.5 * (aZ0 + aZ1));
            aRays.emplace_back (aCenter.Translated (-aSize * gp_Vec (theDirection)), theDirection);
        }
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        const BRepAdaptor_Curve aCurve (anEdge);
        for (double aT : {0.3, 0.5}) {
            const gp_Pnt aPoint = aCurve.Value (aCurve.FirstParameter() + aT * (aCurve.LastParameter() - aCurve.FirstParameter()));
            aRays.emplace_back (aPoint.Translated (-0.25 * aSize * gp_Vec (theDirection)), theDirection);
            aRays.emplace_back (aPoint, theDirection); // the ray's own face at its origin
        }
    }
    return aRays;
}

} // namespace

TEST (ModelProjector_FaceRayIntersector, AnswersAsTheKernelsIntersector)
{
    // Quadrics, free-form faces (the kernel's polyhedron path: the bottle, a
    // cylinder as NURBS) and trimmed spheres with poles and wider edge
    // tolerances, where the kernel's boundary test throws (Ball.brep).
    BRep_Builder       aBuilder;
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (5.0).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (3.0, 8.0).Shape();
    std::vector<TopoDS_Shape> aShapes = {aSphere,
                                         aCylinder,
                                         BRepPrimAPI_MakeCone (4.0, 1.0, 6.0).Shape(),
                                         BRepPrimAPI_MakeTorus (10.0, 3.0).Shape(),
                                         BRepBuilderAPI_NurbsConvert (aCylinder).Shape()};
    for (const char* aFile : {"brep/bottle.brep", "brep/Ball.brep"}) {
        const std::string aPath = VeltoTest::DataPath (aFile);
        VELTO_REQUIRE_DATA (aPath);
        TopoDS_Shape aShape;
        ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
        aShapes.push_back (aShape);
    }
    int aNbHides = 0, aNbRays = 0, aNbThrows = 0;
    for (const TopoDS_Shape& aShape : aShapes) {
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const TopoDS_Face&                aFace = TopoDS::Face (anExp.Current());
            IntCurvesFace_Intersector         aKernel (aFace, 1e-7, true, true);
            IntCurvesFace_Intersector         aPlain (aFace, 1e-7, true, false);
            ModelProjector_FaceRayIntersector anOurs (aFace);
            for (const gp_Dir& aDirection : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1), gp_Dir (-1, 1, -1)}) {
                for (const gp_Lin& aRay : RaysAt (aFace, aDirection)) {
                    const double aFarthest = KernelFarthestHit (aKernel, aPlain, aRay, aNbThrows);
                    for (double aThreshold : {1e-7, 1e-3, 1.0}) {
                        const bool aKernelHides = aFarthest > aThreshold;
                        ASSERT_EQ (anOurs.Hides (aRay, aThreshold), aKernelHides)
                          << "face type " << BRep_Tool::Surface (aFace)->DynamicType()->Name() << ", threshold " << aThreshold;
                        aNbHides += aKernelHides ? 1 : 0;
                        ++aNbRays;
                    }
                }
            }
        }
    }
    // Both answers occur, and the kernel's throwing boundary test, or the
    // comparison proves little.
    EXPECT_GT (aNbThrows, 0);
    EXPECT_GT (aNbHides, aNbRays / 10);
    EXPECT_LT (aNbHides, aNbRays - aNbRays / 10);
}
