/*
 * Defines the virtual destructor, so deleting a tool through this base destroys the derived
 * object.
 */
#include <ModelAlgo_ModelSimplifierTool.hxx>

namespace velto {

ModelAlgo_ModelSimplifierTool::~ModelAlgo_ModelSimplifierTool() {}

} // namespace velto
