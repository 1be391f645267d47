// The reader's mesh conversion: JT 8 vertex-based strips and point sets,
// the attribute record each corner of a compressed mesh takes from its
// vertex's mask (64-bit and wide), HSV colours, the length coefficient,
// primitive sets meshed into shapes, and the poly provider's cache,
// discarding and shared segments.

#include <JTFixtureBuilder.hxx>
#include <JTReaderTest.hxx>

#include <JTGMesh_GeneratorHelper.hxx>
#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>
#include <JTModelXDEG_PolyRepresentationProvider.hxx>

#include <JTE_PointSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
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

#include <ModelData_PolyRepresentationImpl.hxx>

#include <Bnd_Box.hxx>

#include <cmath>
#include <limits>
#include <set>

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
    // shorter than the strips leaves out the triangles past its end
    auto aLossy = Strips ({0, 5});
    aLossy.Quantization.BitsPerVertex = 8;
    aLossy.Lossy.Coordinates.FromData ({0.f, 1.f, 2.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, 900);
    aLossy.Lossy.VertexDataIndices = {2, 1, 0, 1, 2};
    opencascade::handle<Standard_Transient> aResult;
    MeshHelper::PasteTriStripSet (aLossy, aResult, aGenerator.get());
    EXPECT_EQ ((std::vector<int> {2, 1, 0, 1, 1, 0, 0, 1, 2}), Indices (aResult));
    aLossy.Lossy.VertexDataIndices.pop_back();
    MeshHelper::PasteTriStripSet (aLossy, aResult, aGenerator.get());
    EXPECT_EQ ((std::vector<int> {2, 1, 0, 1, 1, 0}), Indices (aResult));
}

TEST (JTFile_Mesh, ValuesThatAreNotFiniteAreToldAndLeftOut)
{
    // A NaN or an infinity among the decoded values of a strip set, stored
    // raw (JT 8 lossless) or in a vertex array (lossy, as a quantization
    // range the file makes of them gives): a position takes the shape with
    // it, told at error level, a normal only the normals, a WARNING; each
    // with the count. A position beyond any model's size takes the shape
    // too, at error level.
    const float aNaN = std::numeric_limits<float>::quiet_NaN(), anInf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* Name;
        bool        IsLossy;
        float       Coordinate; //!< the y of point 2
        float       Normal;     //!< the z of normal 3
        const char* Told;       //!< empty: nothing
        size_t      Triangles;
        bool        HasNormals;
    } THE_CASES[] = {
        {"sound", false, 0.f, 1.f, "", 3, true},
        {"lossless position NaN", false, aNaN, 1.f, "holds 1 of 5 vertex coordinates that are not finite numbers; the shape is left out", 0, false},
        {"lossless position -inf", false, -anInf, 1.f, "holds 1 of 5 vertex coordinates that are not finite numbers; the shape is left out", 0, false},
        {"lossless normal inf", false, 0.f, anInf, "holds 1 of 5 normals that are not finite numbers; its normals are left out", 3, false},
        {"lossy position NaN", true, aNaN, 1.f, "holds 1 of 5 vertex coordinates that are not finite numbers; the shape is left out", 0, false},
        {"lossy normal NaN", true, 0.f, aNaN, "holds 1 of 5 normals that are not finite numbers; its normals are left out", 3, false},
        // Beyond any model's size (1e13 m) in millimetres, and within it.
        {"lossless position 1e17", false, 1e17f, 1.f,
         "A shape LOD of 5 vertices: its vertex coordinate in millimetres 1e+17 is beyond any model's size; the shape is left out", 0, false},
        {"lossless position 9e15", false, 9e15f, 1.f, "", 3, true},
    };
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("strips", nullptr);
    for (const Case& aCase : THE_CASES) {
        auto aData          = Strips ({0, 5});
        aData.NormalBinding = 1;
        aData.Lossless.Normals.assign (5, XYZBuffer<float> {0.f, 0.f, 1.f});
        aData.Lossless.Coordinates[2].y = aCase.Coordinate;
        aData.Lossless.Normals[3].z     = aCase.Normal;
        if (aCase.IsLossy) {
            std::vector<float> aX, aY, aZ, aNX, aNY, aNZ;
            for (const auto& aPoint : aData.Lossless.Coordinates) {
                aX.push_back (aPoint.x), aY.push_back (aPoint.y), aZ.push_back (aPoint.z);
            }
            for (const auto& aNormal : aData.Lossless.Normals) {
                aNX.push_back (aNormal.x), aNY.push_back (aNormal.y), aNZ.push_back (aNormal.z);
            }
            aData.Quantization.BitsPerVertex = 8;
            aData.Lossy.Coordinates.FromData (aX, aY, aZ, 900);
            aData.Lossy.Normals.FromData (aNX, aNY, aNZ, 900);
            aData.Lossy.VertexDataIndices = {0, 1, 2, 3, 4};
        }
        VeltoTest::LogCapture                   aLog;
        opencascade::handle<Standard_Transient> aResult;
        MeshHelper::PasteTriStripSet (aData, aResult, aGenerator.get());
        const X3DGeometry3D_IndexedFaceSet* aSet = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (aResult.get());
        ASSERT_NE (nullptr, aSet) << aCase.Name;
        EXPECT_EQ (3 * aCase.Triangles, Indices (aResult).size()) << aCase.Name;
        EXPECT_EQ (aCase.HasNormals, aSet->HasNormals()) << aCase.Name;
        for (int i = 0; i < aSet->NumberOfVertices(); ++i) {
            EXPECT_TRUE (std::isfinite (aSet->Coordinate (i).Y())) << aCase.Name;
        }
        if (*aCase.Told) {
            EXPECT_EQ (1u, aLog.Count (aCase.Told)) << aCase.Name << "\n" << aLog.All();
        } else {
            EXPECT_EQ (0u, aLog.Lines().size()) << aCase.Name << "\n" << aLog.All();
        }
    }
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

TEST (JTFile_Mesh, PrimitivesThatAreNotFiniteAreToldAndLeftOut)
{
    // Beside a sound box, primitives of one NaN or infinity each: placed,
    // sized, turned, a cone's radius, a colour; each is left out, one
    // WARNING counts them, the box is meshed
    typedef JTE_PrimitiveSetShapeElement::PrimitiveParams_type Params;
    const float aNaN = std::numeric_limits<float>::quiet_NaN(), anInf = std::numeric_limits<float>::infinity();
    auto aPrimitive = [] (int theType, std::array<float, 3> thePosition, std::array<float, 3> theSize, std::array<float, 4> theRotation,
                          float theRed) {
        Params p;
        p.PrimitiveType = theType;
        std::copy (thePosition.begin(), thePosition.end(), p.Position);
        std::copy (theSize.begin(), theSize.end(), p.Size);
        std::copy (theRotation.begin(), theRotation.end(), p.Rotation);
        p.Color[0] = theRed;
        return p;
    };
    opencascade::handle<JTE_PrimitiveSetShapeElement> anElement = new JTE_PrimitiveSetShapeElement (1);
    anElement->Data.Quantization = 1;
    anElement->Data.ColorBinding = 1;
    anElement->Data.Lossy.reset (new JTE_PrimitiveSetShapeElement::LossyQuantizedPrimitiveSetData_type());
    anElement->Data.Lossy->Count = 4; // the plain list, which holds what it holds
    anElement->Data.Lossy->Plain.reset (new JTE_PrimitiveSetShapeElement::UncompressedParamCollection_type());
    anElement->Data.Lossy->Plain->Params = {
        aPrimitive (0, {0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {1.f, 0.f, 0.f, 0.f}, 1.f),
        aPrimitive (0, {aNaN, 0.f, 0.f}, {1.f, 2.f, 3.f}, {1.f, 0.f, 0.f, 0.f}, 1.f),
        aPrimitive (0, {0.f, 0.f, 0.f}, {1.f, anInf, 3.f}, {1.f, 0.f, 0.f, 0.f}, 1.f),
        aPrimitive (0, {0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {aNaN, 0.f, 0.f, 0.f}, 1.f),
        aPrimitive (1, {0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, {2.f, -anInf, 0.f, 0.f}, 1.f),
        aPrimitive (3, {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, {1.f, 0.f, 0.f, 0.f}, aNaN),
    };
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("primitives", nullptr);
    // The primitives left out are a loss, told at error level.
    VeltoTest::LogCapture                     aLog (velto::Base_Logger::ERROR);
    opencascade::handle<Standard_Transient>   aResult;
    ASSERT_TRUE (aGenerator->Paste (opencascade::handle<Standard_Transient> (anElement), aResult, false));
    const X3DGrouping_Group* aGroup = dynamic_cast<const X3DGrouping_Group*> (aResult.get());
    ASSERT_NE (nullptr, aGroup);
    ASSERT_EQ (1u, aGroup->ChildrenSize());
    const X3DShape_Shape* aShape = dynamic_cast<const X3DShape_Shape*> (aGroup->Children().front().get());
    ASSERT_NE (nullptr, aShape);
    ASSERT_FALSE (aShape->Geometry().IsNull());
    EXPECT_LT (0, aShape->Geometry()->NumberOfVertices());
    EXPECT_EQ (1u, aLog.Count ("A primitive set holds 5 of 6 primitives whose position, size, rotation or colour is not a finite number; "
                               "they are left out"))
        << aLog.All();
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
        if (!isDiscarding) {
            // a kept segment holds no decoded mesh once converted
            const JTE_TriStripSetShapeLODElement& anElement = dynamic_cast<const JTE_TriStripSetShapeLODElement&> (*aSegment->Element());
            const auto* aData = dynamic_cast<const JTE_TriStripSetShapeLODElement::DataV9*> (anElement.Data.get());
            ASSERT_TRUE (aData);
            EXPECT_FALSE (aData->Data.Representation.DualMesh);
        }
        // the discarded segment is read again from the file
        JTModelXDEG_PolyRepresentationProvider anOther (ModelData_Appearance(), aSegment, aParameters, nullptr, 2., "tetra");
        ModelData_PolyRepresentation           aThird ((ModelData_BaseObject::initialized()));
        anOther.Feed (aThird);
        ASSERT_FALSE (aThird.Get().IsNull());
        EXPECT_EQ (1u, aThird.Get().Size());
    }
}

namespace {

//! The normal index of every triangle corner of a face set, by the corner's
//! topological vertex and triangle (dual face and dual vertex).
struct MeshTest_Corner
{
    int32_t Vertex;
    int32_t Triangle;
    int     Normal;
};

//! The corners of the face set the helper makes of theMesh, whose dual
//! faces (topological vertices) and attribute records all have positions
//! and normals; theIsNormals false when the face set kept no normals.
std::vector<MeshTest_Corner> MeshTest_Corners (const std::shared_ptr<jtspec::DualVFMesh>& theMesh, int32_t theVertices, int32_t theRecords,
                                               bool& theIsNormals)
{
    JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type aData;
    std::shared_ptr<jtspec::MeshEncoder>                                anEncoder;
    EXPECT_TRUE (aData.FromDualVFMesh (theMesh, anEncoder));
    std::vector<float> aX (static_cast<size_t> (theVertices)), aY (aX.size()), aZ (aX.size());
    for (int32_t i = 0; i < theVertices; ++i) {
        aX[static_cast<size_t> (i)] = static_cast<float> (i);
    }
    aData.VertexRecords.NumberOfTopologicalVertices = theVertices;
    aData.VertexRecords.NumberOfVertexAttributes    = theRecords;
    aData.VertexRecords.Coordinates.FromData (aX, aY, aZ, 900);
    aData.VertexRecords.Normals.FromData (std::vector<float> (static_cast<size_t> (theRecords), 0.f), std::vector<float> (static_cast<size_t> (theRecords), 0.f),
                                          std::vector<float> (static_cast<size_t> (theRecords), 1.f), 900);
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator ("corners", nullptr);
    opencascade::handle<Standard_Transient>   aResult;
    MeshHelper::PasteTriStripSet (aData, aResult, aGenerator.get());
    const X3DGeometry3D_IndexedFaceSet* aSet = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (aResult.get());
    std::vector<MeshTest_Corner>        aCorners;
    if (!aSet || aSet->CoordIndex().IsNull()) {
        ADD_FAILURE() << "no face set";
        return aCorners;
    }
    theIsNormals = aSet->HasNormals() && !aSet->NormalIndex().IsNull();
    int32_t aTriangle = 0;
    for (int32_t v = 0; v < theMesh->numVts(); ++v) {
        if (theMesh->vtxGrp (v) < 0) {
            continue;
        }
        for (int j = 0; j < 3; ++j) {
            const size_t k = static_cast<size_t> (3 * aTriangle + j);
            aCorners.push_back ({(*aSet->CoordIndex())[k], v, theIsNormals ? (*aSet->NormalIndex())[k] : -1});
        }
        ++aTriangle;
    }
    return aCorners;
}

} // namespace

TEST (JTFile_Mesh, CornersTakeTheRecordOfTheirMaskBit)
{
    // a tetrahedron: vertices 0, 2, 3 begin one record at slot 0 (numbered
    // ten times the vertex); vertex 1 (degree 3) has the mask of each case
    const struct
    {
        uint64_t         Mask;
        std::vector<int> Records; //!< vertex 1's records
        std::vector<int> BySlot;  //!< the record index each slot takes
    } THE_CASES[] = {
        {0x2, {7}, {7, 7, 7}},    // bit 1: slot 0 wraps to the record of slot 1
        {0x5, {5, 6}, {5, 5, 6}}, // bits 0 and 2
        {0x7, {4, 5, 6}, {4, 5, 6}},
        {0x0, {}, {-1, -1, -1}},  // no bit: no record, so the normals go
    };
    for (const auto& aCase : THE_CASES) {
        const std::shared_ptr<jtspec::DualVFMesh> aMesh = JTCodecTest::MakeMesh ({{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}}, 4);
        for (int32_t f = 0; f < 4; ++f) {
            const bool isCase = f == 1;
            aMesh->setFaceAttrs (f, isCase ? static_cast<int32_t> (aCase.Records.size()) : 1, isCase ? aCase.Mask : 1);
            for (size_t k = 0; k < (isCase ? aCase.Records.size() : 1); ++k) {
                aMesh->setFaceAttr (f, static_cast<int32_t> (k), isCase ? aCase.Records[k] : 10 * f);
            }
        }
        bool                               isNormals = false;
        const std::vector<MeshTest_Corner> aCorners  = MeshTest_Corners (aMesh, 4, 31, isNormals);
        ASSERT_EQ (12u, aCorners.size());
        EXPECT_EQ (aCase.Mask != 0, isNormals) << aCase.Mask;
        for (const MeshTest_Corner& aCorner : aCorners) {
            if (!isNormals) {
                continue;
            }
            const int anExpected = aCorner.Vertex == 1 ? aCase.BySlot[static_cast<size_t> (aMesh->findVtxSlot (1, aCorner.Triangle))] : 10 * aCorner.Vertex;
            EXPECT_EQ (anExpected, aCorner.Normal) << aCase.Mask << " vertex " << aCorner.Vertex << " triangle " << aCorner.Triangle;
        }
    }

    // a bipyramid over a 70-gon: the apexes have degree 70 and wide masks
    // (top: bits 0 and 2, records 5 and 6; bottom: bit 1, record 7), each
    // equator vertex one record at slot 0 (100 + its number)
    const int32_t      n = 70;
    JTCodecTest::Polygons aRings;
    std::vector<int32_t>  aTop, aBottom;
    for (int32_t i = 0; i < n; ++i) {
        aTop.push_back (i);
        aBottom.push_back (n + (n - i) % n);
    }
    aRings.push_back (aTop);
    aRings.push_back (aBottom);
    for (int32_t i = 0; i < n; ++i) {
        aRings.push_back ({i, (i + n - 1) % n, n + (i + n - 1) % n, n + i});
    }
    const std::shared_ptr<jtspec::DualVFMesh> aMesh = JTCodecTest::MakeMesh (aRings, 2 * n);
    JTCodecTest::BitVec                       aTopMask, aBottomMask;
    aTopMask.ReSize (n);
    aTopMask.set (0);
    aTopMask.set (2);
    aBottomMask.ReSize (n);
    aBottomMask.set (1);
    aMesh->setFaceAttrs (0, 2, aTopMask);
    aMesh->setFaceAttr (0, 0, 5);
    aMesh->setFaceAttr (0, 1, 6);
    aMesh->setFaceAttrs (1, 1, aBottomMask);
    aMesh->setFaceAttr (1, 0, 7);
    for (int32_t i = 0; i < n; ++i) {
        aMesh->setFaceAttrs (2 + i, 1, 1);
        aMesh->setFaceAttr (2 + i, 0, 100 + i);
    }
    bool                               isNormals = false;
    const std::vector<MeshTest_Corner> aCorners  = MeshTest_Corners (aMesh, n + 2, 100 + n, isNormals);
    ASSERT_TRUE (isNormals);
    ASSERT_EQ (static_cast<size_t> (3 * 2 * n), aCorners.size());
    for (const MeshTest_Corner& aCorner : aCorners) {
        int anExpected = 100 + aCorner.Vertex - 2;
        if (aCorner.Vertex == 0) {
            anExpected = aMesh->findVtxSlot (0, aCorner.Triangle) <= 1 ? 5 : 6;
        } else if (aCorner.Vertex == 1) {
            anExpected = 7;
        }
        EXPECT_EQ (anExpected, aCorner.Normal) << "vertex " << aCorner.Vertex << " triangle " << aCorner.Triangle;
    }
}

namespace {

//! The poly shapes of every part a walk meets, in order.
class PolyShapeCollector : public ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override
    {
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
                // the providers that decode, before any has run
                ModelData_PolyRepresentationImpl* anImpl = static_cast<const ModelData_PolyRepresentation&> (aRep).Impl();
                for (const ModelData_PolyRepresentationImpl::ProviderPtr& aProvider : anImpl->Providers()) {
                    const auto* aShared = dynamic_cast<const JTModelXDEG_PolyRepresentationSharedProvider*> (aProvider.get());
                    myDecoders.insert (aShared ? static_cast<const void*> (aShared->Provider().get()) : static_cast<const void*> (aProvider.get()));
                }
                const ModelData_PolyShapeList& aShapes = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
                for (size_t i = 0; !aShapes.IsNull() && i < aShapes.Size(); ++i) {
                    myShapes.push_back (aShapes.Element (i));
                }
            }
        }
        ++myParts;
    }

    std::vector<ModelData_PolyVertexSet> myShapes;
    std::set<const void*>                myDecoders;
    int                                  myParts = 0;
};

} // namespace

TEST (JTFile_Mesh, OneLODNamedByManyShapeNodesIsDecodedOnce)
{
    // two hundred parts whose shape nodes all name the first shape LOD of
    // conrod.jt: one mesh, shown by every part
    const std::string aPath = VeltoTest::TempDir() + "/shared_lod.jt";
    std::string       anOutput;
    ASSERT_EQ (0, JTTest::RunTool ("jt_hostile.py", "shared 200 '" + JTTest::ConrodPath() + "' '" + aPath + "'", anOutput)) << anOutput;
    ModelData_Model aModel;
    {
        // converted when first asked for, so that the providers can be seen
        JTTest::BoolSetting aDelayed (velto::Base_Settings::Reader_DelayedConversion, true);
        ASSERT_TRUE (JTReaderTest::Read (aPath, aModel));
    }
    PolyShapeCollector aCollector;
    aModel.Accept (aCollector);
    EXPECT_EQ (200, aCollector.myParts);
    EXPECT_EQ (1u, aCollector.myDecoders.size());
    ASSERT_EQ (200u, aCollector.myShapes.size());
    ASSERT_FALSE (aCollector.myShapes.front().IsNull());
    for (const ModelData_PolyVertexSet& aShape : aCollector.myShapes) {
        EXPECT_TRUE (aShape == aCollector.myShapes.front());
    }
    int aTriangles = 0;
    JTReaderTest::Dump (aModel, false, &aTriangles);
    EXPECT_LT (200 * 100, aTriangles);
}

TEST (JTFile_Mesh, ShapeLODThatDoesNotReadIsAnError)
{
    // conrod.jt with four bytes of the tri-strip data of its shape LOD
    // segment at byte 48810 set to 0xFF: the segment's element no longer
    // decodes, and the part it meshes is left empty; that is an error, told
    // once by the segment and its byte, while the whole file tells none
    std::vector<char> aBytes = JTTest::ReadBytes (JTTest::ConrodPath());
    ASSERT_LT (52408u, aBytes.size());
    std::fill (aBytes.begin() + 52404, aBytes.begin() + 52408, '\xFF');
    const std::string aPath = VeltoTest::TempDir() + "/damaged_lod.jt";
    JTTest::WriteBytes (aPath, aBytes);
    for (const std::string& aFile : {JTTest::ConrodPath(), aPath}) {
        const bool            isDamaged = aFile == aPath;
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        ModelData_Model       aModel;
        ASSERT_TRUE (JTReaderTest::Read (aFile, aModel)) << aFile;
        int aTriangles = 0;
        JTReaderTest::Dump (aModel, true, &aTriangles);
        JTReaderTest::Dump (aModel, true, &aTriangles);
        EXPECT_LT (0, aTriangles) << aFile;
        EXPECT_EQ (isDamaged ? 1u : 0u, anErrors.Lines().size()) << anErrors.All();
        EXPECT_EQ (isDamaged ? 1u : 0u, anErrors.Count ("JT: the shape LOD segment ")) << anErrors.All();
        EXPECT_EQ (isDamaged ? 1u : 0u, anErrors.Count (" at byte 48810 could not be read; the mesh")) << anErrors.All();
    }
}

TEST (JTFile_Mesh, ShapeLODThatDecodesToFewerVerticesThanItsNodeCountsIsAnError)
{
    // a tetrahedron's shape node counts the four vertices its LOD holds; a
    // LOD whose coordinates are gone, or a node that counts more than its
    // LOD holds, leaves the part without some of its mesh: an error naming
    // the segment, its byte and the part, while an empty LOD its node counts
    // as empty is no loss
    struct Case
    {
        const char* Name;
        int         Counted;
        bool        HasCoordinates;
        int         Triangles;
        const char* Told;
    };
    const Case aCases[] = {
        {"whole", 4, true, 4, nullptr},
        {"counted as empty", 0, false, 0, nullptr},
        {"coordinates gone", 4, false, 0, " decodes to 0 of the 4 vertices its shape node counts; the mesh of 'tetra' is missing"},
        {"counted one more", 5, true, 4, " decodes to 4 of the 5 vertices its shape node counts; the mesh of 'tetra' is incomplete"},
    };
    for (const Case& aCase : aCases) {
        JTTest::Builder b;
        auto            aPart = b.Node<JTE_PartNodeElement> (b.Root);
        b.Name (aPart, "tetra");
        auto aShape = b.Node<JTE_TriStripSetShapeNodeElement> (b.Node<JTE_GroupNodeElement> (b.Node<JTE_RangeLODNodeElement> (aPart)));
        aShape->VertexCountRange[0] = aShape->VertexCountRange[1] = aCase.Counted;
        const opencascade::handle<JTE_TriStripSetShapeLODElement> aLOD = b.TetrahedronLOD ({0.f, 0.f, 0.f}, 1.f);
        if (!aCase.HasCoordinates) {
            dynamic_cast<JTE_TriStripSetShapeLODElement::DataV9&> (*aLOD->Data).Data.Representation.VertexRecords.Coordinates.FromData ({}, {}, {}, 900);
        }
        b.Segment<JTDS_ShapeLODSegment> (aShape, "JT_LLPROP_SHAPEIMPL", aLOD);
        const std::string     aPath = b.Write ("counted.jt");
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        ModelData_Model       aModel;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aModel)) << aCase.Name;
        // shown twice, told once
        for (int i = 0; i < 2; ++i) {
            int aTriangles = 0;
            JTReaderTest::Dump (aModel, true, &aTriangles);
            EXPECT_EQ (aCase.Triangles, aTriangles) << aCase.Name;
        }
        const size_t isTold = aCase.Told ? 1u : 0u;
        EXPECT_EQ (isTold, anErrors.Lines().size()) << aCase.Name << "\n" << anErrors.All();
        if (aCase.Told) {
            EXPECT_EQ (1u, anErrors.Count ("JT: the shape LOD segment ")) << anErrors.All();
            EXPECT_EQ (1u, anErrors.Count (aCase.Told)) << anErrors.All();
            EXPECT_EQ (1u, anErrors.Count (" at byte ")) << anErrors.All();
        }
    }
}
