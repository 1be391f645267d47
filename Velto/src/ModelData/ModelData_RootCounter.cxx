/*
 * Adds one to the counter of the matching kind on each call; false from VisitEnter() keeps the
 * traversal from descending below a root.
 */
#include <ModelData_RootCounter.hxx>

namespace velto {
namespace internal {

void ModelData_RootCounter::operator() (const ModelData_Part&)
{
    ++myParts;
}

bool ModelData_RootCounter::VisitEnter (const ModelData_Assembly&)
{
    ++myAssemblies;
    return false;
}

void ModelData_RootCounter::VisitLeave (const ModelData_Assembly&) {}

bool ModelData_RootCounter::VisitEnter (const ModelData_Instance&)
{
    ++myInstances;
    return false;
}

void ModelData_RootCounter::VisitLeave (const ModelData_Instance&) {}

} // namespace internal
} // namespace velto
