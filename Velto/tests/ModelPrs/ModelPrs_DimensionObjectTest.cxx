// Dimension objects of picked kernel primitives: values against the
// kernel's own dimensions, refused inputs, the kit's look and units.

#include <ModelPrs_DimensionObjectFactory.hxx>
#include <ModelPrs_DimensionObjectFactoryImpl.hxx>
#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>

#include <ModelData_ShapeFactory.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_TextAspect.hxx>
#include <PrsDim_AngleDimension.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <PrsDim_RadiusDimension.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using velto::ModelPrs_DimensionObjectFactory;
using velto::ModelPrs_View3dDimensionObject;
using velto::internal::ModelPrs_DimensionObjectFactoryImpl;

namespace {

TopoDS_Shape ModelPrs_DimensionTest_Sub (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind, int theType, int theSkip = 0)
{
    for (TopExp_Explorer anIt (theShape, theKind); anIt.More(); anIt.Next()) {
        const int aType = theKind == TopAbs_FACE ? int (BRepAdaptor_Surface (TopoDS::Face (anIt.Current())).GetType())
                                                 : int (BRepAdaptor_Curve (TopoDS::Edge (anIt.Current())).GetType());
        if (aType == theType && theSkip-- == 0) {
            return anIt.Current();
        }
    }
    return TopoDS_Shape();
}

} // namespace

TEST (ModelPrs_DimensionObject, ValuesAgreeWithTheKernelDimensions)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape aFar = BRepPrimAPI_MakeBox (gp_Pnt (30.0, 4.0, 2.0), 5.0, 5.0, 5.0).Shape();
    double aValue = 0.0;
    const ModelPrs_View3dDimensionObject aDistance = ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aFar }, 2, aValue);
    ASSERT_FALSE (aDistance.IsNull());
    EXPECT_NEAR (aValue, BRepExtrema_DistShapeShape (aBox, aFar).Value(), 1e-9);
    EXPECT_NEAR (aDistance.Impl()->Dimensions().front()->GetValue(), aValue, 1e-9);

    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (4.0, 9.0).Shape();
    const TopoDS_Edge anEdge = TopoDS::Edge (ModelPrs_DimensionTest_Sub (aCylinder, TopAbs_EDGE, GeomAbs_Circle));
    double aSecond = 0.0;
    const ModelPrs_View3dDimensionObject aRadius = ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 3, aValue, aSecond);
    ASSERT_FALSE (aRadius.IsNull());
    const Handle(PrsDim_RadiusDimension) aKernelRadius = new PrsDim_RadiusDimension (BRepAdaptor_Curve (anEdge).Circle());
    EXPECT_NEAR (aValue, aKernelRadius->GetValue(), 1e-9);
    EXPECT_NEAR (aRadius.Impl()->Dimensions().front()->GetValue(), aKernelRadius->GetValue(), 1e-9);

    ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 4, aValue, aSecond);
    EXPECT_NEAR (aValue, 8.0, 1e-9);

    const TopoDS_Face aF1 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 0));
    const TopoDS_Face aF2 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 2));
    const ModelPrs_View3dDimensionObject anAngle = ModelPrs_DimensionObjectFactoryImpl::Create ({ aF1, aF2 }, 5, aValue);
    ASSERT_FALSE (anAngle.IsNull());
    EXPECT_NEAR (aValue, Handle(PrsDim_AngleDimension) (new PrsDim_AngleDimension (aF1, aF2))->GetValue(), 1e-9);

    const TopoDS_Vertex aV0 = BRepBuilderAPI_MakeVertex (gp_Pnt (10.0, 0.0, 0.0));
    const TopoDS_Vertex aV1 = BRepBuilderAPI_MakeVertex (gp_Pnt (0.0, 0.0, 0.0));
    const TopoDS_Vertex aV2 = BRepBuilderAPI_MakeVertex (gp_Pnt (3.0, 4.0, 0.0));
    const ModelPrs_View3dDimensionObject anApex = ModelPrs_DimensionObjectFactoryImpl::Create ({ aV0, aV1, aV2 }, 6, aValue);
    ASSERT_FALSE (anApex.IsNull());
    EXPECT_NEAR (aValue, gp_Dir (1.0, 0.0, 0.0).Angle (gp_Dir (3.0, 4.0, 0.0)), 1e-9);
    EXPECT_NEAR (aValue, Handle(PrsDim_AngleDimension) (new PrsDim_AngleDimension (aV0, aV1, aV2))->GetValue(), 1e-9);
}

TEST (ModelPrs_DimensionObject, RefusedInputs)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape aTouching = BRepPrimAPI_MakeBox (gp_Pnt (10.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
    const TopoDS_Shape anEdge = ModelPrs_DimensionTest_Sub (aBox, TopAbs_EDGE, GeomAbs_Line);
    const TopoDS_Shape aFace = ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane);
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1.0, 2.0, 3.0));

    // touching: nothing to show, the tiny distance is still given
    double aValue = -5.0;
    EXPECT_TRUE (ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aTouching }, 2, aValue).IsNull());
    EXPECT_NEAR (aValue, 0.0, 1e-6);

    // modes 5 and 6 on shapes of another kind give null, not a cast
    struct KindCase { std::vector<TopoDS_Shape> myShapes; int myMode; };
    const KindCase THE_KINDS[] = {
        { { anEdge, aFace }, 5 }, { { aBox, aBox }, 5 }, { { aFace, aVertex }, 5 },
        { { aVertex, anEdge, aVertex }, 6 }, { { aFace, aFace, aFace }, 6 }, { { aVertex, aVertex }, 6 },
        { { aBox }, 0 }, { { aBox }, 1 }, { { aBox, aBox }, 7 }, { {}, 3 },
    };
    for (const KindCase& aCase : THE_KINDS) {
        double aSecond = 0.0;
        EXPECT_TRUE (ModelPrs_DimensionObjectFactoryImpl::Create (aCase.myShapes, aCase.myMode, aValue, aSecond).IsNull()) << aCase.myMode;
    }

    // the public factory refuses counts that do not fit and leaves the value
    const velto::ModelData_Shape aShapes[] = { velto::ModelData_ShapeFactory::Create (aBox), velto::ModelData_ShapeFactory::Create (aBox) };
    struct CountCase { size_t myCount; ModelPrs_DimensionObjectFactory::MeasurementMode myMode; };
    const CountCase THE_COUNTS[] = {
        { 1, ModelPrs_DimensionObjectFactory::Distance }, { 1, ModelPrs_DimensionObjectFactory::CoordinatesOfPoint },
        { 0, ModelPrs_DimensionObjectFactory::Radius }, { 2, ModelPrs_DimensionObjectFactory::AngleBetweenThreeVertexes },
    };
    for (const CountCase& aCase : THE_COUNTS) {
        double aKept = 42.0;
        EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (aShapes, aCase.myCount, aCase.myMode, aKept).IsNull());
        EXPECT_EQ (aKept, 42.0);
    }
    double aLength = 0.0;
    EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (aShapes, 1, ModelPrs_DimensionObjectFactory::Length, aLength).IsNull());
    EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (nullptr, 2, ModelPrs_DimensionObjectFactory::Distance, aLength).IsNull());

    // setters on a null object do nothing
    ModelPrs_View3dDimensionObject aNull;
    aNull.SetSize (3.0);
    aNull.SetLengthDisplayUnits (velto::Base_LU_Inch);
    EXPECT_TRUE (aNull.IsNull());
}

TEST (ModelPrs_DimensionObject, DistancePlanes)
{
    // one above the other: the plane through the segment and the Y direction
    const TopoDS_Vertex aLow = BRepBuilderAPI_MakeVertex (gp_Pnt (2.0, 3.0, 0.0));
    const TopoDS_Vertex aHigh = BRepBuilderAPI_MakeVertex (gp_Pnt (2.0, 3.0, 7.0));
    double aValue = 0.0;
    ModelPrs_View3dDimensionObject aVertical = ModelPrs_DimensionObjectFactoryImpl::Create ({ aLow, aHigh }, 2, aValue);
    ASSERT_FALSE (aVertical.IsNull());
    EXPECT_TRUE (aVertical.Impl()->Dimensions().front()->GetPlane().Axis().Direction().IsParallel (gp::DX(), 1e-9));
    // side by side: the vertical plane through them
    const TopoDS_Vertex aSide = BRepBuilderAPI_MakeVertex (gp_Pnt (9.0, 3.0, 0.0));
    ModelPrs_View3dDimensionObject aLevel = ModelPrs_DimensionObjectFactoryImpl::Create ({ aLow, aSide }, 2, aValue);
    ASSERT_FALSE (aLevel.IsNull());
    EXPECT_TRUE (aLevel.Impl()->Dimensions().front()->GetPlane().Axis().Direction().IsParallel (gp::DY(), 1e-9));
}

TEST (ModelPrs_DimensionObject, TwoRadiiAreOneMultipleConnection)
{
    const TopoDS_Shape aTorusFace = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeTorus (20.0, 5.0).Shape(), TopAbs_FACE, GeomAbs_Torus);
    double aValue = 0.0, aSecond = 0.0;
    const ModelPrs_View3dDimensionObject aTorus = ModelPrs_DimensionObjectFactoryImpl::Create ({ aTorusFace }, 3, aValue, aSecond);
    ASSERT_FALSE (aTorus.IsNull());
    EXPECT_EQ (aTorus.Impl()->Dimensions().size(), 2u);
    EXPECT_TRUE (aTorus.Impl()->Object()->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive)));
    EXPECT_NEAR (aValue, 5.0, 1e-9);
    EXPECT_NEAR (aSecond, 20.0, 1e-9);

    const TopoDS_Shape aCylinderFace = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeCylinder (3.0, 4.0).Shape(), TopAbs_FACE, GeomAbs_Cylinder);
    const ModelPrs_View3dDimensionObject aCylinder = ModelPrs_DimensionObjectFactoryImpl::Create ({ aCylinderFace }, 3, aValue, aSecond);
    ASSERT_FALSE (aCylinder.IsNull());
    EXPECT_EQ (aCylinder.Impl()->Dimensions().size(), 1u);
    EXPECT_TRUE (aCylinder.Impl()->Object()->IsKind (STANDARD_TYPE (PrsDim_RadiusDimension)));
    // the public factory gives no second value
    double aOther = 0.0;
    ModelPrs_DimensionObjectFactoryImpl::Create ({ aCylinderFace }, 2, aOther, aSecond);
    EXPECT_EQ (aSecond, -1.0);
}

TEST (ModelPrs_DimensionObject, LookSizesAndUnits)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape aNear = BRepPrimAPI_MakeBox (gp_Pnt (13.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
    double aValue = 0.0;
    ModelPrs_View3dDimensionObject aDistance = ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aNear }, 2, aValue);
    ASSERT_FALSE (aDistance.IsNull());
    const Handle(PrsDim_Dimension)& aDimension = aDistance.Impl()->Dimensions().front();
    const Handle(Prs3d_DimensionAspect)& anAspect = aDimension->DimensionAspect();
    EXPECT_EQ (aDimension->HilightAttributes(), velto::internal::ModelPrs_AISLabel::CustomizedHighlightDrawer());
    EXPECT_EQ (anAspect->TextAspect()->Aspect()->Font(), TCollection_AsciiString ("ModelPrs_PMIFont"));
    EXPECT_TRUE (anAspect->IsText3d() && anAspect->IsTextShaded() && anAspect->IsUnitsDisplayed());
    EXPECT_TRUE (anAspect->LineAspect()->Aspect()->Color().IsEqual (Quantity_Color (1.0, 1.0, 1.0, Quantity_TOC_RGB)));
    EXPECT_EQ (aDimension->Attributes()->DimLengthModelUnits(), TCollection_AsciiString ("mm"));

    aDistance.SetSize (10.0);
    EXPECT_EQ (anAspect->TextAspect()->Height(), 10.0);
    EXPECT_EQ (anAspect->ArrowAspect()->Length(), 10.0);
    EXPECT_DOUBLE_EQ (anAspect->ExtensionSize(), 10.0 / 3.0);
    EXPECT_DOUBLE_EQ (anAspect->ArrowTailSize(), 10.0 / 3.0);
    EXPECT_DOUBLE_EQ (aDimension->GetFlyout(), 25.0);

    // 3 mm read in metres is small enough for the exponent form
    aDistance.SetLengthDisplayUnits (velto::Base_LU_Meter);
    EXPECT_EQ (aDimension->Attributes()->DimLengthDisplayUnits(), TCollection_AsciiString ("m"));
    EXPECT_EQ (anAspect->ValueStringFormat(), TCollection_AsciiString ("%1.3e"));
    aDistance.SetLengthDisplayUnits (velto::Base_LU_Millimeter);
    EXPECT_EQ (anAspect->ValueStringFormat(), TCollection_AsciiString ("%g"));

    // radii and diameters have no flyout
    const TopoDS_Shape anEdge = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeCylinder (4.0, 9.0).Shape(), TopAbs_EDGE, GeomAbs_Circle);
    ModelPrs_View3dDimensionObject aRadius = ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 3, aValue);
    aRadius.SetSize (10.0);
    EXPECT_DOUBLE_EQ (aRadius.Impl()->Dimensions().front()->GetFlyout(), 0.0);

    // degrees show their symbol, radians do not
    const TopoDS_Face aF1 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 0));
    const TopoDS_Face aF2 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 2));
    ModelPrs_View3dDimensionObject anAngle = ModelPrs_DimensionObjectFactoryImpl::Create ({ aF1, aF2 }, 5, aValue);
    anAngle.SetAngleDisplayUnits (velto::Base_AU_Degree);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->DisplaySpecialSymbol(), PrsDim_DisplaySpecialSymbol_After);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->Attributes()->DimAngleDisplayUnits(), TCollection_AsciiString ("deg"));
    anAngle.SetAngleDisplayUnits (velto::Base_AU_Radian);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->DisplaySpecialSymbol(), PrsDim_DisplaySpecialSymbol_No);

    aDistance.Impl()->SetColor (Quantity_Color (1.0, 0.0, 0.0, Quantity_TOC_RGB));
    EXPECT_TRUE (anAspect->ArrowAspect()->Aspect()->Color().IsEqual (Quantity_Color (1.0, 0.0, 0.0, Quantity_TOC_RGB)));
}
