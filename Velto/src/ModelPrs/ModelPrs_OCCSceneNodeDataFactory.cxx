#include <ModelPrs_OCCSceneNodeDataFactory.hxx>

#include <ModelPrs_GeometryVisitor.hxx>
#include <ModelPrs_OCCSceneNodeData.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <AIS_Shape.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

namespace {

//! Makes and configures the kernel object of one geometry kind.
class InteractiveObjectBuilder
{
public:
    virtual ~InteractiveObjectBuilder() {}

    virtual void Init (const ModelData_Appearance& theAppearance)
    {
        myAppearance = theAppearance;
        myDrawer     = new Prs3d_Drawer();
    }

    virtual void Build() {}
    virtual void Finish() {}

    const Handle(AIS_InteractiveObject)& Object() const { return myObject; }

protected:
    ModelData_Appearance          myAppearance;
    Handle(Prs3d_Drawer)          myDrawer;
    Handle(AIS_InteractiveObject) myObject;
};

class BRepInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    void Finish() override
    {
        if (!myObject.IsNull()) {
            myObject->SetAttributes (myDrawer);
        }
    }
};

class BRepRepInteractiveObjectBuilder : public virtual BRepInteractiveObjectBuilder
{
public:
    explicit BRepRepInteractiveObjectBuilder (const ModelData_BRepRepresentation& theRep) : myRep (&theRep) {}

    void Build() override
    {
        const TopoDS_Shape aShape = myRep->Get().ToOCC();
        if (!aShape.IsNull()) {
            myObject = new AIS_Shape (aShape);
        }
    }

protected:
    const ModelData_BRepRepresentation* myRep;
};

class BodyInteractiveObjectBuilder : public BRepRepInteractiveObjectBuilder
{
public:
    BodyInteractiveObjectBuilder (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep)
        : BRepRepInteractiveObjectBuilder (theRep), myBody (&theBody)
    {}

    void Build() override
    {
        const TopoDS_Shape& aShape = *myBody;
        if (!aShape.IsNull()) {
            myObject = new AIS_Shape (aShape);
        }
    }

private:
    const ModelData_Body* myBody;
};

class PolyInteractiveObjectBuilder : public InteractiveObjectBuilder
{
};

class ModelPrs_OCCSceneNodeDataFactory_GeometryVisitor : public ModelPrs_GeometryVisitor
{
public:
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) override
    {
        myBuilder = std::make_shared<BodyInteractiveObjectBuilder> (theBody, theRep);
    }

    void Visit (const ModelData_BRepRepresentation& theRep) override
    {
        myBuilder = std::make_shared<BRepRepInteractiveObjectBuilder> (theRep);
    }

    void Visit (const ModelData_PolyVertexSet&) override
    {
        myBuilder = std::make_shared<PolyInteractiveObjectBuilder>();
    }

    void Visit (const ModelData_PolyRepresentation&) override
    {
        myBuilder = std::make_shared<PolyInteractiveObjectBuilder>();
    }

    void Visit (const ModelPrs_Measurement&) override
    {
        myBuilder = std::make_shared<InteractiveObjectBuilder>();
    }

    std::shared_ptr<InteractiveObjectBuilder> myBuilder;
};

}

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataFactory::Create (
    const ModelPrs_Geometry& theGeometry,
    const ModelData_Appearance& theAppearance) const
{
    ModelPrs_OCCSceneNodeDataFactory_GeometryVisitor aVisitor;
    theGeometry.Accept (aVisitor);
    Handle(AIS_InteractiveObject) anObject;
    if (aVisitor.myBuilder) {
        aVisitor.myBuilder->Init (theAppearance);
        aVisitor.myBuilder->Build();
        aVisitor.myBuilder->Finish();
        anObject = aVisitor.myBuilder->Object();
    }
    std::shared_ptr<ModelPrs_OCCSceneNodeData> aData = std::make_shared<ModelPrs_OCCSceneNodeData> (anObject);
    aData->InitAppearance (theAppearance);
    aData->SetGeometry (theGeometry);
    return aData;
}

} // namespace internal
} // namespace velto
