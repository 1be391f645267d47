#include <ModelData_PartImpl.hxx>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <ModelData_TypeIds.hxx>

#include <algorithm>

namespace velto {
namespace internal {

ModelData_PartImpl::ModelData_PartImpl() {}

ModelData_PartImpl::ModelData_PartImpl (const ModelData_PartImpl& theOther)
    : ModelData_SceneGraphElementImpl (theOther),
      myRepresentations (theOther.myRepresentations)
{
}

int ModelData_PartImpl::GetTypeId()
{
    return ModelData_TypeIds::Part;
}

int ModelData_PartImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PartImpl::Construct()
{
    return ModelData_Part (this);
}

bool ModelData_PartImpl::HasProvider() const
{
    return myRepresentations.empty() && HasProviderDatum();
}

void ModelData_PartImpl::Accept (ModelData_Model::ElementVisitor& theVisitor)
{
    theVisitor (ModelData_Part (this));
}

ModelData_SceneGraphElement ModelData_PartImpl::ShallowCopy() const
{
    return ModelData_Part (new ModelData_PartImpl (*this));
}

void ModelData_PartImpl::TruncateChildren (size_t theCount)
{
    if (theCount < myRepresentations.size()) {
        myRepresentations.erase (myRepresentations.begin() + theCount, myRepresentations.end());
    }
}

void ModelData_PartImpl::AddRepresentation (const ModelData_Representation& theRep)
{
    if (!theRep.IsNull()) {
        myRepresentations.push_back (theRep);
    }
}

ModelData_BRepRepresentation ModelData_PartImpl::BRepRepresentation() const
{
    for (const ModelData_Representation& aRep : myRepresentations) {
        if (aRep.Impl()->TypeId() == ModelData_TypeIds::BRepRepresentation) {
            return static_cast<const ModelData_BRepRepresentation&> (aRep);
        }
    }
    return ModelData_BRepRepresentation();
}

bool ModelData_PartImpl::IsLODSelected (size_t theIndex, size_t theCount, int theMask)
{
    return ((theMask & ModelData_RM_FineLOD) && theIndex == 0)
        || ((theMask & ModelData_RM_MediumLOD) && theIndex == theCount / 2)
        || ((theMask & ModelData_RM_CoarseLOD) && theIndex + 1 == theCount);
}

ModelData_PolyRepresentation ModelData_PartImpl::PolyRepresentation (int theMask) const
{
    const size_t aCount = static_cast<size_t> (std::count_if (
        myRepresentations.begin(), myRepresentations.end(), [] (const ModelData_Representation& theRep) {
            return theRep.Impl()->TypeId() == ModelData_TypeIds::PolyRepresentation;
        }));
    size_t anIndex = 0;
    for (const ModelData_Representation& aRep : myRepresentations) {
        if (aRep.Impl()->TypeId() != ModelData_TypeIds::PolyRepresentation) {
            continue;
        }
        if (IsLODSelected (anIndex, aCount, theMask)) {
            return static_cast<const ModelData_PolyRepresentation&> (aRep);
        }
        ++anIndex;
    }
    return ModelData_PolyRepresentation();
}

ModelData_Representation ModelData_PartImpl::Representation (const Base_UTF16String& theName) const
{
    for (const ModelData_Representation& aRep : myRepresentations) {
        if (aRep.Name() == theName) {
            return aRep;
        }
    }
    return ModelData_Representation();
}

ModelData_Representation
ModelData_PartImpl::Representation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector) const
{
    if (!theSelector) {
        return ModelData_Representation();
    }
    if (const auto* aMask = dynamic_cast<const ModelData_RepresentationMaskSelector*> (theSelector.get())) {
        if (aMask->Mask() == ModelData_RM_BRep) {
            return BRepRepresentation();
        }
        return PolyRepresentation (aMask->Mask());
    }
    if (const auto* aName = dynamic_cast<const ModelData_RepresentationNameSelector*> (theSelector.get())) {
        return Representation (aName->Name());
    }
    return ModelData_Representation();
}

void ModelData_PartImpl::RemoveRepresentation (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    const ModelData_Representation aRep = Representation (theSelector);
    if (aRep.IsNull()) {
        return;
    }
    auto anIt = std::find (myRepresentations.begin(), myRepresentations.end(), aRep);
    if (anIt != myRepresentations.end()) {
        myRepresentations.erase (anIt);
    }
}

namespace {

//! Runs a representation's providers under the status (when given), then
//! visits it, each step half of the representation's share.
void ModelData_PartImpl_FlushAndVisit (const ModelData_Representation& theRep,
                                       ModelData_Part::RepresentationVisitor& theVisitor,
                                       const velto::Base_ProgressStatus* theStatus)
{
    velto::Base_ProgressStatus aStatus = theStatus ? *theStatus : velto::Base_ProgressStatus();
    Base_ProgressScope  aScope (aStatus, -1.f);
    if (theStatus) {
        Base_ProgressScope aFlushScope (aScope, 50.f);
        theRep.Impl()->FlushProviders (aStatus);
    }
    Base_ProgressScope aVisitScope (aScope, 50.f);
    theRep.Accept (theVisitor);
}

} // namespace

void ModelData_PartImpl::Accept (ModelData_Part::RepresentationVisitor& theVisitor,
                                 int theMask,
                                 const velto::Base_ProgressStatus* theStatus) const
{
    size_t aCount = 0;
    for (const ModelData_Representation& aRep : myRepresentations) {
        aCount += aRep.Impl()->TypeId() == ModelData_TypeIds::PolyRepresentation ? 1 : 0;
    }
    size_t aPolyIndex = 0;
    for (const ModelData_Representation& aRep : myRepresentations) {
        bool isSelected = false;
        if (aRep.Impl()->TypeId() == ModelData_TypeIds::BRepRepresentation) {
            isSelected = (theMask & ModelData_RM_BRep) != 0;
        } else if (aRep.Impl()->TypeId() == ModelData_TypeIds::PolyRepresentation) {
            isSelected = IsLODSelected (aPolyIndex++, aCount, theMask);
        }
        if (isSelected) {
            ModelData_PartImpl_FlushAndVisit (aRep, theVisitor, theStatus);
        }
    }
}

void ModelData_PartImpl::Accept (ModelData_Part::RepresentationVisitor& theVisitor,
                                 const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                 const velto::Base_ProgressStatus* theStatus) const
{
    if (!theSelector) {
        return;
    }
    if (const auto* aMask = dynamic_cast<const ModelData_RepresentationMaskSelector*> (theSelector.get())) {
        Accept (theVisitor, aMask->Mask(), theStatus);
        return;
    }
    if (const auto* aName = dynamic_cast<const ModelData_RepresentationNameSelector*> (theSelector.get())) {
        const ModelData_Representation aRep = Representation (aName->Name());
        if (aRep.IsNull()) {
            return;
        }
        if (theStatus) {
            velto::Base_ProgressStatus aStatus (*theStatus);
            aRep.Impl()->FlushProviders (aStatus);
        }
        aRep.Accept (theVisitor);
    }
}

} // namespace internal
} // namespace velto
