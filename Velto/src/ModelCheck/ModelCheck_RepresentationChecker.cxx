/*
 * Flags representations that hold neither content nor pending providers. Both visit operators
 * count the representation, look at its implementation and leave the recording to one shared
 * helper.
 */
#include <ModelCheck_RepresentationChecker.hxx>

#include <ModelCheck_Result.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

namespace velto {
namespace internal {

// An empty representation gives up to two records: one for the owning part, if there is one, and
// one for the representation itself. The result drops repeats, so a part with two empty
// representations is recorded once under InvalidRepresentation.
void ModelCheck_RepresentationChecker::AddInvalidRepresentationRecord (const ModelData_BaseObject& theRep, ModelCheck_ErrorCode theCode)
{
    ModelCheck_Result::Key aKey;
    if (!myPart.IsNull()) {
        aKey.push_back (myPart);
        myResult.AddRecord (aKey, ModelCheck_ErrorCode::InvalidRepresentation, ModelCheck_ErrorLevel::Warning1);
        // Without this the second key would be the path part, representation instead of the
        // representation alone.
        aKey.clear();
    }
    aKey.push_back (theRep);
    myResult.AddRecord (aKey, theCode, ModelCheck_ErrorLevel::Warning1);
    // Set even when the result dropped both records as repeats, so a second check of the same
    // object still fails.
    myIsValid = false;
}

void ModelCheck_RepresentationChecker::operator() (const ModelData_BRepRepresentation& theRep)
{
    // Counted before the early return, so filled representations and those without an
    // implementation are included.
    ++myVisited;
    const auto* anImpl = ModelData_ImplTool::ImplOf<const ModelData_BRepRepresentationImpl> (theRep);
    if (!anImpl || anImpl->HasProviders() || anImpl->HasShape()) {
        return;
    }
    AddInvalidRepresentationRecord (theRep, ModelCheck_ErrorCode::EmptyContent);
}

void ModelCheck_RepresentationChecker::operator() (const ModelData_PolyRepresentation& theRep)
{
    ++myVisited;
    const auto* anImpl = ModelData_ImplTool::ImplOf<const ModelData_PolyRepresentationImpl> (theRep);
    if (!anImpl || anImpl->HasProviders() || anImpl->HasNodes()) {
        return;
    }
    AddInvalidRepresentationRecord (theRep, ModelCheck_ErrorCode::EmptyContent);
}

} // namespace internal
} // namespace velto
