/*
 * Answers whether a model can be exported and passes an optional representation selector on to a
 * writer. CanExport combines two searches over the model: one for a root, one for a part with a
 * B-rep. Both run a small visitor that raises a flag, and the static methods return that flag. No
 * search result is kept, so a changed model is examined afresh on the next call.
 */
#include <TornavellLib_Exporter.hxx>

#include <Base_WriterParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

namespace velto {

namespace {

//! Stops at the first root it meets.
class TornavellLib_Exporter_RootFinder : public ModelData_Model::CombinedElementVisitor
{
public:
    bool VisitEnter (const ModelData_SceneGraphElement&) override
    {
        myHasRoot = true;
        // The flag is all HasRoots needs, so the content below the root is not entered.
        return false;
    }
    bool myHasRoot = false;
};

//! Stops entering elements once a part with a B-rep is found.
class TornavellLib_Exporter_BRepFinder : public ModelData_Model::CombinedElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override
    {
        // Parts may still be visited after a hit; the flag is only ever raised, so a later part
        // without a B-rep cannot clear it.
        if (!myHasBRep && !thePart.BRepRepresentation().IsNull()) {
            myHasBRep = true;
        }
    }
    bool VisitEnter (const ModelData_SceneGraphElement&) override { return !myHasBRep; }
    bool myHasBRep = false;
};

} // namespace

TornavellLib_Exporter::TornavellLib_Exporter() = default;

TornavellLib_Exporter::~TornavellLib_Exporter() = default;

int TornavellLib_Exporter::GetTypeId()
{
    return 777778;
}

int TornavellLib_Exporter::TypeId() const
{
    return GetTypeId();
}

bool TornavellLib_Exporter::CheckBRepRep() const
{
    return false;
}

void TornavellLib_Exporter::SetupWriterParameters (Base_WriterParameters& theParameters)
{
    // Returning early leaves the selector already in theParameters as it was.
    if (!mySelector || mySelector->IsEqual (ModelData_RepresentationMaskSelector (1))) {
        return;
    }
    theParameters.Impl()->myRepresentationSelector = mySelector;
}

bool TornavellLib_Exporter::HasRoots (ModelData_Model& theModel)
{
    TornavellLib_Exporter_RootFinder aFinder;
    theModel.Accept (aFinder);
    return aFinder.myHasRoot;
}

bool TornavellLib_Exporter::HasBRepRep (ModelData_Model& theModel)
{
    TornavellLib_Exporter_BRepFinder aFinder;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aFinder);
    theModel.Accept (aUnique);
    return aFinder.myHasBRep;
}

bool TornavellLib_Exporter::CanExport (ModelData_Model& theModel, bool theWithBRep) const
{
    // The B-rep search is the costlier one and runs last: it is skipped when the model has no
    // roots or the caller asks for no B-rep.
    return HasRoots (theModel) && (!theWithBRep || HasBRepRep (theModel));
}

} // namespace velto
