#include <ModelData_FeedingScope.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

namespace {
// Scopes nest only as deep as providers reach into other lazy objects, so a
// short list searched linearly is all it takes.
thread_local std::vector<const void*> ModelData_FeedingScope_Owners;
}

ModelData_FeedingScope::ModelData_FeedingScope (const void* theOwner)
{
    ModelData_FeedingScope_Owners.push_back (theOwner);
}

ModelData_FeedingScope::~ModelData_FeedingScope()
{
    ModelData_FeedingScope_Owners.pop_back();
}

bool ModelData_FeedingScope::IsFeeding (const void* theOwner)
{
    const std::vector<const void*>& anOwners = ModelData_FeedingScope_Owners;
    return std::find (anOwners.begin(), anOwners.end(), theOwner) != anOwners.end();
}

} // namespace internal
} // namespace velto
