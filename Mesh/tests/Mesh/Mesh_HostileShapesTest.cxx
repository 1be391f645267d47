#include <MeshTest.hxx>

#include <Base_ProgressStatus.hxx>
#include <MeshAlgo_MefistoAlgo.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gp_Ax3.hxx>

namespace Mesh_HostileShapesTest {

//! A 1000 mm prism whose base has an edge of 1e-6 beside a long one.
TopoDS_Shape TinyEdgePrism()
{
    BRepBuilderAPI_MakePolygon aBase;
    for (const gp_Pnt& aPoint : { gp_Pnt (0., 0., 0.), gp_Pnt (1000., 0., 0.), gp_Pnt (1000., 1000., 0.), gp_Pnt (0., 1000., 0.), gp_Pnt (0., 1e-6, 0.) }) {
        aBase.Add (aPoint);
    }
    aBase.Close();
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aBase.Wire(), true).Face();
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 0., 1000.)).Shape();
}

//! A cone's side as a B-spline surface: a row of poles meets at the apex.
TopoDS_Shape SingularBSplineFace()
{
    const Handle (Geom_ConicalSurface) aCone = new Geom_ConicalSurface (gp_Ax3(), M_PI / 6., 10.);
    const Handle (Geom_RectangularTrimmedSurface) aTrimmed = new Geom_RectangularTrimmedSurface (aCone, 0., 2. * M_PI, -20., 0.);
    const Handle (Geom_BSplineSurface) aSpline = GeomConvert::SurfaceToBSplineSurface (aTrimmed);
    return BRepBuilderAPI_MakeFace (aSpline, 1e-7).Face();
}

// Shapes that push the size field to extremes: every mesher finishes, with
// a result or a reported failure, never a hang or a crash.
TEST (Mesh_HostileShapesTest, MeshersFinish)
{
    const TopoDS_Shape aShapes[] = { TinyEdgePrism(), BRepPrimAPI_MakeCone (10., 0., 20.).Shape(), SingularBSplineFace() };
    for (const TopoDS_Shape& aShape : aShapes) {
        MeshTest::Triangulate (aShape);
        for (const bool aVolume : { false, true }) {
            velto::MeshAlgo_NetgenFactory::Parameters aParameters;
            aParameters.myIsVolumeMesh = aVolume;
            velto::Mesh_SMDS           aData;
            velto::Base_ProgressStatus aStatus;
            velto::internal::MeshAlgo_NetgenAlgo (aParameters).Compute (aShape, aData, aStatus);
        }
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        EXPECT_TRUE (velto::internal::MeshAlgo_MefistoAlgo (velto::MeshAlgo_MefistoFactory::Parameters()).Compute (aShape, aData, aStatus));
    }

    // An open face has no inside: Netgen refuses the volume, and the run
    // says so instead of throwing.
    const TopoDS_Shape aFace = SingularBSplineFace();
    MeshTest::Triangulate (aFace);
    velto::MeshAlgo_NetgenFactory::Parameters aVolume;
    aVolume.myIsVolumeMesh = true;
    velto::Mesh_SMDS           aData;
    velto::Base_ProgressStatus aStatus;
    EXPECT_FALSE (velto::internal::MeshAlgo_NetgenAlgo (aVolume).Compute (aFace, aData, aStatus));
}

} // namespace Mesh_HostileShapesTest
