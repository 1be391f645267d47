#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_ProjectionGeneratorHelper.hxx>
#include <ModelProjector_VisDetection.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <VeltoTest.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

typedef std::array<gp_XYZ, 3> MeshTriangle;

//! The triangles of a fine mesh of a copy of the shape (the shape itself
//! keeps no triangulation, so the projection sees it as it was).
std::vector<MeshTriangle> FineMesh (const TopoDS_Shape& theShape, double theDeflection)
{
    const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (theShape, true, false).Shape();
    BRepMesh_IncrementalMesh (aCopy, theDeflection, false, 0.1);
    std::vector<MeshTriangle> aTriangles;
    for (TopExp_Explorer anExp (aCopy, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                         aLoc;
        opencascade::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int aN[3];
            aTri->Triangle (t).Get (aN[0], aN[1], aN[2]);
            MeshTriangle aTriangle;
            for (int k = 0; k < 3; ++k) {
                aTriangle[k] = aTri->Node (aN[k]).Transformed (aLoc.Transformation()).XYZ();
            }
            aTriangles.push_back (aTriangle);
        }
    }
    return aTriangles;
}

//! The mesh seen along one direction: triangles bucketed by their shadow
//! on a grid, so that a ray meets only those of its cell.
class MeshRays
{
public:
    MeshRays (const std::vector<MeshTriangle>& theMesh, const gp_Ax3& theFrame) :
        myMesh (theMesh), myX (theFrame.XDirection().XYZ()), myY (theFrame.YDirection().XYZ()),
        myDirection (theFrame.Direction().Reversed().XYZ())
    {
        for (const MeshTriangle& aT : myMesh) {
            for (const gp_XYZ& aP : aT) {
                myMin[0] = std::min (myMin[0], aP.Dot (myX));
                myMax[0] = std::max (myMax[0], aP.Dot (myX));
                myMin[1] = std::min (myMin[1], aP.Dot (myY));
                myMax[1] = std::max (myMax[1], aP.Dot (myY));
            }
        }
        myCells.resize (THE_CELLS * THE_CELLS);
        for (size_t t = 0; t < myMesh.size(); ++t) {
            int aLow[2] = {THE_CELLS, THE_CELLS}, aHigh[2] = {-1, -1};
            for (const gp_XYZ& aP : myMesh[t]) {
                for (int k = 0; k < 2; ++k) {
                    const int aCell = Cell (k, aP.Dot (k == 0 ? myX : myY));
                    aLow[k]         = std::min (aLow[k], aCell);
                    aHigh[k]        = std::max (aHigh[k], aCell);
                }
            }
            for (int i = aLow[0]; i <= aHigh[0]; ++i) {
                for (int j = aLow[1]; j <= aHigh[1]; ++j) {
                    myCells[static_cast<size_t> (i * THE_CELLS + j)].push_back (t);
                }
            }
        }
    }

    //! Line parameters of the crossings of the ray from theOrigin towards
    //! the viewer with the triangles.
    std::vector<double> Crossings (const gp_XYZ& theOrigin) const
    {
        std::vector<double> aParameters;
        const int           aI = Cell (0, theOrigin.Dot (myX)), aJ = Cell (1, theOrigin.Dot (myY));
        for (const size_t t : myCells[static_cast<size_t> (aI * THE_CELLS + aJ)]) {
            const MeshTriangle& aT      = myMesh[t];
            const gp_XYZ        anEdge1 = aT[1] - aT[0], anEdge2 = aT[2] - aT[0];
            const gp_XYZ        aP      = myDirection.Crossed (anEdge2);
            const double        aDet    = anEdge1.Dot (aP);
            if (std::abs (aDet) < 1e-18) {
                continue;
            }
            const gp_XYZ aS = theOrigin - aT[0];
            const double aU = aS.Dot (aP) / aDet;
            if (aU < 0.0 || aU > 1.0) {
                continue;
            }
            const gp_XYZ aQ = aS.Crossed (anEdge1);
            const double aV = myDirection.Dot (aQ) / aDet;
            if (aV < 0.0 || aU + aV > 1.0) {
                continue;
            }
            aParameters.push_back (anEdge2.Dot (aQ) / aDet);
        }
        return aParameters;
    }

private:
    static constexpr int THE_CELLS = 128;

    int Cell (int theAxis, double theValue) const
    {
        const double aSpan = std::max (myMax[theAxis] - myMin[theAxis], 1e-12);
        const int    aCell = static_cast<int> ((theValue - myMin[theAxis]) / aSpan * THE_CELLS);
        return std::min (THE_CELLS - 1, std::max (0, aCell));
    }

    const std::vector<MeshTriangle>& myMesh;
    gp_XYZ                           myX, myY, myDirection;
    double                           myMin[2] = {1e300, 1e300}, myMax[2] = {-1e300, -1e300};
    std::vector<std::vector<size_t>> myCells;
};

//! The projected length of the pieces the rays hide.
double HiddenLength (const ModelProjector_ProjectionGeneratorCollection& theCollection)
{
    double aLength = 0.0;
    for (size_t i = 0; i < theCollection.NumOfPrjCurves(); ++i) {
        if (theCollection.GetVisibilityStatus (i) == ModelProjector_Curve::Hidden) {
            aLength += Length (theCollection.Curve2dPrj (i));
        }
    }
    return aLength;
}

TopoDS_Shape ReadBottom()
{
    const std::string aPath = VeltoTest::DataPath ("brep/Bottom.brep");
    BRep_Builder      aBuilder;
    TopoDS_Shape      aShape;
    BRepTools::Read (aShape, aPath.c_str(), aBuilder);
    return aShape;
}

} // namespace

// The kernel's hidden-line removal draws Ball.brep's cut-out seen along Z
// (through the stand's notch) as visible, although the ball's own lower
// half lies in front of it; the two solids interpenetrate, which that
// algorithm does not expect. A plain ray cast through a fine mesh is the
// referee here: every piece whose verdict the mesh gives beyond doubt must
// get the same status from the rays.
TEST (ModelProjector_ExactVisibility, AgreesWithARayCastThroughAFineMesh)
{
    const std::string aPath = VeltoTest::DataPath ("brep/Ball.brep");
    VELTO_REQUIRE_DATA (aPath);
    BRep_Builder aBuilder;
    TopoDS_Shape aShape;
    ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
    const double                    aSize = ModelSize (aShape);
    const std::vector<MeshTriangle> aMesh = FineMesh (aShape, 1e-3 * aSize);
    // Farther than this from the mesh's answer the exact surface cannot be.
    const double aMargin = 5e-3 * aSize;

    for (const gp_Dir& aView : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1)}) {
        SCOPED_TRACE (aView.Z());
        const ModelData_Plane                  aPlane = PlaneOf (aView);
        ModelProjector_BRepProjectionGenerator aGenerator;
        aGenerator.LoadModel (aShape);
        aGenerator.Perform (aPlane);
        // The statuses of the rays alone: the drawing later drops outlines
        // that other pieces draw, whatever their ray said.
        ModelProjector_ProjectionGeneratorCollection& aCollection = aGenerator.GetPrjGenCollection();
        for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
            aCollection.SetVisibilityStatus (i, ModelProjector_Curve::Visible);
        }
        const opencascade::handle<Geom_Plane>& aGeomPlane = aPlane;
        ModelProjector_VisDetection::Perform (aGeomPlane, ModelProjector_ProjectionGeneratorHelper::ComputeVisibilityCoeff (aShape),
                                              false, aCollection);

        const ModelProjector_RayOriginVector anOrigins = ModelProjector_VisDetection::ComputeRaysOrigins (aCollection);
        const gp_Ax3   aFrame (gp::Origin(), aView);
        const MeshRays aRays (aMesh, aFrame);
        const gp_XYZ aSideX = aFrame.XDirection().XYZ() * aMargin, aSideY = aFrame.YDirection().XYZ() * aMargin;
        size_t       aNbDecided = 0, aNbHiddenByMesh = 0;
        for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
            // The piece's ray and four beside it: a verdict that holds for all
            // five and has no crossing close to the origin is not a matter of
            // the mesh's approximation.
            int  aNbHidden = 0;
            bool aNearOrigin = false;
            for (const gp_XYZ& anOffset : {gp_XYZ(), aSideX, aSideX.Reversed(), aSideY, aSideY.Reversed()}) {
                bool aHidden = false;
                for (const double aW : aRays.Crossings (anOrigins[i].second.XYZ() + anOffset)) {
                    // Crossings within the margin are the piece's own faces.
                    aHidden     = aHidden || aW > 3.0 * aMargin;
                    aNearOrigin = aNearOrigin || (aW > aMargin && aW <= 3.0 * aMargin);
                }
                aNbHidden += aHidden ? 1 : 0;
            }
            if (aNearOrigin || (aNbHidden != 0 && aNbHidden != 5)) {
                continue;
            }
            ++aNbDecided;
            const bool aMeshHides = aNbHidden == 5;
            aNbHiddenByMesh += aMeshHides ? 1 : 0;
            EXPECT_EQ (aCollection.GetVisibilityStatus (i) == ModelProjector_Curve::Hidden, aMeshHides)
              << "piece " << i << " at " << anOrigins[i].second.X() << " " << anOrigins[i].second.Y() << " " << anOrigins[i].second.Z();
        }
        // Many pieces are decided, and both verdicts occur.
        EXPECT_GT (aNbDecided, aCollection.NumOfPrjCurves() / 3);
        EXPECT_GT (aNbHiddenByMesh, 0u);
        EXPECT_LT (aNbHiddenByMesh, aNbDecided);
    }
}

// Seen along its axis, every point of a cylinder is on its silhouette and
// its rims already draw its whole projection: tracing it gave thousands of
// stray pieces (a part with many such faces took hours). The same for a
// free-form surface swept along the view.
TEST (ModelProjector_ExactVisibility, FacesSeenEdgeOnAddNoOutlines)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (5, 20).Shape();
    const TopoDS_Shape aSwept    = BRepBuilderAPI_NurbsConvert (aCylinder).Shape();
    for (const TopoDS_Shape& aShape : {aCylinder, aSwept}) {
        TopExp_Explorer aFaces (aShape, TopAbs_FACE);
        const TopoDS_Face aSide = TopoDS::Face (aFaces.Current());
        ASSERT_FALSE (BRep_Tool::Surface (aSide)->IsKind (STANDARD_TYPE (Geom_Plane)));
        EXPECT_TRUE (ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (aSide, gp_Vec (0, 0, 1)));
        EXPECT_TRUE (ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (aSide, gp_Vec (0, 0, -3)));
        EXPECT_FALSE (ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (aSide, gp_Vec (0, 1e-3, 1)));
        EXPECT_FALSE (ModelProjector_BRepProjectionGenerator::IsSeenEdgeOn (aSide, gp_Vec (1, 0, 0)));

        ModelProjector_BRepProjectionGenerator aGenerator;
        aGenerator.LoadModel (aShape);
        aGenerator.Perform (PlaneOf (gp_Dir (0, 0, 1)));
        EXPECT_EQ (aGenerator.GetPrjGenCollection().NumOfOutlines(), 0u);
        // The near rim shows, the far one lies under it.
        EXPECT_NEAR (TotalLength (Curves (aGenerator.GenerateProjectedModel())), 2.0 * M_PI * 5.0, 1e-3);
        // Seen from the side it keeps its two silhouettes.
        aGenerator.Perform (PlaneOf (gp_Dir (1, 0, 0)));
        EXPECT_GT (aGenerator.GetPrjGenCollection().NumOfOutlines(), 0u);
    }
}

// A slot-shaped bar: two half cylinders joined by flat sides that continue
// them tangentially. Seen along a direction in the flat sides, each side is
// edge-on and its far edge lies right behind its near edge, where the near
// half cylinder starts. A ray from the far edge runs along the side and
// only touches the cylinder there, which the face intersection misses: the
// far edge was drawn over the near one as a second visible line.
TEST (ModelProjector_ExactVisibility, EdgesRightBehindAnEdgeOnSideAreHidden)
{
    const double aRadius = 0.5, aDistance = 0.1, aLength = 5.0;
    const gp_Pnt aC1 (0, 0, 0), aC2 = aC1.Translated (gp_Vec (1, 0, 1).Normalized() * aDistance);
    const gp_Vec aN = gp_Vec (-1, 0, 1).Normalized() * aRadius, anAlong = gp_Vec (1, 0, 1).Normalized() * aRadius;
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (aC1.Translated (aN), aC2.Translated (aN)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (GC_MakeArcOfCircle (aC2.Translated (aN), aC2.Translated (anAlong), aC2.Translated (-aN)).Value()).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (aC2.Translated (-aN), aC1.Translated (-aN)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (GC_MakeArcOfCircle (aC1.Translated (-aN), aC1.Translated (-anAlong), aC1.Translated (aN)).Value()).Edge());
    const TopoDS_Shape aBar = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aWire.Wire()).Face(), gp_Vec (0, aLength, 0)).Shape();

    const ModelData_Plane                  aPlane = PlaneOf (gp_Dir (1, 1, 1));
    ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (aBar);
    aGenerator.Perform (aPlane);
    const auto   aVisible = Curves (aGenerator.GenerateProjectedModel());
    const double aHidden  = HiddenLength (aGenerator.GetPrjGenCollection());
    // Nothing is drawn twice (the far edges made 8.2 of 20.2 twice), and the
    // kernel's drawing agrees here, hidden far edges included.
    const double aTolerance = 1e-4;
    EXPECT_NEAR (TotalLength (aVisible), DrawnOnceLength (Polylines (aVisible, aTolerance), aTolerance), 0.05);
    const OracleDrawing anOracle = ExactOracle (aBar, aPlane);
    EXPECT_NEAR (TotalLength (aVisible), anOracle.myVisibleLength, 1e-3 * anOracle.myVisibleLength);
    EXPECT_NEAR (aHidden, anOracle.myHiddenLength, 1e-3 * anOracle.myHiddenLength);
}

// Bottom.brep seen obliquely: the kernel's sums count many edges twice
// (each with the silhouette of its round 3e-4 beside it), and it draws
// 28 of its 3400 as visible that lie behind rounds seen nearly edge-on
// (a flat band 1.3 degrees off the view, 0.13 wide in the drawing). The
// drawings are compared as drawn, and where they differ a classification
// of points in the solid is the referee.
TEST (ModelProjector_ExactVisibility, BottomObliqueAgreesWithTheKernelWhereTheSolidDecides)
{
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("brep/Bottom.brep"));
    const TopoDS_Shape aShape = ReadBottom();
    ASSERT_FALSE (aShape.IsNull());
    const double          aTolerance = 2e-4 * ModelSize (aShape);
    const gp_Dir          aView (1, 0.2, 0.1);
    const ModelData_Plane aPlane = PlaneOf (aView);
    ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (aShape);
    aGenerator.Perform (aPlane);
    const auto                                          aVisible    = Polylines (Curves (aGenerator.GenerateProjectedModel()), aTolerance);
    const ModelProjector_ProjectionGeneratorCollection& aCollection = aGenerator.GetPrjGenCollection();
    const OracleDrawing                                 anOracle    = ExactOracle (aShape, aPlane);
    EXPECT_NEAR (HiddenLength (aCollection), anOracle.myHiddenLength, 0.02 * (anOracle.myVisibleLength + anOracle.myHiddenLength));

    // Nothing we draw lies off the kernel's drawing.
    const LinePieces aOurs (aVisible, aTolerance), aTheirs (anOracle.myVisibleLines, aTolerance);
    EXPECT_LT (FarLength (aVisible, aTheirs, aTolerance), 1e-3 * anOracle.myVisibleLength);

    // Each piece we hide where the kernel draws a line and we draw none has
    // its ray running through the solid.
    const ModelProjector_RayOriginVector anOrigins = ModelProjector_VisDetection::ComputeRaysOrigins (aCollection);
    std::list<BRepClass3d_SolidClassifier> aSolids;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aSolids.emplace_back (anExp.Current());
    }
    double aBehind = 0.0;
    for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
        if (aCollection.GetVisibilityStatus (i) != ModelProjector_Curve::Hidden || aCollection.Curve2dPrj (i).IsNull()) {
            continue;
        }
        const auto   aLine   = Polylines ({aCollection.Curve2dPrj (i)}, aTolerance);
        const double aLength = Length (aCollection.Curve2dPrj (i));
        if (FarLength (aLine, aTheirs, aTolerance) > 0.1 * aLength || FarLength (aLine, aOurs, aTolerance) < 0.5 * aLength) {
            continue;
        }
        aBehind += aLength;
        bool anInside = false;
        for (int k = 1; k <= 40 && !anInside; ++k) {
            const gp_Pnt aPoint = anOrigins[i].second.Translated (gp_Vec (aView.Reversed()) * (0.05 * k));
            for (BRepClass3d_SolidClassifier& aSolid : aSolids) {
                aSolid.Perform (aPoint, 1e-7);
                anInside = anInside || aSolid.State() == TopAbs_IN;
            }
        }
        EXPECT_TRUE (anInside) << "piece " << i << " at " << anOrigins[i].second.X() << " " << anOrigins[i].second.Y() << " "
                               << anOrigins[i].second.Z();
    }
    // They are what the kernel draws off ours, and the rest agrees as drawn.
    std::vector<std::vector<gp_Pnt2d>> aKernelRest;
    double                              aKernelOff = 0.0;
    for (const auto& aLine : anOracle.myVisibleLines) {
        const double anOff = FarLength ({aLine}, aOurs, aTolerance);
        aKernelOff += anOff;
        if (anOff == 0.0) {
            aKernelRest.push_back (aLine);
        }
    }
    EXPECT_NEAR (aKernelOff, aBehind, 0.05 * aBehind + 1.0);
    const double aTheirsOnce = DrawnOnceLength (aKernelRest, aTolerance);
    EXPECT_NEAR (DrawnOnceLength (aVisible, aTolerance), aTheirsOnce, 0.01 * aTheirsOnce);
}

TEST (ModelProjector_ExactVisibility, BottomIsometricAgreesWithTheKernel)
{
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("brep/Bottom.brep"));
    const TopoDS_Shape aShape = ReadBottom();
    ASSERT_FALSE (aShape.IsNull());
    const ModelData_Plane                  aPlane = PlaneOf (gp_Dir (1, 1, 1));
    ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (aShape);
    aGenerator.Perform (aPlane);
    const double        aVisible = TotalLength (Curves (aGenerator.GenerateProjectedModel()));
    const double        aHidden  = HiddenLength (aGenerator.GetPrjGenCollection());
    const OracleDrawing anOracle = ExactOracle (aShape, aPlane);
    EXPECT_NEAR (aVisible, anOracle.myVisibleLength, 0.01 * anOracle.myVisibleLength);
    EXPECT_NEAR (aHidden, anOracle.myHiddenLength, 0.02 * (anOracle.myVisibleLength + anOracle.myHiddenLength));
}
