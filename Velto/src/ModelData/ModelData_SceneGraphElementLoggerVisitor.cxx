/*
 * Writes the trace line before the wrapped visitor is called, so an assembly or instance it
 * refuses to enter is traced too; its answer goes back to the walk unchanged.
 */
#include <ModelData_SceneGraphElementLoggerVisitor.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void ModelData_SceneGraphElementLoggerVisitor::operator() (const ModelData_Part& thePart)
{
    VELTO_LOG_TRACE ("Part");
    myVisitor (thePart);
}

bool ModelData_SceneGraphElementLoggerVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    VELTO_LOG_TRACE ("Assembly");
    return myVisitor.VisitEnter (theAssembly);
}

bool ModelData_SceneGraphElementLoggerVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    VELTO_LOG_TRACE ("Instance");
    return myVisitor.VisitEnter (theInstance);
}

} // namespace internal
} // namespace velto
