// Presentation geometries: identity keys, the kind each visitor sees, and
// parameters kept apart from the caller's.

#include <ModelPrs_BRepRepGeometry.hxx>
#include <ModelPrs_BodyGeometry.hxx>
#include <ModelPrs_GeometryFactory.hxx>
#include <ModelPrs_GeometryVisitor.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShape.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Solid.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;

namespace {

// Appends a word for each call, so a missing, repeated or wrong call shows as a different string.
// Only the body and polygonal overloads are overridden; other kinds fall through to the void base.
class GeometryTestVisitor : public ModelPrs_GeometryVoidVisitor
{
public:
    void Visit (const ModelData_Body&, const ModelData_BRepRepresentation& theRep) override
    {
        myKinds += "body";
        // Holds the answer of the latest call only.
        myNullRep = theRep.IsNull();
    }
    void Visit (const ModelData_PolyRepresentation&) override { myKinds += "poly"; }
    std::string myKinds;
    bool        myNullRep = false;
};

}

TEST (ModelPrs_GeometryTest, KeysAreObjectsNotContents)
{
    const ModelData_BRepRepresentation aRep (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    const ModelPrs_GeometryFactory aFactory;
    // Same representation and equal parameters twice: the results must still be two different
    // keys, while the plain copy below stays the same key as its source.
    const ModelPrs_Geometry aFirst  = aFactory.Create (aRep, ModelAlgo_BRepMesherParameters());
    const ModelPrs_Geometry aSecond = aFactory.Create (aRep, ModelAlgo_BRepMesherParameters());
    const ModelPrs_Geometry aCopy   = aFirst;
    EXPECT_EQ (ModelPrs_GeometryHash() (aFirst), ModelPrs_GeometryHash() (aCopy));
    // Both geometries are alive here, so their identities cannot coincide.
    EXPECT_NE (ModelPrs_GeometryHash() (aFirst), ModelPrs_GeometryHash() (aSecond));
    EXPECT_NE (aFirst, aSecond);
    // A null geometry can be hashed too, and always gives 0.
    EXPECT_EQ (ModelPrs_GeometryHash() (ModelPrs_Geometry()), 0u);

    GeometryTestVisitor aVisitor;
    ModelPrs_Geometry().Accept (aVisitor); // a null geometry calls nothing
    aFirst.Accept (aVisitor);              // B-rep kind: the void visitor ignores it
    // The string gathers over both Accept calls, so this one check covers the null and the B-rep
    // geometry.
    EXPECT_TRUE (aVisitor.myKinds.empty());
}

TEST (ModelPrs_GeometryTest, KindsSeenByTheVisitor)
{
    GeometryTestVisitor aVisitor;
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Solid (BRepPrimAPI_MakeBox (1., 1., 1.).Solid()));
    ModelPrs_BodyGeometry (aBody, ModelAlgo_BRepMesherParameters()).Accept (aVisitor);
    EXPECT_EQ (aVisitor.myKinds, "body");
    EXPECT_TRUE (aVisitor.myNullRep); // made from the body alone
}

TEST (ModelPrs_GeometryTest, ParametersAreCopied)
{
    // Coarse goes in, and the caller's object turns Fine only after Create; a geometry that kept a
    // reference would report Fine below.
    ModelAlgo_BRepMesherParameters aParameters (ModelAlgo_BRepMesherParameters::Coarse, true);
    const ModelPrs_Geometry aGeometry =
        ModelPrs_GeometryFactory().Create (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), aParameters);
    aParameters.SetGranularity (ModelAlgo_BRepMesherParameters::Fine);
    // The cast is unchecked and relies on Create having been given a B-rep representation.
    const ModelPrs_BRepGeometry aBRep (static_cast<const ModelPrs_BRepGeometryImpl*> (aGeometry.Impl()));
    EXPECT_EQ (aBRep.BRepMesherParameters().GetGranularity(), ModelAlgo_BRepMesherParameters::Coarse);
}
