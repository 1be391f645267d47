/*
 * Holds the out-of-line virtual destructor of the selector base class.
 */
#include <ModelData_RepresentationSelector.hxx>

namespace velto {

ModelData_RepresentationSelector::~ModelData_RepresentationSelector() {}

} // namespace velto
