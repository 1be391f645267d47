/*
 * Gives typed access to the implementation behind a representation handle and passes visitors on
 * to it.
 */
#include <ModelData_Representation.hxx>

#include <ModelData_RepresentationImpl.hxx>

namespace velto {

ModelData_Representation::ModelData_Representation (const internal::ModelData_RepresentationImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

internal::ModelData_RepresentationImpl* ModelData_Representation::Impl() const
{
    // The cast is unchecked; it relies on the constructor accepting only a
    // ModelData_RepresentationImpl.
    return static_cast<internal::ModelData_RepresentationImpl*> (ModelData_BaseObject::Impl());
}

void ModelData_Representation::Accept (ModelData_Part::RepresentationVisitor& theVisitor) const
{
    if (!IsNull()) {
        Impl()->Accept (theVisitor);
    }
}

} // namespace velto
