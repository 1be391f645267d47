/*
 * Holds the out-of-line destructor of the interface that both iterator kinds implement.
 */
#include <ModelData_ShapeIteratorImpl.hxx>

namespace velto {

ModelData_ShapeIteratorImpl::~ModelData_ShapeIteratorImpl() {}

} // namespace velto
