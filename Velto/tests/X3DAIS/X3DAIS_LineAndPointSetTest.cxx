// Line and point set objects without OpenGL: the arrays they draw, their
// colours, broken vertex counts and what is offered for picking.

#include "X3DAISTestTools.hxx"

#include <X3DAIS_LineSet.hxx>
#include <X3DAIS_PointSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

#include <Select3D_SensitiveCurve.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>

#include <gtest/gtest.h>

using namespace velto::internal;
using velto::ModelData_Color;
using velto::ModelData_Point;

namespace {

const ModelData_Color X3DAISLPSTest_Red (1.f, 0.f, 0.f);
const ModelData_Color X3DAISLPSTest_Blue (0.f, 0.f, 1.f);

// The vertex counts are given apart from the number of points, so a test can make the two disagree
// on purpose. The points lie on the parabola y = x * x, which keeps them distinct and the
// polylines bent.
opencascade::handle<X3DRendering_LineSet> X3DAISLPSTest_Lines (const std::vector<int>& theCounts, int thePoints)
{
    opencascade::handle<X3DRendering_LineSet> aNode = new X3DRendering_LineSet();
    for (int i = 0; i < thePoints; ++i) {
        aNode->AddCoordinate (ModelData_Point (double (i), double (i * i), 0.1));
    }
    aNode->SetVertexCount (new X3DBase_MFInt32 (theCounts.begin(), theCounts.end()));
    return aNode;
}

// Each point's x equals its index, so after regrouping a test can tell from x alone which point it
// is looking at.
opencascade::handle<X3DRendering_PointSet> X3DAISLPSTest_Points (int thePoints)
{
    opencascade::handle<X3DRendering_PointSet> aNode = new X3DRendering_PointSet();
    for (int i = 0; i < thePoints; ++i) {
        aNode->AddCoordinate (ModelData_Point (double (i), 0., 0.));
    }
    return aNode;
}

// An empty theColors still sets a colour node, one with an empty list. That differs from having no
// node at all, and the line and point objects treat it differently.
void X3DAISLPSTest_SetColors (X3DRendering_X3DGeometryNode& theNode, const std::vector<ModelData_Color>& theColors)
{
    theNode.SetColorNode (new X3DRendering_Color (new X3DBase_MFColor (theColors.begin(), theColors.end())));
}

} // namespace

TEST (X3DAIS_LineSet, PolylinesAndTheirSelection)
{
    opencascade::handle<X3DAIS_LineSet> anObject = new X3DAIS_LineSet (X3DAISLPSTest_Lines ({ 2, 3 }, 5), nullptr);
    const opencascade::handle<Graphic3d_ArrayOfPolylines> anArray = anObject->ComputePolylines();
    ASSERT_FALSE (anArray.IsNull());
    EXPECT_EQ (anArray->BoundNumber(), 2);
    // Bounds are numbered from 1 and give the vertex count of each polyline: 2 and 3, which
    // together use up the 5 vertices of the one array.
    EXPECT_EQ (anArray->Bound (1), 2);
    EXPECT_EQ (anArray->Bound (2), 3);
    EXPECT_EQ (anArray->VertexNumber(), 5);
    EXPECT_FALSE (anArray->HasVertexColors());

    opencascade::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection (0);
    anObject->ComputeSelection (aSelection, 0);
    // One sensitive curve per polyline, in node order. Entities are numbered from 0, unlike the
    // bounds above, and the size of a curve is compared in points, not in segments.
    ASSERT_EQ (aSelection->Entities().Size(), 2);
    const int anExpected[] = { 2, 3 };
    for (int i = 0; i < 2; ++i) {
        const opencascade::handle<Select3D_SensitiveCurve> aCurve =
            opencascade::handle<Select3D_SensitiveCurve>::DownCast (aSelection->Entities().Value (i)->BaseSensitive());
        ASSERT_FALSE (aCurve.IsNull());
        EXPECT_EQ (aCurve->NbSubElements(), anExpected[i]);
    }
}

TEST (X3DAIS_LineSet, ShortColourListRepeatsItsLastEntry)
{
    opencascade::handle<X3DRendering_LineSet> aNode = X3DAISLPSTest_Lines ({ 3 }, 3);
    // One colour for three vertices: the first takes it and the other two repeat it, so green (0,
    // 255, 0, 255) is expected at vertices 1 to 3.
    X3DAISLPSTest_SetColors (*aNode, { ModelData_Color (0.f, 1.f, 0.f) });
    opencascade::handle<X3DAIS_LineSet> anObject = new X3DAIS_LineSet (aNode, nullptr);
    EXPECT_TRUE (anObject->HasUsableColors());
    const opencascade::handle<Graphic3d_ArrayOfPolylines> anArray = anObject->ComputePolylines();
    ASSERT_TRUE (anArray->HasVertexColors());
    for (int i = 1; i <= 3; ++i) {
        Graphic3d_Vec4ub aColor;
        anArray->VertexColor (i, aColor);
        EXPECT_EQ (aColor, Graphic3d_Vec4ub (0, 255, 0, 255));
    }
    // An empty list counts as none.
    X3DAISLPSTest_SetColors (*aNode, {});
    // The object was made before the colours changed, so it must look at its node again on each
    // call instead of keeping what it saw when constructed.
    EXPECT_FALSE (anObject->HasUsableColors());
    EXPECT_FALSE (anObject->ComputePolylines()->HasVertexColors());
}

TEST (X3DAIS_LineSet, CountsThatDoNotFitDrawNothing)
{
    struct Case { const char* myWhat; std::vector<int> myCounts; int myPoints; bool myIsDrawn; };
    // Counts 2 and 4 ask for 6 of 5 points, and the first polyline, which would fit, is not drawn
    // either. Counts -1 and 3 add up to 2, so a check of the sum alone would let them through.
    // 2147483647 is the largest 32-bit int, where further adding would overflow. A count of 0 or 1
    // is accepted as long as there are coordinates.
    const Case THE_CASES[] = {
        { "more points asked than there are", { 2, 4 }, 5, false },
        { "negative count", { -1, 3 }, 5, false },
        { "huge count", { 2147483647 }, 5, false },
        { "fewer points asked: the rest unused", { 2 }, 5, true },
        { "empty polyline", { 0, 2 }, 2, true },
        { "polyline of one point", { 1, 2 }, 3, true },
        { "no coordinates", { 0 }, 0, false },
    };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DAIS_LineSet> anObject =
            new X3DAIS_LineSet (X3DAISLPSTest_Lines (aCase.myCounts, aCase.myPoints), nullptr);
        EXPECT_EQ (!anObject->ComputePolylines().IsNull(), aCase.myIsDrawn) << aCase.myWhat;
        opencascade::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection (0);
        // Selection is asked for even where nothing is drawn, since it reads the same counts and
        // must refuse them without an exception.
        EXPECT_NO_THROW (anObject->ComputeSelection (aSelection, 0)) << aCase.myWhat;
        int aNonEmpty = 0;
        for (const int aCount : aCase.myCounts) {
            aNonEmpty += aCount > 0 ? 1 : 0;
        }
        // A drawn line set offers one entity per non-empty polyline: counts 0 and 2 give 1, while
        // 1 and 2 give 2, so a polyline of a single point can be picked as well. Undrawn sets
        // offer none.
        EXPECT_EQ (aSelection->Entities().Size(), aCase.myIsDrawn ? aNonEmpty : 0) << aCase.myWhat;
    }
}

TEST (X3DAIS_PointSet, PointsGroupedByColourInColourOrder)
{
    opencascade::handle<X3DRendering_PointSet> aNode = X3DAISLPSTest_Points (3);
    X3DAISLPSTest_SetColors (*aNode, { X3DAISLPSTest_Red, X3DAISLPSTest_Blue, X3DAISLPSTest_Red });
    opencascade::handle<X3DAIS_PointSet> anObject = new X3DAIS_PointSet (aNode, nullptr);
    const std::vector<X3DAIS_PointSet::PointArray> anArrays = anObject->ComputePointArrays();
    // Red, blue, red makes two arrays, not three: equal colours are merged even when they are not
    // neighbours. The blue one holds the point at x = 1, the red one those at x = 0 and 2, still
    // in node order.
    ASSERT_EQ (anArrays.size(), 2u);
    EXPECT_FLOAT_EQ (anArrays[0].Color.B(), 1.f) << "blue sorts before red";
    ASSERT_EQ (anArrays[0].Points->VertexNumber(), 1);
    EXPECT_DOUBLE_EQ (anArrays[0].Points->Vertice (1).X(), 1.);
    ASSERT_EQ (anArrays[1].Points->VertexNumber(), 2);
    EXPECT_DOUBLE_EQ (anArrays[1].Points->Vertice (1).X(), 0.);
    EXPECT_DOUBLE_EQ (anArrays[1].Points->Vertice (2).X(), 2.);

    // A colour node without colours draws nothing; points stay pickable.
    X3DAISLPSTest_SetColors (*aNode, {});
    EXPECT_TRUE (anObject->ComputePointArrays().empty());
    opencascade::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection (0);
    anObject->ComputeSelection (aSelection, 0);
    // Picking does not depend on colours: there is one entity per point although no array was
    // made.
    EXPECT_EQ (aSelection->Entities().Size(), 3);
}

TEST (X3DAIS_PointSet, MaterialColourIsTheEmissiveOne)
{
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    // Diffuse and emissive differ on purpose: a blue component of 1 in the result can only have
    // come from the emissive colour.
    aMaterial->SetDiffuseColor (X3DAISLPSTest_Red);
    aMaterial->SetEmissiveColor (X3DAISLPSTest_Blue);
    struct Case { opencascade::handle<X3DShape_X3DMaterialNode> myMaterial; bool myHasColor; };
    const Case THE_CASES[] = { { aMaterial, true }, { new X3DShape_TwoSidedMaterial(), false }, { nullptr, false } };
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
        anAppearance->SetMaterial (aCase.myMaterial);
        opencascade::handle<X3DAIS_PointSet> anObject = new X3DAIS_PointSet (X3DAISLPSTest_Points (4), anAppearance);
        const std::vector<X3DAIS_PointSet::PointArray> anArrays = anObject->ComputePointArrays();
        // Without a colour node the four points stay in one array. A material that gives no colour
        // clears HasColor but does not stop the points from being drawn.
        ASSERT_EQ (anArrays.size(), 1u);
        EXPECT_EQ (anArrays[0].HasColor, aCase.myHasColor);
        EXPECT_EQ (anArrays[0].Points->VertexNumber(), 4);
        if (aCase.myHasColor) {
            EXPECT_FLOAT_EQ (anArrays[0].Color.B(), 1.f);
        }
    }
}
