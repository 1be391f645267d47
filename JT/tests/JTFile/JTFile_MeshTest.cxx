// The reader's mesh conversion: JT 8 vertex-based strips and point sets,
// HSV colours, the length coefficient, primitive sets meshed into shapes,
// and the poly provider's cache, discarding and shared segments.

#include <JTFixtureBuilder.hxx>
#include <JTReaderTest.hxx>

#include <JTGMesh_GeneratorHelper.hxx>
#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>
#include <JTModelXDEG_PolyRepresentationProvider.hxx>

#include <JTE_PointSetShapeLODElement.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>

#include <Base_RWInfo.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;

namespace {

typedef JTGMesh_VertexShapeLODElementDriverHelper MeshHelper;

//! JT 8 lossless strips over points 0, 1, 2, ... along x.
JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type Strips (const std::vector<int>& thePrimitives)
{
    JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type aData;
    aData.PrimitiveListIndices = thePrimitives;
    for (int i = 0; i < thePrimitives.back(); ++i) {
        aData.Lossless.Coordinates.push_back (XYZBuffer<float> {static_cast<float> (i), static_cast<float> (i % 2), 0.f});
    }
    return aData;
}

std::vector<int> Indices (const opencascade::handle<Standard_Transient>& theNode)
{
    const X3DGeometry3D_IndexedFaceSet* aSet = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (theNode.get());
    return aSet && !aSet->CoordIndex().IsNull() ? std::vector<int> (aSet->CoordIndex()->begin(), aSet->CoordIndex()->end()) : std::vector<int>();
}

} // namespace

TEST (JTFile_Mesh, VertexBasedStrips)
{
    struct Case
    {
        std::vector<int> Primitives;
        std::vector<int> Triangles;
    } THE_CASES[] = {
        {{0, 5}, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
        {{0, 3, 7}, {0, 1, 2, 3, 4, 5, 4, 6, 5}},
        {{0, 3, 5, 8}, {0, 1, 2, 5, 6, 7}},
        {{0, 2}, {}},
    };
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("strips", nullptr);
    for (const Case& aCase : THE_CASES) {
        auto                                    aData = Strips (aCase.Primitives);
        opencascade::handle<Standard_Transient> aResult;
        MeshHelper::PasteTriStripSet (aData, aResult, aGenerator.get());
        EXPECT_EQ (aCase.Triangles, Indices (aResult));
    }
    // the lossy form maps positions through the vertex data indices; a list
    // shorter than the strips leaves the set empty
    auto aLossy = Strips ({0, 5});
    aLossy.Quantization.BitsPerVertex = 8;
    aLossy.Lossy.Coordinates.FromData ({0.f, 1.f, 2.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, 900);
    aLossy.Lossy.VertexDataIndices = {2, 1, 0, 1, 2};
    opencascade::handle<Standard_Transient> aResult;
    MeshHelper::PasteTriStripSet (aLossy, aResult, aGenerator.get());
    EXPECT_EQ ((std::vector<int> {2, 1, 0, 1, 1, 0, 0, 1, 2}), Indices (aResult));
    aLossy.Lossy.VertexDataIndices.pop_back();
    MeshHelper::PasteTriStripSet (aLossy, aResult, aGenerator.get());
    EXPECT_TRUE (Indices (aResult).empty());
}

TEST (JTFile_Mesh, CoefficientPointSetsAndColours)
{
    // a coefficient within 1e-6 of 1 leaves coordinates as they are
    for (const double aCoef : {1.0000005, 1.00001}) {
        const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("points", nullptr);
        aGenerator->UnitCoef()                               = aCoef;
        auto aData                                           = Strips ({10, 14});
        aData.Lossless.Colors.assign (14, XYZBuffer<float> {0.5f, 0.5f, 0.5f});
        opencascade::handle<Standard_Transient> aResult;
        MeshHelper::PastePointSet (aData, aResult, aGenerator.get());
        const X3DRendering_PointSet* aSet = dynamic_cast<const X3DRendering_PointSet*> (aResult.get());
        ASSERT_NE (nullptr, aSet);
        ASSERT_EQ (14, aSet->NumberOfVertices()) << "raw points are all taken";
        EXPECT_EQ (aCoef < 1.000001 ? 13. : 13. * aCoef, aSet->Coordinate (13).X());
        EXPECT_EQ (14, aSet->NumberOfColors());
    }
    // HSV colours in sextants; a negative hue takes the last sextant (its
    // negative blue is clamped when the colour is made)
    struct Case
    {
        float Hue;
        float R, G, B;
    } THE_CASES[] = {{2.5f, 0.f, 1.f, 0.5f}, {5.5f, 1.f, 0.f, 0.5f}, {-0.5f, 1.f, 0.f, -0.5f}, {0.f, 1.f, 0.f, 0.f}, {4.f, 0.f, 0.f, 1.f}};
    for (const Case& aCase : THE_CASES) {
        float r = 0.f, g = 0.f, b = 0.f;
        MeshHelper::ConvertHSVToRGB (aCase.Hue, 1.f, 1.f, r, g, b);
        EXPECT_NEAR (aCase.R, r, 1e-6) << aCase.Hue;
        EXPECT_NEAR (aCase.G, g, 1e-6) << aCase.Hue;
        EXPECT_NEAR (aCase.B, b, 1e-6) << aCase.Hue;
    }
}

TEST (JTFile_Mesh, PrimitiveSetsAreMeshed)
{
    typedef JTE_PrimitiveSetShapeElement::PrimitiveParams_type Params;
    auto aPrimitive = [] (int theType, std::array<float, 3> theSize, std::array<float, 4> theRotation) {
        Params p;
        p.PrimitiveType = theType;
        std::copy (theSize.begin(), theSize.end(), p.Size);
        std::copy (theRotation.begin(), theRotation.end(), p.Rotation);
        p.Color[0] = 1.f;
        return p;
    };
    struct Case
    {
        const char*          Name;
        Params               Primitive;
        std::array<double, 6> Box;
    } THE_CASES[] = {
        {"box", aPrimitive (0, {1.f, 2.f, 3.f}, {1.f, 0.f, 0.f, 0.f}), {0, 0, 0, 1, 2, 3}},
        {"cylinder", aPrimitive (1, {0.f, 0.f, 4.f}, {2.f, 2.f, 0.f, 0.f}), {-2, -2, 0, 2, 2, 4}},
        {"cone", aPrimitive (1, {0.f, 0.f, 4.f}, {2.f, 1.f, 0.f, 0.f}), {-2, -2, 0, 2, 2, 4}},
        {"pyramid", aPrimitive (2, {2.f, 4.f, 3.f}, {1.f, 0.f, 0.f, 0.f}), {-1, -2, 0, 1, 2, 3}},
        {"sphere", aPrimitive (3, {2.f, 9.f, 9.f}, {7.f, 7.f, 7.f, 7.f}), {-2, -2, -2, 2, 2, 2}},
        {"prism", aPrimitive (4, {1.f, 2.f, 3.f}, {1.f, 0.f, 0.f, 0.f}), {0, 0, 0, 1, 2, 3}},
    };
    opencascade::handle<JTE_PrimitiveSetShapeElement> anElement = new JTE_PrimitiveSetShapeElement (1);
    anElement->Data.Quantization = 1;
    anElement->Data.ColorBinding = 1;
    anElement->Data.Lossy.reset (new JTE_PrimitiveSetShapeElement::LossyQuantizedPrimitiveSetData_type());
    anElement->Data.Lossy->Count = 4;
    anElement->Data.Lossy->Plain.reset (new JTE_PrimitiveSetShapeElement::UncompressedParamCollection_type());
    for (const Case& aCase : THE_CASES) {
        anElement->Data.Lossy->Plain->Params = {aCase.Primitive};
        const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("primitives", nullptr);
        aGenerator->UnitCoef()                               = 10.;
        opencascade::handle<Standard_Transient> aResult;
        ASSERT_TRUE (aGenerator->Paste (opencascade::handle<Standard_Transient> (anElement), aResult, false)) << aCase.Name;
        const X3DGrouping_Group* aGroup = dynamic_cast<const X3DGrouping_Group*> (aResult.get());
        ASSERT_NE (nullptr, aGroup);
        ASSERT_EQ (1u, aGroup->ChildrenSize());
        const X3DShape_Shape* aShape = dynamic_cast<const X3DShape_Shape*> (aGroup->Children().front().get());
        ASSERT_NE (nullptr, aShape);
        ASSERT_FALSE (aShape->Geometry().IsNull()) << aCase.Name;
        Bnd_Box aBox;
        for (int i = 0; i < aShape->Geometry()->NumberOfVertices(); ++i) {
            const ModelData_Point& p = aShape->Geometry()->Coordinate (i);
            aBox.Add (gp_Pnt (p.X(), p.Y(), p.Z()));
        }
        double b[6];
        aBox.Get (b[0], b[1], b[2], b[3], b[4], b[5]);
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR (10. * aCase.Box[static_cast<size_t> (k)], b[k], 0.5) << aCase.Name << " " << k;
        }
        const X3DShape_Appearance* anAppearance = dynamic_cast<const X3DShape_Appearance*> (aShape->Appearance().get());
        ASSERT_NE (nullptr, anAppearance) << "colour binding per vertex";
        EXPECT_FLOAT_EQ (1.f, dynamic_cast<const X3DShape_Material&> (*anAppearance->Material()).DiffuseColor().R());
    }
    // an unknown type gives a shape without geometry; no colour binding, no
    // appearance
    anElement->Data.ColorBinding         = 0;
    anElement->Data.Lossy->Plain->Params = {aPrimitive (9, {1.f, 1.f, 1.f}, {1.f, 0.f, 0.f, 0.f})};
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("primitives", nullptr);
    opencascade::handle<Standard_Transient>   aResult;
    ASSERT_TRUE (aGenerator->Paste (opencascade::handle<Standard_Transient> (anElement), aResult, false));
    const X3DShape_Shape& aShape = dynamic_cast<const X3DShape_Shape&> (*dynamic_cast<const X3DGrouping_Group&> (*aResult).Children().front());
    EXPECT_TRUE (aShape.Geometry().IsNull());
    EXPECT_TRUE (aShape.Appearance().IsNull());
}

TEST (JTFile_Mesh, ProvidersConvertOnceAndDiscard)
{
    // a file's tetrahedron: fed twice, decoded once; discarding sends the
    // segment back to its file, from where a second provider reads it again
    JTTest::Builder b;
    auto            aShape = b.Tetrahedron (b.Node<JTE_GroupNodeElement> (b.Root));
    const std::string aPath = b.Write ("provider.jt");
    for (const bool isDiscarding : {true, false}) {
        const JTTest::ReadResult aRead = JTTest::Read (aPath);
        ASSERT_TRUE (aRead.IsRead);
        const JTBase_DataSegment* aFound = nullptr;
        ASSERT_TRUE (dynamic_cast<const JTE_BaseShapeNodeElement&> (*aRead.Model->LSG()->Element (aShape->ObjectId())).FindLOD (*aRead.Model->LSG(), aFound));
        opencascade::handle<JTDS_SingleElementSegment> aSegment (static_cast<const JTDS_SingleElementSegment*> (aFound));
        JT_ReaderParameters aParameters;
        aParameters.JTImpl().myDiscardDataSegments = isDiscarding;
        JTModelXDEG_PolyRepresentationProvider aProvider (ModelData_Appearance(), aSegment, aParameters, nullptr, 1., "tetra");
        ModelData_PolyRepresentation aFirst ((ModelData_BaseObject::initialized())), aSecond ((ModelData_BaseObject::initialized()));
        aProvider.Feed (aFirst);
        EXPECT_EQ (!isDiscarding, aSegment->IsLoaded());
        aProvider.Feed (aSecond);
        ASSERT_EQ (1u, aFirst.Get().Size());
        ASSERT_EQ (1u, aSecond.Get().Size());
        EXPECT_EQ (aFirst.Get().Element (0), aSecond.Get().Element (0)) << "the cache's shapes";
        int aTriangles = 0;
        JTReaderTest::Triangles (aFirst, aTriangles);
        EXPECT_EQ (4, aTriangles);
        // the discarded segment is read again from the file
        JTModelXDEG_PolyRepresentationProvider anOther (ModelData_Appearance(), aSegment, aParameters, nullptr, 2., "tetra");
        ModelData_PolyRepresentation           aThird ((ModelData_BaseObject::initialized()));
        anOther.Feed (aThird);
        ASSERT_FALSE (aThird.Get().IsNull());
        EXPECT_EQ (1u, aThird.Get().Size());
    }
}
