// Shape statistics against the kernel's own maps and a count by type name.

#include <AlgoTest_Shapes.hxx>

#include <Algo_ShapeContents.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

#include <stdexcept>

namespace Algo_ShapeContentsTest {

using velto::internal::Algo_ShapeContents;

// Surface and curve kinds counted by the kernel class name, face by face and
// edge by edge, as a second opinion.
std::map<std::string, uint64_t> KindsByName (const TopoDS_Shape& theShape)
{
    // Keyed by class name, so a kind that does not occur has no entry. Callers that read it with
    // operator[] get 0 for such a name, which is the count they need.
    std::map<std::string, uint64_t> aKinds;
    // An indexed map keeps one entry per shape with the same TShape and location, whatever its
    // orientation. An edge between two faces, or a seam used twice by one face, is therefore
    // counted once. Its indices run from 1 to Extent().
    TopTools_IndexedMapOfShape aFaces, anEdges;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        ++aKinds[BRep_Tool::Surface (TopoDS::Face (aFaces (i)))->DynamicType()->Name()];
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double f, l;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), f, l);
        // An edge without a 3D curve, such as a degenerated one, yields a null handle. It adds to
        // no kind, so the curve counts may sum to less than the number of edges.
        if (!aCurve.IsNull()) {
            ++aKinds[aCurve->DynamicType()->Name()];
        }
    }
    return aKinds;
}

TEST (Algo_ShapeContentsTest, TestFilesAgainstTheKernel)
{
    // Matched by position with SurfaceTypes(): entry k here must name the class of entry k there,
    // so a change of order on one side needs the same change on the other.
    const char* const THE_SURFACES[11] = { "Geom_Plane", "Geom_CylindricalSurface", "Geom_ConicalSurface",
                                           "Geom_SphericalSurface", "Geom_ToroidalSurface", "Geom_SurfaceOfLinearExtrusion",
                                           "Geom_SurfaceOfRevolution", "Geom_BezierSurface", "Geom_BSplineSurface",
                                           "Geom_OffsetSurface", "Geom_RectangularTrimmedSurface" };
    // Same pairing by position, with CurveTypes().
    const char* const THE_CURVES[9] = { "Geom_Line", "Geom_Circle", "Geom_Ellipse", "Geom_Hyperbola", "Geom_Parabola",
                                        "Geom_BezierCurve", "Geom_BSplineCurve", "Geom_OffsetCurve", "Geom_TrimmedCurve" };
    for (const char* aFile : { "brep/bottle.brep", "brep/Ball.brep", "brep/Bottom.brep", "brep/face1.brep", "brep/wedge_ok.brep" }) {
        SCOPED_TRACE (aFile);
        const TopoDS_Shape aShape = AlgoTest::ReadShape (aFile);
        // A null shape skips the file: nothing is compared for it and this branch reports no
        // failure.
        if (aShape.IsNull()) {
            continue;
        }
        Algo_ShapeContents aContents (aShape);
        const TopAbs_ShapeEnum aKernelTypes[6] = { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX };
        for (size_t i = 0; i < 6; ++i) {
            // The offset of 1 passes over the first entry of ShapeTypes(): solids (i = 0) are
            // compared with entry 1, and vertices (i = 5) with entry 6.
            EXPECT_EQ (aContents.NumberOf (Algo_ShapeContents::ShapeTypes()[i + 1]),
                       static_cast<uint64_t> (AlgoTest::Count (aShape, aKernelTypes[i])));
        }
        // Bodies have no counterpart in aKernelTypes, so only a lower bound is checked.
        EXPECT_GE (aContents.NumberOf (velto::ModelData_ST_Body), 1u);
        std::map<std::string, uint64_t> aKinds = KindsByName (aShape);
        uint64_t aSurfaces = 0, aCurves = 0;
        for (size_t k = 0; k < 11; ++k) {
            EXPECT_EQ (aContents.NumberOf (Algo_ShapeContents::SurfaceTypes()[k]), aKinds[THE_SURFACES[k]]) << THE_SURFACES[k];
            aSurfaces += aKinds[THE_SURFACES[k]];
        }
        for (size_t k = 0; k < 9; ++k) {
            EXPECT_EQ (aContents.NumberOf (Algo_ShapeContents::CurveTypes()[k]), aKinds[THE_CURVES[k]]) << THE_CURVES[k];
            aCurves += aKinds[THE_CURVES[k]];
        }
        // Without this, a shape with no geometry would pass every comparison above as 0 against 0.
        EXPECT_GT (aSurfaces + aCurves, 0u);
    }
}

TEST (Algo_ShapeContentsTest, EdgeCases)
{
    // The braces matter: with parentheses around TopoDS_Shape() this line would declare a function
    // instead of an object.
    Algo_ShapeContents aNull { TopoDS_Shape() };
    for (const velto::ModelData_ShapeType aType : Algo_ShapeContents::ShapeTypes()) {
        EXPECT_EQ (aNull.NumberOf (aType), 0u);
    }
    EXPECT_EQ (aNull.NumberOf (velto::ModelData_SrfT_Plane), 0u);
    EXPECT_EQ (aNull.NumberOf (velto::ModelData_CT_Line), 0u);
    EXPECT_FALSE (aNull.HasChildren());
    EXPECT_EQ (aNull.NumberOfChildren(), 0u);

    // A cylinder face on a trimmed surface counts as trimmed, not as cylinder.
    opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
      new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 1.), 0., 1., 0., 2.);
    // The face is built over the natural bounds of the trimmed patch, u from 0 to 1 and v from 0
    // to 2. The 1e-7 is the tolerance for finding degenerated edges.
    Algo_ShapeContents aFace (BRepBuilderAPI_MakeFace (aTrimmed, 1e-7).Face());
    EXPECT_EQ (aFace.NumberOf (velto::ModelData_SrfT_Trimmed), 1u);
    EXPECT_EQ (aFace.NumberOf (velto::ModelData_SrfT_Cylinder), 0u);

    // A box: each shared edge once. A cylinder: its seam once.
    Algo_ShapeContents aBox (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    // Six faces with four edges each make 24 uses, but only 12 distinct edges.
    EXPECT_EQ (aBox.NumberOf (velto::ModelData_ST_Edge), 12u);
    EXPECT_EQ (aBox.NumberOf (velto::ModelData_CT_Line), 12u);
    Algo_ShapeContents aCylinder (BRepPrimAPI_MakeCylinder (1., 2.).Shape());
    // Two circles and the seam, which the side face uses once in each direction.
    EXPECT_EQ (aCylinder.NumberOf (velto::ModelData_ST_Edge), 3u);
    EXPECT_EQ (aCylinder.NumberOf (velto::ModelData_CT_Line), 1u);
    EXPECT_EQ (aCylinder.NumberOf (velto::ModelData_CT_Circle), 2u);
    EXPECT_TRUE (aCylinder.HasChildren());
    // Only direct children count, not the faces and edges further down.
    EXPECT_EQ (aCylinder.NumberOfChildren(), 1u); // one shell

    // A cone's apex edge is degenerated: an edge, but of no curve kind.
    Algo_ShapeContents aCone (BRepPrimAPI_MakeCone (1., 0., 2.).Shape());
    uint64_t aByKind = 0;
    for (const velto::ModelData_CurveType aType : Algo_ShapeContents::CurveTypes()) {
        aByKind += aCone.NumberOf (aType);
    }
    // The base circle and the seam have curves and the apex edge has none, so 3 edges stand
    // against 2 counted by kind.
    EXPECT_EQ (aCone.NumberOf (velto::ModelData_ST_Edge), aByKind + 1);

    // A value that is not a countable kind throws, while a countable kind that is merely absent
    // gives 0, as the null shape shows above.
    EXPECT_THROW (aBox.NumberOf (velto::ModelData_ST_Undefined), std::out_of_range);
    EXPECT_THROW (aBox.NumberOf (velto::ModelData_ST_BodyList), std::out_of_range);
    EXPECT_THROW (aBox.NumberOf (velto::ModelData_SrfT_Undefined), std::out_of_range);
    EXPECT_THROW (aBox.NumberOf (velto::ModelData_CT_Undefined), std::out_of_range);
}

} // namespace Algo_ShapeContentsTest
