/*
 * Forwards background loading and foreground visits to one shared implementation, so both work on
 * the same visit records. The concurrency setting is read once, at construction; changing it later
 * does not affect an existing accessor.
 */
#include <ModelData_RepresentationAccessor.hxx>

#include <Base_Settings.hxx>
#include <ModelData_RepresentationAccessorImpl.hxx>

namespace velto {
namespace internal {

ModelData_RepresentationAccessor::ModelData_RepresentationAccessor()
    : myImpl (std::make_shared<ModelData_RepresentationAccessorImpl> (
        Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)))
{
}

// Releases the implementation, whose own destructor does the waiting. A caller must therefore keep
// the spawned roots and filters alive until this returns.
ModelData_RepresentationAccessor::~ModelData_RepresentationAccessor() {}

void ModelData_RepresentationAccessor::Spawn (const ModelData_Model& theModel,
                                              const ModelData_SceneGraphElementFilter& theFilter,
                                              int theMask)
{
    myImpl->Spawn (theModel, theFilter, theMask);
}

void ModelData_RepresentationAccessor::Spawn (const ModelData_SceneGraphElement& theElement,
                                              const ModelData_SceneGraphElementFilter& theFilter,
                                              int theMask)
{
    myImpl->Spawn (theElement, theFilter, theMask);
}

bool ModelData_RepresentationAccessor::Visit (const ModelData_Representation& theRep,
                                              ModelData_Part::RepresentationVisitor& theVisitor)
{
    return myImpl->Visit (theRep, theVisitor);
}

} // namespace internal
} // namespace velto
