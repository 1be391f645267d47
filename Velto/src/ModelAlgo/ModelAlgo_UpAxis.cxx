/*
 * Turns models between Z up and +Y up by changing placements at the roots only, never the geometry
 * below them. AddTurned copies the roots of one model into another with the turn worked in, and
 * records the objects it makes so that Filter lets them through although the caller's filter has
 * never seen them. YUpPolyDocument runs AddTurned with the caller's filter, picks between turning
 * each root and turning the document's root once, and then converts the resulting model. The two
 * turns are exact inverses, and a file read with one and written with the other relies on that to
 * lose its extra placement.
 */
#include <ModelAlgo_UpAxis.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PropertyTable.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_Transform.hxx>

#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelData_Transformation ModelAlgo_UpAxis::FromYUp()
{
    // The rows give x' = x, y' = -z, z' = y, so (1, 2, 3) becomes (1, -3, 2). The determinant is
    // 1: this is a pure rotation, with no scaling or mirroring.
    gp_Trsf aTurn;
    aTurn.SetValues (1., 0., 0., 0., //
                     0., 0., -1., 0., //
                     0., 1., 0., 0.);
    return ModelData_Transformation (aTurn);
}

ModelData_Transformation ModelAlgo_UpAxis::ToYUp()
{
    // The transpose of the matrix in FromYUp, hence its inverse: (1, -3, 2) goes back to (1, 2,
    // 3).
    gp_Trsf aTurn;
    aTurn.SetValues (1., 0., 0., 0., //
                     0., 0., 1., 0., //
                     0., -1., 0., 0.);
    return ModelData_Transformation (aTurn);
}

bool ModelAlgo_UpAxis::Filter::operator() (const ModelData_Part& thePart) const
{
    // AddTurned records only instances and assemblies, so parts are left to the base filter alone.
    return myBase (thePart);
}

bool ModelAlgo_UpAxis::Filter::operator() (const ModelData_Assembly& theAssembly) const
{
    // The lookup is by address, taken through the base class's Impl() just as AddTurned does when
    // it inserts. The set does not keep the objects alive, so this filter belongs with the target
    // model it was filled for.
    return myTurnedRoots.count (static_cast<const ModelData_BaseObject&> (theAssembly).Impl()) > 0 || myBase (theAssembly);
}

bool ModelAlgo_UpAxis::Filter::operator() (const ModelData_Instance& theInstance) const
{
    return myTurnedRoots.count (static_cast<const ModelData_BaseObject&> (theInstance).Impl()) > 0 || myBase (theInstance);
}

namespace {

//! The instance of a root that only places it: the model keeps an instance
//! at the root in an assembly of no name of its own.
ModelData_Instance ModelAlgo_UpAxis_Placement (const ModelData_SceneGraphElement& theRoot)
{
    // A null instance is the answer for "this root is more than a placement"; callers test it with
    // IsNull().
    if (theRoot.TypeId() != ModelData_Assembly::GetTypeId()) {
        return ModelData_Instance();
    }
    const ModelData_Assembly& anAssembly = static_cast<const ModelData_Assembly&> (theRoot);
    // The caller drops this assembly and keeps only what its instance carries, so anything held by
    // the assembly itself would be lost. A name, appearance, property table or PMI therefore
    // disqualifies it, as does a second instance.
    if (anAssembly.NumberOfInstances() != 1 || !anAssembly.Name().IsEmpty() || !anAssembly.Appearance().IsNull()
        || !anAssembly.Properties().IsNull() || !anAssembly.PMI().IsNull()) {
        return ModelData_Instance();
    }
    ModelData_Model::ElementIterator aChildren (theRoot);
    const ModelData_SceneGraphElement& aChild = aChildren.Next();
    return aChild.TypeId() == ModelData_Instance::GetTypeId() ? static_cast<const ModelData_Instance&> (aChild) : ModelData_Instance();
}

} // namespace

// Each root ends up in one of four ways: left out, added as the bare element, added under a new
// instance, or added as it is and noted in theUnturned. The source is only read; new instances
// refer to its elements.
void ModelAlgo_UpAxis::AddTurned (const ModelData_Model&                   theSource,
                                  const ModelData_Transformation&          theTurn,
                                  ModelData_Model&                         theTarget,
                                  const ModelData_SceneGraphElementFilter* theFilter,
                                  Filter*                                  theTurnedFilter,
                                  std::unordered_set<const void*>*         theUnturned)
{
    ModelData_Model::ElementIterator aRoots (theSource);
    while (aRoots.HasNext()) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        ModelData_Instance       aTurned;
        const ModelData_Instance anOwn = ModelAlgo_UpAxis_Placement (aRoot);
        // Both the assembly and its instance are put to the filter here because new objects
        // replace them in the target, so a later pass could not ask about the old ones. Other
        // roots go in as the same element and can still be filtered later. The cast holds because
        // a non-null anOwn comes only from an assembly.
        if (!anOwn.IsNull()) {
            // The turn goes in front of the root's own placement: a file read
            // turned and written back turned again gets no placement of ours.
            if (theFilter != nullptr
                && (!(*theFilter) (static_cast<const ModelData_Assembly&> (aRoot)) || !(*theFilter) (anOwn))) {
                continue;
            }
            // For a root read with FromYUp() and written with ToYUp() the product is the identity,
            // and the test below then drops the placement.
            const ModelData_Transformation    aPlacement = theTurn.Multiplied (anOwn.Transformation());
            const ModelData_SceneGraphElement aReference = anOwn.Reference();
            if (aReference.IsNull()) {
                continue;
            }
            // Name, appearance and properties sit on the instance, so the shortcut is taken only
            // when there are none to lose.
            if (aPlacement.IsIdentity() && anOwn.Appearance().IsNull() && anOwn.Name().IsEmpty() && anOwn.Properties().IsNull()) {
                theTarget.AddRoot (aReference);
                continue;
            }
            aTurned = ModelData_Instance (aReference, aPlacement, anOwn.Name());
            aTurned.SetAppearance (anOwn.Appearance());
            if (!anOwn.Properties().IsNull()) {
                aTurned.AddProperties (anOwn.Properties());
            }
        } else if (theUnturned != nullptr) {
            theTarget.AddRoot (aRoot);
            theUnturned->insert (static_cast<const ModelData_BaseObject&> (aRoot).Impl());
            continue;
        } else {
            aTurned = ModelData_Instance (aRoot, theTurn);
        }
        // The model holds a root instance in an assembly of its own.
        const ModelData_SceneGraphElement& aHolder = theTarget.AddRoot (aTurned);
        // A converter walking the target meets the holding assembly first and the instance inside
        // it next, so both must be known to the filter.
        if (theTurnedFilter != nullptr) {
            theTurnedFilter->myTurnedRoots.insert (static_cast<const ModelData_BaseObject&> (aTurned).Impl());
            theTurnedFilter->myTurnedRoots.insert (static_cast<const ModelData_BaseObject&> (aHolder).Impl());
        }
    }
}

// The roots are first sorted with theUnturned given, which shows whether one turn at the
// document's root will do. Only one conversion is run, whichever model is chosen.
opencascade::handle<X3DBase_Document> ModelAlgo_UpAxis::YUpPolyDocument (const ModelData_Model&                   theModel,
                                                                     const ModelData_SceneGraphElementFilter& theFilter,
                                                                     Base_ProgressStatus&                     theStatus,
                                                                     const Base_WriterParametersImpl&         theParameters,
                                                                     bool                                     theSaveViewpoint)
{
    ModelData_Model                 aTurned (theModel.Name());
    Filter                          aFilter (theFilter);
    std::unordered_set<const void*> anUnturned;
    AddTurned (theModel, ToYUp(), aTurned, &theFilter, &aFilter, &anUnturned);
    // True when every root was added as it is. With three such roots the counts are 3 and 3; with
    // one of them beside two placing roots they are 1 and 3, and turning the document's root would
    // turn the other two twice.
    const bool isRootTurned = !anUnturned.empty() && anUnturned.size() == aTurned.NumberOfRoots();
    opencascade::handle<X3DBase_Document> aDocument;
    if (!anUnturned.empty() && !isRootTurned) {
        // Some roots place their element and some do not: each takes the turn.
        ModelData_Model aPlaced (theModel.Name());
        // A fresh filter is needed because aFilter knows the instances made for aTurned, while
        // this second model gets instances of its own. Without theUnturned, AddTurned gives each
        // unplaced root its own turned instance.
        Filter          aPlacedFilter (theFilter);
        AddTurned (theModel, ToYUp(), aPlaced, &theFilter, &aPlacedFilter);
        aDocument = ModelAlgo_SceneGraphConverter::ConvertToPolyDocument (aPlaced, aPlacedFilter, theStatus, theParameters,
                                                                          theSaveViewpoint);
    } else {
        aDocument = ModelAlgo_SceneGraphConverter::ConvertToPolyDocument (aTurned, aFilter, theStatus, theParameters,
                                                                          theSaveViewpoint);
    }
    if (isRootTurned && !aDocument.IsNull() && aDocument->SceneGraph()) {
        if (X3DGrouping_Transform* aRoot = dynamic_cast<X3DGrouping_Transform*> (aDocument->SceneGraph()->Root().get())) {
            // ToYUp() is this quarter turn about X.
            aRoot->SetRotation (1., 0., 0., -M_PI / 2.);
        }
    }
    return aDocument;
}

} // namespace internal
} // namespace velto
