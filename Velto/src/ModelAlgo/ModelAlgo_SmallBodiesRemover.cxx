/*
 * Drops the B-rep bodies whose box diagonal is not greater than a fraction of the diagonal of the
 * model's box. The model is walked twice: a placement visitor first fills a table of body boxes
 * and the model box, then a part processor reads both to rebuild the parts, and a model processor
 * gathers these into the result. The second walk depends on the first being finished, since the
 * limit comes from the box of the whole model. Table, model box and threshold live in the shared
 * implementation object that the public class forwards to.
 */
#include <ModelAlgo_SmallBodiesRemover.hxx>
#include <ModelAlgo_SmallBodiesRemoverImpl.hxx>

#include <Base_Allocator.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelSimplifier_ModelProcessor.hxx>
#include <ModelSimplifier_PartProcessor.hxx>
#include <ModelSimplifier_PlacementVisitor.hxx>

#include <cmath>

namespace velto {

namespace internal {

namespace {

//! Boxes every body of every part occurrence: placed, into the model box,
//! and once in the body's own coordinates, into the table.
class BodyBBoxTableComputer : public ModelSimplifier_PlacementVisitor
{
public:
    BodyBBoxTableComputer (ModelAlgo_SmallBodiesRemoverImpl::BoxTable& theTable, ModelData_Box& theModelBox)
        : myTable (&theTable), myModelBox (&theModelBox) {}

    void operator() (const ModelData_Part& thePart) override
    {
        const ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        const ModelData_BodyList& aBodies = aRep.Get();
        const ModelData_Transformation& aPlacement = Placement();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const ModelData_Body& aBody = aBodies.Element (i);
            ModelData_Box aPlaced;
            ModelAlgo_BoundingBox::Compute (aBody, aPlacement, aPlaced);
            myModelBox->Add (aPlaced);
            // The table is keyed by the oriented body, not by its occurrence: a body placed three
            // times widens the model box three times but is entered once.
            if (myTable->find (aBody) != myTable->end()) {
                continue;
            }
            if (aPlacement.IsIdentity()) {
                myTable->emplace (aBody, aPlaced);
            } else {
                // An axis-aligned box can change size when its content is rotated: a flat 1 x 1
                // square has diagonal 1.41, but turned by 45 degrees its box has diagonal 2. The
                // own box makes the verdict independent of the placement met first.
                ModelData_Box anOwn;
                ModelAlgo_BoundingBox::Compute (aBody, ModelData_Transformation(), anOwn);
                myTable->emplace (aBody, anOwn);
            }
        }
    }

private:
    ModelAlgo_SmallBodiesRemoverImpl::BoxTable* myTable;
    ModelData_Box*                              myModelBox;
};

//! Keeps the bodies of a part whose box is large enough; drops the part
//! when none is.
class SmallBodyFilter : public ModelSimplifier_PartProcessor
{
public:
    SmallBodyFilter (const ModelAlgo_SmallBodiesRemoverImpl::BoxTable& theTable, const ModelData_Box& theModelBox, double theThreshold)
        : myTable (&theTable), myModelBox (&theModelBox), myThreshold (theThreshold) {}

    ModelData_Part operator() (const ModelData_Part& thePart) override
    {
        ModelData_Part aResult;
        const ModelData_BRepRepresentation aSource = thePart.BRepRepresentation();
        if (aSource.IsNull()) {
            return aResult;
        }
        const ModelData_BodyList& aBodies = aSource.Get();
        // With threshold 0.1 and a model box of 30 x 40 x 0 the diagonal is 50 and the limit 5.
        // The test below is strict, so a body of diagonal 5 goes and one of 6 stays.
        const double aLimit = myThreshold * ModelAlgo_SmallBodiesRemoverImpl::Diagonal (*myModelBox);
        ModelData_BRepRepresentation aKept;
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const ModelData_Body& aBody = aBodies.Element (i);
            const auto aBox = myTable->find (aBody);
            if (aBox != myTable->end() && ModelAlgo_SmallBodiesRemoverImpl::Diagonal (aBox->second) > aLimit) {
                aKept.Add (aBody);
            }
        }
        // A part that keeps no body is returned without any representation, just like a part that
        // had no B-rep.
        if (!aKept.IsNull()) {
            aResult.AddRepresentation (aKept);
        }
        return aResult;
    }

private:
    const ModelAlgo_SmallBodiesRemoverImpl::BoxTable* myTable;
    const ModelData_Box*                              myModelBox;
    double                                            myThreshold;
};

} // namespace

double ModelAlgo_SmallBodiesRemoverImpl::Diagonal (const ModelData_Box& theBox)
{
    const double dx = theBox.MaxCorner().X() - theBox.MinCorner().X();
    const double dy = theBox.MaxCorner().Y() - theBox.MinCorner().Y();
    const double dz = theBox.MaxCorner().Z() - theBox.MinCorner().Z();
    return std::sqrt (dx * dx + dy * dy + dz * dz);
}

void ModelAlgo_SmallBodiesRemoverImpl::SetSourceModel (const ModelData_Model& theModel)
{
    // The object is reused between calls, and the model box only grows by Add: a box left from an
    // earlier, larger model would raise the limit for this one.
    myBodyBoxes.clear();
    myModelBox    = ModelData_Box();
    mySourceModel = theModel;
    BodyBBoxTableComputer aComputer (myBodyBoxes, myModelBox);
    theModel.Accept (aComputer);
}

ModelData_Model ModelAlgo_SmallBodiesRemoverImpl::Perform (const ModelData_Model& theModel)
{
    // Must come before the filter runs: the filter holds pointers to these members and reads them
    // part by part.
    SetSourceModel (theModel);
    SmallBodyFilter                aFilter (myBodyBoxes, myModelBox, myThreshold);
    ModelSimplifier_ModelProcessor aProcessor (aFilter);
    mySourceModel.Accept (aProcessor);
    return aProcessor.Result();
}

} // namespace internal

ModelAlgo_SmallBodiesRemover::ModelAlgo_SmallBodiesRemover()
    : myImpl (std::allocate_shared<internal::ModelAlgo_SmallBodiesRemoverImpl> (Base_Allocator<internal::ModelAlgo_SmallBodiesRemoverImpl>()))
{
}

double ModelAlgo_SmallBodiesRemover::Threshold() const { return myImpl->myThreshold; }
void   ModelAlgo_SmallBodiesRemover::SetThreshold (double theThreshold) { myImpl->myThreshold = theThreshold; }

// Const for the caller, yet it replaces the stored source model and boxes in the shared
// implementation object.
ModelData_Model ModelAlgo_SmallBodiesRemover::Perform (const ModelData_Model& theModel) const
{
    return myImpl->Perform (theModel);
}

} // namespace velto
